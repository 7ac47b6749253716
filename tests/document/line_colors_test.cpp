// The colours and styles of lines with dot commands, print controls,
// headings, HTML and quotes, and the two colour schemes.
#include "document/color_schemes.h"
#include "document/line_colors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Foreground per column as letters: '.' default (0), else a key of Names.
struct Colored {
    // One key letter per column, starting at column 1.
    std::string fg;     // one character per column
    std::string styles; // b bold, i italic, u underline, '.' none
};

// Maps each colour index to one letter so that expected colourings can be written as strings; any
// index not listed becomes '?', which makes an unexpected colour visible in the failure output.
char key(uint8_t c)
{
    switch (c) {
    case 0: return '.';
    case 40: return 't';
    case 41: return 'v';
    case 42: return 'q';
    case 43: return '<';
    case 44: return '&';
    case 50: return 'D';
    case 51: return 'T';
    case 52: return 'p';
    case 53: return 'c';
    case 54: return 'h';
    case 55: return 'x';
    case 56: return 'P';
    case 58: return 'g';
    case 64: return '~';
    case 71: return '1';
    case 72: return '2';
    case 73: return '3';
    default: return '?';
    }
}

// Colours columns 1 to last, where last is the line length unless columns asks for more, and turns
// the arrays into key and style strings.
Colored colorOf(const std::string &line, const std::vector<std::string> &above, const TLineColorSettings &s,
                int32_t columns = -1)
{
    TColorArray colors{};
    TAttributeArray attrs{};
    // The views point into the strings of above, which stays alive for the whole call.
    std::vector<std::string_view> views(above.begin(), above.end());
    // A column count past the text, such as 4 for a three-character line, shows how colouring
    // continues beyond the line's end.
    const int32_t last = columns < 0 ? int32_t(line.size()) : columns;
    ColorLine(line, views, s, 1, last, colors, attrs);
    Colored out;
    // Columns are 1-based; index 0 of the arrays is never read.
    for (int32_t c = 1; c <= last; ++c) {
        out.fg += key(colors[std::size_t(c)].Text);
        const TFontStyles st = attrs[std::size_t(c)];
        // One letter per column, so bold hides italic and italic hides underline where several are
        // set.
        out.styles += st & fsBold ? 'b' : st & fsItalic ? 'i' : st & fsUnderline ? 'u' : '.';
    }
    return out;
}

// A table row: a label printed on failure, the lines above, the coloured line, the expected keys
// and optional styles; empty styles skip the style check.
struct ColorRow {
    const char *id;
    std::vector<std::string> above;
    std::string line;
    std::string fg;
    std::string styles = {};
};

// Turns on highlighting of HTML tags, values, entities and mail quotes, on which the tag, entity
// and quote rows of the table depend.
TLineColorSettings withHtml()
{
    TLineColorSettings s;
    s.SetB = hlHtmlTags | hlHtmlValues | hlHtmlEntities | hlMailQuotes;
    return s;
}

TEST(LineColors, Table)
{
    // Rows with lines above check what carries over from earlier lines: a comment continuation, a
    // heading paragraph, an open style toggle and the quote level.
    const ColorRow rows[] = {
        {"comment line", {}, "..note", "DDcccc"},
        {"comment continuation", {"..note that goes"}, "on here", "ccccccc"},
        {"dot command and parameter", {}, ".LM 10", "DDDppp"},
        {"macro line", {}, ".A:=x y", "DD..ppp"},
        {"heading paragraph", {".2 Title"}, "more", "hhhh"},
        {"title counts as heading", {".ti Top"}, "more", "hhhh"},
        {"bold toggle carries the style", {}, "a\x02" "bc\x02" "d", ".T..T.", ".bbbb."},
        {"empty pair stays uncoloured", {}, "a\x02\x02" "b", "...."},
        {"toggles carry over the paragraph", {"x\x19" "y"}, "zz\x19", "..T", "iii"},
        {"other toggle colours its text", {}, "\x14" "ab\x14", "TggT"},
        {"special character", {}, "a\x10" "b", ".T."},
        {"soft space", {}, "a\xb0" "b", ".~."},
        {"quote level 1 ignores the last character", {">>"}, "text", "1111"},
        {"quote level 2 with a blank between", {}, "> > x", "22222"},
        {"quote level 3", {}, ">>>x", "3333"},
        {"tag, value and inner quote", {}, "<a h=\"x'y'\">", "<ttttvvqqqv<"},
        {"entity", {}, "a&amp;b", ".&&&&&."},
    };
    for (const ColorRow &r : rows) {
        const Colored got = colorOf(r.line, r.above, withHtml());
        EXPECT_EQ(got.fg, r.fg) << r.id;
        if (!r.styles.empty()) {
            EXPECT_EQ(got.styles, r.styles) << r.id;
        }
    }
}

