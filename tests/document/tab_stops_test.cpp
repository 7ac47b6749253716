// Tab stops from ".TB" lines and the alignment of fields to them.
#include "document/tab_stops.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string stopsText(const std::vector<TTabStop> &stops) { return TabStopsText(stops); }

TEST(ReadTabStops, Table)
{
    struct Row {
        const char *id;
        std::string line;
        std::string stops; // as the status text shows them
    };
    // A zero, a lone "#" or a "#" inside digits ends the list. A "#" before a number makes a
    // decimal stop, shown with its "#". Commas separate like blanks.
    const Row rows[] = {
        {"plain and decimal", ".TB 10 #30 45", ".TB 10 #30 45 "},
        {"lone hash ends the list", ".TB 10 # 20", ".TB 10 "},
        {"hash inside digits ends the list", ".tb 10 1#2 20", ".TB 10 "},
        {"zero ends the list", ".TB 10 0 20", ".TB 10 "},
        {"no numbers", ".TB", ".TB "},
        {"commas separate", ".TB 5,9,13", ".TB 5 9 13 "},
        {"above 255 ignored, not wrapped", ".TB 10 300 20", ".TB 10 20 "},
    };
    for (const Row &r : rows)
        EXPECT_EQ(stopsText(ReadTabStops(r.line)), r.stops) << r.id;
    // Without a ".TB" line there is one stop, at 4.
    EXPECT_EQ(stopsText(DefaultTabStops()), ".TB 4 ");
    // The dot is required; the letters may be of either case.
    EXPECT_TRUE(IsTabLine(".tB 4"));
    EXPECT_FALSE(IsTabLine("TB 4"));
}

// Sixty stops at 4, 8 … 240 are given.
TEST(ReadTabStops, ExcessStopsAreIgnored)
{
    std::string line = ".TB";
    for (int i = 1; i <= 60; ++i)
        line += " " + std::to_string(i * 4);
    const auto stops = ReadTabStops(line);
    ASSERT_EQ(stops.size(), kMaxTabStops);
    // The 49th stop, 196, is the last one kept; the stops from 200 on are dropped.
    EXPECT_EQ(stops.back().Column, 49 * 4);
}

TEST(AlignToTabStops, Table)
{
    // The separator byte used in every row.
    const char sep = char(176);
    struct Row {
        const char *id;
        std::string stops;
        std::string line;     // '|' stands for the separator
        std::string expected;
        TAlignResult result;
    };
    // Columns count from 1. For "ab|cd" and stop 10, "cd" must start at column 10, so seven
    // separators fill columns 3 to 9. A decimal stop at 30 puts "12.50" at columns 26 to 30, so 24
    // separators follow "x". A control byte takes no column: in the control-character row, c lands
    // at column 6.
    const Row rows[] = {
        {"field moves to the stop", ".TB 10", "ab|cd", "ab|||||||cd", TAlignResult::Aligned},
        {"already aligned", ".TB 10", "ab|||||||cd", "ab|||||||cd", TAlignResult::Unchanged},
        {"separators removed", ".TB 5", "a||||||||x", "a|||x", TAlignResult::Aligned},
        {"last separator stays", ".TB 3", "abcdef|x", "abcdef|x", TAlignResult::Unchanged},
        {"decimal stop ends the field at it", ".TB #30", "x|12.50", "x" + std::string(24, '|') + "12.50",
         TAlignResult::Aligned},
        {"control character shifts the text column", ".TB 6", "\x02" "ab\x02|c", "\x02" "ab\x02|||c",
         TAlignResult::Aligned},
        {"two fields", ".TB 4 8", "a|b|c", "a||b|||c", TAlignResult::Aligned},
    };
    // Rows use '|' for readability; both texts are turned into the real separator before the call.
    for (const Row &r : rows) {
        std::string line = r.line, expected = r.expected;
        for (char &c : line)
            if (c == '|')
                c = sep;
        for (char &c : expected)
            if (c == '|')
                c = sep;
        EXPECT_EQ(AlignToTabStops(line, ReadTabStops(r.stops), (unsigned char)sep, false), r.result) << r.id;
        EXPECT_EQ(line, expected) << r.id;
    }
}

// The first field is 200 characters long and the second 10, against stops at 250 and 255.
TEST(AlignToTabStops, StopsBeforePassingTheLineLimit)
{
    std::string line = std::string(200, 'a') + "|bbbbbbbbbb|c";
    for (char &c : line)
        if (c == '|')
            c = '\t';
    const std::string before = line;
    EXPECT_EQ(AlignToTabStops(line, ReadTabStops(".TB 250 255"), '\t', false), TAlignResult::TooLong);
    // A TooLong result leaves a line of at most 255 bytes, with its first field unchanged and no
    // text lost.
    EXPECT_LE(line.size(), 255u);
    EXPECT_EQ(line.substr(0, 200), before.substr(0, 200));
    EXPECT_NE(line.find('c'), std::string::npos);
}

TEST(AlignToTabStops, BoxCharactersSeparateInCodePage850)
{
    std::string line = "a\xb3" "b";
    // With the last argument true, the box byte separates fields like the tab: "b" moves to stop
    // 5, after the box byte at 2 and two tabs.
    EXPECT_EQ(AlignToTabStops(line, ReadTabStops(".TB 5"), '\t', true), TAlignResult::Aligned);
    EXPECT_EQ(line, "a\xb3\t\tb");
}

} // namespace
