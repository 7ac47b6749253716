// Shift with the cursor keys: the block end at the cursor goes with it, in
// stream and column mode.
#include "tests/editor/line_commands_support.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// The cursor column is the block's anchor: three steps right make 1,5 .. 1,8, and one step back
// shrinks only the end, leaving the text untouched.
TEST(BlockExtend, ShiftRightThenLeftOnOneLine)
{
    auto e = MakeEditor({"abcdefghijklmnopqrst"});
    PlaceCursor(*e, 1, 5);
    for (int i = 0; i < 3; ++i) {
        e->BlockCursorRight();
        EXPECT_EDITOR_OK(e);
    }
    EXPECT_EQ(BlockText(*e), "1,5 .. 1,8");
    EXPECT_EQ(e->CursorCol, 8);
    e->BlockCursorLeft();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,5 .. 1,7");
    EXPECT_TRUE(e->BlockMarked());
    EXPECT_EQ(Lines(*e), Texts{"abcdefghijklmnopqrst"});
}

// Moving left first puts the cursor at the begin, so 5 stays the end; going right then moves the
// begin from 3 to 4.
TEST(BlockExtend, BackwardFromAFreshBlockExtendsTheBegin)
{
    auto e = MakeEditor({"abcdefgh"});
    PlaceCursor(*e, 1, 5);
    e->BlockCursorLeft();
    e->BlockCursorLeft();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,3 .. 1,5");
    e->BlockCursorRight();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,4 .. 1,5");
}

// Right to 6 then left twice to 4 passes the anchor at 5, so the block becomes 4 .. 5 rather than
// empty or reversed.
TEST(BlockExtend, CrossingTheAnchorTurnsTheBlock)
{
    auto e = MakeEditor({"abcdefgh"});
    PlaceCursor(*e, 1, 5);
    e->BlockCursorRight();
    e->BlockCursorLeft();
    e->BlockCursorLeft();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,4 .. 1,5");
}

TEST(BlockExtend, StreamDownAndUp)
{
    auto e = MakeEditor({"abcdef", "ghijkl", "mnopqr"});
    PlaceCursor(*e, 1, 3);
    e->BlockCursorDown();
    e->BlockCursorDown();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,3 .. 3,3");
    e->BlockCursorUp();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,3 .. 2,3");
}

// The cursor keeps column 8 on the three-character line, but the stream block begins at column 4,
// just after abc.
TEST(BlockExtend, StreamBoundStopsAfterTheText)
{
    auto e = MakeEditor({"abc", "defghijk"});
    PlaceCursor(*e, 2, 8);
    e->BlockCursorUp();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 8}));
    EXPECT_EQ(BlockText(*e), "1,4 .. 2,8");
}

// Column 6 lies past abc yet stays the cursor column; three steps left from 8 reach 5, crossing
// the anchor column 6, so the columns become 5 .. 6 over all three lines.
TEST(BlockExtend, ColumnModeKeepsTheCursorColumn)
{
    auto e = MakeEditor({"abc", "defghijk", "lmnopqrs"});
    e->SetBlockMode(smColumnBlock);
    PlaceCursor(*e, 1, 6);
    e->BlockCursorDown();
    e->BlockCursorDown();
    e->BlockCursorRight();
    e->BlockCursorRight();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,6 .. 3,8");
    e->BlockCursorLeft();
    e->BlockCursorLeft();
    e->BlockCursorLeft();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,5 .. 3,6");
}

// With climbing on, the second step right leaves column 4 of abc for 2,1, and one step left climbs
// back to 1,4.
TEST(BlockExtend, StreamClimbsAtTheLineEnds)
{
    auto e = MakeEditor({"abc", "def"});
    e->SetEditOptions(e->GetEditOptions() | eoCursorClimb);
    PlaceCursor(*e, 1, 3);
    e->BlockCursorRight();
    e->BlockCursorRight();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{2, 1}));
    EXPECT_EQ(BlockText(*e), "1,3 .. 2,1");
    e->BlockCursorLeft();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 4}));
    EXPECT_EQ(BlockText(*e), "1,3 .. 1,4");
}

// Left at the very start and right at the end of the last line move nothing and record no undo
// step.
TEST(BlockExtend, ClimbGuardsAtTheTextEnds)
{
    auto e = MakeEditor({"abc"});
    e->SetEditOptions(e->GetEditOptions() | eoCursorClimb);
    e->BlockCursorLeft();
    PlaceCursor(*e, 1, 4);
    e->BlockCursorRight();
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(e->UndoList().empty());
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 4}));
}

// Even with climbing on, a column block moves right past the line end instead of wrapping to the
// next line.
TEST(BlockExtend, ColumnModeNeverClimbs)
{
    auto e = MakeEditor({"abc", "def"});
    e->SetEditOptions(e->GetEditOptions() | eoCursorClimb);
    e->SetBlockMode(smColumnBlock);
    PlaceCursor(*e, 1, 4);
    e->BlockCursorRight();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 5}));
}

// TextEnd runs to 3,3, after gh; TextStart then takes the cursor past the anchor at 2,2 to 1,1.
TEST(BlockExtend, TextStartAndEnd)
{
    auto e = MakeEditor({"abc", "def", "gh"});
    PlaceCursor(*e, 2, 2);
    e->BlockCursorTextEnd();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "2,2 .. 3,3");
    e->BlockCursorTextStart();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,1 .. 2,2");
}

// Extending from a cursor outside the marked block starts a new block there; the whole run of
// moves is one undo entry that brings back both the cursor and the old block.
TEST(BlockExtend, ARunIsOneUndoStepThatRestoresTheBlock)
{
    auto e = MakeEditor({"abcdef"});
    MarkBlock(*e, 1, 1, 1, 2);
    PlaceCursor(*e, 1, 4);
    e->BlockCursorRight();
    e->BlockCursorRight();
    EXPECT_EQ(e->UndoList().size(), 1u);
    EXPECT_EQ(BlockText(*e), "1,4 .. 1,6");
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 4}));
    EXPECT_EQ(BlockText(*e), "1,1 .. 1,2");
}

} // namespace
