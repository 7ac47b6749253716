#include "frame/display_start.h"
#include "frame/program_start.h"

#include <QByteArray>
#include <QList>
#include <QMessageLogContext>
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

} // namespace

QString displayToOpen()
{
    const QString platforms = environment("QT_QPA_PLATFORM");
    const QString first = namedPlatform();
    const QString x11 = environment("DISPLAY");
    const QString wayland = environment("WAYLAND_DISPLAY");
    if (first.startsWith(QLatin1String("wayland")))
        return wayland.isEmpty() ? QStringLiteral("wayland-0") : wayland;
    if (first == QLatin1String("xcb"))
        return x11;
    if (!first.isEmpty())
        return platforms;
    // Without a platform named, Qt picks X11 or Wayland by the session.
    QStringList names;
    if (!x11.isEmpty())
        names << x11;
    if (!wayland.isEmpty())
        names << wayland;
    return names.join(QLatin1String(" or "));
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
