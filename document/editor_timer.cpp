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

} // namespace

tGeneralTimer::tGeneralTimer(TGeneralEditor *Owner)
    : tSibylTimer(Owner)
    , Owner_(Owner)
{
    OnWake = [this](TTimer *, int64_t missed) {
        QuietTicks_ = 0;
        Owner_->CountMissedTicks(missed);
    };
}

void tGeneralTimer::Timer()
{
    if (Running_)
        return;
    Running_ = true;
    Owner_->TimerTick();
    Running_ = false;
    const uint64_t activity = InputActivityCount();
    QuietTicks_ = activity == LastActivity_ ? QuietTicks_ + 1 : 0;
    LastActivity_ = activity;
    if (QuietTicks_ >= kQuietTicksBeforeRest && Owner_->TimerMayRest())
        Rest();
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
        RewrapAll();
    }
    // A typed character is a key too: the reformat waits until typing stops.
    if (ReformatPending && !NoReformat && std::min(IdleTicks[icKey], IdleTicks[icTyped]) > ReformatDelay)
        FormatParagraph(CursorLineNo);
    RewrapRequests = 0;

    const bool minimized = GetWindowState() == wsMinimized || window()->isMinimized();
    if (minimized && !MinimizedSeen)
        UpdateCaption();
    else if (!minimized && MinimizedSeen)
        UpdateStatusLine(true);
    MinimizedSeen = minimized;

    const bool focused = hasFocus();
    if (focused && !FocusSeen && QGuiApplication::mouseButtons() == Qt::NoButton && ScrollBarsMode != 0) {
        const bool dragging = (RightScrollBar && RightScrollBar->isSliderDown())
                              || (BottomScrollBar && BottomScrollBar->isSliderDown());
        if (!dragging)
            ActivateWindow();
    }
    FocusSeen = focused;
}

bool TGeneralEditor::TimerMayRest()
{
    if (TickCount < kStartupTicks || RewrapRequested || (ReformatPending && !NoReformat))
        return false;
    if (IsReadOnly() && WaitingForFile && IsWorkgroupMode())
        return false; // the poll for the file runs on
    const bool minimized = GetWindowState() == wsMinimized || window()->isMinimized();
    return minimized == MinimizedSeen && hasFocus() == FocusSeen;
}

void TGeneralEditor::CountMissedTicks(int64_t Missed)
{
    if (Missed <= 0)
        return;
    addTicks(TickCount, Missed);
    for (int32_t &ticks : IdleTicks)
        addTicks(ticks, Missed);
    addTicks(KeyIdleTicks, Missed);
    addTicks(MouseRestTicks, Missed);
}
