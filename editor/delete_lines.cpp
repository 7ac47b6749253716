// ^QY deletes the rest of the line, ^Y the whole line. The last line of a
// document is never removed, only emptied. The block ends on a removed line
// go to the next one (DeleteLineRecord), which alone needs its block flag set
// again, so a block over the whole text is not walked.
#include "editor/editor.h"

void TEditor::DeleteToLineEnd()
{
    if (!BeginEditCommand())
        return;
    PLine L = CursorLine;
    const int32_t c = CursorCol;
    SaveLinesForUndo(L, L);
    SetModified(true);
    DeleteTextAt(c, MaxLineLength);
    // The stored line loses its trailing blanks: block ends keep to it.
    FlushWorkLine();
    ClampBlockColumns();
    FinishEditCommand(ugNoGroup);
    RedrawCursorLine();
}

void TEditor::DeleteLine()
{
    if (!BeginEditCommand())
        return;
    PLine L = CursorLine;
    PLine N = L->Next;
    if (N) {
        const int32_t lineNo = CursorLineNo;
        SaveLinesForUndo(L, L);
        if (TopLine == L)
            TopLine = N;
        CursorLine = N;
        DeleteLineRecord(L);
        SetUndoRecordLineAfter(lineNo);
        CursorLine = N;
        CursorLineNo = lineNo;
    } else {
        SaveLinesForUndo(L, L);
        DeleteTextAt(1, MaxLineLength);
    }

    CursorCol = 1;
    ScreenCol = 1;
    const bool scrolled = FirstColumnChanged();
    SetModified(true);
    FinishEditCommand(ugDeleteActLine);
    RedrawFromCursorRow(scrolled);
    UpdateAllScrollBars();
}
