// Timers that start the way the editor classes expect: enabled, every 1000 ms,
// until their creator says otherwise. An interval of 0 never fires.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>
#include <functional>

class QTimer;

class TTimer : public QObject {
    Q_OBJECT
public:
    // The owner frees the timer with itself.
    explicit TTimer(QObject *owner = nullptr);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    // A new interval restarts the count while the timer runs.
    void SetInterval(int milliseconds);

    std::function<void(TTimer *)> OnTimer;

    // Stops the ticks until the next input event reaches the program
    // (frame/input_activity.h); Enabled() stays as it is. On waking the
    // ticks start again and OnWake learns how many were left out.
    void Rest();
    bool Resting() const { return resting_; }
    std::function<void(TTimer *, int64_t Missed)> OnWake;

protected:
    // One tick; calls OnTimer.
    virtual void DoTimer();

private:
    void apply();
    void wake();
    QTimer *timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    bool resting_ = false;
    QElapsedTimer restingSince_;
};

// A timer whose ticks reach an overridable Timer hook.
class tSibylTimer : public TTimer {
    Q_OBJECT
public:
    explicit tSibylTimer(QObject *owner = nullptr);

    virtual void Timer();

protected:
    void DoTimer() override;
};
