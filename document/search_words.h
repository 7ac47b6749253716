// Highlighted words: up to 30 words split from one text, and where they
// occur in a line. Pure logic on 8-bit strings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

inline constexpr int MaxSearchWords = 30;
using tWoerterListe = std::array<std::string, MaxSearchWords + 1>; // 1..30
using tSearchLine = std::array<uint8_t, 256>;                       // word number per column, 0 none

// Words from Text parted by Sep; the list ends at the first empty word, and
// a 31st word and all after it are left out.
void SplitSearchWords(tWoerterListe &Words, std::string_view Text, char Sep);

// Marks every occurrence of the words in Text (case-insensitive through
// UpCase): columns 1.. of an occurrence get its word number, a later word
// over an earlier one. Occurrences of one word are found left to right, not
// overlapping, and may touch. Answers whether any was found.
bool MarkSearchWords(const tWoerterListe &Words, std::string_view Text,
                     const std::function<char(char)> &UpCase, tSearchLine &Marks);
