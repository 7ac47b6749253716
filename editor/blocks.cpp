// The marked block: its ends, its flags on the lines, and where a position
// lies relative to it.
#include "editor/editor.h"

#include <algorithm>

namespace {
// True when to is from itself or follows it by Next links; a null to is never reached.
bool reaches(PLine from, PLine to)
{
    for (PLine l = from; l; l = l->Next) {
        if (l == to)
            return true;
    }
    return false;
}
} // namespace

// A block counts as marked only when it is shown and has both ends set and apart. A column block
// also needs two different columns, since equal ones cover no width.
bool TEditor::BlockMarked() const
{
    const TDocumentState &d = Doc();
    const TICB &b = d.Block();
    if (!d.BlockVisible() || !b.Begin.Line || !b.End.Line)
        return false;
    if (b.Begin == b.End)
        return false;
    if (d.BlockMode() == smColumnBlock && b.Begin.Col == b.End.Col)
        return false;
    return true;
}

bool TEditor::PersistentBlocks() { return HasOption(eoPersistentBlocks); }

bool TEditor::MarkInsertedBlock() { return PersistentBlocks(); }

void TEditor::ClearBlockFlags()
{
    const TICB &b = Block();
    if (!b.Begin.Line || !b.End.Line)
        return;
    // Walks forward from the begin line to the end line; an end not reached this way lets the walk
    // run on to the last line.
    for (PLine l = b.Begin.Line; l; l = l->Next) {
        l->Flags &= ~lfInBlock;
        if (l == b.End.Line)
            break;
    }
}

void TEditor::SetBlockFlags()
{
    const TICB &b = Block();
    if (!b.Begin.Line || !b.End.Line)
        return;
    for (PLine l = b.Begin.Line; l; l = l->Next) {
        l->Flags |= lfInBlock;
        if (l == b.End.Line)
            break;
    }
}

// Recomputes lfInBlock from From through To, or to the last line. From starts inside when the line
// before it is flagged and is not the end line. Passing the begin line turns marking on, and it
// turns off after the end line.
void TEditor::RepairBlockFlags(PLine From, PLine To)
{
    const TICB &b = Block();
    if (!From)
        return;
    const bool both = b.Begin.Line && b.End.Line;
    bool inside = both && From != b.Begin.Line && From->Prev && (From->Prev->Flags & lfInBlock)
                  && From->Prev != b.End.Line;
    for (PLine l = From; l; l = l->Next) {
        if (both && l == b.Begin.Line)
            inside = true;
        if (inside)
            l->Flags |= lfInBlock;
        else
            l->Flags &= ~lfInBlock;
        if (both && l == b.End.Line)
            inside = false;
        if (l == To)
            break;
    }
}

void TEditor::UnmarkBlock()
{
    ClearBlockFlags();
    Doc().UnsetBlockEnds();
}

void TEditor::SetBlockMode(TSelectMode Mode)
{
    const bool changed = Doc().BlockMode() != Mode;
    Doc().SetBlockMode(Mode);
    SetBlockVisible(true);
    ClampBlockColumns();
    if (changed)
        InvalidateRows(0, 0);
}

void TEditor::SetBlockVisible(bool Visible) { Doc().SetBlockVisible(Visible); }

// Answers bits. On the begin line they tell whether Col lies before the begin column or at and
// after it; on the end line they do the same for the end column; any other line is within only if
// it is flagged. For example, a one-line block over columns 3 to 7 gives ipAfterICBFirst |
// ipBeforeICBLast for column 5.
TICBPosition TEditor::PositionInBlock(PLine L, int32_t Col) const
{
    if (!L)
        return 0;
    const TICB &b = Block();
    TICBPosition p = 0;
    if (L == b.Begin.Line)
        p |= Col < b.Begin.Col ? ipBeforeICBFirst : ipAfterICBFirst;
    if (L == b.End.Line)
        p |= Col < b.End.Col ? ipBeforeICBLast : ipAfterICBLast;
    if (!(p & (ipBeforeICBFirst | ipAfterICBFirst)) && !(p & (ipBeforeICBLast | ipAfterICBLast))
        && (L->Flags & lfInBlock))
        p |= ipWithinICB;
    return p;
}

