/*
 * Tests the tSibylTimer defaults, its ticks, and its rest until input through RestUntilInput and
 * IsResting. Tests QuietForTicks and parent ownership. Also tests tSibylList ordering and its
 * explicit FreeItem callback. CountingTimer counts ticks and quits a waiting event loop, so the
 * tests block only until the first tick.
 */
#include "frame/sibyl_list.h"
#include "frame/sibyl_timer.h"
#include "frame/input_activity.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class CountingTimer : public tSibylTimer {
public:
    using tSibylTimer::tSibylTimer;
    int ticks = 0;
    QEventLoop *loop = nullptr;
    // Quitting the loop on the first tick lets loop.exec return as soon as the hook has run. If
    // the timer never ticks, that exec never returns.
    void Timer() override
    {
        ++ticks;
        if (loop)
            loop->quit();
    }
};

TEST(SibylTimer, StartsEnabledAtOneSecond)
{
    tSibylTimer timer;
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
}

TEST(SibylTimer, TicksReachTheTimerHook)
{
    CountingTimer timer;
    timer.SetInterval(1);
    QEventLoop loop;
    timer.loop = &loop;
    loop.exec();
    EXPECT_GE(timer.ticks, 1);
}

TEST(SibylTimer, IntervalZeroOrDisabledNeverTicks)
{
    CountingTimer timer;
    // An interval of 0 stops ticks without clearing Enabled, as checked at the end of this test.
    timer.SetInterval(0);
    CountingTimer off;
    off.SetInterval(1);
    off.SetEnabled(false);
    // A later single-shot ends the loop; neither timer may tick before it.
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(timer.ticks, 0);
    EXPECT_EQ(off.ticks, 0);
    EXPECT_TRUE(timer.Enabled());
}

TEST(SibylTimer, RestingTimerTicksNoMoreUntilInputWakesIt)
{
    CountingTimer timer;
    timer.SetInterval(1);
    int wakes = 0;
    // The wake callback gets the number of missed ticks, which must be 0 or more.
    RestUntilInput(&timer, [&](int64_t missed) {
        ++wakes;
        EXPECT_GE(missed, 0);
    });
    EXPECT_TRUE(IsResting(&timer));
    // Resting does not clear Enabled, yet no tick reaches Timer during the 30 ms quiet loop.
    EXPECT_TRUE(timer.Enabled());
    QEventLoop quiet;
    QTimer::singleShot(30, &quiet, &QEventLoop::quit);
    quiet.exec();
    EXPECT_EQ(timer.ticks, 0);
    EXPECT_EQ(wakes, 0);

    QWidget target;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // A key press sent to any widget, not to the timer, ends the rest and calls the wake callback
    // exactly once.
    QCoreApplication::sendEvent(&target, &key);
    EXPECT_FALSE(IsResting(&timer));
    EXPECT_EQ(wakes, 1);
    QEventLoop loop;
    timer.loop = &loop;
    loop.exec();
    EXPECT_GE(timer.ticks, 1);
}

TEST(SibylTimer, SettingTheTimerAgainEndsItsRest)
{
    CountingTimer timer;
    timer.SetInterval(1);
    RestUntilInput(&timer);
    // Setting the interval again ends the rest without any input.
    timer.SetInterval(2);
    EXPECT_FALSE(IsResting(&timer));
    QEventLoop loop;
    timer.loop = &loop;
    loop.exec();
    EXPECT_GE(timer.ticks, 1);
}

TEST(SibylTimer, QuietCountsTicksWithoutInput)
{
    QObject who;
    // With a count of 2, the first two calls report false and the third reports true. A key press
    // then starts the count again.
    EXPECT_FALSE(QuietForTicks(&who, 2));
    EXPECT_FALSE(QuietForTicks(&who, 2));
    EXPECT_TRUE(QuietForTicks(&who, 2));
    QWidget target;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&target, &key);
    EXPECT_FALSE(QuietForTicks(&who, 2));
}

TEST(SibylTimer, OwnerFreesTheTimer)
{
    auto *owner = new QObject;
    auto *timer = new tSibylTimer(owner);
    bool gone = false;
    QObject::connect(timer, &QObject::destroyed, [&] { gone = true; });
    // The timer has owner as its QObject parent, so deleting owner destroys the timer too.
    delete owner;
    EXPECT_TRUE(gone);
}

TEST(SibylList, KeepsValuesInOrder)
{
    tSibylList list;
    list.Add(10);
    list.Add(-5);
    // Insert at index 0 puts 7 in front of the values added before.
    list.Insert(0, 7);
    EXPECT_EQ(list.Items(), (std::vector<intptr_t>{7, 10, -5}));
    EXPECT_EQ(list.IndexOf(-5), 2);
    // Remove returns the former index of the value, here 1, and returns -1 when the value is
    // absent.
    EXPECT_EQ(list.Remove(10), 1);
    EXPECT_EQ(list.Remove(99), -1);
    EXPECT_EQ(list.Count(), 2);
    list.Put(1, 3);
    EXPECT_EQ(list[1], 3);
    EXPECT_THROW(list.Get(5), std::out_of_range);
}

TEST(SibylList, FreeItemCallsTheHandlerOnlyWhenAsked)
{
    tSibylList list;
    list.FreeItem(1); // no handler: nothing happens
    std::vector<intptr_t> freed;
    list.OnFreeItem = [&](tSibylList *sender, intptr_t item) {
        EXPECT_EQ(sender, &list);
        freed.push_back(item);
    };
    list.Add(4);
    // Clear drops the items without calling OnFreeItem; only an explicit FreeItem does.
    list.Clear();
    EXPECT_TRUE(freed.empty()) << "the list never frees items itself";
    list.FreeItem(4);
    EXPECT_EQ(freed, std::vector<intptr_t>{4});
}

} // namespace
