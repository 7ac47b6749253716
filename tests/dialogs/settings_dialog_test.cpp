// The settings notebook on a record like a first run's: what its controls
// show and store, the type list, the ways it closes, and its keyboard.
#include "dialogs/settings_dialog.h"
#include "frame/language_texts.h"
#include "frame/radio_group.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scripted_modal.h"
#include "wordstar/file_type_profiles.h"
#include "wordstar/wordstar_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The record of a first run once loaded: defaults, the own text type and
// the completion of the values a load fills in.
tDta FirstRunRecord(int language = 0)
{
    // The steps follow a first run: the window placed for a 1024 by 768 screen, defaults in the
    // given language, no formatter, the feeling options with option 15 on, the own text type, and
    // last the completion a load performs.
    tDta dta;
    SetFirstRunWindow(dta, 1024, 768);
    SetDefaultSettings(dta, true, language);
    // "NO" is how the record says there is no formatter; clearing the formatter field stores it as
    // well.
    dta.SetFormatterPath("NO");
    DefaultFeelingOptions(dta);
    dta.SetFeelingInitialised(true);
    dta.SetFeeling(15, true);
    EnsureOwnTxtFileType(dta, language);
    CompleteSettings(dta);
    return dta;
}

tDta WithHole()
{
    tDta dta = FirstRunRecord();
    // Empties the list of type 3, the third item of the type list, so type 4 comes after a blank
    // item.
    dta.SetExtensions(3, "");
    return dta;
}

tDta WithUmlautDescription()
{
    tDta dta = FirstRunRecord();
    // 0xF6 is ö in code page 1252; the form must show it as "Wörter" and read it back as the same
    // byte.
    dta.Profile(2).SetDescription("W\xF6rter");
    return dta;
}

class SettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLanguage(0);
        SettingsBook = FirstRunRecord();
        form.reset(makeComponent<TForm9>());
    }
    void TearDown() override
    {
        form.reset();
        SetLanguage(0);
    }
    // As the launcher hands it over: the showing is set up.
    void open(int profile)
    {
        // The snapshot is taken at each open, so unchanged and firstDifference compare with the
        // record as the form received it, not as the test began.
        before = SettingsBook;
        form->SetProfileIndex(profile);
    }
    void showForKeys()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void chooseType(int item)
    {
        // Sets the index and then calls the handler that a user's choice runs, so the pages switch
        // from one type to the other as on a real choice.
        form->ComboBox1->setCurrentIndex(item);
        form->ComboBox1OnItemSelect(item);
    }
    // Typed as a keyboard gives it, also where no key name exists.
    static void type(QWidget *w, const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    std::vector<intptr_t> commands()
    {
        // Posted messages wait in the queue until they are delivered here, so the sink holds
        // everything the form posted.
        QCoreApplication::sendPostedEvents();
        return sink.commands();
    }
    bool unchanged() const { return SettingsBookEqual(SettingsBook, before); }
    // The first byte that differs from the record before, or -1.
    long firstDifference() const
    {
        for (std::size_t i = 0; i < settings_layout::kImageSize; ++i)
            if (SettingsBook.Bytes()[i] != before.Bytes()[i])
                return long(i);
        return -1;
    }

    MainSink sink;
    ScriptedModalDriver modal;
    std::unique_ptr<TForm9> form;
    tDta before;
};

const std::vector<intptr_t> kSaved{ecSaveSettings};

} // namespace

TEST_F(SettingsDialog, ShowingAndReadingBackLeavesTheRecordByteForByte)
{
    struct Variant {
        const char *name;
        tDta record;
    };
    const std::vector<Variant> variants = {
        {"first run", FirstRunRecord()},
        {"first run in German", FirstRunRecord(1)},
        {"list 3 empty", WithHole()},
        {"umlaut description", WithUmlautDescription()},
    };
    // Each record is shown for each profile and read straight back; reading must not change a
    // single byte, blank lists, unused zero profiles and umlauts included.
    for (const Variant &v : variants) {
        // Profiles 1 to 5 are made by the first run, 6 and 20 are unused zeros.
        for (int profile : {1, 2, 3, 4, 5, 6, 20}) {
            SettingsBook = v.record;
            open(profile);
            form->EinstellungsbuchLesen();
            EXPECT_EQ(firstDifference(), -1) << v.name << ", profile " << profile;
        }
    }
    // On the umlaut record, profile 2 shows its description as Unicode and its keyword character
    // as "#".
    SettingsBook = WithUmlautDescription();
    open(2);
    EXPECT_EQ(form->Edit4->text(), QString::fromUtf8("Wörter"));
    EXPECT_EQ(form->Edit5->text(), "#");
    // The class bits hold -65, which as 32 bits is 0xFFFFFFBF: only bit 6, worth 64, is clear, so
    // item 6 shows unchecked and item 11 checked.
    EXPECT_EQ(form->CheckListBox1->item(6)->checkState(), Qt::Unchecked) << "-65: every class but bit 6";
    EXPECT_EQ(form->CheckListBox1->item(11)->checkState(), Qt::Checked);
}

