// The WordStar writer, byte for byte, and read/write round trips.
#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"
#include "tests/fuzz/wordstar_reader_fuzz.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::string words(int count, int from = 0)
{
    std::string text;
    for (int i = from; i < from + count; ++i) {
        if (!text.empty())
            text += ' ';
        text += "word" + std::string(1, char('0' + i / 10)) + char('0' + i % 10);
    }
    return text;
}

struct WriteRow {
    const char *id;
    std::string text;
    std::string expected;
    bool unwrapped = false;
    int32_t breakColumn = 78;
};

std::vector<WriteRow> writeRows()
{
    // 100 words of 6 letters: eleven words (76 bytes) to a physical line.
    std::string broken;
    for (int line = 0; line < 9; ++line)
        broken += words(11, line * 11) + " \x8D\n";
    broken += "word99\r\n";
    std::string hanging = "1.\xA0\xA0\xA0" "abcdefg";
    std::string blankPieces; // 600 blanks cut after the 79th blank, seven times
    for (int piece = 0; piece < 7; ++piece)
        blankPieces += std::string(79, ' ') + "\x8D\n";
    return {
        {"plain line", "ABC DEF\r\n", "ABC DEF\r\n"},
        {"unwrapped soft end", "ABC \r\nDEF\r\n", "ABC \x8D\nDEF\r\n", true, 250},
        {"byte table", "A\x84\xF5\xFD\xFC\xF0\x10\r\n", "A\x1B\x84\x1C\x1B\x15\x1C\x14" "2\x14\x14" "3\x14\x1F\x00\r\n"s},
        {"control bytes the reader would take", "A\x1A\x1B\x1F\x1E\r\n", "A\x1B\x1A\x1C\x1B\x1B\x1C\x1B\x1F\x1C\x1E\r\n"},
        {"soft spaces", "\xB0\xB0Text\r\n.HE a\xB0\xB0\r\n", "\xA0\xA0Text\r\n.HE a\r\n"},
        {"soft spaces in dot line", ".HE a\xB0z\r\n", ".HE a z\r\n"},
        {"trailing blanks wrapped", "text  \r\n", "text\r\n"},
        {"trailing blanks unwrapped", "text  \r\n", "text  \x8D\n", true, 250},
        // Blanks that end a line go, but not those that go on past a break:
        // the pieces before keep theirs, and the rest is kept with them.
        {"paragraph of blanks", std::string(600, ' ') + "\r\n", blankPieces + std::string(47, ' ') + "\r\n"},
        {"blanks past the break", "end." + std::string(100, ' ') + "\r\n",
         "end." + std::string(75, ' ') + "\x8D\n" + std::string(25, ' ') + "\r\n"},
        // Not broken where a soft space would follow nothing but blanks on
        // the next line of the file (the reader takes it for an indent).
        {"blanks and soft spaces past the break", std::string(80, ' ') + "\xB0 \xB0\r\n",
         std::string(80, ' ') + "\xA0 \xA0\r\n"},
        {"text after the break", std::string(80, ' ') + "x  \r\n", std::string(79, ' ') + "\x8D\n x\r\n"},
        // A line of blanks that reaches the break column with its line end
        // keeps them, as a longer one broken across lines does.
        {"77 blanks", std::string(77, ' ') + "\r\n", std::string(77, ' ') + "\r\n"},
        {"78 soft spaces", std::string(78, '\xB0') + "\r\n", std::string(78, '\xA0') + "\r\n"},
        {"76 blanks", std::string(76, ' ') + "\r\n", "\r\n"},
        // A CR or an LF that ends no line is a character of the text.
        {"escaped line ends", "A\rB\nC\r\r\nword \r\r\n",
         "A\x1B\r\x1C" "B\x1B\n\x1C" "C\x1B\r\x1C\r\nword \x1B\r\x1C\r\n"},
        {"hyphen at soft end unwrapped", "ABC\xF0\r\nDEF\r\n", "ABC\x1F\x8D\nDEF\r\n", true, 250},
        {"empty", "", ""},
        {"no line end", "abc", "abc"},
        {"100 words", words(100) + "\r\n", broken},
        {".RM 20", ".RM 20\r\n", ".RM 20\r\n", false, 35},
        {".RM 300", ".RM 300\r\n", ".RM 300\r\n", false, 250},
        {".RM not a number", ".RM 6x5\r\n", ".RM 6x5\r\n", false, 78},
        // Blanks after the number (a dot line's come in as soft spaces).
        {".RM with a closing blank", ".RM 65 \r\n", ".RM 65\r\n", false, 65},
        {".rm with closing soft spaces", ".rm 60\xB0\xB0\r\n", ".rm 60\r\n", false, 60},
        {".RM unwrapped", ".RM 20\r\n", ".RM 20\r\n", true, 250},
        {".AW OFF", "title\r\n.AW OFF\r\n" + words(20) + "\r\n", "title\r\n.AW OFF\r\n" + words(20) + "\r\n", false, 250},
        {".AW OFF first line", ".AW OFF\r\nx\r\n", ".AW OFF\r\nx\r\n", false, 78},
        {".AW ON after .RM", "x\r\n.AW OFF\r\n.RM 60\r\n.AW ON\r\n" + words(12) + "\r\n",
         "x\r\n.AW OFF\r\n.RM 60\r\n.AW ON\r\n" + words(11) + " \x8D\nword11\r\n", false, 78},
        {".BA then .BE", "x\r\n.BA\r\n.BE\r\n", "x\r\n.BA\r\n.BE\r\n", false, 78},
        // A cut inside a run without blanks is marked to join with nothing.
        {"forced flush", std::string(300, 'x') + "\r\n",
         std::string(251, 'x') + "\x1F\x1F\x8D\n" + std::string(49, 'x') + "\r\n"},
        {"forced flush unwrapped", std::string(300, 'x') + "\r\n",
         std::string(251, 'x') + " \x8D\n" + std::string(49, 'x') + "\r\n", true, 250},
        {"forced flush in a comment", ".." + std::string(300, 'x') + "\r\n", ".." + std::string(300, 'x') + "\r\n"},
        {"forced flush in a formatted comment", ".." + std::string(300, 'x') + "\r\n",
         ".." + std::string(300, 'x') + "\r\n", true, 250},
        // A comment stays one line of the file: no indent inside it (its soft
        // spaces are blanks, as in every dot line).
        {"indented comment", "..\xB0\xB0" + words(40) + "\r\n", "..  " + words(40) + "\r\n"},
        {"comment continues", ".." + words(30) + "\r\n", ".." + words(30) + "\r\n"},
        // Lines the editor holds as one line (up to 255 bytes) are cut only
        // where the reader joins them again as they were.
        {"255 without a blank", std::string(255, 'y') + "\r\n", std::string(255, 'y') + "\r\n"},
        // The blanks that close such a line stay with it: cut before them,
        // it would lose them and come back whole at the next save.
        {"255 without a blank and a closing blank", std::string(255, 'y') + " \r\n", std::string(255, 'y') + " \r\n"},
        {"252 without a blank and four closing blanks", std::string(252, 'y') + "    \r\n",
         std::string(252, 'y') + " \x8D\n   \r\n"},
        {"unwrapped 255 without a blank", std::string(255, 'y') + "\r\n", std::string(255, 'y') + "\r\n", true, 250},
        {"unwrapped 255 with blanks", words(36) + " abc\r\n", words(36) + " abc\r\n", true, 250},
        {"unwrapped 256 is broken", words(36) + " abcd\r\n", words(35) + " \x8D\nword35 abcd\r\n", true, 250},
        {"long dot line kept blank", ".HE " + words(50) + "\r\n", ".HE " + words(35) + " \x8D\n" + words(15, 35) + "\r\n"},
        {"long dot line soft spaces", ".HE " + words(40) + "\xB0tail\r\n",
         ".HE " + words(35) + " \x8D\n" + words(5, 35) + " tail\r\n"},
        {"long comment", ".." + words(50) + "\r\n", ".." + words(50) + "\r\n"},
    };
}

