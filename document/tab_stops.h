// Tab stops taken from a ".TB" line and the alignment of a line's fields to
// them, on the bytes of one line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TTabStop {
    uint8_t Column = 0;   // print column, 1-based
    bool Decimal = false; // written with "#": the field ends at the stop
};

// Room for 49 stops; the rest of a longer list is ignored.
inline constexpr std::size_t kMaxTabStops = 49;

// Is Line a tab line (".TB" in any case)?
bool IsTabLine(std::string_view Line);
// The stops of a tab line, read from its column 4 on. A number that is not a
// plain run of digits once its leading "#" is gone (a lone "#", "1#2") ends
// the list there, as does 0. Stops above 255 are ignored, never wrapped.
std::vector<TTabStop> ReadTabStops(std::string_view TabLine);
// The stops that hold where no tab line stands above: one at column 4.
std::vector<TTabStop> DefaultTabStops();

// The status text that shows the stops: ".TB " then each stop and a blank,
// "#" before a decimal one.
std::string TabStopsText(const std::vector<TTabStop> &Stops);

enum class TAlignResult { Unchanged, Aligned, TooLong };

// Aligns the fields of Line (separated by runs of Separator, and in code page
// 850 text also by the box characters 179 and 186) to the stops by inserting
// or removing separators in front of each field; one separator always stays.
// A stop's text column is its print column plus the control characters (below
// 32) before the last separator in front of it. Stops (TooLong, line left as
// aligned so far) before an insertion would make the line longer than
// MaxLength.
TAlignResult AlignToTabStops(std::string &Line, const std::vector<TTabStop> &Stops, unsigned char Separator,
                             bool Cp850, std::size_t MaxLength = 255);
