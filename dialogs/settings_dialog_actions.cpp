// The notebook's set-up, its type list, its buttons and the ways it closes.
#include "dialogs/settings_dialog.h"

#include "dialogs/stored_width_validator.h"
#include "document/general_language_editor.h"
#include "frame/help.h"
#include "frame/helpers.h"
#include "frame/message_box.h"
#include "wordstar/wordstar_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

constexpr int kMaxFileTypes = int(settings_layout::kProfileCount);

// The help page of each notebook page.
const std::pair<int, const char *> kPageHelp[8] = {
    {51, "P_FILEFORMAT"}, {52, "P_WRAP"}, {53, "P_SAVE"}, {54, "P_FEELING"},
    {55, "P_DICT"},       {56, "P_MISC"}, {57, "P_HIGHLT"}, {58, "P_WS"},
};

} // namespace

void TForm9::SetProfileIndex(int Index)
{
    profileIndex_ = tDta::ValidProfileIndex(Index) ? Index : 1;
    StartModalShowing();
}

void TForm9::SetupShowing()
{
    setResult(mrNone);
    open_ = true;
    FillFeelingList(CheckListBox3);
    readingGuard_ = fillingGuard_ = true;
    DialogSettingsBook = SettingsBook;
    fillTypeList();
    fillClassLists();
    readingGuard_ = fillingGuard_ = false;
    EinstellungsbuchSetzen();
}

void TForm9::fillTypeList()
{
    // Up to the last list that holds anything, and at least up to the
    // profile shown: a list left empty in the middle shows as an empty item,
    // so item i stays list i + 1 and no profile is out of reach.
    int count = profileIndex_;
    for (int i = kMaxFileTypes; i > count; --i)
        if (!SettingsBook.Extensions(i).empty()) {
            count = i;
            break;
        }
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    for (int i = 1; i <= count; ++i)
        ComboBox1->addItem(FromCp1252(SettingsBook.Extensions(i)));
    ComboBox1->setCurrentIndex(profileIndex_ - 1);
}

void TForm9::ComboBox1OnItemSelect(int Index)
{
    if (Index < 0)
        return;
    // What the pages show belongs to the profile shown until now.
    EinstellungsbuchLesen();
    profileIndex_ = Index + 1;
    EinstellungsbuchSetzen();
}

void TForm9::ComboBox1OnChange(const QString &Text)
{
    const int current = ComboBox1->currentIndex();
    if (changingItem_ || fillingGuard_ || current < 0)
        return;
    // The item's new text rewrites the field (and would come back here),
    // which must not move the cursor the user types at.
    changingItem_ = true;
    QLineEdit *field = ComboBox1->lineEdit();
    const int cursor = field->cursorPosition();
    ComboBox1->setItemText(current, Text);
    field->setCursorPosition(cursor);
    changingItem_ = false;
}

void TForm9::Button1OnClick()
{
    if (ComboBox1->count() >= kMaxFileTypes) {
        MessageBox(LangShort("Es k\xF6nnen keine weiteren Dateitypen definiert werden",
                             "You can't define additional file types anymore"),
                   mtInformation, mbOKOnly);
        return;
    }
    // The pages go on with the new type, which starts as a copy of the type
    // shown; what they showed stays with that one.
    EinstellungsbuchLesen();
    const int newIndex = ComboBox1->count() + 1;
    SettingsBook.CopyProfile(profileIndex_, newIndex);
    fillingGuard_ = true;
    {
        const QSignalBlocker quiet(ComboBox1);
        ComboBox1->addItem(QString());
        ComboBox1->setCurrentIndex(newIndex - 1);
        ComboBox1->setEditText(QString());
    }
    fillingGuard_ = false;
    profileIndex_ = newIndex;
    EinstellungsbuchSetzen();
    // The roles of default and open-dialog type stay where they were.
    CheckBox1->setChecked(false);
    CheckBox6->setChecked(false);
    ComboBox1->setFocus();
}

void TForm9::Button2OnClick()
{
    EinstellungsbuchLesen();
    PostCommand(ecSaveSettings);
    open_ = false;
    done(mrOK);
}

void TForm9::Button3OnClick()
{
    restoreRecord();
    open_ = false;
    done(mrCancel);
}

void TForm9::reject()
{
    if (!open_) {
        TToolForm::reject();
        return;
    }
    EinstellungsbuchLesen();
    int result = mrCancel;
    if (!SettingsBookEqual(SettingsBook, DialogSettingsBook)
        && MessageBox(LangShort("Wollen Sie die \xC4nderungen \xFC" "bernehmen?", "Do you want to accept the changes?"),
                      mtConfirmation, mbYesNo) == mrYes) {
        PostCommand(ecSaveSettings);
        result = mrOK;
    } else {
        restoreRecord();
    }
    open_ = false;
    done(result);
}

void TForm9::ClosingSteps()
{
    // A showing the modal seam answered without showing the window ends only
    // when the next one starts; the record may have moved on since, so it is
    // never put back from here.
    open_ = false;
}

void TForm9::restoreRecord()
{
    // In place: the views read their Feeling options inside the record.
    SettingsBook = DialogSettingsBook;
}

void TForm9::Button6OnClick()
{
    const int page = TabbedNotebook1->currentIndex();
    if (page >= 0 && page < 8)
        ShowHelp(kPageHelp[page].first, kPageHelp[page].second);
}
