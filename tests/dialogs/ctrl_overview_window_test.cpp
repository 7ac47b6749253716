// The Ctrl command overview: the tree, an entry run by double-click or
// Enter, and the keys typed while a submenu is open or after Ctrl+J.
#include "dialogs/ctrl_overview_window.h"
#include "frame/language_texts.h"
#include "tests/support/case_names.h"
#include "tests/support/recording_sink.h"
#include "wordstar/ctrl_commands.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every command run from the overview is posted with this message code, with the key in WParam and
// the open submenu's prefix in LParam.
constexpr int kCtrlCommand = 1026;

class CtrlOverview : public ::testing::Test {
protected:
    CtrlOverview()
    {
        // SetLanguage is global, so the fixture sets language 0 before building the form and sets
        // it back in the destructor.
        SetLanguage(0);
        form.reset(makeComponent<TForm7>());
        form->show();
    }
    ~CtrlOverview() override { SetLanguage(0); }
    // Processes pending events so that posted commands arrive, then clears the sink so each call
    // sees only new messages.
    std::vector<RecordedMessage> Delivered()
    {
        QApplication::processEvents();
        std::vector<RecordedMessage> got = sink.messages;
        sink.messages.clear();
        return got;
    }
    // The node whose text starts with the keys and ": ".
    QTreeWidgetItem *Node(const std::string &keys)
    {
        // The trailing ": " keeps a key such as "^K" from matching "^KB: ...".
        const QString start = QString::fromStdString(keys + ": ");
        // The iterator visits the items inside collapsed submenus too, and the first match wins;
        // if nothing matches, a test failure is recorded and null is returned, so the caller's
        // ASSERT stops the test.
        for (QTreeWidgetItemIterator it(form->Outline1); *it; ++it)
            if ((*it)->text(0).startsWith(start))
                return *it;
        ADD_FAILURE() << "no node " << keys;
        return nullptr;
    }
    // Builds the message a command must post: its key and its submenu prefix under kCtrlCommand.
    static RecordedMessage Run(WPARAM key, LPARAM prefix) { return {kCtrlCommand, key, prefix}; }

    MainSink sink;
    std::unique_ptr<TForm7> form;
};

TEST_F(CtrlOverview, TheTreeHoldsTheSubmenusThenTheOneLetterCommands)
{
    QTreeWidget *tree = form->Outline1;
    // Four submenu nodes come first, then 21 one-letter commands; the child counts 27, 25, 24 and
    // 8 fix the size of each submenu.
    ASSERT_EQ(tree->topLevelItemCount(), 4 + 21);
    const std::vector<std::pair<std::string, int>> submenus = {
        {"Ctrl-K: Block and File Menu", 27}, {"Ctrl-Q: Quick Menu", 25}, {"Ctrl-O: Screen Menu", 24},
        {"Ctrl-P: Toggle/special char Menu", 8}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tree->topLevelItem(i)->text(0).toStdString(), submenus[std::size_t(i)].first);
        EXPECT_EQ(tree->topLevelItem(i)->childCount(), submenus[std::size_t(i)].second);
    }
    EXPECT_EQ(tree->topLevelItem(0)->child(1)->text(0).toStdString(), "^KB: mark block begin");
    EXPECT_EQ(tree->topLevelItem(4)->text(0).toStdString(), "^A: cursor word left");

    // The form is closed, the language is switched and the form is shown again, and the window
    // title, the node texts and the entries inside submenus then read in German.
    form->close();
    SetLanguage(1);
    form->show();
    EXPECT_EQ(form->windowTitle().toStdString(), "Strng Befehls\u00fcbersicht");
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), "Strng-K: Block- und Dateimen\u00fc");
    EXPECT_EQ(tree->topLevelItem(0)->child(9)->text(0).toStdString(), "^KJ: Block in Gro\u00dfbuchstaben");
}

TEST_F(CtrlOverview, OpeningASubmenuShowsOnlyThatOneSelected)
{
    // Opening Ctrl-Q expands its node alone (index 1) and makes it the only selected item;
    // OeffneMenu(0) then clears the selection and collapses that node.
    form->OeffneMenu(pfCtrlQ);
    QTreeWidget *tree = form->Outline1;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tree->topLevelItem(i)->isExpanded(), i == 1) << i;
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(tree->selectedItems()[0], tree->topLevelItem(1));
    form->OeffneMenu(0);
    EXPECT_TRUE(tree->selectedItems().isEmpty());
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
}

// One entry to double-click: the display name, the key text passed to Node(), and the key and
// prefix the entry must post.
struct NodeCase {
    const char *name;
    const char *keys;
    WPARAM key;
    LPARAM prefix;
};

