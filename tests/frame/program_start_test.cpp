/*
 * Tests the start-up decisions: which arguments make a batch conversion, which exit code each
 * outcome gives, when QT_QPA_PLATFORM is set to offscreen, what counts as a desktop, and how an
 * unexpected exception is shown and answered. Tests that read DISPLAY, WAYLAND_DISPLAY or
 * QT_QPA_PLATFORM use the DisplayEnvironment fixture. It clears all three on construction and
 * restores them on destruction, so each case starts from an empty environment and the runner's own
 * display settings survive the test.
 */
#include "frame/program_start.h"
#include "frame/language_texts.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace {

struct BatchSwitchCase {
    const char *argument;
    bool batch;
};
// Names the argument in gtest's parameter output.
void PrintTo(const BatchSwitchCase &c, std::ostream *os) { *os << '"' << c.argument << '"'; }
class BatchSwitches : public ::testing::TestWithParam<BatchSwitchCase> {};
TEST_P(BatchSwitches, RecognisedInAnyCase)
{
    EXPECT_EQ(isBatchSwitch(GetParam().argument), GetParam().batch) << GetParam().argument;
}
// The five switches match in any letter case; the leading slash is required ("CLIP" is false), and
// the whole word must match ("/HTMLX" is false).
INSTANTIATE_TEST_SUITE_P(Table, BatchSwitches,
                         ::testing::Values(BatchSwitchCase{"/CLIP", true}, BatchSwitchCase{"/oemtext", true},
                                           BatchSwitchCase{"/AnsiText", true}, BatchSwitchCase{"/UTF8TEXT", true},
                                           BatchSwitchCase{"/html", true}, BatchSwitchCase{"/XYZ", false},
                                           BatchSwitchCase{"/HTMLX", false}, BatchSwitchCase{"CLIP", false},
                                           BatchSwitchCase{"", false}));

TEST(BatchRequest, NeedsASwitchFirstAndAnInputFile)
{
    // The switch must be argv[1] and an input file must follow it; an extra output name after the
    // file still counts.
    EXPECT_TRUE(isBatchRequest({"morvel", "/OEMTEXT", "a.ws"}));
    EXPECT_TRUE(isBatchRequest({"morvel", "/html", "a.ws", "out.txt"}));
    EXPECT_FALSE(isBatchRequest({"morvel", "/OEMTEXT"}));
    EXPECT_FALSE(isBatchRequest({"morvel", "a.ws", "/OEMTEXT"}));
    EXPECT_FALSE(isBatchRequest({"morvel", "/XYZ", "a.ws"}));
    EXPECT_FALSE(isBatchRequest({}));
}

TEST(ExitCodes, OnlyAFailedBatchEndsNonZero)
{
    EXPECT_EQ(exitCodeFor(BatchOutcome::NotBatch), 0);
    EXPECT_EQ(exitCodeFor(BatchOutcome::Succeeded), 0);
    EXPECT_NE(exitCodeFor(BatchOutcome::Failed), 0);
}

