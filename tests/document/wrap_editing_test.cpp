// The editing commands that know about soft and hard line ends: Enter, ^N,
// Delete and ^T at soft ends, Backspace with its rescue for lines that will
// not fit together, block delete and move, and the cursor kept at the text.
#include "wrap_fixture.h"

#include "editor/editor_texts.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Shown and focused, so that keys arrive the way Qt delivers them.
std::unique_ptr<FixedMarginEditor> makeShownWrapEditor(int32_t margin = 20)
{
    // Each call builds a fresh editor with the given wrap margin and shows it, so the keystroke
    // tests can send their keys through QTest to a real widget rather than calling the editor's
    // commands directly.
    auto e = makeWrapEditor(margin);
    e->Show();
    // The results of both waits are cast away, so a window that is never exposed or activated does
    // not fail the test here. The processEvents call then handles whatever events showing and
    // activating left queued before any key is sent.
    e->activateWindow();
    (void)QTest::qWaitForWindowExposed(e.get());
    (void)QTest::qWaitForWindowActive(e.get());
    QApplication::processEvents();
    return e;
}

void setCursor(TWrapEditor &e, int32_t line, int32_t col)
{
    // SetCursorPos may return false even when the cursor already stands at the requested place, so
    // the position is checked directly as a second way to pass. Because this is a fatal assertion
    // inside a helper, a failure records the error and leaves only this helper; the calling test
    // goes on.
    ASSERT_TRUE(e.SetCursorPos(TEditorPos{line, col}) || (e.CursorLineNo == line && e.CursorCol == col));
}

TEditorPos cursorOf(const TWrapEditor &e)
{
    // Packs the cursor's line and column into one TEditorPos, so a whole expected position can be
    // compared with a single EXPECT_EQ.
    return TEditorPos{e.CursorLineNo, e.CursorCol};
}

void markBlock(TWrapEditor &e, TEditorPos begin, TEditorPos end)
{
    // The begin of the block is marked before its end.
    e.MarkBlockBegin(begin);
    e.MarkBlockEnd(end);
}

std::string blockText(TWrapEditor &e)
{
    std::string buffer;
    int32_t length = 0;
    // With no block to read, the result is an empty string.
    if (!e.GetBlockText(buffer, length))
        return std::string();
    // Drops the last character of what GetBlockText wrote into the buffer. The returned text is
    // the block minus that final character, and that is what the move tests compare before and
    // after MoveBlock.
    return buffer.substr(0, buffer.size() - 1);
}

// Concatenates the group the given number of times; "xxxxxxxxx " repeated 24 times gives 240
// characters.
std::string repeatGroup(const std::string &group, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += group;
    return out;
}

// One table-driven edit: the rows and cursor before the command, and the rows and cursor expected
// after it.
struct EditCase {
    const char *name;
    std::vector<Row> before;
    TEditorPos cursor;
    std::vector<Row> after;
    TEditorPos cursorAfter;
};

// Each case gets a new editor with a wrap margin of 20. The optional prepare step runs before the
// rows are set and the cursor placed; the wrap-mode and indent tests use it for their settings.
// After the command, the rows, the cursor and the editor invariants are all checked.
void runCases(const std::vector<EditCase> &cases, const std::function<void(TWrapEditor &)> &command,
              const std::function<void(TWrapEditor &)> &prepare = {})
{
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(20);
        // An empty std::function converts to false, so cases without a prepare step skip it.
        if (prepare)
            prepare(*e);
        setRows(*e, c.before);
        // A failed placement is recorded by the fatal assertion in setCursor, but the command
        // below still runs for that case.
        setCursor(*e, c.cursor.Line, c.cursor.Col);
        command(*e);
        EXPECT_EQ(rows(*e), c.after);
        EXPECT_EQ(cursorOf(*e), c.cursorAfter);
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

} // namespace

// ---- Enter and ^N -----------------------------------------------------------

