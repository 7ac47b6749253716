// ^T, Shift+Backspace, ^QY and ^Y, and the read-only guard of every editing
// command.
#include "tests/editor/line_commands_support.h"
#include "tests/support/scripted_modal.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// wordDeleteCount is copied to the editor's WordDeleteCount; 0 deletes by word boundaries, while
// the FixedCount case shows that 2 deletes exactly two characters. left selects DeleteWordLeft.
struct WordDeleteCase {
    const char *name;
    Texts lines;
    int line, col;
    int wordDeleteCount;
    bool left;
    Texts expected;
    int cursorCol;
};
void PrintTo(const WordDeleteCase &c, std::ostream *os) { *os << c.name; }

class WordDeletion : public ::testing::TestWithParam<WordDeleteCase> {};

TEST_P(WordDeletion, DeletesTheWord)
{
    const WordDeleteCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    e->WordDeleteCount = c.wordDeleteCount;
    PlaceCursor(*e, c.line, c.col);
    if (c.left)
        e->DeleteWordLeft();
    else
        e->DeleteWord();
    EXPECT_EDITOR_OK(e);
    e->FlushWorkLine(); // the stored text, without trailing blanks
    EXPECT_EQ(Lines(*e), c.expected);
    EXPECT_EQ(e->CursorCol, c.cursorCol);
    // Each deletion, joins included, must be undone in one step back to the starting lines.
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.lines);
}

// Traced: from column 1 of "abc   def" the word and the blanks behind it go; from column 2 of "abc
// def" the rest "bc " goes; "(" alone is one unit; on blanks only blanks go. At a line end the
// join drops the next line's blanks, or pads to the cursor when it lies beyond the text. Deleting
// left from column 8 or 12 removes "def" and leaves the cursor at 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordDeletion,
    ::testing::Values(
        WordDeleteCase{"WordAndBlanksBehind", {"abc   def"}, 1, 1, 0, false, {"def"}, 1},
        WordDeleteCase{"RestOfTheWord", {"abc def"}, 1, 2, 0, false, {"adef"}, 2},
        WordDeleteCase{"NonWordCharacterCountsAsOne", {"(abc)"}, 1, 1, 0, false, {"abc)"}, 1},
        WordDeleteCase{"BlanksOnly", {"ab   cd"}, 1, 3, 0, false, {"abcd"}, 3},
        WordDeleteCase{"FixedCount", {"abcdef"}, 1, 2, 2, false, {"adef"}, 2},
        WordDeleteCase{"JoinDropsLeadingBlanks", {"abc", "   def"}, 1, 4, 0, false, {"abcdef"}, 4},
        WordDeleteCase{"JoinPadsToTheCursor", {"ab", "  cd"}, 1, 5, 0, false, {"ab  cd"}, 5},
        WordDeleteCase{"LeftFromTheLineEnd", {"abc def"}, 1, 8, 0, true, {"abc"}, 5},
        WordDeleteCase{"LeftOverBlanksAndWord", {"abc def"}, 1, 5, 0, true, {"def"}, 1},
        WordDeleteCase{"LeftFromBeyondTheEnd", {"abc def"}, 1, 12, 0, true, {"abc"}, 5}),
    [](const auto &info) { return std::string(info.param.name); });

// The join is refused: 200 + 53 = 253 would fit once the blanks are dropped, but 200 + 3 + 53 =
// 256 counted with them does not.
TEST(DeleteWord, JoinLimitCountsTheLeadingBlanks)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({Repeat('x', 200), "   " + Repeat('y', 53)});
    PlaceCursor(*e, 1, 201);
    e->DeleteWord();
    EXPECT_EDITOR_OK(e);
    // Still two lines: nothing was joined and no undo entry was recorded.
    EXPECT_EQ(e->LineCount(), 2);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("Line would be too long."));
    EXPECT_TRUE(e->UndoList().empty());
}

// There is no next line to join at the end of the last line, so nothing changes and no undo entry
// is made.
TEST(DeleteWord, OnTheLastLineEndDoesNothing)
{
    auto e = MakeEditor({"abc"});
    PlaceCursor(*e, 1, 4);
    e->DeleteWord();
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(e->UndoList().empty());
}

