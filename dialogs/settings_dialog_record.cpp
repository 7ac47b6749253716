// The settings record into the controls of the notebook and back. P is the
// profile the pages show; the Feeling options, the page defaults, the wheel
// step, the formatter and the two profile roles are the program's.
#include "dialogs/settings_dialog.h"

#include "dialogs/stored_width_validator.h"
#include "document/general_language_editor.h"
#include "frame/codepages.h"
#include "frame/radio_group.h"
#include "wordstar/wordstar_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// How many low bits ReadBits may rewrite from each class list: 12 for the first list, 4 for the
// second. Higher bits keep their stored value.
constexpr int kClassBitsA = 12;
constexpr int kClassBitsB = 4;

// Item i shows bit i. For example, bits 0b101 check items 0 and 2 and clear the rest. Bits beyond
// the list's items are not shown.
void ShowBits(QListWidget *list, uint32_t bits)
{
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(TestBit(bits, i) ? Qt::Checked : Qt::Unchecked);
}

// The items' check marks into their bits; bits without an item stay.
uint32_t ReadBits(const QListWidget *list, uint32_t bits, int items)
{
    // Bounded by both the item count and the list's size. For example, with items = 12 and a list
    // of 3 rows, only bits 0 to 2 are rewritten.
    for (int i = 0; i < items && i < list->count(); ++i)
        SetBit(bits, i, list->item(i)->checkState() == Qt::Checked);
    return bits;
}

// A switch is written only when its truth changed, so a stored byte that
// means true without being 1 stays as it was.
template <class Set> void StoreFlag(bool stored, const QCheckBox *box, Set set)
{
    // For example, a stored byte of 2 reads as true. With the box still checked, nothing is
    // written and the 2 stays.
    if (stored != box->isChecked())
        set(box->isChecked());
}

std::string Cp1252TextOf(const QLineEdit *edit)
{
    return ToCp1252(edit->text());
}

// Blanks around the commas go, letters become capitals: the profile choice
// compares the pieces with the file's upper-cased extension.
std::string ExtensionList(const QString &typed)
{
    // For example, " txt, Doc " becomes "TXT,DOC": each piece is trimmed, upper-cased and joined
    // again with bare commas.
    QStringList pieces = typed.split(QLatin1Char(','));
    for (QString &piece : pieces) {
        piece = piece.trimmed();
        for (QChar &c : piece) {
            const QChar upper = c.toUpper();
            // A capital that the code page has not keeps the letter as typed.
            if (!upper.isSurrogate() && unicodeToCp1252(upper.unicode()) >= 0)
                c = upper;
        }
    }
    return ToCp1252(pieces.join(QLatin1Char(',')));
}

} // namespace

// The box clamps the value, so the remembered value is what it actually shows. For example, a
// stored 700 in SpinEdit2 (3..600) shows and is remembered as 600. Unless the user moves it,
// numberChanged stays false and 700 is kept.
void TForm9::showNumber(QSpinBox *box, int32_t value)
{
    box->setValue(value);
    shownNumbers_[box] = box->value();
}

bool TForm9::numberChanged(const QSpinBox *box) const
{
    // A box that was never filled counts as changed, so its value is written.
    const auto shown = shownNumbers_.find(box);
    return shown == shownNumbers_.end() || shown->second != box->value();
}

void TForm9::showFileName(QLineEdit *edit, const std::string &name)
{
    // decodeName uses the local file-name encoding. What the field shows, not the bytes, is
    // remembered for the comparison.
    edit->setText(QFile::decodeName(QByteArray::fromStdString(name)));
    shownNames_[edit] = edit->text();
}

bool TForm9::fileNameChanged(const QLineEdit *edit) const
{
    const auto shown = shownNames_.find(edit);
    return shown == shownNames_.end() || shown->second != edit->text();
}

