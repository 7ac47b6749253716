/*
 * Checks the small service functions: number-to-text conversion, array lookup, short text helpers,
 * tab caption and hint updates, timer switching, beeps routed to an installed handler, and the
 * mouse position. Each table pairs inputs with the exact text or result expected. The float test
 * switches LC_NUMERIC to a German locale for its duration and restores it afterwards, showing that
 * the output never takes the locale's decimal comma.
 */
#include "frame/beep.h"
#include "frame/services.h"
#include "frame/sibyl_timer.h"

#include "tests/support/beep_recorder.h"

#include <QCursor>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

TEST(Services, FloatToShortStrWritesFixedPointRightAligned)
{
    // Width pads on the left to at least that many characters and never cuts: 12345.0 at width 3
    // stays whole, and 0.04 at one decimal rounds to "0.0".
    struct Case { int width, decimals; double value; const char *text; };
    const Case cases[] = {
        {0, 2, 3.14159, "3.14"},
        {8, 2, -1.5, "   -1.50"},
        {3, 1, 12345.0, "12345.0"},
        {5, 0, 7.0, "    7"},
        {0, 3, 1e6, "1000000.000"},
        {6, 1, 0.04, "   0.0"},
    };
    // The user's locale may want a decimal comma; the text never takes one.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const Case &c : cases) {
        // Starting from "old" shows that the text is replaced, not appended to.
        std::string text = "old";
        FloatToShortStr(c.width, c.decimals, text, c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
}

TEST(Services, IntToShortStr)
{
    const std::pair<std::int64_t, const char *> cases[] = {
        {0, "0"}, {-42, "-42"}, {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    };
    for (auto [value, text] : cases) {
        std::string out;
        IntToShortStr(value, out);
        EXPECT_EQ(out, text);
    }
}

TEST(Services, ValueInArrayLooksUpToTheHighestIndex)
{
    const std::vector<std::int32_t> values = {5, 7, 9};
    struct Case { std::int32_t value; int highIndex; bool found; };
    // highIndex limits the search: -1 searches nothing, 1 stops before the 9 at index 2, and 99 is
    // cut off at the end of the vector.
    const Case cases[] = {
        {5, -1, false}, {5, 0, true}, {9, 1, false}, {9, 2, true}, {9, 99, true}, {4, 2, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValueInArray(c.value, values, c.highIndex), c.found) << c.value << " up to " << c.highIndex;
    EXPECT_FALSE(ValueInArray(0, {}, 3));
}

TEST(Services, SmallTextHelpers)
{
    EXPECT_EQ(FirstCharOrZero(""), '\0');
    EXPECT_EQ(FirstCharOrZero("abc"), 'a');
    // The embedded NUL byte must survive the copy.
    EXPECT_EQ(CopyShort(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Services, SetItemCaptionHintKeepsWhatIsEmpty)
{
    QTabWidget pages;
    pages.addTab(new QWidget, "One");
    pages.addTab(new QWidget, "Two");
    pages.setTabToolTip(1, "old hint");

    // An empty caption or hint leaves that part alone; indices 2 and -1 lie outside the two tabs
    // and change nothing.
    SetItemCaptionHint(&pages, 1, "Zwei", "");
    EXPECT_EQ(pages.tabText(1), "Zwei");
    EXPECT_EQ(pages.tabToolTip(1), "old hint");
    SetItemCaptionHint(&pages, 1, "", "new hint");
    EXPECT_EQ(pages.tabText(1), "Zwei");
    EXPECT_EQ(pages.tabToolTip(1), "new hint");
    SetItemCaptionHint(&pages, 2, "Drei", "x");
    SetItemCaptionHint(&pages, -1, "Drei", "x");
    EXPECT_EQ(pages.tabText(0), "One");
}

TEST(Services, TimersSwitchOnAndOff)
{
    TTimer timer;
    TimerOff(&timer);
    EXPECT_FALSE(timer.Enabled());
    TimerOn(&timer);
    EXPECT_TRUE(timer.Enabled());
    // A null timer is accepted.
    TimerOn(nullptr);
}

TEST(Services, BeepsReachAnInstalledHandler)
{
    // The recorder collects the argument pairs of each BeepTone call, in call order.
    BeepRecorder recorder;
    BeepTone(1000, 10);
    BeepTone(50, 200);
    EXPECT_EQ(recorder.beeps, (std::vector<std::pair<int, int>>{{1000, 10}, {50, 200}}));
}

TEST(Services, MousePositionIsInScreenCoordinates)
{
    QCursor::setPos(40, 30);
    EXPECT_EQ(GetMousePos(), QPoint(40, 30));
}
