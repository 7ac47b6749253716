/*
 * Sounds the signal for refused input through an installed handler when one exists, otherwise the
 * plain bell, only under a QApplication.
 */
#include "frame/beep.h"

#include <QApplication>

namespace {

BeepHandler &handler()
{
    static BeepHandler current;
    return current;
}

} // namespace

void BeepTone(int frequency, int duration)
{
    if (handler()) {
        handler()(frequency, duration);
        return;
    }
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

BeepHandler setBeepHandler(BeepHandler next)
{
    BeepHandler previous = std::move(handler());
    handler() = std::move(next);
    return previous;
}