TEST(WordStarWriter, FixtureTable)
{
    for (const WriteRow &row : writeRows()) {
        SCOPED_TRACE(row.id);
        WsWriteOptions options;
        options.unwrapped = row.unwrapped;
        const WsWriteResult result = WriteWordStar(row.text, options);
        EXPECT_EQ(result.bytes, row.expected);
        EXPECT_EQ(result.breakColumn, row.breakColumn);
    }
}

TEST(WordStarWriter, NoSoftReturnsKeepsTheParagraphOneLine)
{
    WsWriteOptions options;
    options.noSoftReturns = true;
    EXPECT_EQ(WriteWordStar(words(100) + "\r\n", options).bytes, words(100) + "\r\n");
}

TEST(WordStarWriter, HangingIndentFromThePrintingCount)
{
    std::string paragraph = "1.\xB0\xB0\xB0";
    for (int i = 0; i < 20; ++i)
        paragraph += (i ? " " : "") + std::string("abcdefg");
    const std::string file = WriteWordStar(paragraph + "\r\n", {}).bytes;
    size_t lines = 0;
    for (size_t at = file.find("\x8D\n"); at != std::string::npos; at = file.find("\x8D\n", at + 2)) {
        ++lines;
        EXPECT_EQ(file.substr(at + 2, 6), "\xA0\xA0\xA0\xA0\xA0" "a");
    }
    EXPECT_GE(lines, 1u);
    EXPECT_EQ(file.substr(0, 5), "1.\xA0\xA0\xA0");
}

