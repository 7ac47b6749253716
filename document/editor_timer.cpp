// The editor timer: deferred work and idle counting, four ticks a second.
#include "document/editor_timer.h"

#include "document/general_editor.h"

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