// A page-break line gives the same pair to every requested column, the three of the text and the
// three past it; the next call then shows that columns past a two-character line are reset to the
// pair 0 and 1.
TEST(LineColors, PageBreakLineAndColumnsBeyondTheText)
{
    TColorArray colors{};
    TAttributeArray attrs{};
    EXPECT_EQ(ColorLine(".pa", {}, TLineColorSettings{}, 1, 6, colors, attrs), TLineClass::PageBreak);
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(colors[std::size_t(c)].Text, 56) << c;
        EXPECT_EQ(colors[std::size_t(c)].Background, 57) << c;
    }
    ColorLine("ab", {}, TLineColorSettings{}, 1, 6, colors, attrs);
    for (int c = 3; c <= 6; ++c) {
        EXPECT_EQ(colors[std::size_t(c)].Text, 0);
        EXPECT_EQ(colors[std::size_t(c)].Background, 1);
    }
}

// With the underline option cleared, text between the toggles takes the 'g' colour and no style;
// with defaults it keeps the default colour and the toggles and text are underlined.
TEST(LineColors, UnderlineOffMakesTextBetweenToggles)
{
    TLineColorSettings s;
    s.SetA &= ~hlUnderline;
    const Colored off = colorOf("\x13" "ab\x13", {}, s);
    EXPECT_EQ(off.fg, "TggT");
    EXPECT_EQ(off.styles, "....");
    const Colored on = colorOf("\x13" "ab\x13", {}, TLineColorSettings{});
    EXPECT_EQ(on.fg, "T..T");
    EXPECT_EQ(on.styles, "uuuu");
}

// In marker mode a caret followed by a letter from PrinterControlChars is a toggle: in
// "a^Bbold^Bc" both toggle columns get 'T' and bold runs from the first B through the closing B;
// "B^x" colours nothing because x is not among the letters.
TEST(LineColors, MarkerLineMode)
{
    TLineColorSettings s;
    s.MarkerLineMode = true;
    s.PrinterControlChars = "BSYTVX"; // the profile's letters
    s.SoftSpaceChar = '~';
    const Colored c = colorOf("a^Bbold^Bc", {}, s);
    EXPECT_EQ(c.fg, ".TT....TT.");
    EXPECT_EQ(c.styles, "..bbbbbbb.");
    EXPECT_EQ(colorOf("B^x", {}, s).fg, "...");
    s.SetA &= ~hlBold;
    EXPECT_EQ(colorOf("a^Bbold^Bc", {}, s).styles, "..........") << "the option is off";
}

// The line has three characters but four columns are asked for; the fourth, past the text, is
// italic too.
TEST(LineColors, ItalicLeansIntoTheNextColumn)
{
    const Colored c = colorOf("\x19" "ab", {}, TLineColorSettings{}, 4);
    EXPECT_EQ(c.styles, "iiii");
}

// With colouring off every column keeps the default, even for a dot command.
TEST(LineColors, ColouringOffLeavesTheDefaultPair)
{
    TLineColorSettings s;
    s.ColouringOn = false;
    EXPECT_EQ(colorOf(".LM 5", {}, s).fg, ".....");
}

// A marker followed by a word colours the marker and the word up to the blank; with a colon after
// the marker, as in "\\:two words; x", the entry runs to the semicolon, which is coloured like the
// marker.
TEST(LineColors, IndexEntries)
{
    TLineColorSettings s;
    s.IndexChar = '\\';
    EXPECT_EQ(colorOf("a \\word b", {}, s).fg, "..Txxxx..");
    EXPECT_EQ(colorOf("\\:two words; x", {}, s).fg, "TTxxxxxxxxxT..");
    s.SetA &= ~hlIndexEntries;
    EXPECT_EQ(colorOf("a \\word b", {}, s).fg, ".........");
}

// An index missing from a palette table yields the sentinel 0xFFFFFFFF: the light scheme has no
// entry 10, while the dark scheme mixes entry 10 with the background it is given.
TEST(ColorSchemes, LightAndDarkTables)
{
    const auto find = [](const TPaletteEntries &e, int index) -> TColor {
        for (const auto &[i, c] : e)
            if (i == index)
                return c;
        return 0xFFFFFFFFu;
    };
    const TPaletteEntries light = LightSchemeColors();
    EXPECT_EQ(find(light, 60), 16777215u);
    EXPECT_EQ(find(light, 56), 16777215u);
    EXPECT_EQ(find(light, 57), MixColors(128, 16777215));
    EXPECT_EQ(find(light, 10), 0xFFFFFFFFu) << "light keeps the general line-type colours";
    const TPaletteEntries dark = DarkSchemeColors(0x202020);
    EXPECT_EQ(find(dark, 60), SwapRedBlue(128));
    EXPECT_EQ(find(dark, 10), MixColors(65535, 0x202020));
    EXPECT_EQ(find(dark, 57), MixColors(255, 0x202020));
    EXPECT_EQ(find(dark, 73), 32768u);
}

} // namespace
