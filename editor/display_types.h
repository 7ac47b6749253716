// Per-column colours and font styles of a painted line, and the caret shapes.
#pragma once

#include <array>
#include <cstdint>

// A palette index for the text and one for the background of one column.
struct TColorIndex {
    uint8_t Text = 0;
    uint8_t Background = 1;
};

// Font styles of one column, as bits.
using TFontStyles = uint8_t;
enum : TFontStyles { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// Indexed by column, 1..255 (entry 0 is unused).
using TColorArray = std::array<TColorIndex, 256>;
using TAttributeArray = std::array<TFontStyles, 256>;

enum TCursorShape : int { csUnderline = 0, csVertical = 1 };
