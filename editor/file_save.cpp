// Writing the document back: code-page conversion, the backup of the old
// file, the overwrite question and the save of an untitled document.
#include "editor/editor.h"

#include "editor/backup_name.h"
#include "editor/code_page_buffers.h"
#include "editor/editor_texts.h"
#include "editor/safe_file_writer.h"
#include "editor/wait_cursor.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/modal.h"


#include <algorithm>
#include <sys/stat.h>

namespace {

// Replaces only the first "%s" in the text with the value and leaves any later ones. A text
// without "%s" comes back unchanged. For example, "%s exists" with "a.txt" gives "a.txt exists".
std::string replacePercentS(std::string text, const std::string &value)
{
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace

// Leaves the piece and its length as they are. ConvertPieceForSave calls it last, after any
// code-page conversion.
void TEditor::ConvertSaveBuffer(std::string &, int32_t &) {}

bool TEditor::WriteBytesToFile(const QString &FileName, std::string_view Bytes)
{
    // An empty backup name asks writeFileSafely for no backup. SaveToFile fills PendingBackupName
    // only when eoCreateBackups is on, and clears it again after the save.
    const std::string backup = PendingBackupName.isEmpty()
                                   ? std::string()
                                   : FileNameBytes(PendingBackupName).toStdString();
    const SafeWriteResult written = writeFileSafely(FileNameBytes(FileName).toStdString(), Bytes, backup);
    if (written.ok)
        return true;
    ShowStatusText(QString());
    ErrorMessage(LanguageTexts[173] + ": " + FileNameForMessage(FileName));
    return false;
}

// Converts only when memory and file use different code pages. Charset 0 means memory holds OEM
// text, so OEM memory with an ANSI file goes through OemToAnsiBuffer, and ANSI memory with an OEM
// file goes through AnsiToOemBuffer. Loss is counted on the bytes before they are converted. The
// count is capped at the string's size, so a Length past the end is never read.
void TEditor::ConvertPieceForSave(std::string &Piece, int32_t &Length, bool FileAnsi)
{
    if (Length <= 0)
        return;
    const bool memoryOem = Charset() == 0;
    const size_t count = std::min(size_t(Length), Piece.size());
    if (memoryOem && FileAnsi) {
        AddConversionLoss(TableLoss(std::string_view(Piece.data(), count), true, CodePageKeptChar()), false);
        OemToAnsiBuffer(Piece, Length, CodePageKeptChar());
    } else if (!memoryOem && !FileAnsi) {
        AddConversionLoss(TableLoss(std::string_view(Piece.data(), count), false, CodePageKeptChar()), true);
        AnsiToOemBuffer(Piece, Length, CodePageKeptChar());
    }
    ConvertSaveBuffer(Piece, Length);
}

// Passes the buffer on only once it holds at least TextOutPieceBytes; a smaller buffer keeps
// growing. With TextOutCrLf set, it records the bytes already passed and whether the piece ended
// in a CR before the piece leaves.
void TEditor::FlushTextOut(std::string &Buffer)
{
    if (!TextOutSink || Buffer.size() < TextOutPieceBytes)
        return;
    if (TextOutCrLf) {
        TextOutBefore += Buffer.size();
        TextOutEndsCr = Buffer.back() == '\r';
    }
    // After the first failure every later piece goes to a sink that refuses it. The buffer is
    // still cleared, so nothing piles up.
    if (!TextOutSink(Buffer))
        TextOutSink = [](std::string &) { return false; }; // the rest is not written
    Buffer.clear();
}

// A negative length writes nothing and fails. Length counts the closing NUL, so a length of 6 for
// "hello" writes 5 bytes. The swap at the end releases the buffer's memory, not just its content.
bool TEditor::WriteBufferToFile(const QString &FileName, std::string &Buffer, int32_t &Length)
{
    BufferTextCrLf.clear();
    if (Length < 0)
        return false;
    ConvertPieceForSave(Buffer, Length, FileCodePageAnsi(FileName));
    // The closing NUL of the buffer is never written.
    const size_t count = Length > 0 ? std::min(size_t(Length - 1), Buffer.size()) : 0;
    const bool ok = WriteBytesToFile(FileName, std::string_view(Buffer.data(), count));
    std::string().swap(Buffer);
    return ok;
}

// Converts a copy for the file's code page but puts ConversionLoss back, so the document's loss
// count stays as it was. A length of 0 or less gives an empty string. Length 1 gives no bytes,
// because only the NUL is dropped.
std::string TEditor::FileFormOfBuffer(const QString &FileName, std::string &Buffer, int32_t &Length)
{
    std::string bytes;
    if (Length > 0) {
        // A copy for other programs: what it loses is no loss of the text.
        const CodePageLoss counted = ConversionLoss;
        ConvertPieceForSave(Buffer, Length, FileCodePageAnsi(FileName));
        ConversionLoss = counted;
        bytes.assign(Buffer.data(), std::min(size_t(Length - 1), Buffer.size()));
    }
    std::string().swap(Buffer);
    return bytes;
}

// This definition returns true, so SaveToFile takes the streaming path. Its other branch runs only
// where SaveStreams gives false.
bool TEditor::SaveStreams(const QString &) { return true; }

// While GetAllText runs, each full piece it makes goes to Take with last false. The remainder left
// in the buffer goes with last true, so only that call drops the closing NUL. After the first
// refusal of Take, no later piece is offered to it. A failed GetAllText with a nonzero length sets
// Refused.
bool TEditor::TextInPieces(const TextPieceTaker &Take, bool &Refused)
{
    // The text goes out piece by piece as it is made, so a large document is
    // never held a second time as one string.
    std::string buffer;
    bool ok = true;
    TextOutSink = [&](std::string &piece) {
        int32_t length = int32_t(piece.size());
        ok = ok && Take(piece, length, false);
        return ok;
    };
    int32_t length = 0;
    const bool got = GetAllText(buffer, length);
    // The sink refers to this frame's locals, so it must be removed before they go.
    TextOutSink = nullptr;
    if (!got && length != 0) {
        Refused = true;
        return false;
    }
    if (!got || length <= 0)
        return ok;
    return ok && Take(buffer, length, true);
}

// writeFileSafely calls the producer, which streams converted pieces through its write function.
// When the text itself was refused, this function returns false without its own error message.
bool TEditor::StreamTextToFile(const QString &FileName)
{
    const std::string backup = PendingBackupName.isEmpty()
                                   ? std::string()
                                   : FileNameBytes(PendingBackupName).toStdString();
    bool refused = false;
    const bool fileAnsi = FileCodePageAnsi(FileName);
    auto produce = [&](const std::function<bool(std::string_view)> &write) {
        return TextInPieces(
            [&](std::string &piece, int32_t &length, bool last) {
                // The closing NUL of the buffer is never written.
                ConvertPieceForSave(piece, length, fileAnsi);
                // Only the last piece loses a byte. The max with 0 keeps a last piece of length 0
                // from wrapping to a huge size_t. A last piece of length 4, "abc" plus the NUL,
                // writes 3 bytes.
                const size_t count = std::min(size_t(std::max(length - (last ? 1 : 0), 0)), piece.size());
                return write(std::string_view(piece.data(), count));
            },
            refused);
    };
    const SafeWriteResult written = writeFileSafely(FileNameBytes(FileName).toStdString(), produce, backup);
    if (written.ok)
        return true;
    if (refused)
        return false;
    ShowStatusText(QString());
    ErrorMessage(LanguageTexts[173] + ": " + FileNameForMessage(FileName));
    return false;
}

// Only a failing lstat skips the question and answers mrYes. lstat counts a link as present even
// when its target is gone.
int TEditor::AskOverwrite(const QString &FileName)
{
    struct stat info;
    if (::lstat(FileNameBytes(FileName).constData(), &info) != 0)
        return mrYes;
    return AskUser(replacePercentS(LanguageTexts[178], FileNameForMessage(FileName)), mtWarning, mbYesNoCancel);
}

int TEditor::ConfirmOverwrite(const QString &FileName)
{
    return AskOverwrite(FileName);
}

bool TEditor::SaveToFile(const QString &FileName)
{
    ShowStatusText(toQString(LanguageTexts[177], false) + FileName);
    bool result = false;
    {
        WaitCursor hourglass;
        PendingBackupName.clear();
        if (HasOption(eoCreateBackups))
            PendingBackupName = BackupFileName(FileName, HasOption(eoAppendBAK));
        if (SaveStreams(FileName)) {
            result = StreamTextToFile(FileName);
        } else {
            std::string buffer;
            int32_t length = 0;
            bool got = false;
            {
                const NotedTextCrLf noted(*this, BufferTextCrLf);
                got = GetAllText(buffer, length);
            }
            // A failed GetAllText with length 0 still writes an empty file. With any other length
            // nothing is written and the result stays false.
            if (got || length == 0) {
                if (!got) {
                    buffer.clear();
                    length = 0;
                }
                result = WriteBufferToFile(FileName, buffer, length);
            }
        }
        PendingBackupName.clear();
    }
    ShowStatusText(QString());
    StatusChanged();
    // The automatic-save countdown restarts after every attempt, failed or not.
    AutoSaveCountdown = AutoSaveInterval;
    // A failed save under a new name leaves the document under its old one.
    if (result || !Untitled())
        SetFileName(result ? FileName : this->FileName());
    if (result) {
        SetUntitled(false);
        SetModified(false);
        MarkSavePoint();
    }
    return result;
}

// Only an untitled document gets the file dialog and the overwrite question. An empty name from
// the dialog means nothing was chosen and nothing is saved. A titled document is written under its
// own name without asking.
bool TEditor::Save()
{
    QString name;
    if (Untitled()) {
        FileDialogRequest dialog;
        dialog.save = true;
        dialog.title = toQString(LanguageTexts[128], false).remove(QLatin1Char('~'));
        dialog.fileName = FileName();
        PrepareSaveDialog(dialog);
        name = modalDriver().fileDialog(dialog).fileName;
        if (name.isEmpty())
            return false;
        const int answer = ConfirmOverwrite(name);
        // "No" saves nothing, so the answer must not read as a successful save.
        if (answer == mrCancel || answer == mrNo)
            return false;
    } else {
        name = FileName();
    }
    return SaveToFile(name);
}

// The name is made absolute first. The overwrite question comes whenever something already exists
// at that name.
bool TEditor::SaveIfModified(const QString &FileName)
{
    const QString name = AbsoluteFileName(FileName);
    const int answer = ConfirmOverwrite(name);
    if (answer == mrCancel || answer == mrNo)
        return false;
    return SaveToFile(name);
}
