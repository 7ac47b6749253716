// The undo slider's messages, sent to a sink that counts the editor's held
// updates as the editor does (110 holds them, 111 lets them go).
#include "dialogs/undo_slider.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {


// Builds an expected editor command; the hold (110) and the release (111) carry no value, so it
// defaults to 0.
RecordedMessage command(int code, LPARAM value = 0)
{
    return {umEditorCommand, code, value};
}

class UndoSlider : public ::testing::Test {
protected:
    // Each test gets a fresh form with 30 undo records, so the slider runs from 0 to 30 and starts
    // at 30.
    UndoSlider()
    {
        form.reset(makeComponent<TForm8>());
        form->SetUndoCount(30);
    }
    // What the last step sent; sent messages arrive before the step returns.
    std::vector<RecordedMessage> sent()
    {
        // Copying and then clearing means each call returns only what arrived since the previous
        // one.
        std::vector<RecordedMessage> messages = sink.messages;
        sink.messages.clear();
        return messages;
    }
    MainSink sink;
    // Bound to the sink's counter, which 110 raises and 111 lowers; 0 means the editor holds no
    // updates.
    int &updates = sink.updateCount;
    std::unique_ptr<TForm8> form;
};

} // namespace

TEST_F(UndoSlider, ASlideHoldsTheEditorUntilTheSliderLosesTheFocus)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_TRUE(form->ScrollBar1->hasFocus()) << "the slider takes the focus on showing";
    EXPECT_TRUE(sent().empty()) << "opening sends nothing";

    form->ScrollBar1->setValue(25);
    // The first move holds the editor and then sends the step as 10000 plus the change: 25 - 30 =
    // -5 gives 9995, and 28 - 25 = +3 gives 10003.
    EXPECT_EQ(sent(), (std::vector<RecordedMessage>{command(110), command(109, 9995)}));
    form->ScrollBar1->setValue(28);
    EXPECT_EQ(sent(), (std::vector<RecordedMessage>{command(109, 10003)}));
    form->Button1->setFocus();
    // Moving the focus away ends the slide with one release, which balances the single hold.
    EXPECT_EQ(sent(), (std::vector<RecordedMessage>{command(111)}));
    EXPECT_EQ(updates, 0);
    form->ScrollBar1->setValue(27);
    EXPECT_EQ(sent(), (std::vector<RecordedMessage>{command(109, 9999)}));
    form->ScrollBar1->setValue(26);
    EXPECT_EQ(sent(), (std::vector<RecordedMessage>{command(110), command(109, 9999)}));
    EXPECT_EQ(form->findChild<QLabel *>("Label1")->text(), "26");
    // Label1 shows the position, and Label2 shows the record count after "max".
    EXPECT_EQ(form->findChild<QLabel *>("Label2")->text(), "max30");
    form->close();
    // The move to 26 held the editor again; closing releases that hold, so the count returns to 0.
    EXPECT_EQ(updates, 0);
}

TEST_F(UndoSlider, WhateverClosesItEndsAnOpenSlide)
{
    const std::vector<std::pair<const char *, std::function<void(TForm8 &)>>> ways = {
        {"OK", [](TForm8 &f) { f.Button1->click(); }},
        {"Enter", [](TForm8 &f) { QTest::keyClick(f.ScrollBar1, Qt::Key_Return); }},
        {"Esc", [](TForm8 &f) { QTest::keyClick(f.ScrollBar1, Qt::Key_Escape); }},
        {"close box", [](TForm8 &f) { f.close(); }},
    };
    for (const auto &[name, closeIt] : ways) {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Moved by the keys, so no focus is lost before the close.
        QTest::keyClick(form->ScrollBar1, Qt::Key_PageUp);
        // PageUp moves one step up and Down moves one step back; only the first of the two moves
        // holds the editor, so the count is 1 whichever way closes it.
        QTest::keyClick(form->ScrollBar1, Qt::Key_Down);
        EXPECT_EQ(updates, 1) << name;
        closeIt(*form);
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(updates, 0) << name;
        EXPECT_EQ(sink.commands().back(), 111) << name;
        // Cleared so the next way's check sees only its own messages.
        sink.messages.clear();
    }
}

TEST_F(UndoSlider, ReopeningAfterFewerRecordsUndoesNothing)
{
    ScriptedModalDriver modal;
    // The answer moves the slider although the form is never really shown, which leaves the hold
    // from that move open.
    modal.dialogAnswers.push_back([this](QDialog &) {
        form->ScrollBar1->setValue(25);
        return int(mrOK);
    });
    modalDriver().showDialog(*form);
    sink.messages.clear();
    // Setting a smaller count ends the open slide with a single 111 before anything else.
    form->SetUndoCount(23);
    EXPECT_EQ(updates, 0) << "a slide left open by a run never shown ends before the next";
    EXPECT_EQ(sink.commands(), (std::vector<intptr_t>{111}));
    sink.messages.clear();
    modal.dialogAnswers.push_back([this](QDialog &) {
        // The position is put at the new count, which is also the maximum, so the reopening moves
        // nothing and sends nothing.
        EXPECT_EQ(form->ScrollBar1->value(), 23);
        EXPECT_EQ(form->ScrollBar1->maximum(), 23);
        return int(mrOK);
    });
    modalDriver().showDialog(*form);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(UndoSlider, TheKeysMoveTheSlider)
{
    form->show();
    form->ScrollBar1->setFocus();
    // The bar has no page: the page keys move one step, as the arrows do.
    const std::vector<std::pair<Qt::Key, int>> keys = {
        {Qt::Key_Up, 29},     {Qt::Key_Home, 0}, {Qt::Key_PageDown, 1}, {Qt::Key_PageDown, 2},
        {Qt::Key_PageUp, 1},  {Qt::Key_End, 30}, {Qt::Key_Down, 30},    {Qt::Key_PageUp, 29}};
    // Up lowers the value and Down raises it; Home goes to 0 and End to 30, and Down at 30 stays
    // at 30.
    for (const auto &[key, position] : keys) {
        QTest::keyClick(form->ScrollBar1, key);
        EXPECT_EQ(form->ScrollBar1->value(), position) << key;
    }
    form->close();
}

TEST_F(UndoSlider, TheThumbIsSmallWhateverTheCount)
{
    for (const int count : {3, 30}) {
        form->SetUndoCount(count);
        form->show();
        QScrollBar *bar = form->ScrollBar1;
        // The option copies the bar's range and steps because the style sizes the thumb from them.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        QStyle *style = bar->style();
        const QRect groove = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const QRect thumb = style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        ASSERT_EQ(bar->maximum(), count);
        ASSERT_GT(groove.height(), 100) << count;
        // This must hold for both 3 and 30 records: the thumb takes less than a third of a groove
        // that is over 100 pixels tall.
        EXPECT_LT(thumb.height() * 3, groove.height()) << "a thumb of " << thumb.height() << " in " << groove.height()
                                                       << " for " << count;
        form->close();
    }
}
