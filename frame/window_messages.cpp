/*
 * Maps small integer handles to widgets in a process-wide QHash. The first handleOfWindow call for
 * a widget assigns a handle and stores it in a dynamic property, so later calls return the same
 * handle. PostMsg and SendMsg look the handle up and deliver a WindowMessageEvent through Qt's
 * event system. Whatever the receiver writes into message.Result comes back from SendMsg.
 */
#include "frame/window_messages.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char *kHandleProperty = "morvelWindowHandle";

QHash<HWND, QPointer<QWidget>> &registry()
{
    // A function-local static, so the map exists before the first handle is registered, whatever
    // the order of static initialisation.
    static QHash<HWND, QPointer<QWidget>> map;
    return map;
}

} // namespace

QEvent::Type WindowMessageEvent::eventType()
{
    // Registered once on first use, so every event of this kind carries the same type number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

WindowMessageEvent::WindowMessageEvent(const TLMessage &m) : QEvent(eventType()), message(m) {}

HWND handleOfWindow(QWidget *window)
{
    if (!window)
        return 0;
    const QVariant stored = window->property(kHandleProperty);
    if (stored.isValid())
        return stored.toInt();
    // It starts at 0 and is incremented before use, so the first handle is 1 and 0 stays free for
    // "no window".
    static HWND next = 0;
    const HWND handle = ++next;
    registry().insert(handle, window);
    window->setProperty(kHandleProperty, handle);
    // Removing the entry keeps a destroyed window's handle from resolving.
    QObject::connect(window, &QObject::destroyed, [handle] { registry().remove(handle); });
    return handle;
}

QWidget *windowFromHandle(HWND handle)
{
    auto it = registry().constFind(handle);
    // QPointer::data() is already nullptr once the widget is gone, even before the destroyed
    // connection has removed the entry.
    return it == registry().constEnd() ? nullptr : it->data();
}

void PostMsg(HWND window, int msg, WPARAM wParam, LPARAM lParam)
{
    // Qt discards events still queued for an object when it is destroyed, so a
    // window that goes away before delivery never sees the message.
    if (QWidget *target = windowFromHandle(window))
        QCoreApplication::postEvent(target, new WindowMessageEvent(TLMessage{msg, wParam, lParam, 0}));
}

LRESULT SendMsg(HWND window, int msg, WPARAM wParam, LPARAM lParam)
{
    QWidget *target = windowFromHandle(window);
    if (!target)
        return 0;
    // sendEvent runs the handler synchronously and takes no ownership, so a stack event works
    // here. postEvent takes ownership of its heap event.
    WindowMessageEvent event(TLMessage{msg, wParam, lParam, 0});
    QCoreApplication::sendEvent(target, &event);
    return event.message.Result;
}
