// ^OD: the view paints its rows without the print controls. The text keeps
// every code where it is, so saving, copying, undo and other views never
// see a difference; only the painting and the cursor's steps change.
#include "wordstar/wordstar_editor.h"

namespace {

bool HiddenCodeAt(std::string_view Text, int32_t Col)
{
    if (Col < 1 || Col > int32_t(Text.size()))
        return false;
    const auto ch = static_cast<unsigned char>(Text[std::size_t(Col - 1)]);
    return ch >= 1 && ch <= 31;
}

bool IsLetterOrDigit(unsigned char Ch)
{
    return (Ch >= '0' && Ch <= '9') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= 'a' && Ch <= 'z');
}

} // namespace

void TWordstarEditor::TogglePrinterChars()
{
    PrinterCharsShown = !PrinterCharsShown;
    RedrawAllRows();
    UpdateCaret();
}

void TWordstarEditor::CursorRight()
{
    TBothEditor::CursorRight();
    // The code just passed has no cell: pass it and the next character too.
    while (!PrinterCharsShown && CursorLine && HiddenCodeAt(LineText(CursorLine), CursorCol - 1)) {
        const TEditorPos before = CursorPos();
        TBothEditor::CursorRight();
        if (CursorPos() == before)
            break;
    }
}

void TWordstarEditor::CursorLeft()
{
    TBothEditor::CursorLeft();
    while (!PrinterCharsShown && CursorLine && CursorCol > 1 && HiddenCodeAt(LineText(CursorLine), CursorCol)) {
        const TEditorPos before = CursorPos();
        TBothEditor::CursorLeft();
        if (CursorPos() == before)
            break;
    }
}

// A code the row does not show is never what the key deletes: the user
// would lose it without seeing anything go.
void TWordstarEditor::BackspaceKey()
{
    while (!PrinterCharsShown && CursorLine && CursorCol > 1 && HiddenCodeAt(LineText(CursorLine), CursorCol - 1))
        SetCursorPos(TEditorPos{CursorLineNo, CursorCol - 1});
    TBothEditor::BackspaceKey();
}

void TWordstarEditor::DeleteChar()
{
    while (!PrinterCharsShown && CursorLine && HiddenCodeAt(LineText(CursorLine), CursorCol))
        SetCursorPos(TEditorPos{CursorLineNo, CursorCol + 1});
    TBothEditor::DeleteChar();
}

void TWordstarEditor::PlaceCursorBehindPaintedColumn(int32_t Painted)
{
    if (!CursorLine || Painted < 1)
        return;
    // The cell clicked lies behind the character painted left of it.
    const std::string_view text = LineText(CursorLine);
    int32_t col = FirstVisibleCol();
    for (int32_t shown = 1; shown < Painted && col < MaxLineLength; ++col)
        if (!HiddenCodeAt(text, col))
            ++shown;
    if (col != CursorCol)
        SetCursorPos(TEditorPos{CursorLineNo, col});
    UpdateCaret();
}

void TWordstarEditor::FormatToParagraphEnd()
{
    if (CursorLine && IsParagraphEnd(CursorLine)) {
        // A table row of box characters and soft spaces is no paragraph.
        const std::string_view text = LineText(CursorLine);
        const char indent = char(IndentChar(CursorLine));
        bool box = false, letters = false;
        for (const char c : text) {
            const auto ch = static_cast<unsigned char>(c);
            box |= ch == 179 || ch == 186;
            letters |= IsLetterOrDigit(ch);
        }
        if (indent != 0 && text.find(indent) != std::string_view::npos && box && !letters) {
            GotoPosition(TEditorPos{std::min(CursorLineNo + 1, LineCount()), 1});
            return;
        }
    }
    TBothEditor::FormatToParagraphEnd();
}
