/*
 * Checks that hint switches gate tooltips. Either the control's own switch or the application-wide
 * switch keeps a ToolTip event from reaching the control, and in both cases the tooltip text
 * itself is kept.
 */
#include "frame/caption_text.h"
#include "frame/hints.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// True when nothing swallowed the tooltip request on its way to the control.
bool tooltipReaches(QWidget &control)
{
    QHelpEvent event(QEvent::ToolTip, QPoint(1, 1), control.mapToGlobal(QPoint(1, 1)));
    bool reached = false;
    // The probe only notes that a ToolTip event arrived. Returning false lets the event carry on,
    // so the probe does not change what the control does.
    struct Probe : QObject {
        bool *reached;
        explicit Probe(bool *r) : reached(r) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::ToolTip)
                *reached = true;
            return false;
        }
    } probe(&reached);
    // The filter is removed again before returning, because the probe lives on this function's
    // stack.
    control.installEventFilter(&probe);
    // sendEvent delivers at once, so reached is final when it returns.
    QApplication::sendEvent(&control, &event);
    control.removeEventFilter(&probe);
    return reached;
}
} // namespace

TEST(Hints, ControlAndProgramSwitches)
{
    QPushButton button("x");
    SetHintText(&button, "A hint");
    EXPECT_TRUE(ShowHint(&button));
    EXPECT_TRUE(tooltipReaches(button));
    SetShowHint(&button, false);
    EXPECT_FALSE(tooltipReaches(button));
    EXPECT_EQ(button.toolTip(), "A hint"); // the text stays
    SetShowHint(&button, true);
    // With the control's switch back on, turning off the application switch alone still blocks the
    // tooltip.
    SetApplicationShowHint(false);
    EXPECT_FALSE(tooltipReaches(button));
    SetApplicationShowHint(true);
    EXPECT_TRUE(tooltipReaches(button));
}
