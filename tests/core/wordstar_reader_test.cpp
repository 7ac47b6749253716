// The WordStar reader, byte for byte, on small hand-built files.
#include "document/wordstar_reader.h"
#include "tests/support/justified_wordstar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::string rep(size_t n, char c) { return std::string(n, c); }

// A version 5-7 embedded command: 1D, length, type, five data bytes, the
// text, CR LF, the length again, 1D. Positions count from the first length byte.
std::string noteCommand(const std::string &text, int type = 4)
{
    const int length = int(text.size()) + 11; // the closing CR stands at length - 2
    std::string cmd = "\x1D"s;
    cmd += char(length & 0xFF);
    cmd += char(length >> 8);
    cmd += char(type);
    cmd += std::string(5, '\0');
    cmd += text;
    cmd += "\r\n";
    cmd += char(length & 0xFF);
    cmd += char(length >> 8);
    cmd += '\x1D';
    return cmd;
}

// A tab command of the given fill and width.
std::string tabCommand(char fill, unsigned char width)
{
    return "\x1D\x0B\x00\x09\x00\x00\x00\x00"s + fill + char(width) + "\x00\x0B\x00\x1D"s;
}

const std::string kHeading2 = "\x1D\x08\x00\x0D\x00\x00\x02\x00\x08\x00\x1D"s;
const std::string kType21 = "\x1D\x06\x00\x15\x00\x00\x06\x00\x1D"s;

struct ReadRow {
    const char *id;
    std::string file;
    std::string expected;
    bool unwrapped = false;
    bool distinguishTabs = false;
    bool mixedSnowChars = false;
    int64_t hyphens = 0;
};

