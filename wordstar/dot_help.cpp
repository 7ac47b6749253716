/*
 * Parses the formatter's help file into entries for dot commands and print controls, looks those
 * entries up, and builds the mouse hint for a position in a document. ParseDotHelp keeps only
 * "^P<letter>=" and ".name=" lines. FindDotCommandHelp and FindControlCharHelp scan the list in
 * file order, so the first matching entry wins. DotTooltip reads the document through
 * PageLineSource and tries these in turn: a macro definition, a macro defined above, the dot
 * command's help, the chapter number of a heading, and the print control under the column.
 */
#include "wordstar/dot_help.h"

#include "frame/ascii_case.h"
#include "frame/codepages.h"
#include "wordstar/contents.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// kHelpLimit caps an entry's "left = right" text, and kMacroMeaningLimit caps the macro meaning
// copied into a hint.
constexpr std::size_t kHelpLimit = 255;
constexpr std::size_t kMacroMeaningLimit = 199;

// Equals < 3 rejects "^P=", which has no letter before the '='. The letters '@' to '_' map to
// codes 0 to 31 by subtracting 64: "^PB" gives 'B' (66), which gives 2.
bool HelpLineIsControl(std::string_view Line, std::size_t Equals, unsigned char &Code)
{
    // "^PB=..." describes ^B: the letter stands third, before the "=".
    if (Line.size() < 3 || Equals < 3)
        return false;
    const auto letter = static_cast<unsigned char>(UpCaseAscii(Line[2]));
    if (letter < '@' || letter > '_')
        return false;
    Code = static_cast<unsigned char>(letter - 64);
    return true;
}

// The name is cut to 5 characters, then trailing digits and commas are stripped while it is longer
// than 3. For example, ".PN12" becomes ".PN", while ".P1" stays as it is.
std::string HelpDotName(std::string_view Left)
{
    std::string name(Left.substr(0, 5));
    while (name.size() > 3 && ((name.back() >= '0' && name.back() <= '9') || name.back() == ','))
        name.pop_back();
    return name;
}

// The help compares names as the formatter does: "a".."z" and the accented
// letters 224..255 upper-cased.
std::string UpperHelpText(std::string_view Text)
{
    // Bytes 224 to 255 move down by 32, so 233 becomes 201.
    std::string upper(Text);
    for (char &c : upper) {
        const auto ch = static_cast<unsigned char>(c);
        if ((ch >= 'a' && ch <= 'z') || ch >= 224)
            c = char(ch - 32);
    }
    return upper;
}

} // namespace

DotHelpList ParseDotHelp(std::string_view Bytes)
{
    DotHelpList list;
    // A last line without an LF is still taken, and a CR before the LF is dropped.
    while (!Bytes.empty()) {
        const std::size_t end = Bytes.find('\n');
        std::string_view line = Bytes.substr(0, end);
        Bytes = end == std::string_view::npos ? std::string_view() : Bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.empty())
            continue;
        DotHelpEntry entry;
        if (line[0] == '^') {
            if (!HelpLineIsControl(line, equals, entry.ch))
                continue;
            entry.control = true;
        } else if (line[0] == '.') {
            entry.name = HelpDotName(line.substr(0, equals));
        } else {
            continue;
        }
        // The stored help joins the left part and the right part with " = ", whatever blanks the
        // file had around the '='.
        entry.help = std::string(line.substr(0, equals)) + " = " + std::string(line.substr(equals + 1));
        if (entry.help.size() > kHelpLimit)
            entry.help.resize(kHelpLimit);
        list.push_back(std::move(entry));
    }
    return list;
}

std::string FindDotCommandHelp(const DotHelpList &List, std::string_view Text)
{
    for (const DotHelpEntry &entry : List) {
        // Because only the name's length of the text is compared, ".PN" also matches a line such
        // as ".pn 5".
        if (entry.control || entry.name.empty() || Text.size() < entry.name.size())
            continue;
        if (UpperHelpText(Text.substr(0, entry.name.size())) == UpperHelpText(entry.name))
            return entry.help;
    }
    return std::string();
}

std::string FindControlCharHelp(const DotHelpList &List, unsigned char Ch)
{
    for (const DotHelpEntry &entry : List)
        if (entry.control && entry.ch == Ch)
            return entry.help;
    return std::string();
}

bool IsFontDotCommand(std::string_view Line)
{
    if (Line.size() < 3)
        return false;
    const char a = UpCaseAscii(Line[1]);
    const char b = UpCaseAscii(Line[2]);
    return (a == 'S' && std::string_view("ABXYNFHS").find(b) != std::string_view::npos) || (a == 'A' && b == 'F');
}

bool DotCommandIs(std::string_view Line, char A, char B)
{
    return Line.size() > 2 && UpCaseAscii(Line[1]) == UpCaseAscii(A) && UpCaseAscii(Line[2]) == UpCaseAscii(B);
}

