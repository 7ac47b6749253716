// Tab and Shift+Tab: plain and smart tab stops, the last column, block ends.
#include "tests/editor/line_commands_support.h"
#include "tests/support/beep_recorder.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

namespace {

// One row of the parameterised Tab test: the starting lines, the 1-based cursor line and column,
// the tab size, whether smart tabs are on, and the lines and cursor column expected after a single
// Tab.
struct TabCase {
    const char *name;
    std::vector<std::string> lines;
    int line, col;
    int tabSize;
    bool smart;
    std::vector<std::string> expected;
    int cursorCol;
};
// Lets gtest name a failing case by its name field instead of dumping every field.
void PrintTo(const TabCase &c, std::ostream *os) { *os << c.name; }

class Tab : public ::testing::TestWithParam<TabCase> {};

TEST_P(Tab, InsertsBlanksUpToTheStop)
{
    const TabCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    e->SetTabSize(c.tabSize);
    // Clears the smart-tab bit first so that each case starts from a known state whatever the
    // editor's defaults are; the next line then sets the bit only when the case asks for it.
    const TEditOpt options = e->GetEditOptions() & ~eoSmartTabs;
    e->SetEditOptions(c.smart ? options | eoSmartTabs : options);
    PlaceCursor(*e, c.line, c.col);
    e->TabKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.expected);
    EXPECT_EQ(e->CursorCol, c.cursorCol);
    // The whole Tab is one undo step tagged ugTabulator, so a single Undo must bring back the
    // starting lines.
    EXPECT_EQ(e->UndoTag(), ugTabulator);
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.lines);
}

// With tab size 8 the stops are columns 1, 9, 17 and so on. From column 9, which is already a
// stop, a plain tab goes on to 17 and inserts 8 blanks before "ij". In SmartBelowWords the words
// above start at columns 1 and 6, so from column 1 the tab goes to 6 and inserts five blanks. On
// "ab" with the cursor at column 5, past the line end, the cursor only moves to 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tab,
    ::testing::Values(
        TabCase{"PlainFromColumnOne", {"abc"}, 1, 1, 8, false, {"        abc"}, 9},
        TabCase{"PlainFromAStopGoesToTheNext", {"abcdefghij"}, 1, 9, 8, false, {"abcdefgh        ij"}, 17},
        TabCase{"PlainTabSizeFour", {"abcdef"}, 1, 3, 4, false, {"ab  cdef"}, 5},
        TabCase{"SmartBelowWords", {"ab   cd", "x"}, 2, 1, 8, true, {"ab   cd", "     x"}, 6},
        TabCase{"SmartToTheEndOfTheWordAbove", {"ab   cd", "xyzuvwabc"}, 2, 6, 8, true, {"ab   cd", "xyzuv  wabc"}, 8},
        TabCase{"SmartPastTheTextAboveUsesStops", {"ab   cd", "xyzuvwabc"}, 2, 7, 8, true, {"ab   cd", "xyzuvw  abc"}, 9},
        TabCase{"SmartBelowShortLineUsesStops", {"ab", "xyz"}, 2, 3, 8, true, {"ab", "xy      z"}, 9},
        TabCase{"SmartSkipsEmptyLinesAbove", {"    word", "", "x"}, 3, 1, 8, true, {"    word", "", "    x"}, 5},
        TabCase{"BeyondLineEndOnlyMovesTheCursor", {"ab"}, 1, 5, 8, false, {"ab"}, 9}),
    [](const auto &info) { return std::string(info.param.name); });

