// The 250 ms timer of a general editor view. A tick may open a message box
// or reload a file, and Qt keeps firing timers inside such nested event
// loops: a tick that comes while the previous one still runs is dropped.
#pragma once

#include "frame/sibyl_timer.h"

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
};
