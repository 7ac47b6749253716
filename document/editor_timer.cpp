// The editor timer: deferred work and idle counting, four ticks a second.
#include "document/editor_timer.h"

#include "document/general_editor.h"

#include "frame/input_activity.h"
#include "frame/scroll_bar.h"

#include <QGuiApplication>
#include <algorithm>
#include <QScrollBar>

namespace {

constexpr int kTickMilliseconds = 250;
// The workgroup poll runs every 16th tick: every four seconds.
constexpr int32_t kPollTicks = 16;
// No deferred rewrap in the first second after the timer started.
constexpr int32_t kFirstRewrapTick = 4;
// The timer rests only after the start-up work and two seconds without input.
constexpr int32_t kStartupTicks = 16;
constexpr int32_t kQuietTicksBeforeRest = 8;

void addTicks(int32_t &counter, int64_t ticks)
{
    counter = int32_t(std::min<int64_t>(INT32_MAX, int64_t(counter) + ticks));
}

// No tick would do anything until the next input event. The layers above
// say "keep awake" from their share of the tick when they leave work for later.
bool mayRest(TGeneralEditor &e)
{
    if (e.TickCount < kStartupTicks || e.RewrapRequested || (e.ReformatPending && !e.NoReformat))
        return false;
    if (e.IsReadOnly() && e.WaitingForFile && e.IsWorkgroupMode())
        return false; // the poll for the file runs on
    const bool minimized = e.GetWindowState() == wsMinimized || e.window()->isMinimized();
    return minimized == e.MinimizedSeen && e.hasFocus() == e.FocusSeen;
}

// The ticks left out while the timer rested count as ticks that came
// without anything to do.
void countMissedTicks(TGeneralEditor &e, int64_t missed)
{
    if (missed <= 0)
        return;
    addTicks(e.TickCount, missed);
    for (int32_t &ticks : e.IdleTicks)
        addTicks(ticks, missed);
    addTicks(e.KeyIdleTicks, missed);
    addTicks(e.MouseRestTicks, missed);
}

} // namespace

tGeneralTimer::tGeneralTimer(TGeneralEditor *Owner)
    : tSibylTimer(Owner)
    , Owner_(Owner)
{
}

void tGeneralTimer::Timer()
{
    if (Running_)
        return;
    Running_ = true;
    Owner_->TimerTick();
    Running_ = false;
    const bool keptAwake = TakeKeepAwake(this);
    const bool quiet = QuietForTicks(this, kQuietTicksBeforeRest);
    if (quiet && !keptAwake && mayRest(*Owner_)) {
        TGeneralEditor *owner = Owner_;
        RestUntilInput(this, [owner](int64_t missed) { countMissedTicks(*owner, missed); });
    }
}

void TGeneralEditor::SetupShow()
{
    TWrapEditor::SetupShow();
    SetUndoLimit(1000);
    InitNumberChars();
    if (!GeneralTimer) {
        GeneralTimer = new tGeneralTimer(this);
        GeneralTimer->SetInterval(kTickMilliseconds);
        TickCount = 0;
        GeneralTimer->SetEnabled(true);
    }
}

void TGeneralEditor::RequestRewrap()
{
    RewrapRequested = true;
    ++RewrapRequests;
}

void TGeneralEditor::TimerTick()
{
    ++TickCount;
    // Read before the counters move on: a key or a press since the last tick.
    const bool inputSinceLastTick = IdleTicks[icKeyOrMouse] == 0;
    if (TickCount % kPollTicks == 0 && IsReadOnly() && WaitingForFile && IsWorkgroupMode())
        PollWorkgroupFile();

    if (IdleTicks[icTyped] != 0)
        UpdateStatusLine(false);
    for (int32_t &ticks : IdleTicks)
        if (ticks < INT32_MAX)
            ++ticks;
    if (KeyIdleTicks < INT32_MAX)
        ++KeyIdleTicks;
    if (MouseRestTicks < INT32_MAX)
        ++MouseRestTicks;

    // A rewrap waits while requests keep coming (a window being resized).
    if (RewrapRequested && RewrapRequests <= 1 && TickCount > kFirstRewrapTick) {
        RewrapRequested = false;
        RewrapDue = true;
        RewrapAll();
        RewrapDue = false;
    }
    // A typed character is a key too: the reformat waits until typing stops.
    if (ReformatPending && !NoReformat && std::min(IdleTicks[icKey], IdleTicks[icTyped]) > GeneralDoc().ReformatDelay)
        FormatParagraph(CursorLineNo);
    RewrapRequests = 0;

    const bool minimized = GetWindowState() == wsMinimized || window()->isMinimized();
    if (minimized && !MinimizedSeen)
        UpdateCaption();
    else if (!minimized && MinimizedSeen)
        UpdateStatusLine(true);
    MinimizedSeen = minimized;

    // Focus that has just come is taken as a wish to have the window in
    // front, but not once keys or presses came after it: they were already
    // meant for this view, and what they opened (a tool window) stays over
    // it, however late a busy machine lets the tick run.
    const bool focused = hasFocus();
    if (focused && !FocusSeen && !inputSinceLastTick && QGuiApplication::mouseButtons() == Qt::NoButton
        && ScrollBarsMode != 0) {
        const bool dragging = (RightScrollBar && RightScrollBar->isSliderDown())
                              || (BottomScrollBar && BottomScrollBar->isSliderDown());
        if (!dragging)
            ActivateWindow();
    }
    FocusSeen = focused;
}
