// Enter and ^N: where the text breaks, where the cursor goes, how the new
// line is indented and how the block follows the text.
#include "tests/editor/line_commands_support.h"

#include <gtest/gtest.h>

namespace {

// One split case: the starting text, the cursor, Enter or ^N, auto-indent on or off, and the
// expected lines and cursor after the split.
struct BreakCase {
    const char *name;
    std::vector<std::string> lines;
    int line, col;
    bool enter;
    bool autoIndent;
    std::vector<std::string> expected;
    TEditorPos cursor;
};
// Printing only the name keeps gtest's failure messages short and readable.
void PrintTo(const BreakCase &c, std::ostream *os) { *os << c.name; }

class LineBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreak, SplitsTheLineAndPlacesTheCursor)
{
    const BreakCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    // Auto-indent is cleared first and then set only when the case asks for it, so the result does
    // not depend on the editor's default options.
    TEditOpt options = e->GetEditOptions() & ~eoAutoIndent;
    e->SetEditOptions(c.autoIndent ? options | eoAutoIndent : options);
    PlaceCursor(*e, c.line, c.col);
    if (c.enter)
        e->EnterKey();
    else
        e->InsertLineBreak();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.expected);
    EXPECT_EQ(Cursor(*e), c.cursor);
    EXPECT_TRUE(e->Modified());

    // Undo must restore the text and the exact cursor, even a cursor past the line end such as
    // column 20 in CtrlNBeyondEndGoesToLineEnd.
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.lines);
    EXPECT_EQ(Cursor(*e), (TEditorPos{c.line, c.col}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreak,
    ::testing::Values(
        BreakCase{"EnterIndentsLikeTheLine", {"    abc def"}, 1, 9, true, true, {"    abc", "    def"}, {2, 5}},
        BreakCase{"EnterOnEmptyLineKeepsIndentForCursorOnly", {"    abc", ""}, 2, 1, true, true,
                  {"    abc", "", ""}, {3, 5}},
        BreakCase{"EnterAtIndentedLineStart", {"    abc"}, 1, 1, true, true, {"", "    abc"}, {2, 5}},
        BreakCase{"EnterWithoutIndent", {"    abcd"}, 1, 7, true, false, {"    ab", "cd"}, {2, 1}},
        BreakCase{"EnterBeyondLineEnd", {"abc", "x"}, 1, 9, true, false, {"abc", "", "x"}, {2, 1}},
        BreakCase{"CtrlNInsideLine", {"abc"}, 1, 2, false, true, {"a", "bc"}, {1, 2}},
        BreakCase{"CtrlNAtLineEndStaysAtEnd", {"abc"}, 1, 4, false, true, {"abc", ""}, {1, 4}},
        BreakCase{"CtrlNBeyondEndGoesToLineEnd", {"abc", "z"}, 1, 20, false, true, {"abc", "", "z"}, {1, 4}}),
    [](const auto &info) { return std::string(info.param.name); });

// A block case: text, block mode, block begin bl,bc and end el,ec, the cursor, the key and
// auto-indent, and the expected block as printed by BlockText.
struct BlockCase {
    const char *name;
    std::vector<std::string> lines;
    TSelectMode mode;
    int bl, bc, el, ec;
    int line, col;
    bool enter;
    bool autoIndent;
    std::string block;
};
void PrintTo(const BlockCase &c, std::ostream *os) { *os << c.name; }

class LineBreakBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(LineBreakBlock, BlockEndsFollowTheText)
{
    const BlockCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    TEditOpt options = e->GetEditOptions() & ~eoAutoIndent;
    e->SetEditOptions(c.autoIndent ? options | eoAutoIndent : options);
    e->SetBlockMode(c.mode);
    // The block is marked after the mode is set, so the ends are placed under the mode being
    // tested.
    MarkBlock(*e, c.bl, c.bc, c.el, c.ec);
    PlaceCursor(*e, c.line, c.col);
    EXPECT_EDITOR_OK(e);
    if (c.enter)
        e->EnterKey();
    else
        e->InsertLineBreak();
    EXPECT_EDITOR_OK(e);
    // The dump is printed on failure because a wrong block position is hard to read from the block
    // text alone.
    EXPECT_EQ(BlockText(*e), c.block) << Dump(*e);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreakBlock,
    ::testing::Values(
        BlockCase{"BeginAndEndInTail", {"abcdef"}, smNonInclusiveBlock, 1, 4, 1, 6, 1, 2, false, false, "2,3 .. 2,5"},
        BlockCase{"TailShiftedByIndent", {"  abcdef"}, smNonInclusiveBlock, 1, 5, 1, 7, 1, 4, true, true,
                  "2,4 .. 2,6"},
        BlockCase{"EndInTailOnly", {"abcdef"}, smNonInclusiveBlock, 1, 2, 1, 5, 1, 4, false, false, "1,2 .. 2,2"},
        BlockCase{"BlockBeforeCursorStays", {"abcdef"}, smNonInclusiveBlock, 1, 1, 1, 3, 1, 5, false, false,
                  "1,1 .. 1,3"},
        BlockCase{"BlockOverSeveralLines", {"abcd", "efgh"}, smNonInclusiveBlock, 1, 2, 2, 3, 1, 3, true, false,
                  "1,2 .. 3,3"},
        BlockCase{"ColumnBlockGrowsByTheLine", {"abcd", "efgh"}, smColumnBlock, 1, 2, 2, 3, 1, 3, true, false,
                  "1,2 .. 3,3"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LineBreakWindow, EnterOnTheLastRowScrollsByOneLine)
{
    auto e = MakeEditor({"1", "2", "3", "4", "5"}, 3);
    PlaceCursor(*e, 3, 2);
    // The test needs the cursor to start on screen row 3 for the scroll to be tested at all.
    ASSERT_EQ(e->ScreenRow, 3);
    e->EnterKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->ScreenRow, 3);
    EXPECT_EQ(e->NumberOfLine(e->TopLine), 2);
    EXPECT_EQ(Cursor(*e), (TEditorPos{4, 1}));
}

TEST(LineBreakWindow, CtrlNOnTheLastRowShowsTheNewLine)
{
    auto e = MakeEditor({"1", "2", "3", "4"}, 3);
    PlaceCursor(*e, 3, 1);
    e->InsertLineBreak();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->ScreenRow, 2);
    EXPECT_EQ(e->NumberOfLine(e->TopLine), 2);
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"1", "2", "", "3", "4"}));
}

// "hello world" split at column 7 loses the space that ended the first part, so redo must rebuild
// exactly "hello" and "world".
TEST(LineBreakUndo, EnterIsUndoneAndRedone)
{
    auto e = MakeEditor({"hello world"});
    PlaceCursor(*e, 1, 7);
    e->EnterKey();
    // A new change is tagged ugEnter, and making it leaves nothing to redo.
    EXPECT_EQ(e->UndoTag(), ugEnter);
    EXPECT_TRUE(e->RedoList().empty());
    e->Undo();
    EXPECT_EDITOR_OK(e);
    e->Redo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"hello", "world"}));
}

} // namespace
