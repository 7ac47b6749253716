// The caret: drawn by the view itself, as a line under the character in
// insert mode and as an inverted cell in overwrite mode. It blinks while the
// view has the focus and is hidden while a mouse button is down.
#include "editor/editor.h"

#include "editor/view_geometry.h"

void TEditor::DrawCaret()
{
    if (CaretSuspended)
        return;
    if (CaretShown)
        EraseCaret();
    CaretRow = ScreenRow;
    CaretScreenCol = ScreenCol;
    CaretLineNo = CursorLineNo;
    CaretShown = true;
    if (FirstShown && CaretRow >= 1)
        update(TextRangeRect(CaretRow, CaretRow, 0, 0));
}

void TEditor::EraseCaret()
{
    if (!CaretShown)
        return;
    CaretShown = false;
    if (FirstShown && CaretRow >= 1)
        update(TextRangeRect(CaretRow, CaretRow, 0, 0));
}

void TEditor::UpdateCaret()
{
    EraseCaret();
    if (FocusState > 0 && !CaretSuspended) {
        DrawCaret();
        CaretBlinkPhase = true;
        if (CaretTimer)
            CaretTimer->start();
    }
}

void TEditor::CaretBlink()
{
    if (FocusState <= 0 || CaretSuspended)
        return;
    CaretBlinkPhase = !CaretBlinkPhase;
    if (CaretBlinkPhase)
        DrawCaret();
    else
        EraseCaret();
}

void TEditor::UpdateCaretShape(TCursorShape Shape)
{
    CursorShape = Shape;
    EraseCaret();
    const bool invert = HasOption(eoInvertInsOvrCursor);
    const int32_t cell = std::max(1, RoundHalfDown(CharCellWidth + 0.01));
    if ((invert && InsertMode) || (!invert && !InsertMode)) {
        CaretWidth = cell;
        CaretHeight = std::max(1, LineHeight);
    } else if (Shape == csVertical) {
        CaretWidth = 2;
        CaretHeight = std::max(1, LineHeight);
    } else {
        CaretWidth = cell;
        CaretHeight = 3;
    }
    UpdateCaret();
}

void TEditor::SetInsertMode(bool Value)
{
    InsertMode = Value;
    UpdateCaretShape(CursorShape);
}
