// Timers that start the way the editor classes expect: enabled, every 1000 ms,
// until their creator says otherwise. An interval of 0 never fires.
#pragma once

#include <QObject>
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

protected:
    // One tick; calls OnTimer.
    virtual void DoTimer();

private:
    void apply();
    QTimer *timer_;
    bool enabled_ = true;
    int interval_ = 1000;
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
