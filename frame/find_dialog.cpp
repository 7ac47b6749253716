/*
 * Builds the find and replace dialogs in code and maps their controls to the editor's values.
 * TFindDialog::Init creates every control at fixed pixel positions. TReplaceDialog::Init runs that
 * first, then resizes the window, moves the shared controls to make room for the replace row and
 * adds its own controls and tab links. Options, scope, origin and direction are read and set
 * through check boxes and two-entry radio groups. History lists refill the combo boxes without
 * losing the typed text. Each getter and setter uses controls that Init creates, so Init must run
 * first.
 */
#include "frame/find_dialog.h"

#include "frame/caption_text.h"
#include "frame/control_factories.h"
#include "frame/language_texts.h"
#include "frame/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString text(int entry)
{
    // text converts a LanguageTexts entry with CaptionToUTF8 for Qt's widgets; hint returns the
    // entry unconverted, the form the button hints are passed in.
    return CaptionToUTF8(LanguageTexts[size_t(entry)]);
}

const std::string &hint(int entry)
{
    return LanguageTexts[size_t(entry)];
}

// The layout below is written top-down, as one reads it.
int bottomOf(QWidget *parent, int top, int height)
{
    // Turns a top and height into the space left below the control in the parent's client area.
    // For example, top 20 and height 20 in a client area 310 high give 270. The Insert helpers
    // receive this value where they would take a position.
    return ClientRectOf(parent).height() - top - height;
}

// A combo box is as high as the style needs, centred on its row.
void placeCombo(QComboBox *combo, int left, int top, int width, int height)
{
    // The combo is never lower than asked. For example, a 20-high row whose style needs 26 gives a
    // 26-high combo moved up 3 so it stays centred.
    const int needed = std::max(height, combo->sizeHint().height());
    PlaceControlTopDown(combo, left, top - (needed - height) / 2, width, needed);
}

int selectedRule(const TRadioGroup *group)
{
    // Any index other than 0, including none selected, reads as 1.
    return group->ItemIndex() == 0 ? 0 : 1;
}

void selectRule(TRadioGroup *group, int value)
{
    // Any value other than 1 selects the first entry.
    group->SetItemIndex(value == 1 ? 1 : 0);
}

void fillHistory(QComboBox *combo, const QStringList &history)
{
    // clear() would also empty the edit text, so the text is saved first and put back. The index
    // of -1 keeps a history entry from replacing it.
    const QString current = combo->currentText();
    combo->clear();
    combo->addItems(history);
    combo->setCurrentIndex(-1);
    combo->setEditText(current);
}

} // namespace

// ------------------------------------------------------------------ TDialog

TDialog::TDialog(QWidget *owner) : TSibylDialog(owner) {}

void TDialog::Init()
{
    TSibylDialog::Init();
}

// -------------------------------------------------------------- TFindDialog

TFindDialog::TFindDialog(QWidget *owner) : TDialog(owner) {}

void TFindDialog::Init()
{
    TDialog::Init();
    // The size must be fixed first, because bottomOf reads the client height and every position
    // below depends on it.
    setFixedSize(430, 310);
    setWindowTitle(text(99));

    FindLabel = InsertLabel(this, 20, bottomOf(this, 20, 20), 70, 20, text(15) + ":");
    FindCombo = InsertComboBox(this, 110, bottomOf(this, 20, 20), 300, 20, csDropDown);
    // Placing the combo again top-down gives it the style's height, centred on the label's row.
    placeCombo(FindCombo, 110, 20, 300, 20);
    FindLabel->setBuddy(FindCombo);

    OptionsGroup = InsertGroupBox(this, 20, bottomOf(this, 65, 75), 180, 75, text(100));
    // The check boxes are placed against OptionsGroup's client area, not the dialog's.
    CaseCheck = InsertCheckBox(OptionsGroup, 15, bottomOf(OptionsGroup, 10, 20), 160, 20, text(101), "");
    WordsCheck = InsertCheckBox(OptionsGroup, 15, bottomOf(OptionsGroup, 30, 20), 160, 20, text(102), "");

    ScopeGroup = InsertRadioGroup(this, 230, bottomOf(this, 65, 75), 180, 75, text(103));
    ScopeGroup->SetItems({text(104), text(105)});
    OriginGroup = InsertRadioGroup(this, 20, bottomOf(this, 165, 75), 180, 75, text(106));
    OriginGroup->SetItems({text(107), text(108)});
    DirectionGroup = InsertRadioGroup(this, 230, bottomOf(this, 165, 75), 180, 75, text(109));
    DirectionGroup->SetItems({text(18), text(20)});

    OkButton = InsertBitBtn(this, 20, bottomOf(this, 260, 30), 90, 30, bkOK, text(16), hint(70));
    CancelButton = InsertBitBtn(this, 130, bottomOf(this, 260, 30), 100, 30, bkCancel, text(4), hint(71));
    HelpButton = InsertBitBtn(this, 320, bottomOf(this, 260, 30), 90, 30, bkHelp, text(6), hint(72));

    // The focus chain follows the reading order: text, options, the three groups, then the
    // buttons.
    setTabOrder(FindCombo, CaseCheck);
    setTabOrder(CaseCheck, WordsCheck);
    setTabOrder(WordsCheck, ScopeGroup);
    setTabOrder(ScopeGroup, OriginGroup);
    setTabOrder(OriginGroup, DirectionGroup);
    setTabOrder(DirectionGroup, OkButton);
    setTabOrder(OkButton, CancelButton);
    setTabOrder(CancelButton, HelpButton);
}