// Both end columns count as inside here, and a column block is tested as a rectangle.
// WithNeighbours also accepts a column that is inside on the line just above or below.
bool TEditor::TextPosInBlock(const TEditorPos &Pos, bool WithNeighbours) const
{
    if (!BlockMarked() || !LineByNumber(Pos.Line))
        return false;
    const TICB &b = Block();
    const int32_t first = NumberOfLine(b.Begin.Line);
    const int32_t last = NumberOfLine(b.End.Line);
    if (BlockMode() == smColumnBlock) {
        return b.Begin.Col <= Pos.Col && Pos.Col <= b.End.Col && first <= Pos.Line
            && Pos.Line <= last;
    }
    auto inside = [&](int32_t line, int32_t col) {
        if (line == first && line == last)
            return b.Begin.Col <= col && col <= b.End.Col;
        if (line == first)
            return col >= b.Begin.Col;
        if (line == last)
            return col <= b.End.Col;
        return line > first && line < last;
    };
    if (inside(Pos.Line, Pos.Col))
        return true;
    return WithNeighbours && (inside(Pos.Line - 1, Pos.Col) || inside(Pos.Line + 1, Pos.Col));
}

// Outside column mode the column stops one past the last non-blank: on "ab  " a cursor at column
// 10 gives column 3.
TLineX TEditor::GetCursorBlockPos() const
{
    TLineX p{CursorLine, CursorCol};
    if (BlockMode() != smColumnBlock) {
        const std::string &text = LineText(CursorLine);
        size_t end = text.size();
        while (end > 0 && text[end - 1] == ' ')
            --end;
        p.Col = std::min<int32_t>(CursorCol, int32_t(end) + 1);
    }
    p.Col = std::min(p.Col, MaxLineLength);
    return p;
}

void TEditor::SetBlockBeginAt(PLine L, int32_t Col)
{
    const TICB &b = Block();
    if (b.End.Line) {
        ClearBlockFlags();
        bool found = false;
        // The new begin must be on the end line or before it. Otherwise, or when it falls right of
        // the end column on the end line, the end loses its line and keeps only its column.
        for (PLine l = b.End.Line; l; l = l->Prev) {
            if (l == L) {
                found = true;
                break;
            }
        }
        if (!found || (L == b.End.Line && b.End.Col < Col))
            Doc().SetBlockEnd(TLineX{nullptr, b.End.Col});
    }
    Doc().SetBlockBegin(TLineX{L, Col});
    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    NormalizeColumnBlock();
}

void TEditor::SetBlockEndAt(PLine L, int32_t Col)
{
    const TICB &b = Block();
    if (b.Begin.Line) {
        ClearBlockFlags();
        // Mirrors SetBlockBeginAt: an end not reachable from the begin, or left of it on the begin
        // line, drops the begin's line.
        bool found = reaches(b.Begin.Line, L);
        if (!found || (L == b.Begin.Line && Col < b.Begin.Col))
            Doc().SetBlockBegin(TLineX{nullptr, b.Begin.Col});
    }
    Doc().SetBlockEnd(TLineX{L, Col});
    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    NormalizeColumnBlock();
}

bool TEditor::OrderBlockEnds()
{
    const TICB &b = Block();
    if (!b.Begin.Line || !b.End.Line)
        return false;
    // On one line the columns decide; across lines the ends swap when the end cannot be reached
    // from the begin.
    const bool swap = b.Begin.Line == b.End.Line ? b.End.Col < b.Begin.Col
                                                 : !reaches(b.Begin.Line, b.End.Line);
    if (swap)
        SetBlock(TICB{b.End, b.Begin});
    return swap;
}