// Saves and restores the variables the platform choice reads.
struct DisplayEnvironment : ::testing::Test {
    DisplayEnvironment()
    {
        // Each variable is saved and then removed, so every test starts with none of them set.
        for (const char *name : kNames) {
            saved.push_back(qgetenv(name));
            // Presence is kept apart from the value so the destructor can unset a variable that
            // was never there, rather than putting back an empty one.
            had.push_back(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
    }
    ~DisplayEnvironment() override
    {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (had[i])
                qputenv(kNames[i], saved[i]);
            else
                qunsetenv(kNames[i]);
        }
    }
    // A null value takes the variable away.
    static void Set(const char *name, const char *value)
    {
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    static constexpr const char *kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<QByteArray> saved;
    std::vector<bool> had;
};

TEST_F(DisplayEnvironment, BatchWithoutDisplayChoosesOffscreen)
{
    // Writable char arrays ending in nullptr, shaped like the argv that main receives.
    char program[] = "morvel", sw[] = "/OEMTEXT", file[] = "a.ws";
    char *argv[] = {program, sw, file, nullptr};
    // With all three variables cleared, no display is available.
    EXPECT_FALSE(displayAvailable());
    EXPECT_TRUE(chooseHeadlessPlatform(3, argv));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
}

TEST_F(DisplayEnvironment, DisplayOrOtherArgumentsKeepThePlatform)
{
    char program[] = "morvel", sw[] = "/OEMTEXT", other[] = "a.ws";
    char *batch[] = {program, sw, nullptr};
    char *normal[] = {program, other, nullptr};
    // A plain file argument is no batch, so nothing is set.
    EXPECT_FALSE(chooseHeadlessPlatform(2, normal));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    qputenv("DISPLAY", ":5");
    EXPECT_TRUE(displayAvailable());
    // This argv has the switch but no input file, so with DISPLAY now set it still leaves
    // QT_QPA_PLATFORM unset.
    EXPECT_FALSE(chooseHeadlessPlatform(2, batch));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

// A display name with no server behind it (as after a closed remote
// session) or a platform chosen for windows must not stop a conversion: it
// never opens a display. /CLIP keeps the display, whose clipboard it fills.
TEST_F(DisplayEnvironment, ConversionsRunHeadlessWhateverTheEnvironmentNames)
{
    struct Case {
        const char *sw, *display, *platform;
        bool headless;
    };
    // Every conversion switch goes offscreen, even with an unreachable ":399" or an xcb platform;
    // /CLIP stays on the named display or platform and goes offscreen only when neither is named.
    const Case cases[] = {
        {"/OEMTEXT", ":399", nullptr, true}, {"/ansitext", ":399", nullptr, true},
        {"/UTF8TEXT", ":399", nullptr, true}, {"/HTML", ":399", nullptr, true},
        {"/html", nullptr, "xcb", true},     {"/UTF8TEXT", nullptr, nullptr, true},
        {"/CLIP", ":399", nullptr, false},   {"/clip", nullptr, "xcb", false},
        {"/CLIP", nullptr, nullptr, true},
    };
    for (const Case &c : cases) {
        Set("DISPLAY", c.display);
        Set("QT_QPA_PLATFORM", c.platform);
        QByteArray sw(c.sw);
        char program[] = "morvel", file[] = "a.ws";
        char *argv[] = {program, sw.data(), file, nullptr};
        EXPECT_EQ(chooseHeadlessPlatform(3, argv), c.headless) << c.sw << " " << (c.display ? c.display : "")
                                                                << " " << (c.platform ? c.platform : "");
        // When the case is not headless, the platform it named must be left exactly as it was.
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.headless ? QByteArray("offscreen") : QByteArray(c.platform))
            << c.sw;
    }
}

TEST_F(DisplayEnvironment, ADesktopIsADisplayOrAPlatformThatOthersSee)
{
    struct Case {
        const char *display, *wayland, *platform;
        bool desktop;
    };
    // xcb and the list "wayland;xcb" count as a desktop; offscreen and "minimal:enable_fonts" give
    // false even with DISPLAY ":0", and empty names count as nothing.
    const Case cases[] = {
        {":0", nullptr, nullptr, true},         {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "xcb", true},        {nullptr, nullptr, "wayland;xcb", true},
        {":0", nullptr, "offscreen", false},    {":0", nullptr, "minimal:enable_fonts", false},
        {nullptr, nullptr, nullptr, false},     {"", "", nullptr, false},
    };
    for (const Case &c : cases) {
        Set("DISPLAY", c.display);
        Set("WAYLAND_DISPLAY", c.wayland);
        Set("QT_QPA_PLATFORM", c.platform);
        EXPECT_EQ(desktopNamed(), c.desktop) << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-")
                                             << " " << (c.platform ? c.platform : "-");
    }
}

TEST(UnexpectedFailure, IsShownAndTheAnswerDecidesWhetherToGoOn)
{
    // Language is fixed at 0 for the message text and restored at the end.
    const int language = Language;
    Language = 0;
    ScriptedModalDriver modal;
    // The first box is answered mrYes and the second mrNo; the returned value follows the answer,
    // true for Yes and false for No.
    modal.messageAnswers = {mrYes, mrNo};
    EXPECT_TRUE(reportUnexpectedFailure(std::runtime_error("index out of range")));
    EXPECT_FALSE(reportUnexpectedFailure(std::runtime_error("again")));
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_TRUE(modal.messages[0].text.contains("index out of range"));
    EXPECT_EQ(modal.messages[0].buttons, int(mbYesNo));
    Language = language;
}

} // namespace
