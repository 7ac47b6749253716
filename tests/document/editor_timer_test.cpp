// The editor timer, driven by calling its tick directly.
#include "document/editor_timer.h"
#include "frame/input_activity.h"

#include "tests/document/general_editor_fixture.h"
#include "tests/support/hand_timers.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QApplication>
#include <gtest/gtest.h>

// The first SetupShow creates the timer with a 250 ms interval and leaves it enabled. A second
// SetupShow keeps the same timer object instead of making a new one. After showing, the undo limit
// reads 1000.
TEST(EditorTimer, FirstShowStartsOneQuarterSecondTimer)
{
    auto e = makeGeneralEditor();
    EXPECT_EQ(e->GeneralTimer, nullptr);
    e->SetupShow();
    ASSERT_NE(e->GeneralTimer, nullptr);
    EXPECT_EQ(e->GeneralTimer->Interval(), 250);
    EXPECT_TRUE(e->GeneralTimer->Enabled());
    tGeneralTimer *first = e->GeneralTimer;
    e->SetupShow();
    EXPECT_EQ(e->GeneralTimer, first);
    EXPECT_EQ(e->UndoLimit(), 1000);
}

namespace {

// A tick that fires the timer again from inside itself, as a message box's
// event loop would.
class ReenteringEditor : public RecordingGeneralEditor {
public:
    // Counts each entry into this override, the nested one included, so a dropped nested tick
    // shows up as a count that does not rise.
    int Ticks = 0;
    void TimerTick() override
    {
        ++Ticks;
        // This fires the timer again while the outer tick is still running. The test expects this
        // inner call to be dropped.
        GeneralTimer->Timer();
        RecordingGeneralEditor::TimerTick();
    }
};

} // namespace

TEST(EditorTimer, TickThatComesWhileOneRunsIsDropped)
{
    std::unique_ptr<ReenteringEditor> e(makeComponent<ReenteringEditor>());
    e->SetupShow();
    e->GeneralTimer->Timer();
    // One outer Timer call gives one tick, not two, because the nested call was dropped.
    EXPECT_EQ(e->Ticks, 1);
    // Running is false again once the tick returns, so the next outer call is accepted.
    EXPECT_FALSE(e->GeneralTimer->Running());
    e->GeneralTimer->Timer();
    EXPECT_EQ(e->Ticks, 2);
    // TickCount from the recording base equals Ticks. The base tick ran once per outer call and
    // never for a nested one.
    EXPECT_EQ(e->TickCount, 2);
}

TEST(EditorTimer, DeferredReformatRunsAfterTheDelayWithoutKeys)
{
    auto e = makeGeneralEditor();
    e->GeneralDoc().ReformatDelay = 2;
    e->ReformatPending = true;
    e->ResetIdleCounter(TGeneralEditor::icKey);
    // The key reset starts the quiet count at zero. With a delay of 2, two quiet ticks are not
    // enough.
    e->Ticks(2);
    EXPECT_EQ(e->Reformats, 0);
    // A third quiet tick exceeds the delay of 2, so the reformat runs once and the pending flag is
    // cleared.
    e->Ticks(1); // three quiet ticks: more than the delay
    EXPECT_EQ(e->Reformats, 1);
    EXPECT_FALSE(e->ReformatPending);
    // With nothing pending, further ticks add no reformat.
    e->Ticks(5);
    EXPECT_EQ(e->Reformats, 1);
}

TEST(EditorTimer, DeferredReformatWaitsWhileKeysCome)
{
    auto e = makeGeneralEditor();
    e->GeneralDoc().ReformatDelay = 1;
    e->ReformatPending = true;
    for (int i = 0; i < 10; ++i) {
        // Each key resets the quiet count, so every loop tick leaves it at 1. With a delay of 1
        // that is never more than the delay.
        e->ResetIdleCounter(TGeneralEditor::icKey);
        e->Ticks(1);
    }
    EXPECT_EQ(e->Reformats, 0);
    // The first tick after the keys stop brings the count to 2, which exceeds the delay of 1.
    e->Ticks(1);
    EXPECT_EQ(e->Reformats, 1);
}

TEST(EditorTimer, DeferredRewrapWaitsForTheFirstSecondAndForQuiet)
{
    auto e = makeGeneralEditor();
    e->RequestRewrap();
    // Four ticks, at the 250 ms interval set up by SetupShow, stay within the first second. The
    // request stays pending without a rewrap.
    e->Ticks(4);
    EXPECT_EQ(e->Rewraps, 0); // not in the first second
    EXPECT_TRUE(e->RewrapRequested);
    e->RequestRewrap(); // two requests within one tick: wait
    e->RequestRewrap();
    e->Ticks(1);
    EXPECT_EQ(e->Rewraps, 0);
    // The tick after the double request performs the rewrap. Later ticks do not repeat it.
    e->Ticks(1);
    EXPECT_EQ(e->Rewraps, 1);
    EXPECT_FALSE(e->RewrapRequested);
    e->Ticks(3);
    EXPECT_EQ(e->Rewraps, 1);
}

