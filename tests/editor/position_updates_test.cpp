// Positions kept by line record move with the text when lines are split,
// joined, or text goes into or out of a line: markers and every view's search
// match. A view's match on a line that leaves the text is dropped, not left
// pointing at the freed record.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

struct PositionCase {
    const char *name;
    std::vector<std::string> lines;
    TEditorPos cursor;
    TEditorPos marker;             // marker 1 before
    std::function<void(TEditor &)> command;
    std::vector<std::string> after;
    TEditorPos markerAfter;        // where marker 1 is then
};

std::ostream &operator<<(std::ostream &out, const PositionCase &c) { return out << c.name; }

class MarkersMoveWithText : public ::testing::TestWithParam<PositionCase> {};

TEST_P(MarkersMoveWithText, Table)
{
    const PositionCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    ASSERT_TRUE(e->SetMarker(1, c.marker));
    e->SetCursorPos(c.cursor);
    c.command(*e);
    EXPECT_EQ(Lines(*e), c.after);
    EXPECT_EQ(MarkerAt(*e, 1), c.markerAfter);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    e->Undo();
    EXPECT_EQ(Lines(*e), c.lines);
}

const PositionCase kMarkerCases[] = {
    {"EnterBeforeTheMarkerTakesItToTheNewLine", {"abc def"}, {1, 4}, {1, 6},
     [](TEditor &e) { e.EnterKey(); }, {"abc", " def"}, {2, 3}},
    {"EnterAfterTheMarkerLeavesIt", {"abc def"}, {1, 6}, {1, 2},
     [](TEditor &e) { e.EnterKey(); }, {"abc d", "ef"}, {1, 2}},
    {"DelAtTheEndJoinsTheMarkerUp", {"abc", "defgh"}, {1, 4}, {2, 3},
     [](TEditor &e) { e.DeleteChar(); }, {"abcdefgh"}, {1, 6}},
    {"BackspaceAtColumnOneJoinsTheMarkerUp", {"abc", "defgh"}, {2, 1}, {2, 2},
     [](TEditor &e) { e.BackspaceKey(); }, {"abcdefgh"}, {1, 5}},
    {"TabBeforeTheMarkerMovesIt", {"ab cd"}, {1, 2}, {1, 4},
     [](TEditor &e) { e.TabKey(); }, {"a       b cd"}, {1, 11}},
    {"DeleteWordBeforeTheMarkerMovesIt", {"one two three"}, {1, 1}, {1, 9},
     [](TEditor &e) { e.DeleteWord(); }, {"two three"}, {1, 5}},
    {"TypingBeforeTheMarkerMovesIt", {"abc"}, {1, 1}, {1, 3},
     [](TEditor &e) { char c = 'x'; e.CharTyped(c, 1); }, {"xabc"}, {1, 4}},
    {"PastingBeforeTheMarkerMovesIt", {"abc def"}, {1, 3}, {1, 5},
     [](TEditor &e) { e.InsertText("XY", false); }, {"abXYc def"}, {1, 7}},
    {"PastingLinesBeforeTheMarkerTakesItToTheLastOne", {"abc def"}, {1, 3}, {1, 5},
     [](TEditor &e) { e.InsertText("XY\r\nZ", false); }, {"abXY", "Zc def"}, {2, 4}},
    {"AShorterReplacementKeepsTheMarkerOnItsText", {"abcXYZdef"}, {1, 1}, {1, 7},
     [](TEditor &e) { e.Replace("XYZ", "Q", fdForward, foEntireScope, fsGlobal, 0, false, true); },
     {"abcQdef"}, {1, 5}},
    {"ALongerReplacementKeepsTheMarkerOnItsText", {"abcXYZdef"}, {1, 1}, {1, 7},
     [](TEditor &e) { e.Replace("XYZ", "QQQQ", fdForward, foEntireScope, fsGlobal, 0, false, true); },
     {"abcQQQQdef"}, {1, 8}},
    // Lines 1-4 marked whole, marker 1 on the "d" of "delta": ^KI and ^Q1
    // land on the "d" again, ^KU brings it back.
    {"IndentBlockTakesTheMarkerAlong", {"one", "delta", "three", "four", "five"}, {1, 1}, {2, 1},
     [](TEditor &e) {
         e.SetBlock(TICB{{e.LineByNumber(1), 1}, {e.LineByNumber(5), 1}});
         e.SetBlockFlags();
         e.IndentBlock();
     },
     {" one", " delta", " three", " four", "five"}, {2, 2}},
    {"UnindentBlockTakesTheMarkerBack", {" one", " delta", " three", " four", "five"}, {1, 1}, {2, 2},
     [](TEditor &e) {
         e.SetBlock(TICB{{e.LineByNumber(1), 1}, {e.LineByNumber(5), 1}});
         e.SetBlockFlags();
         e.UnindentBlock();
     },
     {"one", "delta", "three", "four", "five"}, {2, 1}},
};

INSTANTIATE_TEST_SUITE_P(Commands, MarkersMoveWithText, ::testing::ValuesIn(kMarkerCases),
                         [](const ::testing::TestParamInfo<PositionCase> &i) { return std::string(i.param.name); });

// A view's search match on a line that another view deletes is dropped.
TEST(SearchMatchOfAView, DroppedWhenItsLineIsDeletedElsewhere)
{
    auto e = MakeEditor({"one", "two", "three"}, 10, 40);
    EditorPtr other = MakeView(*e, 10, 40);
    PLine two = e->LineByNumber(2);
    other->SearchMatch = TICB{{two, 1}, {two, 4}};
    e->SetCursorPos({2, 1});
    e->DeleteLine();
    EXPECT_EQ(other->SearchMatch.Begin.Line, nullptr);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// Joined lines carry a match along; a split carries the part behind it.
TEST(SearchMatchOfAView, MovesWithJoinAndSplit)
{
    auto e = MakeEditor({"abc", "find me"}, 10, 40);
    EditorPtr other = MakeView(*e, 10, 40);
    PLine second = e->LineByNumber(2);
    other->SearchMatch = TICB{{second, 6}, {second, 8}};
    e->SetCursorPos({1, 4});
    e->DeleteChar(); // "abcfind me"
    EXPECT_EQ(other->SearchMatch.Begin.Line, e->FirstLine());
    EXPECT_EQ(other->SearchMatch.Begin.Col, 9);
    EXPECT_EQ(other->SearchMatch.End.Col, 11);
    e->SetCursorPos({1, 4});
    e->EnterKey(); // "abc" / "find me"
    EXPECT_EQ(other->SearchMatch.Begin.Line, e->LineByNumber(2));
    EXPECT_EQ(other->SearchMatch.Begin.Col, 6);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// The checker sees a match that points at a line out of the text.
TEST(SearchMatchOfAView, CheckerReportsAStaleMatch)
{
    auto e = MakeEditor({"one", "two"}, 10, 40);
    TLine stray;
    e->SearchMatch = TICB{{&stray, 1}, {&stray, 2}};
    EXPECT_FALSE(CheckEditorInvariants(*e));
    e->SearchMatch = TICB{};
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

} // namespace
