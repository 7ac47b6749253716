// The WordStar layer's share of the 250 ms timer: the start-up line, the
// idle cursor cross, delayed prefix help, the scroll-bar refresh and two
// countdowns.
#include "wordstar/wordstar_editor.h"

#include "document/editor_timer.h"
#include "frame/input_activity.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/sibyl_form.h"

void TWordstarEditor::TimerTick()
{
    TBothEditor::TimerTick();
    WordstarTimerWork(TickCount);
    // Work that later ticks still have to do keeps the timer from resting.
    const TConstFileTypeProfile p = Profile();
    const bool crossToCome =
        !CursorCrossOn && !IsReadOnly() && (p.IdleCross() || (!WindowHasFocus() && !LocateWindowOpen()));
    const bool countdown = FormatterCountdown > 0 || ActivationCountdown > 0 || CtrlAlone;
    const bool scrollBarsToSet = (MarginBeyondWindow() ? 3 : 2) != ScrollBarsMode;
    if (crossToCome || countdown || scrollBarsToSet || PendingPrefixHelpTicks() >= 0 || UndoSliderMoving())
        KeepAwakeThisTick(GeneralTimer);
}

void TWordstarEditor::WordstarTimerWork(int32_t Tick)
{
    if (Tick == 1)
        ProcessStartupOnce();

    const TConstFileTypeProfile p = Profile();
    if ((p.IdleCross() && CursorRestTicks() > p.IdleCrossSeconds() * 4) ||
        (!WindowHasFocus() && !LocateWindowOpen())) {
        if (!CursorCrossOn && !IsReadOnly())
            SwitchCursorCrossOn();
    }

    const int32_t prefixTicks = PendingPrefixHelpTicks();
    if (prefixTicks >= 0 && prefixTicks > p.PrefixHelpDelay())
        OpenPendingPrefixHelp();

    // Only the view that holds the slider's update open repaints through it;
    // another view would be left holding an update nobody ends.
    if (UndoSliderMoving() && UpdateCount > 0) {
        EndUpdate();
        BeginUpdate();
    }

    if (Tick % 12 == 0)
        UpdateScrollLayout();

    if (CtrlAlone && ++CtrlAloneTicks >= 4) {
        if (p.IdleCross() && !CursorCrossOn)
            SwitchCursorCrossOn();
        CtrlAlone = CtrlKeyHeld = false;
        CtrlAloneTicks = 0;
    }

    // Armed countdowns run down to 0 and stop there: the message comes once
    // per arming.
    if (FormatterCountdown > 0 && --FormatterCountdown == 0) {
        FormatterCountdown = -1;
        ::MessageBox(Language == 1 ? "Diese Funktion erfordert, da\xDF Quillery l\xE4uft. Bitte starten Sie zuerst "
                                     "Quillery und melden diese Textdatei an."
                                   : "This function requrires that Quillery is running. Please start Quillery "
                                     "and select this text file first.",
                     mtError, mbOKOnly);
    }

    if (ActivationCountdown > 0) {
        if (ActivationCountdown == 1)
            BringWindowForward();
        --ActivationCountdown;
    }
}

bool TWordstarEditor::WindowHasFocus() const
{
    return GetHasFocus();
}

int32_t TWordstarEditor::CursorRestTicks() const
{
    return IdleTicks[icKeyOrMouse];
}

void TWordstarEditor::SwitchCursorCrossOn()
{
    // The screen-colour layer keeps the flag and repaints the cells around
    // the cursor; every key and mouse press takes the cross away again.
    SetCursorCross(true);
}

int32_t TWordstarEditor::PendingPrefixHelpTicks() const
{
    // The prefix key's help waits while its prefix does; the idle counter of
    // prefix keys restarts with each one.
    if (HelpPrefix == 0 || PendingPrefix == 0)
        return -1;
    return IdleTicks[icPrefixKey];
}

void TWordstarEditor::OpenPendingPrefixHelp()
{
    const int32_t prefix = HelpPrefix;
    HelpPrefix = 0;
    ShowCtrlKeysOverview(prefix);
}

bool TWordstarEditor::UndoSliderMoving() const
{
    return ::UndoSliderMoving;
}

void TWordstarEditor::BringWindowForward()
{
    QWidget *window = Form ? static_cast<QWidget *>(Form) : this->window();
    window->raise();
    window->activateWindow();
    SetFocus();
}