TEST(WordStarWriter, SoftSpaceCharacterZeroNeverMatchesTheEnd)
{
    WsWriteOptions options;
    options.softChar = 0;
    EXPECT_EQ(WriteWordStar("abc\r\n", options).bytes, "abc\r\n");
    EXPECT_EQ(WriteWordStar("abc", options).bytes, "abc");
}

// A byte the file takes otherwise is written so wherever it stands in the
// line, alone or with another after it: first or last of the line, at
// either side of every eighth byte, in lines shorter and longer than eight.
TEST(WordStarWriter, EscapesWhereverTheBytesStand)
{
    struct Escape {
        std::string text, file;
    };
    struct SoftCase {
        unsigned char softChar;
        std::vector<Escape> escapes;
    };
    const std::vector<Escape> common = {
        {"\x84", "\x1B\x84\x1C"}, {"\x1A", "\x1B\x1A\x1C"}, {"\r", "\x1B\r\x1C"}, {"\x10", "\0"s},
        {"\x1D", ""},          {"\0"s, ""},               {"\xF5", "\x1B\x15\x1C"}, {"\xFD", "\x14" "2\x14"},
        {"\x14", "\x14"},      {"\x7F", "\x7F"},          {"\x1E", "\x1E"},
    };
    std::vector<SoftCase> cases = {{0xB0, common}, {'~', common}, {0, common}};
    cases[0].escapes.push_back({"\xB0", "\xA0"});
    cases[1].escapes.push_back({"~", "\xA0"});
    cases[1].escapes.push_back({"\xB0", "\x1B\xB0\x1C"});
    cases[2].escapes.push_back({"\xB0", "\x1B\xB0\x1C"});
    for (const SoftCase &soft : cases) {
        // One line for each place, each ending in a 'z' that keeps closing
        // soft spaces from the trimming of the line end.
        std::string text;
        std::vector<std::string> lines, files;
        for (size_t length = 1; length <= 19; ++length) {
            for (size_t at = 0; at < length; ++at) {
                for (const Escape &first : soft.escapes) {
                    // The second byte right after the first, or further on.
                    for (size_t gap = 0; at + 1 + gap <= length; gap += 5) {
                        for (const Escape &second : soft.escapes) {
                            const bool two = at + 1 + gap < length;
                            std::string line(length, 'a'), file;
                            line.replace(at, 1, first.text);
                            file = line.substr(0, at) + first.file;
                            if (two) {
                                line.replace(at + 1 + gap, 1, second.text);
                                file += line.substr(at + 1, gap) + second.file + line.substr(at + 2 + gap);
                            } else {
                                file += line.substr(at + 1);
                            }
                            text += line + "z\r\n";
                            lines.push_back(line);
                            files.push_back(file);
                            if (!two)
                                break;
                        }
                    }
                }
            }
        }
        WsWriteOptions options;
        options.softChar = soft.softChar;
        const std::string written = WriteWordStar(text, options).bytes;
        size_t from = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const size_t end = written.find("z\r\n", from);
            ASSERT_NE(end, std::string::npos);
            ASSERT_EQ(written.substr(from, end - from), files[i])
                << "soft " << int(soft.softChar) << ", line " << testing::PrintToString(lines[i]);
            from = end + 3;
        }
        EXPECT_EQ(from, written.size());
    }
}

// A text of every kind of line the writer treats apart: paragraphs broken at
// the margin (with hanging indents), long lines without blanks, long dot
// lines and comments, margin commands, trailing blanks, escaped bytes.
std::string mixedText()
{
    std::string text;
    for (int i = 0; i < 40; ++i) {
        switch (i % 10) {
        case 0: text += words(30 + i, i) + "\r\n"; break;
        case 1: text += "1.\xB0\xB0\xB0" + words(25) + "\r\n"; break;
        case 2: text += std::string(240 + size_t(i), 'x') + "\r\n"; break;
        case 3: text += ".HE " + words(45) + "\r\n"; break;
        case 4: text += ".." + words(40) + "\r\n"; break;
        case 5: text += i % 20 == 5 ? ".RM 50\r\n" : ".AW OFF\r\n"; break;
        case 6: text += "A\x84\xF5\xFD\xFC\xF0\x10 " + words(12) + "  \r\n"; break;
        case 7: text += words(36) + " abc\r\n"; break;
        case 8: text += ".AW ON\r\n\r\n"; break;
        default: text += words(11) + "  " + words(3) + "\xF0\r\n"; break;
        }
    }
    return text + words(20);
}

// Fed in pieces cut anywhere, the streaming writer makes the very bytes of
// the whole-text writer, and hands them on as it goes.
// Feeds the text to a stream writer in pieces of Step bytes: it must write
// what the whole-text writer wrote.
void expectStreamedAsWhole(const WsWriteOptions &options, const std::string &text, const WsWriteResult &whole,
                           size_t step)
{
    std::string streamed;
    WsStreamWriter writer(options, [&](std::string_view bytes) {
        streamed.append(bytes);
        return true;
    });
    for (size_t at = 0; at < text.size(); at += step)
        ASSERT_TRUE(writer.Feed(std::string_view(text).substr(at, step)));
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(streamed, whole.bytes);
    EXPECT_EQ(writer.BreakColumn(), whole.breakColumn);
}