struct BlockWordCase {
    const char *name;
    int bc, ec;
    std::string block;
};

// DeleteWord at column 5 removes "def " in columns 5 to 8. Block ends right of the cursor move
// left by four but never before column 5: 9 and 12 become 5 and 8, 6 is held at 5, and a block
// before the cursor stays where it is.
TEST(DeleteWordBlock, EndsRightOfTheCursorMoveButNotPastIt)
{
    for (const BlockWordCase &c : {BlockWordCase{"behind", 9, 12, "1,5 .. 1,8"},
                                   BlockWordCase{"inside", 6, 12, "1,5 .. 1,8"},
                                   BlockWordCase{"before", 1, 3, "1,1 .. 1,3"}}) {
        auto e = MakeEditor({"abc def ghi"});
        MarkBlock(*e, 1, c.bc, 1, c.ec);
        PlaceCursor(*e, 1, 5);
        e->DeleteWord();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), Texts{"abc ghi"});
        EXPECT_EQ(BlockText(*e), c.block) << c.name;
    }
}

TEST(DeleteWordBlock, JoinBringsTheBlockOfTheNextLine)
{
    auto e = MakeEditor({"abc", "   def", "x"});
    MarkBlock(*e, 2, 5, 3, 2);
    PlaceCursor(*e, 1, 4);
    e->DeleteWord();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abcdef", "x"}));
    EXPECT_EQ(BlockText(*e), "1,5 .. 2,2");
}

// Cutting from column 3 leaves "ab". Both block ends now lie beyond the cursor and are pulled to
// column 3. Unlike character deletion this carries no undo group tag, and one Undo restores the
// line.
TEST(DeleteToLineEnd, CutsTheLineAndPullsTheBlockEnds)
{
    auto e = MakeEditor({"abcdef", "g"});
    MarkBlock(*e, 1, 4, 1, 6);
    PlaceCursor(*e, 1, 3);
    e->DeleteToLineEnd();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"ab", "g"}));
    EXPECT_EQ(BlockText(*e), "1,3 .. 1,3");
    EXPECT_EQ(e->UndoTag(), ugNoGroup);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Texts{"abcdef", "g"}));
}

// Each case starts with the cursor at column 3 of line and expects it at column 1 of cursorLine
// afterwards.
struct LineCase {
    const char *name;
    Texts lines;
    int line;
    Texts expected;
    int cursorLine;
};
void PrintTo(const LineCase &c, std::ostream *os) { *os << c.name; }

class DeleteLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(DeleteLine, RemovesTheLine)
{
    const LineCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    PlaceCursor(*e, c.line, 3);
    e->DeleteLine();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.expected);
    EXPECT_EQ(Cursor(*e), (TEditorPos{c.cursorLine, 1}));
    // Deleted lines are tagged ugDeleteActLine; Undo must restore both the lines and the cursor at
    // column 3.
    EXPECT_EQ(e->UndoTag(), ugDeleteActLine);
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.lines);
    EXPECT_EQ(Cursor(*e), (TEditorPos{c.line, 3}));
}

