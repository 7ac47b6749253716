#include "wrap_fixture.h"

#include "frame/key_numbers.h"

#include <gtest/gtest.h>

#include <functional>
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

namespace {

// The same editor with the indent character taken line by line: the reformat
// then takes every step itself, looking at no line without filling it.
class StepByStepEditor : public FixedMarginEditor {
public:
    bool IndentCharPerLine() override { return true; }
};

struct SettledCase {
    const char *name;
    std::string edited; // line 3's new text
    std::vector<Row> after;
};

// A paragraph whose lines 5 and 6 stop a ripple (a short line before a line
// that starts with a long word), then fifty lines that are full.
std::vector<Row> settlingParagraph()
{
    std::vector<Row> rows{Soft("aaaaaaa bbbbbbb "), Soft("aaaaaaa bbbbbbb "), Soft("aaaaaaa bbbbbbb "),
                          Soft("aaaaaaa bbbbbbb "), Soft("ddddd "), Soft("eeeeeeeeeeeeeeeeee ")};
    for (int i = 0; i < 50; ++i)
        rows.push_back(Soft("aaaaaaa bbbbbbb "));
    rows.push_back(Hard("endendend"));
    return rows;
}

} // namespace

// A changed line ripples through the paragraph until a line keeps its start
// and its text; the lines after it are not stored again, and undo and redo
// give back what they give where every line is filled step by step.
TEST(WrapFormat, AChangeRipplesUntilTheWrapSettlesAndNoFurther)
{
    const std::vector<Row> before = settlingParagraph();
    const SettledCase cases[] = {
        {"a line that grows pushes a word down to the short line",
         "ccccc aaaaaaa bbbbbbb ",
         {Soft("ccccc aaaaaaa "), Soft("bbbbbbb aaaaaaa "), Soft("bbbbbbb ddddd "), Soft("eeeeeeeeeeeeeeeeee ")}},
        {"a line that shrinks pulls words up as far as they come",
         "aaaaaaa ",
         {Soft("aaaaaaa aaaaaaa "), Soft("bbbbbbb ddddd "), Soft("eeeeeeeeeeeeeeeeee ")}},
        {"a line that still fits changes nothing further", "cc aaaaaaa bbbbbbb ",
         {Soft("cc aaaaaaa bbbbbbb "), Soft("aaaaaaa bbbbbbb "), Soft("ddddd "), Soft("eeeeeeeeeeeeeeeeee ")}},
    };
    for (const SettledCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(20);
        std::unique_ptr<StepByStepEditor> steps(makeComponent<StepByStepEditor>());
        steps->FixedMargin = steps->WrapMargin = 20;
        steps->resize(800, 600);
        setRows(*e, before);
        setRows(*steps, before);
        // The fifty full lines at the end, by record.
        std::vector<PLine> tail;
        for (PLine l = e->LineByNumber(7); l; l = l->Next)
            tail.push_back(l);
        for (TWrapEditor *editor : {static_cast<TWrapEditor *>(e.get()), static_cast<TWrapEditor *>(steps.get())}) {
            editor->ReplaceLineAt(3, c.edited);
            editor->FormatParagraph(3);
        }
        std::vector<Row> expected(before.begin(), before.begin() + 2);
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        expected.insert(expected.end(), before.begin() + 6, before.end());
        EXPECT_EQ(rows(*e), expected);
        EXPECT_EQ(rows(*steps), expected);
        const int32_t tailStart = int32_t(expected.size() - tail.size()) + 1;
        PLine l = e->LineByNumber(tailStart);
        for (size_t i = 0; i < tail.size(); ++i, l = l ? l->Next : nullptr)
            EXPECT_EQ(l, tail[i]) << "line " << tailStart + int32_t(i) << " was stored again";
        EXPECT_TRUE(CheckEditorInvariants(*e));
        e->Undo();
        steps->Undo();
        EXPECT_EQ(rows(*e), rows(*steps));
        e->Undo();
        steps->Undo();
        EXPECT_EQ(rows(*e), before);
        EXPECT_EQ(rows(*steps), before);
        e->Redo();
        e->Redo();
        EXPECT_EQ(rows(*e), expected);
    }
}