// A plain tab from column 1 would add 8 blanks, giving 258 or 263 characters, which is past column
// 255. The tab is therefore refused: the line and cursor are unchanged, one beep and one message
// are raised, no undo step is recorded and the document stays unmodified.
TEST(TabLimit, RefusesBlanksThatWouldPushTextPastTheLastColumn)
{
    for (int length : {250, 255}) {
        ScriptedModalDriver modal;
        auto e = MakeEditor({Repeat('x', length)});
        e->SetEditOptions(e->GetEditOptions() & ~eoSmartTabs);
        BeepRecorder beeps;
        PlaceCursor(*e, 1, 1);
        e->TabKey();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), std::vector<std::string>{Repeat('x', length)});
        EXPECT_EQ(e->CursorCol, 1);
        EXPECT_EQ(beeps.beeps.size(), 1u);
        EXPECT_EQ(modal.messages.size(), 1u); // Line would be too long.
        EXPECT_TRUE(e->UndoList().empty());
        EXPECT_FALSE(e->Modified());
    }
}

// 247 characters plus 8 blanks comes to exactly 255, so the tab fits. The cursor starts at column
// 1 and ends at 9.
TEST(TabLimit, BlanksThatFitAreInserted)
{
    auto e = MakeEditor({Repeat('x', 247)});
    e->SetEditOptions(e->GetEditOptions() & ~eoSmartTabs);
    e->TabKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->LineLength(e->FirstLine()), 255);
    EXPECT_EQ(e->CursorCol, 9);
}

// With tab size 4 the cursor moves from column 2 to the stop at 5, inserting 3 blanks before
// "bcdef". The stream block from 3 to 5 shifts right by the same 3 columns, to 6..8.
TEST(TabBlock, StreamBlockEndsRightOfTheCursorMove)
{
    auto e = MakeEditor({"abcdef"});
    e->SetTabSize(4);
    e->SetEditOptions(e->GetEditOptions() & ~eoSmartTabs);
    MarkBlock(*e, 1, 3, 1, 5);
    PlaceCursor(*e, 1, 2);
    e->TabKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,6 .. 1,8");
    EXPECT_EQ(Lines(*e), std::vector<std::string>{"a   bcdef"});
}

// The window is 10 rows by 20 columns. Tabbing from 17 to 25 passes its right edge, so the view
// scrolls sideways and the cursor shows at screen column 16.
TEST(TabWindow, PassingTheRightEdgeScrollsSideways)
{
    auto e = MakeEditor({"abc"}, 10, 20);
    e->SetEditOptions(e->GetEditOptions() & ~eoSmartTabs);
    PlaceCursor(*e, 1, 17);
    e->TabKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->CursorCol, 25);
    EXPECT_EQ(e->ScreenCol, 16);
}

struct BackTabCase {
    int col;
    int expected;
};

TEST(BackTab, GoesBackToTheStopAtOrBeforeTheCursor)
{
    // Stops are every 8 columns. A cursor already on a stop stays there (9 to 9); otherwise it
    // goes back to the earlier stop (12 to 9, 8 to 1, 20 to 17). The text never changes, and the
    // step is recorded as a cursor move.
    for (const BackTabCase &c : {BackTabCase{9, 9}, BackTabCase{12, 9}, BackTabCase{8, 1}, BackTabCase{20, 17}}) {
        auto e = MakeEditor({"some text on one line of the text"});
        PlaceCursor(*e, 1, c.col);
        e->BackTab();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(e->CursorCol, c.expected) << "from " << c.col;
        EXPECT_EQ(Lines(*e), std::vector<std::string>{"some text on one line of the text"});
        EXPECT_EQ(e->UndoTag(), ugCursorMove);
    }
}

// At column 1 there is no earlier stop, so nothing at all is recorded on the undo list.
TEST(BackTab, DoesNothingAtColumnOne)
{
    auto e = MakeEditor({"abc"});
    e->BackTab();
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(e->UndoList().empty());
}

// With persistent blocks off, the cursor move made by BackTab drops the marked block, which shows
// as a null begin line.
TEST(BackTab, DropsABlockThatDoesNotPersist)
{
    auto e = MakeEditor({"abcdefghijkl"});
    e->SetEditOptions(e->GetEditOptions() & ~eoPersistentBlocks);
    MarkBlock(*e, 1, 2, 1, 4);
    PlaceCursor(*e, 1, 12);
    e->BackTab();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->Block().Begin.Line, nullptr);
}

} // namespace
