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
void PrintTo(const BatchSwitchCase &c, std::ostream *os) { *os << '"' << c.argument << '"'; }
class BatchSwitches : public ::testing::TestWithParam<BatchSwitchCase> {};
TEST_P(BatchSwitches, RecognisedInAnyCase)
{
    EXPECT_EQ(isBatchSwitch(GetParam().argument), GetParam().batch) << GetParam().argument;
}
INSTANTIATE_TEST_SUITE_P(Table, BatchSwitches,
                         ::testing::Values(BatchSwitchCase{"/CLIP", true}, BatchSwitchCase{"/oemtext", true},
                                           BatchSwitchCase{"/AnsiText", true}, BatchSwitchCase{"/UTF8TEXT", true},
                                           BatchSwitchCase{"/html", true}, BatchSwitchCase{"/XYZ", false},
                                           BatchSwitchCase{"/HTMLX", false}, BatchSwitchCase{"CLIP", false},
                                           BatchSwitchCase{"", false}));

TEST(BatchRequest, NeedsASwitchFirstAndAnInputFile)
{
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
        for (const char *name : kNames) {
            saved.push_back(qgetenv(name));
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
    static constexpr const char *kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    std::vector<QByteArray> saved;
    std::vector<bool> had;
};

TEST_F(DisplayEnvironment, BatchWithoutDisplayChoosesOffscreen)
{
    char program[] = "morvel", sw[] = "/OEMTEXT", file[] = "a.ws";
    char *argv[] = {program, sw, file, nullptr};
    EXPECT_FALSE(displayAvailable());
    EXPECT_TRUE(chooseHeadlessPlatform(3, argv));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
}

TEST_F(DisplayEnvironment, DisplayOrOtherArgumentsKeepThePlatform)
{
    char program[] = "morvel", sw[] = "/OEMTEXT", other[] = "a.ws";
    char *batch[] = {program, sw, nullptr};
    char *normal[] = {program, other, nullptr};
    EXPECT_FALSE(chooseHeadlessPlatform(2, normal));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    qputenv("DISPLAY", ":5");
    EXPECT_TRUE(displayAvailable());
    EXPECT_FALSE(chooseHeadlessPlatform(2, batch));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
}

TEST(UnexpectedFailure, IsShownAndTheAnswerDecidesWhetherToGoOn)
{
    const int language = Language;
    Language = 0;
    ScriptedModalDriver modal;
    modal.messageAnswers = {mrYes, mrNo};
    EXPECT_TRUE(reportUnexpectedFailure(std::runtime_error("index out of range")));
    EXPECT_FALSE(reportUnexpectedFailure(std::runtime_error("again")));
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_TRUE(modal.messages[0].text.contains("index out of range"));
    EXPECT_EQ(modal.messages[0].buttons, int(mbYesNo));
    Language = language;
}

} // namespace
