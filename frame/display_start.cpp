#include "frame/display_start.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// A message as Qt gave it, with copies of the texts its context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// Qt's message handler is a plain function: the guard's state is the
// program's. The platform may speak from a thread of its own.
std::mutex heldLock;
std::vector<HeldMessage> held;
std::function<void()> failure;
QtMessageHandler previousHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt has said why in lines of its own (held, and dropped here): the
        // user gets one line that names the display, and no core dump.
        if (failure)
            failure();
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    held.push_back({type, QByteArray(context.file), QByteArray(context.function), QByteArray(context.category),
                    context.line, text});
}

QString environment(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// The display one platform of QT_QPA_PLATFORM opens, named by its kind when
// the list names several.
QString displayOfPlatform(const QString &platform, bool several)
{
    const QString display = several ? QStringLiteral("the X display") : QStringLiteral("the display");
    if (platform == QLatin1String("xcb")) {
        const QString x11 = environment("DISPLAY");
        if (x11.isEmpty())
            return display + (several ? QStringLiteral(" (none is set in DISPLAY)")
                                      : QStringLiteral(": none is set in DISPLAY"));
        return display + ' ' + x11;
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        // Without a name the Wayland client opens "wayland-0".
        const QString wayland = environment("WAYLAND_DISPLAY");
        return (several ? QStringLiteral("the Wayland display ") : QStringLiteral("the display ")) +
               (wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland);
    }
    return QStringLiteral("the platform ") + platform;
}

} // namespace

QString displayNotOpened()
{
    const QString named = environment("QT_QPA_PLATFORM");
    QStringList platforms;
    for (const QString &entry : named.split(';', Qt::SkipEmptyParts)) {
        const QString platform = entry.section(':', 0, 0).trimmed();
        if (!platform.isEmpty())
            platforms << platform;
    }
    if (platforms.isEmpty()) {
        // Without a platform named, Qt picks X11 or Wayland by the session.
        QStringList names;
        for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY"})
            if (const QString name = environment(variable); !name.isEmpty())
                names << name;
        if (names.isEmpty())
            return QStringLiteral("cannot open the display: none is set in DISPLAY or WAYLAND_DISPLAY");
        return "cannot open the display " + names.join(QLatin1String(" or "));
    }
    if (platforms.size() == 1) {
        const QString &platform = platforms.front();
        if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
            return "cannot open " + displayOfPlatform(platform, false);
        return "cannot open the display " + named;
    }
    // Qt tries the platforms of the list in turn: none of their displays opened.
    QStringList tried;
    for (const QString &platform : platforms)
        tried << displayOfPlatform(platform, true);
    return "cannot open " + tried.join(QLatin1String(" or "));
}

DisplayStartGuard::DisplayStartGuard(std::function<void()> sayFailure)
{
    failure = std::move(sayFailure);
    previousHandler = qInstallMessageHandler(holdMessage);
}

DisplayStartGuard::~DisplayStartGuard()
{
    release();
}

void DisplayStartGuard::release()
{
    if (!active)
        return;
    active = false;
    qInstallMessageHandler(previousHandler);
    failure = nullptr;
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}