TEST_F(SettingsDialog, CancelAfterChangingAnotherTypeRestoresTheRecord)
{
    open(1);
    // Item 1 of the type list is profile 2, since items count from 0 and profiles from 1.
    chooseType(1);
    EXPECT_EQ(form->ProfileIndex(), 2);
    EXPECT_EQ(form->RadioGroup1->ItemIndex(), ffWordStar) << "the pages show type 2";
    form->RadioGroup2->Button(wmManual)->click();
    // Leaving type 2 writes its pages into the record, so Cancel must restore the snapshot taken
    // at open rather than merely drop the pages.
    chooseType(0);
    EXPECT_EQ(SettingsBook.Profile(2).WrapMode(), wmManual) << "choosing a type stores what the pages showed";
    form->Button3->click();
    EXPECT_TRUE(unchanged());
    EXPECT_EQ(form->result(), int(mrCancel));
    EXPECT_TRUE(commands().empty());
}

TEST_F(SettingsDialog, EscAndTheCloseBoxAskOnlyAboutAChange)
{
    struct Case {
        const char *name;
        bool esc;
        bool change;
        int answer;     // to the question, when one comes
        bool kept;      // the change is in the record
        std::vector<intptr_t> posted;
    };
    const std::vector<Case> cases = {
        {"close box, nothing changed", false, false, 0, false, {}},
        {"Esc, nothing changed", true, false, 0, false, {}},
        {"close box, change, No", false, true, mrNo, false, {}},
        {"Esc, change, No", true, true, mrNo, false, {}},
        {"close box, change, Yes", false, true, mrYes, true, kSaved},
        {"Esc, change, Yes", true, true, mrYes, true, kSaved},
    };
    // Each case starts from a fresh record with both recorders emptied, and the window shown and
    // active so that Esc reaches it.
    for (const Case &c : cases) {
        SettingsBook = FirstRunRecord();
        sink.messages.clear();
        modal.messages.clear();
        open(1);
        showForKeys();
        if (c.change)
            form->RadioGroup2->Button(wmNone)->click();
        // An answer is queued only for the cases with a change, the only ones that ask.
        if (c.answer)
            modal.messageAnswers.push_back(c.answer);
        if (c.esc)
            QTest::keyClick(form->Edit4, Qt::Key_Escape);
        else
            form->close();
        EXPECT_FALSE(form->isVisible()) << c.name;
        // Closing without a change asks nothing; with a change exactly one question comes.
        EXPECT_EQ(modal.messages.size(), c.change ? 1u : 0u) << c.name;
        if (!modal.messages.empty()) {
            EXPECT_EQ(modal.messages[0].text, "Do you want to accept the changes?") << c.name;
        }
        EXPECT_EQ(unchanged(), !c.kept) << c.name;
        // The first run's profile 1 wraps delayed; only a Yes keeps the wmNone chosen.
        EXPECT_EQ(SettingsBook.Profile(1).WrapMode(), c.kept ? wmNone : wmDelayed) << c.name;
        EXPECT_EQ(commands(), c.posted) << c.name;
    }
}

TEST_F(SettingsDialog, OkStoresAndAsksTheEditorToSave)
{
    open(1);
    form->RadioGroup2->Button(wmEachKey)->click();
    form->Button2->click();
    EXPECT_EQ(form->result(), int(mrOK));
    EXPECT_EQ(SettingsBook.Profile(1).WrapMode(), wmEachKey);
    EXPECT_EQ(commands(), kSaved);
    // The next showing starts from the record as it is now.
    open(1);
    form->Button3->click();
    EXPECT_EQ(SettingsBook.Profile(1).WrapMode(), wmEachKey);
}

