// Typed characters and key codes through TEditor's input hooks: insert and
// overwrite, undo runs, recording, read-only documents, the line limit.
#include "view_fixture.h"

#include "tests/support/beep_recorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TypingTest : ::testing::Test {
    void SetUp() override { editor.reset(MakeShownEditor()); }
    int Beeps() const { return int(recorder.beeps.size()); }

    void Type(const std::string &text)
    {
        for (char c : text) {
            char ch = c;
            // One call per character, so a string arrives as single keystrokes in the order the
            // key handling would see them.
            editor->CharTyped(ch, 1);
        }
    }
    void Key(TCommandCode code)
    {
        editor->KeyPressed(code, 1);
    }

    BeepRecorder recorder;
    std::unique_ptr<LoggingEditor> editor;
};

TEST_F(TypingTest, InsertsAtTheCursorAndAdvances)
{
    SetLines(*editor, {"world"});
    Type("hello ");
    EXPECT_EQ(Line(*editor, 1), "hello world");
    // Columns count from 1: the six characters of "hello " move the cursor from column 1 to column
    // 7.
    EXPECT_EQ(editor->CursorCol, 7);
    EXPECT_EQ(editor->ScreenCol, 7);
}

TEST_F(TypingTest, OverwriteModeReplacesCharacters)
{
    SetLines(*editor, {"abcdef"});
    editor->SetInsertMode(false);
    Type("xyz");
    EXPECT_EQ(Line(*editor, 1), "xyzdef");
    // The three overwritten characters form one run, so one Undo brings back all of them.
    editor->Undo();
    EXPECT_EQ(Line(*editor, 1), "abcdef");
}

TEST_F(TypingTest, ARunOfTypedCharactersIsOneUndoStep)
{
    SetLines(*editor, {""});
    Type("abc");
    // All three characters of "abc" came in one run, so one Undo removes them together and leaves
    // the line empty.
    editor->Undo();
    EXPECT_EQ(Line(*editor, 1), "");

    Type("ab");
    // A cursor move between two runs ends the first one.
    editor->PushCursorUndo();
    Type("cd");
    // Only "cd" goes, because the cursor record pushed after "ab" closed that run.
    editor->Undo();
    EXPECT_EQ(Line(*editor, 1), "ab");
}

TEST_F(TypingTest, AControlCharacterBecomesABlank)
{
    SetLines(*editor, {"ab"});
    // Character 7 is below the blank, so it is stored as a blank in front of "ab" and the variable
    // is cleared.
    char bell = 7;
    editor->CharTyped(bell, 1);
    EXPECT_EQ(Line(*editor, 1), " ab");
    EXPECT_EQ(bell, 0); // consumed
}

TEST_F(TypingTest, AReadOnlyDocumentSwallowsTyping)
{
    SetLines(*editor, {"text"});
    editor->SetReadOnly(true);
    // The count taken here shows later that the swallowed character added no undo record.
    const int undoCount = editor->UndoCount();
    char ch = 'x';
    editor->CharTyped(ch, 1);
    EXPECT_EQ(ch, 0);
    EXPECT_EQ(Line(*editor, 1), "text");
    EXPECT_EQ(editor->UndoCount(), undoCount);
}

TEST_F(TypingTest, TheFullLineRefusesWithASignalAndLosesNothing)
{
    // 254 characters leave room for one more, so column 255 is one past the end and the last
    // column a line can hold.
    SetLines(*editor, {std::string(254, 'a')});
    editor->SetCursorPos(MakePosition(1, 255));
    Type("b");
    EXPECT_EQ(Line(*editor, 1), std::string(254, 'a') + "b");
    // The 255th character fills the line without a beep; the cursor stays on column 255 instead of
    // moving past the limit.
    EXPECT_EQ(editor->CursorCol, 255);
    EXPECT_EQ(Beeps(), 0);
    Type("c");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(editor->CursorCol, 255);
    // The refused 'c' beeps once and changes neither the length nor the 254 characters before the
    // 'b'.
    EXPECT_EQ(Line(*editor, 1).size(), 255u);
    EXPECT_EQ(Line(*editor, 1).substr(0, 254), std::string(254, 'a'));
}

// A character refused by a full line moves nothing right of the cursor: the
// block and the marker stay on their text.
TEST_F(TypingTest, ARefusedCharacterLeavesTheBlockAndTheMarkers)
{
    SetLines(*editor, {std::string(255, 'a')});
    PLine line = editor->LineByNumber(1);
    editor->SetBlockBeginAt(line, 100);
    editor->SetBlockEndAt(line, 200);
    ASSERT_TRUE(editor->SetMarker(1, MakePosition(1, 150)));
    editor->SetCursorPos(MakePosition(1, 10));
    Type("x");
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(Line(*editor, 1), std::string(255, 'a'));
    EXPECT_EQ(editor->Block().Begin.Col, 100);
    EXPECT_EQ(editor->Block().End.Col, 200);
    TEditorPos marker;
    ASSERT_TRUE(editor->MarkerPosition(1, marker));
    EXPECT_EQ(marker.Col, 150);
}

