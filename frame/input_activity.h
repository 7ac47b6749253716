// Input reaching the program (keys, mouse, focus, window state and size).
// Timers that find nothing to do may rest until the next such event instead
// of waking an idle program several times a second.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

// Input events seen since counting began (at the first call of either
// function; needs the application object).
uint64_t InputActivityCount();

// Calls Wake once, before the next input event is delivered, unless Context
// is gone by then.
void CallOnNextInput(QObject *Context, std::function<void()> Wake);
