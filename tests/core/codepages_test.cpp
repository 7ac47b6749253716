/*
 * Checks the tables between code page 850 and code page 1252, the UTF-8 forms of 1252, and the
 * in-place, short-string and buffer conversions built on them. Table tests check single rows and
 * whole-table properties: which 1252 bytes turn into blanks, and which 850 bytes survive a round
 * trip. Short conversions must cut between characters and bring undefined 1252 bytes back. Buffer
 * conversions must turn each broken or unheld UTF-8 sequence into '?' without reading past the
 * string's size. Utf8ToCodePageBuffer and TableLoss must count what is lost. The helpers in the
 * anonymous namespace build byte inputs and check UTF-8 outputs.
 */
#include "frame/codepages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Each int is cast to char, so bytes above 0x7F and embedded NULs can be written; bytes({0x84, 0})
// is a 2-byte string that a string literal would cut at the NUL.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s.push_back(static_cast<char>(b));
    return s;
}

// Bytes that keep their value from 850 to 1252 (box drawing, shading, and a
// few whose characters 1252 would have).
bool keepsItsValue(int c)
{
    // DosToAnsiTable leaves these bytes unchanged, for example 0xC4 stays 0xC4. For most of them
    // AnsiToDosTable then gives 1252's own character at that value, for example 0xC4 becomes 0x8E.
    // They therefore cannot make the 850 round trip.
    return c == 0x9F || (c >= 176 && c <= 180) || (c >= 185 && c <= 189) || (c >= 192 && c <= 197)
           || (c >= 200 && c <= 206) || (c >= 217 && c <= 220) || c == 223 || c == 242 || c == 255;
}

