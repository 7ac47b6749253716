// The light and the dark colour scheme of documents: palette entries as
// TColor values (blue in the high byte).
#pragma once

#include "frame/colors.h"

#include <utility>
#include <vector>

using TPaletteEntries = std::vector<std::pair<int, TColor>>;

// Palette entries of the light scheme (entries 10 to 13 stay as the general
// defaults set them); the window becomes entry 60, the text black.
TPaletteEntries LightSchemeColors();
// Palette entries of the dark scheme; Window is the window colour in force
// before, which entries 10, 11 and 13 are mixed with.
TPaletteEntries DarkSchemeColors(TColor Window);

inline constexpr int kSchemeWindowColor = 60;
