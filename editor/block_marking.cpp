// Marking the block: its ends, a line, a word, everything; hiding, showing
// and switching between stream and column blocks.
#include "editor/editor.h"

#include <algorithm>

void TEditor::RedrawAllRows()
{
    InvalidateRows(1, Rows());
}

void TEditor::MarkBlockBegin(const TEditorPos &Pos)
{
    const int32_t line = std::clamp(Pos.Line, 1, LineCount());
    const int32_t col = std::clamp(Pos.Col, 1, MaxLineLength);
    SetBlockBeginAt(LineByNumber(line), col);
    RedrawAllRows();
}

void TEditor::MarkBlockEnd(const TEditorPos &Pos)
{
    const int32_t line = std::clamp(Pos.Line, 1, LineCount());
    const int32_t col = std::clamp(Pos.Col, 1, MaxLineLength);
    SetBlockEndAt(LineByNumber(line), col);
    RedrawAllRows();
}

namespace {

// Where an end of the block stands; the cursor position when it is not set.
bool PositionOf(const TEditor &editor, const TLineX &end, TEditorPos &Pos)
{
    // Answers false and the cursor position for an end whose line is unset.
    if (!end.Line) {
        Pos = editor.CursorPos();
        return false;
    }
    Pos = TEditorPos{editor.NumberOfLineNearCursor(end.Line), end.Col};
    return true;
}

} // namespace

bool TEditor::BlockBeginPos(TEditorPos &Pos) const
{
    return PositionOf(*this, Block().Begin, Pos);
}

bool TEditor::BlockEndPos(TEditorPos &Pos) const
{
    return PositionOf(*this, Block().End, Pos);
}

// The old block goes even when LineNo names no line; that case redraws to erase it and answers
// null.
PLine TEditor::UnmarkForLine(int32_t LineNo)
{
    UnmarkBlock();
    PLine L = LineByNumber(LineNo);
    if (!L) {
        RedrawAllRows();
        return nullptr;
    }
    FlushWorkLine();
    return L;
}

void TEditor::MarkCurrentLine(const TEditorPos &Pos)
{
    PLine L = UnmarkForLine(Pos.Line);
    if (!L)
        return;
    // A non-inclusive block with a next line ends at column 1 of that line, taking the line break
    // along. On the last line, or in column mode, it ends one past the text, capped at
    // MaxBlockEndCol.
    if (BlockMode() == smNonInclusiveBlock && L->Next)
        SetBlock(TICB{TLineX{L, 1}, TLineX{L->Next, 1}});
    else
        SetBlock(TICB{TLineX{L, 1}, TLineX{L, std::min(LineLength(L) + 1, MaxBlockEndCol)}});
    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    RedrawAllRows();
}

void TEditor::MarkCurrentWord(const TEditorPos &Pos)
{
    PLine L = UnmarkForLine(Pos.Line);
    if (!L)
        return;
    const std::string &text = LineText(L);
    const int32_t len = int32_t(text.size());
    // An empty line marks nothing but still redraws to clear the block just removed.
    if (len == 0) {
        RedrawAllRows();
        return;
    }
    const auto &words = WordChars[Charset() == 0 ? 0 : 1];
    const auto isWord = [&](int32_t col) { return words[static_cast<unsigned char>(text[size_t(col - 1)])]; };
    int32_t c = std::clamp(Pos.Col, 1, len);
    if (Pos.Col > len)
        c = len;
    // With "foo bar" and the cursor on the space at column 4, the walk left reaches column 1 and
    // the walk right stops at 4, marking "foo". A cursor on "a" at column 6 marks columns 5 to 8,
    // which is "bar".
    while (c >= 2 && isWord(c - 1))
        --c;
    const int32_t begin = c;
    while (c <= len && isWord(c))
        ++c;
    SetBlock(TICB{TLineX{L, begin}, TLineX{L, c}});
    SetBlockFlags();
    SetBlockVisible(true);
    RedrawAllRows();
}

void TEditor::SelectAll()
{
    FlushWorkLine();
    ClearBlockFlags();
    int32_t endCol;
    if (BlockMode() == smNonInclusiveBlock) {
        endCol = LineLength(LastLine()) + 1;
    } else {
        // A column block spans the widest line: lengths 3, 10 and 5 give end column 11.
        int32_t widest = 1;
        for (PLine L = FirstLine(); L; L = L->Next)
            widest = std::max(widest, LineLength(L));
        endCol = widest + 1;
    }
    SetBlock(TICB{TLineX{FirstLine(), 1}, TLineX{LastLine(), std::min(endCol, MaxBlockEndCol)}});
    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    RedrawAllRows();
}

void TEditor::UnmarkBlockAndRedraw()
{
    UnmarkBlock();
    RedrawAllRows();
}

void TEditor::HideBlock()
{
    SetBlockVisible(false);
    RedrawAllRows();
    StatusChanged();
}

void TEditor::ShowBlock()
{
    SetBlockVisible(true);
    RedrawAllRows();
    StatusChanged();
}

void TEditor::ToggleBlockMode()
{
    SetBlockMode(BlockMode() == smNonInclusiveBlock ? smColumnBlock : smNonInclusiveBlock);
}

std::string TEditor::GetLineTextOf(PLine Line) const
{
    return Line ? LineText(Line) : std::string();
}
