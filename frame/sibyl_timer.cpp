#include "frame/sibyl_timer.h"

#include <QTimer>

TTimer::TTimer(QObject *owner) : QObject(owner), timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, [this] { DoTimer(); });
    apply();
}

TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    apply();
}

void TTimer::SetInterval(int milliseconds)
{
    interval_ = milliseconds < 0 ? 0 : milliseconds;
    apply();
}

void TTimer::DoTimer()
{
    if (OnTimer)
        OnTimer(this);
}

void TTimer::apply()
{
    // Qt fires a 0 ms timer on every pass of the event loop; here it means "never".
    if (enabled_ && interval_ > 0)
        timer_->start(interval_);
    else
        timer_->stop();
}

tSibylTimer::tSibylTimer(QObject *owner) : TTimer(owner) {}

void tSibylTimer::Timer() {}

void tSibylTimer::DoTimer()
{
    Timer();
}
