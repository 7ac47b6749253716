/*
 * TForm10 is the translation window. Each change of the typed word rebuilds the list from the
 * window's own table, with back-translations from the bubble table when that table is loaded. Each
 * list item shows the converted entry and keeps the raw code page 850 bytes under Qt::UserRole. A
 * double click, Enter or OK takes the selected entry into TranslationResult, posts pcTranslation
 * and closes. A close without taking posts ecActivate instead. SetTranslationSource gives the file
 * name that LoadWordFile reads into table_.
 */
#include "dialogs/translation_window.h"

#include "dialogs/translation_entries.h"
#include "document/both_editor.h"
#include "document/partner_commands.h"
#include "frame/codepages_qt.h"
#include "frame/helpers.h"
#include "frame/message_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Dictionary text (code page 850) as the controls show it.
QString shown(const std::string &dictionaryText)
{
    return toQString(ConvertForDictionary(dictionaryText), false);
}

} // namespace

TForm10::TForm10(QWidget *owner) : TToolForm(owner) {}

void TForm10::Init()
{
    TToolForm::Init();
    setObjectName("Form10");
    resize(474, 233);
    Edit1 = Named(new QLineEdit(this), "Edit1");
    Edit1->setMaxLength(255);
    Label1 = Named(new QLabel(this), "Label1");
    ListBox1 = Named(new QListWidget(this), "ListBox1");
    Button1 = Button("Button1");
    Button1->setText(QStringLiteral("OK"));
    Button1->setDefault(true);
    Button2 = HelpButton("Button2", 45, "P_TRANSLATION");

    auto *left = new QVBoxLayout;
    left->addWidget(Edit1);
    left->addWidget(Label1);
    left->addStretch();
    left->addWidget(Button1);
    left->addWidget(Button2);
    auto *row = new QHBoxLayout(this);
    row->addLayout(left);
    row->addWidget(ListBox1, 1);

    // Each keystroke clears the list and looks up again, so the list always matches the current
    // text.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm10::Edit1OnChange);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm10::takeAndClose);
    // Enter in the list takes the selection and closes, just as a double click does.
    EnterActs(ListBox1, [this] { takeAndClose(); });
    connect(Button1, &QPushButton::clicked, this, &TForm10::takeAndClose);
}

void TForm10::ApplyLanguage()
{
    setWindowTitle(Lang("\xDC" "bersetzung", "Translation"));
}

void TForm10::SetupShowing()
{
    // Each showing starts with nothing taken, so ClosingSteps can tell whether this showing took
    // an entry.
    taken_ = false;
}

QWidget *TForm10::MainField()
{
    return Edit1;
}

void TForm10::SetTranslationSource(const std::string &DialogFileName,
                                   std::shared_ptr<const TDictionaryTable> BubbleTable, bool BubbleLoaded)
{
    fileName_ = DialogFileName;
    bubble_ = std::move(BubbleTable);
    // This stays false without a table, even when BubbleLoaded says true, so Edit1OnChange never
    // dereferences an empty bubble_.
    bubbleLoaded_ = BubbleLoaded && bubble_;
}

void TForm10::LoadWordFile()
{
    // This is set before the attempt, so WordFileLoaded answers true after a failed load as well.
    loaded_ = true;
    const auto progress = [this](int32_t lines) {
        StatusMessage = std::to_string(lines) + " " + LangShort("W\xF6rter eingelesen", "words read");
        SendCommand(pcProgressText);
    };
    std::string refused;
    // On success nothing is shown. On failure, the reason LoadDictionary gives is shown in place
    // of the not-found message.
    if (LoadDictionary(table_, fileName_, progress, &refused))
        return;
    const std::string name = ExpandToDataDir(fileName_);
    if (!refused.empty()) {
        MessageBox(refused, mtError, mbOKOnly);
        return;
    }
    MessageBox(LangShort("\xDC" "bersetzungs-Datei " + name + " nicht gefunden", "Translation file " + name + " not found"),
               mtError, mbOKOnly);
}

void TForm10::Edit1OnChange(const QString &text)
{
    ListBox1->clear();
    Label1->clear();
    const std::string key = ConvertFromDictionary(fromQString(text, false));
    const DictionaryLookup own = [this](const std::string &phrase) { return LookupTranslation(table_, phrase); };
    DictionaryLookup back;
    // When no bubble table is loaded, back stays empty and LookUpEntries lists the alternatives
    // alone.
    if (bubbleLoaded_)
        back = [bubble = bubble_](const std::string &phrase) { return LookupTranslation(*bubble, phrase); };
    const TranslationEntries found = LookUpEntries(key, own, back);
    Label1->setText(shown(found.word));
    for (const std::string &entry : found.entries) {
        auto *item = new QListWidgetItem(shown(entry), ListBox1);
        // The raw bytes are kept because the shown text is converted and could not be cut back
        // exactly.
        item->setData(Qt::UserRole, QByteArray::fromStdString(entry));
    }
}

bool TForm10::Uebernehmen()
{
    const QListWidgetItem *item = ListBox1->currentItem();
    // A current item that is not selected counts as no choice.
    if (!item || !item->isSelected())
        return false;
    // In the dictionary's code page; the editor converts it for its document.
    TranslationResult = TakenTranslation(item->data(Qt::UserRole).toByteArray().toStdString());
    taken_ = true;
    PostCommand(pcTranslation);
    return true;
}

void TForm10::takeAndClose()
{
    // The window closes whether or not an entry was taken; ClosingSteps then posts ecActivate only
    // when nothing was taken.
    Uebernehmen();
    close();
}

void TForm10::ClosingSteps()
{
    // Nothing taken (Esc, or OK without a choice): the editor only comes
    // forward, its delete buffer stays as it is.
    if (!taken_)
        PostCommand(ecActivate);
}
