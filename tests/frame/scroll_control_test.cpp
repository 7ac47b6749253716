/*
 * Exercises tEditorControl's scroll bars, mouse, wheel and focus handling through a shown
 * ProbeControl, sending real Qt events or slider actions and comparing the hooks the probe logged.
 * ScrollFixture creates a 300x200 probe for each test and deletes it afterwards; the parameterised
 * suites reuse it for scroll-bar modes and slider actions. The scroll tests pin down how Qt slider
 * actions map to the control's scroll codes, the range rule that Max includes the last page, and
 * that a handler can rewrite the position it receives.
 */
#include "probe_control.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct ScrollFixture : ::testing::Test {
    ScrollFixture()
    {
        // Shown so that visibility, geometry and mouse events behave as they do on screen.
        probe = makeComponent<ProbeControl>();
        probe->resize(300, 200);
        probe->show();
    }
    ~ScrollFixture() override { delete probe; }
    ProbeControl *probe;
};

TEST_F(ScrollFixture, BarsStartHiddenNamedAndOutOfTheFocusChain)
{
    // Mode 0 by default; both bars are hidden, take no focus, and step by 5 and page by 10.
    EXPECT_EQ(probe->ScrollBarsMode, 0);
    EXPECT_EQ(probe->RightScrollBar->objectName(), "RightScrollbar");
    EXPECT_EQ(probe->BottomScrollBar->objectName(), "BottomScrollbar");
    EXPECT_EQ(probe->RightScrollBar->orientation(), Qt::Vertical);
    EXPECT_EQ(probe->BottomScrollBar->orientation(), Qt::Horizontal);
    for (TScrollBar *bar : {probe->RightScrollBar, probe->BottomScrollBar}) {
        EXPECT_FALSE(bar->isVisible());
        EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(bar->SmallChange(), 5);
        EXPECT_EQ(bar->LargeChange(), 10);
    }
}

struct ModeCase {
    int mode;
    bool bottom;
    bool right;
};
void PrintTo(const ModeCase &c, std::ostream *os) { *os << "mode " << c.mode; }

class ScrollBarModes : public ScrollFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ScrollBarModes, ModeShowsTheBarsItNamesAndIsStored)
{
    const ModeCase c = GetParam();
    // Switching to 3 first means every case starts with both bars visible, so the modes that show
    // no bar must actually hide them.
    probe->SetScrollBars(3);
    probe->SetScrollBars(c.mode);
    EXPECT_EQ(probe->ScrollBarsMode, c.mode);
    EXPECT_EQ(probe->BottomScrollBar->isVisible(), c.bottom);
    EXPECT_EQ(probe->RightScrollBar->isVisible(), c.right);
}

// 1 shows the bottom bar, 2 the right bar, 3 both; 5 and -1 show neither.
INSTANTIATE_TEST_SUITE_P(Modes, ScrollBarModes,
                         ::testing::Values(ModeCase{0, false, false}, ModeCase{1, true, false},
                                           ModeCase{2, false, true}, ModeCase{3, true, true},
                                           ModeCase{5, false, false}, ModeCase{-1, false, false}));

TEST_F(ScrollFixture, BottomBarSpansTheWidthAndTheRightBarStopsAboveIt)
{
    probe->SetScrollBars(3);
    const int w = probe->VScrollBarWidth();
    EXPECT_GT(w, 0);
    // With bar width w, the bottom bar lies at y = 200 - w across the full 300; the right bar lies
    // at x = 300 - w and stops at 200 - w, so it ends where the bottom bar begins. In mode 2 the
    // right bar takes the full 200.
    EXPECT_EQ(probe->BottomScrollBar->geometry(), QRect(0, 200 - w, 300, w));
    EXPECT_EQ(probe->RightScrollBar->geometry(), QRect(300 - w, 0, w, 200 - w));
    probe->SetScrollBars(2);
    EXPECT_EQ(probe->RightScrollBar->geometry(), QRect(300 - w, 0, w, 200));
}

TEST_F(ScrollFixture, RangeIncludesThePageSoTheTopPositionIsMaxMinusPagePlusOne)
{
    TScrollBar *bar = probe->RightScrollBar;
    probe->SetScrollRange(bar, 1, 100, 10);
    EXPECT_EQ(bar->Min(), 1);
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_EQ(bar->PageSize(), 10);
    // TopPosition is Max - PageSize + 1 = 100 - 10 + 1 = 91, and SetPosition(500) is clamped to
    // that same 91.
    EXPECT_EQ(bar->TopPosition(), 91);
    bar->SetPosition(500);
    EXPECT_EQ(bar->Position(), 91);
    probe->SetScrollRange(bar, 1, 100, 0);
    EXPECT_EQ(bar->TopPosition(), 100) << "page size 0 reaches Max itself";
    probe->SetScrollRange(bar, 1, 5, 10);
    EXPECT_EQ(bar->TopPosition(), 1) << "a page larger than the range leaves nothing to scroll";
}

// Slider actions map to codes 0/1 for a single step, 2/3 for a page, and 6/7 for the ends.
struct ActionCase {
    QAbstractSlider::SliderAction action;
    int code;
    int position; // from 50, range 1..100, page 10, large change 10
};
void PrintTo(const ActionCase &c, std::ostream *os) { *os << "code " << c.code; }

