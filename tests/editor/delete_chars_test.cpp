// Del and Backspace: single characters, unindent, joins and their limits,
// block ends, and a run of presses as one undo step.
#include "tests/editor/line_commands_support.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

// Selects which of the two join commands a JoinCase runs; both share one table because Del at a
// line end and Backspace at a line start each join two lines, and their length limits differ by
// one.
enum class Key { Del, Backspace };

// One row of the join table: the starting lines, the 1-based cursor line and column, the key,
// whether a refusal is expected, and the lines and cursor expected afterwards.
struct JoinCase {
    const char *name;
    Texts lines;
    int line, col;
    Key key;
    // When true, the text and cursor must be left exactly as given and exactly one "Line would be
    // too long." message must have been shown.
    bool refused;
    Texts expected;
    TEditorPos cursor;
};
// Lets gtest print a failing parameter by its case name instead of a byte dump of the struct.
void PrintTo(const JoinCase &c, std::ostream *os) { *os << c.name; }

class Join : public ::testing::TestWithParam<JoinCase> {};

TEST_P(Join, JoinsOrRefusesWithTheMessage)
{
    const JoinCase &c = GetParam();
    // Created before the editor command so that any message the command shows is collected in
    // modal.messages for the checks below.
    ScriptedModalDriver modal;
    auto e = MakeEditor(c.lines);
    PlaceCursor(*e, c.line, c.col);
    if (c.key == Key::Del)
        e->DeleteChar();
    else
        e->BackspaceKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.expected);
    EXPECT_EQ(Cursor(*e), c.cursor);
    if (c.refused) {
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text, QStringLiteral("Line would be too long."));
        // A refused join must leave no undo entry and must not mark the document modified, so the
        // refusal has to happen before anything is recorded.
        EXPECT_TRUE(e->UndoList().empty());
        EXPECT_FALSE(e->Modified());
    } else {
        EXPECT_TRUE(modal.messages.empty());
        // A join is expected to carry no undo group tag, unlike the single-character deletions
        // tested below, so it is never merged with neighbouring presses.
        EXPECT_EQ(e->UndoTag(), ugNoGroup);
        // One Undo must restore the original lines, including for cases that changed nothing.
        e->Undo();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), c.lines);
    }
}

// With a 200-character upper line the cases probe the join limit: Del joins a 54-character lower
// line (200 + 54 = 254) but refuses 55 and 60, while Backspace joins 55 (255) and refuses 56.
const std::string x200 = Repeat('x', 200);

