// The screen-font list: one font per line of "edifonts.ini", parsed into
// records. Pure logic on 8-bit strings; the editor adapts it to QFont.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MaxEditorFonts = 200;
inline constexpr const char *DefaultFontLine = "Courier 12";

struct tEditorFont {
    std::string Text;     // the line as parsed, at most 55 characters; the record's identity
    std::string Name;     // at most 25 characters
    std::string MenuText; // at most 35 characters
    int32_t Second = 0;
    int32_t Size = 0;
    bool Ansi = false;
    bool Oem = false;
    bool operator==(const tEditorFont &) const = default;
};

struct tEditorFontList {
    std::array<tEditorFont, MaxEditorFonts + 1> Fonts{}; // 1..200
    int32_t Count = 0;
    int32_t FirstAnsi = 0; // 0 = none
    int32_t FirstOem = 0;
    void Clear() { *this = tEditorFontList{}; }
    tEditorFont &operator[](int32_t N) { return Fonts[std::size_t(N)]; }
    const tEditorFont &operator[](int32_t N) const { return Fonts[std::size_t(N)]; }
};

// Adds the record of one font line, if the line gives one (size 1 or more)
// and the list has room. Answers whether a record was added.
bool ParseFontLine(tEditorFontList &List, std::string_view Line);
// Fills the list from the lines of a list file (comments start with "..");
// with no font line at all, the list holds the default line's record.
void ParseFontListText(tEditorFontList &List, std::string_view Text);

std::string FontEntryText(std::string_view Name, int32_t Size);
bool IsUsableFontName(std::string_view Name);
// "Courier", "Monaco" or "Andale Mono" at the start, in any case; on this
// platform also the usual fixed-pitch families and the system's fixed font.
bool IsPreferredFontName(std::string_view Name, std::string_view SystemFixedFamily = {});
// The text of a new list file for the installed families, in their order.
std::string FontListFileText(const std::vector<std::string> &Families, std::string_view SystemFixedFamily = {});
