/*
 * One filter on the application object counts input events and runs one-shot callbacks queued for
 * the next input. Quiet counts, resting timers and keep-awake marks are keyed by object address,
 * and track erases all of them when the object is destroyed. RestUntilInput stops a TTimer's inner
 * QTimer and queues a wake that restarts it at its interval and passes the number of missed ticks.
 * Without an application object, every function returns its default.
 */
#include "frame/input_activity.h"

#include "frame/sibyl_timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
        return true;
    default:
        // Paints, timers and posted calls are the program's own work: a
        // resting timer must not wake itself by what it draws.
        return false;
    }
}

struct TQuiet {
    uint64_t LastActivity = 0;
    int Ticks = 0;
};

class TInputWatch : public QObject {
public:
    uint64_t Count = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> Waiting;
    std::unordered_map<const QObject *, TQuiet> Quiet;
    std::unordered_map<const QObject *, QElapsedTimer> Resting;
    std::unordered_set<const QObject *> KeptAwake;
    std::unordered_set<const QObject *> Tracked;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!isInput(event->type()))
            return false;
        // Counted before the wakes run, so a wake already sees the new count.
        ++Count;
        if (!Waiting.empty()) {
            // A wake may ask to be called again: that goes to the next event.
            auto due = std::move(Waiting);
            Waiting.clear();
            for (auto &[context, wake] : due)
                if (context)
                    wake();
        }
        // The event is never consumed.
        return false;
    }

    // Forgets what it knows of an object once it is gone.
    void track(const QObject *who)
    {
        // A false second means the object is already connected, so there is one connection per
        // object.
        if (!Tracked.insert(who).second)
            return;
        connect(who, &QObject::destroyed, this, [this, who] {
            Tracked.erase(who);
            Quiet.erase(who);
            Resting.erase(who);
            KeptAwake.erase(who);
        });
    }
};

TInputWatch *watch()
{
    // The QPointer empties if the application destroyed the watch, so a new application gets a new
    // filter.
    static QPointer<TInputWatch> instance;
    if (!instance) {
        QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return nullptr;
        instance = new TInputWatch;
        instance->setParent(app);
        app->installEventFilter(instance);
    }
    return instance;
}

QTimer *ticker(const TTimer *Timer)
{
    // A TTimer with no direct QTimer child cannot rest.
    return Timer->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

uint64_t InputActivityCount()
{
    const TInputWatch *w = watch();
    return w ? w->Count : 0;
}

void CallOnNextInput(QObject *Context, std::function<void()> Wake)
{
    if (TInputWatch *w = watch())
        w->Waiting.emplace_back(Context, std::move(Wake));
}

bool QuietForTicks(const QObject *Who, int Ticks)
{
    TInputWatch *w = watch();
    if (!w || !Who)
        return false;
    w->track(Who);
    // The first tick counted starts the count: what came before is unknown.
    const auto [it, first] = w->Quiet.try_emplace(Who, TQuiet{w->Count, 0});
    TQuiet &q = it->second;
    if (!first)
        q.Ticks = w->Count == q.LastActivity ? q.Ticks + 1 : 0;
    q.LastActivity = w->Count;
    return q.Ticks >= Ticks;
}

void RestUntilInput(TTimer *Timer, std::function<void(int64_t Missed)> Wake)
{
    TInputWatch *w = watch();
    QTimer *t = Timer ? ticker(Timer) : nullptr;
    // An already resting timer returns here, so each rest queues only one wake.
    if (!w || !t || IsResting(Timer))
        return;
    w->track(Timer);
    t->stop();
    w->Resting[Timer].start();
    CallOnNextInput(Timer, [w, Timer, t, Wake = std::move(Wake)] {
        const auto it = w->Resting.find(Timer);
        if (it == w->Resting.end())
            return;
        const int interval = Timer->Interval();
        // An interval of 500 ms and 1750 ms elapsed gives 3 missed; an interval of 0 gives 0.
        const int64_t missed = interval > 0 ? it->second.elapsed() / interval : 0;
        // Erased before the early return, so IsResting is false either way.
        w->Resting.erase(it);
        // Set anew meanwhile, it has ticked on its own: nothing was left out.
        if (t->isActive())
            return;
        // A disabled timer is not restarted, yet Wake still runs.
        if (Timer->Enabled() && interval > 0)
            t->start(interval);
        if (Wake)
            Wake(missed);
    });
}

bool IsResting(const TTimer *Timer)
{
    const TInputWatch *w = watch();
    if (!w || !Timer || !w->Resting.count(Timer))
        return false;
    const QTimer *t = ticker(Timer);
    // A resting entry whose QTimer was restarted meanwhile does not count as resting.
    return t && !t->isActive();
}

void KeepAwakeThisTick(const TTimer *Timer)
{
    if (TInputWatch *w = watch(); w && Timer) {
        w->track(Timer);
        w->KeptAwake.insert(Timer);
    }
}

bool TakeKeepAwake(const TTimer *Timer)
{
    TInputWatch *w = watch();
    // erase reports removal, so a mark answers true once and false after that.
    return w && w->KeptAwake.erase(Timer) > 0;
}
