// The status text of the caption.
#include "document/status_text.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusText, Table)
{
    struct Row {
        const char *id;
        TStatusParts parts;
        std::string text;
    };
    // Starts from one set of parts that every row shares and applies the row's change to a copy.
    const auto parts = [](auto change) {
        TStatusParts p;
        p.Col = 5;
        p.Line = 12;
        p.Paragraph = 3;
        p.FileName = "/home/u/a.ws";
        change(p);
        return p;
    };
    // The sum goes in as "(^U = …)" after the paragraph. A second view puts "(2)" after the name.
    // The German texts change the words but not where they stand.
    const Row rows[] = {
        {"plain", parts([](TStatusParts &) {}), "(5,12) Par 3 /home/u/a.ws"},
        {"modified", parts([](TStatusParts &p) { p.Modified = true; }), "(5,12 *) Par 3 /home/u/a.ws"},
        {"read only", parts([](TStatusParts &p) { p.ReadOnly = true; }), "(5,12) READ ONLY!  Par 3 /home/u/a.ws"},
        {"page part", parts([](TStatusParts &p) { p.Page = 3; p.PageLine = 12; }),
         "(5,12) Par 3 P3 L12 /home/u/a.ws"},
        {"column mode", parts([](TStatusParts &p) { p.ColumnMode = true; }), "(5,12) Par 3 COLUMN /home/u/a.ws"},
        {"sum", parts([](TStatusParts &p) { p.Sum = "12.5"; }), "(5,12) Par 3 (^U = 12.5) /home/u/a.ws"},
        {"second view", parts([](TStatusParts &p) { p.ViewNumber = 2; }), "(5,12) Par 3 /home/u/a.ws (2)"},
        {"german", parts([](TStatusParts &p) {
             p.German = true;
             p.ReadOnly = true;
             p.Page = 2;
             p.PageLine = 7;
             p.ColumnMode = true;
         }),
         "(5,12) NUR LESEN!  Abs 3 S2 Z7 SPALTE /home/u/a.ws"},
    };
    for (const Row &r : rows)
        EXPECT_EQ(BuildStatusText(r.parts), r.text) << r.id;
}

TEST(StatusText, LongNamesKeepTheirStartAndEnd)
{
    TStatusParts p;
    p.Paragraph = 1;
    p.FileName = "/home/writer/documents/novels/the-long-book/chapter-seventeen.ws";
    const std::string text = BuildStatusText(p);
    // The text is kept within kStatusTextLimit, counting one extra byte.
    EXPECT_LE(text.size() + 1, kStatusTextLimit);
    EXPECT_GE(text.size() + 1, kStatusTextLimit - 1);
    // Shortening keeps the name's first three characters ("/ho"), then "...", then its end.
    EXPECT_EQ(text.substr(0, 15), "(1,1) Par 1 /ho");
    EXPECT_EQ(text.substr(15, 3), "...");
    EXPECT_EQ(text.substr(text.size() - 20), "chapter-seventeen.ws");
}

TEST(StatusText, StatusPartIsNeverCutForTheName)
{
    // A 55-character status part leaves no room for "abc..." within 60: the
    // name shrinks to its shortest form and the caption grows instead.
    EXPECT_EQ(ShortenStatusName("abcdefghij", 55), "abc...");
    // Status part plus name fits here, so the name stays whole.
    EXPECT_EQ(ShortenStatusName("abcdefghij", 40), "abcdefghij");
    // Keeps "abc", "..." and as many final characters as fit.
    EXPECT_EQ(ShortenStatusName("abcdefghijklmnop", 48), "abc...lmnop");
    // A shortened form would be no shorter than this six-character name, so the name stays whole.
    EXPECT_EQ(ShortenStatusName("abcdef", 58), "abcdef");
}

} // namespace
