// The block: setting, ordering and extending its ends, and where a position lies.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(Blocks, EndBeforeTheBeginDropsTheBegin)
{
    auto e = MakeEditor({"aaaa", "bbbb", "cccc"});
    e->SetBlockBeginAt(e->LineByNumber(2), 2);
    e->SetBlockEndAt(e->LineByNumber(1), 3);
    // The end lies before the begin, so the begin is cleared rather than swapped in. With one end
    // missing, BlockMarked reports false.
    EXPECT_EQ(e->Block().Begin.Line, nullptr);
    EXPECT_EQ(e->Block().End.Line, e->LineByNumber(1));
    EXPECT_FALSE(e->BlockMarked());
    EXPECT_EDITOR_OK(e);
}

TEST(Blocks, BeginAfterTheEndDropsTheEnd)
{
    auto e = MakeEditor({"aaaa", "bbbb", "cccc"});
    e->SetBlockEndAt(e->LineByNumber(2), 2);
    // The begin at column 4 lies after the end at column 2 on the same line, so the ends are
    // compared by column as well as by line, and the end is cleared.
    e->SetBlockBeginAt(e->LineByNumber(2), 4);
    EXPECT_EQ(e->Block().End.Line, nullptr);
    // A new end below and a begin above it give a block in order, which counts as marked.
    e->SetBlockEndAt(e->LineByNumber(3), 2);
    e->SetBlockBeginAt(e->LineByNumber(1), 2);
    EXPECT_TRUE(e->BlockMarked());
    EXPECT_EDITOR_OK(e);
}

TEST(Blocks, EqualEndsAreAnEmptyBlock)
{
    auto e = MakeEditor({"abcdef"});
    e->SetBlockBeginAt(e->FirstLine(), 3);
    e->SetBlockEndAt(e->FirstLine(), 3);
    // Begin and end on the same spot make a block of zero length, which does not count as marked.
    EXPECT_FALSE(e->BlockMarked());
    e->SetBlockEndAt(e->FirstLine(), 5);
    EXPECT_TRUE(e->BlockMarked());
    // Hiding the block makes BlockMarked false even though the ends differ, so visibility is part
    // of the test.
    e->SetBlockVisible(false);
    EXPECT_FALSE(e->BlockMarked());
}

TEST(Blocks, ColumnBlockOfZeroWidthIsEmpty)
{
    auto e = MakeEditor({"abcdef", "ghijkl"});
    e->SetBlockMode(smColumnBlock);
    e->SetBlockBeginAt(e->FirstLine(), 3);
    e->SetBlockEndAt(e->LastLine(), 3);
    // Both ends sit at column 3, so the column block has no width and is not marked, even though
    // it spans two lines.
    EXPECT_FALSE(e->BlockMarked());
}

TEST(Blocks, StreamColumnsAreClampedToTheText)
{
    auto e = MakeEditor({"abc", "de"});
    e->SetBlockBeginAt(e->FirstLine(), 10);
    e->SetBlockEndAt(e->LastLine(), 9);
    // In stream mode a column past the line end is clamped to one past the last character: "abc"
    // gives 4 and "de" gives 3.
    EXPECT_EQ(e->Block().Begin.Col, 4);
    EXPECT_EQ(e->Block().End.Col, 3);
    e->SetBlockMode(smColumnBlock);
    // A column block may reach past the text, so the end is set to column 20 directly and
    // ClampBlockColumns leaves it there.
    e->SetBlock(TICB{e->Block().Begin, TLineX{e->Block().End.Line, 20}});
    e->ClampBlockColumns();
    EXPECT_EQ(e->Block().End.Col, 20);
}

TEST(Blocks, OrderAndNormalise)
{
    auto e = MakeEditor({"abcdef", "ghijkl"});
    // SetBlock stores the ends as given, here reversed, without the dropping that SetBlockBeginAt
    // and SetBlockEndAt do.
    e->SetBlock(TICB{{e->LastLine(), 2}, {e->FirstLine(), 4}});
    // b is a reference, so it shows every change that the later calls make.
    const TICB &b = e->Block();
    EXPECT_TRUE(e->OrderBlockEnds());
    EXPECT_EQ(b.Begin.Line, e->FirstLine());
    EXPECT_EQ(b.Begin.Col, 4);
    EXPECT_FALSE(e->OrderBlockEnds());
    e->SetBlockMode(smColumnBlock);
    // NormalizeColumnBlock swaps only the columns, so the begin column becomes 2 and the end
    // column 4, while the lines stay put.
    EXPECT_TRUE(e->NormalizeColumnBlock());
    EXPECT_EQ(b.Begin.Col, 2);
    EXPECT_EQ(b.End.Col, 4);
}

TEST(Blocks, CursorAsBlockEnd)
{
    auto e = MakeEditor({"abc   "});
    e->SetCursorPos({1, 20});
    // In stream mode the cursor's column 20 is clamped to 4, one past "abc", so the trailing
    // blanks of "abc   " do not count.
    EXPECT_EQ(e->GetCursorBlockPos().Col, 4);
    e->SetBlockMode(smColumnBlock);
    // In column mode the raw cursor column 20 is used.
    EXPECT_EQ(e->GetCursorBlockPos().Col, 20);
}

