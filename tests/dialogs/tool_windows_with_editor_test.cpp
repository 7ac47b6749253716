// The tool windows as the program runs them: made by their factories,
// launched by a real editor in its document window, their messages handled
// by that editor.
#include "dialogs/condition_window.h"
#include "dialogs/contents_window.h"
#include "dialogs/export_options_dialog.h"
#include "dialogs/locate_window.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/tool_window_factories.h"
#include "dialogs/undo_slider.h"
#include "frame/radio_group.h"
#include "tests/support/key_script.h"
#include "tests/wordstar/wordstar_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// LaunchedEditor only counts calls to RebuildMenus, and it makes AskTxtExportOptions reachable
// from the tests.
class LaunchedEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    using TestWordstarEditor::AskTxtExportOptions;
    void RebuildMenus() override { ++menuRebuilds; }
    int menuRebuilds = 0;
};

class ToolWindowsWithEditor : public WordstarTest {
protected:
    // The steps run in this order: English is marked, the tool window registry is emptied, and the
    // real factories are installed so that the Show calls build the actual windows. Next,
    // condition state is reset and the editor form becomes the application's main form. Last, the
    // settings are loaded and earlier message boxes are cleared so that each test only sees its
    // own.
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        ToolWindows().Reset();
        InstallToolWindowFactories();
        IfCondInit();
        form = new tEditorForm;
        setApplicationMainForm(form);
        e = MakeEditor<LaunchedEditor>(form);
        e->LoadSettings();
        modal.messages.clear();
    }
    // The registry is emptied first. The main form is then cleared and deleted, and condition
    // state is reset again so that nothing from this test reaches the next one.
    void TearDown() override
    {
        ToolWindows().Reset();
        setApplicationMainForm(nullptr);
        delete form;
        IfCondInit();
        WordstarTest::TearDown();
    }
    // The bytes are written to a file in the fixture's directory. The profile for that path is
    // applied, and then the file is loaded. A failed load ASSERT ends only this helper, so the
    // caller goes on running.
    void Open(const std::string &name, const std::string &bytes)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        WriteFile(path.toStdString(), bytes);
        e->ApplyProfile(path, false, true);
        ASSERT_TRUE(e->LoadFromFile(path));
    }
    tEditorForm *form = nullptr;
    LaunchedEditor *e = nullptr;
};

} // namespace

TEST_F(ToolWindowsWithEditor, TheUndoSliderUndoesAllAndTheEditorPaintsAgain)
{
    Open("notes.txt", "start\r\n");
    PlayKeys(*e, "'one two three '");
    ASSERT_GT(e->UndoCount(), 0);
    // The scripted answer moves the slider to 0 and confirms with Button1. It returns the dialog's
    // own result, so the editor sees the real outcome of the slide.
    modal.dialogAnswers.push_back([](QDialog &dialog) {
        auto &slider = static_cast<TForm8 &>(dialog);
        slider.ScrollBar1->setValue(0);
        slider.Button1->click();
        return dialog.result();
    });
    e->ShowUndoDialog();
    EXPECT_EQ(e->GetLineTextByNumber(1), "start");
    // UpdateCount of 0 and a cleared UndoSliderMoving show that the paint suppression held during
    // the slide has ended once the dialog closes.
    EXPECT_EQ(e->UpdateCount, 0) << "the slide ended with the dialog";
    EXPECT_FALSE(UndoSliderMoving);
}

