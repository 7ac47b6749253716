// A key that runs an action in one control: the filter is installed on the
// control, owned by it, and eats the keys it acts on, so the control does not
// also pass them on to its dialog (an item view would have the dialog press
// its default button on Enter).
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include <functional>
#include <utility>

class KeyActionFilter : public QObject {
public:
    using Match = bool (*)(const QKeyEvent &);
    KeyActionFilter(QObject *control, Match match, std::function<void()> action)
        : QObject(control), match_(match), action_(std::move(action))
    {
    }

    // Enter or Return, on the keypad too, with no other modifier.
    static bool EnterKey(const QKeyEvent &k)
    {
        return (k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter)
               && (k.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }
    // Space with no modifier.
    static bool SpaceKey(const QKeyEvent &k) { return k.key() == Qt::Key_Space && k.modifiers() == Qt::NoModifier; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress && match_(*static_cast<QKeyEvent *>(e))) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    Match match_;
    std::function<void()> action_;
};
