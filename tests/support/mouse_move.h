// A mouse move with no button held, delivered to the widget itself.
// QTest::mouseMove sends such a move through QCursor::setPos, which the
// offscreen platform hands to whichever exposed top-level window it finds
// first at that place, and only at a later turn of the event loop; on a busy
// machine a window of an earlier test may still be there. Sent directly, the
// move reaches the widget the test names before the call returns.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

inline void MoveMouseTo(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(widget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &move);
}
