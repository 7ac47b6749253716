/*
 * Builds and keeps four lists of function-key macro entries, column m holding modifier m + 1 and
 * twelve rows each, filled from ListMacroFiles over Folders. ListboxenAktualisieren fills every
 * row and records the language in filledLanguage_; SetMacroLabel patches a single row only while
 * that language still holds, and otherwise refills everything. Choosing an enabled, selected row
 * goes through Doubleclick, which closes the previous recorder and opens a TForm6 for that slot.
 * The recorder is kept in a QPointer, so a recorder that has freed itself reads as null. A
 * language change refills the lists and retitles an open recorder.
 */
#include "dialogs/function_key_window.h"

#include "dialogs/macro_recorder.h"
#include "frame/codepages_qt.h"
#include "frame/component.h"
#include "frame/language_texts.h"
#include "wordstar/macro_files.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// Title shown after "=" for a key whose macro file is missing.
const char *const kNoMacro = "  -";

} // namespace

// The lists stay empty here; they are filled on each showing.
TForm5::TForm5(QWidget *owner) : TToolForm(owner), Folders(DefaultFunctionKeyMacroFolders()) {}

void TForm5::Init()
{
    TToolForm::Init();
    setObjectName("Form5");
    resize(680, 320);
    auto *grid = new QGridLayout(this);
    const char *listNames[] = {"ListBox1", "ListBox2", "ListBox3", "ListBox4"};
    const char *labelNames[] = {"Label1", "Label2", "Label3", "Label4"};
    std::array<QLabel *, 4> labels{};
    // Label in grid row 0 and list in row 1 of column m; the help button spans all four columns in
    // row 2.
    for (int m = 0; m < 4; ++m) {
        labels[std::size_t(m)] = Named(new QLabel(this), labelNames[m]);
        QListWidget *list = Named(new QListWidget(this), listNames[m]);
        list->setMinimumWidth(150);
        ListBoxes[std::size_t(m)] = list;
        labels[std::size_t(m)]->setBuddy(list);
        grid->addWidget(labels[std::size_t(m)], 0, m);
        grid->addWidget(list, 1, m);
        // Captured by value, so each list's handlers open the recorder for their own column.
        const int modifier = m + 1;
        // The hit item is passed on so that Doubleclick can reject a click on a disabled row,
        // where the current item is still the old one.
        connect(list, &QListWidget::itemClicked, this,
                [this, modifier](QListWidgetItem *item) { Doubleclick(modifier, item); });
        EnterActs(list, [this, modifier] { Doubleclick(modifier); });
        // Space in a list opens the recorder, as Enter does.
        KeyActs(list, KeyActionFilter::SpaceKey, [this, modifier] { Doubleclick(modifier); });
    }
    // These named pointers alias the ListBoxes entries.
    ListBox1 = ListBoxes[0];
    ListBox2 = ListBoxes[1];
    ListBox3 = ListBoxes[2];
    ListBox4 = ListBoxes[3];
    Label1 = labels[0];
    Label2 = labels[1];
    Label3 = labels[2];
    Label4 = labels[3];
    Button1 = HelpButton("Button1", 40, "P_MACRO");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    grid->addLayout(buttons, 2, 0, 1, 4);
}

void TForm5::ApplyLanguage()
{
    setWindowTitle(Lang("Funktionstasten-Makros", "Function key macros"));
    for (int m = 0; m < 4; ++m) {
        // A temporary array lets the four named labels be indexed by m.
        QLabel *label = std::array<QLabel *, 4>{Label1, Label2, Label3, Label4}[std::size_t(m)];
        // The column caption is the prefix followed by a literal X rather than a key number.
        label->setText(QString::fromStdString(FunctionKeyPrefix(m + 1, Language)) + QStringLiteral("X"));
    }
}

void TForm5::SetupShowing()
{
    // Every showing refills the lists, so files changed while the window was hidden are shown.
    ListboxenAktualisieren();
}

QWidget *TForm5::MainField()
{
    return ListBox1;
}

