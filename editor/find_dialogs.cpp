// The find (^QF) and replace (^QA) dialogs: filled from the view's search
// settings, shown modally, read back, and the search run with what they gave.
#include "editor/editor.h"
#include "frame/component.h"
#include "frame/find_dialog.h"
#include "frame/sibyl_form.h"

#include <QFont>
#include <memory>

namespace {

// The help context both dialogs get through PrepareFindDialog.
constexpr int FindDialogHelpContext = 15;

// Makes the list on first use, so a null history means nothing remembered yet. The newest text
// goes first, and a repeated text is added again rather than moved.
void Remember(std::unique_ptr<QStringList> &history, const QString &text)
{
    if (!history)
        history = std::make_unique<QStringList>();
    history->prepend(text);
}

} // namespace

// Serves the replace dialog as well, which shares these fields. The dialog sits 40 and 60 pixels
// from the main form's corner when there is one. The history is filled only once something has
// been remembered.
void TEditor::PrepareFindDialog(TFindDialog &Dialog, const TFindReplace &State)
{
    QWidget *main = applicationMainForm();
    if (main)
        Dialog.move(main->geometry().topLeft() + QPoint(40, 60));
    if (GetMainEditor()) {
        QFont small = Dialog.font();
        small.setPointSize(8);
        Dialog.setFont(small);
    }
    Dialog.SetHelpContext(FindDialogHelpContext);
    Dialog.SetFindText(QString::fromStdString(State.FindText));
    Dialog.SetOptions(int(State.Options));
    Dialog.SetOrigin(State.Origin);
    Dialog.SetScope(State.Scope);
    Dialog.SetDirection(State.Direction);
    if (State.FindHistory)
        Dialog.SetFindEditState(*State.FindHistory);
}

// Only the case-sensitive and words-only bits are kept. For origin, scope and direction, a dialog
// value of 1 picks cursor, selection or backward, and any other value picks the default, so 2
// counts as forward.
void TEditor::ReadFindDialog(const TFindDialog &Dialog, TFindReplace &State)
{
    State.FindText = Dialog.FindText().toStdString();
    State.Options = TFindOptions(Dialog.Options()) & (foCaseSensitive | foWordsOnly);
    State.Origin = Dialog.Origin() == 1 ? foCursor : foEntireScope;
    State.Scope = Dialog.Scope() == 1 ? fsSelection : fsGlobal;
    State.Direction = Dialog.Direction() == 1 ? fdBackward : fdForward;
    Remember(State.FindHistory, Dialog.FindText());
}

// The dialog is destroyed at the end of the inner block, before the window is activated and the
// search runs. Cancel leaves FindState unchanged.
void TEditor::ShowFindDialog()
{
    int result = mrCancel;
    {
        const std::unique_ptr<TFindDialog> made(makeComponent<TFindDialog>(applicationMainForm()));
        TFindDialog &dialog = *made;
        PrepareFindDialog(dialog, FindState);
        result = dialog.ShowModal();
        if (result == mrOK)
            ReadFindDialog(dialog, FindState);
    }
    ActivateWindow();
    if (result != mrOK)
        return;
    update();
    const TFindReplace &f = FindState;
    Find(true, f.FindText, f.Direction, f.Origin, f.Scope, f.Options);
}

// Called after the replace fields are filled and just before the dialog is shown.
void TEditor::PrepareReplaceDialog(TReplaceDialog &)
{
}

// Works on ReplaceState, apart from FindState. Both OK and All are accepted, and All sets
// ReplaceAll, which Replace receives.
void TEditor::ShowReplaceDialog()
{
    int result = mrCancel;
    {
        const std::unique_ptr<TReplaceDialog> made(makeComponent<TReplaceDialog>(applicationMainForm()));
        TReplaceDialog &dialog = *made;
        PrepareFindDialog(dialog, ReplaceState);
        dialog.SetReplaceText(QString::fromStdString(ReplaceState.ReplaceText));
        dialog.SetConfirm(ReplaceState.Confirm);
        if (ReplaceState.ReplaceHistory)
            dialog.SetReplaceEditState(*ReplaceState.ReplaceHistory);
        PrepareReplaceDialog(dialog);
        result = dialog.ShowModal();
        if (result == mrOK || result == mrAll) {
            ReadFindDialog(dialog, ReplaceState);
            ReplaceState.ReplaceText = dialog.ReplaceText().toStdString();
            ReplaceState.Confirm = dialog.Confirm();
            ReplaceState.ReplaceAll = result == mrAll;
            Remember(ReplaceState.ReplaceHistory, dialog.ReplaceText());
        }
    }
    ActivateWindow();
    if (result != mrOK && result != mrAll)
        return;
    update();
    const TFindReplace &r = ReplaceState;
    Replace(r.FindText, r.ReplaceText, r.Direction, r.Origin, r.Scope, r.Options, r.Confirm, r.ReplaceAll);
}
