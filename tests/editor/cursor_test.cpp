// Cursor primitives and the window that follows the cursor.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(Cursor, SetCursorPosCentresAnOffScreenTarget)
{
    // 1000 numbered lines are shown in a window of 40 rows and 80 columns.
    auto e = MakeEditor(Numbered(1000), 40, 80);
    EXPECT_TRUE(e->SetCursorPos({500, 1}));
    EXPECT_EQ(e->ScreenRow, 20);
    EXPECT_EQ(e->LineText(e->CursorLine), "line 500");
    EXPECT_EQ(e->LineText(e->TopLine), "line 481");
    EXPECT_EDITOR_OK(e);
    // A visible target keeps the window.
    EXPECT_FALSE(e->SetCursorPos({510, 5}));
    EXPECT_EQ(e->ScreenRow, 30);
    EXPECT_EQ(e->LineText(e->TopLine), "line 481");
    EXPECT_EDITOR_OK(e);
}

TEST(Cursor, SetCursorPosOutsideTheTextDoesNothing)
{
    auto e = MakeEditor(Numbered(10));
    EXPECT_FALSE(e->SetCursorPos({11, 1}));
    EXPECT_FALSE(e->SetCursorPos({0, 1}));
    EXPECT_FALSE(e->SetCursorPos({2, 256}));
    EXPECT_FALSE(e->SetCursorPos({2, 0}));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
}

TEST(Cursor, SetCursorPosNearTheStartStartsTheWindowAtLineOne)
{
    auto e = MakeEditor(Numbered(100), 40, 80);
    e->SetCursorPos({90, 1});
    e->SetCursorPos({3, 1});
    EXPECT_EQ(e->TopLine, e->FirstLine());
    EXPECT_EQ(e->ScreenRow, 3);
    EXPECT_EDITOR_OK(e);
}

TEST(Cursor, StepsAreCappedAtHalfAWindow)
{
    auto e = MakeEditor(Numbered(1000), 40, 80);
    // StepCount 50 is capped: each move covers 21 lines, from 1 to 22 and then to 43.
    e->StepCount = 50;
    EXPECT_FALSE(e->MoveDown());
    EXPECT_EQ(e->CursorLineNo, 22);
    EXPECT_EQ(e->ScreenRow, 22);
    EXPECT_TRUE(e->MoveDown()); // runs past the last row: the window scrolls
    EXPECT_EQ(e->CursorLineNo, 43);
    EXPECT_EQ(e->ScreenRow, 40);
    EXPECT_EQ(e->LineText(e->TopLine), "line 4");
    EXPECT_EDITOR_OK(e);
    EXPECT_FALSE(e->MoveUp());
    EXPECT_EQ(e->CursorLineNo, 22);
    EXPECT_TRUE(e->MoveUp());
    EXPECT_EQ(e->CursorLineNo, 1);
    EXPECT_EQ(e->ScreenRow, 1);
    EXPECT_EDITOR_OK(e);
    EXPECT_FALSE(e->MoveUp());
}

TEST(Cursor, MovesStopAtTheTextEnds)
{
    auto e = MakeEditor(Numbered(3), 40, 80);
    e->StepCount = 10;
    e->MoveDown();
    EXPECT_EQ(e->CursorLineNo, 3);
    EXPECT_FALSE(e->MoveDown());
    EXPECT_EQ(e->CursorLineNo, 3);
    e->SetCursorPos({3, 250});
    e->MoveRight();
    // 255 is the highest column, so a further move right returns false.
    EXPECT_EQ(e->CursorCol, 255);
    EXPECT_FALSE(e->MoveRight());
    EXPECT_EQ(e->CursorCol, 255);
    e->SetCursorPos({3, 4});
    e->MoveLeft();
    EXPECT_EQ(e->CursorCol, 1);
    EXPECT_FALSE(e->MoveLeft());
    EXPECT_EDITOR_OK(e);
}

TEST(Cursor, RightAndLeftDoNotCloseTheWorkLine)
{
    auto e = MakeEditor({"abc"});
    // The insert opens the line as a work line; moving right and left keeps it open, while moving
    // to the line end closes it.
    e->InsertInWorkLine(1, "x");
    e->MoveRight();
    e->MoveLeft();
    EXPECT_TRUE(e->FirstLine()->Open);
    e->MoveLineEnd();
    EXPECT_FALSE(e->FirstLine()->Open);
}