void TForm5::changeEvent(QEvent *e)
{
    TToolForm::changeEvent(e);
    // filledLanguage_ below 0 means the lists were never filled, and an equal language means the
    // texts are current; only otherwise is anything rebuilt.
    if (e->type() == QEvent::LanguageChange && filledLanguage_ >= 0 && filledLanguage_ != Language) {
        ApplyLanguage();
        ListboxenAktualisieren();
        if (recorder_)
            recorder_->setWindowTitle(recorder_->KeyText());
    }
}

// For example, modifier 1, key 3 and title "Save" give the prefix, "3=Save"; only the title goes
// through toQString.
QString TForm5::Bezeichnung(int Modifier, int KeyNumber, const std::string &Title)
{
    return QString::fromStdString(FunctionKeyPrefix(Modifier, Language) + std::to_string(KeyNumber) + "=") +
           toQString(Title, false);
}

void TForm5::ListboxenAktualisieren()
{
    // Indexed [modifier - 1][key - 1]; an empty optional means the key has no file.
    const MacroTitles titles = ListMacroFiles(Folders, Language);
    for (int m = 1; m <= 4; ++m) {
        QListWidget *list = ListBoxes[std::size_t(m - 1)];
        // The selected row is taken before clear so that the refill keeps the user's place.
        const int current = list->currentRow();
        list->clear();
        for (int n = 1; n <= 12; ++n) {
            const std::optional<std::string> &title = titles[std::size_t(m - 1)][std::size_t(n - 1)];
            auto *item = new QListWidgetItem(Bezeichnung(m, n, title ? *title : kNoMacro), list);
            // A macro there would never play: the key has another job.
            if (!FunctionKeySlotPlays({m, n}))
                item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        // No selection (-1) becomes row 0, then disabled rows are skipped forward; if every row
        // from there is disabled, row reaches count and lies past the last entry.
        int row = current >= 0 ? current : 0;
        while (row < list->count() && !(list->item(row)->flags() & Qt::ItemIsEnabled))
            ++row;
        list->setCurrentRow(row);
    }
    // SetMacroLabel and changeEvent compare against this to tell whether the texts are in the
    // current language.
    filledLanguage_ = Language;
}

void TForm5::SetMacroLabel(uint8_t Modifier, uint8_t KeyNumber, const std::string &Title)
{
    // Slots outside the 4 by 12 lists are ignored.
    if (Modifier < 1 || Modifier > 4 || KeyNumber < 1 || KeyNumber > 12)
        return;
    // Patching one row of lists built in another language, or never built, would mix texts, so the
    // whole set is rebuilt instead.
    if (filledLanguage_ != Language) {
        ListboxenAktualisieren();
        return;
    }
    // The given title is shown only if the key's file exists now; after a deletion the row shows "
    // -" whatever Title holds.
    const bool hasFile = !FindMacroFile(Folders, {Modifier, KeyNumber}, Language).empty();
    // item() gives null for a row that does not exist, which is skipped.
    if (QListWidgetItem *item = ListBoxes[Modifier - 1u]->item(KeyNumber - 1))
        item->setText(Bezeichnung(Modifier, KeyNumber, hasFile ? Title : kNoMacro));
}

void TForm5::Doubleclick(int Modifier, QListWidgetItem *Clicked)
{
    // Modifier is 1 to 4, as bound in Init.
    QListWidget *list = ListBoxes[std::size_t(Modifier - 1)];
    QListWidgetItem *item = list->currentItem();
    // A click on a greyed key selects nothing: the entry still selected is
    // not what the user pointed at.
    if (Clicked && Clicked != item)
        return;
    // Enter or Space with no current row, a disabled row, or a deselected row opens nothing.
    if (!item || !(item->flags() & Qt::ItemIsEnabled) || !item->isSelected())
        return;
    // One recorder at a time: two would fight over the one recording.
    if (recorder_) {
        // The old recorder may outlive close, so the pointer is cleared explicitly rather than
        // left to the QPointer.
        recorder_->close();
        recorder_.clear();
    }
    // The row plus one gives the key number 1 to 12; the file is loaded before showing so that the
    // title field already holds it.
    TForm6 *recorder = makeComponent<TForm6>(FunctionKeySlot{Modifier, list->row(item) + 1}, Folders, this);
    recorder_ = recorder;
    recorder->Macroload();
    // Raised and activated so that the recorder comes to the front and takes focus even when one
    // was open before.
    recorder->show();
    recorder->raise();
    recorder->activateWindow();
}
