// Records every BeepTone while it lives, instead of ringing the bell.
#pragma once

#include "frame/beep.h"

#include <utility>
#include <vector>

class BeepRecorder {
public:
    BeepRecorder()
    {
        previous_ = setBeepHandler([this](int frequency, int duration) { beeps.emplace_back(frequency, duration); });
    }
    ~BeepRecorder() { setBeepHandler(std::move(previous_)); }
    BeepRecorder(const BeepRecorder &) = delete;
    BeepRecorder &operator=(const BeepRecorder &) = delete;

    std::vector<std::pair<int, int>> beeps; // (frequency, duration)

private:
    BeepHandler previous_;
};
