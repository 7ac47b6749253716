// Inserting text as a column block and as a stream of lines.
#include "tests/editor/editor_fixture.h"

#include "editor/line_split.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;
using Strings = std::vector<std::string>;

TEST(LineSplit, EveryKindOfLineEndEndsALine)
{
    using V = std::vector<std::string_view>;
    // CR LF, a lone CR and a lone LF each end a line. "\n\r" counts as two endings, so an empty
    // line lies between them. A trailing CR leaves an empty last element, a NUL stays as text, and
    // empty input gives one empty line.
    EXPECT_EQ(SplitTextLines("ab\r\ncd"), (V{"ab", "cd"}));
    EXPECT_EQ(SplitTextLines("ab\rcd"), (V{"ab", "cd"}));
    EXPECT_EQ(SplitTextLines("ab\ncd"), (V{"ab", "cd"}));
    EXPECT_EQ(SplitTextLines("ab\n\rcd"), (V{"ab", "", "cd"}));
    EXPECT_EQ(SplitTextLines("ab\r\r\ncd\r"), (V{"ab", "", "cd", ""}));
    EXPECT_EQ(SplitTextLines("a\0b"s), (V{"a\0b"sv}));
    EXPECT_EQ(SplitTextLines(""), (V{""}));
}

// One column-insert case: the starting lines, the cursor as (line, column), the text to insert,
// the expected lines, and where the inserted block should end.
struct ColumnCase {
    const char *name;
    Strings start;
    TEditorPos cursor;
    std::string text;
    Strings result;
    TEditorPos blockEnd;
};

void PrintTo(const ColumnCase &c, std::ostream *os) { *os << c.name; }

class ColumnInsert : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnInsert, InsertsAndMarksTheColumn)
{
    const ColumnCase &c = GetParam();
    auto e = MakeEditor(c.start);
    e->SetCursorPos(c.cursor);
    e->InsertColumnText(c.text);
    EXPECT_EQ(Lines(*e), c.result);
    // The inserted text becomes the block, beginning at the cursor, and the cursor itself does not
    // move.
    EXPECT_EQ(e->Block().Begin.Line, e->LineByNumber(c.cursor.Line));
    EXPECT_EQ(e->Block().Begin.Col, c.cursor.Col);
    EXPECT_EQ(e->NumberOfLine(e->Block().End.Line), c.blockEnd.Line);
    EXPECT_EQ(e->Block().End.Col, c.blockEnd.Col);
    EXPECT_EQ(e->CursorPos(), c.cursor);
    EXPECT_EDITOR_OK(e);
    // Undoes every recorded step, however many the insert took, until the starting lines are back.
    while (e->UndoCount() > 0)
        e->Undo();
    EXPECT_EQ(Lines(*e), c.start);
    EXPECT_EDITOR_OK(e);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColumnInsert,
    ::testing::Values(
        ColumnCase{"CrLfAtTheLastLineAppendsPaddedLines", {"first", "0123456789"}, {2, 10}, "ab\r\ncd\r\nef",
                   {"first", "012345678ab9", "         cd", "         ef"}, {4, 12}},
        ColumnCase{"LoneCr", {"xx", "yy"}, {1, 2}, "ab\rcd", {"xabx", "ycdy"}, {2, 4}},
        ColumnCase{"LoneLf", {"xx", "yy"}, {1, 2}, "ab\ncd", {"xabx", "ycdy"}, {2, 4}},
        ColumnCase{"MixedLineEnds", {"x", "x", "x"}, {1, 1}, "a\r\nb\rc", {"ax", "bx", "cx"}, {3, 2}},
        ColumnCase{"ClosingNulIsNotText", {"x"}, {1, 1}, "ab\0"s, {"abx"}, {1, 3}},
        ColumnCase{"EmbeddedNulIsText", {"x"}, {1, 1}, "a\0b"s, {"a\0bx"s}, {1, 4}},
        ColumnCase{"TrailingLineEndAddsNoLine", {"x"}, {1, 1}, "ab\r\n", {"abx"}, {1, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColumnInsert, RefusedWhenItWouldPushExistingTextPastTheEnd)
{
    ScriptedModalDriver modal; // says "Line would be too long."
    const Strings start{"short", std::string(250, 'x')};
    auto e = MakeEditor(start);
    e->SetCursorPos({1, 3});
    BeepCounter beeps;
    e->InsertColumnText("abc\r\n0123456789");
    EXPECT_EQ(Lines(*e), start);
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(e->UndoCount(), 0);
    EXPECT_EDITOR_OK(e);
}

// On an empty line, columns 250..255 leave room for six characters, so only "012345" goes in after
// 249 blanks, with one beep.
TEST(ColumnInsert, NewTextAloneIsCutAtTheEndWithASignal)
{
    auto e = MakeEditor({""});
    e->SetCursorPos({1, 250});
    BeepCounter beeps;
    e->InsertColumnText("0123456789");
    EXPECT_EQ(Lines(*e), (Strings{std::string(249, ' ') + "012345"}));
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EDITOR_OK(e);
}

TEST(StreamInsert, SplitsLinesAndKeepsTheTail)
{
    auto e = MakeEditor({"head|tail", "next"});
    e->SetCursorPos({1, 6});
    TLineX end;
    e->InsertStreamText("one\r\ntwo\rthree\nfour", true, end);
    EXPECT_EQ(Lines(*e), (Strings{"head|one", "two", "three", "fourtail", "next"}));
    EXPECT_EQ(end.Line, e->LineByNumber(4));
    EXPECT_EQ(end.Col, 5);
    EXPECT_EQ(e->Block().Begin, (TLineX{e->FirstLine(), 6}));
    EXPECT_EQ(e->Block().End, end);
    EXPECT_EQ(e->CursorLine, e->FirstLine());
    EXPECT_EQ(e->CursorCol, 6);
    EXPECT_EDITOR_OK(e);
}

// At column 5 of "ab", two blanks pad the gap, the NUL stays as text, and the trailing CR LF
// starts a new empty line where the end lands at column 1.
TEST(StreamInsert, PastTheLineEndPadsAndKeepsNul)
{
    auto e = MakeEditor({"ab"});
    e->SetCursorPos({1, 5});
    TLineX end;
    e->InsertStreamText("x\0y\r\n"s, false, end);
    EXPECT_EQ(Lines(*e), (Strings{"ab  x\0y"s, ""}));
    EXPECT_EQ(end.Line, e->LastLine());
    EXPECT_EQ(end.Col, 1);
    EXPECT_EDITOR_OK(e);
}

// 250 plus 300 characters cannot fit on one line. They are spread over lines of at most 255, and
// joining those lines gives back the 9 't' before the cursor, the 300 'n', and the remaining 241
// 't' in order, with one beep.
TEST(StreamInsert, OverlongLinesContinueOnTheNextLineWithoutLoss)
{
    auto e = MakeEditor({std::string(250, 't')});
    e->SetCursorPos({1, 10});
    BeepCounter beeps;
    TLineX end;
    e->InsertStreamText(std::string(300, 'n'), false, end);
    std::string all;
    for (const std::string &l : Lines(*e)) {
        EXPECT_LE(l.size(), 255u);
        all += l;
    }
    EXPECT_EQ(all, std::string(9, 't') + std::string(300, 'n') + std::string(241, 't'));
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EDITOR_OK(e);
}

} // namespace
