// RTF and plain text of a text buffer.
#include "document/rtf_generator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Every expected output is this head, then a row's body, then a closing brace.
const std::string kHead = "{\\rtf1\\ansi\\pard\\plain ";

// markerMode and ansi default to false, so rows name them only when one is set.
struct RtfRow {
    const char *id;
    std::string text;
    std::string body; // between the head and the closing brace
    bool markerMode = false;
    bool ansi = false;
};

TEST(RtfGenerator, Table)
{
    // The indent rows follow one rule: a leading run of n soft characters indents by n + 1 units.
    // Three at the default unit of 120 give 480, and two after .TS 75, a unit of 150, give 450; a
    // .TS value that does not parse leaves the default. Attributes still open at a paragraph end
    // are closed before \par, and a later toggle opens them again.
    const RtfRow rows[] = {
        {"paragraph", "Hello\r\n", "Hello\\par\\pard "},
        {"bold", "a\x02" "b\x02" "c", "a\\b b\\b0 c"},
        {"underline again after paragraph end", "\x13" "a\r\n\x13" "b", "\\ul a\\ul0 \\par\\pard \\ul b"},
        {"italic, super, sub", "\x19i\x19\x14s\x14\x16u\x16", "\\i i\\i0 \\super s\\nosupersub \\sub u\\nosupersub "},
        {"alignment", "\x10r\r\n\x0b" "c", "\\qr r\\par\\pard \\qc c"},
        {"marker mode", "^Sa^S^Bb\x13", "\\ul a\\ul0 ^Bb\\'13", true},
        {"controls without marker mode", "^Sa", "^Sa"},
        {"soft-space indent", "\xB0\xB0\xB0Text", "\\li480 \\fi-480 \\fi-480\\li480\\tx480\\tab Text"},
        {"tab stops", "a\xB0" "b\xB0\xB0" "c", "\\li720 \\fi-360 \\tx720 a\\tab b\\tab c"},
        {".TS 75", ".TS 75\r\n\xB0\xB0x", "\\li450 \\fi-450 \\fi-450\\li450\\tx450\\tab x"},
        {".TS 6", ".TS 6\r\n\xB0x", "\\li240 \\fi-240 \\fi-240\\li240\\tx240\\tab x"},
        {".de 12.5", ".de 12.5\r\n\xB0x", "\\li50 \\fi-50 \\fi-50\\li50\\tx50\\tab x"},
        {".TS 12.25 rounds half to even", ".TS 12.25\r\n\xB0x", "\\li48 \\fi-48 \\fi-48\\li48\\tx48\\tab x"},
        {".TS not a number", ".TS 7x\r\n\xB0x", "\\li240 \\fi-240 \\fi-240\\li240\\tx240\\tab x"},
        {"dot line vanishes", "a\r\n.PA\r\nb\r\n", "a\\par\\pard b\\par\\pard "},
        {"escapes", "C:\\temp {x}", "C:\\\\temp \\{x\\}"},
        {"attributes end before the paragraph end", "a\x02" "b\x13" "c\x14" "d\x19" "e\r\nf",
         "a\\b b\\ul c\\super d\\i e\\b0 \\ul0 \\i0 \\nosupersub \\par\\pard f"},
        {"closed attributes are not closed again", "\x02" "a\x02\r\nb", "\\b a\\b0 \\par\\pard b"},
        {"NUL and control bytes escaped, TAB a tab", "a\0b\x01\x07\x1F\x7F\tc"s, "a\\'00b\\'01\\'07\\'1f\\'7f\\tab c"},
        {"control bytes of a marker document are text", "a\x13\x0c" "b", "a\\'13\\'0c" "b", true},
        {"field injection stays text", "{\\field{\\*\\fldinst HYPERLINK x}}", "\\{\\\\field\\{\\\\*\\\\fldinst HYPERLINK x\\}\\}"},
        {"code page 850 to 1252", "\x81\xE1", "\\'fc\\'df"},
        {"code page 1252 kept", "\xFC", "\\'fc", false, true},
    };
    // SCOPED_TRACE names the row in any failure, since all rows run inside one test.
    for (const RtfRow &row : rows) {
        SCOPED_TRACE(row.id);
        RtfOptions options;
        options.markerMode = row.markerMode;
        options.ansi = row.ansi;
        EXPECT_EQ(BlockToRtf(row.text, options), kHead + row.body + "}");
    }
}

