// Deciding what to repaint after a change: one row, a range of rows, or the
// same line in every view of the document. Qt paints later, in the paint
// event; these only mark the pixels.
#include "editor/editor.h"

// Marks the rows in this view with no column limit, then tells the document's other views of the
// same rows.
void TEditor::InvalidateRows(int32_t FromRow, int32_t ToRow)
{
    InvalidateCells(FromRow, ToRow, 0, 0);
    TellOtherViews(&TDocumentWatcher::RowsChanged, FromRow, ToRow);
}

void TEditor::InvalidateCells(int32_t FromRow, int32_t ToRow, int32_t FirstCol, int32_t LastCol)
{
    if (UpdateCount > 0)
        return;
    // While busy or before the first show, the repaint is only remembered; UserMessage0 repaints
    // all rows later.
    if (Busy || !FirstShown) {
        RedrawPending = true;
        return;
    }
    // All zeros means the whole widget, as InvalidateRows(0, 0) asks.
    if (FromRow <= 0 && ToRow <= 0 && FirstCol <= 0 && LastCol <= 0)
        update();
    else
        update(TextRangeRect(FromRow, ToRow, FirstCol, LastCol));
}

void TEditor::RedrawRow(int32_t Row, int32_t FirstCol, int32_t LastCol)
{
    if (UpdateCount > 0)
        return;
    if (Busy || !FirstShown) {
        RedrawPending = true;
        return;
    }
    update(TextRangeRect(Row, Row, FirstCol, LastCol));
}

// Counts rows from 1 at TopLine over the visible rows; 0 when the line is off screen.
int32_t TEditor::RowOfLine(PLine Line) const
{
    PLine line = TopLine;
    for (int32_t row = 1; row <= VisibleRows && line; ++row, line = line->Next)
        if (line == Line)
            return row;
    return 0;
}

void TEditor::RedrawLineInView(PLine Line)
{
    const int32_t row = RowOfLine(Line);
    // A line off screen repaints row 1 instead.
    RedrawRow(row > 0 ? row : 1, 0, 0);
}

void TEditor::RedrawLineEverywhere(int32_t Row)
{
    RedrawRow(Row, 0, 0);
    TellOtherViews(&TDocumentWatcher::LineChanged, LineAtRow(Row));
}

bool TEditor::NeedsRedrawBelow(PLine)
{
    return false;
}

void TEditor::LinesReplaced(PLine, PLine) {}

void TEditor::BeforeCursorLineRedraw() {}

void TEditor::ShowControlChars(std::string &) {}

void TEditor::RedrawCursorLine()
{
    BeforeCursorLineRedraw();
    if (NeedsRedrawBelow(CursorLine)) {
        InvalidateRows(ScreenRow, 0);
        UpdateCaret();
        return;
    }
    // Checked only here because the path above reaches InvalidateCells, which checks it itself.
    if (UpdateCount > 0)
        return;
    RedrawLineEverywhere(ScreenRow);
    UpdateCaret();
}

void TEditor::Invalidate()
{
    update();
}

void TEditor::UserMessage0(TLMessage &)
{
    if (RedrawPending) {
        // Cleared first, so a repaint that is still blocked sets it again.
        RedrawPending = false;
        InvalidateRows(0, 0);
    }
}