TEST_F(ToolWindowsWithEditor, TheLocatedWordsAreHighlightedOnlyWhileTheLocateWindowIsOpen)
{
    Open("notes.txt", "the quick fox\r\n");
    const auto background = [this](int column) {
        TColorArray colours{};
        TAttributeArray attrs{};
        e->GetLineColors(e->LineByNumber(1), colours, 20, 1, attrs);
        return colours[std::size_t(column)].Background;
    };
    e->ShowLocateDialog();
    auto *locate = dynamic_cast<TForm11 *>(ToolWindows().Locate.Get());
    ASSERT_TRUE(locate);
    locate->LocateEdit1->setText("fox");
    // processEvents runs first because the highlight only shows after the text change has been
    // handled.
    QApplication::processEvents();
    EXPECT_EQ(background(11), 15) << "the first word, while the window is open";
    EXPECT_EQ(background(10), 1);
    // Closing the window clears the highlight on the next event pass. Showing it again with the
    // same text puts the highlight back.
    locate->close();
    QApplication::processEvents();
    EXPECT_EQ(background(11), 1) << "the close ends the highlighting";
    e->ShowLocateDialog();
    QApplication::processEvents();
    EXPECT_EQ(background(11), 15) << "shown again, with its words";
    locate->close();
    QApplication::processEvents();
}

TEST_F(ToolWindowsWithEditor, TheContentsWindowOpenedFromASecondViewOutlivesThatView)
{
    // The two ".1" lines give the contents tree two top-level headings.
    Open("doc.ws", ".1\r\nFirst\r\n\r\n.1\r\nSecond\r\n");
    TWordstarEditor *second = e->OpenAdditionalView();
    second->ShowContents(false);
    QPointer<QWidget> contents = ToolWindows().Contents.Widget();
    ASSERT_TRUE(contents);
    ASSERT_TRUE(second->Form->close());
    // Posted deferred deletes are flushed so that a window deleted together with the view would
    // already be gone. The QPointer would then be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(contents) << "the window is kept when the view it came from closes";
    EXPECT_TRUE(contents->isVisible());
    EXPECT_EQ(ToolWindows().Contents.Get()->ContentsTree()->topLevelItemCount(), 2);
    e->ShowContents(false);
    EXPECT_EQ(ToolWindows().Contents.Widget(), contents.data()) << "and shown again from the first";
}