TEST(WordStarStreamWriter, PiecesCutAnywhereGiveTheSameBytes)
{
    std::vector<std::string> texts = {mixedText(), mixedText() + "\r\n", "", "a", " \r\n", "\r\n"};
    for (const WriteRow &row : writeRows())
        texts.push_back(row.text);
    for (const bool unwrapped : {false, true}) {
        for (const bool noSoftReturns : {false, true}) {
            WsWriteOptions options;
            options.unwrapped = unwrapped;
            options.noSoftReturns = noSoftReturns;
            for (const std::string &text : texts) {
                const WsWriteResult whole = WriteWordStar(text, options);
                for (const size_t step : {size_t(1), size_t(2), size_t(3), size_t(255), size_t(511), size_t(512),
                                          size_t(513), size_t(1000), size_t(1024), size_t(5000)}) {
                    SCOPED_TRACE(testing::Message() << "step " << step << (unwrapped ? ", formatted" : "")
                                                    << (noSoftReturns ? ", no soft returns" : "") << ", text of "
                                                    << text.size());
                    expectStreamedAsWhole(options, text, whole, step);
                }
            }
        }
    }
}

TEST(WordStarStreamWriter, WritesAsItGoesAndStopsAtAFailedWrite)
{
    std::string text;
    while (text.size() < (size_t(2) << 20))
        text += mixedText() + "\r\n";
    std::vector<size_t> writes;
    WsStreamWriter writer({}, [&](std::string_view bytes) {
        writes.push_back(bytes.size());
        return writes.size() < 3;
    });
    EXPECT_FALSE(writer.Feed(text));
    // Each write is a small part of the file, and none follows the failed one.
    ASSERT_EQ(writes.size(), 3u);
    for (const size_t n : writes)
        EXPECT_LT(n, size_t(512) << 10);
    EXPECT_FALSE(writer.Feed("more\r\n"));
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(writes.size(), 3u);
}

// Lines at the edges of what a hard line taken whole may hold: lengths about
// the break column, the forced flush and the longest line, blanks at the
// break and before the CR, soft spaces before, at and past the break column,
// indents wider than the margin, a piece that would start with a dot.
std::vector<std::string> edgeTexts()
{
    std::vector<std::string> texts;
    for (size_t length = 74; length <= 82; ++length) {
        for (const size_t blank : {size_t(3), size_t(70), size_t(76), size_t(77), size_t(78), size_t(79), length - 2,
                                   length - 1}) {
            std::string line(length, 'x');
            if (blank < length)
                line[blank] = ' ';
            texts.push_back(line + "\r\n" + line + "\r\n");
            texts.push_back(line + " " + words(14) + "\r\n");
            line[length / 3] = '\xB0';
            texts.push_back(line + " " + words(14) + "\r\n");
        }
    }
    for (const size_t at : {size_t(1), size_t(40), size_t(75), size_t(76), size_t(77), size_t(78), size_t(80)}) {
        std::string line = words(30);
        line.insert(at, "\xB0");
        texts.push_back(line + "\r\n");
        texts.push_back(std::string(at, '\xB0') + words(30) + "\r\n");
        texts.push_back("\x02" + std::string(at, '\x02') + "\xB0" + words(30) + "\r\n");
    }
    // Far into a paragraph the printing count makes an indent of up to 255.
    for (const size_t at : {size_t(160), size_t(230), size_t(300), size_t(390)}) {
        std::string line = words(80);
        line.insert(at, "\xB0");
        texts.push_back(line + "\r\n");
    }
    for (size_t length = 66; length <= 80; ++length)
        texts.push_back(std::string(length, 'a') + " .b " + words(12) + "\r\n" + std::string(length, 'a') + " ..c " + words(12) + "\r\n");
    for (const size_t length : {size_t(249), size_t(250), size_t(251), size_t(252), size_t(255), size_t(256),
                                size_t(258), size_t(300), size_t(520)}) {
        for (const size_t blank : {size_t(5), size_t(100), size_t(240), size_t(249), size_t(250), size_t(251)}) {
            std::string line(length, 'y');
            if (blank < length)
                line[blank] = ' ';
            texts.push_back(line + "\r\n");
            texts.push_back(std::string(100, '\xB0') + line + "\r\n");
        }
    }
    // Soft spaces far into a line set a wide indent for its next pieces, and
    // the last piece holds nothing but soft spaces.
    texts.push_back(" gggggggg zzzz dddddddddd yyyyyyy cccccccccc   ssssssssssss fffffffffff ssssssssss tttttttttttt \x06"
                    + std::string(73, 'g') + " rrrrrrrr ssssssss vvvvvvvvv \x10" "ww \x1d \xB0\xB0\xB0" "tttttttttttt"
                    + " wwwwwwww ppppppppp ssss \xB0\xB0\xB0\r\n");
    // A soft space near the end of a long line gives its last piece an
    // indent that brings it to the longest line.
    texts.push_back("yyyyyyyyyyyy   llllllll xxx sssssssss " + std::string(79, 'p')
                    + " lllllllll   wwwwwwwwwwww .qqqqq   iii bbb occ mmmmmmm mmmmmmmmmm aa  eeeeeeeeeell  nnnnnn onnnn"
                    + " ~sss kkk nnnnn hhhhhh \xB0" "oo\x81" "hhhhhhhhhhh yyyyyyyyyyyy\r\n");
    // Soft spaces on a line's last piece, after an indent as wide as the
    // break column.
    texts.push_back("lllllllllll eeeeeeeeeeee   ccccc ffff ttttttt p " + std::string(121, 'g') + " "
                    + std::string(40, 'l') + " yyyyyyyyy ddd i \n\xB0\xB0" "bbbbb kk  \x81  \xB0\xB0\xB0" "pppp  \r\n");
    return texts;
}

