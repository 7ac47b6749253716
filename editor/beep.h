// The signal for refused input. Tests install a hook to count signals.
#pragma once

#include <functional>

using BeepHook = std::function<void(int Frequency, int Duration)>;

void EditorBeep(int Frequency, int Duration);
// Installs a hook (empty: the system beep) and answers the previous one.
BeepHook SetEditorBeepHook(BeepHook Hook);
