// The function-key macro list and the recorder: the entries from the files
// of the macro folders in both languages, choosing by keyboard, and the
// recorder's messages to a stand-in for the main window.
#include "dialogs/function_key_window.h"
#include "dialogs/macro_recorder.h"
#include "frame/language_texts.h"
#include "frame/led_shape.h"
#include "tests/support/file_bytes.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scripted_modal.h"
#include "wordstar/macro_files.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The recorder posts every command with this message code; WParam 5 with LParam 1, 2 or 3, and
// WParam 6, are the combinations this file checks.
constexpr WPARAM kEditorCommand = 1028;

class FunctionKeyWindows : public ::testing::Test {
protected:
    FunctionKeyWindows()
    {
        // Language and the global macro list are shared between tests, so both are reset before
        // the first window is built.
        SetLanguage(0);
        MacroList.clear();
        MacroTitle.clear();
        // Only the user folder is created here; the program folder exists only in the test that
        // makes it.
        QDir(dir.path()).mkpath("user/f-macros");
        // The user folder is listed first; the tests show that its files win over the program
        // folder's and that saves go into it.
        folders = {Path("user/f-macros"), Path("program/f-macros")};
        // As the editor answers: Stop hands over what was recorded, a saved
        // macro relabels its entry.
        sink.answer = [this](const TLMessage &m) -> LRESULT {
            // On WParam 5 with LParam 3 (Stop) the sink puts `recorded` into MacroList, so a test
            // chooses which keys the recorder takes back.
            if (m.WParam == 5 && m.LParam == 3) {
                MacroList.clear();
                for (const int32_t key : recorded)
                    MacroList.add(key);
            }
            // On WParam 6, onSaved first captures the globals as they stand when the message is
            // sent, then the list relabels the key from MacroModifier, MacroKeyNumber and
            // MacroTitle, the way the editor does.
            if (m.WParam == 6) {
                if (onSaved)
                    onSaved();
                if (list)
                    list->SetMacroLabel(MacroModifier, MacroKeyNumber, MacroTitle);
            }
            return 0;
        };
    }
    ~FunctionKeyWindows() override
    {
        // The list is destroyed before the language and the macro list are reset.
        list.reset();
        SetLanguage(0);
        MacroList.clear();
    }
    std::string Path(const QString &name) const { return dir.filePath(name).toStdString(); }
    void Write(const QString &name, const std::string &bytes) const { WriteBytes(dir.filePath(name), bytes); }
    // The macro list on the test's folders, shown.
    TForm5 &List()
    {
        // The list is made on first use, so a test can write its files before the list reads the
        // folders; Folders is set before the list is shown.
        if (!list) {
            list.reset(makeComponent<TForm5>());
            list->Folders = folders;
            list->show();
        }
        return *list;
    }
    // The modifier runs from 1 to 4 and picks ListBoxes[modifier - 1]; the entry texts show these
    // are the plain, Shift, Ctrl and Alt keys.
    std::vector<std::string> Entries(int modifier)
    {
        std::vector<std::string> texts;
        QListWidget *box = List().ListBoxes[std::size_t(modifier - 1)];
        for (int i = 0; i < box->count(); ++i)
            texts.push_back(box->item(i)->text().toStdString());
        return texts;
    }
    // A recorder for one key, as the list opens it.
    TForm6 &Recorder(int modifier, int number)
    {
        // The row is the key number minus one, so F5 is row 4; pressing Return in the focused box
        // opens the recorder the way a user would, and the list then hands it out through
        // Recorder().
        QListWidget *box = List().ListBoxes[std::size_t(modifier - 1)];
        box->setCurrentRow(number - 1);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        TForm6 *recorder = List().Recorder();
        EXPECT_TRUE(recorder);
        return *recorder;
    }
    // Processes pending events so that posted commands arrive, then clears the sink, which lets a
    // test tell posted messages from sent ones.
    std::vector<RecordedMessage> Delivered()
    {
        QApplication::processEvents();
        std::vector<RecordedMessage> got = sink.messages;
        sink.messages.clear();
        return got;
    }
    // Builds the message expected from the recorder: kEditorCommand with the given WParam and
    // LParam.
    static RecordedMessage Command(WPARAM code, LPARAM value) { return {int(kEditorCommand), code, value}; }