// A text of random lines: words, blanks, dots, soft spaces, escaped and
// control bytes, lone CRs and LFs, at lengths about the break column, the
// forced flush and the longest line, among margin commands.
std::string randomText(std::mt19937 &random)
{
    static const size_t lengths[] = {0, 1, 2, 5, 60, 76, 77, 78, 79, 80, 81, 150, 248, 250, 251, 253,
                                     255, 256, 257, 300, 700};
    static const char *const odd[] = {"\x81", "\xF0", "\xFD", "\xF5", "\x02", "\x10", "\x06", "\x1D", "\n", "\r", "~",
                                      "\x8D"};
    static const char *const commands[] = {".RM 35\r\n", ".RM 60\r\n", ".RM 250\r\n", ".AW OFF\r\n", ".AW ON\r\n",
                                           ".BE\r\n", ".BA\r\n"};
    std::string text;
    const int lines = 1 + int(random() % 12);
    for (int l = 0; l < lines; ++l) {
        if (random() % 8 == 0) {
            text += commands[random() % std::size(commands)];
            continue;
        }
        std::string line = random() % 10 == 0 ? (random() % 2 ? ".." : ".HE ") : "";
        const size_t length = lengths[random() % std::size(lengths)];
        while (line.size() < length) {
            switch (random() % 16) {
            case 0: line += ' '; break;
            case 1: line += "  "; break;
            case 2: line += std::string(1 + random() % 3, '\xB0'); break;
            case 3: line += '.'; break;
            case 4: line += odd[random() % std::size(odd)]; break;
            default: {
                const size_t letters = random() % 30 == 0 ? 20 + random() % 240 : 1 + random() % 12;
                line += std::string(letters, char('a' + random() % 26)) + ' ';
            }
            }
        }
        if (random() % 6 == 0)
            line += ' ';
        text += line + "\r\n";
    }
    if (random() % 4 == 0)
        text += "no line end";
    return text;
}

// Hard lines taken whole are written as the rules for single bytes write
// them, in every kind of document, beside lines that need those rules.
TEST(WordStarWriter, WholeLinesWriteWhatTheByteRulesWrite)
{
    std::vector<std::string> texts = {mixedText(), mixedText() + "\r\n", "", "a", " \r\n", "\r\n", "\r\n\r\n"};
    for (const WriteRow &row : writeRows())
        texts.push_back(row.text);
    for (std::string &text : edgeTexts())
        texts.push_back(std::move(text));
    std::mt19937 random(2026);
    for (int i = 0; i < 400; ++i)
        texts.push_back(randomText(random));
    for (const bool unwrapped : {false, true}) {
        for (const bool noSoftReturns : {false, true}) {
            for (const unsigned char softChar : {0xB0, 0x00, 0x7E}) {
                WsWriteOptions whole;
                whole.unwrapped = unwrapped;
                whole.noSoftReturns = noSoftReturns;
                whole.softChar = softChar;
                WsWriteOptions byteByByte = whole;
                byteByByte.wholeLines = false;
                for (size_t t = 0; t < texts.size(); ++t) {
                    SCOPED_TRACE(testing::Message() << "text " << t << (unwrapped ? ", formatted" : "")
                                                    << (noSoftReturns ? ", no soft returns" : "") << ", soft space "
                                                    << int(softChar));
                    const WsWriteResult a = WriteWordStar(texts[t], whole), b = WriteWordStar(texts[t], byteByByte);
                    ASSERT_EQ(a.bytes, b.bytes);
                    ASSERT_EQ(a.breakColumn, b.breakColumn);
                }
            }
        }
    }
}

