#include "frame/path_warnings.h"

#include <QMessageLogContext>
#include <QSet>
#include <QString>

#include <mutex>

namespace {

// Qt's message handler is a plain function; a thread of Qt's may speak too.
std::mutex saidLock;
QSet<QString> said;
QtMessageHandler next = nullptr;

void sayOnce(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: "))) {
        const std::lock_guard<std::mutex> lock(saidLock);
        if (said.contains(text))
            return;
        said.insert(text);
    }
    if (next)
        next(type, context, text);
}

} // namespace

QtMessageHandler SayPathWarningsOnce()
{
    const QtMessageHandler previous = qInstallMessageHandler(sayOnce);
    // Installed twice, the filter must not hand a message on to itself.
    if (previous != sayOnce)
        next = previous;
    return next;
}