std::vector<ReadRow> readRows()
{
    const std::string tab3 = tabCommand('#', 3);
    // Nested: a note whose text holds a tab command of width 2.
    const std::string nestedTab = tabCommand(' ', 2);
    auto nested = [&](char first) {
        return "\x1D\x1C\x00\x04\x00\x00\x00\x00\x00"s + first + nestedTab + "BC\r\n\x1C\x00\x1D"s;
    };
    return {
        {"soft return joins", "ABC\x8D\nDEF\r\n", "ABC DEF\r\n"},
        {"soft return unwrapped", "ABC\x8D\nDEF\r\n", "ABC \r\nDEF\r\n", true},
        {"soft return after blank", "ABC \x8D\nDEF\r\n", "ABC DEF\r\n"},
        {"soft hyphen at soft return", "ABC\x1F\x8D\nDEF\r\n", "ABCDEF\r\n", false, false, false, 1},
        {"soft hyphen unwrapped", "ABC\x1F\x8D\nDEF\r\n", "ABC\xF0\r\nDEF\r\n", true, false, false, 1},
        {"high bit and escapes", "\xC1\x1B\x84\x1C\x1B\x15\x1C\r\n", "A\x84\xF5\r\n"},
        {"superscripts", "x\x14" "2\x14y\x14" "3\x14\r\n", "x\xFDy\xFC\r\n"},
        {"two hyphens", "Hy\x1Fphen\x8D\nan\x1Fother\r\n", "Hyphen another\r\n", false, false, false, 2},
        {"two hyphens unwrapped", "Hy\x1Fphen\x8D\nan\x1Fother\r\n", "Hy\xF0phen \r\nan\xF0other\r\n", true,
         false, false, 2},
        {"heading dot commands", ".I2 Heading\r\n.i7 x\r\n", ".2 Heading\r\n.i7 x\r\n"},
        // After a joining soft return the paragraph goes on: no dot line there.
        {"dot command after a soft return", "a \x8D\n.I2 b  \x10  \r\n", "a .I2 b  \x10  \r\n"},
        {"dot command after a soft return unwrapped", "a \x8D\n.I2 b\r\n", "a \r\n.2 b\r\n", true},
        {"dot line blanks", ".HE Title  \r\ntext  \r\n", ".HE Title\xB0\xB0\r\ntext  \r\n"},
        {"dot line blanks unwrapped", ".HE Title  \r\ntext  \r\n", ".HE Title\xB0\xB0\r\ntext\r\n", true},
        {"soft spaces first line", "\xA0\xA0Text word\x8D\n\xA0\xA0more\r\n", "\xB0\xB0Text word more\r\n"},
        {"soft spaces unwrapped", "\xA0\xA0Text word\x8D\n\xA0\xA0more\r\n", "\xB0\xB0Text word \r\n\xB0\xB0more\r\n",
         true},
        {"NUL and EOF bytes", "a\x00" "b\x1A\r\n"s, "a\x10" "b\r\n"},
        {"note", "See" + noteCommand(" Note") + " here\r\n", "See[Note] here\r\n"},
        {"tab distinguished", "a" + tab3 + "b\r\n", "a   b\r\n", false, true},
        {"tab as soft spaces", "a" + tab3 + "b\r\n", "a\xB0\xB0\xB0" "b\r\n"},
        {"tab other fill", "a" + tabCommand('.', 3) + "b\r\n", "a\xB0\xB0\xB0" "b\r\n", false, true},
        {"tab width FF", "a" + tabCommand('#', 0xFF) + "b\r\n", "a b\r\n"},
        {"tab width 0", "a" + tabCommand('#', 0) + "b\r\n", "a b\r\n", false, true},
        // A tab after text stays between its words, also in a joined line.
        {"tab after joined line", "x\x8D\n" "a" + tab3 + "b\r\n", "x a\xB0\xB0\xB0" "b\r\n"},
        {"heading level", kHeading2 + " Intro text\r\n", ".2\r\nIntro text\r\n"},
        {"heading level, no blank", kHeading2 + "Intro text\r\n", ".2\r\nIntro text\r\n"},
        {"type 21", "a" + kType21 + "b\r\n", "a\x01" "b\r\n"},
        {"soft spaces after command", "a" + kType21 + "\r\n\xA0\xA0" "b\r\n", "a\x01\r\nb\r\n"},
        {"mixed snow chars", "a" + kType21 + "\r\n\xA0\xA0" "b\r\n", "a\x01\r\n\xB0\xB0" "b\r\n", false, false, true},
        {"nested tab", nested('A') + "\r\n", "[A\xB0\xB0" "BC]\r\n"},
        {"nested tab distinguished", nested('A') + "\r\n", "[A  BC]\r\n", false, true},
        {"nested command suppressed", nested(' ') + "\r\n", "[BC]\r\n"},
        // Notes whose length byte means something to the character rules.
        {"note of length 26", "X" + noteCommand("abcdefghijklmno") + "YZ\r\n", "X[abcdefghijklmno]YZ\r\n"},
        {"note of length 27", "X" + noteCommand("abcdefghijklmnop") + "YZ\r\n", "X[abcdefghijklmnop]YZ\r\n"},
        {"note of length 31", "X" + noteCommand("abcdefghijklmnopqrst") + "YZ\r\n",
         "X[abcdefghijklmnopqrst]YZ\r\n"},
        {"note of length 0x8D", "X" + noteCommand(rep(131, 'n')) + "YZ\r\n", "X[" + rep(131, 'n') + "]YZ\r\n"},
        {"short command", "Hello\x1D\x05\x00\x04\x00\x00\x00\x1D\r\n"s, "Hello[]\r\n"},
        {"short command first", "\x1D\x05\x00\x04\x00\x00\x00\x1D\r\n"s, "[]\r\n"},
        {"0x80 is no NUL", "a\x80" "b\r\n", "a\x10" "b\r\n"},
        // A heading level's character that a file cannot hold again (the
        // byte that opens a command) is left out; one that would be a NUL
        // is the NUL's character.
        {"heading level of the command byte", "\x1D\x00\x00\x0D\x00\x08\xED\x1D"s, ".\r\n"},
        {"heading level of the command byte with the top bit", "\x1D\x08\x00\x0D\x00\x00\x6D\x00\x08\x00\x1D"s,
         ".\r\n"},
        {"heading level of a NUL", "\x1D\x08\x00\x0D\x00\x00\xD0\x00\x08\x00\x1D"s, ".\x10\r\n"},
        {"escaped NUL is no NUL", "a\x1B\x00\x1C" "b\r\n"s, "a\x10" "b\r\n"},
        {"empty file", "", ""},
        // Line ends of other systems: each becomes CR LF, soft returns too.
        {"LF only", "one\ntwo\nthree\n", "one\r\ntwo\r\nthree\r\n"},
        {"CR only", "one\rtwo\rthree\r", "one\r\ntwo\r\nthree\r\n"},
        {"CR only, no closing line end", "one\rtwo", "one\r\ntwo"},
        {"mixed line ends", "a\r\nb\nc\rd\n\n", "a\r\nb\r\nc\r\nd\r\n\r\n"},
        {"LF only soft return", "ABC\x8D\nDEF\n", "ABC DEF\r\n"},
        {"LF only soft return unwrapped", "ABC\x8D\nDEF\n", "ABC \r\nDEF\r\n", true},
        {"CR only soft return", "ABC\x8D\rDEF\r", "ABC DEF\r\n"},
        {"CR only soft return unwrapped", "ABC\x8D\rDEF\r", "ABC \r\nDEF\r\n", true},
        {"soft return with CR LF", "ABC\x8D\r\nDEF\n", "ABC DEF\r\n"},
        {"soft return with CR LF unwrapped", "ABC\x8D\r\nDEF\n", "ABC \r\nDEF\r\n", true},
        {"CR only dot line", ".HE Title  \r.I2 x\rtext  \r", ".HE Title\xB0\xB0\r\n.2 x\r\ntext  \r\n"},
        {"LF only soft spaces", "\xA0\xA0Text\n\xA0more\n", "\xB0\xB0Text\r\n\xB0more\r\n"},
        {"CR only before a note", "a\r" + noteCommand(" Note") + "\r", "a\r\n[Note]\r\n"},
        {"escaped line end stays", "a\x1B\n\x1C" "b\r\n", "a\nb\r\n"},
        // An ESC that no FS closes after its character, and a soft return
        // without its line end, are read as any other control byte is: the
        // bytes after them are text.
        {"stray ESC", "Before \x1B after\r\n", "Before \x1B after\r\n"},
        {"stray ESC before a line end", "Line two \x1B\r\nLine three\r\n", "Line two \x1B\r\nLine three\r\n"},
        {"stray ESC with the top bit", "a\x9Bxy\r\n", "a\x1Bxy\r\n"},
        {"stray ESC before an escape", "a\x1B\x1B\x81\x1C" "b\r\n", "a\x1B\x81" "b\r\n"},
        {"escape without its FS", "a\x1B\x84z\r\n", "a\x1B\x04z\r\n"},
        {"stray ESC at the end", "ab\x1B", "ab\x1B"},
        {"ESC, character and the end", "ab\x1B" "c", "ab\x1B" "c"},
        {"stray ESC before a note", "a\x1B" + noteCommand(" Note") + "\r\n", "a\x1B[Note]\r\n"},
        {"soft return without its line end", "CR\x8Dwithout\r\n", "CR without\r\n"},
        {"soft return without its line end unwrapped", "CR\x8Dwithout\r\n", "CR \r\nwithout\r\n", true},
        {"soft return at the end", "ab\x8D", "ab "},
        {"soft return before an escape", "ab\x8D\x1B\x81\x1C" "c\r\n", "ab \x81" "c\r\n"},
        // Justified WordStar 4 paragraphs: the padding between words goes,
        // a leading run stays the indent.
        {"justified paragraph", justified_wordstar::Paragraph(), justified_wordstar::ParagraphText() + "\r\n"s},
        {"justified, indented", justified_wordstar::IndentedParagraph(),
         "\xB0\xB0\xB0\xB0"s + justified_wordstar::IndentedParagraphText() + "\r\n"},
        {"padding after text", "\xA0 \xA0x \xA0\xA0y\xA0z\r\n", "\xB0 \xB0x y\xB0z\r\n"},
        {"hanging indent stays", "1.\xA0\xA0\xA0word\x8D\n\xA0\xA0\xA0\xA0\xA0more\r\n", "1.\xB0\xB0\xB0word more\r\n"},
        // Soft spaces that start a joined line are its indent; after text
        // they keep its words apart.
        {"soft space after text in a joined line", "One two \x8D\n\xA0\xA0isV\xA0WordStar \xA0x\r\n",
         "One two isV\xB0WordStar x\r\n"},
        // A run the writer cut goes on where it was cut, its soft spaces too.
        {"soft spaces after a cut", "\xA0\xA0" "ab\x1F\x1F\x8D\n\xA0\xA0" "cd\r\n", "\xB0\xB0" "ab\xB0\xB0" "cd\r\n"},
        // 0x1D with the top bit would be a character no file holds.
        {"0x9D", "a\x9D" "b\r\n", "ab\r\n"},
        {"padding on each hard line", "a \xA0" "b\r\n\xA0" "c \xA0" "d\r\n", "a b\r\n\xB0" "c d\r\n"},
        {"padding after an escape", "\x1B\x84\x1C \xA0x\r\n", "\x84 x\r\n"},
        {"padding mixed snow chars", "\xA0x \xA0y\r\n", "\xB0x y\r\n", false, false, true},
        {"tab after text", "a" + tab3 + "b \xA0" "c\r\n", "a\xB0\xB0\xB0" "b c\r\n"},
        // Two soft hyphens: the writer's cut inside a run without blanks.
        {"cut mark", "abc\x1F\x1F\x8D\ndef\r\n", "abcdef\r\n"},
        {"cut mark unwrapped", "abc\x1F\x1F\x8D\ndef\r\n", "abc\r\ndef\r\n", true},
        {"three soft hyphens", "ab\x1F\x1F\x1F" "c\r\n", "abc\r\n", false, false, false, 1},
        // Found by the fuzz target: soft hyphens cut off with a note's closing
        // bytes, then a pair of them; the count never goes below zero.
        {"hyphen pair after a note's closing", "\x02S\x00 ;Se.\x1D\x10\x00\x04\x00\x02\x02S'eez\x10\x00\x04\x00\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1F/\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1F\x1F"s,
         "\x02S\x10 ;Se.[eez\x10\x10]/", false, true, false, 1},
        // A formatted document keeps its lines as they stand, padding too.
        {"justified, formatted", "a \xA0" "b\x8D\nc \xA0" "d\r\n", "a \xB0" "b \r\nc \xB0" "d\r\n", true},
    };
}

