#include "wordstar/batch_convert.h"

#include "frame/beep.h"
#include "frame/clipboard.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/modal.h"
#include "frame/process.h"
#include "wordstar/clip_turns.h"
#include "wordstar/export_generators.h"
#include "wordstar/wordstar_editor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

// The background copy of a /CLIP run tells the run that started it, through
// a pipe, that it owns the clipboard or why it does not; -1 in any other run.
int StarterChannel = -1;

// A starter of a background copy runs headless; the copy gets the
// platform the caller's environment named (unset when it named none).
bool ClipHandOver = false;
std::optional<QByteArray> CopyPlatform;

// The writing end of the pipe to the starter, handed down in the
// environment; -1 when there is none.
int ChannelFromEnvironment()
{
    bool number = false;
    const int channel = qEnvironmentVariableIntValue(kClipReadyVariable, &number);
    return number && channel > 2 && ::fcntl(channel, F_GETFD) >= 0 ? channel : -1;
}

// What the copy says once it owns the clipboard.
constexpr char kClipboardOwned[] = "owned";

// How long a /CLIP run waits for its copy to take the clipboard.
constexpr std::chrono::seconds kClipCopyPatience{30};

// How often a copy that serves the clipboard asks the display whether it
// still owns it.
constexpr std::chrono::seconds kOwnerCheckInterval{1};

void TellStarter(const QString &Line)
{
    if (StarterChannel < 0)
        return;
    const QByteArray bytes = (Line + "\n").toUtf8();
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(StarterChannel, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    ::close(StarterChannel);
    StarterChannel = -1;
}

// Failures that have no box of their own: one line on stderr (in the
// background copy, to the run that waits for it).
void SayOnStderr(const QString &Line)
{
    if (StarterChannel >= 0) {
        TellStarter(Line);
        return;
    }
    const QByteArray bytes = ("morvel: " + Line + "\n").toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

QString Shown(const QString &Name)
{
    return QFile::decodeName(FileNameBytes(Name));
}

// The editor's whole text without the buffer's closing NUL; a NUL byte in
// the text is text like any other.
std::string WholeText(TWordstarEditor &Editor)
{
    std::string buffer;
    int32_t length = 0;
    if (!Editor.GetAllText(buffer, length) || length <= 0)
        return {};
    buffer.resize(std::min(buffer.size(), size_t(length - 1)));
    return buffer;
}

// A FIFO would hold the batch until somebody reads it, and a device takes the
// text somewhere else: an output is a regular file or a name not yet taken.
bool UsableOutput(const QString &Output)
{
    std::error_code error;
    const auto status = std::filesystem::status(FileNameBytes(Output).toStdString(), error);
    // A name that cannot be looked at is left to the writer, which says why.
    const auto type = status.type();
    return type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none
        || type == std::filesystem::file_type::regular;
}

// The foreground run ends as soon as the text can be pasted, as a shell user
// expects; a detached copy of the program (no shell, an argument vector)
// owns the clipboard and serves it until another program takes it. The run
// waits until the copy says that it owns the clipboard, or why it cannot:
// then what the run's caller pastes next is the text. Empty on success,
// else what went wrong.
QString HandClipboardToBackground(const QString &Input)
{
    const QByteArray absolute = FileNameBytes(AbsoluteFileName(Input));
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        return "cannot start the copy that keeps the text on the clipboard";
    // The copy inherits the writing end; this run keeps only the reading one.
    ::fcntl(channel[1], F_SETFD, 0);
    QProcess server;
    server.setProgram(QCoreApplication::applicationFilePath());
    // The name is shown in the process list; the copy reads it from the
    // environment, where every byte survives.
    server.setArguments({"/CLIP", QFile::decodeName(absolute)});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kClipServerVariable, QString::fromLatin1(absolute.toHex()));
    environment.insert(kClipReadyVariable, QString::number(channel[1]));
    // Drawn before the copy starts: the order of the runs, not that of their
    // copies, which a display that stopped answering lets go in any order.
    environment.insert(kClipTurnVariable, QString::number(DrawClipTurn(ClipTurnsBase())));
    environment.remove(kModalScriptVariable);
    if (ClipHandOver) {
        if (CopyPlatform)
            environment.insert("QT_QPA_PLATFORM", QString::fromLocal8Bit(*CopyPlatform));
        else
            environment.remove("QT_QPA_PLATFORM");
    }
    server.setProcessEnvironment(environment);
    // Whoever waits for this run's output must not wait for the copy too.
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.setWorkingDirectory(QDir::rootPath());
    const bool started = server.startDetached();
    ::close(channel[1]);
    QByteArray said;
    if (started) {
        // Ends when the copy has spoken, has ended without a word, or has
        // kept silent too long (a display that stopped answering): a batch
        // run never hangs on its copy.
        char buffer[512];
        const auto deadline = std::chrono::steady_clock::now() + kClipCopyPatience;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{channel[0], POLLIN, 0};
            const int polled = left.count() > 0 ? ::poll(&ready, 1, int(left.count())) : 0;
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled == 0) {
                said = "the copy that keeps the text on the clipboard did not take it in time";
                break;
            }
            const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            said.append(buffer, n);
        }
    }
    ::close(channel[0]);
    if (!started)
        return "cannot start the copy that keeps the text on the clipboard";
    const QString answer = QString::fromUtf8(said).trimmed();
    if (answer == kClipboardOwned)
        return QString();
    if (answer.isEmpty())
        return "the copy that keeps the text on the clipboard ended before it held the text";
    return answer.section('\n', 0, 0);
}