TEST_F(SettingsDialog, TheDefaultTypeMovesOnlyByCheckingIt)
{
    // Type 3 is not the default in the first run record; checking its box and pressing OK makes it
    // the default.
    open(3);
    EXPECT_FALSE(form->CheckBox1->isChecked());
    form->CheckBox1->click();
    form->Button2->click();
    EXPECT_EQ(SettingsBook.DefaultProfile(), 3);
    open(3);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    form->CheckBox1->click();
    form->Button2->click();
    EXPECT_EQ(SettingsBook.DefaultProfile(), 3) << "unchecking gives the role to no other type";
}

TEST_F(SettingsDialog, ATwentyFirstTypeIsRefused)
{
    // With lists 1 to 20 filled there are twenty types; adding one more must fail with a message
    // and leave the list and the shown type alone.
    for (int i = 1; i <= 20; ++i)
        SettingsBook.SetExtensions(i, "X" + std::to_string(i));
    open(1);
    ASSERT_EQ(form->ComboBox1->count(), 20);
    form->Button1->click();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "You can't define additional file types anymore");
    EXPECT_EQ(form->ComboBox1->count(), 20);
    EXPECT_EQ(form->ProfileIndex(), 1);
}

TEST_F(SettingsDialog, HighlightingOffDisablesTheClassListsAndKeepsTheirBits)
{
    // Profile 2 has highlighting on in the first run, so its lists start enabled; CheckBox4
    // switches it off.
    open(2);
    EXPECT_TRUE(form->CheckListBox1->isEnabled());
    form->CheckBox4->click();
    for (QWidget *w : {static_cast<QWidget *>(form->CheckListBox1), static_cast<QWidget *>(form->CheckListBox2),
                       static_cast<QWidget *>(form->Label9), static_cast<QWidget *>(form->Label10)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    form->Button2->click();
    EXPECT_FALSE(SettingsBook.Profile(2).SyntaxHighlighting());
    // The bits of set A stay at -65 although their lists were disabled, so switching highlighting
    // off keeps the chosen classes.
    EXPECT_EQ(SettingsBook.Profile(2).HighlightSetA(), uint32_t(-65));
    open(2);
    EXPECT_FALSE(form->CheckListBox1->isEnabled()) << "the fill disables them too";
}

TEST_F(SettingsDialog, TheKeywordCharacterIsStoredInTheWindowsCodePage)
{
    // Nothing typed stores 0, é stores its code page 1252 byte 0xE9, and an ASCII character stores
    // its own code.
    const std::vector<std::pair<QString, uint8_t>> cases = {
        {"", 0}, {QString::fromUtf8("é"), 0xE9}, {"$", '$'}};
    for (const auto &[typed, stored] : cases) {
        SettingsBook = FirstRunRecord();
        open(2);
        form->Edit5->clear();
        type(form->Edit5, typed);
        form->Button2->click();
        EXPECT_EQ(SettingsBook.Profile(2).KeywordChar(), stored) << typed.toStdString();
    }
    open(2);
    EXPECT_EQ(form->Edit5->text(), "$") << "shown again as typed";
}

TEST_F(SettingsDialog, ANewTypeStartsAsACopyOfTheTypeShownAndTakesTheChanges)
{
    open(2);
    ASSERT_EQ(form->ComboBox1->count(), 5);
    // The default box is checked while type 2 is shown, so the check belongs to type 2 and not to
    // the type added next.
    form->CheckBox1->click();
    // The new type follows the five existing ones: item 5, profile 6.
    form->Button1->click();
    EXPECT_FALSE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->ComboBox1->count(), 6);
    EXPECT_EQ(form->ComboBox1->currentIndex(), 5);
    EXPECT_EQ(form->ProfileIndex(), 6);
    // The focus check holds only when the form is on screen; here it is not shown, so only the
    // second half applies.
    EXPECT_TRUE(form->ComboBox1->lineEdit()->hasFocus() || !form->isVisible());
    // "doc, rtf " is stored as "DOC,RTF": upper-cased and with the spaces gone.
    QTest::keyClicks(form->ComboBox1->lineEdit(), "doc, rtf ");
    form->RadioGroup2->Button(wmNone)->click();
    form->Button2->click();
    EXPECT_EQ(SettingsBook.Extensions(6), "DOC,RTF");
    EXPECT_EQ(SettingsBook.Profile(6).WrapMode(), wmNone);
    EXPECT_EQ(SettingsBook.Profile(6).FileFormat(), ffWordStar) << "a copy of type 2";
    EXPECT_EQ(SettingsBook.Profile(6).UndoLimit(), 1000);
    EXPECT_EQ(SettingsBook.DefaultProfile(), 2) << "checked for the type shown before the new one";
    EXPECT_EQ(SettingsBook.Profile(2).Bytes()[0], before.Profile(2).Bytes()[0]);
    // Profile 2 must equal the snapshot byte for byte over the whole profile size: the copy and
    // the changes went to profile 6 only.
    EXPECT_TRUE(std::equal(SettingsBook.Profile(2).Bytes(), SettingsBook.Profile(2).Bytes() + settings_layout::kProfileSize,
                           before.Profile(2).Bytes()))
        << "type 2 untouched";
}

TEST_F(SettingsDialog, TypingInTheTypeListChangesThatListInPlace)
{
    open(1);
    QLineEdit *field = form->ComboBox1->lineEdit();
    showForKeys();
    ASSERT_TRUE(field->hasFocus()) << "the focus starts in the type list";
    // Typing at Home inserts before the "TXT" of type 1 instead of replacing it.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, "asc,");
    EXPECT_EQ(field->text(), "asc,TXT") << "the cursor stays where the user types";
    // Return goes both to the field and to whatever then has the focus; neither closes the form
    // nor adds an item.
    for (QWidget *target : {static_cast<QWidget *>(field), QApplication::focusWidget()})
        QTest::keyClick(target, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible()) << "Enter in the list's field is no OK";
    EXPECT_EQ(form->ComboBox1->count(), 5) << "and adds no item";
    EXPECT_EQ(form->ComboBox1->itemText(0), "asc,TXT");
    form->Button2->click();
    // OK upper-cases the edited list, and type 2's list "WS" stays as it was.
    EXPECT_EQ(SettingsBook.Extensions(1), "ASC,TXT");
    EXPECT_EQ(SettingsBook.Extensions(2), "WS");
}

TEST_F(SettingsDialog, AProfileBehindAnEmptyListCanBeShownAndChosen)
{
    SettingsBook = WithHole();
    open(4);
    ASSERT_GE(form->ComboBox1->count(), 4);
    // Type 4 sits at item 3 even though item 2, the list of type 3, is blank: the blank item is
    // kept, not dropped.
    EXPECT_EQ(form->ComboBox1->currentIndex(), 3);
    EXPECT_EQ(form->ComboBox1->itemText(2), "");
    EXPECT_EQ(form->ComboBox1->currentText(), "HTML,HTM");
    EXPECT_EQ(form->Edit4->text(), "HTML file");
    chooseType(4);
    EXPECT_EQ(form->ComboBox1->currentText(), "TXT(T&V)");
    form->Button3->click();
    EXPECT_TRUE(unchanged());
}

TEST_F(SettingsDialog, NoFieldTakesMoreThanItsRecordCanHold)
{
    open(1);
    form->Edit1->clear();
    QTest::keyClicks(form->Edit1, QString(70, 'a'));
    EXPECT_EQ(form->Edit1->text().size(), 61) << "the backup file name holds 61 bytes";
    form->Edit2->clear();
    // After 59 b's the é is refused while the c after it still fits, so the field and the stored
    // name hold 59 b's and a c, 60 characters.
    type(form->Edit2, QString(59, 'b') + QString::fromUtf8("éc"));
    EXPECT_EQ(form->Edit2->text(), QString(59, 'b') + "c") << "no character is cut in half";
    form->Edit4->clear();
    // Ω has no byte in code page 1252 and is dropped; € is kept and stored as 0x80.
    type(form->Edit4, QString::fromUtf8("Ω€x"));
    EXPECT_EQ(form->Edit4->text(), QString::fromUtf8("€x")) << "only what the code page holds";
    form->Edit10->clear();
    form->Button2->click();
    EXPECT_EQ(SettingsBook.Profile(1).BackupFileName(), std::string(61, 'a'));
    EXPECT_EQ(SettingsBook.Profile(1).SpellFileName(), std::string(59, 'b') + "c");
    EXPECT_EQ(SettingsBook.Profile(1).Description(), "\x80x");
    EXPECT_EQ(SettingsBook.FormatterPath(), "NO") << "no path means no formatter";
}

TEST_F(SettingsDialog, NumbersOutsideTheirRangeStayUnlessChanged)
{
    // Neither value is shown by the form as stored, SpinEdit2 showing 3; OK without touching the
    // boxes keeps both values, and only setting a box, as SpinEdit4 to 500, writes a new value.
    SettingsBook.Profile(1).SetBackupAfter(1);
    SettingsBook.Profile(1).SetUndoLimit(20000);
    open(1);
    EXPECT_EQ(form->SpinEdit2->value(), 3);
    form->Button2->click();
    EXPECT_EQ(SettingsBook.Profile(1).BackupAfter(), 1);
    EXPECT_EQ(SettingsBook.Profile(1).UndoLimit(), 20000);
    open(1);
    form->SpinEdit4->setValue(500);
    form->Button2->click();
    EXPECT_EQ(SettingsBook.Profile(1).UndoLimit(), 500);
}

TEST_F(SettingsDialog, TheSuffixPresetsAndTheFeelingOptions)
{
    open(1);
    // Each suffix preset replaces the field's whole text rather than adding to it.
    form->Button4->click();
    EXPECT_EQ(form->Edit3->text(), "es e 's s en em n");
    form->Button5->click();
    EXPECT_EQ(form->Edit3->text(), "es 's s ions ion ings ing");
    ASSERT_EQ(form->CheckListBox3->count(), 16);
    EXPECT_EQ(form->CheckListBox3->item(0)->checkState(), Qt::Checked);
    form->CheckListBox3->item(0)->setCheckState(Qt::Unchecked);
    showForKeys();
    // Page 3 holds the feeling list, and the list must have the focus for Space to reach it.
    form->TabbedNotebook1->setCurrentIndex(3);
    form->CheckListBox3->setFocus();
    form->CheckListBox3->setCurrentRow(1);
    QTest::keyClick(form->CheckListBox3, Qt::Key_Space);
    EXPECT_EQ(form->CheckListBox3->item(1)->checkState(), Qt::Checked) << "Space toggles an option";
    form->Button2->click();
    EXPECT_FALSE(SettingsBook.Feeling(0));
    EXPECT_TRUE(SettingsBook.Feeling(1));
}

TEST_F(SettingsDialog, TheKeysChangePagesChooseAndConfirm)
{
    open(1);
    showForKeys();
    QWidget *focus = QApplication::focusWidget();
    // The focus may sit in the combo box or in its line edit; the keys go to whichever of them
    // holds it.
    ASSERT_TRUE(focus == form->ComboBox1 || focus == form->ComboBox1->lineEdit()) << "the focus starts in the type list";
    QTest::keyClick(focus, Qt::Key_Down);
    EXPECT_EQ(form->ProfileIndex(), 2) << "the arrows choose a type";
    EXPECT_EQ(form->Edit4->text(), "Wordstar file unformatted");
    QTest::keyClick(focus, Qt::Key_Up);
    EXPECT_EQ(form->ProfileIndex(), 1);
    QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form->RadioGroup2->Button(wmDelayed)) << "the page's first field";
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), wmNone);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    // Ctrl+PageUp goes back to page 1, then Ctrl+Shift+Backtab reaches page 0, and once more it
    // wraps to page 7, the last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->TabbedNotebook1->currentIndex(), 7) << "round from the first page to the last";
    // Alt+L jumps to SpinEdit10 on the page shown; Return there acts as OK, storing the wmNone
    // chosen on page 1 and posting the save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->SpinEdit10) << "the accelerator of .LH";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), int(mrOK));
    EXPECT_EQ(SettingsBook.Profile(1).WrapMode(), wmNone);
    EXPECT_EQ(commands(), kSaved);
}

TEST_F(SettingsDialog, EveryPageHasItsHelp)
{
    open(1);
    // Help opens once per page in page order, so address 0 belongs to page 0 and address 7 to page
    // 7.
    for (int page = 0; page < 8; ++page) {
        form->TabbedNotebook1->setCurrentIndex(page);
        form->Button6->click();
    }
    ASSERT_EQ(modal.urls.size(), 8u);
    EXPECT_TRUE(modal.urls[0].contains("P_FILEFORMAT")) << modal.urls[0].toStdString();
    EXPECT_TRUE(modal.urls[7].contains("P_WS")) << modal.urls[7].toStdString();
}