// Lines taken whole and lines that need the byte rules, cut at every kind of
// place by the pieces of the text, give the bytes of the whole text.
TEST(WordStarStreamWriter, LinesTakenWholeAcrossPieces)
{
    std::mt19937 random(34);
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += randomText(random) + "\r\n";
    for (const std::string &edge : edgeTexts())
        text += edge;
    for (const bool unwrapped : {false, true}) {
        WsWriteOptions options;
        options.unwrapped = unwrapped;
        const WsWriteResult whole = WriteWordStar(text, options);
        for (const size_t step : {size_t(1), size_t(79), size_t(600), size_t(1025), size_t(4099)}) {
            SCOPED_TRACE(testing::Message() << "step " << step << (unwrapped ? ", formatted" : ""));
            expectStreamedAsWhole(options, text, whole, step);
        }
    }
}

// A file made only of what the writer itself produces reads and writes back
// byte for byte.
TEST(WordStarRoundTrip, CanonicalFileIsByteIdentical)
{
    std::string file = "A\x1B\x84\x1C\x1B\x15\x1C\r\n"        // escaped high bytes
                       "x\x14" "2\x14y\x14" "3\x14\r\n"        // superscripts
                       "\xA0\xA0Text word\r\n"                  // soft spaces
                       ".HE Heading\r\n"                         // a dot line
                       "\r\n";
    for (int line = 0; line < 3; ++line)                         // a paragraph with soft returns
        file += words(11, line * 11) + " \x8D\n";
    file += "word33 end.\r\n";
    file += "1.\xA0\xA0\xA0" + words(10) + " \x8D\n\xA0\xA0\xA0\xA0\xA0" + words(3, 10) + "\r\n";
    file += "a\x00" "b\r\n"s;
    const WsReadResult read = ReadWordStar(file, {});
    EXPECT_EQ(read.hyphens, 0);
    EXPECT_EQ(WriteWordStar(read.text, {}).bytes, file);
}

// What the writer makes of a long line reads back as that line, in both
// kinds of document, and a second write gives the same bytes.
TEST(WordStarRoundTrip, LongLinesComeBackAsTheyWere)
{
    struct Text {
        const char *id;
        std::string text;
    } const texts[] = {
        {"255 without a blank", std::string(255, 'x') + "\r\n"},
        {"255 with blanks", words(36) + " abc\r\n"},
        {"dot line of 300", ".HE " + words(42) + "\r\n"},
        {"comment of 300", ".." + words(42) + "\r\n"},
        {"paragraph of 300", words(43) + "\r\n"},
        {"dot line of 254 then text", ".PL " + words(35) + " ab\r\nnext\r\n"},
        {"two blanks at a soft break", words(11) + "  " + words(3) + "\r\n"},
        // Runs without blanks longer than a piece.
        {"300 without a blank", std::string(300, 'x') + "\r\n"},
        {"a word, then 297 without a blank", "ab " + std::string(297, 'x') + "\r\n"},
        {"comment of 300 without a blank", ".. " + std::string(297, 'x') + "\r\n"},
        {"dot line of 300 without a blank", ".HE " + std::string(296, 'x') + "\r\n"},
        {"600 without a blank, escaped", std::string(300, 'x') + std::string(300, '\x84') + "\r\n"},
        {"a piece that starts with a heading command", words(11) + " .I2 " + words(3) + "\r\n"},
        {"blanks after the cut", std::string(251, 'x') + "   " + std::string(10, 'y') + "\r\n"},
    };
    for (const bool unwrapped : {false, true}) {
        for (const Text &t : texts) {
            SCOPED_TRACE(testing::Message() << t.id << (unwrapped ? ", formatted" : ""));
            WsWriteOptions write;
            write.unwrapped = unwrapped;
            WsReadOptions read;
            read.unwrapped = unwrapped;
            const std::string file = WriteWordStar(t.text, write).bytes;
            const std::string back = ReadWordStar(file, read).text;
            if (!unwrapped || t.text.size() <= 257) {
                EXPECT_EQ(back, t.text);
            }
            EXPECT_EQ(WriteWordStar(back, write).bytes, file);
        }
    }
}

TEST(WordStarRoundTrip, SoftHyphenSurvivesFormattedSave)
{
    const std::string file = "ABC\x1F\x8D\nDEF\r\n";
    WsReadOptions readUnwrapped;
    readUnwrapped.unwrapped = true;
    WsWriteOptions writeUnwrapped;
    writeUnwrapped.unwrapped = true;
    const std::string saved = WriteWordStar(ReadWordStar(file, readUnwrapped).text, writeUnwrapped).bytes;
    EXPECT_EQ(saved, file);
    // Read unformatted later, the word is whole again.
    EXPECT_EQ(ReadWordStar(saved, {}).text, "ABCDEF\r\n");
}

