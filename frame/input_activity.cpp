#include "frame/input_activity.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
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

class TInputWatch : public QObject {
public:
    uint64_t Count = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> Waiting;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!isInput(event->type()))
            return false;
        ++Count;
        if (!Waiting.empty()) {
            // A wake may ask to be called again: it goes to the next event.
            auto due = std::move(Waiting);
            Waiting.clear();
            for (auto &[context, wake] : due)
                if (context)
                    wake();
        }
        return false;
    }
};

TInputWatch *watch()
{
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
