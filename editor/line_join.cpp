// Joining two neighbouring lines at a line end, as Del and ^T do at the end of
// the cursor line and Backspace does at its start: both lines go into one undo
// step, block ends on the lower line travel to the upper one, and the lower
// line's record leaves the list.
#include "editor/editor.h"
#include "editor/editor_texts.h"

PLine TEditor::NextLineToJoin(PLine Upper, int32_t JoinCol)
{
    PLine N = Upper->Next;
    if (!N)
        return nullptr;
    // Refused before anything is recorded, so that no empty undo step remains.
    if (JoinCol + LineLength(N) > MaxLineLength) {
        RefuseLongLine();
        return nullptr;
    }
    return N;
}

void TEditor::BeginLineJoin(PLine Upper, PLine Lower, int32_t LowerNo, int32_t Shift, int32_t MinCol)
{
    SaveLinesForUndo(Upper, Lower);
    SetUndoRecordLineAfter(LowerNo);
    Positions().LinesJoined(Lower, Upper, Shift, MinCol);
}

void TEditor::CompleteLineJoin(PLine Lower, int32_t JoinCol, const std::string &Rest, bool RedrawAll)
{
    EnsureWorkLineLoaded();
    std::string &work = WorkLine();
    work.resize(std::size_t(JoinCol - 1), ' ');
    work += Rest;
    if (work.size() > std::size_t(MaxLineLength))
        work.resize(std::size_t(MaxLineLength));
    ClampBlockColumns();
    DeleteLineRecord(Lower);
    SetModified(true);
    FinishEditCommand(ugNoGroup);
    RedrawFromCursorRow(RedrawAll);
    UpdateAllScrollBars();
}
