// The Ctrl command overview and the function-key macro windows as the
// program runs them: made by their factories, opened by a real editor's
// keys, their messages handled by that editor.
#include "dialogs/ctrl_overview_window.h"
#include "dialogs/function_key_window.h"
#include "dialogs/tool_window_factories.h"
#include "frame/files.h"
#include "frame/key_codes.h"
#include "tests/support/file_bytes.h"
#include "tests/wordstar/wordstar_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// The real delayed prefix help, not the fixture's watched one.
class HelpedEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    int32_t PendingPrefixHelpTicks() const override { return TWordstarEditor::PendingPrefixHelpTicks(); }
    void OpenPendingPrefixHelp() override { TWordstarEditor::OpenPendingPrefixHelp(); }
};

class CommandWindowsWithEditor : public WordstarTest {
protected:
    // Reset comes before the factories are installed, so each test builds its own overview and
    // function-key windows. The main form is set before the editor is made on it. The folder is
    // set before LoadSettings, so settings and macros come from this run's folder. The macro list
    // and any saved f-macros folder are cleared, so every test starts with no macros.
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        ToolWindows().Reset();
        InstallToolWindowFactories();
        form = new tEditorForm;
        setApplicationMainForm(form);
        e = MakeEditor<HelpedEditor>(form);
        // The windows keep their macros where the program does: in the
        // settings folder of this run (a temporary one).
        e->folder = GetDataDirectory();
        e->LoadSettings();
        modal.messages.clear();
        MacroList.clear();
        QDir(QString::fromStdString(e->folder + "f-macros")).removeRecursively();
    }
    // The main form is unset before the form is deleted, and the macro folder and windows are
    // cleared, so the next test's SetUp starts from nothing.
    void TearDown() override
    {
        QDir(QString::fromStdString(e->folder + "f-macros")).removeRecursively();
        ToolWindows().Reset();
        setApplicationMainForm(nullptr);
        delete form;
        MacroList.clear();
        WordstarTest::TearDown();
    }
    // Writes the bytes to a file in the fixture's folder and applies that path's profile before
    // loading. Because this is a void helper, a failed ASSERT returns only from the helper, not
    // from the test.
    void Open(const std::string &name, const std::string &bytes)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        WriteFile(path.toStdString(), bytes);
        e->ApplyProfile(path, false, true);
        ASSERT_TRUE(e->LoadFromFile(path));
    }
    void Key(TCommandCode code) { e->KeyPressed(code, 1); }
    // Editor line numbers start at 1 and run through LineCount inclusive.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= e->LineCount(); ++n)
            lines.push_back(e->GetLineTextByNumber(n));
        return lines;
    }
    tEditorForm *form = nullptr;
    HelpedEditor *e = nullptr;
};

// After ^Q, nothing opens until the editor's own delayed help fires.
TEST_F(CommandWindowsWithEditor, APausedPrefixOpensTheOverviewWhereTheNextKeyRunsTheCommand)
{
    Open("doc.txt", "one\r\ntwo\r\nthree");
    Key(kcCtrl + 'Q');
    // Runs PrefixHelpDelay()+2 ticks, counting 0 through delay+1, so the help is open even if it
    // fires on the tick after the delay.
    for (int tick = 0; tick <= e->Profile().PrefixHelpDelay() + 1; ++tick)
        e->TimerTick();
    auto *overview = dynamic_cast<TForm7 *>(ToolWindows().CtrlOverview.Get());
    ASSERT_TRUE(overview);
    ASSERT_TRUE(overview->isVisible());
    ASSERT_EQ(overview->Outline1->selectedItems().size(), 1);
    // The pending ^Q prefix preselects its entry in the outline.
    EXPECT_EQ(overview->Outline1->selectedItems()[0]->text(0).toStdString(), "Ctrl-Q: Quick Menu");
    QTest::keyClick(overview->Outline1, Qt::Key_C);
    QApplication::processEvents();
    EXPECT_FALSE(overview->isVisible());
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 6})) << "^QC: the end of the document";
}

// Unlike the paused prefix, Ctrl-J opens the overview at once with no entry selected. A plain
// letter then acts as that Ctrl command: from the start position {1,1}, ^D moves to {1,2}.
TEST_F(CommandWindowsWithEditor, CtrlJThenALetterRunsItsOneLetterCommand)
{
    Open("doc.txt", "one\r\ntwo\r\nthree");
    Key(kcCtrl + 'J');
    auto *overview = dynamic_cast<TForm7 *>(ToolWindows().CtrlOverview.Get());
    ASSERT_TRUE(overview && overview->isVisible());
    EXPECT_TRUE(overview->Outline1->selectedItems().isEmpty());
    QTest::keyClick(overview->Outline1, Qt::Key_D);
    QApplication::processEvents();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 2})) << "^D: one character right";
}