    void WriteListingFixture() const
    {
        // Each file holds a title line followed by one key per line; "f5.txt" and "Alt-F12.TXT"
        // check that names match regardless of case, and F13, "F" and "Fx" fall outside F1 to F12.
        const auto write = [this](const char *name, const std::string &bytes) {
            Write(QString("user/f-macros/") + name, bytes);
        };
        write("f5.txt", "letter head\n100013\n65\n");
        write("F13.txt", "thirteen\n65\n");
        write("F.txt", "no number\n65\n");
        write("Fx.txt", "x\n65\n");
        write("F05.txt", "leading zero\n65\n");
        write("Shift-F2.txt", "shifted\n65\n");
        write("Umsch-F2.txt", "umgeschaltet\n65\n");
        write("Strng-F2.txt", "gesteuert\n65\n");
        write("Alt-F12.TXT", "alt twelve\n65\n");
        // F3 is empty and lists as "F3=", while F4 has CRLF line ends and lists as "t", without
        // the carriage return.
        write("F3.txt", "");
        write("F4.txt", "t\r\n100013\r\n65\r\n");
    }

    QTemporaryDir dir;
    std::vector<std::string> folders;
    std::vector<int32_t> recorded;
    std::function<void()> onSaved;
    MainSink sink;
    ScriptedModalDriver modal;
    std::unique_ptr<TForm5> list;
};

TEST_F(FunctionKeyWindows, EntriesInBothLanguages)
{
    WriteListingFixture();
    // Keys without a file show "  -"; F5 takes "letter head" from f5.txt, not the text of F05.txt.
    EXPECT_EQ(Entries(1), (std::vector<std::string>{"F1=  -", "F2=  -", "F3=", "F4=t", "F5=letter head", "F6=  -",
                                                    "F7=  -", "F8=  -", "F9=  -", "F10=  -", "F11=  -", "F12=  -"}));
    EXPECT_EQ(Entries(2)[1], "Shift-F2=shifted");
    // In English the Ctrl prefix is "Ctrl", so Strng-F2.txt is not read and Ctrl-F2 stays empty.
    EXPECT_EQ(Entries(3)[1], "Ctrl-F2=  -");
    EXPECT_EQ(Entries(4)[11], "Alt-F12=alt twelve");
    EXPECT_EQ(List().Label2->text().toStdString(), "Shift-FX");
    EXPECT_EQ(List().windowTitle().toStdString(), "Function key macros");

    // Switching to German refills the list, which now reads the Umsch- and Strng- files, and the
    // labels and title change with it.
    SetLanguage(1);
    EXPECT_EQ(Entries(1)[4], "F5=letter head") << "refilled on the change of language";
    EXPECT_EQ(Entries(2)[1], "Umsch-F2=umgeschaltet");
    EXPECT_EQ(Entries(3)[1], "Strng-F2=gesteuert");
    EXPECT_EQ(Entries(3)[0], "Strng-F1=  -");
    EXPECT_EQ(List().Label3->text().toStdString(), "Strng-FX");
    EXPECT_EQ(List().windowTitle().toStdString(), "Funktionstasten-Makros");
}

TEST_F(FunctionKeyWindows, KeysThatNeverPlayAreShownDisabled)
{
    // Of the 48 keys, only F1 and Alt+F4 are shown without Qt::ItemIsEnabled.
    for (int modifier = 1; modifier <= 4; ++modifier)
        for (int number = 1; number <= 12; ++number) {
            const bool enabled = List().ListBoxes[std::size_t(modifier - 1)]->item(number - 1)->flags() & Qt::ItemIsEnabled;
            EXPECT_EQ(enabled, !(modifier == 1 && number == 1) && !(modifier == 4 && number == 4))
                << modifier << " " << number;
        }
}

TEST_F(FunctionKeyWindows, AClickOnADisabledKeyOpensNoRecorder)
{
    TForm5 &form = List();
    const auto click = [](QListWidget *box, int row) {
        // The click lands at the centre of the row's rectangle in the viewport, and events are
        // then processed so the recorder opens before the checks.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
        QApplication::processEvents();
    };
    for (const int modifier : {1, 4}) {
        QListWidget *box = form.ListBoxes[std::size_t(modifier - 1)];
        click(box, 2);
        // A QPointer becomes null when its recorder is freed, so the checks below can tell whether
        // a new one was made.
        QPointer<TForm6> opened = form.Recorder();
        ASSERT_TRUE(opened) << modifier;
        EXPECT_EQ(opened->windowTitle().toStdString(), modifier == 1 ? "F3" : "Alt-F3");
        opened->close();
        QApplication::processEvents();
        click(box, modifier - 1); // F1 is help, Alt+F4 closes the window
        EXPECT_EQ(form.Recorder(), opened.data())
            << "nothing for the greyed key, not the one still selected " << modifier;
        // The click on the greyed row does not move the selection off row 2 either.
        EXPECT_EQ(box->currentRow(), 2) << modifier;
    }
}