std::string TForm9::fileNameOf(const QLineEdit *edit) const
{
    // The reverse of the decode in showFileName, so a name shown from valid bytes gives those
    // bytes back.
    return QFile::encodeName(edit->text()).toStdString();
}

void TForm9::EinstellungsbuchSetzen()
{
    // During SetupShowing's filling, and while Button1OnClick changes the type list, a call here
    // is skipped. SetupShowing calls it itself once the guard is cleared.
    if (fillingGuard_)
        return;
    tDta &dta = SettingsBook;
    const TFileTypeProfile p = dta.Profile(profileIndex_);
    // The controls' own signals would read half-filled pages back.
    const bool wasReading = readingGuard_;
    readingGuard_ = true;

    Edit4->setText(FromCp1252(p.Description()));
    RadioGroup1->SetItemIndex(p.FileFormat());
    // Checked only when the program's role points at the profile shown.
    CheckBox1->setChecked(dta.DefaultProfile() == profileIndex_);
    CheckBox6->setChecked(dta.OpenDialogProfile() == profileIndex_);
    CheckBox12->setChecked(p.DistinguishWsTabs());
    CheckBox15->setChecked(p.MixedSnowChars());

    RadioGroup2->SetItemIndex(p.WrapMode());
    showNumber(SpinEdit1, p.WrapDelay());
    CheckBox3->setChecked(p.CursorFollowsText());
    RadioGroup5->SetItemIndex(p.HorizontalScrollBar());

    // Item 1 means start empty, item 0 means do not.
    RadioGroup4->SetItemIndex(p.StartEmpty() ? 1 : 0);
    CheckBox2->setChecked(p.WorkgroupMode());
    CheckBox9->setChecked(p.ReloadWhenChanged());
    CheckBox10->setChecked(p.WriteNoSoftReturns());
    CheckBox7->setChecked(p.SaveOnClose());
    CheckBox5->setChecked(p.BackupActive());
    showNumber(SpinEdit2, p.BackupAfter());
    showNumber(SpinEdit3, p.BackupIdle());
    showFileName(Edit1, p.BackupFileName());

    tFeeling feeling{};
    for (int i = 0; i < kFeelingCount; ++i)
        feeling[std::size_t(i)] = dta.Feeling(i);
    WriteCheckList(CheckListBox3, feeling);

    showFileName(Edit2, p.SpellFileName());
    Edit3->setText(FromCp1252(p.SpellSuffixes()));
    showFileName(Edit8, p.BubbleTranslationFile());
    CheckBox11->setChecked(p.TranslationActive());
    showFileName(Edit9, p.DialogTranslationFile());

    CheckBox14->setChecked(p.Tooltips());
    showNumber(SpinEdit4, p.UndoLimit());
    RadioGroup3->SetItemIndex(p.DeleteWordMode());
    showNumber(SpinEdit5, p.PrefixHelpDelay());
    showNumber(SpinEdit11, dta.WheelStep());
    CheckBox13->setChecked(p.IdleCross());
    showNumber(SpinEdit6, p.IdleCrossSeconds());

    CheckBox4->setChecked(p.SyntaxHighlighting());
    ShowBits(CheckListBox1, p.HighlightSetA());
    ShowBits(CheckListBox2, p.HighlightSetB());
    // setChecked emits toggled only when the state changes, so the lists' enabled state is set
    // here directly.
    DisableItems();
    const char keyword = char(p.KeywordChar());
    // Keyword 0 shows as an empty field, and EinstellungsbuchLesen turns an empty field back into
    // 0.
    Edit5->setText(keyword ? FromCp1252(std::string(1, keyword)) : QString());
    CheckBox8->setChecked(p.ShowLineType());
    Edit6->setText(FromCp1252(p.PrinterControlLetters()));
    Edit7->setText(FromCp1252(p.SpecialLetters()));

    // These and the formatter path are program-wide and show the same for every profile.
    showNumber(SpinEdit7, dta.DefaultPL());
    showNumber(SpinEdit8, dta.DefaultMT());
    showNumber(SpinEdit9, dta.DefaultMB());
    showNumber(SpinEdit10, dta.DefaultLH());
    showFileName(Edit10, dta.FormatterPath());

    readingGuard_ = wasReading;
}