// Every sequence complete: a lead byte followed by as many continuation
// bytes as it announces.
bool isWholeUtf8(const std::string &text)
{
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // The length is read from the lead byte's top bits: 0xxxxxxx gives 1, 110xxxxx gives 2,
        // 1110xxxx gives 3 and 11110xxx gives 4. A continuation byte or 0xF8 and above gives 0,
        // which rejects the text. For example, 0xE2 >> 4 is 0xE, so 3.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the string counts as broken; this is what the
        // truncation test relies on.
        if (length == 0 || i + length > text.size())
            return false;
        // Every byte after the lead must carry the 10xxxxxx pattern.
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace

TEST(CodePageTables, DosToAnsiTellingRows)
{
    // Pairs of (850 byte, 1252 byte) that tell the tables apart. They cover umlauts, 0xD5 for the
    // euro at 0x80, and both 0xBF and 0xAA landing on 0xAC. Box-drawing bytes, ASCII and NUL stay
    // unchanged.
    const std::pair<int, int> rows[] = {
        {0x80, 0xC7}, {0x81, 0xFC}, {0x84, 0xE4}, {0x8E, 0xC4}, {0x94, 0xF6}, {0x99, 0xD6},
        {0x9A, 0xDC}, {0xE1, 0xDF}, {0xF8, 0xB0}, {0xD5, 0x80}, {0xFE, 0x95}, {0xBF, 0xAC},
        {0xAA, 0xAC}, {0xC4, 0xC4}, {0xBD, 0xBD}, {0xFF, 0xFF}, {0x9F, 0x9F}, {'A', 'A'}, {0, 0},
    };
    for (auto [dos, ansi] : rows)
        EXPECT_EQ(DosToAnsiTable[dos], ansi) << std::hex << dos;
}

TEST(CodePageTables, AnsiToDosResults)
{
    // The reverse table is not the inverse of the first. Typographic quotes fold to ASCII '"' and
    // '\'', 0xBD goes to 0xAB, and 0xFF goes to 0x98.
    const std::pair<int, int> rows[] = {
        {0x80, 0xD5}, {0x95, 0xFE}, {0xAC, 0xAA}, {0xB0, 0xF8}, {0xBD, 0xAB}, {0xFF, 0x98},
        {0x9F, 0x9F}, {0xC4, 0x8E}, {0x93, '"'}, {0x84, '"'}, {0x92, '\''}, {0x82, '\''},
        {0xE4, 0x84}, {0xDF, 0xE1}, {'z', 'z'},
    };
    for (auto [ansi, dos] : rows)
        EXPECT_EQ(AnsiToDosTable[ansi], dos) << std::hex << ansi;
}

TEST(CodePageTables, AnsiCharactersWithoutOemPlaceBecomeSpaces)
{
    // The complete set of 1252 bytes that AnsiToDosTable sends to a blank: the blank itself, 0x81,
    // 0x83, 0x94, 0xA0, 0xA2 and the ranges 0x85–0x91 and 0x96–0x9E.
    std::set<int> expected = {0x20, 0x81, 0x83, 0x94, 0xA0, 0xA2};
    for (int c = 0x85; c <= 0x91; ++c)
        expected.insert(c);
    for (int c = 0x96; c <= 0x9E; ++c)
        expected.insert(c);
    std::set<int> spaces;
    // Comparing whole sets fails on a byte missing from the expected list as well as on an extra
    // one.
    for (int c = 0; c < 256; ++c)
        if (AnsiToDosTable[c] == 0x20)
            spaces.insert(c);
    EXPECT_EQ(spaces, expected);
}

TEST(CodePageTables, OemRoundTripHoldsOutsideTheKeptBytes)
{
    for (int c = 0; c < 256; ++c) {
        // 0xBF is skipped because it goes to 0xAC, and 0xAC comes back as 0xAA. Two 850 bytes
        // share one 1252 byte, so only one of them can return.
        if (keepsItsValue(c) || c == 0xBF)
            continue;
        EXPECT_EQ(AnsiToDosTable[DosToAnsiTable[c]], c) << std::hex << c;
    }
}

TEST(CodePageTables, StringConversionsInPlace)
{
    // The NUL in the middle must survive and the string must keep its 7 bytes. The second
    // conversion must restore the first input exactly.
    std::string s = bytes({0x84, 0x94, 0x81, 0xE1, 0xD5, 0x00, 'x'});
    DosToAnsiStr(s);
    EXPECT_EQ(s, bytes({0xE4, 0xF6, 0xFC, 0xDF, 0x80, 0x00, 'x'}));
    AnsiToDosStr(s);
    EXPECT_EQ(s, bytes({0x84, 0x94, 0x81, 0xE1, 0xD5, 0x00, 'x'}));

    // The quote mappings only go one way: 0x93, 0x84, 0x92 and 0x82 become ASCII quotes, while
    // 0x91 and 0x94 become blanks.
    std::string quotes = bytes({0x93, 0x84, 0x92, 0x82, 0x91, 0x94});
    AnsiToDosStr(quotes);
    EXPECT_EQ(quotes, "\"\"''  ");

    // A single byte shows the asymmetry. 850's 0xC4 stays 0xC4 in 1252, and converting that back
    // gives 0x8E, not the original byte.
    std::string line = bytes({0xC4});
    DosToAnsiStr(line);
    EXPECT_EQ(line, bytes({0xC4}));
    AnsiToDosStr(line);
    EXPECT_EQ(line, bytes({0x8E}));
}

TEST(CodePageTables, Utf8FormsAndLeadBytes)
{
    // ASCII and NUL take one byte. The euro takes three bytes (E2 82 AC) and ü takes two. The five
    // bytes 1252 leaves undefined have length 0.
    EXPECT_EQ(Cp1252Utf8Table['A'].length, 1);
    EXPECT_EQ(Cp1252Utf8Table[0].length, 1);
    const tUtf8Form euro = Cp1252Utf8Table[0x80];
    EXPECT_EQ(euro.length, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(euro.bytes), 3), "\u20AC");
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(Cp1252Utf8Table[0xFC].bytes), 2), "\u00FC");
    for (int c : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Cp1252Utf8Table[c].length, 0) << std::hex << c;

    // These are exactly the lead bytes of the UTF-8 forms of 1252's upper half. C2 and C3 cover
    // U+0080–U+00FF; C5, C6, CB and E2 cover the remaining characters at 0x80–0x9F.
    std::set<int> leads;
    for (int c = 0; c < 256; ++c)
        if (Utf8LeadByteMap[c])
            leads.insert(c);
    EXPECT_EQ(leads, (std::set<int>{0xC2, 0xC3, 0xC5, 0xC6, 0xCB, 0xE2}));
}

