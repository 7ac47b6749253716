/*
 * Tests a blinking caret that paints only through its OnDraw and OnErase callbacks, paced by a
 * timer that it parents to its owner widget. The fixture turns each callback into a "draw X Y" or
 * "erase X Y" line, so every test compares the exact sequence of paints. Painting needs both a
 * shown owner and a caret made by SetSize. Blink flips Phase and paints to match it, while Show
 * and Hide start and stop the timer. A run of idle blinks puts the timer to rest until input
 * reaches the owner, and the last two tests free owner and caret in either order.
 */
#include "frame/caret.h"
#include "frame/input_activity.h"
#include "frame/sibyl_timer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct CaretFixture : ::testing::Test {
    CaretFixture() : caret(&owner)
    {
        // The lambdas read X and Y at call time, so each line records where the caret stood when
        // it was painted, which the move test relies on.
        caret.OnDraw = [this](TCaret *c) { calls << QString("draw %1 %2").arg(c->X).arg(c->Y); };
        caret.OnErase = [this](TCaret *c) { calls << QString("erase %1 %2").arg(c->X).arg(c->Y); };
    }
    QWidget owner;
    TCaret caret;
    QStringList calls;
};

TEST_F(CaretFixture, StartsWithARunning600MsTimerAndNothingCreated)
{
    EXPECT_EQ(caret.Timer->Interval(), 600);
    EXPECT_TRUE(caret.Timer->Enabled());
    EXPECT_FALSE(caret.Created);
    EXPECT_FALSE(caret.Phase);
    EXPECT_EQ(caret.BlinkTime, 0);
    EXPECT_EQ(caret.Timer->parent(), &owner);
}

TEST_F(CaretFixture, NothingIsDrawnBeforeTheOwnerHasAWindow)
{
    caret.SetSize(2, 16);
    caret.Show();
    caret.SetPos(5, 6);
    caret.Hide();
    EXPECT_TRUE(calls.isEmpty());
    // Even with nothing drawn, SetPos still stores the position.
    EXPECT_EQ(caret.X, 5);
    EXPECT_EQ(caret.Y, 6);
}

TEST_F(CaretFixture, ShowDrawsAtOnceAndTicksAlternateDrawAndErase)
{
    owner.show();
    caret.SetSize(2, 16);
    caret.Show();
    EXPECT_EQ(calls, QStringList({"draw 0 0"}));
    EXPECT_FALSE(caret.Phase) << "showing leaves the phase alone";
    calls.clear();
    // Blink flips Phase and then paints to match: false becomes true and draws, true becomes false
    // and erases, so three ticks from the phase Show left give draw, erase, draw.
    caret.Blink();
    caret.Blink();
    caret.Blink();
    EXPECT_EQ(calls, QStringList({"draw 0 0", "erase 0 0", "draw 0 0"}));
}

TEST_F(CaretFixture, TicksFlipThePhaseButDrawOnlyWhileCreated)
{
    owner.show();
    // Two ticks before SetSize flip the phase twice, back to false, while drawing nothing, so the
    // first tick after SetSize turns it true and draws.
    caret.Blink();
    caret.Blink();
    EXPECT_TRUE(calls.isEmpty());
    caret.SetSize(1, 10);
    caret.Blink();
    EXPECT_EQ(calls, QStringList({"draw 0 0"}));
    calls.clear();
    caret.Remove();
    EXPECT_EQ(calls, QStringList({"erase 0 0"}));
    EXPECT_FALSE(caret.Created);
    calls.clear();
    caret.Blink();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(CaretFixture, HideStopsTheTimerAndShowStartsIt)
{
    owner.show();
    caret.Hide();
    EXPECT_FALSE(caret.Timer->Enabled());
    caret.Show();
    EXPECT_TRUE(caret.Timer->Enabled());
}

TEST_F(CaretFixture, MovingErasesAtTheOldPlaceAndDrawsAtTheNew)
{
    owner.show();
    caret.SetSize(2, 16);
    caret.SetPos(10, 20);
    calls.clear();
    caret.SetPos(30, 40);
    EXPECT_EQ(calls, QStringList({"erase 10 20", "draw 30 40"}));
}

TEST_F(CaretFixture, BlinkTimeSetsTheInterval)
{
    caret.SetBlinkTime(250);
    EXPECT_EQ(caret.BlinkTime, 250);
    EXPECT_EQ(caret.Timer->Interval(), 250);
}

TEST_F(CaretFixture, LeftAloneTheCaretStopsBlinkingDrawnUntilTheNextInput)
{
    owner.show();
    caret.SetSize(2, 16);
    caret.Show();
    // Ten seconds of blinks at 600 ms, and a few more.
    for (int i = 0; i < 25 && !IsResting(caret.Timer); ++i)
        caret.Blink();
    ASSERT_TRUE(IsResting(caret.Timer));
    EXPECT_TRUE(caret.Phase) << "it rests drawn";
    EXPECT_EQ(calls.last(), "draw 0 0");
    EXPECT_TRUE(caret.Timer->Enabled());
    // Resting leaves the timer enabled; a key press sent to the owner is the input that wakes it.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&owner, &key);
    EXPECT_FALSE(IsResting(caret.Timer));
}

TEST(CaretLifetime, OwnerOutlivingTheCaretKeepsNoTimerThatTicksIntoIt)
{
    QWidget owner;
    auto *caret = new TCaret(&owner);
    // Deleting the caret must take its timer out of the owner's children, or a timer would be left
    // ticking into a caret that no longer exists.
    delete caret;
    EXPECT_TRUE(owner.findChildren<TTimer *>().isEmpty());
}

TEST(CaretLifetime, CaretOutlivingItsOwnerIsInertAndFreesNothingTwice)
{
    auto *owner = new QWidget;
    owner->show();
    auto *caret = new TCaret(owner);
    int drawn = 0;
    caret->OnDraw = [&](TCaret *) { ++drawn; };
    caret->OnErase = [&](TCaret *) { ++drawn; };
    caret->SetSize(2, 10);
    // Once the owner is gone the later calls paint nothing, yet SetBlinkTime still stores its
    // value, and deleting the caret afterwards must not free the timer a second time after the
    // owner freed it as a child.
    delete owner;
    caret->Show();
    caret->SetPos(5, 5);
    caret->SetBlinkTime(300);
    caret->Remove();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(caret->BlinkTime, 300);
    delete caret;
}

} // namespace