TEST(RtfGenerator, UnitFromDotLines)
{
    // The command is matched without regard to case, as .ts shows; .TS 12.25 gives 24 against 25
    // for 12.5. A result of -1 means no unit: a comma as decimal sign, no value, another command
    // or a value too large.
    EXPECT_EQ(RtfUnitFromDotLine(".TS 6"), 120);
    EXPECT_EQ(RtfUnitFromDotLine(".TS 60"), 120);
    EXPECT_EQ(RtfUnitFromDotLine(".ts 75"), 150);
    EXPECT_EQ(RtfUnitFromDotLine(".de 12.5"), 25);
    EXPECT_EQ(RtfUnitFromDotLine(".TS 12.25"), 24);
    EXPECT_EQ(RtfUnitFromDotLine(".TS 12,5"), -1);
    EXPECT_EQ(RtfUnitFromDotLine(".TS"), -1);
    EXPECT_EQ(RtfUnitFromDotLine(".PA 5"), -1);
    EXPECT_EQ(RtfUnitFromDotLine(".TS 99999999999"), -1);
}

TEST(RtfGenerator, DenseSwitchesFarBeyondAnyFixedBuffer)
{
    // Each two-byte pair grows to a control word and a letter, well over double the input. The
    // count of 10000 is even, so the last toggle closes superscript before the final x and the
    // brace.
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "\x14x";
    const std::string rtf = BlockToRtf(text, {});
    EXPECT_GT(rtf.size(), 2 * text.size() + 3000);
    EXPECT_EQ(rtf.substr(rtf.size() - 14), "\\nosupersub x}");
}

struct PlainRow {
    const char *id;
    std::string text;
    std::string expected;
    bool unwrapped = false;
    bool ansi = false;
    // Defaults to 0xB0; the last two plain rows use '~' to show that a printable character can
    // serve as the soft character.
    unsigned char softChar = 0xB0;
};

TEST(PlainText, Table)
{
    // A run of soft characters becomes one TAB, or one space per character when unwrapped. Lines
    // starting with a dot vanish whole, soft runs included, except that ..: keeps the text after
    // it. A dot inside a line stays text.
    const PlainRow rows[] = {
        {"soft run becomes TAB", "\xB0\xB0\xB0Text\r\n", "\tText\r\n"},
        {"soft run unwrapped", "\xB0\xB0\xB0Text\r\n", "   Text\r\n", true},
        {"dot line vanishes", "a\r\n.PA\r\nb\r\n", "a\r\nb\r\n"},
        {"..: keeps its text", "..:keep\r\n", "keep\r\n"},
        {"soft run in dot line leaves no TAB", ".HE x\xB0\xB0\r\nnext\r\n", "next\r\n"},
        {"box lines in 850", "\xC4\xCD", "--"},
        {"same bytes in 1252", "\xC4\xCD", "\xC4\xCD", false, true},
        {"controls vanish", "a\x02" "b\x13" "c\x01\td", "abc\td"},
        {"850 to 1252", "\x81", "\xFC"},
        {"a dot inside a line is text", "a.b\r\n.c\r\nd.e", "a.b\r\nd.e"},
        {"soft run inside a line", "ab\xB0\xB0" "cd\r\n", "ab\tcd\r\n"},
        {"a CR alone stays", "a\rb", "a\rb"},
        {"..: after text", "x\r\n..:ab.cd\r\n", "x\r\nab.cd\r\n"},
        {"dot lines one after another", "..x\r\n.y\r\nz", "z"},
        {"printable soft character", "a~~b~\r\n", "a\tb\t\r\n", false, false, '~'},
        {"printable soft character unwrapped", "a~~b\r\n", "a  b\r\n", true, false, '~'},
    };
    for (const PlainRow &row : rows) {
        SCOPED_TRACE(row.id);
        PlainTextOptions options;
        options.unwrapped = row.unwrapped;
        options.ansi = row.ansi;
        options.softChar = row.softChar;
        EXPECT_EQ(BlockToPlainText(row.text, options), row.expected);
    }
}

} // namespace