// Blanks at the end of a paragraph go at the first save, but where the last
// line without them would reach the break column: there they stay, since
// the next save would break it. Either way the next save writes the same
// bytes.
TEST(WordStarRoundTrip, TrailingBlanksLeaveNoBreakForTheNextSave)
{
    const std::string text = words(40);
    for (size_t length = 60; length <= 250; ++length) {
        std::string line = text.substr(0, length);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        for (const size_t blanks : {1, 2, 3}) {
            const std::string paragraph = line + std::string(blanks, ' ') + "\r\n";
            SCOPED_TRACE(testing::Message() << line.size() << " characters, " << blanks << " blanks");
            const std::string first = WriteWordStar(paragraph, {}).bytes;
            const std::string back = ReadWordStar(first, {}).text;
            EXPECT_TRUE(back == line + "\r\n" || back == paragraph) << back;
            EXPECT_EQ(WriteWordStar(back, {}).bytes, first);
        }
    }
}

// Files whose first save did not settle: read, written, read and written
// again, the second write gives the bytes of the first and the second
// reading the text of the first (as a save keeps it), in both kinds of
// document.
TEST(WordStarRoundTrip, FirstSaveSettles)
{
    std::string w40;
    for (int i = 0; i < 40; ++i)
        w40 += (i ? " w0" : "w0") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    std::string softAt76 = w40;
    softAt76.insert(76, "\xA0");
    const std::string files[] = {
        ".RM 60 \r\n" + w40 + "\r\n",
        ".rm 60  \r\n" + w40 + "\r\n",
        std::string(255, 'x') + " \r\n",
        std::string(252, 'x') + "    \r\n",
        std::string(253, 'x') + "   \r\n",
        std::string(254, 'x') + "  \r\n",
        softAt76 + "\r\n",
        "One more line of words that runs on past the break column, it isV\xA0WordStar text\r\n",
        std::string(77, ' ') + "\r\n",
        std::string(78, ' ') + "\r\n",
        std::string(79, ' ') + "\r\n",
        "A\x1B\r\x1C" "B\r\n",
        "word \x1B\r\x1C\r\n",
        // Found by the fuzz target.
        "Before \x1B aft\x9D\x8D\xF2\r\n",
        "x\x14\x14" "2\x9D\x14\r\n",
        " \xA0" + std::string(100, '\x04') + "\r\n",
        std::string(70, 'x') + " b\x02" "a" + std::string(75, '\xA0') + "\r\n",
        "abc " + std::string(260, '\x7F') + "\x1B\r\x1C\x1B\n\x1C\r\n",
        // A soft space after nothing but blanks, where a break would make
        // it the start of a joined line (the indent WordStar puts there).
        std::string(77, ' ') + "\xA0",
        // A soft space after an escaped LF: the LF is text of its line.
        std::string(32, 'x') + " \x8A\xA0" + std::string(43, 'x'),
        std::string(60, 'x') + " \x1B\n\x1C\xA0" + std::string(15, 'x') + "\r\n",
        // .AW with blanks after its value switches as without them.
        "Title\r\n.AW ON \r\n" + w40 + "\r\n",
        "Title\r\n.aw 1  \r\n" + w40 + "\r\n",
        // A soft space before the number of .RM: a blank in the file.
        ".RM\xA0 40\r\n" + w40 + "\r\n",
        // A cut mark after a blank: the soft space after it pads as it would
        // without the cut.
        "x \x1F\x1F\x8D\xA0y\r\n",
    };
    for (const bool unwrapped : {false, true}) {
        for (const std::string &file : files) {
            SCOPED_TRACE(testing::Message() << file.substr(0, 20) << (unwrapped ? ", formatted" : ""));
            WsReadOptions read;
            read.unwrapped = unwrapped;
            WsWriteOptions write;
            write.unwrapped = unwrapped;
            // A formatted line longer than 255 settles a save later.
            const bool settled = CheckWordStarSaveSettles(file, read, write);
            EXPECT_TRUE(settled || unwrapped);
        }
    }
}

// Found by the fuzz target: an indent that a break puts in front of the
// last word of a paragraph takes the line past a piece; the flush that
// followed cut its CR LF apart (the soft-space character '~').
TEST(WordStarRoundTrip, AnIndentBeforeTheLineEndKeepsTheLineEnd)
{
    const std::string file =
        ")\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
        "\xFF\xFF\xFF\xFF\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D\x8F\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D%IIIIIIIIIIII\x00\x00\x00\x00\x00\x00\x00\x00IIIIIIIIIIII\xFF\xFF\x8D"
        "\x8D\x8D\xFF\xFF\xFF\xFF\xFF\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8Dl\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8C\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x93\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8D\x8D\x8F\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D\x8D"
        "\x8D\x8D\x8D\x8D\x8Dtm\x86\x83\x1B\x81\x1CTh\xD8\xF3 \xA0\xFF\xFF\xFF\xFF\xFF\xFF\x00\x87\xA0"
        "i\xF3 \xA0WordS\xA0wo  \x1B" "C\x15\x0A)t\x86\x1B\x0A"s;
    WsReadOptions read;
    read.softChar = '~';
    read.distinguishTabs = true;
    WsWriteOptions write;
    write.softChar = '~';
    EXPECT_TRUE(CheckWordStarSaveSettles(file, read, write));
}

