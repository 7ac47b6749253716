// Painting a view: each window row shows one line, cut to the visible
// columns, in runs of equal colours and styles; the caret is drawn by the
// view itself. Everything here runs inside Qt's paint event.
#include "editor/editor.h"

#include "editor/view_geometry.h"
#include "frame/codepages_qt.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <vector>

int32_t TEditor::TextInset() const
{
    return BorderWidth + MarginLeft;
}

int32_t TEditor::RowTop(int32_t Row) const
{
    return MarginTop + BorderWidth + (Row - 1) * LineHeight;
}

int32_t TEditor::WindowColumnX(int32_t WindowCol) const
{
    return TextInset() + RoundHalfDown((WindowCol - 1) * CharCellWidth);
}

QRect TEditor::TextRangeRect(int32_t FromRow, int32_t ToRow, int32_t FirstCol,
                             int32_t LastCol) const
{
    if (FromRow < 1)
        FromRow = 1;
    if (ToRow < 1)
        ToRow = std::max(VisibleRows, 1);
    if (FirstCol < 1)
        FirstCol = 1;
    const int32_t left = FirstCol <= 1 ? 0 : WindowColumnX(FirstCol);
    // A row reaching its last column is painted up to the window edge.
    const int32_t right = LastCol < 1 || LastCol >= VisibleCols ? width() : WindowColumnX(LastCol + 1);
    const int32_t top = FromRow <= 1 ? 0 : RowTop(FromRow);
    const int32_t bottom = ToRow >= VisibleRows ? height() : RowTop(ToRow + 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

PLine TEditor::LineAtRow(int32_t Row) const
{
    PLine line = TopLine;
    for (int32_t r = 1; r < Row && line; ++r)
        line = line->Next;
    return line;
}

QString TEditor::DisplayTextToUTF8(std::string_view Text) const
{
    const bool oem = Charset() == 0 && !OemScreenFont;
    return toQString(Text, oem);
}

void TEditor::TextOutUTF8(int X, int Y, std::string_view Text)
{
    QPainter *p = Canvas();
    if (!p)
        return;
    const QFontMetrics metrics(p->font());
    p->drawText(QPoint(X, Y + metrics.ascent()), DisplayTextToUTF8(Text));
}

QFont TEditor::StyledFont(TFontStyles Styles) const
{
    QFont font = CanvasFont();
    font.setBold(Styles & fsBold);
    font.setItalic(Styles & fsItalic);
    return font;
}

void TEditor::DrawRunLines(TFontStyles Styles, int32_t X0, int32_t X1, int32_t Baseline, int32_t Top,
                           const QColor &Colour)
{
    // One line under (or through) the whole run, blanks included, rather than
    // a piece under each glyph: the cells decide where it starts and ends.
    QPainter *p = Canvas();
    const QFontMetricsF metrics(StyledFont(Styles));
    const int32_t thickness = std::max(1, int32_t(std::lround(metrics.lineWidth())));
    const auto line = [&](int32_t y) {
        y = std::clamp(y, Top, Top + LineHeight - thickness);
        p->fillRect(QRect(X0, y, X1 - X0, thickness), Colour);
    };
    if (Styles & fsUnderline)
        line(Baseline + std::max(1, int32_t(std::lround(metrics.underlinePos()))));
    if (Styles & fsStrikeOut)
        line(Baseline - int32_t(std::lround(metrics.strikeOutPos())));
}

namespace {

bool IsHiddenControlCode(std::string_view Raw, int32_t Col)
{
    if (Col < 1 || Col > int32_t(Raw.size()))
        return false;
    const auto ch = static_cast<unsigned char>(Raw[std::size_t(Col - 1)]);
    return ch >= 1 && ch <= 31;
}

// The row's cells First..Last take the columns from First on that are no
// hidden code, in order; past the line's end they are blanks.
void SkipControlCodes(std::string_view Raw, int32_t First, int32_t Last, std::string &Text, TColorArray &Colors,
                      TAttributeArray &Attrs)
{
    const std::string shown = Text;
    const TColorArray colors = Colors;
    const TAttributeArray attrs = Attrs;
    int32_t from = First;
    for (int32_t cell = First; cell <= Last; ++cell, ++from) {
        while (IsHiddenControlCode(Raw, from))
            ++from;
        const std::size_t source = std::size_t(std::min<int32_t>(from, int32_t(colors.size()) - 1));
        Text[std::size_t(cell - 1)] = from <= int32_t(shown.size()) ? shown[std::size_t(from - 1)] : ' ';
        Colors[std::size_t(cell)] = colors[source];
        Attrs[std::size_t(cell)] = attrs[source];
    }
}

} // namespace

int32_t TEditor::PaintedCursorColumn() const
{
    if (PaintsControlCodes() || !CursorLine)
        return ScreenCol;
    const TTextRef raw = LineText(CursorLine);
    const std::string_view text(raw);
    int32_t hidden = 0;
    for (int32_t c = FirstVisibleCol(); c < CursorCol; ++c)
        if (IsHiddenControlCode(text, c))
            ++hidden;
    return std::max(1, ScreenCol - hidden);
}

int32_t TEditor::LastPaintedColumn(PLine Line) const
{
    const int32_t first = FirstVisibleCol();
    const int32_t last = LastVisibleCol();
    if (PaintsControlCodes() || !Line)
        return last;
    const TTextRef raw = LineText(Line);
    const std::string_view text(raw);
    int32_t from = first;
    for (int32_t cell = first; cell <= last; ++cell, ++from)
        while (IsHiddenControlCode(text, from))
            ++from;
    return std::min(from - 1, MaxLineLength);
}

void TEditor::PaintLine(int32_t Row)
{
    QPainter *p = Canvas();
    if (!p || Row < 1 || CharCellWidth <= 0 || LineHeight < 1)
        return;
    PLine line = LineAtRow(Row);
    TColorArray colors{};
    TAttributeArray attrs{};
    GetDisplayAttributes(line, colors, attrs);

    const int32_t first = FirstVisibleCol();
    const int32_t last = LastVisibleCol();
    std::string text = line ? LineText(line) : std::string();
    ShowControlChars(text);
    if (int32_t(text.size()) < last)
        text.resize(std::size_t(last), ' ');
    if (line && !PaintsControlCodes())
        SkipControlCodes(LineText(line), first, last, text, colors, attrs);

    const int32_t top = RowTop(Row);
    const auto cellX = [&](int32_t col) { return WindowColumnX(col - first + 1); };
    // Runs of equal colours and (with font styles on) equal style.
    struct Run {
        int32_t First, Last;
        TColorIndex Colour;
        TFontStyles Style;
    };
    const auto styleAt = [&](int32_t col) { return FontStylesOn ? attrs[std::size_t(col)] : TFontStyles(0); };
    std::vector<Run> runs;
    for (int32_t c = first; c <= last;) {
        const TColorIndex colour = colors[std::size_t(c)];
        const TFontStyles style = styleAt(c);
        int32_t end = c;
        while (end + 1 <= last && colors[std::size_t(end + 1)].Text == colour.Text &&
               colors[std::size_t(end + 1)].Background == colour.Background && styleAt(end + 1) == style)
            ++end;
        runs.push_back(Run{c, end, colour, style});
        c = end + 1;
    }
    // All backgrounds first, the rest of the row right of the last column
    // too, and the glyphs over them: an italic glyph leaning over its cell's
    // edge is never cut off by its neighbour's background, and a repaint
    // clipped to some cells paints them as a whole row would.
    for (const Run &run : runs)
        p->fillRect(QRect(cellX(run.First), top, cellX(run.Last + 1) - cellX(run.First), LineHeight),
                    GetPaletteColor(run.Colour.Background));
    const int32_t rowEnd = cellX(last + 1);
    if (rowEnd < width())
        p->fillRect(QRect(rowEnd, top, width() - rowEnd, LineHeight), ControlColor);
    // Every style shares the plain font's baseline, and every character is
    // drawn at its own cell: neither a wider bold glyph nor one from a
    // fallback font pushes the next one.
    const int32_t baseline = top + QFontMetrics(CanvasFont()).ascent();
    for (const Run &run : runs) {
        p->setFont(StyledFont(run.Style));
        const QColor pen = GetPaletteColor(run.Colour.Text);
        p->setPen(pen);
        for (int32_t k = run.First; k <= run.Last; ++k) {
            const char ch = text[std::size_t(k - 1)];
            if (ch != ' ')
                p->drawText(QPoint(cellX(k), baseline), DisplayTextToUTF8(std::string_view(&ch, 1)));
        }
        if (run.Style & (fsUnderline | fsStrikeOut))
            DrawRunLines(run.Style, cellX(run.First), cellX(run.Last + 1), baseline, top, pen);
    }
    p->setFont(CanvasFont());

    // The right margin of wrap while typing.
    if (WordWrapOn()) {
        const int32_t margin = RightMargin() > 0 ? RightMargin() : last;
        if (margin >= first && margin <= last) {
            MarginLineX = cellX(margin + 1);
            p->fillRect(QRect(MarginLineX, top, 1, LineHeight), GetPaletteColor(6));
        }
    }

    // The caret, when it is shown on this row.
    if (CaretShown && CaretRow == Row) {
        const int32_t x = WindowColumnX(CaretScreenCol);
        const QRect caret(x, top + LineHeight - CaretHeight, CaretWidth, CaretHeight);
        if (InsertMode)
            p->fillRect(caret, Qt::black);
        else {
            p->setCompositionMode(QPainter::RasterOp_NotDestination);
            p->fillRect(caret, Qt::black);
            p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }
}

void TEditor::PaintAll(int32_t FromRow, int32_t ToRow)
{
    if (UpdateCount > 0 || !FirstShown || width() <= 0 || height() <= 0)
        return;
    if (FromRow < 1)
        FromRow = 1;
    if (ToRow < 1 || ToRow > VisibleRows)
        ToRow = VisibleRows;
    for (int32_t row = FromRow; row <= ToRow; ++row)
        PaintLine(row);
}

void TEditor::PaintRequest(const QRect &Rect)
{
    QPainter *p = Canvas();
    if (!p || CharCellWidth <= 0 || LineHeight < 1)
        return;
    p->setFont(CanvasFont());
    p->fillRect(Rect, ControlColor);
    if (UpdateCount > 0)
        return;
    const int32_t firstRow = std::max(1, (Rect.top() - MarginTop - BorderWidth) / LineHeight + 1);
    const int32_t lastRow =
        std::min(VisibleRows, (Rect.bottom() - MarginTop - BorderWidth) / LineHeight + 1);
    for (int32_t row = firstRow; row <= lastRow; ++row)
        PaintLine(row);
}