TEST(WrapEditing, EnterEndsTheLineHardAndTheNewLineTakesTheOldEnd)
{
    // First case at margin 20: the cursor at column 9 is on the first "c". Enter gives "aaa bbb "
    // a hard end. The rest, "ccc ddd eee fff ggg hhh iii", is filled again: "ccc ddd eee fff ggg "
    // is exactly 20 characters and keeps a soft end, and "hhh iii" takes the old hard end.
    runCases(
        {
            {"mid-paragraph: the new paragraph is filled again",
             {Soft("aaa bbb ccc ddd "), Soft("eee fff ggg hhh "), Hard("iii")}, {1, 9},
             {Hard("aaa bbb "), Soft("ccc ddd eee fff ggg "), Hard("hhh iii")}, {2, 1}},
            {"at column 1 nothing is reformatted", {Soft("aaa bbb "), Hard("ccc")}, {1, 1},
             {Hard(""), Soft("aaa bbb "), Hard("ccc")}, {2, 1}},
            {"after a soft end's blank: an empty line joins what follows", {Soft("aaa "), Hard("bbb")}, {1, 5},
             {Hard("aaa "), Hard("bbb")}, {2, 1}},
            {"a forced break goes with the text after the cursor", {Forced("abcdefghij"), Hard("klm")}, {1, 4},
             {Hard("abc"), Hard("defghijklm")}, {2, 1}},
            {"a hard end stays with the new line", {Hard("aaa bbb"), Hard("ccc")}, {1, 5},
             {Hard("aaa "), Hard("bbb"), Hard("ccc")}, {2, 1}},
        },
        [](TWrapEditor &e) { e.EnterKey(); });
}

TEST(WrapEditing, EnterWithoutReformatKeepsTheLinesAsBroken)
{
    // Mode 3 is set in the prepare step. Enter still splits the line with a hard end, but "ccc ddd
    // " keeps its soft end and the lines below stay as they were.
    runCases({{"mode 3", {Soft("aaa bbb ccc ddd "), Soft("eee fff ggg hhh "), Hard("iii")}, {1, 9},
               {Hard("aaa bbb "), Soft("ccc ddd "), Soft("eee fff ggg hhh "), Hard("iii")}, {2, 1}}},
             [](TWrapEditor &e) { e.EnterKey(); }, [](TWrapEditor &e) { e.SetWrapMode(3); });
}

TEST(WrapEditing, CtrlNBreaksTheLineAndTheCursorStays)
{
    // Ctrl+N is sent as a real keystroke through Qt, so this also checks that the key reaches the
    // command.
    auto e = makeShownWrapEditor(20);
    setRows(*e, {Soft("aaa bbb ccc "), Hard("ddd")});
    setCursor(*e, 1, 5);
    QTest::keyClick(e.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("aaa "), Soft("bbb ccc "), Hard("ddd")}));
    EXPECT_EQ(cursorOf(*e), (TEditorPos{1, 5}));
    // allText writes a hard end as "\r\n" and a soft end as nothing. So "bbb ccc " followed by
    // "ddd" reads as "bbb ccc ddd", and only the new hard end after "aaa " appears.
    EXPECT_EQ(allText(*e), "aaa \r\nbbb ccc ddd");
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// ---- Delete and ^T at soft line ends ------------------------------------------

TEST(WrapEditing, DeleteAtASoftEndMovesOnInsteadOfJoining)
{
    // All cases run in mode 3, so no reformat hides what Delete itself did. "aaa bbb ccc ddd eee "
    // is 20 characters. Column 20 is its closing blank and column 21 lies past it; in both cases
    // the cursor only moves to the next line, and the rows stay as they were.
    runCases(
        {
            {"only the closing blank is left: on to the next line", {Soft("aaa bbb ccc ddd eee "), Hard("fff")},
             {1, 20}, {Soft("aaa bbb ccc ddd eee "), Hard("fff")}, {2, 1}},
            {"past the text: on to the next line", {Soft("aaa bbb ccc ddd eee "), Hard("fff")}, {1, 21},
             {Soft("aaa bbb ccc ddd eee "), Hard("fff")}, {2, 1}},
            {"an empty soft-ended line goes away", {Soft("aaa "), Soft(""), Hard("bbb")}, {2, 1},
             {Soft("aaa "), Hard("bbb")}, {2, 1}},
            {"text after the cursor: an ordinary Delete", {Soft("aaa bbb "), Hard("ccc")}, {1, 2},
             {Soft("aa bbb "), Hard("ccc")}, {1, 2}},
            {"a hard end joins as ever", {Hard("aaa"), Hard("bbb")}, {1, 4}, {Hard("aaabbb")}, {1, 4}},
        },
        [](TWrapEditor &e) { e.DeleteChar(); }, [](TWrapEditor &e) { e.SetWrapMode(3); });
}

