// The view's small palette: text, background, block, search match and margin
// line. The block and the match show inverted (white on black) after set-up.
#include "editor/editor.h"

void TEditor::InitPalette()
{
    Palette[0] = tEditorControl::GetPenColor();
    Palette[2] = ControlColor;
    Palette[3] = Palette[0];
    Palette[4] = Palette[2];
    Palette[5] = Palette[3];
    Palette[6] = QColor(0xD3, 0xD3, 0xD3);
}

QColor TEditor::GetPaletteColor(int Index) const
{
    if (Index == 1 || Index < 0 || Index >= int(Palette.size()))
        return ControlColor;
    return Palette[std::size_t(Index)];
}

void TEditor::SetPaletteColor(int Index, const QColor &Color)
{
    if (Index < 0 || Index >= int(Palette.size()))
        return;
    if (Index == 1) {
        ControlColor = Color;
        update();
        return;
    }
    Palette[std::size_t(Index)] = Color;
    if (Index >= 2)
        update();
}

void TEditor::SetPenColor(const QColor &Color)
{
    tEditorControl::SetPenColor(Color);
    Palette[0] = Color;
}

QColor TEditor::GetPenColor() const
{
    return Palette[0];
}