class ScrollActions : public ScrollFixture, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(ScrollActions, UserActionGivesItsScrollCodeAndPosition)
{
    const ActionCase c = GetParam();
    probe->SetScrollBars(2);
    TScrollBar *bar = probe->RightScrollBar;
    probe->SetScrollRange(bar, 1, 100, 10);
    bar->SetPosition(50);
    // A small change of 1 makes single steps give 49 and 51; pages use the large change of 10 (40
    // or 60), and the maximum lands on the top position 91.
    bar->SetSmallChange(1);
    probe->log.clear();
    bar->triggerAction(c.action);
    EXPECT_EQ(probe->log, QStringList({QString("scroll RightScrollbar %1 %2").arg(c.code).arg(c.position)}));
    EXPECT_EQ(bar->Position(), c.position);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollActions,
    ::testing::Values(ActionCase{QAbstractSlider::SliderSingleStepSub, 0, 49},
                      ActionCase{QAbstractSlider::SliderSingleStepAdd, 1, 51},
                      ActionCase{QAbstractSlider::SliderPageStepSub, 2, 40},
                      ActionCase{QAbstractSlider::SliderPageStepAdd, 3, 60},
                      ActionCase{QAbstractSlider::SliderToMinimum, 6, 1},
                      ActionCase{QAbstractSlider::SliderToMaximum, 7, 91}));

// A handler that rewrites the position; the bar takes what it leaves.
class PinningProbe : public ProbeControl {
public:
    using ProbeControl::ProbeControl;
    void ScrollBarMoved(TScrollBar *bar, TScrollCode code, int &pos) override
    {
        ProbeControl::ScrollBarMoved(bar, code, pos);
        // Runs after logging, so the bar ends at 7 instead of 30 plus a page.
        pos = 7;
    }
};

TEST(ScrollHandler, PositionLeftByTheHandlerIsTheBarsPosition)
{
    // Built here rather than in the fixture, because the fixture creates a plain ProbeControl.
    auto *probe = makeComponent<PinningProbe>();
    probe->resize(300, 200);
    probe->show();
    probe->SetScrollBars(3);
    probe->SetScrollRange(probe->BottomScrollBar, 1, 255, 20);
    probe->BottomScrollBar->SetPosition(30);
    probe->BottomScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(probe->BottomScrollBar->Position(), 7);
    delete probe;
}

TEST_F(ScrollFixture, ClickInTheTroughBelowTheSliderPagesDownWithCodeThree)
{
    probe->SetScrollBars(2);
    TScrollBar *bar = probe->RightScrollBar;
    probe->SetScrollRange(bar, 1, 100, 10);
    probe->log.clear();
    // 25 pixels above the bottom end lies below the slider, so the click pages down: from the
    // starting position 1, one page of 10 gives 11.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 25));
    ASSERT_FALSE(probe->log.isEmpty());
    EXPECT_EQ(probe->log.first(), "scroll RightScrollbar 3 11");
}

TEST_F(ScrollFixture, ProgramChangesOfThePositionCallNoHook)
{
    probe->SetScrollRange(probe->RightScrollBar, 1, 100, 10);
    probe->log.clear();
    // Setting the position from code must not raise ScrollBarMoved.
    probe->RightScrollBar->SetPosition(20);
    EXPECT_TRUE(probe->log.isEmpty());
}

TEST_F(ScrollFixture, MouseButtonStateIsReportedAfterItIsStored)
{
    probe->log.clear();
    QTest::mousePress(probe, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Checked right after each event, so the stored state is already up to date when the hook logs
    // it.
    EXPECT_TRUE(probe->MouseIsDown);
    QTest::mouseRelease(probe, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_FALSE(probe->MouseIsDown);
    EXPECT_EQ(probe->log, QStringList({"mouse down", "mouse up"}));
}

TEST_F(ScrollFixture, DoubleClickReportsTheLeftButtonAtTheLastMousePosition)
{
    QTest::mouseMove(probe, QPoint(40, 30));
    probe->log.clear();
    QTest::mouseDClick(probe, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(probe->MouseX, 40);
    EXPECT_EQ(probe->MouseY, 30);
    // Button 0 in the log is the left button.
    EXPECT_TRUE(probe->log.contains("dblclick 0 40 30"));
    // QTest's double click leaves the application's button state pressed; end it
    // so later key tests see no button held.
    QTest::mouseRelease(probe, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
}

TEST_F(ScrollFixture, SmallWheelStepsAddUpToWholeNotches)
{
    auto wheel = [this](int delta) {
        // Sends a purely vertical angle delta at (10, 10), with no pixel delta.
        QWheelEvent event(QPointF(10, 10), probe->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(probe, &event);
    };
    probe->log.clear();
    // -120 is one whole notch and is reported at once; seven steps of 15 add up to 105, which is
    // short of 120, so nothing more is logged.
    wheel(-120);
    for (int i = 0; i < 7; ++i)
        wheel(15);
    EXPECT_EQ(probe->log, QStringList({"wheel -120"}));
    // The eighth 15 completes 120 and is reported as one notch; 240 is two whole notches and is
    // passed on as 240 in one call.
    wheel(15);
    wheel(240);
    EXPECT_EQ(probe->log, QStringList({"wheel -120", "wheel 120", "wheel 240"}));
}

TEST(FocusHelpers, SetFocusToGoesThroughTheControlsOwnFocusRequest)
{
    auto *probe = makeComponent<ProbeControl>();
    probe->show();
    probe->log.clear();
    // For a tEditorControl, SetFocusTo goes through the control's own SetFocus, which the probe
    // logs.
    SetFocusTo(probe);
    EXPECT_EQ(probe->log, QStringList({"SetFocus"}));
    QWidget plain;
    // A plain widget and nullptr are both accepted without a control's hook.
    SetFocusTo(&plain); // any widget
    SetFocusTo(nullptr);
    EXPECT_FALSE(IsFocused(nullptr));
    // FlipY turns a y measured from the top into one measured from the bottom: height - 10.
    EXPECT_EQ(FlipY(probe, 10), probe->height() - 10);
    EXPECT_EQ(probe->FlipY(0), probe->height());
    delete probe;
}

} // namespace