// The only line and the last line are emptied rather than removed, so the cursor stays on that
// line number.
INSTANTIATE_TEST_SUITE_P(Cases, DeleteLine,
                         ::testing::Values(LineCase{"OnlyLine", {"abc"}, 1, {""}, 1},
                                           LineCase{"FirstLine", {"abc", "def"}, 1, {"def"}, 1},
                                           LineCase{"MiddleLine", {"a", "bcd", "e"}, 2, {"a", "e"}, 2},
                                           LineCase{"LastLineIsEmptied", {"a", "bcd"}, 2, {"a", ""}, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

// With the cursor on the window's top row, the line that followed the deleted one becomes both the
// top line and the cursor line, and the cursor keeps its line number.
TEST(DeleteLineWindow, OnTheTopLineTheNextLineBecomesTop)
{
    auto e = MakeEditor({"1", "2", "3", "4", "5", "6"}, 2);
    PlaceCursor(*e, 4, 1);
    e->ScrollDown();
    ASSERT_EQ(e->ScreenRow, 1);
    const int line = e->CursorLineNo;
    e->DeleteLine();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->CursorLineNo, line);
    EXPECT_EQ(e->TopLine, e->CursorLine);
    EXPECT_EQ(e->LineText(e->TopLine), std::to_string(line + 1));
}

TEST(DeleteLineBlock, EndsOnTheLineMoveToTheNextLine)
{
    auto e = MakeEditor({"a", "bcd", "efg", "h"});
    MarkBlock(*e, 2, 2, 3, 3);
    PlaceCursor(*e, 2, 1);
    e->DeleteLine();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "2,1 .. 2,3");
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(BlockText(*e), "2,2 .. 3,3");
}

// The last line is emptied, not removed: the places on it go to its start as
// they do when ^QY empties a line, so another view paints no match on blanks.
TEST(DeleteLineLast, PlacesOnTheEmptiedLineGoToItsStart)
{
    // other is a second view of the same document; its search match and marker 1 at column 6 both
    // lie on the line that is emptied.
    auto e = MakeEditor({"a", "bcd efg"}, 10, 40);
    EditorPtr other = MakeView(*e, 10, 40);
    PLine last = e->LineByNumber(2);
    other->SearchMatch = TICB{{last, 5}, {last, 8}};
    ASSERT_TRUE(e->SetMarker(1, {2, 6}));
    PlaceCursor(*e, 2, 3);
    e->DeleteLine();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(other->SearchMatch.Begin.Col, 1);
    EXPECT_EQ(other->SearchMatch.End.Col, 1);
    EXPECT_EQ(MarkerAt(*e, 1), (TEditorPos{2, 1}));
}

TEST(DeleteLineUndo, ARunIsOneStepWithUndoGroups)
{
    auto e = MakeEditor({"1", "2", "3", "4"});
    e->DeleteLine();
    e->DeleteLine();
    EXPECT_EQ(Lines(*e), (Texts{"3", "4"}));
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"1", "2", "3", "4"}));
}

// Every editing command leaves a read-only document alone.
TEST(ReadOnly, EditingCommandsChangeNothing)
{
    // ClipboardPaste reports whether it pasted; on a read-only document it must report false.
    const std::vector<std::pair<const char *, std::function<void(TEditor &)>>> commands = {
        {"InsertLineBreak", [](TEditor &e) { e.InsertLineBreak(); }},
        {"EnterKey", [](TEditor &e) { e.EnterKey(); }},
        {"TabKey", [](TEditor &e) { e.TabKey(); }},
        {"DeleteChar", [](TEditor &e) { e.DeleteChar(); }},
        {"BackspaceKey", [](TEditor &e) { e.BackspaceKey(); }},
        {"DeleteWord", [](TEditor &e) { e.DeleteWord(); }},
        {"DeleteWordLeft", [](TEditor &e) { e.DeleteWordLeft(); }},
        {"DeleteToLineEnd", [](TEditor &e) { e.DeleteToLineEnd(); }},
        {"DeleteLine", [](TEditor &e) { e.DeleteLine(); }},
        {"ClipboardCut", [](TEditor &e) { e.ClipboardCut(); }},
        {"ClipboardPaste", [](TEditor &e) { EXPECT_FALSE(e.ClipboardPaste()); }},
    };
    for (const auto &[name, command] : commands) {
        // Each command gets a fresh two-line editor with a marked block and the cursor at 2,1, so
        // block commands and joining commands such as Backspace at a line start each have
        // something they could change.
        auto e = MakeEditor({"ab cd", "ef"});
        MarkBlock(*e, 1, 1, 1, 3);
        PlaceCursor(*e, 2, 1);
        e->SetReadOnly(true);
        command(*e);
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), (Texts{"ab cd", "ef"})) << name;
        EXPECT_TRUE(e->UndoList().empty()) << name;
        EXPECT_FALSE(e->Modified()) << name;
    }
    auto e = MakeEditor({"ab"});
    e->SetReadOnly(true);
    PlaceCursor(*e, 1, 2);
    // DeleteCharLeft returns a result and is checked on its own: true here, while the text stays
    // "ab".
    EXPECT_TRUE(e->DeleteCharLeft());
    EXPECT_EQ(Lines(*e), Texts{"ab"});
}

} // namespace