// The reformat passes over settled lines without filling them; what it
// leaves (lines, ends, cursor, beeps, undo and redo) is what filling every
// line step by step leaves, on random paragraphs with and without an indent
// character, short lines, missing closing blanks and over-long lines.
TEST(WrapFormat, PassingOverSettledLinesLeavesWhatFillingThemLeaves)
{
    std::mt19937 random(34);
    auto word = [&] { return std::string(1 + random() % 9, char('a' + random() % 26)); };
    for (int round = 0; round < 400; ++round) {
        const int32_t margin = 12 + int32_t(random() % 20);
        const unsigned char indent = random() % 3 == 0 ? 0xB0 : 0;
        std::vector<Row> text;
        const int lines = 2 + int(random() % 40);
        for (int i = 0; i < lines; ++i) {
            std::string line;
            if (indent && random() % 6 == 0)
                line += char(indent);
            // Most lines nearly full, as a reformat leaves them.
            const size_t length = random() % 5 == 0 ? random() % size_t(margin + 8) : size_t(margin) - random() % 6;
            while (line.size() < length)
                line += word() + " ";
            if (random() % 6 == 0 && !line.empty())
                line.pop_back();
            if (random() % 10 == 0)
                line += '\xF0';
            const int end = int(random() % 12);
            text.push_back(i + 1 == lines || end == 0 ? Hard(line) : end == 1 ? Forced(line) : Soft(line));
        }
        const int32_t start = 1 + int32_t(random() % uint32_t(lines));
        const TEditorPos cursor{1 + int32_t(random() % uint32_t(lines)), 1 + int32_t(random() % 30)};
        SCOPED_TRACE(testing::Message() << "round " << round << ", margin " << margin << ", from line " << start);

        auto quick = makeWrapEditor(margin);
        std::unique_ptr<StepByStepEditor> steps(makeComponent<StepByStepEditor>());
        steps->FixedMargin = margin;
        steps->WrapMargin = margin;
        steps->resize(800, 600);
        std::vector<std::vector<Row>> seen[2];
        std::vector<TEditorPos> cursors[2];
        std::vector<size_t> beeps[2];
        std::vector<bool> answers[2];
        int side = 0;
        for (FixedMarginEditor *e : {static_cast<FixedMarginEditor *>(quick.get()),
                                     static_cast<FixedMarginEditor *>(steps.get())}) {
            BeepCounter beep;
            e->IndentCharacter = indent;
            setRows(*e, text);
            e->SetCursorPos(cursor);
            answers[side].push_back(e->FormatParagraph(start));
            seen[side].push_back(rows(*e));
            cursors[side].push_back(e->CursorPos());
            beeps[side].push_back(beep.beeps.size());
            EXPECT_TRUE(CheckEditorInvariants(*e));
            e->Undo();
            seen[side].push_back(rows(*e));
            e->Redo();
            seen[side].push_back(rows(*e));
            ++side;
        }
        EXPECT_EQ(answers[0], answers[1]);
        EXPECT_EQ(seen[0], seen[1]);
        EXPECT_EQ(seen[0][1], text);
        EXPECT_EQ(cursors[0], cursors[1]);
        EXPECT_EQ(beeps[0], beeps[1]);
    }
}

