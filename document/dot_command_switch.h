// Whether a dot line switches wrapping at the window margin on or off:
// .BE switches it on, .BA and .BD off, .AW by its value.
#pragma once

#include <string_view>

// On = true: does Line switch window wrapping on? On = false: does it switch
// it off? The two letters after the dot count in any case; .AW is "on" for
// the values ON, AN, EIN and 1 (any case) and "off" for every other value.
// Blanks and soft-space characters (Soft, 0: none) after the value are no
// part of it. Lines that are no such dot command answer false either way.
bool DotCommandSwitch(std::string_view Line, bool On, unsigned char Soft = 0);