TEST_F(TypingTest, TypingLeftOfTheBlockShiftsItsEndsInInsertModeOnly)
{
    SetLines(*editor, {"0123456789"});
    PLine line = editor->LineByNumber(1);
    editor->SetBlockBeginAt(line, 5);
    editor->SetBlockEndAt(line, 8);
    editor->SetCursorPos(MakePosition(1, 2));
    Type("x");
    // Inserting 'x' at column 2 pushes the text from column 5 on one place right, so the block
    // ends move from 5..8 to 6..9.
    EXPECT_EQ(editor->Block().Begin.Col, 6);
    EXPECT_EQ(editor->Block().End.Col, 9);

    editor->SetInsertMode(false);
    // Overwriting replaces the character under the cursor and shifts nothing, so the block keeps
    // 6..9.
    Type("y");
    EXPECT_EQ(editor->Block().Begin.Col, 6);
    EXPECT_EQ(editor->Block().End.Col, 9);
}

TEST_F(TypingTest, RecordsKeysAsCodesAndCharactersAsReceived)
{
    editor->MacroRecording = true;
    Key(587);
    Type("b");
    Type("x");
    ASSERT_TRUE(editor->Doc().KeystrokeList);
    // Key codes are stored with 100000 added, so 587 is recorded as 100587. The 'b' typed after
    // that prefix is also stored as a code, 100578, while the plain 'x' keeps its character value
    // 120.
    EXPECT_EQ(*editor->Doc().KeystrokeList, (std::vector<int32_t>{100587, 100578, 120}));
}

TEST_F(TypingTest, ACodePage850DocumentConvertsOnceAlsoOnReplay)
{
    editor->Doc().Charset = 0;
    editor->MacroRecording = true;
    Type("\xE4"); // a-umlaut in code page 1252
    EXPECT_EQ(Line(*editor, 1), "\x84");
    editor->MacroRecording = false;
    const std::vector<int32_t> recorded = *editor->Doc().KeystrokeList;
    // The recording holds the byte as it arrived, not the converted one.
    ASSERT_EQ(recorded, std::vector<int32_t>{0xE4});
    for (int32_t value : recorded) {
        char ch = char(value);
        // Replaying goes through CharTyped again, so the byte is converted on this pass only, and
        // the second character matches the first.
        editor->CharTyped(ch, 1);
    }
    EXPECT_EQ(Line(*editor, 1), "\x84\x84");
}

TEST_F(TypingTest, PrefixThenTypedLetterRunsThePrefixCommand)
{
    Key(587);
    EXPECT_EQ(editor->PendingPrefix, pfCtrlK);
    // With the prefix pending, the letter runs the bound command and is not inserted as text.
    Type("b");
    EXPECT_EQ(editor->PendingPrefix, 0);
    EXPECT_EQ(editor->Commands, std::vector<std::string>{"MarkBlockBegin"});
    EXPECT_EQ(Line(*editor, 1), "");
}

TEST_F(TypingTest, APrefixFollowedByAnUnknownCodeEndsQuietly)
{
    Key(593);
    Key(37); // Left after ^Q
    // A code with no binding after the prefix clears the prefix, runs nothing and does not beep.
    EXPECT_EQ(editor->PendingPrefix, 0);
    EXPECT_TRUE(editor->Commands.empty());
}

TEST_F(TypingTest, CtrlShiftLettersActAsCtrlLettersWhenAsked)
{
    editor->ShiftCtrlAsCtrl = true;
    Key(1611); // Ctrl+Shift+K
    // With ShiftCtrlAsCtrl set, this code leaves the same prefix pending as key 587 does.
    EXPECT_EQ(editor->PendingPrefix, pfCtrlK);
}

TEST_F(TypingTest, AnUnknownKeyMapSignals)
{
    // The cast stores a value the editor has no key map for.
    editor->KeystrokeMap = static_cast<TKeystrokeMap>(7);
    Key(13);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(TypingTest, EnterInAMinimisedWindowRestoresItAndInsertsNothing)
{
    SetLines(*editor, {"abc"});
    editor->setWindowState(Qt::WindowMinimized);
    // The events are processed here so the window is already minimised when the typing arrives.
    QApplication::processEvents();
    Type("x"); // dropped while minimised
    Key(13);
    EXPECT_FALSE(editor->isMinimized());
    EXPECT_TRUE(editor->Commands.empty());
    EXPECT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(Line(*editor, 1), "abc");
}

TEST_F(TypingTest, WrapWhileTypingMovesTheWordToTheNextLine)
{
    SetLines(*editor, {"aaaaaaaaa bbbbbbbbb"});
    editor->SetWordWrapOn(true);
    editor->SetRightMargin(20);
    editor->SetCursorPos(MakePosition(1, 21));
    Type("x");
    EXPECT_EQ(Line(*editor, 1), "aaaaaaaaa bbbbbbbbb");
    EXPECT_EQ(Line(*editor, 2), "x");
    EXPECT_EQ(editor->CursorLineNo, 2);
    // The cursor ends after the 'x' on the new line, at column 2.
    EXPECT_EQ(editor->CursorCol, 2);
    // The character and its wrap are undone together.
    editor->Undo();
    // The wrap and the character were stored as one record, so one Undo removes both and leaves a
    // single line.
    EXPECT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(Line(*editor, 1), "aaaaaaaaa bbbbbbbbb");
}

} // namespace
