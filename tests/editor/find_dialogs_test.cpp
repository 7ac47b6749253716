/*
 * Drives the find and replace dialogs through ScriptedModalDriver. Each queued answer fills in the
 * dialog the editor opens and returns a button code. The tests then check what the editor kept in
 * FindState or ReplaceState, in the histories and in LastFindAction.
 */
#include "frame/find_dialog.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/scripted_modal.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(FindDialog, ConfirmedSettingsAreKeptAndSearched)
{
    ScriptedModalDriver modal;
    modal.dialogAnswers.push_back([](QDialog &d) {
        // The driver hands over the QDialog base, and the test relies on the editor having opened
        // a TFindDialog.
        auto &dialog = static_cast<TFindDialog &>(d);
        dialog.SetFindText(QStringLiteral("gr\u00FCn"));
        // The dialog's frWholeWord is kept in FindState as foWordsOnly.
        dialog.SetOptions(frWholeWord);
        dialog.SetOrigin(0);
        dialog.SetDirection(0);
        return int(mrOK);
    });
    auto e = MakeEditor({"x", "gr\x81n grun"});
    e->Doc().Charset = 0;
    e->ShowFindDialog();
    // The dialog's text is kept as UTF-8 bytes.
    EXPECT_EQ(e->FindState.FindText, "gr\xC3\xBCn");
    EXPECT_EQ(e->FindState.Options, TFindOptions(foWordsOnly));
    ASSERT_TRUE(e->FindState.FindHistory);
    EXPECT_EQ(e->FindState.FindHistory->value(0), QStringLiteral("gr\u00FCn"));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 5}));
    EXPECT_EQ(e->LastFindAction, faFind);

    // The next dialog shows the last settings and the history.
    modal.dialogAnswers.push_back([](QDialog &d) {
        auto &dialog = static_cast<TFindDialog &>(d);
        EXPECT_EQ(dialog.FindText(), QStringLiteral("gr\u00FCn"));
        EXPECT_EQ(dialog.Options(), int(frWholeWord));
        // The one confirmed search left a single history entry, and cancelling adds none.
        EXPECT_EQ(dialog.FindCombo->count(), 1);
        return int(mrCancel);
    });
    e->ShowFindDialog();
    EXPECT_EQ(e->FindState.FindHistory->size(), 1);
}

TEST(ReplaceDialog, AllButtonReplacesEverywhere)
{
    ScriptedModalDriver modal;
    modal.dialogAnswers.push_back([](QDialog &d) {
        auto &dialog = static_cast<TReplaceDialog &>(d);
        dialog.SetFindText(QStringLiteral("a"));
        dialog.SetReplaceText(QStringLiteral("o"));
        // With confirmation off, mrAll replaces every "a" without asking: "banana" becomes
        // "bonono".
        dialog.SetConfirm(false);
        return int(mrAll);
    });
    auto e = MakeEditor({"banana"});
    e->ShowReplaceDialog();
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"bonono"}));
    EXPECT_TRUE(e->ReplaceState.ReplaceAll);
    ASSERT_TRUE(e->ReplaceState.ReplaceHistory);
    EXPECT_EQ(e->ReplaceState.ReplaceHistory->value(0), QStringLiteral("o"));
    EXPECT_EQ(e->LastFindAction, faReplace);
    EXPECT_EDITOR_OK(e);
}

TEST(ReplaceDialog, CancelChangesNothing)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"banana"});
    e->ShowReplaceDialog();
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"banana"}));
    EXPECT_EQ(e->LastFindAction, faNothing);
    // No answer is queued, so the dialog closes unconfirmed and no history is made.
    EXPECT_FALSE(e->ReplaceState.ReplaceHistory);
}

} // namespace