// An output that is the input itself (by another name, a link or a default
// output name) would be emptied before the input is read: the user's file
// would be replaced by its own conversion.
bool OutputIsInput(const QString &Input, const QString &Output)
{
    std::error_code error;
    return std::filesystem::equivalent(FileNameBytes(Input).toStdString(), FileNameBytes(Output).toStdString(),
                                       error)
        && !error;
}

} // namespace

QString BatchOutputName(const QString &Input, const QString &Extension)
{
    const qsizetype slash = Input.lastIndexOf('/');
    const qsizetype dot = Input.lastIndexOf('.');
    if (dot > slash)
        return Input.left(dot + 1) + Extension;
    return Input + "." + Extension;
}

QString BatchArgument(const QString &Argument)
{
    return FileNameFromBytes(QByteArray::fromStdString(StripQuotes(FileNameBytes(Argument).toStdString())));
}

bool PrepareClipHandOver(int argc, char **argv)
{
    if (!isClipRequest(argc, argv) || !qgetenv(kClipServerVariable).isEmpty() || !desktopNamed())
        return false;
    ClipHandOver = true;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        CopyPlatform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

void SayBeforeStart(const QString &Line)
{
    StarterChannel = qgetenv(kClipServerVariable).isEmpty() ? -1 : ChannelFromEnvironment();
    SayOnStderr(Line);
}

void KeepClipboardUntilTaken(ClipTurnLock &Lock, uint64_t Turn)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboardBackend().ownedHere())
        return;
    QEventLoop loop;
    QObject::connect(clipboard, &QClipboard::changed, &loop, [&loop, clipboard](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            loop.quit();
    });
    // Not every loss is heard (Qt passes over one within the millisecond the
    // copy took the clipboard), and the turns see only the copies that keep
    // them in the same files: whatever took the clipboard, a copy that does
    // not own it must not stay for ever, so it asks the display now and then.
    QTimer owner;
    owner.setInterval(kOwnerCheckInterval);
    QObject::connect(&owner, &QTimer::timeout, &loop, [&loop] {
        if (!clipboardBackend().ownedHere())
            loop.quit();
    });
    owner.start();
    // Copies that took the clipboard close together are not always told by
    // the display that they lost it: a later /CLIP copy that takes it is
    // seen through the turns, watched before the lock is let go.
    ClipTurnWatch later(Lock.Place(), Turn, [&loop] { loop.quit(); });
    Lock.Release();
    loop.exec();
}

