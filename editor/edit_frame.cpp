// The frame that every line-editing command shares: refuse on a read-only
// document, count the edit, and afterwards empty the redo list and tag the
// newest undo record. Also the small block and redraw rules they have in common.
#include "editor/editor.h"

#include "editor/editor_texts.h"

#include <algorithm>

bool TEditor::BeginEditCommand()
{
    if (IsReadOnly())
        return false;
    AutoSaveTick();
    return true;
}

void TEditor::FinishEditCommand(TUndoGroup Tag)
{
    ClearRedoList();
    SetUndoTag(Tag);
}

bool TEditor::ContinuesUndoRun(TUndoGroup Tag) const
{
    // A run of like steps shares the record its first step made, but only
    // while that record still holds exactly the cursor line: a layer that
    // moves the cursor without a cursor record must not merge two lines.
    if (UndoList().empty() || UndoTag() != Tag)
        return false;
    const TUndo &newest = *UndoList().back();
    return newest.LinesSaved && newest.Count == 1 && newest.LineBefore + 1 == CursorLineNo;
}

void TEditor::ShiftBlockEndsOnLine(PLine L, int32_t Col, int32_t Delta, int32_t MinCol)
{
    MoveTextPositions(L, Col, Delta, MinCol);
    if (BlockMode() != smNonInclusiveBlock)
        return;
    const TICBPosition p = PositionInBlock(L, Col);
    TICB &block = Block();
    if (p & ipBeforeICBFirst)
        block.Begin.Col = std::max(block.Begin.Col + Delta, MinCol);
    if (p & ipBeforeICBLast)
        block.End.Col = std::max(block.End.Col + Delta, MinCol);
    ClampBlockColumns();
}

void TEditor::MoveBlockEndsToJoinedLine(PLine From, PLine To, int32_t Shift, int32_t MinCol)
{
    MoveLinePositions(From, 1, To, Shift, MinCol);
    const TICBPosition p = PositionInBlock(From, 0);
    TICB &block = Block();
    const bool stream = BlockMode() == smNonInclusiveBlock;
    if (p & (ipBeforeICBFirst | ipAfterICBFirst)) {
        block.Begin.Line = To;
        if (stream)
            block.Begin.Col = std::max(block.Begin.Col + Shift, MinCol);
    }
    if (p & (ipBeforeICBLast | ipAfterICBLast)) {
        block.End.Line = To;
        if (stream)
            block.End.Col = std::max(block.End.Col + Shift, MinCol);
    }
    if (From->Flags & lfInBlock)
        To->Flags |= lfInBlock;
    // The caller clamps the columns once the joined text is in place.
}

int32_t TEditor::TrimmedLineLength(PLine L) const
{
    const std::string &text = LineText(L);
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return int32_t(n);
}

void TEditor::RedrawFromCursorRow(bool All)
{
    if (All)
        InvalidateRows(0, 0);
    else
        InvalidateRows(ScreenRow, Rows());
    UpdateCaret();
}
