// ^QY deletes the rest of the line, ^Y the whole line. The last line of a
// document is never removed, only emptied.
#include "editor/editor.h"

void TEditor::DeleteToLineEnd()
{
    if (!BeginEditCommand())
        return;
    PLine L = CursorLine;
    const int32_t c = CursorCol;
    SaveLinesForUndo(L, L);
    SetModified(true);
    EnsureWorkLineLoaded();
    std::string &work = WorkLine();
    if (work.size() > std::size_t(c - 1))
        work.resize(std::size_t(c - 1));
    FlushWorkLine();
    ShiftBlockEndsOnLine(L, c, -MaxLineLength, c);
    FinishEditCommand(ugNoGroup);
    RedrawCursorLine();
}

void TEditor::DeleteLine()
{
    if (!BeginEditCommand())
        return;
    PLine L = CursorLine;
    PLine N = L->Next;
    const TICBPosition b = PositionInBlock(L, 0);
    const bool stream = BlockMode() == smNonInclusiveBlock;
    TICB &block = Block();

    if (N) {
        const int32_t lineNo = CursorLineNo;
        SaveLinesForUndo(L, L);
        // The block ends leave the line before it goes.
        if (b & (ipBeforeICBFirst | ipAfterICBFirst)) {
            block.Begin.Line = N;
            if (stream)
                block.Begin.Col = 1;
        }
        if (b & (ipBeforeICBLast | ipAfterICBLast)) {
            block.End.Line = N;
            if (stream)
                block.End.Col = 1;
        }
        if (TopLine == L)
            TopLine = N;
        CursorLine = N;
        DeleteLineRecord(L);
        SetUndoRecordLineAfter(lineNo, UndoList());
        CursorLine = N;
        CursorLineNo = lineNo;
    } else {
        SaveLinesForUndo(L, L);
        EnsureWorkLineLoaded();
        WorkLine().clear();
        if (stream) {
            if (b & (ipBeforeICBFirst | ipAfterICBFirst))
                block.Begin.Col = 1;
            if (b & (ipBeforeICBLast | ipAfterICBLast))
                block.End.Col = 1;
        }
    }
    ClampBlockColumns();
    // A block end on the line moved to the next one; every other line keeps
    // its flag, so a block over the whole text is not walked.
    if (N)
        RepairBlockFlags(N, N);

    CursorCol = 1;
    ScreenCol = 1;
    const bool scrolled = FirstColumnChanged();
    SetModified(true);
    FinishEditCommand(ugDeleteActLine);
    RedrawFromCursorRow(scrolled);
    UpdateAllScrollBars();
}