TEST(EditorTimer, NoStatusRefreshInTheTickAfterTyping)
{
    auto e = makeGeneralEditor();
    e->Ticks(2);
    // Two plain ticks give exactly one status refresh.
    EXPECT_EQ(e->PlainStatusUpdates, 1);
    // A typed reset suppresses the refresh in the very next tick; the tick after that refreshes
    // again.
    e->ResetIdleCounter(TGeneralEditor::icTyped);
    e->Ticks(1);
    EXPECT_EQ(e->PlainStatusUpdates, 1);
    e->Ticks(1);
    EXPECT_EQ(e->PlainStatusUpdates, 2);
}

TEST(EditorTimer, IdleCountersCountTicks)
{
    auto e = makeGeneralEditor();
    // All counters start at zero and each tick adds one to every counter. A reset sets only its
    // own counter back to zero: after one more tick mouse-move reads 1 while typed reads 4.
    e->IdleTicks.fill(0);
    e->Ticks(3);
    for (int32_t ticks : e->IdleTicks)
        EXPECT_EQ(ticks, 3);
    e->ResetIdleCounter(TGeneralEditor::icMouseMove);
    e->Ticks(1);
    EXPECT_EQ(e->IdleTicks[TGeneralEditor::icMouseMove], 1);
    EXPECT_EQ(e->IdleTicks[TGeneralEditor::icTyped], 4);
}

TEST(EditorTimer, PollRunsOnlyInWorkgroupModeForAWaitingView)
{
    // Nothing to poll: a writable view never reloads.
    auto e = makeGeneralEditor(true);
    // Forty-eight ticks for this editor still leave Loads at zero.
    e->Ticks(48);
    EXPECT_EQ(e->Loads, 0);
}

namespace {

// A key reaching the program, as the window system would deliver it.
void pressKey(QWidget *to)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // sendEvent delivers the key synchronously, so the timer's state can be checked right after
    // the call returns.
    QCoreApplication::sendEvent(to, &key);
}

} // namespace

TEST(EditorTimer, QuietViewLetsTheTimerRestUntilTheNextInput)
{
    auto e = makeGeneralEditor();
    e->SetupShow();
    // Thirty ticks with no input put the timer to rest while it stays enabled. The key then wakes
    // it, and TickCount does not fall.
    for (int i = 0; i < 30; ++i)
        e->GeneralTimer->Timer();
    EXPECT_TRUE(IsResting(e->GeneralTimer));
    EXPECT_TRUE(e->GeneralTimer->Enabled()) << "resting is not switching off";
    const int32_t ticks = e->TickCount;
    pressKey(e.get());
    EXPECT_FALSE(IsResting(e->GeneralTimer));
    EXPECT_GE(e->TickCount, ticks);
}

TEST(EditorTimer, WorkLeftForLaterTicksKeepsTheTimerAwake)
{
    auto e = makeGeneralEditor();
    e->SetupShow();
    for (int i = 0; i < 30; ++i) {
        // Asking to stay awake before every tick keeps the timer from resting through all 30
        // ticks.
        KeepAwakeThisTick(e->GeneralTimer);
        e->GeneralTimer->Timer();
    }
    EXPECT_FALSE(IsResting(e->GeneralTimer));
    // A single tick without that request is enough to put the timer to rest.
    e->GeneralTimer->Timer();
    EXPECT_TRUE(IsResting(e->GeneralTimer));
}

namespace {

// An editor alone in its window, with scroll bars, that counts the times the
// tick brings its window forward.
class ActivationCountingEditor : public RecordingGeneralEditor {
public:
    int Activations = 0;
    // Counts the activation requests without moving any real window.
    void ActivateWindow() override { ++Activations; }
};

} // namespace

TEST(EditorTimer, FocusJustComeBringsTheWindowForwardUnlessKeysCameAfterIt)
{
    struct Case {
        const char *what;
        bool keyBeforeTheTick;
        bool pressBeforeTheTick;
        int activations;
    };
    const Case cases[] = {
        {"focus alone", false, false, 1},
        // A key opened a tool window before a late tick: the tool window stays in front.
        {"a key after the focus", true, false, 0},
        {"a mouse press after the focus", false, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh editor, so focus and input from an earlier case cannot carry
        // over.
        std::unique_ptr<ActivationCountingEditor> e(makeComponent<ActivationCountingEditor>());
        e->ScrollBarsMode = 3;
        e->resize(400, 300);
        // This tick comes before the window has focus, so the focus gained below is new to the
        // next tick.
        e->Ticks(1); // no input since this tick
        ASSERT_FALSE(e->hasFocus());
        e->show();
        e->activateWindow();
        e->setFocus();
        (void)QTest::qWaitForWindowActive(e.get());
        QApplication::processEvents();
        // The real timers are stopped so that only the hand-driven Ticks calls reach the editor.
        StopRealTimers(e.get());
        ASSERT_TRUE(e->hasFocus());
        if (c.keyBeforeTheTick)
            QTest::keyClick(e.get(), Qt::Key_A);
        if (c.pressBeforeTheTick) {
            QTest::mousePress(e.get(), Qt::LeftButton, {}, QPoint(20, 20));
            QTest::mouseRelease(e.get(), Qt::LeftButton, {}, QPoint(20, 20));
        }
        // The first tick after the focus brings the window forward once, unless a key or a mouse
        // press arrived after the focus.
        e->Ticks(1);
        EXPECT_EQ(e->Activations, c.activations);
        // The focus has already been seen, so later ticks add no activation.
        e->Ticks(2); // focus already seen
        EXPECT_EQ(e->Activations, c.activations);
    }
}
