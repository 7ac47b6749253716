#include "wrap_fixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct FormatCase {
    const char *name;
    std::vector<Row> before;
    int32_t lineNo;
    std::vector<Row> after;
    bool linesChanged;
    bool sameText = true; // the text joined again is unchanged
};

} // namespace

TEST(WrapFormat, ParagraphIsFilledUpToTheMargin)
{
    const FormatCase cases[] = {
        {"whole next line joins, not refilled in the same pass", {Soft("aaa "), Soft("bbb "), Hard("ccc")}, 1,
         {Soft("aaa bbb "), Hard("ccc")}, true},
        {"words move up", {Soft("aaa "), Hard("bb cc dd ee ff gg hh ii")}, 1,
         {Soft("aaa bb cc dd ee ff "), Hard("gg hh ii")}, false},
        {"too long line breaks at the last blank", {Hard("aaaa bbbb cccc dddd eeee")}, 1,
         {Soft("aaaa bbbb cccc dddd "), Hard("eeee")}, true},
        {"too long without blank is cut hard", {Hard("abcdefghijklmnopqrstuvwxyz")}, 1,
         {Forced("abcdefghijklmnopqrst"), Hard("uvwxyz")}, true},
        {"in-text hyphen at the end stays text on a join", {Soft("Tren\xF0"), Hard("nung")}, 1,
         {Hard("Tren\xF0nung")}, true},
        {"forced break joins without a blank", {Forced("abc"), Hard("def")}, 1, {Hard("abcdef")}, true},
        {"last line always ends hard", {Soft("aaa ")}, 1, {Hard("aaa ")}, false},
        {"other paragraphs stay", {Hard("x"), Soft("aaa "), Hard("bbb"), Soft("ccc "), Hard("ddd")}, 2,
         {Hard("x"), Hard("aaa bbb"), Soft("ccc "), Hard("ddd")}, true},
        {"trailing blanks of soft lines are text and stay",
         {Soft("aaaaaaaaaaaaaa   "), Hard("bbbbbbbbbbbbbbbbbb")}, 1,
         {Soft("aaaaaaaaaaaaaa   "), Hard("bbbbbbbbbbbbbbbbbb")}, false},
        {"two blanks where words move up stay two",
         {Soft("aaa "), Hard("bb.  cc dd ee ff gg")}, 1, {Soft("aaa bb.  cc dd ee "), Hard("ff gg")}, false},
        {"words moving up past a forced break keep their blank", {Forced("aaa"), Hard("bbb cccccccccccccccccc")}, 1,
         {Soft("aaabbb "), Hard("cccccccccccccccccc")}, false},
        {"a blank after a forced break stays when no word moves up",
         {Forced("abc"), Hard(" " + std::string(19, 'x'))}, 1, {Soft("abc "), Hard(std::string(19, 'x'))}, false},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(20);
        setRows(*e, c.before);
        const std::string textBefore = allText(*e);
        EXPECT_EQ(e->FormatParagraph(c.lineNo), c.linesChanged);
        EXPECT_EQ(rows(*e), c.after);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_FALSE(e->Modified()); // a reformat alone changes no content
        if (c.sameText) {
            EXPECT_EQ(allText(*e), textBefore);
        }
    }
}

TEST(WrapFormat, CursorFollowsItsTextToTheNextLine)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Hard("aaaa bbbb cccc dddd eeee")});
    e->SetCursorPos(TEditorPos{1, 23});
    e->FormatParagraph(1);
    EXPECT_EQ(e->CursorLineNo, 2);
    EXPECT_EQ(e->CursorCol, 3);
    EXPECT_EQ(e->LineText(e->CursorLine), "eeee");
}

TEST(WrapFormat, ContinuationLinesGetTheHangingIndent)
{
    auto e = makeWrapEditor(20);
    e->IndentCharacter = '~';
    setRows(*e, {Hard("1.~~aaa bbb ccc ddd eee fff")});
    e->FormatParagraph(1);
    EXPECT_EQ(rows(*e), (std::vector<Row>{Soft("1.~~aaa bbb ccc ddd "), Hard("~~~~eee fff")}));
    EXPECT_EQ(allText(*e), "1.~~aaa bbb ccc ddd eee fff");
}

TEST(WrapFormat, OverWideIndentLosesOnlyItsIndentCharacters)
{
    auto e = makeWrapEditor(30);
    e->IndentCharacter = '~';
    setRows(*e, {Soft("ab~~~~~~~~~~cd efg "), Hard("hij")});
    BeepCounter beeps;
    EXPECT_FALSE(e->FormatParagraph(1));
    EXPECT_EQ(rows(*e), (std::vector<Row>{Soft("abcd efg "), Hard("hij")}));
    ASSERT_EQ(beeps.beeps.size(), 1u);
    EXPECT_EQ(beeps.beeps[0], std::make_pair(400, 20));
}