TEST(ShortConversions, UndefinedAnsiBytesMakeTheRoundTrip)
{
    // Here undefined 1252 bytes travel as the C1 code points of the same value and come back
    // unchanged. The buffer conversion below drops them instead.
    const std::string undefined = bytes({0x81, 0x8D, 0x8F, 0x90, 0x9D});
    const std::string utf8 = CP1252ToUTF8Short(undefined);
    EXPECT_EQ(utf8, "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(UTF8ToCP1252Short(utf8), undefined);

    std::string all;
    // All 128 odd byte values from 1 to 255 must survive the trip there and back.
    for (int c = 1; c < 256; c += 2)
        all.push_back(static_cast<char>(c));
    EXPECT_EQ(UTF8ToCP1252Short(CP1252ToUTF8Short(all)), all);
}

TEST(ShortConversions, ToUtf8IsCutBetweenCharacters)
{
    // "ab" plus 255 characters needs more than 255 UTF-8 bytes, so the output is cut before the
    // first character that no longer fits. With ä (2 bytes) that gives 2 + 126·2 = 254. With the
    // euro (3 bytes) it gives 2 + 84·3 = 254.
    for (int upper : {0xE4, 0x80}) {
        const std::string text(255, static_cast<char>(upper));
        const std::string out = CP1252ToUTF8Short("ab" + text);
        EXPECT_LE(out.size(), 255u);
        EXPECT_GE(out.size(), 253u);
        EXPECT_TRUE(isWholeUtf8(out)) << "valid UTF-8";
    }
    EXPECT_EQ(CP1252ToUTF8Short(bytes({'G', 'r', 0xF6, 0xDF, 'e'})), "Gr\u00F6\u00DFe");
}

TEST(ShortConversions, ToAnsiLeavesOutWhatTheCodePageCannotHold)
{
    // Characters 1252 lacks, such as U+2192, are left out with no replacement. The euro becomes
    // 0x80 and ™ becomes 0x99.
    EXPECT_EQ(UTF8ToCP1252Short("a\u2192b\u20AC"), bytes({'a', 'b', 0x80}));
    EXPECT_EQ(UTF8ToCP1252ShortByValue("\u00C4\u2122"), bytes({0xC4, 0x99}));
    // A lead byte at the end with no continuation is dropped.
    EXPECT_EQ(UTF8ToCP1252Short(bytes({'x', 0xC3})), "x");
    // The result is capped at 255 bytes, like the UTF-8 direction.
    EXPECT_EQ(UTF8ToCP1252Short(std::string(300, 'q')).size(), 255u);
}

TEST(BufferConversions, ToUtf8)
{
    struct Case { std::string in, out; };
    // Undefined 0x81 is dropped in this direction. A NUL does not end the work: the text after it
    // is converted too.
    const Case cases[] = {
        {bytes({0x41, 0x81, 0x00}), bytes({0x41, 0x00})},
        {bytes({0x00}), bytes({0x00})},
        {bytes({'G', 'r', 0xF6, 0xDF, 'e', 0x0D, 0x0A, 0x00}), std::string("Gr\u00F6\u00DFe\r\n") + '\0'},
        {bytes({0x80, 0x00, 0x80, 0x00}), std::string("\u20AC") + '\0' + "\u20AC" + '\0'},
    };
    for (const Case &c : cases) {
        std::string buffer = c.in;
        Cp1252ToUtf8Buffer(buffer);
        EXPECT_EQ(buffer, c.out);
    }
}

TEST(BufferConversions, ToAnsi)
{
    struct Case { const char *name; std::string in, out; };
    // Unlike the short conversion, the buffer version writes '?' for each sequence it cannot
    // place. The overlong C1 A1 gives two '?'. The 4-byte emoji gives one '?'. A cut sequence
    // gives one '?' and keeps the NUL after it. An empty string stays empty.
    const Case cases[] = {
        {"Gr\u00F6\u00DFe", std::string("Gr\u00F6\u00DFe") + '\0', bytes({'G', 'r', 0xF6, 0xDF, 'e', 0})},
        {"euro", bytes({0xE2, 0x82, 0xAC}), bytes({0x80})},
        {"arrow", bytes({'a', 0xE2, 0x86, 0x92, 'b', 0}), bytes({'a', '?', 'b', 0})},
        {"four-byte form", std::string("\U0001F600") + '\0', bytes({'?', 0})},
        {"lone lead before NUL", bytes({0xC3, 0x00}), bytes({'?', 0x00})},
        {"cut three-byte form", bytes({0xE2, 0x82, 0x00}), bytes({'?', 0x00})},
        {"lead at the very end", bytes({'a', 0xE2, 0x82}), bytes({'a', '?'})},
        {"stray continuation", bytes({0x9C, 'x'}), bytes({'?', 'x'})},
        {"overlong form", bytes({0xC1, 0xA1}), bytes({'?', '?'})},
        {"C1 controls keep their bytes", std::string("\u0081\u009D"), bytes({0x81, 0x9D})},
        {"empty buffer", bytes({0x00}), bytes({0x00})},
        {"nothing at all", std::string(), std::string()},
        {"CR LF lines", std::string("\u00E4\r\nb\r\n") + '\0', bytes({0xE4, 13, 10, 'b', 13, 10, 0})},
    };
    for (const Case &c : cases) {
        std::string buffer = c.in;
        Utf8ToCp1252Buffer(buffer);
        EXPECT_EQ(buffer, c.out) << c.name;
    }
}

TEST(BufferConversions, ReadsNoFurtherThanTheLength)
{
    // The lead byte is the last byte the buffer owns; the bytes after it in
    // memory would complete a euro sign if the conversion looked at them.
    const std::string memory = bytes({'a', 0xE2, 0x82, 0xAC});
    std::string buffer = memory.substr(0, 2);
    Utf8ToCp1252Buffer(buffer);
    // The '?' shows the lead byte was judged incomplete at the string's size.
    EXPECT_EQ(buffer, bytes({'a', '?'}));
}

#include "tests/support/code_page_rows.h"

namespace {

TEST(UnicodeIntoCodePages, EveryCharacterOfTheCodePageArrivesAsItself)
{
    // With true, the target is 850. The whole 850 upper half, given as UTF-8, must come out as the
    // bytes 0x80–0xFF with nothing counted as lost.
    std::string oem = Cp850Upper + '\0';
    const CodePageLoss oemLoss = Utf8ToCodePageBuffer(oem, true);
    EXPECT_EQ(oem, UpperHalf + '\0');
    EXPECT_EQ(oemLoss.count, 0u);
    std::string ansi = Cp1252Upper + '\0';
    const CodePageLoss ansiLoss = Utf8ToCodePageBuffer(ansi, false);
    // 1252 has no characters at its five undefined bytes, so the expected output is UpperHalf
    // without them.
    std::string defined;
    for (const char c : UpperHalf)
        if (std::string("\x81\x8D\x8F\x90\x9D").find(c) == std::string::npos)
            defined += c;
    EXPECT_EQ(ansi, defined + '\0');
    EXPECT_EQ(ansiLoss.count, 0u);
}

TEST(UnicodeIntoCodePages, WhatTheCodePageLacksIsABlankAndCounted)
{
    // Here a character the target lacks becomes a blank and is counted once. For example, "a→b─c¢"
    // into 850 loses only the arrow, since ─ is 0xC4 and ¢ is 0xBD there. Into 1252 it loses two.
    // The last row's broken C3 and its emoji give one blank each.
    const struct {
        const char *utf8;
        bool oem;
        std::string expected;
        std::size_t lost;
    } rows[] = {
        {"a→b─c¢", true, "a b\xC4" "c\xBD", 1},
        {"a→b─c¢", false, "a b c\xA2", 2},
        {"Ÿ ƒ ‘x’", true, "  \x9F  x ", 3},
        {"Ÿ ƒ ‘x’", false, "\x9F \x83 \x91x\x92", 0},
        // A broken sequence, a character beyond the first plane.
        {"x\xC3" "y\xF0\x9F\x98\x80z", false, "x y z", 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.utf8);
        std::string text = std::string(row.utf8) + '\0';
        const CodePageLoss loss = Utf8ToCodePageBuffer(text, row.oem);
        EXPECT_EQ(text, row.expected + '\0');
        EXPECT_EQ(loss.count, row.lost);
        // In all of these rows the changed flag stays false.
        EXPECT_FALSE(loss.changed);
    }
}

TEST(UnicodeIntoCodePages, CodePageTextAsUtf8)
{
    EXPECT_EQ(CodePageToUtf8(UpperHalf, true), Cp850Upper);
    EXPECT_EQ(CodePageToUtf8(UpperHalf, false), Cp1252Upper);
}

// The stored tables count every character that does not arrive as itself:
// those that become blanks although the target has them, and those that
// become another character.
TEST(TableLoss, CountsEveryCharacterThatDoesNotArriveAsItself)
{
    // TableLoss counts the characters the stored tables do not carry across as themselves. The
    // kept byte is left out of the count: "\xB0\xB0x\xC4" counts only the 0xC4. Blanks for
    // characters the target lacks raise the count but not changed, as in "1252 lacks only".
    const struct {
        const char *name;
        std::string text;
        bool fromOem;
        unsigned char kept;
        std::size_t count;
        bool changed;
    } rows[] = {
        // ¢, ƒ and the no-break space become blanks, 0x81 is none, Ÿ becomes ƒ.
        {"1252 line", "\xA2 \x83 \xA0 \x81 \x9F", false, 0, 5, true},
        {"1252 lacks only", "\x96\x97\x85", false, 0, 3, false},
        {"1252 arrives", "\xE4\xF6\xFC\xDF\xC4\x80 \x93", false, 0, 1, true}, // the quote becomes '"'
        {"850 box drawing", "\xC4\xB3\xB0\xBD\x9F\xFF", true, 0, 6, true},
        {"850 arrives", "\x81\x84\x94\xE1\xD5\xF8", true, 0, 0, false},
        {"850 mark kept", "\xB0\xB0x\xC4", true, 0xB0, 1, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const CodePageLoss loss = TableLoss(row.text, row.fromOem, row.kept);
        EXPECT_EQ(loss.count, row.count);
        EXPECT_EQ(loss.changed, row.changed);
    }
}

} // namespace
