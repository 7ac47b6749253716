// The dot-command state in force after a line: the characters chosen by
// .SC, .PC and .IC/.IZ and the .IF nesting. Pure logic on 8-bit lines.
#pragma once

#include "document/if_conditions.h"

#include <string_view>

struct tSteuerzeichenChars {
    char SoftSpace = '~';      // .SC
    char PrinterControl = '^'; // .PC
    char Marker = '#';         // .IC / .IZ
    char Spare = 0;
    tIfRec If;
    bool operator==(const tSteuerzeichenChars &) const = default;
};

// The state at the start of a document whose marker character is Marker.
tSteuerzeichenChars DocumentStartState(char Marker = '#');

// Advances State over one line of text that starts with Prefix when it is a
// dot line (the line's own command counts for the state after it).
void ApplyDotLine(std::string_view Line, std::string_view Prefix, tSteuerzeichenChars &State);

// Lines whose command changes the state of the lines after them.
bool IsStateCommandLine(std::string_view Line, std::string_view Prefix);