void TFindDialog::SetupShow()
{
    TDialog::SetupShow();
    // With focus in the field and its text selected, typing replaces the last search. Making OK
    // the default lets Enter start the search.
    FindCombo->setFocus();
    if (FindCombo->lineEdit())
        FindCombo->lineEdit()->selectAll();
    OkButton->setDefault(true);
}

int TFindDialog::Options() const
{
    // The two check boxes combine as bit flags. Any other bits of a value given to SetOptions are
    // ignored.
    return (CaseCheck->isChecked() ? frMatchCase : 0) | (WordsCheck->isChecked() ? frWholeWord : 0);
}

void TFindDialog::SetOptions(int options)
{
    CaseCheck->setChecked(options & frMatchCase);
    WordsCheck->setChecked(options & frWholeWord);
}

// Each of the three radio groups holds two entries, so these read and set only 0 or 1.
int TFindDialog::Origin() const { return selectedRule(OriginGroup); }
void TFindDialog::SetOrigin(int value) { selectRule(OriginGroup, value); }
int TFindDialog::Scope() const { return selectedRule(ScopeGroup); }
void TFindDialog::SetScope(int value) { selectRule(ScopeGroup, value); }
int TFindDialog::Direction() const { return selectedRule(DirectionGroup); }
void TFindDialog::SetDirection(int value) { selectRule(DirectionGroup, value); }

QString TFindDialog::FindText() const
{
    return FindCombo->currentText();
}

void TFindDialog::SetFindText(const QString &text)
{
    FindCombo->setEditText(text);
}

void TFindDialog::SetFindEditState(const QStringList &history)
{
    fillHistory(FindCombo, history);
}

void TFindDialog::SetHelpContext(int context)
{
    SetFormHelpContext(this, context);
}

// ----------------------------------------------------------- TReplaceDialog

TReplaceDialog::TReplaceDialog(QWidget *owner) : TFindDialog(owner) {}

void TReplaceDialog::Init()
{
    TFindDialog::Init();
    setWindowTitle(text(129));
    // The base Init placed its controls for a 310-high window. After this resize, each one is
    // moved again with PlaceControlTopDown, while the new controls use bottomOf against the new
    // height.
    setFixedSize(430, 350);

    PlaceControlTopDown(FindLabel, 20, 20, 70, 20);
    placeCombo(FindCombo, 110, 20, 300, 20);
    ReplaceLabel = InsertLabel(this, 20, bottomOf(this, 60, 20), 70, 20, text(23) + ":");
    ReplaceCombo = InsertComboBox(this, 110, bottomOf(this, 60, 20), 300, 20, csDropDown);
    placeCombo(ReplaceCombo, 110, 60, 300, 20);
    ReplaceLabel->setBuddy(ReplaceCombo);

    // The options box grows to 95 so the confirm check box fits below the two from the find
    // dialog.
    PlaceControlTopDown(OptionsGroup, 20, 90, 180, 95);
    PlaceControlTopDown(CaseCheck, 15, 10, 160, 20);
    PlaceControlTopDown(WordsCheck, 15, 30, 160, 20);
    ConfirmCheck = InsertCheckBox(OptionsGroup, 15, bottomOf(OptionsGroup, 50, 20), 160, 20, text(26), "");

    PlaceControlTopDown(ScopeGroup, 230, 90, 180, 75);
    PlaceControlTopDown(OriginGroup, 20, 200, 180, 75);
    PlaceControlTopDown(DirectionGroup, 230, 200, 180, 75);

    // The find dialog's OK button is reused under the replace caption.
    OkButton->setText(text(24));
    PlaceControlTopDown(OkButton, 20, 300, 110, 30);
    AllButton = InsertBitBtn(this, 140, bottomOf(this, 300, 30), 75, 30, bkAll, text(28), "");
    PlaceControlTopDown(CancelButton, 225, 300, 95, 30);
    PlaceControlTopDown(HelpButton, 330, 300, 80, 30);

    // Only the links that change are set again. The replace combo, the confirm check and the all
    // button are slotted into the chain TFindDialog::Init built.
    setTabOrder(FindCombo, ReplaceCombo);
    setTabOrder(ReplaceCombo, CaseCheck);
    setTabOrder(WordsCheck, ConfirmCheck);
    setTabOrder(ConfirmCheck, ScopeGroup);
    setTabOrder(OkButton, AllButton);
    setTabOrder(AllButton, CancelButton);
}

bool TReplaceDialog::Confirm() const
{
    return ConfirmCheck->isChecked();
}

void TReplaceDialog::SetConfirm(bool confirm)
{
    ConfirmCheck->setChecked(confirm);
}

QString TReplaceDialog::ReplaceText() const
{
    return ReplaceCombo->currentText();
}

void TReplaceDialog::SetReplaceText(const QString &text)
{
    ReplaceCombo->setEditText(text);
}

void TReplaceDialog::SetReplaceEditState(const QStringList &history)
{
    fillHistory(ReplaceCombo, history);
}