TEST(WordStarReader, FixtureTable)
{
    for (const ReadRow &row : readRows()) {
        SCOPED_TRACE(row.id);
        WsReadOptions options;
        options.unwrapped = row.unwrapped;
        options.distinguishTabs = row.distinguishTabs;
        options.mixedSnowChars = row.mixedSnowChars;
        const WsReadResult result = ReadWordStar(row.file, options);
        EXPECT_EQ(result.text, row.expected);
        EXPECT_EQ(result.hyphens, row.hyphens);
        EXPECT_EQ(result.problems, 0);
    }
}

TEST(WordStarReader, SoftSpaceCharacterOfTheDocument)
{
    WsReadOptions options;
    options.softChar = '~';
    EXPECT_EQ(ReadWordStar("\xA0\xA0x\r\n", options).text, "~~x\r\n");
    options.softChar = 0; // no soft-space character: soft spaces vanish, never a NUL
    EXPECT_EQ(ReadWordStar("\xA0\xA0x\r\n", options).text, "x\r\n");
}

// The text cannot tell a soft space from a character of the same byte: the
// bytes a character of a file's text can be are known before it is read, so
// that its soft spaces get a byte none of them is.
TEST(WordStarReader, NamesTheBytesItsCharactersCanBe)
{
    // A heading command of level 128 writes '0' + 128, the degree sign.
    const std::string heading128 = "\x1D\x08\x00\x0D\x00\x00\x80\x00\x08\x00\x1D"s;
    struct Row {
        std::string file;
        unsigned char byte;
        bool named;
    } const rows[] = {
        {"\xA0\xA0x \x1B\x81\x1C\r\n", 0xB0, false},
        {"\xA0One shade \x1B\xB0\x1C\r\n", 0xB0, true},
        {"\xA0One shade \x9B\xB0\x1C\r\n", 0xB0, true},
        {"\x1B\xFF\x1C\r\n", 0xFF, true},
        {"\x1B\xFF\x1C\r\n", 0xFE, false},
        {"\xA0\xA0~x\r\n", '~', true},
        {"\xA0\xA0\xF0\xB0 plain text run with the top bit set\r\n", 0xB0, false},
        {heading128, 0xB0, true},
        {"\x1B\x15\x1C", 0xF5, true},
        {"", 0xF0, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.file);
        EXPECT_EQ(WsTextBytes(r.file).test(r.byte), r.named);
        if (r.named)
            continue;
        // Read with the byte for soft spaces, its marks are the soft spaces.
        WsReadOptions options;
        options.softChar = r.byte;
        WsReadOptions dropped = options;
        dropped.softChar = 0;
        std::string text = ReadWordStar(r.file, options).text;
        text.erase(std::remove(text.begin(), text.end(), char(r.byte)), text.end());
        EXPECT_EQ(text, ReadWordStar(r.file, dropped).text);
    }
}

