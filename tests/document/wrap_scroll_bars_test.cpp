// The horizontal scroll bar under real keys: its slider always shows which
// columns the window shows, also when typing or a cursor command scrolls the
// window sideways.
#include "document/wrap_editor.h"
#include "frame/component.h"
#include "frame/scroll_bar.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// One parameter case: a label used as the test name, the keys played after the typing, and whether
// the window is expected to end up scrolled sideways.
struct Step {
    const char *what;
    std::function<void(QWidget *)> keys;
    bool scrolledAway; // whether the window shows columns right of column 1
};

// gtest prints a parameter through this overload, so a failing case shows its label instead of the
// bytes of the function object.
void PrintTo(const Step &step, std::ostream *out) { *out << step.what; }

// Sends one key with Control held. The cursor commands below begin with it, such as Ctrl+Q
// followed by S.
void ctrl(QWidget *w, Qt::Key key) { QTest::keyClick(w, key, Qt::ControlModifier); }

class WrapScrollBarsTest : public ::testing::TestWithParam<Step> {
protected:
    void SetUp() override
    {
        editor.reset(makeComponent<TWrapEditor>());
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(14);
        editor->ApplyFont(font);
        // The size and the 14-pixel fixed font keep the window narrower than 150 columns, which
        // the last assertion checks, so typing 150 characters must scroll sideways.
        editor->resize(500, 300);
        editor->Show();
        editor->activateWindow();
        // Keys reach the editor only once its window is exposed. Failing here stops the test
        // before any key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
        (void)QTest::qWaitForWindowActive(editor.get());
        // Lets pending layout events run, so the scroll bar and VisibleCols reflect the final size
        // before they are checked.
        QApplication::processEvents();
        ASSERT_FALSE(editor->BottomScrollBar->isHidden()) << "the margin lies beyond the window";
        ASSERT_LT(editor->VisibleCols, 150);
    }
    std::unique_ptr<TWrapEditor> editor;
};

TEST_P(WrapScrollBarsTest, SliderFollowsTheFirstVisibleColumn)
{
    const Step &step = GetParam();
    // Every case first types 150 characters, which pushes the cursor past the right edge. The
    // step's keys then may or may not bring column 1 back into view.
    QTest::keyClicks(editor.get(), QString(150, QLatin1Char('x')));
    step.keys(editor.get());
    EXPECT_EQ(editor->FirstVisibleCol() > 1, step.scrolledAway);
    // The slider must match the first visible column both when the window is scrolled and when it
    // is back at column 1.
    EXPECT_EQ(editor->BottomScrollBar->Position(), editor->FirstVisibleCol());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WrapScrollBarsTest,
    ::testing::Values(
        Step{"TypingPastTheRightEdge", [](QWidget *) {}, true},
        Step{"LineStart", [](QWidget *w) { ctrl(w, Qt::Key_Q); QTest::keyClick(w, Qt::Key_S); }, false},
        Step{"LineStartThenLineEnd",
             [](QWidget *w) {
                 ctrl(w, Qt::Key_Q); QTest::keyClick(w, Qt::Key_S);
                 ctrl(w, Qt::Key_Q); QTest::keyClick(w, Qt::Key_D);
             },
             true},
        Step{"LineStartThenWordRight",
             [](QWidget *w) { ctrl(w, Qt::Key_Q); QTest::keyClick(w, Qt::Key_S); ctrl(w, Qt::Key_F); }, true},
        Step{"LeftPastTheLeftEdge",
             [](QWidget *w) {
                 // Ctrl+S is sent 120 times, and the case still expects the window scrolled away
                 // from column 1.
                 for (int i = 0; i < 120; ++i)
                     ctrl(w, Qt::Key_S);
             },
             true}),
    [](const ::testing::TestParamInfo<Step> &info) { return std::string(info.param.what); });

} // namespace