// What a reformat found settled is remembered and passed over by the next
// one, until a change reaches it: through a random run of typed keys,
// Backspace, Enter, lines replaced, inserted and deleted, line ends changed,
// undo and redo, long paragraphs come out line for line as they do where
// every line is filled step by step, and so does every earlier state.
TEST(WrapFormat, RememberedSettledLinesFollowEveryChange)
{
    std::mt19937 random(3434);
    auto word = [&] { return std::string(1 + random() % 8, char('a' + random() % 26)); };
    for (int round = 0; round < 62; ++round) {
        const int32_t margin = 14 + int32_t(random() % 16);
        const unsigned char indent = random() % 3 == 0 ? 0xB0 : 0;
        std::vector<Row> text;
        // The last two rounds: one paragraph longer than a reformat's limit
        // of steps, changed near its start and where the limit falls.
        const bool overLimit = round >= 60;
        const int lines = overLimit ? 5100 : 20 + int(random() % 80);
        for (int i = 0; i < lines; ++i) {
            std::string line;
            while (line.size() + 9 < size_t(margin))
                line += word() + " ";
            text.push_back(i + 1 == lines || (!overLimit && random() % 25 == 0) ? Hard(line) : Soft(line));
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", margin " << margin);
        auto quick = makeWrapEditor(margin);
        std::unique_ptr<StepByStepEditor> steps(makeComponent<StepByStepEditor>());
        steps->FixedMargin = steps->WrapMargin = margin;
        steps->resize(800, 600);
        FixedMarginEditor *editors[] = {quick.get(), steps.get()};
        for (FixedMarginEditor *e : editors) {
            e->IndentCharacter = indent;
            e->SetUndoLimit(-1);
            setRows(*e, text);
        }
        for (int op = 0; op < (overLimit ? 30 : 60); ++op) {
            const int kind = int(random() % 14);
            const int32_t count = quick->LineCount();
            int32_t line = 1 + int32_t(random() % uint32_t(count));
            if (overLimit)
                line = std::min(count, random() % 2 ? 1 + int32_t(random() % 8) : 4995 + int32_t(random() % 16));
            const int32_t col = 1 + int32_t(random() % 20);
            std::string replaced;
            for (int w = int(random() % 5); w > 0; --w)
                replaced += word() + " ";
            const bool flag = random() % 2;
            SCOPED_TRACE(testing::Message() << "step " << op << ": " << kind << " at " << line << ":" << col);
            for (FixedMarginEditor *e : editors) {
                BeepCounter quiet;
                switch (kind) {
                case 0:
                case 1:
                case 2: {
                    e->SetCursorPos(TEditorPos{line, col});
                    char c = kind == 2 ? ' ' : 'x';
                    e->CharTyped(c, 1);
                    break;
                }
                case 3:
                case 4: {
                    e->SetCursorPos(TEditorPos{line, col});
                    TCommandCode key = kind == 3 ? VK_BACK : VK_RETURN;
                    e->KeyPressed(key, 1);
                    break;
                }
                case 5:
                    e->ReplaceLineAt(line, replaced);
                    e->FormatParagraph(line);
                    break;
                case 6:
                    e->InsertLineAt(line, replaced);
                    e->FormatParagraph(line);
                    break;
                case 7:
                    if (count > 1)
                        e->DeleteLineAt(line);
                    e->FormatParagraph(std::min(line, e->LineCount()));
                    break;
                case 8:
                    e->SetHardLineEndAt(line, flag);
                    e->FormatParagraph(line);
                    break;
                case 9:
                    e->Undo();
                    break;
                case 10:
                    e->Redo();
                    break;
                case 11:
                    // Changes no reformat follows (another view's, say).
                    e->ReplaceLineAt(line, replaced);
                    break;
                case 12:
                    e->SetHardLineEndAt(line, flag);
                    break;
                default:
                    e->FormatParagraph(line);
                    break;
                }
            }
            ASSERT_EQ(rows(*quick), rows(*steps));
            ASSERT_EQ(quick->CursorPos(), steps->CursorPos());
            ASSERT_TRUE(CheckEditorInvariants(*quick));
        }
        // Back to the start, and forward again.
        while (steps->Doc().UndoCount() > 0) {
            quick->Undo();
            steps->Undo();
            if (!overLimit) {
                ASSERT_EQ(rows(*quick), rows(*steps));
            }
        }
        EXPECT_EQ(quick->Doc().UndoCount(), 0);
        EXPECT_EQ(rows(*quick), rows(*steps));
        while (!steps->Doc().RedoRecords().empty()) {
            quick->Redo();
            steps->Redo();
            if (!overLimit) {
                ASSERT_EQ(rows(*quick), rows(*steps));
            }
        }
        EXPECT_EQ(rows(*quick), rows(*steps));
    }
}

// A reformat that gives up at its limit of steps remembers the lines it
// passed; the last of them depends on the line after it, so a change there
// is seen too, when a later reformat from further down passes the lines
// again and goes on beyond them.
TEST(WrapFormat, AChangeRightAfterRememberedLinesIsSeen)
{
    struct Case {
        const char *name;
        std::function<void(TWrapEditor &)> change; // around line 5001, the first line not passed
    };
    const Case cases[] = {
        {"the next line's text gets short", [](TWrapEditor &e) { e.ReplaceLineAt(5001, "x "); }},
        {"the next line goes, a short one comes up",
         [](TWrapEditor &e) {
             e.ReplaceLineAt(5002, "x ");
             e.DeleteLineAt(5001);
         }},
        {"a short line comes in", [](TWrapEditor &e) { e.InsertLineAt(5001, "x "); }},
        {"a word typed into the next line, the reformat put off",
         [](TWrapEditor &e) {
             e.SetWrapMode(0);
             e.SetCursorPos(TEditorPos{5001, 1});
             for (char c : {'x', ' '})
                 e.CharTyped(c, 1);
         }},
    };
    std::vector<Row> text(5100, Soft("aaaaaaa bbbbbbb "));
    text.back() = Hard("aaaaaaa bbbbbbb");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto quick = makeWrapEditor(20);
        std::unique_ptr<StepByStepEditor> steps(makeComponent<StepByStepEditor>());
        steps->FixedMargin = steps->WrapMargin = 20;
        steps->resize(800, 600);
        std::vector<size_t> beeps;
        for (TWrapEditor *e : {static_cast<TWrapEditor *>(quick.get()), static_cast<TWrapEditor *>(steps.get())}) {
            BeepCounter limit;
            setRows(*e, text);
            e->FormatParagraph(1); // gives up after line 5000
            c.change(*e);
            // Line 2 changes but stays settled: the next reformat passes
            // the remembered lines from line 3 on, one step later than the
            // first, and so reaches line 5000 again.
            e->ReplaceLineAt(2, "cccccc bbbbbbb ");
            e->FormatParagraph(2);
            beeps.push_back(limit.beeps.size());
        }
        EXPECT_EQ(beeps[0], beeps[1]);
        EXPECT_EQ(rows(*quick), rows(*steps));
        EXPECT_NE(rows(*steps)[4999], text[4999]); // the change reached line 5000
        EXPECT_TRUE(CheckEditorInvariants(*quick));
    }
}
