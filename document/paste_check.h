// The shape of a text about to be inserted: one line, lines of different
// lengths, or lines that are all equally long (a column).
#pragma once

#include <string_view>

enum tBlockType : int {
    bt_SingleLine = 0,  // the text has no line break
    bt_NormalBlock = 1, // lines of different lengths
    bt_ColumnBlock = 2, // all lines equally long
};

// Lines end at CR; an LF starts the length count afresh. Empty lines inside
// the text are not compared, but the last line (the text after the last CR,
// empty when the text ends with a line end) must have the length of the
// others for a column. Text made of empty lines only is no column.
tBlockType CountPasteLines(std::string_view Text);