TEST_F(FunctionKeyWindows, TheUsersFolderWinsOverTheProgramsAndIsWhereSavesGo)
{
    QDir(dir.path()).mkpath("program/f-macros");
    // F7 exists only in the program folder; F8 exists in both, and the user's copy uses an
    // upper-case extension.
    Write("program/f-macros/F7.txt", "shipped\n65\n");
    Write("program/f-macros/F8.txt", "shipped eight\n66\n");
    Write("user/f-macros/F8.TXT", "own eight\n67\n");
    EXPECT_EQ(Entries(1)[6], "F7=shipped");
    EXPECT_EQ(Entries(1)[7], "F8=own eight");
    // F7's recorder loads its keys from the program folder's file.
    TForm6 &recorder = Recorder(1, 7);
    EXPECT_EQ(recorder.Keys, (std::vector<int32_t>{65}));
    recorder.Edit1->setText("mine");
    recorder.Button6->click();
    // Saving with OK writes a new file into the user folder and leaves the program folder's file
    // unchanged.
    EXPECT_EQ(ReadBytes(dir.filePath("user/f-macros/F7.txt")), "mine\n65\n");
    EXPECT_EQ(ReadBytes(dir.filePath("program/f-macros/F7.txt")), "shipped\n65\n");
    EXPECT_EQ(Entries(1)[6], "F7=mine");
}

TEST_F(FunctionKeyWindows, ArrowsChooseAndEnterOrSpaceOpenOneRecorderAtATime)
{
    Write("user/f-macros/f5.txt", "letter head\n100013\n65\n");
    TForm5 &form = List();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_EQ(QApplication::focusWidget(), form.ListBox1);
    // F1 is disabled, so the first selectable row is F2, row 1; three Downs then reach F5, row 4.
    EXPECT_EQ(form.ListBox1->currentRow(), 1) << "F1 is help: F2 comes first";
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.ListBox1, Qt::Key_Down);
    EXPECT_EQ(form.Recorder(), nullptr) << "arrows only choose";
    QTest::keyClick(form.ListBox1, Qt::Key_Return);
    QPointer<TForm6> first = form.Recorder();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle().toStdString(), "F5");
    EXPECT_EQ(first->Edit1->text().toStdString(), "letter head");
    // The recorder loads F5's title and key list from f5.txt.
    EXPECT_EQ(first->Keys, (std::vector<int32_t>{100013, 65}));

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.ListBox1->setFocus();
    // Tab moves from the plain list to the Shift list.
    QTest::keyClick(form.ListBox1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ListBox2) << "Tab moves to the next list";
    // Space on the Shift list's first row opens Shift-F1, which is enabled although the plain F1
    // is not; opening it closes and frees the first recorder.
    QTest::keyClick(form.ListBox2, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_FALSE(first) << "the first recorder closed and freed";
    ASSERT_TRUE(form.Recorder());
    EXPECT_EQ(form.Recorder()->windowTitle().toStdString(), "Shift-F1");
    EXPECT_EQ(form.Recorder()->Edit1->text().toStdString(), "") << "never the list's \"  -\"";
}

// Ctrl+Space takes the selection off the key the focus rests on; Enter and
// Space still open its recorder, as a click on it would.
TEST_F(FunctionKeyWindows, EnterOrSpaceOpenTheKeyTheFocusRestsOnAlsoWhenItIsNotSelected)
{
    TForm5 &form = List();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.ListBox1->setFocus();
        // Row 4 is F5; Ctrl+Space then clears the selection but leaves that row current.
        form.ListBox1->setCurrentRow(4);
        QTest::keyClick(form.ListBox1, Qt::Key_Space, Qt::ControlModifier);
        ASSERT_TRUE(form.ListBox1->selectedItems().isEmpty()) << key;
        // The QPointer keeps the previous recorder, or null, so the check below proves each key
        // press opens a new recorder.
        const QPointer<TForm6> before = form.Recorder();
        QTest::keyClick(form.ListBox1, key);
        ASSERT_TRUE(form.Recorder()) << key;
        EXPECT_NE(form.Recorder(), before.data()) << key;
        EXPECT_TRUE(form.Recorder()->isVisible()) << key;
        EXPECT_EQ(form.Recorder()->windowTitle().toStdString(), "F5") << key;
        form.Recorder()->close();
        QApplication::processEvents();
    }
}

