// Which colours and font styles each column of a painted line gets: the
// layers above colour dot commands and print controls through GetLineColors;
// the block and the current search match are coloured here.
#include "editor/editor.h"

#include <algorithm>

void TEditor::GetLineColors(PLine, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                            TAttributeArray &Attrs)
{
    for (int32_t c = std::max(FirstCol, 1); c <= std::min(LastCol, MaxLineLength); ++c) {
        Colors[std::size_t(c)] = TColorIndex{0, 1};
        Attrs[std::size_t(c)] = 0;
    }
}

int32_t TEditor::FirstVisibleCol() const
{
    return CursorCol - ScreenCol + 1;
}

int32_t TEditor::LastVisibleCol() const
{
    return std::min(FirstVisibleCol() + Cols() - 1, MaxLineLength);
}

void TEditor::GetDisplayAttributes(PLine Line, TColorArray &Colors, TAttributeArray &Attrs)
{
    const int32_t first = FirstVisibleCol();
    // A row painted without its hidden codes shows columns from further right,
    // and marks of the window's last cell (the line type) belong to its column.
    const int32_t last = LastPaintedColumn(Line);
    GetLineColors(Line, Colors, last, first, Attrs);
    if (!Line)
        return;
    const auto paint = [&](int32_t from, int32_t to, uint8_t text, uint8_t background) {
        for (int32_t c = std::max(from, first); c <= std::min(to, last); ++c)
            Colors[std::size_t(c)] = TColorIndex{text, background};
    };
    if (SearchMatch.Begin.Line) {
        // While a match is shown, no block is coloured anywhere.
        if (Line == SearchMatch.Begin.Line)
            paint(SearchMatch.Begin.Col, SearchMatch.End.Col - 1, 4, 5);
        return;
    }
    const TICB &block = Block();
    if (!(Line->Flags & lfInBlock) || !BlockVisible() || !block.Begin.Line || !block.End.Line)
        return;
    if (BlockMode() == smColumnBlock) {
        paint(std::min(block.Begin.Col, block.End.Col),
              std::max(block.Begin.Col, block.End.Col) - 1, 2, 3);
        return;
    }
    const int32_t from = Line == block.Begin.Line ? block.Begin.Col : 1;
    int32_t to = Line == block.End.Line ? block.End.Col - 1 : last;
    if (KeystrokeMap == kmCUA)
        to = std::min(to, LineLength(Line) + 1);
    paint(from, to, 2, 3);
}