// A CR right before an LF, both escaped, are two characters of a line: the
// reader names them, and the writer told of them writes both escaped, whole
// or fed in pieces of any size; where a break falls next to them, the next
// reading finds them in their line again.
TEST(WordStarRoundTrip, AnEscapedCrLfComesBackInItsLine)
{
    const std::string crLf = "\x1B\r\x1C\x1B\n\x1C";
    struct Row {
        const char *id;
        std::string file;
        std::vector<size_t> pairs; // where the reader finds them in its text
        bool asItWas;              // the writer gives the file back byte for byte
        bool unwrapped = false;
    } const rows[] = {
        {"inside", "A" + crLf + "B\r\n", {1}, true},
        {"at the start", crLf + "B\r\n", {0}, true},
        {"before a line end", "A" + crLf + "\r\nB\r\n", {1}, true},
        {"twice", "A" + crLf + "B" + crLf + "C\r\n", {1, 4}, true},
        {"closing the file", "A" + crLf, {1}, true},
        {"formatted", "A" + crLf + "B\r\n", {1}, true, true},
        {"the LF with the top bit", "A\x1B\r\x1C\x8A" "B\r\n", {1}, false},
        {"a CR and an LF apart", "A\x1B\r\x1C" "B\x1B\n\x1C\r\n", {}, true},
        {"at the break column", std::string(77, 'x') + crLf + std::string(20, 'y') + "\r\n", {77}, false},
        {"after a blank there", std::string(70, 'x') + " " + crLf + words(5) + "\r\n", {71}, false},
        {"in a note", "a\x1D\x11\x00\x04\x00\x00\x00\x00\x00"s + crLf + "\r\n\x11\x00\x1D" "b\r\n"s, {2}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.id);
        WsReadOptions read;
        read.unwrapped = row.unwrapped;
        const WsReadResult first = ReadWordStar(row.file, read);
        EXPECT_EQ(first.textCrLf, row.pairs);
        WsWriteOptions write;
        write.unwrapped = row.unwrapped;
        write.textCrLf = &first.textCrLf;
        const std::string written = WriteWordStar(first.text, write).bytes;
        if (row.asItWas) {
            EXPECT_EQ(written, row.file);
        }
        const WsReadResult second = ReadWordStar(written, read);
        EXPECT_EQ(second.text, first.text);
        EXPECT_EQ(second.textCrLf, first.textCrLf);
        for (const size_t step : {size_t(1), size_t(5), size_t(600)}) {
            std::string streamed;
            WsStreamWriter stream(write, [&](std::string_view bytes) {
                streamed.append(bytes);
                return true;
            });
            for (size_t at = 0; at < first.text.size(); at += step)
                stream.Feed(std::string_view(first.text).substr(at, step));
            EXPECT_TRUE(stream.Finish());
            EXPECT_EQ(streamed, written) << "pieces of " << step;
        }
    }
}

TEST(WordStarRoundTrip, KnownLossesOfTheUnformattedReading)
{
    // Trailing blanks of a hard line go; ^Z fillers vanish.
    EXPECT_EQ(WriteWordStar(ReadWordStar("ab  \x8D\ncd  \r\n\x1A\x1A", {}).text, {}).bytes, "ab  cd\r\n");
}

} // namespace

#include "document/dot_command_switch.h"

namespace {

TEST(DotCommandSwitch, Table)
{
    struct Case {
        const char *line;
        bool on;  // switches wrapping at the window on
        bool off; // switches it off
    } const cases[] = {
        {".BE", true, false},      {".be x", true, false},     {".BA", false, true},   {".bd", false, true},
        {".AW ON", true, false},   {".aw an", true, false},    {".AW EIN", true, false}, {".AW 1", true, false},
        {".AW OFF", false, true},  {".AW", false, true},       {".AW ON  ", true, false}, {".RM 60", false, false},
        {".AW OFF ", false, true}, {".aw 1 ", true, false},
        {"BE", false, false},      {"", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(DotCommandSwitch(c.line, true), c.on);
        EXPECT_EQ(DotCommandSwitch(c.line, false), c.off);
    }
    // A dot line's closing blanks, read from a file as soft spaces, are no
    // part of the value either.
    EXPECT_TRUE(DotCommandSwitch(".AW ON\xB0\xB0", true, 0xB0));
    EXPECT_FALSE(DotCommandSwitch(".AW ON\xB0\xB0", false, 0xB0));
    EXPECT_TRUE(DotCommandSwitch(".AW ON~ ", true, '~'));
}

} // namespace