// googletest calls this to print a parameter, so a failure shows the short name instead of raw
// bytes.
void PrintTo(const NodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class CtrlOverviewNodes : public CtrlOverview, public ::testing::WithParamInterface<NodeCase> {};

TEST_P(CtrlOverviewNodes, ADoubleClickRunsTheCommandAndCloses)
{
    // The entry is made current before the double-click, because the handler acts on the current
    // node.
    QTreeWidgetItem *node = Node(GetParam().keys);
    ASSERT_TRUE(node);
    form->Outline1->setCurrentItem(node);
    emit form->Outline1->itemDoubleClicked(node, 0);
    EXPECT_EQ(Delivered(), (std::vector<RecordedMessage>{Run(GetParam().key, GetParam().prefix)}));
    EXPECT_FALSE(form->isVisible());
}

// The cases cover an entry from each submenu and the one-letter ^B, which posts prefix 0.
INSTANTIATE_TEST_SUITE_P(Commands, CtrlOverviewNodes,
                         ::testing::Values(NodeCase{"KB", "^KB", 66, 8704}, NodeCase{"K0", "^K0", 48, 8704},
                                           NodeCase{"Q0", "^Q0", 48, 16896}, NodeCase{"PZ", "^PZ", 90, 131584},
                                           NodeCase{"OA", "^OA", 65, 33280}, NodeCase{"B", "^B", 578, 0}),
                         CaseName());

TEST_F(CtrlOverview, AHeadingOrNothingSelectedRunsNothing)
{
    form->Outline1->setCurrentItem(Node("Ctrl-Q"));
    // Ctrl-Q is a submenu heading, not a command, so ExecuteNode posts nothing; after
    // OeffneMenu(0) nothing is selected, and that runs nothing either, so the form stays open.
    form->ExecuteNode();
    form->OeffneMenu(0);
    form->ExecuteNode();
    EXPECT_TRUE(Delivered().empty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(CtrlOverview, EnterRunsTheSelectedEntry)
{
    form->OeffneMenu(pfCtrlK);
    // After OeffneMenu(pfCtrlK) the selection is on the Ctrl-K heading; two Downs reach its second
    // child, "^KB", as the text check in the first test shows.
    QTest::keyClick(form->Outline1, Qt::Key_Down);
    QTest::keyClick(form->Outline1, Qt::Key_Down);
    QTest::keyClick(form->Outline1, Qt::Key_Return);
    EXPECT_EQ(Delivered(), (std::vector<RecordedMessage>{Run('B', pfCtrlK)}));
    EXPECT_FALSE(form->isVisible());
}

// Ctrl+Space takes the selection off the entry the focus rests on; Enter
// still runs it, as a double-click on it would.
TEST_F(CtrlOverview, EnterRunsTheEntryTheFocusRestsOnAlsoWhenItIsNotSelected)
{
    form->OeffneMenu(pfCtrlK);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->Outline1, Qt::Key_Down);
    QTest::keyClick(form->Outline1, Qt::Key_Down);
    QTest::keyClick(form->Outline1, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(form->Outline1->selectedItems().isEmpty());
    // Enter has to act on the current item, which is still ^KB even though nothing is selected.
    ASSERT_EQ(form->Outline1->currentItem(), Node("^KB"));
    QTest::keyClick(form->Outline1, Qt::Key_Return);
    EXPECT_EQ(Delivered(), (std::vector<RecordedMessage>{Run('B', pfCtrlK)}));
    EXPECT_FALSE(form->isVisible());
}

// One key typed into the tree: the submenu open at the time (0 stands for the state after Ctrl+J),
// the key and modifiers, the messages expected, and whether the form stays visible.
struct TypedCase {
    const char *name;
    int32_t prefix;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<RecordedMessage> posted;
    bool staysOpen;
};

void PrintTo(const TypedCase &c, std::ostream *os)
{
    *os << c.name;
}

class CtrlOverviewTyped : public CtrlOverview, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(CtrlOverviewTyped, RunsTheCommandOfTheOpenSubmenu)
{
    const TypedCase &c = GetParam();
    // The key is typed right after OeffneMenu, with no entry chosen, so only the open prefix and
    // the key decide what is posted.
    form->OeffneMenu(c.prefix);
    QTest::keyClick(form->Outline1, c.key, c.modifiers);
    EXPECT_EQ(Delivered(), c.posted);
    EXPECT_EQ(form->isVisible(), c.staysOpen);
}

// Under Ctrl-Q a digit, a letter and Ctrl with a letter each post the typed key with the Ctrl-Q
// prefix and close the form, while Esc closes it without posting; with prefix 0, a letter, a digit
// and Ctrl with a digit each post one command with prefix 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, CtrlOverviewTyped,
    ::testing::Values(TypedCase{"QThenDigit", pfCtrlQ, Qt::Key_0, Qt::NoModifier, {{kCtrlCommand, 48, 16896}}, false},
                      TypedCase{"QThenLowerB", pfCtrlQ, Qt::Key_B, Qt::NoModifier, {{kCtrlCommand, 66, 16896}}, false},
                      TypedCase{"QThenCtrlC", pfCtrlQ, Qt::Key_C, Qt::ControlModifier, {{kCtrlCommand, 67, 16896}}, false},
                      TypedCase{"QThenEsc", pfCtrlQ, Qt::Key_Escape, Qt::NoModifier, {}, false},
                      TypedCase{"CtrlJThenLetter", 0, Qt::Key_C, Qt::NoModifier, {{kCtrlCommand, 579, 0}}, false},
                      TypedCase{"CtrlJThenDigit", 0, Qt::Key_5, Qt::NoModifier, {{kCtrlCommand, 565, 0}}, false},
                      TypedCase{"CtrlJThenCtrlDigit", 0, Qt::Key_0, Qt::ControlModifier,
                                {{kCtrlCommand, 560, 0}}, false}),
    CaseName());

} // namespace
