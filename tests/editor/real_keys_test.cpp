// Keys as Qt delivers them: one key press, one action.
#include "view_fixture.h"

#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a freshly built, shown editor; the code-page test also calls reset for every row,
// which deletes the previous editor before the new one is stored.
struct RealKeysTest : ::testing::Test {
    void SetUp() override { editor.reset(MakeShownEditor()); }
    std::unique_ptr<LoggingEditor> editor;
};

using Commands = std::vector<std::string>;

TEST_F(RealKeysTest, CtrlKThenLetterMarksTheBlockBegin)
{
    // Ctrl+K alone records no command: the following key completes the pair, so Commands ends up
    // with exactly one entry.
    QTest::keyClick(editor.get(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_B);
    EXPECT_EQ(editor->Commands, Commands{"MarkBlockBegin"});
    // The letter after the prefix is used by the command and must not also be typed into the line.
    EXPECT_EQ(Line(*editor, 1), "");
}

TEST_F(RealKeysTest, CtrlKThenCtrlLetterMarksTheBlockBegin)
{
    QTest::keyClick(editor.get(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(editor->Commands, Commands{"MarkBlockBegin"});
}

TEST_F(RealKeysTest, CtrlKThenCapitalLetterMarksTheBlockBeginAndTypesNothing)
{
    QTest::keyClick(editor.get(), Qt::Key_K, Qt::ControlModifier);
    // Shift on the second key still selects the same command; PendingPrefix back at 0 shows the
    // prefix was cleared, so the next key is not read as part of a command.
    QTest::keyClick(editor.get(), Qt::Key_B, Qt::ShiftModifier);
    EXPECT_EQ(editor->Commands, Commands{"MarkBlockBegin"});
    EXPECT_EQ(Line(*editor, 1), "");
    EXPECT_EQ(editor->PendingPrefix, 0);
}

TEST_F(RealKeysTest, CtrlQThenDigitGoesToTheMarker)
{
    QTest::keyClick(editor.get(), Qt::Key_Q, Qt::ControlModifier);
    // A digit after Ctrl+Q selects a marker, and as with the letter case nothing lands in the
    // text.
    QTest::keyClick(editor.get(), Qt::Key_5);
    EXPECT_EQ(editor->Commands, Commands{"GotoMarker"});
    EXPECT_EQ(Line(*editor, 1), "");
}

TEST_F(RealKeysTest, ShiftTabIsBackTabNotFocusChange)
{
    // Qt delivers Shift+Tab as Key_Backtab; the editor has to take it as a command and keep the
    // focus instead of letting it move to another widget.
    QTest::keyClick(editor.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor->Commands, Commands{"BackTab"});
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(RealKeysTest, ShiftSpaceTypesExactlyOneBlank)
{
    SetLines(*editor, {"ab"});
    // One key press gives one blank, not two; the plain Space that follows confirms the count.
    QTest::keyClick(editor.get(), Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(Line(*editor, 1), " ab");
    QTest::keyClick(editor.get(), Qt::Key_Space);
    EXPECT_EQ(Line(*editor, 1), "  ab");
}

TEST_F(RealKeysTest, PlainKeysTypeText)
{
    QTest::keyClicks(editor.get(), "Hi there");
    EXPECT_EQ(Line(*editor, 1), "Hi there");
    EXPECT_TRUE(editor->Commands.empty());
}

TEST_F(RealKeysTest, TypingAtTheLastColumnKeepsTheText)
{
    // The line is 255 characters long and the cursor is on column 255, so the typed Z is not
    // inserted: the line stays as it was and the cursor does not move past 255.
    SetLines(*editor, {std::string(255, 'a')});
    editor->SetCursorPos(MakePosition(1, 255));
    QTest::keyClick(editor.get(), Qt::Key_Z);
    EXPECT_EQ(Line(*editor, 1), std::string(255, 'a'));
    EXPECT_EQ(editor->CursorCol, 255);
}

TEST_F(RealKeysTest, TypedRunIsUndoneInOneStep)
{
    // The four characters typed in a row form one undo group, so a single Undo empties the line
    // again.
    QTest::keyClicks(editor.get(), "word");
    editor->Undo();
    EXPECT_EQ(Line(*editor, 1), "");
}

TEST_F(RealKeysTest, ReadOnlyDocumentSwallowsKeys)
{
    SetLines(*editor, {"keep"});
    editor->SetReadOnly(true);
    QTest::keyClicks(editor.get(), "xyz");
    EXPECT_EQ(Line(*editor, 1), "keep");
}

// A typed character the document's code page has arrives as itself, also
// when code page 1252 lacks it; one it lacks is a blank, and the key says so.
TEST_F(RealKeysTest, TypedCharactersArriveInTheDocumentsCodePage)
{
    ScriptedModalDriver modal;
    const struct {
        bool ansi;
        const char *typed;
        std::string expected;
        const char *told;
    } rows[] = {
        {false, "¢─ƒ\u00A0ü€", "\xBD\xC4\x9F\xFF\x81\xD5", nullptr},
        {true, "¢ƒ\u00A0ü€Ÿ", "\xA2\x83\xA0\xFC\x80\x9F", nullptr},
        {false, "a→", "a ", "1 character of this text has no form in code page 850 and was written as a blank."},
        {true, "─", " ", "1 character of this text has no form in code page 1252 and was written as a blank."},
    };
    // A new editor for each row keeps text and charset from the previous row out; the modal
    // message list is cleared for the same reason.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        editor.reset(MakeShownEditor());
        editor->SetCharset(row.ansi);
        modal.messages.clear();
        // One key a character, as a keyboard layout that has it gives it.
        for (const QChar c : QString::fromUtf8(row.typed)) {
            // Key_unknown with the character as event text stands for a layout key that has no Qt
            // key code, so the editor has to go by the text alone.
            QTest::sendKeyEvent(QTest::Press, editor.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, editor.get(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        EXPECT_EQ(Line(*editor, 1), row.expected);
        if (!row.told) {
            EXPECT_TRUE(modal.messages.empty());
            continue;
        }
        // A row with a character the code page lacks must raise exactly one message, with the
        // given wording.
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text.toStdString(), row.told);
    }
}

} // namespace
