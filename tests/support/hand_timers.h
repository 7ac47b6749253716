// Tests drive an editor's timers by hand (TimerTick): the real timers of a
// widget are stopped, so that a busy machine cannot add ticks of its own
// between the steps of a test.
#pragma once

#include <QObject>
#include <QTimer>

inline void StopRealTimers(QObject *root)
{
    for (QTimer *timer : root->findChildren<QTimer *>())
        timer->stop();
}