// Whatever a file holds, its text holds no byte WsTextBytes does not name.
TEST(WordStarReader, TextBytesAreAmongThoseNamed)
{
    std::mt19937 random(1066);
    const std::vector<std::string> pieces = {"word ", "\r\n", "\x1B", "\x9B", "\x1C", "\x1D", "\x8D\n", "\xA0",
                                             "\x14" "2\x14", "\x1F", ".I3", noteCommand("in a note"),
                                             tabCommand(' ', 2), kHeading2, kType21};
    for (int doc = 0; doc < 3000; ++doc) {
        std::string file;
        const int count = 1 + int(random() % 30);
        for (int i = 0; i < count; ++i) {
            if (random() % 3 == 0)
                file += char(random() % 256);
            else
                file += pieces[random() % pieces.size()];
        }
        if (random() % 4 == 0) {
            // A heading command of any level.
            std::string heading = kHeading2;
            heading[6] = char(random() % 256);
            file.insert(random() % (file.size() + 1), heading);
        }
        WsReadOptions options;
        options.unwrapped = random() % 2;
        options.distinguishTabs = random() % 2;
        options.mixedSnowChars = random() % 2;
        options.softChar = 0;
        const std::bitset<256> named = WsTextBytes(file);
        for (const char c : ReadWordStar(file, options).text)
            ASSERT_TRUE(named.test(static_cast<unsigned char>(c))) << "document " << doc << " byte " << int(c & 0xFF);
    }
}

