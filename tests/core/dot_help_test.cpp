// The formatter's dot-command help file and the hints over the text, as pure
// functions of the file's bytes and the document's lines.
#include "wordstar/dot_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Serves the test lines to the hint code. Line numbers run from 1, so LineText(n) reads lines[n -
// 1]. No line ever has a soft end. The views it returns point into the vector, so the object must
// outlive each call that uses them.
class HelpLines final : public PageLineSource {
public:
    explicit HelpLines(std::vector<std::string> l) : lines(std::move(l)) {}
    int32_t LineCount() const override { return int32_t(lines.size()); }
    std::string_view LineText(int32_t n) const override { return lines[std::size_t(n - 1)]; }
    bool HasSoftEnd(int32_t) const override { return false; }
    std::vector<std::string> lines;
};

// Mixes CR LF and LF endings and ends without a line end. Five of its ten lines give no entry:
// "^=broken", "^P=no letter", "^P1=below the letters", the line without '=', and one more. That
// leaves the six entries checked below.
const char kHelpFile[] = ".PL 66 = page length\r\n"
                         ".MT=top margin\n"
                         ".SA,2=font A\r\n"
                         "^PB=bold\n"
                         "^=broken\r\n"
                         "^P=no letter\n"
                         "^P1=below the letters\n"
                         "a line without equals\r\n"
                         ".\xC4X=accented name\n"
                         "^Py=lower-case letter";

TEST(DotHelpFile, EntriesOfAMixedFile)
{
    const DotHelpList list = ParseDotHelp(kHelpFile);
    ASSERT_EQ(list.size(), 6u);
    // The name is cut to five characters (".PL 6"), then trailing digits are dropped, leaving ".PL
    // ". The help text gets a blank added on each side of '=', even where blanks were already
    // there.
    EXPECT_EQ(list[0].name, ".PL ") << "cut to 5, trailing digits dropped, the blank stays";
    EXPECT_EQ(list[0].help, ".PL 66  =  page length");
    EXPECT_EQ(list[1].name, ".MT");
    EXPECT_EQ(list[1].help, ".MT = top margin");
    EXPECT_EQ(list[2].name, ".SA") << "digits and commas go while longer than 3";
    EXPECT_TRUE(list[3].control);
    // ch is the control letter minus 64: 'B' gives 2. 'y' is upper-cased to 'Y' first, which gives
    // 25.
    EXPECT_EQ(list[3].ch, 2);
    EXPECT_EQ(list[3].help, "^PB = bold");
    EXPECT_EQ(list[4].name, ".\xC4X");
    EXPECT_TRUE(list[5].control);
    EXPECT_EQ(list[5].ch, 25) << "the letter counts upper-cased";
}

