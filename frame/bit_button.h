// A push button of a kind: the kind gives its default caption and the modal
// result with which a click ends the dialog it sits on.
#pragma once

#include <QPushButton>

enum TBitBtnKind : int {
    bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose,
    bkAbort, bkRetry, bkIgnore, bkAll, bkNoToAll, bkYesToAll
};

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *parent = nullptr);

    TBitBtnKind Kind() const { return kind_; }
    // Sets the kind's caption, modal result and Default/Cancel roles.
    void SetKind(TBitBtnKind kind);

    // Ends the dialog with this result when clicked; 0 leaves it open.
    int ModalResult = 0;
    // Pressed by Escape on its dialog.
    bool Cancel = false;

private:
    void clickedSlot();
    TBitBtnKind kind_ = bkCustom;
};

// The modal result of a button kind (0 for Custom and Help).
int ModalResultOfKind(TBitBtnKind kind);

// The dialog's help context, read when its Help button is pressed.
void SetFormHelpContext(QWidget *form, int context);
int FormHelpContext(const QWidget *form);

// Escape on a dialog presses its Cancel button; without one it does nothing.
// Returns true when a button took it.
bool PressCancelButton(QWidget *form);