void TForm9::EinstellungsbuchLesen()
{
    // Skipped while EinstellungsbuchSetzen fills the controls or SetupShowing builds the lists, so
    // half-filled pages are never read back.
    if (readingGuard_)
        return;
    tDta &dta = SettingsBook;
    const TFileTypeProfile p = dta.Profile(profileIndex_);

    // A list is written when its text was changed; one never touched stays
    // as stored, so merely opening the notebook changes nothing.
    for (int i = 0; i < ComboBox1->count() && i < int(settings_layout::kProfileCount); ++i)
        if (ComboBox1->itemText(i) != FromCp1252(dta.Extensions(i + 1))) {
            // For example, a typed " txt, doc" differs from a stored "TXT,DOC". It is stored as
            // "TXT,DOC", and the item is shown as stored.
            dta.SetExtensions(i + 1, ExtensionList(ComboBox1->itemText(i)));
            // The list shows as it is stored.
            changingItem_ = true;
            // changingItem_ makes ComboBox1OnChange ignore the edit text that this causes when the
            // item is the current one.
            ComboBox1->setItemText(i, FromCp1252(dta.Extensions(i + 1)));
            changingItem_ = false;
        }
    // Only a checked box moves a role to this profile. An unchecked box moves nothing.
    if (CheckBox1->isChecked())
        dta.SetDefaultProfile(uint8_t(profileIndex_));
    if (CheckBox6->isChecked())
        dta.SetOpenDialogProfile(uint8_t(profileIndex_));

    p.SetDescription(Cp1252TextOf(Edit4));
    // ItemIndex -1, meaning no button is chosen, leaves the stored value as it is.
    if (RadioGroup1->ItemIndex() >= 0)
        p.SetFileFormat(RadioGroup1->ItemIndex());
    StoreFlag(p.DistinguishWsTabs(), CheckBox12, [&](bool v) { p.SetDistinguishWsTabs(v); });
    StoreFlag(p.MixedSnowChars(), CheckBox15, [&](bool v) { p.SetMixedSnowChars(v); });

    if (RadioGroup2->ItemIndex() >= 0)
        p.SetWrapMode(RadioGroup2->ItemIndex());
    if (numberChanged(SpinEdit1))
        p.SetWrapDelay(uint8_t(SpinEdit1->value()));
    StoreFlag(p.CursorFollowsText(), CheckBox3, [&](bool v) { p.SetCursorFollowsText(v); });
    if (RadioGroup5->ItemIndex() >= 0)
        p.SetHorizontalScrollBar(RadioGroup5->ItemIndex());

    // Written only when the choice means something different from what is stored.
    if (RadioGroup4->ItemIndex() >= 0 && p.StartEmpty() != (RadioGroup4->ItemIndex() == 1))
        p.SetStartEmpty(RadioGroup4->ItemIndex() == 1);
    StoreFlag(p.WorkgroupMode(), CheckBox2, [&](bool v) { p.SetWorkgroupMode(v); });
    StoreFlag(p.ReloadWhenChanged(), CheckBox9, [&](bool v) { p.SetReloadWhenChanged(v); });
    StoreFlag(p.WriteNoSoftReturns(), CheckBox10, [&](bool v) { p.SetWriteNoSoftReturns(v); });
    StoreFlag(p.SaveOnClose(), CheckBox7, [&](bool v) { p.SetSaveOnClose(v); });
    StoreFlag(p.BackupActive(), CheckBox5, [&](bool v) { p.SetBackupActive(v); });
    if (numberChanged(SpinEdit2))
        p.SetBackupAfter(SpinEdit2->value());
    if (numberChanged(SpinEdit3))
        p.SetBackupIdle(SpinEdit3->value());
    if (fileNameChanged(Edit1))
        p.SetBackupFileName(fileNameOf(Edit1));

    tFeeling feeling{};
    ReadCheckList(CheckListBox3, feeling);
    // Only options whose value differs are written.
    for (int i = 0; i < kFeelingCount; ++i)
        if (dta.Feeling(i) != feeling[std::size_t(i)])
            dta.SetFeeling(i, feeling[std::size_t(i)]);

    if (fileNameChanged(Edit2))
        p.SetSpellFileName(fileNameOf(Edit2));
    // Unlike the file names, the endings, description and letter fields are always written back.
    p.SetSpellSuffixes(Cp1252TextOf(Edit3));
    if (fileNameChanged(Edit8))
        p.SetBubbleTranslationFile(fileNameOf(Edit8));
    StoreFlag(p.TranslationActive(), CheckBox11, [&](bool v) { p.SetTranslationActive(v); });
    if (fileNameChanged(Edit9))
        p.SetDialogTranslationFile(fileNameOf(Edit9));

    StoreFlag(p.Tooltips(), CheckBox14, [&](bool v) { p.SetTooltips(v); });
    if (numberChanged(SpinEdit4))
        p.SetUndoLimit(uint16_t(SpinEdit4->value()));
    if (RadioGroup3->ItemIndex() >= 0)
        p.SetDeleteWordMode(RadioGroup3->ItemIndex());
    if (numberChanged(SpinEdit5))
        p.SetPrefixHelpDelay(uint8_t(SpinEdit5->value()));
    if (numberChanged(SpinEdit11))
        dta.SetWheelStep(uint8_t(SpinEdit11->value()));
    StoreFlag(p.IdleCross(), CheckBox13, [&](bool v) { p.SetIdleCross(v); });
    if (numberChanged(SpinEdit6))
        p.SetIdleCrossSeconds(SpinEdit6->value());

    StoreFlag(p.SyntaxHighlighting(), CheckBox4, [&](bool v) { p.SetSyntaxHighlighting(v); });
    // Passing the stored bits in keeps every bit above the list's items.
    p.SetHighlightSetA(ReadBits(CheckListBox1, p.HighlightSetA(), kClassBitsA));
    p.SetHighlightSetB(ReadBits(CheckListBox2, p.HighlightSetB(), kClassBitsB));
    const std::string keyword = Cp1252TextOf(Edit5);
    // Only the first byte of the field is kept.
    p.SetKeywordChar(keyword.empty() ? 0 : uint8_t(keyword[0]));
    StoreFlag(p.ShowLineType(), CheckBox8, [&](bool v) { p.SetShowLineType(v); });
    p.SetPrinterControlLetters(Cp1252TextOf(Edit6));
    p.SetSpecialLetters(Cp1252TextOf(Edit7));

    if (numberChanged(SpinEdit7))
        dta.SetDefaultPL(uint8_t(SpinEdit7->value()));
    if (numberChanged(SpinEdit8))
        dta.SetDefaultMT(uint8_t(SpinEdit8->value()));
    if (numberChanged(SpinEdit9))
        dta.SetDefaultMB(uint8_t(SpinEdit9->value()));
    if (numberChanged(SpinEdit10))
        dta.SetDefaultLH(uint8_t(SpinEdit10->value()));
    if (fileNameChanged(Edit10)) {
        // No path means no formatter, which the record says with "NO".
        const std::string path = fileNameOf(Edit10);
        dta.SetFormatterPath(path.empty() ? "NO" : path);
    }
}

void TForm9::DisableItems()
{
    // Called from CheckBox4's toggled signal and from EinstellungsbuchSetzen.
    const bool on = CheckBox4->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(CheckListBox1), static_cast<QWidget *>(CheckListBox2),
                       static_cast<QWidget *>(Label9), static_cast<QWidget *>(Label10)})
        w->setEnabled(on);
}