TEST(Cursor, LineStartAndEnd)
{
    // A 255-character line and a short one, in a window 80 columns wide.
    auto e = MakeEditor({std::string(300, 'x').substr(0, 255), "short"}, 40, 80);
    EXPECT_TRUE(e->MoveLineEnd()); // the window scrolls to column 255
    EXPECT_EQ(e->CursorCol, 255);
    // The window scrolls sideways so that column 255 sits on screen column 80.
    EXPECT_EQ(e->ScreenCol, 80);
    EXPECT_TRUE(e->MoveLineStart());
    EXPECT_EQ(e->CursorCol, 1);
    EXPECT_EQ(e->ScreenCol, 1);
    e->MoveDown();
    // On "short" the end is column 6, inside the window, so nothing scrolls and the call returns
    // false.
    EXPECT_FALSE(e->MoveLineEnd());
    EXPECT_EQ(e->CursorCol, 6);
    EXPECT_EQ(e->ScreenCol, 6);
    EXPECT_EDITOR_OK(e);
}

TEST(Cursor, ScrollTheWindowByOneLine)
{
    // 50 lines are shown in a window of 10 rows.
    auto e = MakeEditor(Numbered(50), 10, 80);
    EXPECT_FALSE(e->ScrollWindowUp());
    EXPECT_TRUE(e->ScrollWindowDown()); // cursor in the first row moves with it
    EXPECT_EQ(e->CursorLineNo, 2);
    EXPECT_EQ(e->ScreenRow, 1);
    e->SetCursorPos({5, 1}); // window row 4
    EXPECT_TRUE(e->ScrollWindowDown());
    EXPECT_EQ(e->CursorLineNo, 5);
    // A cursor below the top row keeps its line and moves up one row.
    EXPECT_EQ(e->ScreenRow, 3);
    EXPECT_TRUE(e->ScrollWindowUp());
    EXPECT_EQ(e->ScreenRow, 4);
    EXPECT_EDITOR_OK(e);
}

TEST(PageDown, NormalCase)
{
    auto e = MakeEditor(Numbered(100), 10, 80);
    e->SetCursorPos({3, 1});
    EXPECT_TRUE(e->MovePageDown());
    EXPECT_EQ(e->CursorLineNo, 12);
    EXPECT_EQ(e->ScreenRow, 3);
    EXPECT_EQ(e->LineText(e->TopLine), "line 10");
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(e->MovePageUp());
    EXPECT_EQ(e->CursorLineNo, 3);
    EXPECT_EQ(e->TopLine, e->FirstLine());
    EXPECT_EDITOR_OK(e);
}

TEST(PageDown, StopsWithTheLastTextLineAtTheTop)
{
    auto e = MakeEditor(Numbered(25), 10, 80);
    // Six pages are more than 25 lines need; once the last line is at the top, further page downs
    // change nothing.
    for (int i = 0; i < 6; ++i) {
        e->MovePageDown();
        EXPECT_EDITOR_OK(e);
    }
    EXPECT_EQ(e->TopLine, e->LastLine());
    EXPECT_EQ(e->CursorLine, e->LastLine());
}