// The jump after the view that opened the window has closed goes to the
// first window at once, not only at a second Enter.
TEST_F(ToolWindowsWithEditor, TheContentsWindowsFirstJumpAfterItsViewClosedReachesTheFirstWindow)
{
    Open("chapters.ws", ".1\r\nIntro\r\nsome text\r\n.1\r\nMiddle\r\nmore text\r\n");
    form->show();
    TWordstarEditor *second = e->OpenAdditionalView();
    PlayKeys(*second, "^OC");
    QTreeWidget *tree = ToolWindows().Contents.Get()->ContentsTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(second->CursorLineNo, 5) << "the second view went to the second heading";
    ASSERT_EQ(e->CursorLineNo, 1);

    // The QPointer watches the second view so that its deletion by ^KQ can be confirmed once the
    // deferred deletes have been flushed.
    QPointer<TWordstarEditor> closing = second;
    PlayKeys(*second, "^KQ");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(closing) << "^KQ closed the second view";
    QTest::keyClick(tree, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(e->CursorLineNo, 5) << "the first Enter jumps";
    EXPECT_EQ(e->CursorCol, 1);
    EXPECT_EQ(e->ActiveView(), e);
    // The top line works out so that the cursor stays on its screen row. For example, ScreenRow 3
    // gives a top line of 3.
    EXPECT_EQ(e->TopLineNo(), 5 - e->ScreenRow + 1);
    e->CheckInvariants("after the jump");
}

TEST_F(ToolWindowsWithEditor, TheConditionChooserSetsTheCheckedNamesAndItsCloseEndsTheCollection)
{
    // Thirty-five .IF blocks with the names C1 to C35 are built, and the chooser is expected to
    // list 30 of them.
    std::string text;
    for (int i = 1; i <= 35; ++i)
        text += ".IF C" + std::to_string(i) + "\r\nx\r\n.EN\r\n";
    Open("doc.ws", text);
    e->ShowIfConditionsDialog();
    auto *chooser = dynamic_cast<TForm12 *>(ToolWindows().Conditions.Get());
    ASSERT_TRUE(chooser);
    ASSERT_EQ(chooser->CheckListBox1->count(), 30);
    // Checking items 1 and 4 (C2 and C5) fills the condition slots in list order, and the next
    // slot stays empty. ConditionNamesMet stays true only until the close is processed.
    chooser->CheckListBox1->item(1)->setCheckState(Qt::Checked);
    chooser->CheckListBox1->item(4)->setCheckState(Qt::Checked);
    EXPECT_EQ(ConditionVars[0], "C2");
    EXPECT_EQ(ConditionVars[1], "C5");
    EXPECT_EQ(ConditionVars[2], "");
    EXPECT_TRUE(ConditionNamesMet);
    chooser->close();
    QApplication::processEvents();
    EXPECT_FALSE(ConditionNamesMet);
}

TEST_F(ToolWindowsWithEditor, TheExportOptionsComeFromTheDialogOnlyWhenConfirmed)
{
    TxtExportOptions options;
    // The script checks CheckBox3 and presses Button2. The returned result is what makes the
    // editor copy the options.
    modal.dialogAnswers.push_back([](QDialog &dialog) {
        auto &f = static_cast<TForm2 &>(dialog);
        f.CheckBox3->setChecked(true);
        f.Button2->click();
        return dialog.result();
    });
    EXPECT_TRUE(e->AskTxtExportOptions(options));
    EXPECT_TRUE(options.ExportOwnTxt);
    EXPECT_TRUE(options.SnowToTilde);
    TxtExportOptions untouched;
    // No scripted answer is left for the second call, so the dialog ends cancelled and the options
    // keep their defaults.
    EXPECT_FALSE(e->AskTxtExportOptions(untouched)) << "no answer: cancelled";
    EXPECT_FALSE(untouched.ExportOwnTxt);
}

TEST_F(ToolWindowsWithEditor, TheSettingsNotebookChangesTheProfileTheEditorAppliesAndSaves)
{
    Open("notes.txt", "start\r\n");
    ASSERT_EQ(e->ProfileIndex(), 1);
    ASSERT_FALSE(e->NoReformat);
    const std::string before = ReadFile(SettingsFile());
    // The settings file size is fixed. It must be the same after the save.
    ASSERT_EQ(before.size(), 29088u);

    // A change, then the close box answered No: nothing stays, nothing is written.
    modal.dialogAnswers.push_back([this](QDialog &dialog) {
        auto &f = static_cast<TForm9 &>(dialog);
        f.RadioGroup2->Button(wmNone)->click();
        modal.messageAnswers.push_back(mrNo);
        f.reject();
        return dialog.result();
    });
    e->ShowSettingsDialog();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(e->NoReformat);
    EXPECT_EQ(e->menuRebuilds, 0);
    EXPECT_EQ(ReadFile(SettingsFile()), before);

    modal.dialogAnswers.push_back([](QDialog &dialog) {
        auto &f = static_cast<TForm9 &>(dialog);
        f.RadioGroup2->Button(wmNone)->click();
        // Button2 confirms the change. The view takes its profile again and the menus are rebuilt
        // once. The file is written only after the posted events have been flushed.
        f.Button2->click();
        return dialog.result();
    });
    e->ShowSettingsDialog();
    EXPECT_TRUE(e->NoReformat) << "the view took its profile again";
    EXPECT_EQ(e->menuRebuilds, 1);
    QCoreApplication::sendPostedEvents();
    const std::string after = ReadFile(SettingsFile());
    ASSERT_EQ(after.size(), 29088u);
    EXPECT_EQ(after.substr(4368, 4), std::string("\x03\0\0\0", 4)) << "profile 1's wrap mode";
    // Each ShowSettingsDialog records one dialog. The No question recorded no dialog.
    EXPECT_EQ(modal.dialogs.size(), 2u);
}
