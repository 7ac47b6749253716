// Keys as Qt delivers them: one key press, one action.
#include "view_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct RealKeysTest : ::testing::Test {
    void SetUp() override { editor.reset(MakeShownEditor()); }
    std::unique_ptr<LoggingEditor> editor;
};

using Commands = std::vector<std::string>;

TEST_F(RealKeysTest, CtrlKThenLetterMarksTheBlockBegin)
{
    QTest::keyClick(editor.get(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_B);
    EXPECT_EQ(editor->Commands, Commands{"MarkBlockBegin"});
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
    QTest::keyClick(editor.get(), Qt::Key_B, Qt::ShiftModifier);
    EXPECT_EQ(editor->Commands, Commands{"MarkBlockBegin"});
    EXPECT_EQ(Line(*editor, 1), "");
    EXPECT_EQ(editor->PendingPrefix, 0);
}

TEST_F(RealKeysTest, CtrlQThenDigitGoesToTheMarker)
{
    QTest::keyClick(editor.get(), Qt::Key_Q, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_5);
    EXPECT_EQ(editor->Commands, Commands{"GotoMarker"});
    EXPECT_EQ(Line(*editor, 1), "");
}

TEST_F(RealKeysTest, ShiftTabIsBackTabNotFocusChange)
{
    QTest::keyClick(editor.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editor->Commands, Commands{"BackTab"});
    EXPECT_TRUE(editor->hasFocus());
}

TEST_F(RealKeysTest, ShiftSpaceTypesExactlyOneBlank)
{
    SetLines(*editor, {"ab"});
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
    SetLines(*editor, {std::string(255, 'a')});
    editor->SetCursorPos(MakePosition(1, 255));
    QTest::keyClick(editor.get(), Qt::Key_Z);
    EXPECT_EQ(Line(*editor, 1), std::string(255, 'a'));
    EXPECT_EQ(editor->CursorCol, 255);
}

TEST_F(RealKeysTest, TypedRunIsUndoneInOneStep)
{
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

} // namespace
