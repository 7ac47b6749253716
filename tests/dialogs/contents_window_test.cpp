// The contents window: its buttons and the tree talk to the current editor's
// window (here a sink standing for the main window).
#include "dialogs/contents_window.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/recording_sink.h"
#include "wordstar/wordstar_editor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {


// Each heading stores in Qt::UserRole the value that a go-to command carries, so a double-click on
// "2 Mitte" is expected to send 12.
class ContentsWindow : public ::testing::Test {
protected:
    ContentsWindow()
    {
        form.reset(makeComponent<TForm1>());
        // Three headings: their Data is the heading line + 1.
        for (const auto &[text, data] : {std::pair{"1 Anfang", 5}, {"2 Mitte", 12}, {"3 Ende", 30}}) {
            auto *node = new QTreeWidgetItem(form->Outline1, QStringList{QString::fromUtf8(text)});
            node->setData(0, Qt::UserRole, data);
        }
    }
    // The messages are not cleared here, so one call returns everything posted so far; tests that
    // loop clear sink.messages themselves.
    std::vector<RecordedMessage> delivered()
    {
        QApplication::processEvents();
        return sink.messages;
    }
    MainSink sink;
    FakeClipboard clipboard;
    std::unique_ptr<TForm1> form;
};

} // namespace

TEST_F(ContentsWindow, CopyAllTakesTheLevelFromTheFieldThenPosts)
{
    // The empty field, the out-of-range 9, the non-digit x and 0 all fall back to '6'; "3" is
    // kept, and "10" gives '1', its first character.
    const std::vector<std::pair<QString, char>> cases = {
        {"", '6'}, {"9", '6'}, {"x", '6'}, {"0", '6'}, {"3", '3'}, {"10", '1'}};
    for (const auto &[text, level] : cases) {
        sink.messages.clear();
        // Resetting the level to '?' before each click shows that every click writes
        // HeadingCopyLevel rather than keeping an earlier value.
        HeadingCopyLevel = '?';
        form->Edit2->setText(text);
        form->Button5->click();
        EXPECT_EQ(HeadingCopyLevel, level) << text.toStdString();
        // Each click posts exactly one command 8 with parameter 0, whatever level was taken.
        EXPECT_EQ(delivered(), (std::vector<RecordedMessage>{{umEditorCommand, 8, 0}})) << text.toStdString();
    }
}

TEST_F(ContentsWindow, WithoutASelectionNeitherCopyNorDoubleClickDoAnything)
{
    // With no current item, Copy leaves the clipboard alone and the double-click posts nothing,
    // even though the signal names an item: both act on the selection, not on the item the signal
    // carries.
    form->Button4->click();
    emit form->Outline1->itemDoubleClicked(form->Outline1->topLevelItem(1), 0);
    EXPECT_EQ(clipboard.replacements, 0);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(ContentsWindow, ADoubleClickOrEnterSendsTheCursorToTheSelectedHeading)
{
    form->Outline1->setCurrentItem(form->Outline1->topLevelItem(1));
    // The double-click posts command 2 with the heading's data, 12; Down then moves to "3 Ende",
    // and Return posts 2 with 30.
    emit form->Outline1->itemDoubleClicked(form->Outline1->topLevelItem(1), 0);
    form->show();
    QTest::keyClick(form->Outline1, Qt::Key_Down);
    QTest::keyClick(form->Outline1, Qt::Key_Return);
    EXPECT_EQ(delivered(), (std::vector<RecordedMessage>{{umEditorCommand, 2, 12}, {umEditorCommand, 2, 30}}));
    // Return is handled by the tree and does not trigger a default button that would close the
    // form.
    EXPECT_TRUE(form->isVisible()) << "Enter in the tree presses no button";
}

TEST_F(ContentsWindow, CopyPutsTheHeadingOnTheClipboardAsItStands)
{
    // The non-ASCII text shows that the heading reaches the clipboard unchanged; copying posts
    // nothing to the main window.
    form->Outline1->topLevelItem(0)->setText(0, QStringLiteral("1 Größe"));
    form->Outline1->setCurrentItem(form->Outline1->topLevelItem(0));
    form->Button4->click();
    ASSERT_TRUE(clipboard.data);
    EXPECT_EQ(clipboard.data->text(), QStringLiteral("1 Größe"));
    EXPECT_TRUE(delivered().empty());
}

TEST_F(ContentsWindow, RefreshExpandCollapseAndClose)
{
    QTreeWidgetItem *first = form->Outline1->topLevelItem(0);
    auto *child = new QTreeWidgetItem(first, QStringList{"1.1 Teil"});
    form->Outline1->setCurrentItem(child);
    // Button3 collapses the parent of the current child and Button2 expands it again, while the
    // child stays current throughout.
    form->Button3->click();
    EXPECT_FALSE(first->isExpanded());
    form->Button2->click();
    EXPECT_TRUE(first->isExpanded());
    EXPECT_EQ(form->Outline1->currentItem(), child) << "expanding keeps the selection";
    form->show();
    // Button1 posts command 1 and closing posts command 3, both with parameter 0, in that order.
    form->Button1->click();
    form->close();
    EXPECT_EQ(delivered(), (std::vector<RecordedMessage>{{umEditorCommand, 1, 0}, {umEditorCommand, 3, 0}}));
}

TEST_F(ContentsWindow, TheHeadingTheFocusRestsOnIsTheOneEnterTakes)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // When the window is activated, the focus rests on the tree's first heading, so Return alone
    // sends that heading's data, 5.
    ASSERT_TRUE(form->Outline1->hasFocus());
    QTest::keyClick(form->Outline1, Qt::Key_Return);
    EXPECT_EQ(delivered(), (std::vector<RecordedMessage>{{umEditorCommand, 2, 5}}));
}

// Ctrl+Space takes the selection off the heading the focus rests on; Enter
// still goes to that heading, as a double-click on it would.
TEST_F(ContentsWindow, EnterTakesTheHeadingTheFocusRestsOnAlsoWhenItIsNotSelected)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->Outline1->hasFocus());
    QTest::keyClick(form->Outline1, Qt::Key_Down);
    QTest::keyClick(form->Outline1, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(form->Outline1->selectedItems().isEmpty());
    // Enter must act on the current item rather than the empty selection; the expected value 12 is
    // the data of "2 Mitte".
    ASSERT_EQ(form->Outline1->currentItem(), form->Outline1->topLevelItem(1));
    QTest::keyClick(form->Outline1, Qt::Key_Return);
    EXPECT_EQ(delivered(), (std::vector<RecordedMessage>{{umEditorCommand, 2, 12}}));
}
