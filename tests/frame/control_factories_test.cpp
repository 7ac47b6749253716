/*
 * Tests the helpers that create controls with y measured upward from the parent's bottom edge to
 * the control's bottom, so the Qt top is parent height − y − height. On a 310-high form, a label
 * at y 10 and 30 high starts at 270. PlaceControlTopDown keeps ordinary Qt coordinates, and inside
 * a group box the bottom is that of its client area.
 */
#include "frame/control_factories.h"
#include "frame/modal.h"
#include "frame/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ControlFactories, PositionsAreMeasuredFromTheBottom)
{
    QWidget form;
    form.resize(430, 310);
    QLabel *label = InsertLabel(&form, 20, 10, 100, 30, "Text");
    EXPECT_EQ(label->geometry(), QRect(20, 270, 100, 30));
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    TBitBtn *button = InsertBitBtn(&form, 5, 0, 90, 30, bkCancel, "&Stop", "Stops it");
    // The top is 310 − 0 − 30 = 280.
    EXPECT_EQ(button->geometry(), QRect(5, 280, 90, 30));
    EXPECT_EQ(button->text(), "&Stop"); // the caption given wins over the kind's
    EXPECT_EQ(button->ModalResult, mrCancel);
    EXPECT_EQ(button->toolTip(), "Stops it");

    QComboBox *list = InsertComboBox(&form, 0, 100, 50, 20, csDropDownList);
    EXPECT_FALSE(list->isEditable());
    EXPECT_TRUE(InsertComboBox(&form, 0, 100, 50, 20, csDropDown)->isEditable());

    SetBottom(label, 50);
    // SetBottom keeps the height, giving 310 − 50 − 30 = 230; PlaceControl below gives 310 − 2 − 4
    // = 304.
    EXPECT_EQ(label->geometry(), QRect(20, 230, 100, 30));
    PlaceControl(label, 1, 2, 3, 4);
    EXPECT_EQ(label->geometry(), QRect(1, 304, 3, 4));
    PlaceControlTopDown(label, 1, 2, 3, 4);
    EXPECT_EQ(label->geometry(), QRect(1, 2, 3, 4));
}

TEST(ControlFactories, InsideAGroupTheClientAreaLiesBelowTheTitle)
{
    QWidget form;
    form.resize(430, 310);
    QGroupBox *group = InsertGroupBox(&form, 20, 170, 180, 75, "Options");
    EXPECT_EQ(group->geometry(), QRect(20, 65, 180, 75));
    const QRect client = ClientRectOf(group);
    EXPECT_GT(client.top(), 0);
    EXPECT_LT(client.height(), 75);
    // A bottom y of client.height() − 30 with height 20 puts the top 10 below the client area's
    // top: client.height() − (client.height() − 30) − 20 = 10.
    QCheckBox *box = InsertCheckBox(group, 15, client.height() - 30, 160, 20, "Case", "");
    EXPECT_EQ(box->geometry(), QRect(client.left() + 15, client.top() + 10, 160, 20));
}

TEST(ControlFactories, AWindowIsPlacedOnTheScreen)
{
    QWidget window;
    PlaceControl(&window, 10, 20, 300, 200);
    // A top-level window counts from the bottom of its screen instead of a parent.
    EXPECT_EQ(window.y(), window.screen()->geometry().height() - 20 - 200);
}

TEST(RadioGroup, NoItemSelectedReadsMinusOne)
{
    TRadioGroup group;
    group.SetItems({"&One", "&Two"});
    // No button is checked at first, and SetItemIndex(-1) unchecks them all again.
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(1);
    EXPECT_EQ(group.ItemIndex(), 1);
    group.SetItemIndex(-1);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.Button(0)->click();
    EXPECT_EQ(group.ItemIndex(), 0);
}
