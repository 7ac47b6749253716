// Shading of conditional text: each nesting level moves the background a
// fifth of the way towards palette colour 32; while the condition chooser
// collects names, only the switched-off lines are shaded, in light grey.
// Palette colour 31 is set for the line being painted, so it is resolved
// per line.
#include "document/notm_editor.h"

#include "frame/colors.h"

#include <algorithm>

bool TNotMEditor::ShadingOn()
{
    return !ConditionNamesMet;
}

void TNotMEditor::ShadeInactiveLine(PLine Line, TColorArray &Colors, int32_t FirstCol, int32_t LastCol)
{
    if (!Line)
        return;
    const TColor background = fromQColor(ControlColor);
    TColor shade = 0;
    if (ShadingOn()) {
        const int32_t depth = DotState(Line);
        if (depth < 1)
            return;
        shade = BlendColors(background, fromQColor(GetPaletteColor(32)), std::min(0.2 * depth, 1.0));
    } else {
        if (DotLineActive(Line))
            return;
        constexpr TColor lightGrey = 15000804; // 228 in every channel
        shade = MixColors(lightGrey, MixColors(lightGrey, background));
    }
    SetPaletteColor(31, toQColor(shade));
    for (int32_t c = std::max(FirstCol, 1); c <= std::min(LastCol, MaxLineLength); ++c)
        Colors[std::size_t(c)].Background = 31;
}
