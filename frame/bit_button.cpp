/*
 * Gives each button kind its caption, modal result and default or Cancel role, and turns a click
 * into ending the dialog. Help buttons instead open help for the help context stored as a property
 * on their window, and Escape handling presses the last visible, enabled Cancel button.
 */
#include "frame/bit_button.h"

#include "frame/help.h"
#include "frame/modal.h"

#include <QDialog>
#include <QVariant>

namespace {
constexpr const char *kHelpContextProperty = "HelpContext";
}

int ModalResultOfKind(TBitBtnKind kind)
{
    switch (kind) {
    case bkOK: return mrOK;
    case bkCancel: return mrCancel;
    case bkYes: return mrYes;
    case bkNo: return mrNo;
    case bkClose: return mrClose;
    case bkAbort: return mrAbort;
    case bkRetry: return mrRetry;
    case bkIgnore: return mrIgnore;
    case bkAll: return mrAll;
    case bkNoToAll: return mrNoToAll;
    case bkYesToAll: return mrYesToAll;
    default: return mrNone;
    }
}

TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TBitBtn::clickedSlot);
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    // Indexed by the kind's value, so the captions follow the enum order exactly.
    static const char *const captions[] = {"",      "&OK",    "Cancel",  "&Help", "&Yes",
                                           "&No",   "&Close", "Abort",   "&Retry", "&Ignore",
                                           "&All",  "No to all", "Yes to all"};
    kind_ = kind;
    if (kind != bkCustom)
        setText(QString::fromLatin1(captions[kind]));
    ModalResult = ModalResultOfKind(kind);
    if (kind == bkOK || kind == bkYes)
        setDefault(true);
    if (kind == bkCancel || kind == bkNo)
        Cancel = true;
}

void TBitBtn::clickedSlot()
{
    QWidget *form = window();
    if (kind_ == bkHelp) {
        // Help never ends the dialog, whatever its ModalResult.
        ShowHelp(FormHelpContext(form), "");
        return;
    }
    if (ModalResult == mrNone)
        return;
    // Only a QDialog is ended; on other windows the result is kept but nothing closes.
    if (auto *dialog = qobject_cast<QDialog *>(form))
        dialog->done(ModalResult);
}

void SetFormHelpContext(QWidget *form, int context)
{
    form->setProperty(kHelpContextProperty, context);
}

int FormHelpContext(const QWidget *form)
{
    return form->property(kHelpContextProperty).toInt();
}

bool PressCancelButton(QWidget *form)
{
    // As with the default button, the Cancel button made last is the one.
    TBitBtn *cancel = nullptr;
    // Hidden or disabled Cancel buttons are passed over.
    for (TBitBtn *button : form->findChildren<TBitBtn *>())
        if (button->Cancel && button->isVisible() && button->isEnabled())
            cancel = button;
    if (cancel)
        cancel->click();
    return cancel != nullptr;
}
