// The caret: drawn by the view itself, as a line under the character in
// insert mode and as an inverted cell in overwrite mode. It blinks while the
// view has the focus and is hidden while a mouse button is down. Only the
// caret's row and column are remembered, never a line record, so a line that
// is gone cannot be touched.
#include "editor/editor.h"

#include "editor/view_geometry.h"
#include "frame/caret.h"

#include <cmath>

void TEditor::CreateCaret()
{
    Caret = std::make_unique<TCaret>(this);
    Caret->OnDraw = [this](TCaret *) { DrawCaret(); };
    Caret->OnErase = [this](TCaret *) { EraseCaret(); };
}

void TEditor::DrawCaret()
{
    if (CaretSuspended || FocusState <= 0)
        return;
    if (CaretShown)
        EraseCaret();
    CaretRow = ScreenRow;
    CaretScreenCol = PaintedCursorColumn();
    CaretLineNo = CursorLineNo;
    CaretShown = true;
    if (FirstShown && CaretRow >= 1)
        update(CaretCellRect());
}

void TEditor::EraseCaret()
{
    if (!CaretShown)
        return;
    CaretShown = false;
    if (FirstShown && CaretRow >= 1)
        update(CaretCellRect());
}

QRect TEditor::CaretCellRect() const
{
    // A blink repaints the caret's own cell, not its row: the text around it
    // is unchanged.
    const int32_t x = WindowColumnX(CaretScreenCol);
    const int32_t top = RowTop(CaretRow);
    return QRect(x, top, std::max<int32_t>(CaretWidth, int32_t(std::ceil(CharCellWidth)) + 1), LineHeight);
}

void TEditor::UpdateCaret()
{
    if (!Caret)
        return;
    Caret->SetPos(WindowColumnX(PaintedCursorColumn()), RowTop(ScreenRow) + LineHeight - CaretHeight);
}

void TEditor::UpdateCaretShape(TCursorShape Shape)
{
    CursorShape = Shape;
    if (Caret)
        Caret->Remove();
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
    if (!Caret)
        return;
    Caret->SetSize(CaretWidth, CaretHeight);
    UpdateCaret();
    if (FocusState > 0)
        Caret->Show();
}

void TEditor::SetInsertMode(bool Value)
{
    InsertMode = Value;
    UpdateCaretShape(CursorShape);
}
