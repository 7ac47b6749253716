// Parsing and writing the lines of the screen-font list.
#include "document/screen_font_list.h"

#include "frame/ascii_case.h"

#include <charconv>

namespace {

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// A whole number, or 0 for anything else.
int32_t numberOf(std::string_view s)
{
    // Empty text, trailing text after the digits and out-of-range values give 0; a leading '-' is
    // read, so "-3" gives -3, which the size check then turns away.
    int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size())
        return 0;
    return value;
}

} // namespace

bool ParseFontLine(tEditorFontList &List, std::string_view Line)
{
    // The kind keywords count anywhere in the line, in capitals only.
    const bool oem = contains(Line, "IBM") || contains(Line, "OEM");
    const bool ansi = contains(Line, "WIN") || contains(Line, "ANSI");
    std::string_view s = Line;
    // Everything from the first '(' on is dropped, and then one trailing blank, so "Terminal 8*12
    // (OEM)" becomes "Terminal 8*12".
    if (const std::size_t open = s.find('('); open != std::string_view::npos)
        s = s.substr(0, open);
    if (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // The size is the last blank-separated word: in "Courier 12" the blank is at 7, the size text
    // is "12" and the name is "Courier"; with no blank the whole text is the size and the name
    // stays empty.
    const std::size_t blank = s.rfind(' ');
    const std::size_t sizeFrom = blank == std::string_view::npos ? 0 : blank + 1;
    std::string_view sizeText = s.substr(sizeFrom);
    int32_t second = 0;
    // A '*' splits the size word: "8*12" gives size 8 and Second 12; a '*' before the last blank
    // leaves the size text empty, so the line is turned away.
    if (const std::size_t star = s.find('*'); star != std::string_view::npos) {
        sizeText = star >= sizeFrom ? s.substr(sizeFrom, star - sizeFrom) : std::string_view();
        second = numberOf(s.substr(star + 1));
    }
    const int32_t size = numberOf(sizeText);
    if (size < 1 || List.Count >= MaxEditorFonts)
        return false;

    // Records are numbered from 1 and slot 0 stays unused, so 0 can mean "none" in FirstAnsi and
    // FirstOem.
    const int32_t n = ++List.Count;
    tEditorFont &f = List[n];
    f = tEditorFont{};
    f.Text = std::string(s.substr(0, 55));
    f.MenuText = std::string(s.substr(0, 35));
    f.Name = blank == std::string_view::npos ? std::string() : std::string(s.substr(0, std::min<std::size_t>(blank, 25)));
    f.Size = size;
    f.Second = second;
    f.Ansi = ansi;
    f.Oem = oem;
    // A line with both kind keywords sets FirstAnsi if it is unset, and otherwise may still become
    // FirstOem.
    if (ansi && List.FirstAnsi == 0)
        List.FirstAnsi = n;
    else if (oem && List.FirstOem == 0)
        List.FirstOem = n;
    // The default line is the default of both kinds; the ANSI kind wins.
    if (s == DefaultFontLine)
        List.FirstAnsi = n;
    return true;
}

void ParseFontListText(tEditorFontList &List, std::string_view Text)
{
    List.Clear();
    bool fontLineMet = false;
    std::size_t pos = 0;
    while (pos < Text.size() && List.Count < MaxEditorFonts) {
        std::size_t end = Text.find('\n', pos);
        if (end == std::string_view::npos)
            end = Text.size();
        std::string_view line = Text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = line.substr(0, 255);
        // Only font and comment lines count here: a blank line also sets fontLineMet, even though
        // it adds no record, and then no default is added.
        if (line.substr(0, 2) == "..")
            continue;
        fontLineMet = true;
        ParseFontLine(List, line);
    }
    if (!fontLineMet)
        ParseFontLine(List, DefaultFontLine);
}

std::string FontEntryText(std::string_view Name, int32_t Size)
{
    return std::string(Name) + " " + std::to_string(Size);
}

bool IsUsableFontName(std::string_view Name)
{
    return !contains(Name, "@") && !contains(Name, "ESRI");
}

bool IsPreferredFontName(std::string_view Name, std::string_view SystemFixedFamily)
{
    static const char *const prefixes[] = {"Courier", "Monaco", "Andale Mono",
                                           "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"};
    for (const char *prefix : prefixes)
        if (StartsWithNoCase(Name, prefix))
            return true;
    return !SystemFixedFamily.empty() && UpCaseAscii(Name) == UpCaseAscii(SystemFixedFamily);
}

std::string FontListFileText(const std::vector<std::string> &Families, std::string_view SystemFixedFamily)
{
    std::string text;
    for (const std::string &name : Families) {
        if (!IsUsableFontName(name) || !IsPreferredFontName(name, SystemFixedFamily))
            continue;
        const bool courier = StartsWithNoCase(name, "COURIER");
        // Courier families get sizes 10, 12 and 15, the others 8, 10 and 12, one line each, such
        // as "Monaco 8".
        for (const int size : courier ? std::array{10, 12, 15} : std::array{8, 10, 12})
            text += FontEntryText(name, size) + "\n";
    }
    return text;
}
