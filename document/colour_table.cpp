// The colour table of palette indices 7..255 and its defaults; indices up to
// 6 stay with the editor control.
#include "document/general_editor.h"

void TGeneralEditor::SetDefaultColors()
{
    Colors.fill(0);
    constexpr TColor white = 0xFFFFFF;
    Colors[10] = MixColors(0x808000, white);
    Colors[11] = MixColors(0xFFFF00, white);
    Colors[12] = 0xD3D3D3;
    Colors[13] = MixColors(MixColors(0xFFFF00, white), white);
    Colors[14] = MixColors(0x90EE90, white);
    Colors[15] = MixColors(MixColors(0x00A5FF, 0x00FFFF), white);
    Colors[16] = MixColors(MixColors(0xFF00FF, white), white);
    Colors[40] = 0x008000;
    Colors[41] = 0x0000FF;
    Colors[42] = 0x000080;
    Colors[43] = 0x008000;
    Colors[44] = 0xFF0000;
    Colors[45] = 0x0000FF;
    Colors[46] = white;
}

QColor TGeneralEditor::GetPaletteColor(int Index) const
{
    if (Index <= 6)
        return TWrapEditor::GetPaletteColor(Index);
    return toQColor(Colors[std::size_t(std::min(Index, 255))]);
}

void TGeneralEditor::SetPaletteColor(int Index, const QColor &Color)
{
    // No repaint here: the shading sets its entry while a line is painted.
    if (Index <= 6)
        TWrapEditor::SetPaletteColor(Index, Color);
    else if (Index <= 255)
        Colors[std::size_t(Index)] = fromQColor(Color);
}