// Answers true when the old block was reshaped or replaced, which the callers shown here take as a
// reason to redraw everything. An unset block, or a cursor already on an end, answers false.
bool TEditor::ExtendBlockToCursor()
{
    const TLineX p = GetCursorBlockPos();
    ClearBlockFlags();
    const TICB &b = Block();
    if (!BlockVisible()) {
        Doc().SetBlockBegin(TLineX{nullptr, b.Begin.Col});
        SetBlockVisible(true);
    }
    if (!b.Begin.Line || !b.End.Line) {
        SetBlock(TICB{p, p});
        return false;
    }
    if (p == b.Begin || p == b.End)
        return false;
    if (BlockMode() == smColumnBlock) {
        // A column block whose opposite corner holds the cursor is re-cornered so that the
        // cursor's corner is an end. Begin (L1, 3) and end (L5, 9) with the cursor at (L1, 9)
        // become begin (L1, 9) and end (L5, 3), the same rectangle.
        if (p.Line == b.Begin.Line && p.Col == b.End.Col) {
            SetBlock(TICB{TLineX{b.Begin.Line, p.Col}, TLineX{b.End.Line, b.Begin.Col}});
            return true;
        }
        if (p.Line == b.End.Line && p.Col == b.Begin.Col) {
            SetBlock(TICB{TLineX{b.Begin.Line, b.End.Col}, TLineX{b.End.Line, p.Col}});
            return true;
        }
    }
    // Any other cursor spot starts a new, empty block there.
    SetBlock(TICB{p, p});
    return true;
}

// The end that stood at the cursor before Move follows it. The end is tried first, so a fresh
// block grows at its end.
bool TEditor::ExtendBlockWithMove(const std::function<bool()> &Move)
{
    const TLineX from = GetCursorBlockPos();
    ExtendBlockToCursor();
    const bool scrolled = Move();
    const TLineX to = GetCursorBlockPos();
    if (Block().End == from)
        Doc().SetBlockEnd(to);
    else if (Block().Begin == from)
        Doc().SetBlockBegin(to);
    OrderBlockEnds();
    NormalizeColumnBlock();
    SetBlockFlags();
    return scrolled;
}

// Swaps the columns and keeps the lines: begin (L1, 9) and end (L5, 3) become (L1, 3) and (L5, 9).
bool TEditor::NormalizeColumnBlock()
{
    const TICB &b = Block();
    if (BlockMode() != smColumnBlock || !b.Begin.Line || !b.End.Line || b.End.Col >= b.Begin.Col)
        return false;
    SetBlock(TICB{TLineX{b.Begin.Line, b.End.Col}, TLineX{b.End.Line, b.Begin.Col}});
    return true;
}

void TEditor::ClampBlockColumns()
{
    const TICB &b = Block();
    if (BlockMode() == smColumnBlock) {
        // A column block may be marked right to left over several lines; once
        // a deleted or joined line brings both ends onto one line, its
        // columns are put in order, which keeps the same columns marked.
        if (b.Begin.Line && b.Begin.Line == b.End.Line)
            NormalizeColumnBlock();
        return;
    }
    if (BlockMode() != smNonInclusiveBlock)
        return;
    // Each end column is held to one past its line's text and to its own cap: on a line of 4
    // characters, a begin at column 20 becomes 5.
    auto clamped = [&](const TLineX &end, int32_t last) {
        return end.Line ? TLineX{end.Line, std::min(end.Col, std::min(LineLength(end.Line) + 1, last))} : end;
    };
    SetBlock(TICB{clamped(b.Begin, MaxLineLength), clamped(b.End, MaxBlockEndCol)});
}

bool TEditor::ColumnBlockRows(int32_t &FirstRow, int32_t &LastRow) const
{
    const TICB &b = Block();
    if (BlockMode() != smColumnBlock || !b.Begin.Line || !b.End.Line || b.Begin.Line == b.End.Line)
        return false;
    const int32_t firstRow = ScreenRow - (CursorLineNo - NumberOfLine(b.Begin.Line));
    const int32_t lastRow = ScreenRow - (CursorLineNo - NumberOfLine(b.End.Line));
    FirstRow = std::min(FirstRow, firstRow);
    LastRow = std::max(LastRow, lastRow);
    return true;
}