// A soft space between two words is text, not an indent: nothing is deleted.
TEST(WrapFormat, SoftSpaceInsideTheFirstLineIsNoIndent)
{
    auto e = makeWrapEditor(30);
    e->IndentCharacter = '~';
    setRows(*e, {Soft("Dear Mr.~Smith, this is fine "), Hard("end")});
    const std::string before = allText(*e);
    e->FormatParagraph(1);
    EXPECT_EQ(allText(*e), before);
}

TEST(WrapFormat, NoReformatModeLeavesEverything)
{
    auto e = makeWrapEditor(20);
    e->SetWrapMode(3);
    const std::vector<Row> text{Hard("aaaa bbbb cccc dddd eeee ffff")};
    setRows(*e, text);
    EXPECT_FALSE(e->FormatParagraph(1));
    e->CheckWrap(true);
    EXPECT_EQ(rows(*e), text);
}

TEST(WrapFormat, EditAndReformatAreUndoneInOneStep)
{
    auto e = makeWrapEditor(20);
    const std::vector<Row> text{Soft("aaa "), Hard("bbb")};
    setRows(*e, text);
    e->ReplaceLineAt(1, "aaa xxxxx yyyyy zzzzz ");
    e->FormatParagraph(1);
    ASSERT_NE(rows(*e), text);
    e->Undo();
    EXPECT_EQ(rows(*e), text);
    EXPECT_FALSE(e->Modified());
    e->Redo();
    EXPECT_FALSE(e->NoReformat); // undo and redo give the mode back as it was
    e->SetWrapMode(3);
    e->Undo();
    EXPECT_TRUE(e->NoReformat);
}

TEST(WrapFormat, BlockEndsStayOnTheirText)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Hard("before"), Soft("aaa "), Soft("bbb "), Hard("cccc dddd eeee ffff gggg")});
    // Begin outside the paragraph, end inside it (before "ffff").
    TICB block;
    block.Begin = TLineX{e->LineByNumber(1), 3};
    block.End = TLineX{e->LineByNumber(4), 16};
    e->SetBlock(block);
    e->SetBlockFlags();
    std::string before;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(before, length));
    e->FormatParagraph(2);
    std::string after;
    ASSERT_TRUE(e->GetBlockText(after, length));
    EXPECT_EQ(after, before);
    EXPECT_EQ(e->GetBlock().Begin.Line, e->LineByNumber(1));
    EXPECT_EQ(e->GetBlock().Begin.Col, 3);
}

TEST(WrapFormat, ParagraphNumbersFollowEdits)
{
    auto e = makeWrapEditor(20);
    std::vector<Row> text;
    for (int i = 0; i < 60; ++i)
        text.push_back(i % 2 == 0 ? Soft("a ") : Hard("b"));
    setRows(*e, text);
    EXPECT_EQ(e->ParagraphOfLine(50), 25);
    e->SetHardLineEndAt(10 - 1, true); // line 9 now ends its paragraph
    EXPECT_EQ(e->ParagraphOfLine(50), 26);
    e->DeleteLineAt(3); // the first line of paragraph 2 goes; the paragraph stays
    EXPECT_EQ(e->ParagraphOfLine(50), 27);
    EXPECT_EQ(e->ParagraphStartLine(27), 50);
}

// Reformatting moves line ends, never text: runs of blanks between words
// (two after a full stop, say) come out of the editor as they went in,
// wherever the margin makes the lines break.
TEST(WrapFormat, ReformatKeepsEveryBlank)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // One paragraph of words separated by one to three blanks, cut into
        // soft lines after a blank at arbitrary places.
        std::vector<Row> paragraph;
        std::string line;
        const int words = 6 + int(random() % 20);
        for (int w = 0; w < words; ++w) {
            line += std::string(1 + random() % 7, char('a' + random() % 26));
            if (w + 1 == words)
                break;
            line += std::string(1 + random() % 3, ' ');
            if (random() % 3 == 0) {
                paragraph.push_back(Soft(line));
                line.clear();
            }
        }
        paragraph.push_back(Hard(line));
        for (int32_t margin : {8, 13, 21, 40}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", margin " << margin);
            auto e = makeWrapEditor(margin);
            setRows(*e, paragraph);
            const std::string before = allText(*e);
            for (int pass = 0; pass < 3; ++pass)
                e->FormatParagraph(1);
            EXPECT_EQ(allText(*e), before);
            EXPECT_TRUE(CheckEditorInvariants(*e));
        }
    }
}