TEST(WrapEditing, DeleteAtASoftEndSkipsTheNextLinesIndent)
{
    // Each mode is checked on its own fresh editor with a margin of 40.
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        auto e = makeWrapEditor(40);
        e->SetWrapMode(mode);
        e->IndentCharacter = '~';
        // The first line is 39 characters, so column 40 lies just past its closing blank. The next
        // line starts with three indent characters, so the cursor should land on column 4, the
        // first "j".
        const std::vector<Row> before{Soft("1.~aaa bbb ccc ddd eee fff ggg hhh iii "), Hard("~~~jjjjj")};
        setRows(*e, before);
        setCursor(*e, 1, 40);
        e->DeleteChar();
        EXPECT_EQ(rows(*e), before);
        EXPECT_EQ(cursorOf(*e), (TEditorPos{2, 4}));
        // Only the cursor moved, so the document must still count as unmodified.
        EXPECT_FALSE(e->Modified());
    }
}

TEST(WrapEditing, DeleteReformatsAfterwardsUnlessReformattingIsOff)
{
    const std::vector<Row> before{Hard("aaa bbb ccc"), Hard("ddd eee fff ggg")};
    for (int mode : {1, 3}) {
        SCOPED_TRACE(mode);
        auto e = makeWrapEditor(20);
        e->SetWrapMode(mode);
        setRows(*e, before);
        setCursor(*e, 1, 12);
        e->DeleteChar();
        // The joined line "aaa bbb cccddd eee fff ggg" has 26 characters. Mode 3 leaves it as one
        // line past the margin of 20. Mode 1 fills it again: "aaa bbb cccddd eee " (19 characters)
        // keeps a soft end and "fff ggg" takes the hard one.
        const std::vector<Row> expected = mode == 3
            ? std::vector<Row>{Hard("aaa bbb cccddd eee fff ggg")}
            : std::vector<Row>{Soft("aaa bbb cccddd eee "), Hard("fff ggg")};
        EXPECT_EQ(rows(*e), expected);
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

TEST(WrapEditing, CtrlTAtASoftEndMovesOnThenDeletesTheWord)
{
    auto e = makeShownWrapEditor(20);
    setRows(*e, {Soft("aaa bbb ccc ddd eee "), Hard("fff ggg")});
    // Column 20 is the closing blank of the 20-character soft line. The first Ctrl+T only moves
    // the cursor on; the second deletes the word "fff " at the cursor.
    setCursor(*e, 1, 20);
    QTest::keyClick(e.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(cursorOf(*e), (TEditorPos{2, 1}));
    EXPECT_EQ(allText(*e), "aaa bbb ccc ddd eee fff ggg");
    QTest::keyClick(e.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(allText(*e), "aaa bbb ccc ddd eee ggg");
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

TEST(WrapEditing, DeleteWordLeftInTheIndentDeletesLikeBackspace)
{
    auto e = makeWrapEditor(20);
    e->IndentCharacter = '~';
    setRows(*e, {Soft("1.~aaa bbb "), Hard("~~~ccc")});
    // Column 3 lies inside the "~~~" indent.
    setCursor(*e, 2, 3);
    e->DeleteWordLeft();
    // The indent, the soft end and the blank before it all go, as Backspace would remove them.
    // "1.~aaa bbb" has 10 characters, so the cursor ends on column 11, the first "c".
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("1.~aaa bbbccc")}));
    EXPECT_EQ(cursorOf(*e), (TEditorPos{1, 11}));
}

// ---- Backspace ----------------------------------------------------------------

TEST(WrapEditing, BackspaceAtALineStartDeletesWhatTheLineEndStandsFor)
{
    // Used as the prepare step for the indented cases only.
    auto indent = [](TWrapEditor &e) { e.IndentCharacter = '~'; };
    // The joined line takes the lower line's end. With a soft end above, the blank before it goes
    // too ("aaabbb", cursor 4). With a hard end, only the end goes and the blank stays ("aaa bbb",
    // cursor 5).
    const std::vector<EditCase> plain{
        {"soft end: the separating blank goes too", {Soft("aaa "), Hard("bbb")}, {2, 1}, {Hard("aaabbb")}, {1, 4}},
        {"hard end: only the line end goes", {Hard("aaa "), Hard("bbb")}, {2, 1}, {Hard("aaa bbb")}, {1, 5}},
        {"the joined line ends as the lower one did", {Hard("aaa"), Soft("bbb "), Hard("ccc")}, {2, 1},
         {Hard("aaabbb ccc")}, {1, 4}},
        {"inside a line: one character", {Hard("abc")}, {1, 3}, {Hard("ac")}, {1, 2}},
    };
    runCases(plain, [](TWrapEditor &e) { e.BackspaceKey(); });
    // Whether the cursor is inside the three-character indent (column 2) or just after it (column
    // 4), Backspace removes the whole indent with the soft end and its blank.
    const std::vector<EditCase> indented{
        {"within the indent", {Soft("1.~aaa bbb "), Hard("~~~ccc")}, {2, 2}, {Hard("1.~aaa bbbccc")}, {1, 11}},
        {"right after the indent", {Soft("1.~aaa bbb "), Hard("~~~ccc")}, {2, 4}, {Hard("1.~aaa bbbccc")}, {1, 11}},
    };
    runCases(indented, [](TWrapEditor &e) { e.BackspaceKey(); }, indent);
}

TEST(WrapEditing, BackspaceIsUndoneInOneStep)
{
    auto e = makeWrapEditor(20);
    e->IndentCharacter = '~';
    const std::vector<Row> before{Soft("1.~aaa bbb "), Hard("~~~ccc")};
    setRows(*e, before);
    setCursor(*e, 2, 2);
    e->BackspaceKey();
    e->Undo();
    EXPECT_EQ(rows(*e), before);
    // One Undo restores both the rows and the cursor position the Backspace started from.
    EXPECT_EQ(cursorOf(*e), (TEditorPos{2, 2}));
    // The undo also takes the document back to unmodified.
    EXPECT_FALSE(e->Modified());
}

struct RescueCase {
    const char *name;
    std::vector<Row> before;
    std::vector<Row> after;
    TEditorPos cursorAfter;
    std::vector<std::pair<int, int>> beeps;
    bool message;
    bool deletesCharAbove = false; // at a forced break: the character before it goes
};

TEST(WrapEditing, BackspaceMovesOnlyTheFirstWordUpWhenTheLinesDoNotFit)
{
    const std::string a248(248, 'a');
    const std::string z20(20, 'z');
    const std::string groups = repeatGroup("xxxxxxxxx ", 24); // 240 characters
    const RescueCase cases[] = {
        {"248 characters above, no blank: the line above is filled to 250",
         {Forced(a248), Hard(z20)},
         {Forced(a248 + "zz"), Hard(std::string(18, 'z'))},
         {1, 249},
         {{2000, 50}, {2500, 50}},
         false},
        // Nothing fits up there: Backspace is not refused but deletes the
        // character left of the cursor, the last one above the forced break.
        {"250 characters above: the character left of the cursor goes",
         {Forced(std::string(250, 'a')), Hard(z20)},
         {Forced(std::string(249, 'a') + "z"), Hard(std::string(19, 'z'))},
         {2, 1},
         {{2000, 50}},
         false,
         true},
        {"251 characters above: the character left of the cursor goes",
         {Forced(std::string(251, 'a')), Hard(z20)},
         {Forced(std::string(250, 'a')), Hard(z20)},
         {2, 1},
         {{2000, 50}},
         false,
         true},
        {"248 characters above with a closing blank: the first word joins the last one",
         {Soft(groups + "yyyyyyy "), Hard("hello world")},
         {Soft(groups), Hard("yyyyyyyhello world")},
         {2, 8},
         {{2000, 50}, {2500, 50}},
         false},
    };
    for (const RescueCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Both recorders are created fresh for each case, so messages and beeps from one case do
        // not carry into the next.
        ScriptedModalDriver modal;
        BeepRecorder beeps;
        auto e = makeWrapEditor(250);
        setRows(*e, c.before);
        const std::string textBefore = allText(*e);
        setCursor(*e, 2, 1);
        e->BackspaceKey();
        EXPECT_EQ(rows(*e), c.after);
        EXPECT_EQ(cursorOf(*e), c.cursorAfter);
        EXPECT_EQ(beeps.beeps, c.beeps);
        // A fatal assertion here ends the whole test body, so the cases after a failing one are
        // not run.
        ASSERT_EQ(modal.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(modal.messages[0].text, QString::fromLatin1(LineTooLongMessage().c_str()));
        }
        EXPECT_TRUE(CheckEditorInvariants(*e));
        // Apart from the blank or line end that Backspace deleted (at a forced
        // break: the character before it), the text is whole.
        std::string expected = textBefore;
        if (!c.message) {
            // "at" is the index just past the first row's text in the whole document text. The
            // expected text is then built by removing one thing: the blank before "at" (a soft
            // row's closing blank), the character before "at" for deletesCharAbove cases, or else
            // a "\r\n" that follows it.
            const size_t at = expected.find(c.before[0].text) + c.before[0].text.size();
            // For the 250-character case, the last "a" before the forced break is the character
            // removed.
            if (expected[at - 1] == ' ' || c.deletesCharAbove)
                expected.erase(at - 1, 1);
            else if (expected.compare(at, 2, "\r\n") == 0)
                expected.erase(at, 2);
        }
        EXPECT_EQ(allText(*e), expected);
        // A single Undo must bring back the exact rows of the case, forced and soft ends included.
        e->Undo();
        EXPECT_EQ(rows(*e), c.before);
    }
}

// ---- One undo for a keystroke and the reformat it caused -------------------------

struct EditKeyCase {
    const char *name;
    std::vector<Row> before;
    TEditorPos cursor;
    // Sends the keystrokes of the case to the shown editor widget.
    std::function<void(QWidget *)> keys;
    std::vector<Row> after;
};

TEST(WrapEditing, OneUndoTakesBackTheKeystrokeAndItsReformat)
{
    // In the first case, "aaa bbb ccc ddd eeee" is 20 characters with the cursor at 21. Typing "x"
    // makes 21 characters, which breaks the line after "ddd ". In the Backspace case, the blank
    // before the soft end goes, so "ddd" and "eee" join into "dddeee" before the refill.
    const EditKeyCase cases[] = {
        {"typing past the margin", {Hard("aaa bbb ccc ddd eeee")}, {1, 21},
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_X); }, {Soft("aaa bbb ccc ddd "), Hard("eeeex")}},
        {"Delete joining a long line", {Hard("aaa bbb ccc"), Hard("ddd eee fff ggg")}, {1, 12},
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Delete); }, {Soft("aaa bbb cccddd eee "), Hard("fff ggg")}},
        {"Enter in mid-paragraph", {Soft("aaa bbb ccc ddd "), Soft("eee fff ggg hhh "), Hard("iii")}, {1, 9},
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Return); },
         {Hard("aaa bbb "), Soft("ccc ddd eee fff ggg "), Hard("hhh iii")}},
        {"Backspace joining words", {Soft("aaa bbb ccc ddd "), Hard("eee fff")}, {2, 1},
         [](QWidget *w) { QTest::keyClick(w, Qt::Key_Backspace); }, {Soft("aaa bbb ccc dddeee "), Hard("fff")}},
    };
    for (const EditKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeShownWrapEditor(20);
        setRows(*e, c.before);
        setCursor(*e, c.cursor.Line, c.cursor.Col);
        c.keys(e.get());
        EXPECT_EQ(rows(*e), c.after);
        EXPECT_TRUE(CheckEditorInvariants(*e));
        // One Undo must take back both the keystroke and the reformat it caused. It also restores
        // the cursor and leaves the document unmodified.
        e->Undo();
        EXPECT_EQ(rows(*e), c.before);
        EXPECT_EQ(cursorOf(*e), c.cursor);
        EXPECT_FALSE(e->Modified());
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

// ---- Blocks -------------------------------------------------------------------

struct MoveCase {
    const char *name;
    std::vector<Row> before;
    TEditorPos blockBegin, blockEnd, cursor;
    // The expected text after the move, in allText form: "\r\n" for each hard end, nothing for a
    // soft one.
    std::string textAfter; // all text, line ends joined
    std::vector<Row> after;
};

TEST(WrapEditing, MovingAStreamBlockKeepsEveryLineEndWithItsText)
{
    const MoveCase cases[] = {
        {"cursor below the block",
         {Soft("aaa bbb "), Hard("ccc"), Hard("xxx yyy")}, {1, 5}, {2, 4}, {3, 5},
         "aaa \r\nxxx bbb cccyyy",
         {Hard("aaa "), Hard("xxx bbb cccyyy")}},
        {"cursor above the block",
         {Hard("xxx yyy"), Soft("aaa bbb "), Hard("ccc")}, {2, 5}, {3, 4}, {1, 5},
         "xxx bbb cccyyy\r\naaa ",
         {Hard("xxx bbb cccyyy"), Hard("aaa ")}},
        {"three-line block into a soft paragraph",
         {Soft("p1 "), Soft("p2 "), Hard("p3"), Soft("a "), Soft("b "), Hard("c")}, {1, 1}, {3, 3}, {5, 1},
         "\r\na p1 p2 p3b c",
         {Hard(""), Soft("a p1 "), Soft("p2 p3b "), Hard("c")}},
    };
    for (const MoveCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(20);
        setRows(*e, c.before);
        markBlock(*e, c.blockBegin, c.blockEnd);
        // Captured before the move. After MoveBlock the block is still marked on the moved text,
        // so reading it again must give the same string.
        const std::string moved = blockText(*e);
        setCursor(*e, c.cursor.Line, c.cursor.Col);
        e->MoveBlock();
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_EQ(allText(*e), c.textAfter);
        EXPECT_EQ(rows(*e), c.after);
        EXPECT_EQ(blockText(*e), moved);
        TEditorPos from;
        // The editor remembers where the moved block began before the move.
        ASSERT_TRUE(e->LastMovedBlockPosition(from));
        EXPECT_EQ(from, c.blockBegin);
        e->Undo();
        EXPECT_EQ(rows(*e), c.before);
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

TEST(WrapEditing, MovingWithoutReformatStillKeepsTheLineEnds)
{
    auto e = makeWrapEditor(20);
    e->SetWrapMode(3);
    setRows(*e, {Soft("aaa bbb "), Hard("ccc"), Hard("xxx yyy")});
    markBlock(*e, {1, 5}, {2, 4});
    setCursor(*e, 3, 5);
    // Same move as the first MoveCase, and the text ends up the same. In mode 3 there is no
    // refill, though, so "xxx bbb " keeps a soft end and "cccyyy" becomes a separate line.
    e->MoveBlock();
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("aaa "), Soft("xxx bbb "), Hard("cccyyy")}));
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

TEST(WrapEditing, TheLastMovedBlockPositionIsLimitedAndForgotten)
{
    auto e = makeWrapEditor(20);
    TEditorPos pos;
    // Before any move there is no position to report.
    EXPECT_FALSE(e->LastMovedBlockPosition(pos));
    setRows(*e, {Hard("a"), Hard("b"), Hard("c"), Hard("ddd eee")});
    markBlock(*e, {4, 5}, {4, 8});
    setCursor(*e, 1, 1);
    e->MoveBlock();
    ASSERT_TRUE(e->LastMovedBlockPosition(pos));
    EXPECT_EQ(pos, (TEditorPos{4, 5}));
    // The lines it named are gone: the position stays inside the text.
    e->SelectAll();
    e->DeleteBlock();
    ASSERT_TRUE(e->LastMovedBlockPosition(pos));
    EXPECT_EQ(pos, (TEditorPos{1, 5}));
    EXPECT_TRUE(CheckEditorInvariants(*e));

    setRows(*e, {Hard("aaa bbb ccc")});
    markBlock(*e, {1, 5}, {1, 9});
    setCursor(*e, 1, 1);
    e->MoveBlock();
    ASSERT_TRUE(e->LastMovedBlockPosition(pos));
    // A full rewrap makes the editor forget the last moved block position.
    e->RewrapAll();
    EXPECT_FALSE(e->LastMovedBlockPosition(pos));

    // Column 12 is just past the 11-character line. The block is still marked, so MoveBlock moves
    // it again and a position is remembered once more.
    setCursor(*e, 1, 12);
    e->MoveBlock();
    ASSERT_TRUE(e->LastMovedBlockPosition(pos));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("more.txt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("more\r\n");
    file.close();
    // Loading a file also makes the editor forget the position; the temporary file exists only so
    // there is something to load.
    e->LoadFromFile(name);
    EXPECT_FALSE(e->LastMovedBlockPosition(pos));
}

TEST(WrapEditing, DeletingABlockFillsTheParagraphAgainInOneUndoStep)
{
    auto e = makeWrapEditor(20);
    const std::vector<Row> before{Soft("aaa bbb "), Soft("ccc ddd "), Hard("eee")};
    setRows(*e, before);
    markBlock(*e, {1, 5}, {2, 5});
    e->DeleteBlock();
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("aaa ddd eee")}));
    EXPECT_TRUE(CheckEditorInvariants(*e));
    e->Undo();
    EXPECT_EQ(rows(*e), before);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// ---- The cursor kept at the text ---------------------------------------------------