TEST(WordStarReader, OverlongCommandIsGivenUpOnceAndReadAsText)
{
    const std::string file = "\x1D\xFF\xFF\x04"s + rep(25000, 'a');
    const WsReadResult result = ReadWordStar(file, {});
    EXPECT_EQ(result.problems, 1);
    // The text before the limit and after it; only the five data bytes are gone.
    EXPECT_EQ(result.text, "[" + rep(25000 - 5, 'a'));
}

TEST(WordStarReader, EndOfFileInsideCommandEndsIt)
{
    const WsReadResult result = ReadWordStar("\x1D\xFF\xFF\x04"s + rep(100, 'a'), {});
    EXPECT_EQ(result.problems, 0);
    EXPECT_EQ(result.text, "[" + rep(95, 'a'));
    EXPECT_EQ(ReadWordStar("x\x1D", {}).text, "x");
    EXPECT_EQ(ReadWordStar("x\x1D\x20", {}).text, "x");
}

TEST(WordStarReader, NestingPastEightLevelsIsGivenUp)
{
    // Nine notes open inside each other, each with a huge length.
    std::string file;
    for (int i = 0; i < 9; ++i)
        file += "\x1D\xFF\x7F\x04\x00\x00\x00\x00\x00" "x"s;
    file += "tail";
    const WsReadResult result = ReadWordStar(file, {});
    EXPECT_EQ(result.problems, 1);
    EXPECT_EQ(result.text.find('\0'), std::string::npos);
    EXPECT_NE(result.text.find("tail"), std::string::npos);
}

