/*
 * Answers every modal request of a run from a script instead of a person. The constructor splits
 * the script on ';' once and trims each answer. Message boxes, file dialogs and own dialogs then
 * take answers from the front through nextAnswer, so the answers must be written in the order the
 * program asks. Font and colour dialogs, help links and process starts take no answer: they are
 * logged and then cancelled, acknowledged or passed on to the wrapped driver. Each request is
 * written to stderr as one line through log.
 */
#include "frame/environment_modal.h"

#include <QDialog>
#include <cstdio>

namespace {

void log(const QString &line)
{
    // The whole line is encoded to UTF-8 and written with one fwrite call. The flush puts it out
    // before the program goes on.
    const QByteArray bytes = ("modal: " + line + "\n").toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString quoted(const QString &text)
{
    QString copy = text;
    // Newlines are shown as a literal \n so that each request stays on a single log line.
    copy.replace("\n", "\\n");
    return "\"" + copy + "\"";
}

// A script cannot make a box give an answer its buttons could not: the program
// would go down a path no user can reach.
bool answerableBy(int buttons, int answer)
{
    // Any button set other than the two named ones is treated as a lone OK button, so only mrOK is
    // accepted for it.
    switch (buttons) {
    case mbYesNoCancel: return answer == mrYes || answer == mrNo || answer == mrCancel;
    case mbYesNo: return answer == mrYes || answer == mrNo;
    default: return answer == mrOK;
    }
}

} // namespace

// SkipEmptyParts drops the pieces left by doubled or trailing separators, so "6;;7;" gives two
// answers.
EnvironmentModalDriver::EnvironmentModalDriver(const QString &script, ModalDriver &processes)
    : answers_(script.split(';', Qt::SkipEmptyParts)), processes_(processes)
{
    for (QString &answer : answers_)
        answer = answer.trimmed();
}

QString EnvironmentModalDriver::nextAnswer()
{
    // An exhausted script gives an empty string. Every caller reads that as no answer: it fails
    // toInt, starts with neither prefix and is not "show".
    return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

int EnvironmentModalDriver::messageBox(const MessageRequest &request)
{
    bool isNumber = false;
    int answer = nextAnswer().toInt(&isNumber);
    // A missing, non-numeric or unreachable answer is replaced by the box's close result. For
    // example, 6 given to an OK-only box becomes the closed answer.
    if (!isNumber || !answerableBy(request.buttons, answer))
        answer = closedAnswer(request.buttons);
    // The captions are used only for the log line. Boxes without their own captions are logged
    // with the standard ones of their button set.
    QStringList captions = request.buttonCaptions;
    if (captions.isEmpty())
        captions = request.buttons == mbYesNoCancel ? QStringList{"Yes", "No", "Cancel"}
                   : request.buttons == mbYesNo     ? QStringList{"Yes", "No"}
                                                    : QStringList{"OK"};
    log(QString("message %1 %2 [%3] -> %4")
            .arg(quoted(request.title), quoted(request.text), captions.join('|'))
            .arg(answer));
    return answer;
}

FileDialogAnswer EnvironmentModalDriver::fileDialog(const FileDialogRequest &request)
{
    FileDialogAnswer answer;
    // Starting from the request's index means a script without a filter: token leaves the dialog's
    // filter as it was.
    answer.filterIndex = request.filterIndex;
    QString token = nextAnswer();
    if (token.startsWith("filter:")) {
        bool isNumber = false;
        // N counts from 1: "filter:2" with three filters gives filterIndex 1. A value of 0, 4 or
        // text keeps the request's index. In every case the filter token is used up, and the next
        // token is read as the file answer.
        const int chosen = token.mid(7).toInt(&isNumber);
        if (isNumber && chosen >= 1 && chosen <= request.filters.size())
            answer.filterIndex = chosen - 1;
        token = nextAnswer();
    }
    // Any other token, "cancel" included, leaves fileName empty, which callers take as cancelled.
    // A bare "file:" cancels too.
    if (token.startsWith("file:"))
        answer.fileName = token.mid(5);
    log(QString("%1 %2 [%3] -> %4")
            .arg(request.save ? "save" : "open", quoted(request.title), request.filters.join('|'),
                 answer.fileName.isEmpty()
                     ? QString("cancel")
                     : quoted(answer.fileName) + QString(" in filter %1").arg(answer.filterIndex + 1)));
    return answer;
}

std::optional<QFont> EnvironmentModalDriver::fontDialog(const QFont &, const QString &title)
{
    log("font " + quoted(title) + " -> cancel");
    return std::nullopt;
}

std::optional<QColor> EnvironmentModalDriver::colorDialog(const QColor &, const QString &title)
{
    log("colour " + quoted(title) + " -> cancel");
    return std::nullopt;
}

bool EnvironmentModalDriver::openUrl(const QString &url)
{
    // Success is reported without anything being opened.
    log("help " + quoted(url));
    return true;
}

ProcessAnswer EnvironmentModalDriver::startProcess(const ProcessRequest &request)
{
    log("process " + quoted(request.program) + " " + request.arguments.join(' '));
    // Processes always run for real through the wrapped driver.
    return processes_.startProcess(request);
}

int EnvironmentModalDriver::showDialog(QDialog &dialog)
{
    const QString token = nextAnswer();
    if (token == "show") {
        // A person (or a script typing keys) answers this one in the real window.
        log(QString("dialog %1 shown").arg(quoted(dialog.windowTitle())));
        const int answer = processes_.showDialog(dialog);
        log(QString("dialog %1 -> %2").arg(quoted(dialog.windowTitle())).arg(answer));
        return answer;
    }
    // A numeric token becomes the dialog's result without the dialog being shown. Anything else,
    // an exhausted script included, gives mrCancel.
    bool isNumber = false;
    int answer = token.toInt(&isNumber);
    if (!isNumber)
        answer = mrCancel;
    log(QString("dialog %1 -> %2").arg(quoted(dialog.windowTitle())).arg(answer));
    dialog.setResult(answer);
    return answer;
}

ModalDriver *environmentModalDriver(ModalDriver &processes)
{
    // A variable that is set but empty still installs the driver, and every request then gets its
    // closed or cancelled answer.
    if (!qEnvironmentVariableIsSet(kModalScriptVariable))
        return nullptr;
    // This is a function-local static, so it is built from the variable on the first call only.
    // Later calls return the same driver and ignore their processes argument.
    static EnvironmentModalDriver driver(qEnvironmentVariable(kModalScriptVariable), processes);
    return &driver;
}