// The last argument names each generated test after JoinCase::name. Del at column 5 of "ab" lies
// two columns beyond the text, so the join first pads with two blanks and gives "ab  cd".
INSTANTIATE_TEST_SUITE_P(
    Cases, Join,
    ::testing::Values(
        JoinCase{"DelJoinsTheNextLine", {"abc", "def", "g"}, 1, 4, Key::Del, false, {"abcdef", "g"}, {1, 4}},
        JoinCase{"DelBeyondTheEndPadsWithBlanks", {"ab", "cd"}, 1, 5, Key::Del, false, {"ab  cd"}, {1, 5}},
        JoinCase{"DelOnTheLastLineDoesNothing", {"ab"}, 1, 3, Key::Del, false, {"ab"}, {1, 3}},
        JoinCase{"DelRefusedAt200Plus60", {x200, Repeat('y', 60)}, 1, 201, Key::Del, true,
                 {x200, Repeat('y', 60)}, {1, 201}},
        JoinCase{"DelRefusedAt200Plus55", {x200, Repeat('y', 55)}, 1, 201, Key::Del, true,
                 {x200, Repeat('y', 55)}, {1, 201}},
        JoinCase{"DelJoinsTo254", {x200, Repeat('y', 54)}, 1, 201, Key::Del, false, {x200 + Repeat('y', 54)},
                 {1, 201}},
        JoinCase{"BackspaceJoinsTo255", {x200, Repeat('y', 55)}, 2, 1, Key::Backspace, false,
                 {x200 + Repeat('y', 55)}, {1, 201}},
        JoinCase{"BackspaceRefusedPast255", {x200, Repeat('y', 56)}, 2, 1, Key::Backspace, true,
                 {x200, Repeat('y', 56)}, {2, 1}},
        JoinCase{"BackspaceJoinsThePreviousLine", {"ab", "cd"}, 2, 1, Key::Backspace, false, {"abcd"}, {1, 3}},
        JoinCase{"BackspaceAtTextStartDoesNothing", {"ab"}, 1, 1, Key::Backspace, false, {"ab"}, {1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// unindent switches the eoUnindent option for the case; cursorCol is the only cursor value
// checked, because Backspace here never changes the line.
struct BackspaceCase {
    const char *name;
    Texts lines;
    int line, col;
    bool unindent;
    Texts expected;
    int cursorCol;
};
void PrintTo(const BackspaceCase &c, std::ostream *os) { *os << c.name; }

class Backspace : public ::testing::TestWithParam<BackspaceCase> {};

TEST_P(Backspace, DeletesLeftOrUnindents)
{
    const BackspaceCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    // The option bit is cleared first so that each case decides eoUnindent itself, whatever
    // options MakeEditor starts with.
    const TEditOpt options = e->GetEditOptions() & ~eoUnindent;
    e->SetEditOptions(c.unindent ? options | eoUnindent : options);
    PlaceCursor(*e, c.line, c.col);
    e->BackspaceKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.expected);
    EXPECT_EQ(e->CursorCol, c.cursorCol);
    // Every case, unindent included, is expected under ugBackspaceChar, the tag under which a run
    // of presses becomes one undo step.
    EXPECT_EQ(e->UndoTag(), ugBackspaceChar);
}

// Traced: with the cursor at column 5 after four blanks and the option on, Backspace goes back to
// the indent of the nearest less-indented line above, so "  a" gives column 3, while "a" or no
// line above gives column 1. "    b" is skipped because it is as deep. Without the option one
// blank goes. On an empty line at column 9 under "    a" the cursor goes to column 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, Backspace,
    ::testing::Values(
        BackspaceCase{"UnderTwoBlanksDeletesTwo", {"  a", "    x"}, 2, 5, true, {"  a", "  x"}, 3},
        BackspaceCase{"UnderNoIndentDeletesAll", {"a", "    x"}, 2, 5, true, {"a", "x"}, 1},
        BackspaceCase{"OnTheFirstLineDeletesAll", {"    x"}, 1, 5, true, {"x"}, 1},
        BackspaceCase{"SkipsLinesIndentedAsDeep", {"  a", "    b", "    x"}, 3, 5, true, {"  a", "    b", "  x"}, 3},
        BackspaceCase{"WithoutTheOptionOneBlank", {"a", "    x"}, 2, 5, false, {"a", "   x"}, 4},
        BackspaceCase{"InsideTheTextOneCharacter", {"  a", "    xyz"}, 2, 7, true, {"  a", "    xz"}, 6},
        BackspaceCase{"EmptyLineUnderIndentedText", {"    a", ""}, 2, 9, true, {"    a", ""}, 5}),
    [](const auto &info) { return std::string(info.param.name); });

// Removes "b" at column 2 and leaves the cursor where it was; the ugDeleteChar tag is what lets
// consecutive presses merge.
TEST(DeleteChar, DeletesTheCharacterAtTheCursor)
{
    auto e = MakeEditor({"abc"});
    PlaceCursor(*e, 1, 2);
    e->DeleteChar();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"ac"});
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 2}));
    EXPECT_EQ(e->UndoTag(), ugDeleteChar);
}

// The three deletions at the same column share the ugDeleteChar tag, so UndoList holds a single
// entry and one Undo puts all three characters back.
TEST(DeleteCharUndo, ThreePressesAreOneStep)
{
    auto e = MakeEditor({"abcdef"});
    PlaceCursor(*e, 1, 2);
    for (int i = 0; i < 3; ++i) {
        e->DeleteChar();
        EXPECT_EDITOR_OK(e);
    }
    EXPECT_EQ(Lines(*e), Texts{"aef"});
    EXPECT_EQ(e->UndoList().size(), 1u);
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
    EXPECT_TRUE(e->UndoList().empty());
}

// "abcdef" loses "b", the cursor moves onto "d", and "d" is deleted, giving "acef". The move ends
// the group, so the first Undo restores only "d"; the loop undoes the rest.
TEST(DeleteCharUndo, AMoveBetweenStartsANewStep)
{
    auto e = MakeEditor({"abcdef"});
    PlaceCursor(*e, 1, 2);
    e->DeleteChar();
    e->CursorRight();
    e->DeleteChar();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"acef"});
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"acdef"});
    while (!e->UndoList().empty())
        e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
}

// Backspace from column 6 removes "e", "d" and "c" as one step; Undo restores the text and also
// the cursor column where the run started.
TEST(BackspaceUndo, ThreePressesAreOneStep)
{
    auto e = MakeEditor({"abcdef"});
    PlaceCursor(*e, 1, 6);
    for (int i = 0; i < 3; ++i)
        e->BackspaceKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abf"});
    EXPECT_EQ(e->UndoList().size(), 1u);
    e->Undo();
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 6}));
}

// The block 1,3 .. 1,5 lies wholly right of the cursor, so deleting "a" shifts both ends left by
// one to 1,2 .. 1,4.
TEST(DeleteCharBlock, EndsRightOfTheCursorMoveLeft)
{
    auto e = MakeEditor({"abcdef"});
    MarkBlock(*e, 1, 3, 1, 5);
    PlaceCursor(*e, 1, 1);
    e->DeleteChar();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,2 .. 1,4");
}

