// The background of the formatted WordStar kind: the first line of each page
// stands out, or each page is shaded down from its top.
#include "wordstar/wordstar_editor.h"

#include "frame/colors.h"

#include <algorithm>

namespace {

constexpr uint32_t kOptionConditionShading = 1u << 6;
constexpr uint32_t kOptionPageBreaks = 1u << 7;
constexpr uint32_t kOptionPageShading = 1u << 8;
constexpr uint8_t kPageStartColour = 32;
constexpr uint8_t kWindowColour = 60;
constexpr uint8_t kLineColour = 31; // set for the line being painted

} // namespace

void TWordstarEditor::AdjustLineColors(PLine Line, TColorArray &Colors, TAttributeArray &)
{
    if (UnwrappedMode)
        DotLineColors(Line, Colors);
    else if (HighlightSetA & kOptionConditionShading)
        ShadeInactiveLine(Line, Colors, 1, MaxLineLength);
}

void TWordstarEditor::DotLineColors(PLine Line, TColorArray &Colors)
{
    if (!Line || !(HighlightSetA & kOptionPageBreaks))
        return;
    // Not through Paginate: painting must not change what the status shows.
    const int32_t lineNo = NumberOfLine(Line);
    if (lineNo < 1)
        return;
    const tUmbruch page = PageWalkAbove(lineNo).State;
    uint8_t index = page.LineOnPage == 1 ? kPageStartColour : kWindowColour;
    if (HighlightSetA & kOptionPageShading) {
        // Page measures that leave no room shade nothing.
        const double factor =
            page.UsableHeight > 0 ? std::clamp(double(page.Position - 1) / page.UsableHeight, 0.0, 1.0) : 0.0;
        SetPaletteColor(kLineColour, toQColor(BlendColors(fromQColor(GetPaletteColor(kWindowColour)),
                                                          fromQColor(GetPaletteColor(kPageStartColour)), factor)));
        index = kLineColour;
    }
    for (int32_t c = 1; c <= MaxLineLength; ++c)
        Colors[std::size_t(c)].Background = index;
}
