// Font metrics, window size and the translation between pixels and text
// positions; focus changes switch the caret on and off.
#include "editor/editor.h"

#include "editor/view_geometry.h"
#include "frame/caret.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

void TEditor::ApplyFont(const QFont &Font)
{
    SetCanvasFont(Font);
    const QFontMetricsF metrics(Font);
    // The width is averaged over 100 hyphens, so a fractional advance survives: 100 hyphens
    // measuring 720.5 px give 7.205 px per cell.
    CharCellWidth = metrics.horizontalAdvance(QString(100, QLatin1Char('-'))) / 100.0;
    LineHeight = QFontMetrics(Font).lineSpacing();
    RecalcMetrics();
    UpdateCaretShape(CursorShape);
    InvalidateRows(0, 0);
}

void TEditor::ApplyFontToViews(const QFont &Font)
{
    ApplyFont(Font);
    // The other views hear of the font only while word wrap is on.
    if (WordWrapOn())
        TellOtherViews(&TDocumentWatcher::FontChosen, Font);
}

void TEditor::resizeEvent(QResizeEvent *e)
{
    tEditorControl::resizeEvent(e);
    Resize();
}

void TEditor::Resize()
{
    // While the view is initialising or its caption is changing, LastClientSize is not updated
    // either, so the next resize is compared with the older size.
    if (Initialising || CaptionChanging)
        return;
    const QSize size = this->size();
    if (size == LastClientSize)
        return;
    LastClientSize = size;
    // Before the first show, only the size is remembered.
    if (FirstShown)
        RecalcMetrics();
}

void TEditor::RecalcMetrics()
{
    // Without a usable line height or cell width nothing is computed, and the old VisibleRows and
    // VisibleCols stay.
    if (LineHeight < 1 || RoundHalfDown(CharCellWidth) == 0)
        return;
    const int32_t barWidth =
        RightScrollBar && ScrollBarsMode != 3 ? VScrollBarWidth() : 0;
    // Only whole cells count: 500 px of text area at 7.2 px per cell gives 69 columns, and a
    // negative result becomes 0.
    VisibleCols = std::max(
        0, int32_t((width() - MarginLeft - MarginRight - 2 * BorderWidth) / CharCellWidth));
    VisibleRows = std::max(
        0, (height() - MarginBottom - MarginTop - 2 * BorderWidth + barWidth) / LineHeight);
    if (VisibleRows >= 1 && VisibleCols >= 1 &&
        (ScreenRow > VisibleRows || ScreenCol > VisibleCols)) {
        // Only the dimension that fell outside moves to the window's last row or column.
        const int32_t line =
            ScreenRow > VisibleRows ? CursorLineNo - ScreenRow + VisibleRows : CursorLineNo;
        const int32_t col =
            ScreenCol > VisibleCols ? CursorCol - ScreenCol + VisibleCols : CursorCol;
        // While UpdateCount is raised, PaintAll returns at once, so the cursor move paints nothing
        // here.
        ++UpdateCount;
        SetCursorPos(MakePosition(line, col));
        --UpdateCount;
    }
    UpdateCaret();
    UpdateAllScrollBars();
}

TEditorPos TEditor::PixelToTextPos(const QPoint &Point) const
{
    TEditorPos pos;
    if (CharCellWidth <= 0 || LineHeight < 1)
        return MakePosition(1, 1);
    // The column rounds to the nearest gap between characters: with 8 px cells, an offset of 12 px
    // gives 1.5, which rounds to 2, so column 3; an offset of 4 px gives 0.5, which rounds to 0,
    // so column 1.
    pos.Col = RoundHalfEven((Point.x() - MarginLeft - BorderWidth) / CharCellWidth) + 1;
    // This is a window row, not a line number; truncation toward zero makes a point up to one line
    // above the text count as row 1.
    pos.Line = (Point.y() - MarginTop - BorderWidth) / LineHeight + 1;
    return pos;
}

QPoint TEditor::TextPosToPixel(int32_t Row, int32_t Col) const
{
    return QPoint(MarginLeft + BorderWidth + RoundHalfDown((Col - 1) * CharCellWidth),
                  MarginTop + BorderWidth + Row * LineHeight);
}

void TEditor::SetFocus()
{
    if (KeyCodeSent) {
        // The layer has just delivered a key code: this one request is swallowed.
        KeyCodeSent = false;
        return;
    }
    setFocus(Qt::OtherFocusReason);
    // FocusState 2, set by a left click in MouseDown, is kept.
    if (FocusState == 0)
        FocusState = 1;
    ShowCaretAgain();
    PendingPrefix = 0;
}

void TEditor::ShowCaretAgain()
{
    if (!Caret || !Caret->Created)
        return;
    Caret->SetSize(CaretWidth, CaretHeight);
    // The blink time is set again only when it is positive.
    if (Caret->BlinkTime > 0)
        Caret->SetBlinkTime(Caret->BlinkTime);
    UpdateCaret();
}

void TEditor::FocusLost()
{
    FocusState = 0;
    if (Caret && Caret->Created) {
        Caret->Remove();
        Caret->Created = true; // so that the next SetFocus brings it back
    }
    EraseCaret();
    tEditorControl::FocusLost();
}

void TEditor::focusInEvent(QFocusEvent *e)
{
    tEditorControl::focusInEvent(e);
    if (ActiveView() != this)
        ActivateView();
    // A click that brought the focus only focuses; it does not move the cursor.
    if (FocusState == 0 && e->reason() == Qt::MouseFocusReason)
        FocusedByClick = true;
    if (FocusState == 0)
        FocusState = 1;
    PendingPrefix = 0;
    ShowCaretAgain();
}

void TEditor::focusOutEvent(QFocusEvent *e)
{
    tEditorControl::focusOutEvent(e);
    // A popup, such as a context menu, takes the focus without the caret being removed or
    // FocusState reset.
    if (e->reason() == Qt::PopupFocusReason)
        return;
    FocusLost();
}

QFont TEditor::DefaultScreenFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