namespace {

// The meaning of the last macro defined above the line whose name is the
// line's whole text; false when there is none.
bool MacroMeaningAbove(const PageLineSource &Lines, int32_t LineNo, std::string_view Text, std::string &Meaning)
{
    // Every matching definition above overwrites Meaning, so the last one before the line wins.
    // The name is the text before ":=" with one trailing blank dropped, and it must equal the
    // whole hovered line, ignoring case.
    const std::string wanted = UpperHelpText(std::string(Text));
    bool found = false;
    // This clamps the scan to the document's real line count.
    const int32_t last = std::min(LineNo - 1, Lines.LineCount() - 1);
    for (int32_t n = 1; n <= last; ++n) {
        const std::string_view line = Lines.LineText(n);
        if (line.size() < 2 || line[0] != '.')
            continue;
        const std::size_t at = line.find(":=", 1);
        if (at == std::string_view::npos)
            continue;
        std::string name(line.substr(0, at));
        if (!name.empty() && name.back() == ' ')
            name.pop_back();
        if (UpperHelpText(name) != wanted)
            continue;
        // substr caps the meaning at 199 bytes even when the line is longer.
        Meaning = std::string(line.substr(at + 2, kMacroMeaningLimit));
        found = true;
    }
    return found;
}

std::string ChapterNumberAt(const PageLineSource &Lines, int32_t LineNo)
{
    // Each counter belongs to one heading level from ".1" to ".6". A heading raises its own
    // level's counter and resets every deeper one to zero.
    std::array<int32_t, 6> counters{};
    bool countersSet = false;
    for (int32_t n = 1; n <= LineNo && n <= Lines.LineCount(); ++n) {
        const std::string_view line = Lines.LineText(n);
        if (line.size() < 2 || line[0] != '.')
            continue;
        if (line[1] >= '1' && line[1] <= '6') {
            // When ParseChapterCounters has left countersSet true, the next heading line adds no
            // count and only clears the flag.
            if (countersSet) {
                countersSet = false;
                continue;
            }
            const int level = line[1] - '1';
            // The counter saturates at INT32_MAX instead of overflowing.
            if (counters[std::size_t(level)] < INT32_MAX)
                ++counters[std::size_t(level)];
            for (int deeper = level + 1; deeper < 6; ++deeper)
                counters[std::size_t(deeper)] = 0;
        } else {
            ParseChapterCounters(line, counters, countersSet);
        }
    }
    std::string number;
    // Counters are joined up to the first zero: {2,1,0,...} gives "2.1", and {0,3,...} gives "".
    for (const int32_t counter : counters) {
        if (counter == 0)
            break;
        if (!number.empty())
            number += '.';
        number += std::to_string(counter);
    }
    return number;
}

} // namespace

std::string DotTooltip(const PageLineSource &Lines, int32_t Line, int32_t Col, bool HeadingParagraph,
                       const DotHelpList &Help, int Language, bool DocumentOem)
{
    if (Line < 1 || Line > Lines.LineCount() || Col < 1)
        return std::string();
    // Only the first 255 bytes of the line are examined.
    const std::string_view text = Lines.LineText(Line).substr(0, 255);
    const bool german = Language == 1;
    const bool dotLine = !text.empty() && text[0] == '.';
    if (dotLine && text.find(":=") != std::string_view::npos)
        return german ? "Definition eines neuen Punktbefehl-Makros. Links von := steht der neue Name, rechts von := "
                        "die Bedeutung."
                      : "Definition of a new \"dot command macro\". The new name of the dot command is located on "
                        "the left side of := and the meaning on the right side.";
    std::string meaning;
    // A macro use is looked for on any line, not only on dot lines.
    if (!text.empty() && MacroMeaningAbove(Lines, Line, text, meaning)) {
        std::string name(text);
        if (DocumentOem) {
            DosToAnsiStr(name);
            DosToAnsiStr(meaning);
        }
        return (german ? "Punktbefehlmakro " : "dot command macro ") + UpperHelpText(name) + " := " + meaning;
    }
    // The dot-command help also shows up to two columns past the end of the line.
    if (dotLine && Col <= int32_t(text.size()) + 2) {
        std::string help = FindDotCommandHelp(Help, text);
        if (!help.empty())
            return help;
    }
    if (HeadingParagraph)
        return (german ? "\xDC" "berschrift von Kapitel " : "header of chapter ") + ChapterNumberAt(Lines, Line);
    if (Col <= 254 && Col <= int32_t(text.size())) {
        const auto ch = static_cast<unsigned char>(text[std::size_t(Col - 1)]);
        // Bytes 1 to 26 are print controls. Without a help entry the hint names them as "^P" plus
        // the letter, so 2 gives "^PB".
        if (ch >= 1 && ch < 27) {
            std::string help = FindControlCharHelp(Help, ch);
            if (!help.empty())
                return help;
            return (german ? "Drucksteuerzeichen ^P" : "Printer Character ^P") + std::string(1, char(ch + 64));
        }
    }
    return std::string();
}