TEST_F(CommandWindowsWithEditor, CtrlJThenADigitGoesToThatMarker)
{
    Open("doc.txt", "one\r\ntwo\r\nthree");
    ASSERT_TRUE(e->SetMarker(5, TEditorPos{3, 4}));
    Key(kcCtrl + 'J');
    auto *overview = dynamic_cast<TForm7 *>(ToolWindows().CtrlOverview.Get());
    ASSERT_TRUE(overview && overview->isVisible());
    QTest::keyClick(overview->Outline1, Qt::Key_5);
    QApplication::processEvents();
    EXPECT_FALSE(overview->isVisible());
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 4})) << "Ctrl+5: marker 5";
}

// Esc opens the function-key list. Three Down presses reach the F5 row, which is the same item(4)
// checked after saving. Return opens the recorder for that key.
TEST_F(CommandWindowsWithEditor, EscRecordInTheDocumentStopOkThenTheKeyPlaysIt)
{
    Open("doc.txt", "text");
    Key(VK_ESCAPE);
    auto *list = dynamic_cast<TForm5 *>(ToolWindows().FunctionKeys.Get());
    ASSERT_TRUE(list && list->isVisible());
    list->ListBox1->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list->ListBox1, Qt::Key_Down);
    EXPECT_EQ(list->ListBox1->currentItem()->text().toStdString(), "F5=  -");
    QTest::keyClick(list->ListBox1, Qt::Key_Return);
    TForm6 *recorder = list->Recorder();
    ASSERT_TRUE(recorder);
    recorder->Edit1->setText("Greeting");
    recorder->Button1->click();
    QApplication::processEvents();
    // Button1 starts recording, and the typed "hi" is both inserted and recorded as character
    // codes 104 and 105. Button3 stops recording, and Button6 saves.
    ASSERT_TRUE(e->MacroRecording);
    for (char ch : std::string("hi"))
        e->CharTyped(ch, 1);
    recorder->Button3->click();
    EXPECT_FALSE(e->MacroRecording);
    EXPECT_EQ(recorder->Keys, (std::vector<int32_t>{104, 105}));
    recorder->Button6->click();
    QApplication::processEvents();
    // The saved file holds the name line, then one code per line.
    EXPECT_EQ(ReadBytes(QString::fromStdString(e->folder + "f-macros/F5.txt")), "Greeting\n104\n105\n");
    EXPECT_EQ(list->ListBox1->item(4)->text().toStdString(), "F5=Greeting");
    // VK_F1+4 is F5. The cursor sits after the typed "hi", so playing the macro inserts a second
    // "hi" there, giving "hihitext".
    Key(VK_F1 + 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"hihitext"}));
}

// ListBox2 row 2 is the key pressed later as kcShift+VK_F1+2. The language changes after recording
// but before saving, so the file name and the list label use that language's key name, Umsch-F3.
TEST_F(CommandWindowsWithEditor, AMacroSavedAfterAChangeOfLanguagePlaysInThatLanguage)
{
    Open("doc.txt", "text");
    Key(VK_ESCAPE);
    auto *list = dynamic_cast<TForm5 *>(ToolWindows().FunctionKeys.Get());
    ASSERT_TRUE(list);
    list->ListBox2->setCurrentRow(2);
    QTest::keyClick(list->ListBox2, Qt::Key_Return);
    TForm6 *recorder = list->Recorder();
    ASSERT_TRUE(recorder);
    recorder->Button1->click();
    QApplication::processEvents();
    char ch = 'z';
    e->CharTyped(ch, 1);
    recorder->Button3->click();
    SetLanguage(1);
    recorder->Edit1->setText("zett");
    recorder->Button6->click();
    QApplication::processEvents();
    EXPECT_EQ(ReadBytes(QString::fromStdString(e->folder + "f-macros/Umsch-F3.txt")), "zett\n122\n");
    EXPECT_EQ(list->ListBox2->item(2)->text().toStdString(), "Umsch-F3=zett");
    Key(kcShift + VK_F1 + 2);
    // One 'z' from recording plus one 'z' from playback, before the original text.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"zztext"}));
}

// Space opens the recorder just as Return does. Closing the recorder mid-recording must end the
// editor's recording.
TEST_F(CommandWindowsWithEditor, ClosingTheRecorderWhileRecordingLeavesTheDocumentFreeToClose)
{
    Open("doc.txt", "text");
    Key(VK_ESCAPE);
    auto *list = dynamic_cast<TForm5 *>(ToolWindows().FunctionKeys.Get());
    ASSERT_TRUE(list);
    list->ListBox2->setCurrentRow(2);
    QTest::keyClick(list->ListBox2, Qt::Key_Space);
    ASSERT_TRUE(list->Recorder());
    list->Recorder()->Button1->click();
    QApplication::processEvents();
    ASSERT_TRUE(e->MacroRecording);
    list->Recorder()->close();
    EXPECT_FALSE(e->MacroRecording);
}

} // namespace
