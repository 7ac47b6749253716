// The mouse in the general editor: the button flags the language tools read,
// selection only when the mouse rested before the press, the popup menu on
// the right button's release, the wheel, and the hourglass.
#include "document/general_editor.h"

#include <QWheelEvent>

void TGeneralEditor::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    MouseButtonIsDown = true;
    MouseLeftIsDown = Button == mbLeft;
    MouseRightIsDown = Button == mbRight;
    MouseWentDown = true;
    KeyIdleTicks = 0;
    ResetIdleCounter(icKeyOrMouse);
    SetCursorCross(false);
    // A press while the mouse is still moving marks nothing, neither by
    // itself nor by dragging on from it.
    MouseMovingAtPress = Button == mbLeft && SelectWhenMouseRests && MouseRestTicks == 0 && !BlockMarked();
    TWrapEditor::MouseDown(Button, Shift, X, Y);
}

void TGeneralEditor::MouseMove(TShiftState Shift, int X, int Y)
{
    MouseRestTicks = 0;
    MouseWentDown = false;
    ResetIdleCounter(icMouseMove);
    TWrapEditor::MouseMove(Shift, X, Y);
}

void TGeneralEditor::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    if (Button == mbRight) {
        PopupPoint = mapToGlobal(QPoint(X, Y));
        UpdateMenuState();
        ShowPopupMenu(PopupPoint);
    }
    TWrapEditor::MouseUp(Button, Shift, X, Y);
    MouseButtonIsDown = false;
    MouseLeftIsDown = false;
    MouseRightIsDown = false;
    MouseMovingAtPress = false;
    SumBlock();
}

int32_t TGeneralEditor::WheelLines() const
{
    return 3;
}

bool TGeneralEditor::DoMouseWheel(TShiftState, int WheelDelta, QPoint)
{
    ScrollByWheel(WheelDelta, WheelLines());
    return true;
}

void TGeneralEditor::wheelEvent(QWheelEvent *e)
{
    DoMouseWheel(shiftStateFrom(e->modifiers(), e->buttons()), e->angleDelta().y(), e->position().toPoint());
    e->accept();
}

void TGeneralEditor::SetCursor(Qt::CursorShape Shape)
{
    if (Shape == Qt::WaitCursor) {
        setCursor(Qt::WaitCursor);
        return;
    }
    if (Shape == Qt::ArrowCursor && cursor().shape() == Qt::WaitCursor) {
        setCursor(RestoreCursor);
        return;
    }
    setCursor(Shape);
    RestoreCursor = Shape;
}
