// Line ends of text that comes from outside the editor: pasted text with
// CR-only or LF-only lines, and the text of Word documents. Pure functions on
// byte strings; the editor classes only adapt them.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// Copies Source and turns its line ends into CR LF.
// - LineEndChar (13 or 10) becomes CR LF; so does 11 (vertical tab) when
//   VTBreaks is on.
// - With WordFilter (the text of a Word document): 11, 12 (a page or
//   section break) and 14 count as CR;
//   only 7, 9, 11, 13, 14 and 32..255 pass; 30 (non-breaking hyphen) becomes
//   "-", 160 (non-breaking space) a blank, 7 (a table cell's end) a TAB. Of
//   a field (19 field code 20 field result 21) only the result stays, so a
//   field without a result leaves nothing; in nested fields a field inside
//   another's code goes with that code. A field code never runs over a
//   paragraph end (13, a cell's end 7, a section break 12): a field still in
//   its code there ends with the paragraph (a damaged file), so that it
//   hides no further text. A 20 or 21 without its 19 is dropped.
// - Without WordFilter a byte passes when it is a tab or above 31, or when it
//   is a 0 in the last position (the closing NUL of a text buffer).
std::string ConvertLineEnds(unsigned char LineEndChar, std::string_view Source, bool WordFilter, bool VTBreaks);
// The same, and counts in MarkedKept how many of the bytes at the offsets
// Marked (ascending, into Source) the result keeps.
std::string ConvertLineEnds(unsigned char LineEndChar, std::string_view Source, bool WordFilter, bool VTBreaks,
                            std::span<const std::size_t> Marked, std::size_t &MarkedKept);

// Pasted text is converted by its first line end: a CR not followed by LF
// makes it CR-only, an LF not preceded by CR makes it LF-only; CR LF first (or
// no line end at all) leaves it as it is. Answers whether Buffer changed.
bool ConvertPastedLineEnds(std::string &Buffer);