// "def" is appended at column 4, so the block end at 2,2 becomes 1,(4 + 2 - 1) = 1,5; the begin
// 1,2 on the upper line is left alone.
TEST(DeleteCharBlock, JoinCarriesTheBlockEndOfTheNextLine)
{
    auto e = MakeEditor({"abc", "def", "ghi"});
    MarkBlock(*e, 1, 2, 2, 2);
    PlaceCursor(*e, 1, 4);
    e->DeleteChar();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abcdef", "ghi"}));
    EXPECT_EQ(BlockText(*e), "1,2 .. 1,5");
}

TEST(DeleteCharBlock, JoinCarriesABlockThatBeginsOnTheNextLine)
{
    auto e = MakeEditor({"abc", "def", "ghi"});
    MarkBlock(*e, 2, 2, 3, 2);
    PlaceCursor(*e, 1, 4);
    e->DeleteChar();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,5 .. 2,2");
}

TEST(BackspaceBlock, JoinCarriesTheBlockToThePreviousLine)
{
    auto e = MakeEditor({"ab", "cd"});
    MarkBlock(*e, 2, 2, 2, 3);
    PlaceCursor(*e, 2, 1);
    e->BackspaceKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "1,4 .. 1,5");
}

// Unindenting removes columns 1 to 4. The end at 8 moves left by four to 4, while the begin at 4
// would move to 0 and is held at the cursor's new column 1.
TEST(BackspaceBlock, EndsRightOfTheCursorMoveLeftButNotPastIt)
{
    auto e = MakeEditor({"a", "    bcdef"});
    MarkBlock(*e, 2, 4, 2, 8);
    PlaceCursor(*e, 2, 5);
    e->BackspaceKey(); // unindents by four
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"a", "bcdef"}));
    EXPECT_EQ(BlockText(*e), "2,1 .. 2,4");
}

// A layer that drops a continuation indent ("~" here) from a line that joins
// the one above it.
class IndentCuttingEditor : public TEditor {
public:
    using TEditor::TEditor;
    // Strips the leading "~" run from the lower line's text and returns how many characters went,
    // so the join can shift positions on that line. std::min turns npos, for a line of only "~" or
    // an empty one, into the full length.
    int32_t CutJoinPrefix(PLine, std::string &S) override
    {
        const size_t n = std::min(S.find_first_not_of('~'), S.size());
        S.erase(0, n);
        return int32_t(n);
    }
};

// Columns on the lower line move right by 3 for the join at column 4 and back by the 2 cut
// characters, so the block 2,3 .. 2,5 becomes 1,4 .. 1,6. Both keys must give the same result.
TEST(JoinBlock, BlockEndsStayOnTheirTextWhenTheJoinDropsAnIndent)
{
    // The block holds "de" of the lower line, before and after either join.
    for (bool backspace : {false, true}) {
        auto e = MakeEditorOf<IndentCuttingEditor>({"abc", "~~def"});
        MarkBlock(*e, 2, 3, 2, 5);
        PlaceCursor(*e, backspace ? 2 : 1, backspace ? 1 : 4);
        if (backspace)
            e->BackspaceKey();
        else
            e->DeleteChar();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), (Texts{"abcdef"}));
        EXPECT_EQ(BlockText(*e), "1,4 .. 1,6") << (backspace ? "Backspace" : "Del");
    }
}

TEST(BackspaceWindow, JoinOnTheFirstRowScrollsUp)
{
    // Five one-character lines; the extra MakeEditor argument is the one that makes the window
    // scroll within this short text.
    auto e = MakeEditor({"1", "2", "3", "4", "5"}, 2);
    PlaceCursor(*e, 4, 1);
    e->CursorUp();
    e->ScrollDown();
    // Moving up and scrolling puts the cursor on the window's first row; the join below then
    // targets a line above the visible area.
    ASSERT_EQ(e->ScreenRow, 1);
    const int line = e->CursorLineNo;
    e->BackspaceKey();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->CursorLineNo, line - 1);
    EXPECT_EQ(e->ScreenRow, 1);
    // After the join the view scrolls so that the cursor, now on the previous line, is still on
    // row 1 and that line is the top line.
    EXPECT_EQ(e->TopLine, e->CursorLine);
}

// With eoOverwriteBlock set and a block marked, Del removes the block "bc" instead of the
// character at the cursor, and the cursor goes to the block begin at column 2.
TEST(DeleteCharOverwriteBlock, DeletesOnlyTheBlock)
{
    auto e = MakeEditor({"abcdef"});
    e->SetEditOptions(e->GetEditOptions() | eoOverwriteBlock);
    MarkBlock(*e, 1, 2, 1, 4);
    PlaceCursor(*e, 1, 5);
    e->DeleteChar();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"adef"});
    EXPECT_EQ(Cursor(*e), (TEditorPos{1, 2}));
}

} // namespace
