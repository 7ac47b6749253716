/*
 * Reads the number of a layout dot line and, when the number carries an inch or centimetre mark,
 * converts it to the command's own units. DotValueUnitsPerInch picks the scale from the two
 * command letters. DotLineValue trims the value, detects the unit, parses with std::from_chars
 * (which ignores the locale), then scales and rounds.
 */
#include "wordstar/dot_values.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

int DotValueUnitsPerInch(char A2, char A3) {
    const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(A2)));
    const char b = static_cast<char>(std::toupper(static_cast<unsigned char>(A3)));
    if (b == 'H' && (a == 'L' || a == 'S' || a == 'H' || a == 'E'))
        return 48;
    if ((a == 'P' && b == 'L') || (a == 'M' && (b == 'T' || b == 'B')))
        return 6;
    return 0;
}

std::optional<int32_t> DotLineValue(std::string_view Line) {
    if (Line.size() < 3)
        return std::nullopt;
    const int unitsPerInch = DotValueUnitsPerInch(Line[1], Line[2]);
    // The value starts after the two command letters, at offset 3, and is capped at 199 bytes.
    std::string value(Line.substr(3, 199));
    const size_t first = value.find_first_not_of(' ');
    value.erase(0, first == std::string::npos ? value.size() : first);
    // Blanks after the number are no part of it (an editor keeps them
    // invisible).
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    bool inches = false;
    // Only a quote in the last position counts. A quote anywhere else stays in the text and makes
    // from_chars fail.
    if (const size_t quote = value.find('"'); quote != std::string::npos && quote + 1 == value.size()) {
        value.pop_back();
        inches = true;
    }
    // Only the first comma becomes a decimal point, so "2,54" reads as 2.54.
    if (const size_t comma = value.find(','); comma != std::string::npos)
        value[comma] = '.';
    // Worked examples: ".MT 2,54" gives 2.54 * 6 / 2.54 = 6, and ".LH 0.25\"" gives 0.25 * 48 =
    // 12. A plain ".PL 66" stays 66.
    const bool centimetres = !inches && value.find('.') != std::string::npos;
    if ((inches || centimetres) && unitsPerInch == 0)
        return std::nullopt;
    const char *begin = value.data();
    const char *end = begin + value.size();
    // from_chars accepts '-' but not '+', so a leading '+' is skipped. "+" alone leaves nothing
    // and yields no value.
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end)
        return std::nullopt;
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number, std::chars_format::fixed);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    if (inches)
        number *= unitsPerInch;
    else if (centimetres)
        number = number * unitsPerInch / 2.54;
    // The default rounding mode: halves go to the even neighbour.
    const double rounded = std::nearbyint(number);
    // Checking the range before the cast keeps values beyond 2147483647 in size out of int32_t.
    if (!std::isfinite(rounded) || std::fabs(rounded) > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}