TEST(PageDown, NeverWalksPastTheLastLine)
{
    struct Case {
        const char *name;
        Strings lines;
        int top, cursor;
    };
    // 100 lines, of which only the first holds text.
    Strings textOnFirst(100, "");
    textOnFirst[0] = "text";
    const Case cases[] = {
        {"TextOnlyOnLineOne", textOnFirst, 70, 80},
        {"AllEmpty", Strings(5, ""), 1, 1},
        {"OneLine", Strings{"only"}, 1, 1},
        {"OneEmptyLine", Strings{""}, 1, 1},
        {"TwoLines", Strings{"a", "b"}, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = MakeEditor(c.lines, 20, 80);
        // The two SetCursorPos calls set the cursor line, and TopLine and ScreenRow are then
        // assigned directly, so the window starts exactly at the case's top without centring.
        e->SetCursorPos({c.top, 1});
        e->SetCursorPos({c.cursor, 1});
        e->TopLine = e->LineByNumber(c.top);
        // The row is cursor minus top plus 1; for the first case 80 - 70 + 1 = 11.
        e->ScreenRow = c.cursor - c.top + 1;
        for (int i = 0; i < 8; ++i) {
            e->MovePageDown();
            ASSERT_TRUE(CheckEditorInvariants(*e)) << Dump(*e);
        }
        // Eight pages are enough to reach the last line from every start here, and eight more to
        // reach the first.
        EXPECT_EQ(e->CursorLine, e->LastLine());
        for (int i = 0; i < 8; ++i) {
            e->MovePageUp();
            ASSERT_TRUE(CheckEditorInvariants(*e)) << Dump(*e);
        }
        EXPECT_EQ(e->CursorLine, e->FirstLine());
    }
}

// A word-move case: whether eoJumpWordSpace is set, the direction, the start, and where the cursor
// should land.
struct WordMoveCase {
    const char *name;
    bool jumpWordSpace;
    bool right;
    TEditorPos from;
    TEditorPos to;
};

// Makes gtest print a case by its name when it fails.
void PrintTo(const WordMoveCase &c, std::ostream *os) { *os << c.name; }

class WordMoves : public ::testing::TestWithParam<WordMoveCase> {};

TEST_P(WordMoves, LandOnWordStarts)
{
    const WordMoveCase &c = GetParam();
    // The lines hold two words, an empty line, a line of blanks only, a word with trailing blanks,
    // and a last word.
    auto e = MakeEditor({"foo bar", "", "   ", "baz  ", "qux"}, 40, 80);
    if (c.jumpWordSpace)
        e->SetEditOptions(e->GetEditOptions() | eoJumpWordSpace);
    e->SetCursorPos(c.from);
    if (c.right)
        e->MoveWordRight();
    else
        e->MoveWordLeft();
    EXPECT_EQ(e->CursorPos(), c.to);
    // Every line fits the 80-column window, so the screen column equals the text column.
    EXPECT_EQ(e->ScreenCol, c.to.Col);
    EXPECT_EDITOR_OK(e);
}

// Moves right stop after the last word at the line end (1,8) and skip the empty line to the end of
// the blank line (3,4). A move left from past the line end (5,30) goes to the word start.
INSTANTIATE_TEST_SUITE_P(
    Fixture, WordMoves,
    ::testing::Values(WordMoveCase{"RightToNextWord", false, true, {1, 1}, {1, 5}},
                      WordMoveCase{"RightFromInsideAWord", false, true, {1, 2}, {1, 5}},
                      WordMoveCase{"RightAfterLastWordGoesToLineEnd", false, true, {1, 5}, {1, 8}},
                      WordMoveCase{"RightFromLineEndSkipsEmptyLines", false, true, {1, 8}, {3, 4}},
                      WordMoveCase{"RightOverBlanksOnlyLine", false, true, {3, 1}, {3, 4}},
                      WordMoveCase{"RightInALineEndingInBlanks", false, true, {4, 1}, {4, 6}},
                      WordMoveCase{"RightFromBlanksAtLineEnd", false, true, {4, 6}, {5, 1}},
                      WordMoveCase{"RightOnTheLastWordOfTheText", false, true, {5, 1}, {5, 4}},
                      WordMoveCase{"RightAtTheEndOfTheText", false, true, {5, 4}, {5, 4}},
                      WordMoveCase{"LeftToWordStart", false, false, {1, 7}, {1, 5}},
                      WordMoveCase{"LeftFromWordStart", false, false, {1, 5}, {1, 1}},
                      WordMoveCase{"LeftAcrossEmptyLines", false, false, {4, 1}, {3, 4}},
                      WordMoveCase{"LeftFromBlanksLine", false, false, {3, 2}, {1, 8}},
                      WordMoveCase{"LeftFromBeyondTheLineEnd", false, false, {5, 30}, {5, 1}},
                      WordMoveCase{"LeftAtTheStartOfTheText", false, false, {1, 1}, {1, 1}},
                      WordMoveCase{"JumpSpaceRight", true, true, {1, 1}, {1, 5}},
                      WordMoveCase{"JumpSpaceLeft", true, false, {4, 4}, {4, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WordMoves, PunctuationIsNotAWordCharacterUnlessJumpingBySpace)
{
    auto e = MakeEditor({"a-b c"});
    e->MoveWordRight();
    // Without the option, '-' ends a word, so the next word starts at column 3. With
    // eoJumpWordSpace only blanks divide words, and the move reaches column 5.
    EXPECT_EQ(e->CursorCol, 3);
    e->SetCursorPos({1, 1});
    e->SetEditOptions(e->GetEditOptions() | eoJumpWordSpace);
    e->MoveWordRight();
    EXPECT_EQ(e->CursorCol, 5);
}

} // namespace