TEST(Blocks, PositionInBlock)
{
    auto e = MakeEditor({"aaaa", "bbbb", "cccc"});
    e->SetBlockBeginAt(e->LineByNumber(1), 3);
    e->SetBlockEndAt(e->LineByNumber(3), 2);
    EXPECT_EQ(e->PositionInBlock(e->LineByNumber(1), 2), TICBPosition(ipBeforeICBFirst));
    EXPECT_EQ(e->PositionInBlock(e->LineByNumber(1), 3), TICBPosition(ipAfterICBFirst));
    EXPECT_EQ(e->PositionInBlock(e->LineByNumber(2), 1), TICBPosition(ipWithinICB));
    EXPECT_EQ(e->PositionInBlock(e->LineByNumber(3), 1), TICBPosition(ipBeforeICBLast));
    EXPECT_EQ(e->PositionInBlock(e->LineByNumber(3), 2), TICBPosition(ipAfterICBLast));
    // A null line gives 0, which is none of the named positions.
    EXPECT_EQ(e->PositionInBlock(nullptr, 2), TICBPosition(0));
}

TEST(Blocks, TextPosInBlockCountsTheEndColumnIn)
{
    auto e = MakeEditor({"aaaa", "bbbb", "cccc", "dddd"});
    e->SetBlockBeginAt(e->LineByNumber(2), 2);
    e->SetBlockEndAt(e->LineByNumber(2), 4);
    EXPECT_FALSE(e->TextPosInBlock({2, 1}, false));
    EXPECT_TRUE(e->TextPosInBlock({2, 2}, false));
    EXPECT_TRUE(e->TextPosInBlock({2, 4}, false)); // the end column counts
    EXPECT_FALSE(e->TextPosInBlock({2, 5}, false));
    EXPECT_FALSE(e->TextPosInBlock({1, 3}, false));
    EXPECT_TRUE(e->TextPosInBlock({1, 3}, true)); // the line below is in it
    EXPECT_TRUE(e->TextPosInBlock({3, 3}, true));
    EXPECT_FALSE(e->TextPosInBlock({4, 3}, true));
    e->SetBlockMode(smColumnBlock);
    EXPECT_FALSE(e->TextPosInBlock({1, 3}, true)); // a column block ignores neighbours
    EXPECT_TRUE(e->TextPosInBlock({2, 4}, false));
}

TEST(Blocks, ExtendToCursorStartsABlock)
{
    auto e = MakeEditor({"abcdef", "ghijkl"});
    e->SetCursorPos({1, 3});
    // With no block yet, extending starts one with both ends at the cursor, and the call returns
    // false.
    EXPECT_FALSE(e->ExtendBlockToCursor());
    EXPECT_EQ(e->Block().Begin, (TLineX{e->FirstLine(), 3}));
    EXPECT_EQ(e->Block().End, (TLineX{e->FirstLine(), 3}));
}

TEST(Blocks, ExtendWithMoveCarriesTheEndAlong)
{
    auto e = MakeEditor({"abcdef", "ghijkl", "mnopqr"});
    e->SetCursorPos({1, 3});
    e->ExtendBlockWithMove([&] { return e->MoveDown(); });
    e->ExtendBlockWithMove([&] { return e->MoveRight(); });
    EXPECT_EQ(e->Block().Begin, (TLineX{e->LineByNumber(1), 3}));
    EXPECT_EQ(e->Block().End, (TLineX{e->LineByNumber(2), 4}));
    EXPECT_EDITOR_OK(e);
    // Going back above the anchor turns the block round.
    e->ExtendBlockWithMove([&] { return e->MoveUp(); });
    e->ExtendBlockWithMove([&] { return e->MoveUp(); });
    EXPECT_EQ(e->Block().Begin.Line, e->LineByNumber(1));
    EXPECT_EQ(e->Block().End.Line, e->LineByNumber(1));
    EXPECT_EDITOR_OK(e);
}

TEST(Blocks, ExtendInColumnModeSwapsOnTheBeginAndEndLines)
{
    auto e = MakeEditor({"abcdef", "ghijkl", "mnopqr"});
    e->SetBlockMode(smColumnBlock);
    e->SetBlockBeginAt(e->LineByNumber(1), 2);
    e->SetBlockEndAt(e->LineByNumber(3), 5);
    e->SetCursorPos({1, 5}); // begin line, end column
    EXPECT_TRUE(e->ExtendBlockToCursor());
    // The cursor stands on the begin line at the end column, so extending swaps the columns: the
    // begin gets 5, the end gets 2, and the call returns true.
    EXPECT_EQ(e->Block().Begin.Col, 5);
    EXPECT_EQ(e->Block().End.Col, 2);
    // Normalising restores columns 2 and 5 before the second case.
    e->NormalizeColumnBlock();
    e->SetCursorPos({3, 2}); // end line, begin column
    // On the end line at the begin column, extending gives the same swap.
    EXPECT_TRUE(e->ExtendBlockToCursor());
    EXPECT_EQ(e->Block().Begin.Col, 5);
    EXPECT_EQ(e->Block().End.Col, 2);
}

TEST(Blocks, ExtendFromAHiddenBlockStartsAfresh)
{
    auto e = MakeEditor({"abcdef", "ghijkl"});
    e->SetBlockBeginAt(e->LineByNumber(1), 2);
    e->SetBlockEndAt(e->LineByNumber(2), 3);
    e->SetBlockVisible(false);
    e->SetCursorPos({2, 5});
    // A hidden block is not extended: the call starts a new block at the cursor, returns false and
    // makes the block visible again.
    EXPECT_FALSE(e->ExtendBlockToCursor());
    EXPECT_TRUE(e->BlockVisible());
    EXPECT_EQ(e->Block().Begin, (TLineX{e->LineByNumber(2), 5}));
}

} // namespace
