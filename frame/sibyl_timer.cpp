#include "frame/sibyl_timer.h"

#include "frame/input_activity.h"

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

void TTimer::Rest()
{
    if (resting_)
        return;
    resting_ = true;
    restingSince_.start();
    apply();
    CallOnNextInput(this, [this] { wake(); });
}

void TTimer::wake()
{
    if (!resting_)
        return;
    resting_ = false;
    const int64_t missed = interval_ > 0 ? restingSince_.elapsed() / interval_ : 0;
    apply();
    if (OnWake)
        OnWake(this, missed);
}

void TTimer::apply()
{
    // Qt fires a 0 ms timer on every pass of the event loop; here it means "never".
    if (enabled_ && interval_ > 0 && !resting_)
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