BatchOutcome BatchConvert(TWordstarEditor *Editor, const QStringList &Arguments)
{
    if (!Editor || !isBatchRequest(Arguments))
        return BatchOutcome::NotBatch;
    const QString sw = Arguments.at(1).toUpper();
    const QByteArray served = qgetenv(kClipServerVariable);
    const bool server = sw == "/CLIP" && !served.isEmpty();
    if (server) {
        StarterChannel = ChannelFromEnvironment();
        if (StarterChannel >= 0) {
            ::fcntl(StarterChannel, F_SETFD, FD_CLOEXEC);
            // A run that stopped waiting has closed its end: the copy still
            // holds the text instead of dying on its word.
            std::signal(SIGPIPE, SIG_IGN);
        }
        qunsetenv(kClipReadyVariable);
    }
    // The turn its run drew (a copy that no run started draws its own).
    uint64_t turn = 0;
    if (server) {
        turn = qgetenv(kClipTurnVariable).toULongLong();
        qunsetenv(kClipTurnVariable);
    }
    const QString input = server ? FileNameFromBytes(QByteArray::fromHex(served)) : BatchArgument(Arguments.at(2));
    QString output = Arguments.size() > 3 ? BatchArgument(Arguments.at(3)) : BatchOutputName(input, "NEW");
    if (sw == "/HTML")
        output = BatchOutputName(input, "HTML");

    // Before anything is read: a missing input is all the batch reports in a box.
    std::error_code error;
    if (!std::filesystem::is_regular_file(FileNameBytes(input).toStdString(), error)) {
        const std::string name = fromQString(Shown(input), false);
        MessageBox(Language == 1 ? "Morvel: Datei " + name + " nicht gefunden" : "Morvel: file " + name + " not found",
                   mtError, mbOKOnly);
        return BatchOutcome::Failed;
    }
    const ClipboardReach reach = clipboardBackend().reach();
    const bool handOver = sw == "/CLIP" && !server && (ClipHandOver || reach == ClipboardReach::Desktop);
    if (sw == "/CLIP" && !handOver && reach == ClipboardReach::NoDisplay) {
        SayOnStderr("/CLIP needs a display: without one no other program can read the clipboard");
        return BatchOutcome::Failed;
    }
    if (sw != "/CLIP" && OutputIsInput(input, output)) {
        SayOnStderr("cannot write " + Shown(output) + ": it is the input file");
        return BatchOutcome::Failed;
    }
    if (sw != "/CLIP" && !UsableOutput(output)) {
        SayOnStderr("cannot write " + Shown(output) + ": not a regular file");
        return BatchOutcome::Failed;
    }
    Editor->BatchRun = true;
    Editor->LoadSettings();
    Editor->ApplyProfile(input, false, false);
    // The text goes to the converters straight from the reader whenever the
    // document's lines would give it back unchanged: building them would cost
    // more than the whole conversion.
    std::string text;
    Editor->TextOnlyTarget = &text;
    const bool loaded = Editor->LoadFromFile(input);
    Editor->TextOnlyTarget = nullptr;
    if (!loaded) {
        // An unreadable file was reported by the reader already.
        if (Editor->LastFileRead.status != FileReadStatus::Unreadable)
            SayOnStderr("cannot read " + Shown(input));
        return BatchOutcome::Failed;
    }
    if (!Editor->TextOnlyLoaded)
        text = WholeText(*Editor);
    const ExportSource source = Editor->ExportSourceOfDocument();

    if (sw == "/CLIP") {
        if (handOver) {
            const QString failure = HandClipboardToBackground(input);
            if (failure.isEmpty())
                return BatchOutcome::Succeeded;
            SayOnStderr(failure);
            return BatchOutcome::Failed;
        }
        std::string clip(text);
        clip.push_back('\0');
        // The text of a later run must not be replaced by this one's: the
        // copies take the clipboard one at a time, and only in their turn.
        const bool desktop = reach == ClipboardReach::Desktop;
        const QString turns = desktop ? ClipTurnsBase() : QString();
        if (desktop && turn == 0)
            turn = DrawClipTurn(turns);
        ClipTurnLock lock(turns);
        if (!lock.IsLatest(turn)) {
            SayOnStderr("a /CLIP run started later puts its text on the clipboard");
            return BatchOutcome::Failed;
        }
        lock.Take(turn);
        if (!Editor->BufferToClipboard(clip, int32_t(clip.size()))) {
            // Said here already; the run waiting for a background copy is told.
            TellStarter("cannot put the text on the clipboard");
            return BatchOutcome::Failed;
        }
        if (reach == ClipboardReach::Desktop) {
            // Asked of the display: another program that took the clipboard
            // at once may not have been heard of yet.
            if (!clipboardBackend().ownedHere()) {
                SayOnStderr("another program took the clipboard before the text was on it");
                return BatchOutcome::Failed;
            }
            TellStarter(kClipboardOwned);
            KeepClipboardUntilTaken(lock, turn);
        }
        return BatchOutcome::Succeeded;
    }
    if (sw == "/HTML") {
        if (!WriteHtmlExport(FileNameBytes(output).toStdString(), text, source)) {
            const std::string name = fromQString(Shown(output), false);
            MessageBox(Language == 1 ? "Datei " + name + " kann nicht geschrieben werden."
                                     : "file " + name + " cannot be written.",
                       mtInformation, mbOKOnly);
            return BatchOutcome::Failed;
        }
        return BatchOutcome::Succeeded;
    }
    const BatchTextKind kind = sw == "/OEMTEXT"    ? BatchTextKind::Oem
                               : sw == "/ANSITEXT" ? BatchTextKind::Ansi
                                                   : BatchTextKind::Utf8;
    CodePageLoss loss;
    if (!WriteBatchText(FileNameBytes(output).toStdString(), text, source, kind, &loss)) {
        BeepTone(50, 500);
        SayOnStderr("cannot write " + Shown(output));
        return BatchOutcome::Failed;
    }
    Editor->TellCodePageLoss(loss, kind == BatchTextKind::Oem);
    return BatchOutcome::Succeeded;
}
