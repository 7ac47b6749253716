// Cut, copy and paste through the plain-text clipboard, and the insertion of
// text buffers and files at the cursor. The clipboard holds UTF-8; inside,
// buffers are in the document's code page (850 or 1252).
#include "editor/editor.h"

#include "editor/editor_texts.h"
#include "editor/line_ends.h"
#include "editor/line_split.h"
#include "editor/line_storage.h"

#include "frame/clipboard.h"
#include "frame/codepages.h"
#include "frame/language_texts.h"

#include <utility>

namespace {

std::string clipboardErrorText()
{
    return LanguageTexts[170] + ".";
}

} // namespace

bool TEditor::GetBlockOrAllText(std::string &Buffer, int32_t &Length, bool BlockOnly)
{
    return BlockOnly ? GetBlockText(Buffer, Length) : GetAllText(Buffer, Length);
}

bool TEditor::BufferToClipboard(const std::string &Buffer, int32_t Length)
{
    std::string text = Buffer.substr(0, std::size_t(std::max(Length, 0)));
    if (text.empty() || text.back() != '\0')
        text.push_back('\0');
    if (!CreateClipboardStream()) {
        ErrorMessage(clipboardErrorText());
        return false;
    }
    ClearClipboard();
    const bool written = SetClipboardText(text, Charset() == 0);
    FreeClipboardStream();
    if (!written) {
        ErrorMessage(clipboardErrorText());
        return false;
    }
    return true;
}

bool TEditor::ClipboardToBuffer(std::string &Buffer, int32_t &Length)
{
    Buffer.clear();
    Length = 0;
    if (!CreateClipboardStream()) {
        ErrorMessage(clipboardErrorText());
        return false;
    }
    std::size_t size = 0;
    const char *data = GetClipboardData(ClipboardTextFormat(), &size);
    bool result = false;
    CodePageLoss loss;
    if (data && size > 0) {
        Buffer.assign(data, size);
        // Other programs end lines with LF or CR alone: split the text into
        // lines as a loaded file is.
        normalizeLineEnds(Buffer);
        Buffer.push_back('\0');
        // Each character the document's code page has arrives as itself.
        loss = Utf8ToCodePageBuffer(Buffer, Charset() == 0);
        Length = int32_t(Buffer.size());
        result = true;
    }
    FreeClipboardStream();
    TellCodePageLoss(loss, Charset() == 0);
    return result;
}

void TEditor::ClipboardCopy()
{
    if (!BlockMarked())
        return;
    std::string buffer;
    int32_t length = 0;
    if (GetBlockText(buffer, length))
        BufferToClipboard(buffer, length);
}

void TEditor::ClipboardCut()
{
    if (!BeginEditCommand())
        return;
    if (!BlockMarked())
        return;
    std::string buffer;
    int32_t length = 0;
    if (!GetBlockText(buffer, length) || !BufferToClipboard(buffer, length))
        return;
    ClearRedoList();
    if (DeleteMarkedBlock())
        InvalidateRows(0, 0);
    UpdateCaret();
}

bool TEditor::ClipboardPaste()
{
    if (!BeginEditCommand())
        return false;
    std::string buffer;
    int32_t length = 0;
    const bool result = ClipboardToBuffer(buffer, length);
    if (result && length > 0)
        InsertPastedBuffer(buffer, length);
    return result;
}

bool TEditor::InsertFile(const QString &FileName)
{
    if (!BeginEditCommand())
        return false;
    std::string buffer;
    int32_t length = 0;
    ConversionLoss = {};
    LoadedTextCrLf.clear();
    const bool result = LoadFileBuffer(FileName, buffer, length);
    const TTextCrLf textCrLf = std::exchange(LoadedTextCrLf, {});
    if (result && length > 0) {
        InsertTextCrLf = &textCrLf;
        InsertPastedBuffer(buffer, length);
        InsertTextCrLf = nullptr;
    }
    // Said once the text is in, whichever code page it came from.
    if (result)
        TellConversionLoss();
    ConversionLoss = {};
    return result;
}

// A pasted or inserted text buffer (closing NUL counted in Length) goes in
// at the cursor, replacing the block where the user asked for that.
void TEditor::InsertPastedBuffer(const std::string &Buffer, int32_t Length)
{
    // Refused before the block goes: a text too large changes nothing.
    if (!RoomForInsertedText(std::string_view(Buffer).substr(0, std::size_t(std::max(Length, 1) - 1)))) {
        ErrorMessage(OutOfMemoryMessage());
        return;
    }
    if (OverwriteBlock())
        DeleteMarkedBlock();
    InsertText(std::string_view(Buffer).substr(0, std::size_t(Length - 1)), MarkInsertedBlock());
}

bool TEditor::RoomForInsertedText(std::string_view Text) const
{
    // A column writes every line it lands on anew, not its own text only: a
    // narrow column into long lines needs the room of those lines again.
    std::size_t rewritten = 0;
    if (BlockMode() == smColumnBlock) {
        const std::size_t padded = std::size_t(std::max(CursorCol - 1, 0));
        PLine l = CursorLine;
        for (std::size_t rows = SplitTextLines(Text).size(); rows > 0 && l; --rows, l = l->Next)
            rewritten += std::max(std::size_t(LineLength(l)), padded) + 8;
    }
    return LineTextRoomForText(Text, rewritten);
}

void TEditor::InsertText(std::string_view text, bool MarkAsBlock)
{
    // Every large insertion comes here (paste, ^KR, block copies, a macro
    // that doubles the text again and again): a text that cannot fit is
    // refused whole, while the document and its undo list are still sound.
    if (!RoomForInsertedText(text)) {
        ErrorMessage(OutOfMemoryMessage());
        return;
    }
    if (BlockMode() == smColumnBlock) {
        InsertColumnText(text);
        return;
    }
    PLine L = CursorLine;
    SaveLinesForUndo(L, L);
    PLine after = L->Next;
    TLineX endPos;
    InsertStreamText(text, MarkAsBlock, endPos);
    SetUndoRecordLineAfter(after ? NumberOfLine(after) : 0);
    SetUndoTag(ugNoGroup);
    if (!HasOption(eoPersistentBlocks) && endPos.Line) {
        const int32_t line = NumberOfLine(endPos.Line);
        if (line > 0)
            SetCursorPos(TEditorPos{line, std::clamp(endPos.Col, 1, MaxLineLength)});
    }
    ClearRedoList();
    InvalidateRows(0, 0);
    UpdateAllScrollBars();
    UpdateCaret();
}
