// Input reaching the program (keys, mouse, focus, window state and size).
// Timers that find nothing to do rest until the next such event instead of
// waking an idle program several times a second.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class TTimer;

// Input events seen since counting began (at the first call of any function
// here; needs the application object).
uint64_t InputActivityCount();

// Calls Wake once, before the next input event is delivered, unless Context
// is gone by then.
void CallOnNextInput(QObject *Context, std::function<void()> Wake);

// Counts one tick of Who: true once no input came during its last Ticks ticks.
bool QuietForTicks(const QObject *Who, int Ticks);

// Stops Timer's ticks until the next input event. Enabled() and the interval
// stay as they are, and setting either starts the ticks again at once. Wake
// then learns how many ticks were left out.
void RestUntilInput(TTimer *Timer, std::function<void(int64_t Missed)> Wake = {});
bool IsResting(const TTimer *Timer);

// Said during a tick that leaves work for later ticks: the timer must not rest
// after this tick. TakeKeepAwake answers and forgets it.
void KeepAwakeThisTick(const TTimer *Timer);
bool TakeKeepAwake(const TTimer *Timer);
