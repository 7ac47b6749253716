// The condition chooser: the checked names are the set condition variables.
#include "dialogs/condition_window.h"
#include "tests/support/recording_sink.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ConditionWindow : public ::testing::Test {
protected:
    ConditionWindow()
    {
        // IfCondInit runs here and again in the destructor, so condition names set by one test do
        // not carry into the next; the first test relies on starting with none set.
        IfCondInit();
        // Thirty-five names "N1" to "N35" are met, but fill() lists only the first 30 of them.
        ConditionNamesMet = std::make_unique<tWoerterListeIf>();
        for (int i = 0; i < 35; ++i)
            (*ConditionNamesMet)[size_t(i)] = "N" + std::to_string(i + 1);
        form.reset(makeComponent<TForm12>());
    }
    ~ConditionWindow() override { IfCondInit(); }
    // Pending events are processed first so that queued commands are counted, then the sink is
    // cleared so each call reports only what arrived since the previous call.
    std::vector<intptr_t> delivered()
    {
        QApplication::processEvents();
        std::vector<intptr_t> codes = sink.commands();
        sink.messages.clear();
        return codes;
    }
    // Only non-empty slots of ConditionVars count as set, and they are read in slot order, which
    // is what lets the tests check the order of the names.
    std::vector<std::string> setNames() const
    {
        std::vector<std::string> names;
        for (const std::string &name : ConditionVars)
            if (!name.empty())
                names.push_back(name);
        return names;
    }
    MainSink sink;
    std::unique_ptr<TForm12> form;
};

// As the editor fills it: the first 30 names met, signals blocked, each
// checked when it is set.
void fill(TForm12 &form, const tWoerterListeIf &met)
{
    QListWidget *list = form.ConditionList();
    // Blocking the list's signals keeps the initial setCheckState calls from reaching the window's
    // change handler, so the fill sets no names and posts nothing.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < 30; ++i) {
        auto *item = new QListWidgetItem(QString::fromStdString(met[size_t(i)]), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The second test sets "n3" and still gets row 2 checked, so FindCondition matches "N3"
        // without regard to case.
        item->setCheckState(FindCondition(met[size_t(i)], ConditionVars) ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace

// Row 4 is checked before row 1, yet the names come back as N2 then N5: they follow the list rows,
// not the order of the clicks, and each check posts one 126.
TEST_F(ConditionWindow, CheckingSetsExactlyTheCheckedNamesInListOrder)
{
    fill(*form, *ConditionNamesMet);
    EXPECT_EQ(form->CheckListBox1->count(), 30);
    EXPECT_TRUE(delivered().empty()) << "the fill posts nothing";
    form->CheckListBox1->item(4)->setCheckState(Qt::Checked);
    form->CheckListBox1->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"N2", "N5"}));
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126, 126}));
}

TEST_F(ConditionWindow, ANameSetEarlierStaysSetWhenAnotherIsChecked)
{
    // The name is set in lower case before the fill; checking N1 afterwards adds to it instead of
    // replacing it, and the result holds "N3" as the list spells it.
    ConditionVars[0] = "n3";
    fill(*form, *ConditionNamesMet);
    EXPECT_EQ(form->CheckListBox1->item(2)->checkState(), Qt::Checked);
    form->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"N1", "N3"}));
}

TEST_F(ConditionWindow, SpaceTogglesAndClosingTurnsShadingBackOn)
{
    fill(*form, *ConditionNamesMet);
    form->show();
    // Showing the form posts one 126 by itself; it is collected here so that the key presses after
    // it are counted apart.
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126}));
    form->CheckListBox1->setFocus();
    form->CheckListBox1->setCurrentRow(1);
    // Space toggles the current row: the first press sets N2, the second clears it again, and each
    // press posts one 126.
    QTest::keyClick(form->CheckListBox1, Qt::Key_Space);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"N2"}));
    QTest::keyClick(form->CheckListBox1, Qt::Key_Space);
    EXPECT_TRUE(setNames().empty());
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126, 126}));
    // Closing frees the list that ConditionNamesMet held and posts one more 126.
    form->close();
    EXPECT_FALSE(ConditionNamesMet);
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126}));
}
