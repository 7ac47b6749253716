// The mouse: a click places the cursor, dragging with the left button marks a
// block (scrolling when the mouse leaves the window), the wheel scrolls.
#include "editor/editor.h"

#include "editor/view_geometry.h"

#include <QApplication>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

bool TEditor::MouseMarksBlock()
{
    // Clicking and dragging therefore always mark a block.
    return true;
}

void TEditor::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // The view that was active saves its state before the base class makes this view active.
    TEditor *active = ActiveView();
    if (active && active != this)
        active->SaveViewState();
    EraseCaret();
    CaretSuspended = true;
    tEditorControl::MouseDown(Button, Shift, X, Y); // activates this view
    // MouseMove starts a block drag once the mouse has moved startDragDistance from this point
    // with the right button held.
    if (Button == mbRight) {
        RightButtonShift = Shift;
        RightButtonDown = true;
        DragStartPoint = QPoint(X, Y);
    }
    if (Button != mbLeft)
        return;
    if (FocusState == 0 || FocusedByClick) {
        // The click that focuses a view does nothing else.
        FocusedByClick = false;
        SetFocus();
        return;
    }
    // FocusState 2 means a left-button press is in progress; MouseMove and AutoScrollStep act only
    // in this state, and MouseUp sets it back to 1.
    FocusState = 2;
    if (MouseMarksBlock() && SearchMatch.Begin.Line)
        DropSearchMatch();
    // Only the first move of a run pushes an undo entry for the cursor.
    if (UndoTag() != ugCursorMove) {
        PushCursorUndo();
        SetUndoTag(ugCursorMove);
    }
    FlushWorkLine();

    const TEditorPos cell = PixelToTextPos(QPoint(X, Y));
    const int32_t col = std::clamp(cell.Col, 1, Cols());
    int32_t row = std::clamp(cell.Line, 1, Rows());
    row = std::min(row, LineCount() - TopLineNo() + 1);
    // CursorCol shifts as far as the window column does: CursorCol 30 at ScreenCol 10, clicked at
    // column 4, becomes 24.
    CursorCol = std::clamp(CursorCol + col - ScreenCol, 1, MaxLineLength);
    // The walk starts from the current line and stops at either end of the list.
    for (int32_t r = ScreenRow; r < row && CursorLine->Next; ++r) {
        CursorLine = CursorLine->Next;
        ++CursorLineNo;
    }
    for (int32_t r = ScreenRow; r > row && CursorLine->Prev; --r) {
        CursorLine = CursorLine->Prev;
        --CursorLineNo;
    }
    ScreenRow = row;
    ScreenCol = col;

    if (MouseMarksBlock()) {
        const TICB before = GetBlock();
        ClearBlockFlags();
        ExtendBlockToCursor();
        SetBlockFlags();
        SetBlockVisible(true);
        // The whole window is repainted only when the block actually changed.
        if (!(GetBlock() == before))
            InvalidateRows(0, 0);
    }
}

void TEditor::MouseMove(TShiftState Shift, int X, int Y)
{
    tEditorControl::MouseMove(Shift, X, Y);
    LastMouseShift = Shift;
    if (RightButtonDown && !Dragging &&
        (QPoint(X, Y) - DragStartPoint).manhattanLength() >= QApplication::startDragDistance()) {
        StartBlockDrag();
        return;
    }
    if (FocusState != 2 || !(Shift & ssLeft))
        return;
    // Column 0 already counts as outside, but row 0 does not.
    const bool outside = X < 1 || Y < 0 || X > width() || Y > height();
    if (outside) {
        // Outside the window the auto-scroll timer paces the steps.
        if (!AutoScrollTimer.isActive())
            AutoScrollTimer.start(std::max(AutoScrollDelay(Y, height()), 1));
        return;
    }
    AutoScrollTimer.stop();
    TrackMouse(X, Y);
}

