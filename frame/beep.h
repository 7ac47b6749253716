// The acoustic signal that marks refused input. Every caller names a
// frequency and a duration; the platform has only its plain bell, so the two
// numbers reach nothing but a handler a test installs to hear them.
#pragma once

#include <functional>

void BeepTone(int frequency, int duration);

using BeepHandler = std::function<void(int frequency, int duration)>;
// Installs a handler in place of the bell and returns the previous one; an
// empty handler restores the bell.
BeepHandler setBeepHandler(BeepHandler handler);
