// The numeric value of a layout dot line (".PL 66", ".LH 0.25\"", ".MT 2,54"),
// read the same whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Units per inch of a command's value when it carries a unit mark: 48 for
// the line heights LH, SH, HH and EH, 6 for the page measures PL, MT and MB,
// 0 for every other command (whose values have no unit).
int DotValueUnitsPerInch(char A2, char A3);

// The value of a dot line (".PL ..." as it stands, without its line end).
// A '"' at the end means inches, a decimal point or comma centimetres; the
// result is rounded to the nearest whole number, halves to even. Nothing when
// it is no number, carries a unit its command has none for, or lies beyond
// the 32-bit range.
std::optional<int32_t> DotLineValue(std::string_view Line);
