// The cursor commands: guards at the ends of the text, climbing, Home to the
// first word, page and window moves, and one undo step for a run of moves.
#include "tests/editor/line_commands_support.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;
using Command = std::function<void(TEditor &)>;

// One cursor command: options to set and clear first, the place it starts at and should end at,
// and whether it should leave exactly one undo step.
struct MoveCase {
    const char *name;
    Texts lines;
    TEditOpt set, clear;
    TEditorPos from;
    Command command;
    TEditorPos to;
    bool recorded;
};
// Lets gtest name a failing case by its name field.
void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }

class CursorMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CursorMove, MovesOrStaysPut)
{
    const MoveCase &c = GetParam();
    auto e = MakeEditor(c.lines, 4, 40);
    // Options are turned on from set and then off from clear, so clear wins for a bit named in
    // both.
    e->SetEditOptions((e->GetEditOptions() | c.set) & ~c.clear);
    PlaceCursor(*e, c.from.Line, c.from.Col);
    c.command(*e);
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), c.to);
    // The test expects the text to be unchanged by any move.
    EXPECT_EQ(Lines(*e), c.lines);
    EXPECT_EQ(e->UndoList().size(), c.recorded ? 1u : 0u);
    if (c.recorded) {
        EXPECT_EQ(e->UndoTag(), ugCursorMove);
        // Undoing the step must put the cursor back where it started.
        e->Undo();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Cursor(*e), c.from);
    }
}

const Texts kText = {"first line", "    indented text", "", "last"};
// With eoCursorClimb, right from a line's end goes to column 1 of the next line, and stays put at
// the last line's end; without it the cursor goes on past the text, stopping at column 255.
const Command right = [](TEditor &e) { e.CursorRight(); };
const Command left = [](TEditor &e) { e.CursorLeft(); };
// With eoHomeFirstWord, Home from 2,12 goes to the first word at 2,5 and from there to column 1,
// and at column 1 it records nothing.
const Command home = [](TEditor &e) { e.CursorLineStart(); };
const Command end = [](TEditor &e) { e.CursorLineEnd(); };

