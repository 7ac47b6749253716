// Upper and lower case of the block, of the word at the cursor and of the
// character at the cursor, by the case rules of the document's code page.
#include "editor/case_rules.h"
#include "editor/editor.h"

#include <algorithm>

namespace {

// Picks the table for the direction; a byte with no partner in that code page comes back
// unchanged.
unsigned char ConvertCase(bool ansi, bool upper, unsigned char ch)
{
    return upper ? UpperCaseOf(ansi, ch) : LowerCaseOf(ansi, ch);
}

} // namespace

void TEditor::ConvertBlockCase(bool Upper)
{
    if (IsReadOnly() || !BlockMarked())
        return;
    AutoSaveTick();
    FlushWorkLine();
    // A column block marked right to left covers the columns between its ends.
    NormalizeColumnBlock();
    const TICB b = Block();
    SaveLinesForUndo(b.Begin.Line, b.End.Line);
    SetUndoTag(ugNoGroup);
    const bool ansi = Charset() != 0;
    const bool column = BlockMode() == smColumnBlock;
    for (PLine L = b.Begin.Line; L; L = L->Next) {
        std::string text = LineText(L);
        const int32_t from = (L == b.Begin.Line || column) ? b.Begin.Col : 1;
        int32_t to = int32_t(text.size()); // last column converted
        // Clipping to the text's length means a column block's columns beyond a short line's end
        // convert nothing.
        if (L == b.End.Line || column)
            to = std::min(to, b.End.Col - 1);
        bool changed = false;
        for (int32_t c = std::max(from, 1); c <= to; ++c) {
            const unsigned char before = static_cast<unsigned char>(text[size_t(c - 1)]);
            const unsigned char after = ConvertCase(ansi, Upper, before);
            if (after != before) {
                text[size_t(c - 1)] = char(after);
                changed = true;
            }
        }
        // A line in which no character changed is not written back.
        if (changed)
            StoreLineThroughWorkLine(L, text);
        if (L == b.End.Line)
            break;
    }
    SetModified(true);
    LinesReplaced(b.Begin.Line, b.End.Line);
    ClearRedoList();
    RedrawAllRows();
}

void TEditor::BlockToUpperCase()
{
    ConvertBlockCase(true);
}

void TEditor::BlockToLowerCase()
{
    ConvertBlockCase(false);
}

// The cursor may be inside a word or just after it. In "foo bar" with the cursor on the space at
// column 4, the scan back stops at column 1 and "foo" is converted. When neither the cursor's
// character nor the one before it is a word character, nothing is saved for undo.
void TEditor::ConvertWordCase(bool Upper)
{
    if (IsReadOnly())
        return;
    AutoSaveTick();
    FlushWorkLine();
    PLine L = CursorLine;
    std::string text = LineText(L);
    // Reads the word table directly, so eoJumpWordSpace, which IsWordChar honours, does not widen
    // a word here.
    const auto &words = WordChars[Charset() == 0 ? 0 : 1];
    const int32_t len = int32_t(text.size());
    const auto isWord = [&](int32_t col) {
        return col >= 1 && col <= len && words[static_cast<unsigned char>(text[size_t(col - 1)])];
    };
    int32_t c = CursorCol;
    while (c > 1 && isWord(c - 1))
        --c;
    if (!isWord(c))
        return;
    SaveLinesForUndo(L, L);
    SetUndoTag(ugNoGroup);
    const bool ansi = Charset() != 0;
    for (; isWord(c); ++c)
        text[size_t(c - 1)] = char(ConvertCase(ansi, Upper, static_cast<unsigned char>(text[size_t(c - 1)])));
    StoreLineThroughWorkLine(L, text);
    SetModified(true);
    ClearRedoList();
    RedrawCursorLine();
}

void TEditor::WordToUpperCase()
{
    ConvertWordCase(true);
}

void TEditor::WordToLowerCase()
{
    ConvertWordCase(false);
}

void TEditor::ToggleCharCase()
{
    if (IsReadOnly())
        return;
    FlushWorkLine();
    PLine L = CursorLine;
    std::string text = LineText(L);
    if (CursorCol > int32_t(text.size()))
        return; // beyond the line's end: nothing to switch, the cursor stays
    AutoSaveTick();
    const bool ansi = Charset() != 0;
    const unsigned char ch = static_cast<unsigned char>(text[size_t(CursorCol - 1)]);
    // Upper case is tried first, then lower. A character with no partner stays as it is, yet the
    // cursor still steps right.
    unsigned char to = UpperCaseOf(ansi, ch);
    if (to == ch)
        to = LowerCaseOf(ansi, ch);
    if (to != ch) {
        SaveLinesForUndo(L, L);
        SetUndoTag(ugNoGroup);
        text[size_t(CursorCol - 1)] = char(to);
        StoreLineThroughWorkLine(L, text);
        SetModified(true);
        ClearRedoList();
    }
    const bool scrolled = MoveRight();
    // At the window's right edge the step scrolls every row.
    if (FirstColumnChanged() || scrolled) {
        InvalidateRows(0, 0);
        UpdateCaret();
    } else {
        RedrawCursorLine();
    }
}
