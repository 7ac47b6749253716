// The editor's messages and questions go through the program's message box.
#include "view_fixture.h"

#include "tests/support/scripted_modal.h"

#include <QDialog>
#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Messages, AnErrorShowsOneOkBox)
{
    // The driver records each message box and answers it from the scripted lists.
    ScriptedModalDriver modal;
    std::unique_ptr<LoggingEditor> editor(MakeShownEditor());
    editor->ErrorMessage("Line would be too long.");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QString("Line would be too long."));
    EXPECT_EQ(modal.messages[0].buttons, int(mbOKOnly));
}

TEST(Messages, AskUserAnswersWithTheButton)
{
    ScriptedModalDriver modal;
    std::unique_ptr<LoggingEditor> editor(MakeShownEditor());
    modal.messageAnswers = {mrNo};
    // AskUser returns the scripted button as its int result.
    EXPECT_EQ(editor->AskUser("Save?", mtConfirmation, mbYesNoCancel), int(mrNo));
}

TEST(Messages, TheReplaceQuestionStandsNextToTheCursor)
{
    ScriptedModalDriver modal;
    std::unique_ptr<LoggingEditor> editor(MakeShownEditor());
    SetLines(*editor, {"find me here"});
    editor->SetCursorPos(MakePosition(1, 6));
    QPoint placed;
    QSize size;
    // The three answers are used in order, one per ConfirmReplace call, and the first also records
    // where the box stood and its size.
    modal.dialogAnswers = {[&](QDialog &box) {
                               placed = box.pos();
                               size = box.size();
                               return int(mrYes);
                           },
                           [](QDialog &) { return int(mrNo); },
                           [](QDialog &) { return int(mrOK); }};
    EXPECT_EQ(editor->ConfirmReplace(), int(mrYes));
    // The box's top-left must match what ReplaceQuestionTopLeft gives for that size.
    EXPECT_EQ(placed, editor->ReplaceQuestionTopLeft(size));
    EXPECT_EQ(editor->ConfirmReplace(), int(mrNo));
    EXPECT_EQ(editor->ConfirmReplace(), int(mrCancel)); // anything else is Cancel
}

} // namespace