TEST(WordStarReader, OutputNeverHoldsNul)
{
    std::string every;
    for (int b = 0; b < 256; ++b) {
        every += char(b);
        every += "\x1B"s + char(b) + "\x1C"s;
    }
    for (bool unwrapped : {false, true}) {
        WsReadOptions options;
        options.unwrapped = unwrapped;
        EXPECT_EQ(ReadWordStar(every, options).text.find('\0'), std::string::npos);
    }
}

TEST(WordStarReader, PlainRunsReadAsByteByByte)
{
    // Documents strung together from the pieces the rules look back at (ESC,
    // dot lines and ".I" digits, soft returns, spaces and hyphens, the 0x14
    // pairs, commands) between plain words, also with the top bit set: read
    // with runs copied at once and byte by byte, they must come out the same.
    const std::vector<std::string> pieces = {
        "word", "Word ", " ", "  ", "\r\n", "\n", "\r", ".", ".I", ".i", "I", "3", "7", ".I4", ".PA\r\n",
        "\x1b", "\x1b\x81\x1c", "\x9b", "\x8d", "\x8d\n", "\xa0", "\x1f", "\x14", "\x14" "2\x14", "\x14" "3\x14",
        "\xe5nd", "\xae", "\xc9", std::string(1, '\0'), "\x1a", "\x7f", noteCommand("note text"),
        tabCommand(' ', 3), tabCommand('.', 0), kHeading2, kType21};
    // Found by the fuzz target: a word copied at once after a pair of soft
    // hyphens must end the pair, or the soft return after the word joins as
    // if the pair stood right before it.
    for (const std::string file : {"\x1f\x1fx\x8d\xa0", "\x1f\x1fword\x8d\n\xa0next\r\n"}) {
        WsReadOptions byteByByte;
        byteByByte.plainRuns = false;
        EXPECT_EQ(ReadWordStar(file, {}).text, ReadWordStar(file, byteByByte).text);
    }
    std::mt19937 random(2024);
    for (int doc = 0; doc < 3000; ++doc) {
        std::string file;
        const int count = 1 + int(random() % 40);
        for (int i = 0; i < count; ++i)
            file += pieces[random() % pieces.size()];
        WsReadOptions options;
        options.unwrapped = random() % 2;
        options.softChar = random() % 3 == 0 ? 0 : 0xB0;
        options.distinguishTabs = random() % 2;
        options.mixedSnowChars = random() % 2;
        WsReadOptions byteByByte = options;
        byteByByte.plainRuns = false;
        const WsReadResult fast = ReadWordStar(file, options);
        const WsReadResult slow = ReadWordStar(file, byteByByte);
        ASSERT_EQ(fast.text, slow.text) << "document " << doc;
        ASSERT_EQ(fast.hyphens, slow.hyphens) << "document " << doc;
        ASSERT_EQ(fast.problems, slow.problems) << "document " << doc;
    }
}

} // namespace
