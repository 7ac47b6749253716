// The 250 ms timer of a general editor view. A tick may open a message box
// or reload a file, and Qt keeps firing timers inside such nested event
// loops: a tick that comes while the previous one still runs is dropped.
// A view left alone, with nothing pending, lets the timer rest until the next
// input event; the ticks it left out are then counted as if they had come.
#pragma once

#include "frame/sibyl_timer.h"

#include <cstdint>

class TGeneralEditor;

class tGeneralTimer : public tSibylTimer {
    Q_OBJECT
public:
    // Owned by (and freed with) the view it ticks for.
    explicit tGeneralTimer(TGeneralEditor *Owner);

    void Timer() override;
    bool Running() const { return Running_; }

private:
    TGeneralEditor *Owner_;
    bool Running_ = false;
    uint64_t LastActivity_ = 0;
    int32_t QuietTicks_ = 0;
};
