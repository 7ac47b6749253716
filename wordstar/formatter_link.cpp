// The external formatter: ^KF saves the document and runs the formatter on
// it, waiting until it ends. The hand-over to a running formatter has no
// channel: every hand-over is offered and refused, and a request for an
// answer ends in the notice that the formatter is not running.
#include "wordstar/wordstar_editor.h"

#include "editor/editor_texts.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "frame/modal.h"
#include "frame/process.h"
#include "wordstar/dot_help.h"
#include "wordstar/file_type_profiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>

#include <optional>

namespace {

// What the document's file is on disk: enough to see that someone else
// removed, emptied or rewrote it.
struct FileStamp {
    off_t size = 0;
    struct timespec modified {};
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileStamp &o) const
    {
        return size == o.size && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               device == o.device && inode == o.inode;
    }
};

std::optional<FileStamp> StampOf(const QString &FileName)
{
    struct stat info;
    if (::stat(FileNameBytes(FileName).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{info.st_size, info.st_mtim, info.st_dev, info.st_ino};
}

bool NoFormatterPath(const std::string &Path)
{
    return Path.empty() || Path == "NO";
}

// The settings hold the path as the system's bytes, which need not be UTF-8.
QString PathToQString(const std::string &Path)
{
    return FileNameFromBytes(QByteArray::fromStdString(Path));
}

} // namespace

bool TWordstarEditor::FormatterLinkUsable() const
{
    if (NoFormatterPath(SettingsBook.FormatterPath()))
        return false;
    return IsWordStarKind() || CodePageMarker() != PunktNO;
}

bool TWordstarEditor::FormatterInstalled()
{
    const std::string path = SettingsBook.FormatterPath();
    const std::size_t slash = path.rfind('/');
    if (!NoFormatterPath(path) && slash != std::string::npos && TextFileExists(path.substr(0, slash) + "/qlydoc-e.pan"))
        return true;
    MessageBox(Language == 1 ? "Quillery nicht gefunden. Geben sie den Dateinamen auf der Seite WS des "
                               "Einstellungen-Buches ein."
                             : "Quillery not found. Enter the name in the Settings Notebook, page WS",
               mtError, mbOKOnly);
    return false;
}

void TWordstarEditor::SaveAndRunFormatter()
{
    // A formatter on the old file would print what the user no longer has,
    // and one on a file never written (a new document, unchanged) would find
    // nothing: either is saved first.
    if ((Modified() || !QFileInfo::exists(FileName())) && !Save())
        return;
    if (!FormatterInstalled())
        return;
    const QString name = FileName();
    const std::optional<FileStamp> written = StampOf(name);
    RunFormatter(name);
    // The formatter may remove, empty or rewrite the file it was given. The
    // text in the window is then the only whole copy: it counts as changed,
    // so that no close takes it for saved.
    if (written && StampOf(name) == written)
        return;
    SetModified(true);
    const std::string shown = FileNameForMessage(name);
    MessageBox(Language == 1 ? "Quillery hat die Datei " + shown +
                                   " entfernt oder ver\xE4ndert. Der Text im Fenster gilt als ge\xE4ndert; "
                                   "speichern Sie ihn, um ihn zu behalten."
                             : "Quillery has removed or changed the file " + shown +
                                   ". The text in the window counts as modified; save it to keep it.",
               mtWarning, mbOKOnly);
}

void TWordstarEditor::RunFormatter(const QString &FileName)
{
    const QByteArray name = FileNameBytes(FileName);
    bool taken = SendToFormatter(199, 0, true);
    for (const char c : name)
        taken = SendToFormatter(3, static_cast<unsigned char>(c), false) || taken;
    taken = SendToFormatter(4, 0, true) || taken;
    if (taken || !FormatterInstalled())
        return;
    const std::string program = SettingsBook.FormatterPath();
    ProcessRequest request;
    request.program = PathToQString(program);
    // One argument, absolute, so that no name is read as an option.
    request.arguments = QStringList{AbsoluteFileName(FileName)};
    request.wait = true;
    if (!modalDriver().startProcess(request).started)
        MessageBox((Language == 1 ? "Quillery konnte nicht gestartet werden: " : "Quillery could not be started: ") +
                       program,
                   mtError, mbOKOnly);
}

void TWordstarEditor::StartNewInstance(const std::string &Argument)
{
    const QString program = ProgramFile.isEmpty() ? QCoreApplication::applicationFilePath() : ProgramFile;
    std::vector<std::string> arguments;
    // An argument quoted for a command line is one argument here.
    if (!Argument.empty())
        arguments.push_back(StripQuotes(Argument));
    RunCommandLine(FileNameBytes(program).toStdString(), arguments);
}

bool TWordstarEditor::SendToFormatter(int32_t, int32_t, bool)
{
    return false;
}

void TWordstarEditor::RequestFormatter()
{
    FormatterCountdown = 6;
    // The answer would come to the main window; asking a native handle of
    // it for a channel that does not exist would only make one.
    SendToFormatter(10, 0, true);
}

bool TWordstarEditor::SendDotLineToFormatter()
{
    if (!CursorLine)
        return false;
    const std::string line = LineText(CursorLine);
    if (line.empty() || line[0] != '.')
        return false;
    RequestFormatter();
    PreparedLine = line;
    SendToFormatter(6, 0, false);
    SendToFormatter(60, 0, false);
    for (const char c : PreparedLine)
        SendToFormatter(61, static_cast<unsigned char>(c), false);
    SendToFormatter(62, UnwrappedMode ? 1 : 0, true);
    return true;
}

bool TWordstarEditor::SendIncludeLineToFormatter()
{
    if (!CursorLine)
        return false;
    const std::string line = LineText(CursorLine);
    if (line.empty() || line[0] != '.' || CursorCol < (DotCommandIs(line, 'B', 'T') ? 5 : 4))
        return false;
    if (IsFontDotCommand(line) && line.size() >= 4) {
        if (PendingLine) {
            PendingLine = nullptr;
            return true;
        }
        RequestFormatter();
        PreparedLine = line;
        FormatterHandOver(true);
        HandOverPending = true;
        HandOverWait = 20;
        PendingLine = CursorLine;
        return true;
    }
    if (DotCommandIs(line, 'B', 'T') || DotCommandIs(line, 'B', 'M')) {
        RequestFormatter();
        SendToFormatter(11, FindDotCommandValue('B', 'W', 100, 'W', 'B'), false);
        SendToFormatter(12, FindDotCommandValue('R', 'M', 0, 'S', 'B'), false);
        SendToFormatter(20, 0, false);
        for (const char c : line)
            SendToFormatter(21, static_cast<unsigned char>(c), false);
        SendToFormatter(22, 0, true);
        return true;
    }
    if (DotCommandIs(line, 'F', 'I') || DotCommandIs(line, 'H', 'F') || DotCommandIs(line, 'G', 'F')) {
        RequestFormatter();
        SendToFormatter(30, 0, false);
        for (const char c : line)
            SendToFormatter(31, static_cast<unsigned char>(c), false);
        SendToFormatter(32, 0, true);
        return true;
    }
    return false;
}

void TWordstarEditor::JumpBetweenWsAndFmt()
{
    if (!CursorLine)
        return;
    const std::string line = LineText(CursorLine);
    if (line.size() < 2 || line[0] == '.')
        return;
    QString name = QFileInfo(FileName()).fileName();
    const int dot = name.lastIndexOf('.');
    if (dot >= 0)
        name.truncate(dot + 1);
    for (const char c : FileNameBytes(name))
        SendToFormatter(3, static_cast<unsigned char>(c), false);
    SendToFormatter(UnwrappedMode ? 7 : 8, ParagraphNumberAt(CursorPos()), true);
}

void TWordstarEditor::FormatterHandOver(bool Start)
{
    if (!Start) {
        SendToFormatter(2, 0, true);
        return;
    }
    RequestFormatter();
    uint32_t value = 0;
    for (std::size_t i = 1; i <= 4 && i < PreparedLine.size(); ++i)
        value |= uint32_t(static_cast<unsigned char>(PreparedLine[i])) << (8 * (i - 1));
    SendToFormatter(2, int32_t(value), true);
}

void TWordstarEditor::CancelFormatterHandOver()
{
    if (!HandOverPending)
        return;
    FormatterHandOver(false);
    HandOverPending = false;
    PendingLine = nullptr;
}