INSTANTIATE_TEST_SUITE_P(
    Cases, CursorMove,
    ::testing::Values(
        MoveCase{"RightClimbsToTheNextLine", kText, eoCursorClimb, 0, {1, 11}, right, {2, 1}, true},
        MoveCase{"RightOnTheLastLineEndStays", kText, eoCursorClimb, 0, {4, 5}, right, {4, 5}, false},
        MoveCase{"RightWithoutClimbGoesOn", kText, 0, eoCursorClimb, {1, 11}, right, {1, 12}, true},
        MoveCase{"RightAtTheLastColumnStays", kText, 0, eoCursorClimb, {1, 255}, right, {1, 255}, false},
        MoveCase{"LeftClimbsToThePreviousLineEnd", kText, eoCursorClimb, 0, {2, 1}, left, {1, 11}, true},
        MoveCase{"LeftAtTextStartStays", kText, eoCursorClimb, 0, {1, 1}, left, {1, 1}, false},
        MoveCase{"HomeGoesToTheFirstWord", kText, eoHomeFirstWord, 0, {2, 12}, home, {2, 5}, true},
        MoveCase{"HomeFromTheFirstWordGoesToColumnOne", kText, eoHomeFirstWord, 0, {2, 5}, home, {2, 1}, true},
        MoveCase{"HomeAtColumnOneIsNotRecorded", kText, eoHomeFirstWord, 0, {2, 1}, home, {2, 1}, false},
        MoveCase{"HomeWithoutFirstWord", kText, 0, eoHomeFirstWord, {2, 12}, home, {2, 1}, true},
        MoveCase{"EndGoesAfterTheText", kText, 0, 0, {2, 3}, end, {2, 18}, true},
        MoveCase{"EndAtTheEndIsNotRecorded", kText, 0, 0, {2, 18}, end, {2, 18}, false},
        MoveCase{"DownKeepsTheColumn", kText, 0, 0, {1, 7}, [](TEditor &e) { e.CursorDown(); }, {2, 7}, true},
        MoveCase{"UpOnTheFirstLine", kText, 0, 0, {1, 7}, [](TEditor &e) { e.CursorUp(); }, {1, 7}, true},
        MoveCase{"WordRight", kText, 0, 0, {1, 1}, [](TEditor &e) { e.CursorWordRight(); }, {1, 7}, true},
        MoveCase{"WordLeft", kText, 0, 0, {2, 14}, [](TEditor &e) { e.CursorWordLeft(); }, {2, 5}, true},
        MoveCase{"TextStart", kText, 0, 0, {3, 1}, [](TEditor &e) { e.CursorTextStart(); }, {1, 1}, true},
        MoveCase{"TextEnd", kText, 0, 0, {1, 3}, [](TEditor &e) { e.CursorTextEnd(); }, {4, 5}, true},
        MoveCase{"PageUpOnLineOneIsNotRecorded", kText, 0, 0, {1, 3}, [](TEditor &e) { e.CursorPageUp(); },
                 {1, 3}, false},
        MoveCase{"ScrollUpAtTheTopDoesNothing", kText, 0, 0, {2, 3}, [](TEditor &e) { e.ScrollUp(); }, {2, 3},
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CursorMoveUndo, TenDownsAreOneStep)
{
    Texts lines;
    for (int i = 1; i <= 30; ++i)
        lines.push_back("line " + std::to_string(i));
    auto e = MakeEditor(lines, 8);
    PlaceCursor(*e, 3, 4);
    // Consecutive moves merge: ten downs from 3,4 reach 13,4 and leave one undo entry, which
    // undoes all ten.
    for (int i = 0; i < 10; ++i) {
        e->CursorDown();
        EXPECT_EDITOR_OK(e);
    }
    EXPECT_EQ(Cursor(*e), (TEditorPos{13, 4}));
    EXPECT_EQ(e->UndoList().size(), 1u);
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{3, 4}));
}

TEST(CursorMoveUndo, AMoveAfterAnEditIsItsOwnStep)
{
    auto e = MakeEditor({"abc", "def"});
    PlaceCursor(*e, 1, 2);
    // Deleting 'b' at 1,2 leaves "ac", and the two downs after it form their own step, so one undo
    // brings the cursor back and keeps the edit.
    e->DeleteChar();
    e->CursorDown();
    e->CursorDown();
    e->Undo();
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 2}));
    EXPECT_EQ(Lines(*e), (Texts{"ac", "def"}));
}

TEST(GotoPosition, LimitsLineAndColumnToTheText)
{
    auto e = MakeEditor({"abc", "def"});
    e->GotoPosition(TEditorPos{0, 300});
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 255}));
    e->GotoPosition(TEditorPos{99, 0});
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{2, 1}));
    EXPECT_EQ(e->UndoList().size(), 1u);
}

TEST(GotoPosition, DropsABlockThatDoesNotPersistUnlessRedrawOnly)
{
    auto e = MakeEditor({"abcdef", "ghi"});
    e->SetEditOptions(e->GetEditOptions() & ~eoPersistentBlocks);
    MarkBlock(*e, 1, 2, 1, 4);
    // The redraw variant keeps a non-persistent block, while plain GotoPosition drops both its
    // ends.
    e->GotoPositionRedraw(TEditorPos{2, 2});
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,2 .. 1,4");
    e->GotoPosition(TEditorPos{1, 1});
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->Block().Begin.Line, nullptr);
    EXPECT_EQ(e->Block().End.Line, nullptr);
}

