// The condition chooser: the checked names are the set condition variables.
#include "dialogs/condition_window.h"
#include "tests/support/recording_sink.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ConditionWindow : public ::testing::Test {
protected:
    ConditionWindow()
    {
        IfCondInit();
        ConditionNamesMet = std::make_unique<tWoerterListeIf>();
        for (int i = 0; i < 35; ++i)
            (*ConditionNamesMet)[size_t(i)] = "N" + std::to_string(i + 1);
        form.reset(makeComponent<TForm12>());
    }
    ~ConditionWindow() override { IfCondInit(); }
    std::vector<intptr_t> delivered()
    {
        QApplication::processEvents();
        std::vector<intptr_t> codes = sink.commands();
        sink.messages.clear();
        return codes;
    }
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

} // namespace

TEST_F(ConditionWindow, CheckingSetsExactlyTheCheckedNamesInListOrder)
{
    form->FillList(*ConditionNamesMet);
    EXPECT_EQ(form->CheckListBox1->count(), 30);
    EXPECT_TRUE(delivered().empty()) << "the fill posts nothing";
    form->CheckListBox1->item(4)->setCheckState(Qt::Checked);
    form->CheckListBox1->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"N2", "N5"}));
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126, 126}));
}

TEST_F(ConditionWindow, NamesSetEarlierShowChecked)
{
    ConditionVars[0] = "n3";
    form->FillList(*ConditionNamesMet);
    EXPECT_EQ(form->CheckListBox1->item(2)->checkState(), Qt::Checked);
    form->CheckListBox1->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"N1", "N3"}));
}

TEST_F(ConditionWindow, SpaceTogglesAndClosingTurnsShadingBackOn)
{
    form->FillList(*ConditionNamesMet);
    form->show();
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126}));
    form->CheckListBox1->setFocus();
    form->CheckListBox1->setCurrentRow(1);
    QTest::keyClick(form->CheckListBox1, Qt::Key_Space);
    EXPECT_EQ(setNames(), (std::vector<std::string>{"N2"}));
    QTest::keyClick(form->CheckListBox1, Qt::Key_Space);
    EXPECT_TRUE(setNames().empty());
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126, 126}));
    form->close();
    EXPECT_FALSE(ConditionNamesMet);
    EXPECT_EQ(delivered(), (std::vector<intptr_t>{126}));
}
