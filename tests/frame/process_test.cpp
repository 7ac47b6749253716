/*
 * Tests the process helpers: the quoting rules for single arguments, and that RunCommandLine hands
 * the program and its argument list to the modal seam unchanged. The last test starts this same
 * test binary as a real child with kRecordVariable set. At static initialisation the child sees
 * the variable, writes its session, process group and raw argv to the named file, and exits before
 * any test runs. The parent polls for that file and checks that each argument arrived byte for
 * byte, that no shell ran, and that the child is in its own session and group.
 */
#include "frame/process.h"

#include "tests/support/scripted_modal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// Set only around the child's start, so ordinary runs of this binary skip the recording branch.
constexpr const char *kRecordVariable = "MORVEL_TEST_RECORD_ARGUMENTS";

// When this test program is started as the child of the test below, it
// writes its session, process group and raw argument vector to the file the
// variable names and ends before any test runs.
const bool recordedAsChild = [] {
    // Unset in a normal run: the lambda returns false and the tests run as usual.
    const char *target = std::getenv(kRecordVariable);
    if (!target)
        return false;
    // /proc/self/cmdline holds argv as NUL-terminated strings, which awaitRecord splits on '\0'.
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::stringstream raw;
    raw << cmdline.rdbuf();
    // Writing to a .part file and renaming it makes the record appear in one step, so the parent's
    // existence check never opens a half-written file.
    const std::string temporary = std::string(target) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary);
        out << getsid(0) << ' ' << getpgrp() << '\n' << raw.str();
    }
    std::rename(temporary.c_str(), target);
    // _exit leaves at once, without reaching the test runner or any exit handlers.
    _exit(0);
}();

struct Recorded {
    pid_t session = 0;
    pid_t group = 0;
    std::vector<std::string> argv;
};

// Waits for the child's record; the bound only keeps a broken start from
// hanging the run.
std::optional<Recorded> awaitRecord(const QString &path)
{
    // Sixty seconds in all, checked every 20 ms.
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return std::nullopt;
        QThread::msleep(20);
    }
    std::ifstream in(path.toStdString(), std::ios::binary);
    Recorded record;
    in >> record.session >> record.group;
    // Skips the newline after the group, so the first getline starts at argv[0].
    in.get();
    std::string arg;
    while (std::getline(in, arg, '\0'))
        record.argv.push_back(arg);
    return record;
}

} // namespace

TEST(Processes, QuoteIfSpaces)
{
    // Only text containing a space is wrapped in single quotes; quotes already inside are left
    // alone, and empty text stays empty.
    const std::pair<const char *, const char *> cases[] = {
        {"a b", "'a b'"}, {"ab", "ab"}, {"it's a", "it's a"}, {"say \"hi\" now", "say \"hi\" now"}, {"", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(QuoteIfSpaces(in), out) << in;
}

TEST(Processes, StripQuotes)
{
    // Matching outer quotes are removed from "'abc'" and "\"a b\"", but "'a'" stays as it is;
    // mismatched pairs stay, and "''''" loses only its outer pair.
    const std::pair<const char *, const char *> cases[] = {
        {"'a'", "'a'"}, {"'abc'", "abc"}, {"\"a b\"", "a b"}, {"'abc\"", "'abc\""},
        {"\"abc'", "\"abc'"}, {"''''", "''"}, {"abc", "abc"}, {"", ""},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(StripQuotes(in), out) << in;
}

TEST(Processes, ArgumentsGoToTheSeamAsAVector)
{
    ScriptedModalDriver modal;
    // The path with a space and an apostrophe must arrive as one list element, not as re-quoted
    // text.
    EXPECT_TRUE(RunCommandLine("/usr/bin/morvel", {"/tmp/a b/it's.ws", "--x"}));
    ASSERT_EQ(modal.processes.size(), 1u);
    EXPECT_EQ(modal.processes[0].program, "/usr/bin/morvel");
    EXPECT_EQ(modal.processes[0].arguments, QStringList({"/tmp/a b/it's.ws", "--x"}));
    EXPECT_FALSE(modal.processes[0].wait);

    // A scripted answer of {false, -1} makes the start fail, and RunCommandLine reports that as
    // false.
    modal.processAnswers = {ProcessAnswer{false, -1}};
    EXPECT_FALSE(RunCommandLine("/nonexistent/program", {}));
}

TEST(Processes, AChildGetsItsArgumentsVerbatimAndNoShellRuns)
{
    QTemporaryDir dir;
    const std::string marker = dir.filePath("shell-ran").toStdString();
    // Each of the shell-syntax entries would create the marker file if a shell interpreted it; the
    // empty string and the non-UTF-8 name must also survive unchanged.
    const std::vector<std::string> arguments = {
        "two words",
        "it's \"quoted\"",
        "$(touch " + marker + ")",
        "`touch " + marker + "`",
        "; touch " + marker,
        "*",
        "",
        "\\n $HOME",
        "/tmp/B\xFC" "cher/gr\xFC\xDF" "e.ws", // a name that is no UTF-8
    };
    const QString record = dir.filePath("record");

    qputenv(kRecordVariable, QFile::encodeName(record));
    // applicationFilePath starts this same test binary again as the child.
    const bool started = RunCommandLine(QCoreApplication::applicationFilePath().toStdString(), arguments);
    // Removed again at once, so only this one child sees the variable.
    qunsetenv(kRecordVariable);
    ASSERT_TRUE(started);

    const auto recorded = awaitRecord(record);
    ASSERT_TRUE(recorded.has_value()) << "the child never wrote its record";
    // One more element than arguments, for argv[0].
    ASSERT_EQ(recorded->argv.size(), arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        EXPECT_EQ(recorded->argv[i + 1], arguments[i]);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(marker)));
    EXPECT_NE(recorded->session, getsid(0)) << "the child runs in a session of its own";
    EXPECT_NE(recorded->group, getpgrp());
}