TEST(DotHelpFile, LookUps)
{
    const DotHelpList list = ParseDotHelp(kHelpFile);
    // Lookups ignore case, including 1252's accented letters (0xE4 finds 0xC4). A name stored with
    // a blank needs that blank in the text. A text shorter than any name, or an empty one, finds
    // nothing.
    struct Row {
        const char *text;
        const char *help;
    } rows[] = {
        {".PL 72", ".PL 66  =  page length"},
        {".pl 72", ".PL 66  =  page length"},
        {".PL72", ""}, // the name's blank must be there
        {".mt 3", ".MT = top margin"},
        {".SA 2", ".SA,2 = font A"},
        {".\xE4x", ".\xC4X = accented name"}, // the accented letters upper-case too
        {".M", ""},
        {"", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(FindDotCommandHelp(list, row.text), row.help) << row.text;
    EXPECT_EQ(FindControlCharHelp(list, 2), "^PB = bold");
    // 19 is ^PS, which has no entry, so the help is empty.
    EXPECT_EQ(FindControlCharHelp(list, 19), "");
}

TEST(DotHelpFile, OddBytesNeverBreakTheParser)
{
    // The explicit count of 23 keeps the embedded NUL and ends the buffer inside the last line's
    // text.
    const std::string bytes("^\0=\r\n^P\x01=x\n.=\n=\n^^^=caret\n", 23);
    const DotHelpList list = ParseDotHelp(bytes);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, ".");
    // "^^^" takes its third character, so ch is '^' - 64.
    EXPECT_EQ(list[1].ch, '^' - 64);
}

struct TooltipRow {
    const char *id;
    std::vector<std::string> lines;
    int32_t line, col;
    bool heading;
    const char *hint;
};

TEST(DotTooltips, FirstMatchGivesTheHint)
{
    const DotHelpList help = ParseDotHelp(kHelpFile);
    // Each row points at a line and column. A ":=" line gives the fixed definition text. A macro
    // use searches the lines above it, and the last definition wins. Help reaches up to the line
    // length + 2, so ".PL 66" answers at column 8 but not at 9. The heading flag asks for the
    // chapter header. Control byte 0x13 shows as ^PS.
    const TooltipRow rows[] = {
        {"definition", {".XX := .PA", ".XX"}, 1, 2, false,
         "Definition of a new \"dot command macro\". The new name of the dot command is located on the left side "
         "of := and the meaning on the right side."},
        {"macro use", {".XX := .PA", "text", ".xx"}, 3, 1, false, "dot command macro .XX :=  .PA"},
        {"last definition wins", {".XX := .PA", ".XX:=.CP 3", ".XX"}, 3, 1, false, "dot command macro .XX := .CP 3"},
        {"definition below does not count", {".XX", ".XX := .PA", "end"}, 1, 1, false, ""},
        {"never from the last line", {".XX", ".XX := .PA"}, 2, 2, false,
         "Definition of a new \"dot command macro\". The new name of the dot command is located on the left side "
         "of := and the meaning on the right side."},
        {"help at length + 2", {".PL 66"}, 1, 8, false, ".PL 66  =  page length"},
        {"no help beyond", {".PL 66"}, 1, 9, false, ""},
        {"chapter", {".1", "Intro", ".2", "Part", "text of it"}, 5, 3, true, "header of chapter 1.1"},
        {"chapter numbers set", {".CN 4", ".1", "Intro"}, 3, 1, true, "header of chapter 4"},
        {"print control with help", {"a\x02" "b"}, 1, 2, false, "^PB = bold"},
        {"print control without help", {"a\x13" "b"}, 1, 2, false, "Printer Character ^PS"},
        {"plain letter", {"a\x13" "b"}, 1, 3, false, ""},
        {"below the last line", {"text"}, 2, 1, false, ""},
        {"left of the text", {".PL 66"}, 1, 0, false, ""},
    };
    for (const TooltipRow &row : rows) {
        const HelpLines lines(row.lines);
        // The last argument picks the language of the hint: 0 gives English here, 1 gives German
        // below.
        EXPECT_EQ(DotTooltip(lines, row.line, row.col, row.heading, help, 0), row.hint) << row.id;
    }
}

TEST(DotTooltips, GermanTexts)
{
    const HelpLines lines({"a\x13" "b", ".XX := .PA", ".XX"});
    // An empty help list still gives the built-in texts for control bytes, macros and chapter
    // headers.
    EXPECT_EQ(DotTooltip(lines, 1, 2, false, {}, 1), "Drucksteuerzeichen ^PS");
    EXPECT_EQ(DotTooltip(lines, 3, 1, false, {}, 1), "Punktbefehlmakro .XX :=  .PA");
    EXPECT_EQ(DotTooltip(lines, 1, 1, true, {}, 1), "\xDC" "berschrift von Kapitel ");
}

// Hints are shown in code page 1252: a document in code page 850 gives its
// macro's name and meaning converted (and the name in capitals of 1252).
TEST(DotTooltips, MacroTextOfACodePage850DocumentComesIn1252)
{
    // The extra true marks the document as code page 850. Its 0x81 is converted to 1252's 0xFC,
    // and the name is upper-cased to 0xDC.
    const HelpLines lines({".f\x81r := \x81" "ber", ".f\x81r"});
    EXPECT_EQ(DotTooltip(lines, 2, 1, false, {}, 0, true), "dot command macro .F\xDCR :=  \xFC" "ber");
    EXPECT_EQ(DotTooltip(lines, 2, 1, false, {}, 0), "dot command macro .F\x81R :=  \x81" "ber")
        << "a document in 1252 as it stands";
}

TEST(DotCommandNames, FontCommandsAndTwoLetters)
{
    // The letters after the dot are matched without case.
    for (const char *line : {".SA x", ".sb", ".SX", ".sy 1", ".SN", ".SF", ".SH", ".SS", ".af 2"})
        EXPECT_TRUE(IsFontDotCommand(line)) << line;
    for (const char *line : {".SC", ".S", ".AG", "SA"})
        EXPECT_FALSE(IsFontDotCommand(line)) << line;
    // DotCommandIs compares the two letters after the dot without case and needs at least three
    // characters.
    EXPECT_TRUE(DotCommandIs(".bt pic", 'B', 'T'));
    EXPECT_FALSE(DotCommandIs(".B", 'B', 'T')) << "more than two characters are needed";
}

} // namespace