struct CursorCase {
    const char *name;
    std::vector<Row> before;
    TEditorPos cursor;
    Qt::Key key;
    // Copied into CursorBoundToText before the rows are set.
    bool bound;
    TEditorPos after;
};

TEST(WrapEditing, TheCursorKeepsToTheTextAtLineEnds)
{
    const std::string longLine(30, 'l');
    // Bound to the text, Down from column 25 onto "bb" stops at column 3, just past that line's
    // text. Not bound, it keeps column 25. Right at the end of the last line has no line to go to,
    // so the cursor stays.
    const CursorCase cases[] = {
        {"Right after a soft end's blank: next line", {Soft("aaa "), Hard("bbb")}, {1, 5}, Qt::Key_Right, true,
         {2, 1}},
        {"Right after a hard line's text: next line", {Hard("aaa"), Hard("bbb")}, {1, 4}, Qt::Key_Right, true,
         {2, 1}},
        {"Right inside the text: one column", {Hard("aaa"), Hard("bbb")}, {1, 2}, Qt::Key_Right, true, {1, 3}},
        {"Right at the end of the last line: stays", {Hard("aaa"), Hard("bbb")}, {2, 4}, Qt::Key_Right, true,
         {2, 4}},
        {"Left at column 1 below a soft end", {Soft("aaa "), Hard("bbb")}, {2, 1}, Qt::Key_Left, true, {1, 5}},
        {"Left at column 1 below a hard end", {Hard("aaa"), Hard("bbb")}, {2, 1}, Qt::Key_Left, true, {1, 4}},
        {"Down onto a shorter line", {Hard(longLine), Hard("bb")}, {1, 25}, Qt::Key_Down, true, {2, 3}},
        {"not bound: Right goes past the text", {Hard("aaa"), Hard("bbb")}, {1, 4}, Qt::Key_Right, false, {1, 5}},
        {"not bound: Down keeps the column", {Hard(longLine), Hard("bb")}, {1, 25}, Qt::Key_Down, false, {2, 25}},
    };
    for (const CursorCase &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeShownWrapEditor(20);
        e->CursorBoundToText = c.bound;
        setRows(*e, c.before);
        setCursor(*e, c.cursor.Line, c.cursor.Col);
        QTest::keyClick(e.get(), c.key);
        EXPECT_EQ(cursorOf(*e), c.after);
        // Cursor keys must never change the rows themselves.
        EXPECT_EQ(rows(*e), c.before);
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}

// ---- Paragraph numbers follow the edits ---------------------------------------------

TEST(WrapEditing, ParagraphNumbersFollowJoinedLines)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Soft("aaa "), Hard("bbb"), Hard("ccc"), Hard("ddd")});
    EXPECT_EQ(e->ParagraphOfLine(3), 2);
    setCursor(*e, 2, 1);
    e->BackspaceKey();
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("aaabbb"), Hard("ccc"), Hard("ddd")}));
    EXPECT_EQ(e->ParagraphOfLine(3), 3);
}
