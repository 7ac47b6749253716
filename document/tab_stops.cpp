/*
 * Reads and writes the ".TB" tab line and aligns a line's separator-delimited fields to its stops,
 * working on raw bytes with no editor state. ReadTabStops turns the tab line into a list of stops,
 * and TabStopsText writes such a list back as status text. AlignToTabStops walks the fields of one
 * line in order and takes each stop at most once. It maps each stop's print column to a text index
 * with textIndex before moving the field.
 */
#include "document/tab_stops.h"

#include "frame/ascii_case.h"

#include <algorithm>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool IsTabLine(std::string_view Line)
{
    return Line.size() >= 3 && Line[0] == '.' && UpCaseAscii(Line[1]) == 'T' && UpCaseAscii(Line[2]) == 'B';
}

std::vector<TTabStop> DefaultTabStops() { return {TTabStop{4, false}}; }

std::vector<TTabStop> ReadTabStops(std::string_view TabLine)
{
    std::vector<TTabStop> stops;
    // Reading starts right after ".TB". Any character other than a digit or '#' only separates the
    // numbers.
    std::size_t i = 3;
    while (i < TabLine.size()) {
        if (!isDigit(TabLine[i]) && TabLine[i] != '#') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < TabLine.size() && (isDigit(TabLine[end]) || TabLine[end] == '#'))
            ++end;
        std::string_view number = TabLine.substr(i, end - i);
        i = end;
        const bool decimal = number.front() == '#';
        if (decimal)
            number.remove_prefix(1);
        // Anything but plain digits counts as 0, which ends the list.
        uint32_t value = 0;
        bool plain = !number.empty();
        for (char c : number) {
            if (!isDigit(c)) {
                plain = false;
                break;
            }
            // The value stops growing once it is above 1000, so a long run cannot overflow:
            // "99999" stays 9999 and is then skipped as over 255.
            value = value > 1000 ? value : value * 10 + uint32_t(c - '0');
        }
        if (!plain || value == 0)
            break;
        // An oversized stop is skipped, but the numbers after it are still read.
        if (value > 255)
            continue;
        // Past 49 stops the numbers are still scanned, so a later 0 or malformed number still ends
        // the loop, but nothing more is kept.
        if (stops.size() < kMaxTabStops)
            stops.push_back(TTabStop{uint8_t(value), decimal});
    }
    return stops;
}

std::string TabStopsText(const std::vector<TTabStop> &Stops)
{
    std::string text = ".TB ";
    for (const TTabStop &stop : Stops) {
        if (stop.Decimal)
            text += '#';
        text += std::to_string(stop.Column);
        text += ' ';
    }
    return text;
}

TAlignResult AlignToTabStops(std::string &Line, const std::vector<TTabStop> &Stops, unsigned char Separator,
                             bool Cp850, std::size_t MaxLength)
{
    const auto isSeparator = [&](unsigned char c) {
        return c == Separator || (Cp850 && (c == 179 || c == 186));
    };
    // Text column (0-based index) of the stop at print column k: control
    // characters before the last separator in front of it do not print.
    // Text index (0-based) of the stop at print column k: control characters
    // before the last separator in front of the stop do not print.
    const auto textIndex = [&](std::size_t k) {
        std::size_t controlsSoFar = 0, controls = 0;
        for (std::size_t i = 0; i < Line.size(); ++i) {
            const unsigned char c = (unsigned char)Line[i];
            if (isSeparator(c)) {
                // The left side is the separator's 1-based print column. For "\x02ab|cd" and k=4,
                // '|' prints at 3 < 4, so controls=1 and the result is index 4, the 'c'.
                if (i - controlsSoFar + 1 >= k)
                    break;
                controls = controlsSoFar;
            } else if (c < 32) {
                ++controlsSoFar;
            }
        }
        return k - 1 + controls;
    };

    TAlignResult result = TAlignResult::Unchanged;
    std::size_t stopIndex = 0;
    std::size_t i = 0;
    while (i < Line.size() && stopIndex < Stops.size()) {
        if (!isSeparator((unsigned char)Line[i])) {
            ++i;
            continue;
        }
        const std::size_t runStart = i;
        while (i < Line.size() && isSeparator((unsigned char)Line[i]))
            ++i;
        std::size_t field = i; // first character of the field
        // The next stop whose text column lies beyond the field's first character.
        while (stopIndex < Stops.size() && textIndex(Stops[stopIndex].Column) <= runStart)
            ++stopIndex;
        if (stopIndex >= Stops.size())
            break;
        const TTabStop stop = Stops[stopIndex];
        std::size_t target = textIndex(stop.Column);
        if (stop.Decimal) {
            std::size_t printable = 0;
            for (std::size_t j = field; j < Line.size() && !isSeparator((unsigned char)Line[j]); ++j)
                if ((unsigned char)Line[j] >= 32)
                    ++printable;
            // For a decimal stop at column 10 (target 9), field "123" gets target 7 and so ends at
            // index 9. A field too wide to fit keeps its target.
            if (printable > 1 && printable - 1 < target + 1)
                target -= std::min(target, printable - 1);
        }
        if (target < runStart + 1)
            target = runStart + 1; // one separator always remains
        if (target > field) {
            const std::size_t grow = target - field;
            // Returning here leaves the fields before this one already moved.
            if (Line.size() + grow > MaxLength)
                return TAlignResult::TooLong;
            Line.insert(field, grow, char(Separator));
            result = TAlignResult::Aligned;
        } else if (target < field) {
            Line.erase(target, field - target);
            result = TAlignResult::Aligned;
        }
        // Scanning resumes at the field's new first character, after its adjusted separator run.
        i = target;
        ++stopIndex;
    }
    return result;
}
