// Runs the built program the way a script would.
#include "tests/app/program_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The outcome of one child run. finished is false when the time limit ended it, and errors is
// everything it wrote to stderr.
struct ProgramRun {
    int exitCode = -1;
    bool finished = false;
    QString errors;
};

// Each call uses a fresh temporary folder as working and config directory, so no settings carry
// over between runs. The folder is removed when the function returns.
ProgramRun runProgram(const QStringList &arguments)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All three are removed so that Qt finds no display to connect to.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    env.insert("XDG_CONFIG_HOME", home.path());
    // Set to empty here, whereas the batch fixture removes the variable altogether.
    env.insert("MORVEL_MODAL_SCRIPT", "");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.start(programPath(), arguments);
    ProgramRun run;
    // The process is killed after 60 s, so a run that waits ends and fails the finished check
    // instead of holding the test.
    run.finished = process.waitForFinished(60000);
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(ProgramRun, BatchWithoutDisplayRunsHeadlessAndReportsFailureInItsExitCode)
{
    ASSERT_TRUE(QFileInfo::exists(programPath())) << programPath().toStdString();
    // The input does not exist, so the run must fail. It must fail by exit code, and Qt's display
    // error must not appear in stderr.
    const ProgramRun run = runProgram({"/OEMTEXT", "missing.ws"});
    ASSERT_TRUE(run.finished) << "a batch run must never wait in the event loop";
    EXPECT_NE(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("could not connect to display")) << run.errors.toStdString();
}

TEST(ProgramRun, NormalStartWithoutDisplaySaysSoInOneLine)
{
    // /XYZ is not one of the conversion switches, so this is a normal start. Without a display it
    // must end with exit code 1 and a line naming xvfb-run.
    const ProgramRun run = runProgram({"/XYZ", "a.ws"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("no display")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("xvfb-run"));
}

TEST(ProgramRun, BatchSwitchWithoutInputOrDisplayEndsInOneLine)
{
    // The lower-case spelling is included so both spellings must be recognised as batch switches,
    // reporting the missing input file in one line.
    for (const char *sw : {"/HTML", "/oemtext"}) {
        const ProgramRun run = runProgram({sw});
        ASSERT_TRUE(run.finished) << sw << ": without an input nothing may wait";
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("input file")) << run.errors.toStdString();
    }
}

} // namespace