void TEditor::AutoScrollStep()
{
    // This also stops when the button was released outside the window, or when the press was
    // cancelled and FocusState is no longer 2.
    if (FocusState != 2 || !(QApplication::mouseButtons() & Qt::LeftButton)) {
        AutoScrollTimer.stop();
        return;
    }
    TrackMouse(MouseX, MouseY);
    const bool outside = MouseX < 1 || MouseY < 0 || MouseX > width() || MouseY > height();
    // While the mouse stays outside, each step starts the timer again with a delay for the current
    // Y.
    if (outside)
        AutoScrollTimer.start(std::max(AutoScrollDelay(MouseY, height()), 1));
}

void TEditor::TrackMouse(int X, int Y)
{
    const TLineX old = GetCursorBlockPos();
    const TICB &block = Block();
    // The block end that sat at the cursor follows it; OrderBlockEnds puts the ends back in order
    // when the drag crosses the other end.
    const bool atBegin = block.Begin == old;
    const int32_t oldRow = ScreenRow;

    const TEditorPos cell = PixelToTextPos(QPoint(X, Y));
    bool scrolled = false;
    const int32_t savedStep = StepCount;
    // StepCount is borrowed as the number of steps for the moves and restored afterwards: cell
    // column 15 with ScreenCol 10 moves right 5.
    StepCount = std::abs(cell.Col - ScreenCol);
    if (StepCount > 0)
        scrolled |= cell.Col > ScreenCol ? MoveRight() : MoveLeft();
    StepCount = std::abs(cell.Line - ScreenRow);
    if (StepCount > 0)
        scrolled |= cell.Line > ScreenRow ? MoveDown() : MoveUp();
    StepCount = savedStep;
    EnsureWorkLineLoaded();

    if (MouseMarksBlock()) {
        ClearBlockFlags();
        const TLineX now = GetCursorBlockPos();
        if (atBegin)
            Doc().SetBlockBegin(now);
        else
            Doc().SetBlockEnd(now);
        OrderBlockEnds();
        SetBlockFlags();
        SetBlockVisible(true);
    }
    if (scrolled) {
        InvalidateRows(0, 0);
        return;
    }
    // Without scrolling, only the rows between the old and new cursor rows are repainted.
    int32_t first = std::min(oldRow, ScreenRow);
    int32_t last = std::max(oldRow, ScreenRow);
    ColumnBlockRows(first, last);
    InvalidateRows(first, last);
    UpdateCaret();
}

void TEditor::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbLeft) {
        AutoScrollTimer.stop();
        // A view that had focus returns from 2 to 1; a view without focus stays at 0.
        FocusState = FocusState > 0 ? 1 : 0;
        NormalizeColumnBlock();
    }
    tEditorControl::MouseUp(Button, Shift, X, Y);
    CaretSuspended = false;
    RightButtonDown = false;
    DraggedOver = false;
    UpdateCaret();
}

void TEditor::MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    tEditorControl::MouseDblClick(Button, Shift, X, Y);
    if (Button != mbLeft)
        return;
    FocusState = 1;
    // The word under the mouse becomes the block.
    MarkCurrentWord(CursorPos());
}

void TEditor::wheelEvent(QWheelEvent *e)
{
    ScrollByWheel(e->angleDelta().y(), 3);
    e->accept();
}

void TEditor::ScrollByWheel(int Delta, int LinesPerNotch)
{
    // Delta is scaled by LinesPerNotch before it is turned into whole lines, with WheelRemainder
    // passed along between events.
    const int lines = TakeWholeWheelSteps(WheelRemainder, Delta * LinesPerNotch);
    if (lines == 0)
        return;
    // BeginUpdate and EndUpdate put all the scroll steps in one batch.
    BeginUpdate();
    for (int i = 0; i < std::abs(lines); ++i) {
        // A positive delta scrolls the window up, one line per step.
        if (lines > 0)
            ScrollWindowUp();
        else
            ScrollWindowDown();
    }
    EndUpdate();
}
