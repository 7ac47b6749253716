/*
 * Every override answers at once and nobody is asked. A message box's text is flattened by
 * OneLine, written to stderr in the local 8-bit encoding and flushed, then answered with
 * closedAnswer for its buttons. The other requests get empty, false or default answers.
 */
#include "frame/unattended_modal.h"

#include <QDialog>
#include <cstdio>

QString OneLine(const QString &text)
{
    QString line = text;
    // This runs before the single-character replacements, so a CRLF becomes one blank, not two:
    // "a\r\nb\n" ends as "a b".
    line.replace("\r\n", " ");
    line.replace('\r', ' ');
    line.replace('\n', ' ');
    // Only leading and trailing whitespace goes; blanks inside the text stay as they are.
    return line.trimmed();
}

int UnattendedModalDriver::messageBox(const MessageRequest &request)
{
    const QByteArray bytes = (OneLine(request.text) + "\n").toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    return closedAnswer(request.buttons);
}

FileDialogAnswer UnattendedModalDriver::fileDialog(const FileDialogRequest &request)
{
    FileDialogAnswer answer;
    // Only the filter index is carried over, so the caller sees its own filter and the answer's
    // other fields stay at their defaults.
    answer.filterIndex = request.filterIndex;
    return answer;
}

std::optional<QFont> UnattendedModalDriver::fontDialog(const QFont &, const QString &)
{
    return std::nullopt;
}

std::optional<QColor> UnattendedModalDriver::colorDialog(const QColor &, const QString &)
{
    return std::nullopt;
}

bool UnattendedModalDriver::openUrl(const QString &)
{
    return false;
}

ProcessAnswer UnattendedModalDriver::startProcess(const ProcessRequest &)
{
    return ProcessAnswer{};
}

int UnattendedModalDriver::showDialog(QDialog &dialog)
{
    // The dialog is never executed; setting its result as well keeps dialog.result() equal to the
    // return value.
    dialog.setResult(mrCancel);
    return mrCancel;
}
