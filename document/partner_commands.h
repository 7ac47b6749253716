// The numbered commands that tool windows send to an editor.
#pragma once

#include <cstdint>

enum : int32_t {
    pcUndoRedo = 109,       // value - 10000 steps: negative undoes, positive redoes
    pcSliderStart = 110,    // the undo slider moves: updates wait
    pcSliderEnd = 111,
    pcTranslation = 112,    // the translation goes onto the delete buffer
    pcLocateClosed = 120,
    pcLocateWords = 121,
    pcLocatePrevious = 122,
    pcLocateNext = 123,
    pcConditionsChanged = 126,
    pcProgressText = 201,
    pcLocateReply = 1031,   // posted back to the partner window
};
