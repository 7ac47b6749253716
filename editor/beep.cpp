/*
 * Sends each beep to an installed hook, held in one function-local static, or else to the system
 * beep.
 */
#include "editor/beep.h"

#include <QApplication>

namespace {
BeepHook &hook()
{
    static BeepHook h;
    return h;
}
} // namespace

void EditorBeep(int Frequency, int Duration)
{
    if (hook())
        hook()(Frequency, Duration);
    else
        QApplication::beep();
}

BeepHook SetEditorBeepHook(BeepHook Hook)
{
    // Answering the old hook lets a caller restore it afterwards.
    BeepHook previous = std::move(hook());
    hook() = std::move(Hook);
    return previous;
}