TEST_F(FunctionKeyWindows, TheRecordersMessagesToTheMainWindow)
{
    TForm6 &recorder = Recorder(1, 5);
    // The lamp's colour before recording, so it can be compared with the recording colour and
    // checked again after Stop.
    const TColor dim = recorder.Led1->brushColor();
    EXPECT_NE(dim, TColor(0x0000FF));
    // Clears the messages posted while the recorder opened.
    Delivered();

    recorder.Button3->click(); // Stop without Record
    EXPECT_TRUE(Delivered().empty());

    recorder.Button1->click();
    // Record is posted rather than sent, so nothing arrives until events are processed; the lamp
    // then turns to 0x0000FF.
    EXPECT_TRUE(sink.messages.empty()) << "Record is posted";
    EXPECT_EQ(Delivered(), (std::vector<RecordedMessage>{Command(5, 1)}));
    EXPECT_EQ(recorder.Led1->brushColor(), TColor(0x0000FF));
    recorder.Button1->click();
    recorder.Button2->click();
    EXPECT_TRUE(Delivered().empty()) << "neither Record nor Play while recording";

    // The sink hands these keys back when Stop arrives.
    recorded = {104, 105};
    recorder.Button3->click();
    // Stop is sent rather than posted, so the sink has already refilled MacroList when the
    // recorder copies it into Keys.
    EXPECT_EQ(sink.messages, (std::vector<RecordedMessage>{Command(5, 3)})) << "Stop is sent";
    EXPECT_EQ(recorder.Keys, (std::vector<int32_t>{104, 105}));
    EXPECT_EQ(recorder.Led1->brushColor(), dim);
    Delivered();

    MacroList.clear();
    // Play puts the recorder's Keys into the cleared MacroList and then posts 5 with 2.
    recorder.Button2->click();
    EXPECT_EQ(MacroList.items(), (std::vector<int32_t>{104, 105}));
    EXPECT_EQ(Delivered(), (std::vector<RecordedMessage>{Command(5, 2)}));

    recorder.Edit1->setText("greeting");
    std::string titleAtSend;
    int keyAtSend = 0;
    int modifierAtSend = 0;
    // Captured inside the sink's answer, these show that the title, the key number 5 and the
    // modifier 1 are already set when the save message is sent.
    onSaved = [&] {
        titleAtSend = MacroTitle;
        keyAtSend = MacroKeyNumber;
        modifierAtSend = MacroModifier;
    };
    QPointer<TForm6> guard(&recorder);
    recorder.Button6->click();
    EXPECT_EQ(sink.messages, (std::vector<RecordedMessage>{Command(6, 0)})) << "OK is sent";
    EXPECT_EQ(titleAtSend, "greeting");
    EXPECT_EQ(keyAtSend, 5);
    EXPECT_EQ(modifierAtSend, 1);
    // The saved file holds the title line followed by one key per line.
    EXPECT_EQ(ReadBytes(dir.filePath("user/f-macros/F5.txt")), "greeting\n104\n105\n");
    QApplication::processEvents();
    EXPECT_FALSE(guard) << "closed and freed";
}

TEST_F(FunctionKeyWindows, EveryWayOfClosingEndsTheRecording)
{
    const std::vector<std::pair<const char *, std::function<void(TForm6 &)>>> ways = {
        {"Cancel", [](TForm6 &r) { r.Button4->click(); }},
        {"Esc", [](TForm6 &r) { QTest::keyClick(r.Edit1, Qt::Key_Escape); }},
        {"close box", [](TForm6 &r) { r.close(); }},
        {"OK", [](TForm6 &r) { r.Button6->click(); }},
    };
    // Each round opens a fresh F6 recorder and starts recording; whichever way the window is
    // closed, the first message is a sent Stop, 5 with 3, and the recorder does not stay visible.
    for (const auto &[name, closeIt] : ways) {
        TForm6 &recorder = Recorder(1, 6);
        recorder.Button1->click();
        Delivered();
        closeIt(recorder);
        EXPECT_EQ(sink.messages.front(), Command(5, 3)) << name;
        EXPECT_FALSE(List().Recorder() && List().Recorder()->isVisible()) << name;
        Delivered();
    }
}