TEST(CursorMoveBlock, PersistentBlocksStayNonPersistentGo)
{
    for (bool persistent : {true, false}) {
        auto e = MakeEditor({"abcdef", "ghi"});
        const TEditOpt options = e->GetEditOptions() & ~eoPersistentBlocks;
        // A plain cursor move keeps a marked block only when eoPersistentBlocks is on.
        e->SetEditOptions(persistent ? options | eoPersistentBlocks : options);
        MarkBlock(*e, 1, 2, 1, 4);
        e->CursorDown();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(e->BlockMarked(), persistent);
    }
}

struct WindowCase {
    const char *name;
    TEditorPos from;
    Command command;
    TEditorPos to;
    // Number of the first shown line after the command.
    int topLine;
};
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

class WindowMove : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowMove, MovesWithinTheWindow)
{
    const WindowCase &c = GetParam();
    Texts lines;
    for (int i = 1; i <= 20; ++i)
        lines.push_back("line " + std::to_string(i));
    auto e = MakeEditor(lines, 5);
    PlaceCursor(*e, 8, 1); // lines 7..11 shown, cursor in row 2
    ASSERT_EQ(e->NumberOfLine(e->TopLine), 7);
    PlaceCursor(*e, c.from.Line, c.from.Col);
    c.command(*e);
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), c.to);
    EXPECT_EQ(e->NumberOfLine(e->TopLine), c.topLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowMove,
    ::testing::Values(
        WindowCase{"WindowTop", {8, 3}, [](TEditor &e) { e.CursorWindowTop(); }, {7, 3}, 7},
        WindowCase{"WindowBottom", {8, 3}, [](TEditor &e) { e.CursorWindowBottom(); }, {11, 3}, 7},
        WindowCase{"ScrollUpKeepsTheCursorLine", {8, 3}, [](TEditor &e) { e.ScrollUp(); }, {8, 3}, 6},
        WindowCase{"ScrollDownKeepsTheCursorLine", {8, 3}, [](TEditor &e) { e.ScrollDown(); }, {8, 3}, 8},
        WindowCase{"ScrollDownFromTheFirstRowTakesTheCursor", {7, 3}, [](TEditor &e) { e.ScrollDown(); }, {8, 3}, 8},
        WindowCase{"PageDown", {8, 3}, [](TEditor &e) { e.CursorPageDown(); }, {12, 3}, 11},
        WindowCase{"PageUp", {8, 3}, [](TEditor &e) { e.CursorPageUp(); }, {4, 3}, 3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CursorPageDown, OnTheLastLineWithABlockDoesNothing)
{
    // Three lines in two rows, with a block marked and the cursor already on the last line, so
    // PageDown neither moves nor records a step.
    auto e = MakeEditor({"a", "b", "c"}, 2);
    MarkBlock(*e, 1, 1, 2, 2);
    PlaceCursor(*e, 3, 1);
    e->CursorPageDown();
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(e->UndoList().empty());
    EXPECT_EQ(Cursor(*e), (TEditorPos{3, 1}));
}

TEST(CursorPageDown, NeverPassesTheLastLine)
{
    // With one, three and seven lines in three rows, four page downs always stop on the last line.
    for (const Texts &lines : {Texts{""}, Texts{"", "", ""}, Texts{"a", "b", "c", "d", "e", "f", "g"}}) {
        auto e = MakeEditor(lines, 3);
        for (int i = 0; i < 4; ++i) {
            e->CursorPageDown();
            EXPECT_EDITOR_OK(e);
        }
        EXPECT_LE(e->CursorLineNo, e->LineCount());
        EXPECT_EQ(e->CursorLineNo, int(lines.size()));
    }
}

TEST(CursorMoveGuard, AWindowWithoutRowsMovesNothing)
{
    auto e = MakeEditor({"a", "b"});
    // With no rows, vertical moves and scrolling leave the cursor at 1,1 and record nothing.
    e->VisibleRows = 0;
    e->CursorDown();
    e->CursorUp();
    e->ScrollDown();
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 1}));
    EXPECT_TRUE(e->UndoList().empty());
}

} // namespace
