// Reading a file into the document, with the code-page conversion between
// the file and the text in memory.
#include "editor/editor.h"

#include "editor/bulk_memory.h"
#include "editor/code_page_buffers.h"
#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "editor/line_ends.h"
#include "editor/line_storage.h"
#include "editor/wait_cursor.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace {

std::string reasonFor(int error)
{
    return error ? std::string(" (") + std::strerror(error) + ")" : std::string();
}

} // namespace

void TEditor::ConvertLoadedBuffer(std::string &, int32_t &) {}

bool TEditor::FileCodePageAnsi(const QString &) { return AnsiFile(); }

unsigned char TEditor::CodePageKeptChar() { return 0; }

bool TEditor::LoadKeepsTextWhole(std::string_view) { return false; }

bool TEditor::LoadFileBuffer(const QString &FileName, std::string &Buffer, int32_t &Length)
{
    LoadedTextCrLf.clear();
    Buffer.clear();
    Length = 0;
    std::string bytes;
    const std::string path = FileNameBytes(FileName).toStdString();
    // Room for every line end to become CR LF in place. It is address space
    // only: no page of it is touched unless the file has lone line ends.
    struct stat info;
    const size_t room = ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? size_t(info.st_size) + 1 : 1;
    LastFileRead = readWholeFile(path, bytes, room);
    if (LastFileRead.status != FileReadStatus::Ok)
        return false;
    if (bytes.size() >= size_t(INT32_MAX)) {
        LastFileRead = FileReadResult{FileReadStatus::Unreadable, EFBIG};
        return false;
    }
    if (bytes.empty())
        return true;
    bytes += '\0';
    Buffer.swap(bytes);
    Length = int32_t(Buffer.size());
    ConvertLoadedBuffer(Buffer, Length);
    // Lines from other systems end in LF or CR alone; the text keeps CR LF.
    if (Length > 0 && normalizeLineEnds(Buffer))
        Length = int32_t(Buffer.size());
    // A plain file holds text only: every byte is converted as a character.
    const bool memoryOem = Charset() == 0;
    const bool fileAnsi = FileCodePageAnsi(FileName);
    // The closing NUL is no text.
    const std::string_view text(Buffer.data(), size_t(Length - 1));
    if (fileAnsi && memoryOem) {
        AddConversionLoss(TableLoss(text, false), true);
        AnsiToOemBuffer(Buffer, Length, 0);
    } else if (!fileAnsi && !memoryOem) {
        AddConversionLoss(TableLoss(text, true), false);
        OemToAnsiBuffer(Buffer, Length, 0);
    }
    MakeRoomForText(std::string_view(Buffer.data(), size_t(Length - 1)));
    return true;
}

TEditor::ReadOnceInput::ReadOnceInput(TEditor &Reader, std::string &Input)
    : Editor(Reader)
{
    Editor.InputBeingLoaded = &Input;
    Editor.InputReleasedUpTo = Input.data();
}

TEditor::ReadOnceInput::~ReadOnceInput()
{
    Editor.InputBeingLoaded = nullptr;
    Editor.InputReleasedUpTo = nullptr;
}

void TEditor::ReleaseReadInput(const char *Upto)
{
    // Small steps keep little of the input beside the lines made from it;
    // the step ends on a step boundary, so that a huge page goes whole.
    if (!InputBeingLoaded || Upto - InputReleasedUpTo < std::ptrdiff_t(ReadReleaseStepBytes))
        return;
    const auto end = reinterpret_cast<uintptr_t>(Upto) & ~uintptr_t(ReadReleaseStepBytes - 1);
    if (end <= reinterpret_cast<uintptr_t>(InputReleasedUpTo))
        return;
    InputReleasedUpTo = ReleaseBufferFront(*InputBeingLoaded, InputReleasedUpTo, reinterpret_cast<const char *>(end));
}

bool TEditor::LoadTextWhole(const QString &FileName)
{
    std::string buffer;
    int32_t length = 0;
    LoadedTextCrLf.clear();
    bool result = LoadFileBuffer(FileName, buffer, length);
    const TTextCrLf textCrLf = std::exchange(LoadedTextCrLf, {});
    if (!result || length <= 0)
        return result;
    const std::string_view text(buffer.data(), size_t(length - 1));
    if (TextOnlyTarget && LoadKeepsTextWhole(text)) {
        buffer.resize(text.size());
        TextOnlyTarget->swap(buffer);
        TextOnlyLoaded = true;
        return true;
    }
    if (!LineTextRoomForText(text)) {
        // Refused whole, as a file that cannot be read: the document keeps
        // its name and text, and nothing is lost half way.
        LastFileRead = FileReadResult{FileReadStatus::Unreadable, ENOMEM};
        return false;
    }
    if (HasOption(eoOverwriteBlock))
        DeleteMarkedBlock();
    TLineX end;
    LastFileReadTabs = text.find('\t') != std::string_view::npos;
    ReadOnceInput readOnce(*this, buffer);
    // Every line comes new: the caches that follow changes line by line are
    // told once, not for each line read.
    const TWholeTextChange wholeText(Doc());
    InsertTextCrLf = &textCrLf;
    InsertStreamText(text, false, end);
    InsertTextCrLf = nullptr;
    return result;
}

bool TEditor::LoadFromFile(const QString &FileName)
{
    if (IsReadOnly())
        return false;
    const QString name = AbsoluteFileName(FileName);
    const QString previousName = this->FileName();
    ShowStatusText(toQString(LanguageTexts[176], false) + name);
    SetFileName(name);
    bool result = false;
    LastFileReadTabs = false;
    ConversionLoss = {};
    {
        WaitCursor hourglass;
        TextOnlyLoaded = false;
        result = LoadsInPieces(name) ? LoadTextInPieces(name) : LoadTextWhole(name);
    }
    ShowStatusText(QString());
    Doc().ClearUndoHistory();
    if (LastFileRead.status == FileReadStatus::Unreadable) {
        // Something is there that could not be read: the document must not
        // take its name, or saving would replace the real file with nothing.
        SetFileName(previousName);
        ErrorMessage(std::string(Language == 1 ? "Datei kann nicht gelesen werden: " : "Cannot read file: ")
                     + FileNameForMessage(name) + reasonFor(LastFileRead.error));
    } else {
        SetUntitled(false);
    }
    SetModified(false);
    MarkSavePoint();
    InvalidateRows(0, 0);
    if (result)
        TellConversionLoss();
    ConversionLoss = {};
    return result;
}