TEST_F(FunctionKeyWindows, OkWithoutANameAsksWhetherToDelete)
{
    // Each round first rewrites F5 and then clears its name; the queued answer goes to the one
    // question OK asks.
    for (const int answer : {int(mrYes), int(mrNo)}) {
        Write("user/f-macros/F5.txt", "old\n65\n");
        TForm6 &recorder = Recorder(1, 5);
        recorder.Edit1->clear();
        modal.messageAnswers.push_back(answer);
        recorder.Button6->click();
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text.toStdString(),
                  "You have not entered a name for the function. Delete function?");
        modal.messages.clear();
        // Yes deletes the file and empties the entry; No keeps the keys and saves them under the
        // title "without title".
        if (answer == mrYes) {
            EXPECT_FALSE(QFile::exists(dir.filePath("user/f-macros/F5.txt")));
            EXPECT_EQ(MacroTitle, "");
            EXPECT_EQ(Entries(1)[4], "F5=  -");
        } else {
            EXPECT_EQ(ReadBytes(dir.filePath("user/f-macros/F5.txt")), "without title\n65\n");
            EXPECT_EQ(MacroTitle, "without title");
            EXPECT_EQ(Entries(1)[4], "F5=without title");
        }
    }
    // An untouched key without a file: nothing written, nothing asked.
    Recorder(1, 9).Button6->click();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_FALSE(QFile::exists(dir.filePath("user/f-macros/F9.txt")));
    EXPECT_EQ(Entries(1)[8], "F9=  -");
}

TEST_F(FunctionKeyWindows, SavingMakesAMissingFolderAndReportsOneThatCannotBeMade)
{
    // With the user folder removed, saving has to create it again.
    QDir(dir.filePath("user/f-macros")).removeRecursively();
    TForm6 &recorder = Recorder(1, 5);
    recorder.Keys = {104, 105};
    // The line break in the name is saved as a space, so the title stays on one line of the file.
    recorder.Edit1->setText("two\nlines");
    recorder.Button5->click();
    EXPECT_EQ(ReadBytes(dir.filePath("user/f-macros/F5.txt")), "two lines\n104\n105\n");
    EXPECT_TRUE(modal.messages.empty());
    recorder.close();

    // A plain file named "blocked" stands where the folder would have to be, so the folder cannot
    // be made.
    Write("blocked", "a file in the folder's way");
    list->Folders = {Path("blocked/f-macros")};
    TForm6 &second = Recorder(1, 6);
    second.Keys = {104};
    second.Edit1->setText("t");
    second.Button6->click();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Error writing into " + Path("blocked/f-macros"));
    // The error names the folder; no save message is sent, the recorder stays open with its keys,
    // and F6 keeps "  -".
    EXPECT_TRUE(Delivered().empty()) << "no label for a macro that was not saved";
    EXPECT_TRUE(second.isVisible()) << "the keystrokes stay for another try";
    EXPECT_EQ(Entries(1)[5], "F6=  -");
}

TEST_F(FunctionKeyWindows, NamesFollowTheLanguageAtEveryUse)
{
    TForm6 &recorder = Recorder(2, 3);
    EXPECT_EQ(recorder.windowTitle().toStdString(), "Shift-F3");
    recorder.Keys = {104};
    recorder.Edit1->setText("hallo");
    SetLanguage(1);
    // The window title follows the language at once, without reopening.
    EXPECT_EQ(recorder.windowTitle().toStdString(), "Umsch-F3");
    recorder.Button6->click();
    // The file is named in the language current at save time, so only Umsch-F3.txt is written.
    EXPECT_EQ(ReadBytes(dir.filePath("user/f-macros/Umsch-F3.txt")), "hallo\n104\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("user/f-macros/Shift-F3.txt")));
    // FindMacroFile in language 1 finds the file for modifier 2, key 3 in the user folder.
    EXPECT_EQ(FindMacroFile(folders, {2, 3}, 1), Path("user/f-macros/Umsch-F3.txt")) << "playback finds it";
    EXPECT_EQ(Entries(2)[2], "Umsch-F3=hallo");
}

TEST_F(FunctionKeyWindows, AFileOfAnyCaseIsLoadedAndSavedInPlace)
{
    Write("user/f-macros/f5.txt", "letter head\n100013\n65\n");
    TForm6 &recorder = Recorder(1, 5);
    EXPECT_EQ(recorder.Keys, (std::vector<int32_t>{100013, 65}));
    recorder.Keys.push_back(66);
    // Button5 saves into the lower-case file that was loaded.
    recorder.Button5->click();
    EXPECT_EQ(ReadBytes(dir.filePath("user/f-macros/f5.txt")), "letter head\n100013\n65\n66\n");
    // The folder still holds only f5.txt; saving made no second file with different case.
    EXPECT_EQ(QDir(dir.filePath("user/f-macros")).entryList(QDir::Files), QStringList{"f5.txt"});
}

} // namespace
