// The word at a column of a line, as the find dialogs and the language tools
// take it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The longest word taken.
inline constexpr std::size_t MaxWordAtLength = 199;

// Col counts from 1. A blank at Col: the word starts right after it. Else the
// start moves left over word characters (IsWordChar) down to column 1, and
// back right by one when it stopped on another character. The word is up to
// 199 characters from there without trailing blanks; unless WholeRest it ends
// before its first blank. A column beyond the text gives the empty word.
std::string WordAtColumn(std::string_view Line, int Col, bool WholeRest,
                         const std::function<bool(unsigned char)> &IsWordChar);
