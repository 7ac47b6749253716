/*
 * Tests EnvironmentModalDriver, which answers modal requests from a script of ';'-separated tokens
 * instead of showing them, and logs each request as a "modal:" line on stderr. Numbers answer
 * message boxes and dialogs, "file:" gives a file name, "filter:N" picks the filter of the next
 * file answer, "cancel" gives an empty one and "show" runs the next dialog through the wrapped
 * driver. Once the tokens run out, boxes close and dialogs cancel, and process starts go to the
 * wrapped driver. One test reruns this binary with kModalScriptVariable set, so a whole program
 * run takes its answers from the environment.
 */
#include "frame/environment_modal.h"
#include "frame/message_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
// A wrapped driver whose only telling answer is exit code 42 from startProcess, so tests can see
// that process requests pass through.
class NoProcesses : public ModalDriver {
public:
    int messageBox(const MessageRequest &) override { return 0; }
    FileDialogAnswer fileDialog(const FileDialogRequest &) override { return {}; }
    std::optional<QFont> fontDialog(const QFont &, const QString &) override { return {}; }
    std::optional<QColor> colorDialog(const QColor &, const QString &) override { return {}; }
    bool openUrl(const QString &) override { return false; }
    ProcessAnswer startProcess(const ProcessRequest &) override { return {true, 42}; }
};
} // namespace

TEST(EnvironmentModal, AnswersInOrderThenClosesAndLogs)
{
    NoProcesses processes;
    // Spaces around a token are trimmed, while the space inside the file name is kept.
    EnvironmentModalDriver driver("7; file:/tmp/a b.txt ;6", processes);
    testing::internal::CaptureStderr();
    // The token 7 answers the box as mrNo, and the log shows the raw 7.
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Save?", mtConfirmation, mbYesNoCancel)), mrNo);
    FileDialogRequest save;
    save.save = true;
    save.title = "Save file as";
    EXPECT_EQ(driver.fileDialog(save).fileName, "/tmp/a b.txt");
    QDialog dialog;
    dialog.setWindowTitle("Replace text");
    // A number also answers a dialog without showing it, so 6 comes back as mrYes.
    EXPECT_EQ(driver.showDialog(dialog), mrYes);
    // answers used up: boxes are closed, dialogs cancelled
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Again?", mtConfirmation, mbYesNoCancel)), mrCancel);
    // A closed box gives Cancel where it has one, otherwise No for a Yes/No box and OK for an
    // OK-only box.
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Yes or no?", mtConfirmation, mbYesNo)), mrNo);
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Note", mtError, mbOKOnly)), mrOK);
    EXPECT_EQ(driver.showDialog(dialog), mrCancel);
    EXPECT_TRUE(driver.fileDialog(FileDialogRequest{}).fileName.isEmpty());
    // The driver handles openUrl itself, logging it as help and reporting success, though the
    // wrapped driver would return false.
    EXPECT_TRUE(driver.openUrl("file:///x/P_Intro.html"));
    // startProcess goes to the wrapped driver, whose 42 comes back.
    EXPECT_EQ(driver.startProcess({"/bin/true", {}, {}, true}).exitCode, 42);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("modal: message \"Confirmation\" \"Save?\" [Yes|No|Cancel] -> 7"), std::string::npos) << log;
    EXPECT_NE(log.find("modal: save \"Save file as\""), std::string::npos) << log;
    EXPECT_NE(log.find("modal: dialog \"Replace text\" -> 6"), std::string::npos) << log;
    EXPECT_NE(log.find("modal: help \"file:///x/P_Intro.html\""), std::string::npos) << log;
}

// "filter:N" before an answer chooses the N-th filter (from 1); without one,
// or with one the dialog does not have, the filter stays the proposed one.
TEST(EnvironmentModal, AFileAnswerMayChooseTheFilter)
{
    NoProcesses processes;
    EnvironmentModalDriver driver("filter:2;file:/tmp/exp9;file:/tmp/a;filter:4;file:/tmp/b;filter:3;cancel", processes);
    FileDialogRequest request;
    request.save = true;
    request.title = "Export";
    request.filters = {"text file (*.TXT)", "HTML file (*.HTML)", "RTF file (*.RTF)"};
    testing::internal::CaptureStderr();
    // filter:2 applies to the next file answer and comes back zero-based as 1.
    const FileDialogAnswer html = driver.fileDialog(request);
    EXPECT_EQ(html.fileName, "/tmp/exp9");
    EXPECT_EQ(html.filterIndex, 1);
    const FileDialogAnswer plain = driver.fileDialog(request);
    EXPECT_EQ(plain.fileName, "/tmp/a");
    EXPECT_EQ(plain.filterIndex, 0);
    // filter:4 names none of the three filters, so the index stays the proposed 0.
    const FileDialogAnswer beyond = driver.fileDialog(request);
    EXPECT_EQ(beyond.fileName, "/tmp/b");
    EXPECT_EQ(beyond.filterIndex, 0);
    // filter:3 is taken along with the cancel that follows it, which gives an empty name.
    EXPECT_TRUE(driver.fileDialog(request).fileName.isEmpty());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("modal: save \"Export\" [text file (*.TXT)|HTML file (*.HTML)|RTF file (*.RTF)] -> "
                       "\"/tmp/exp9\" in filter 2\n"),
              std::string::npos)
        << log;
}

TEST(EnvironmentModal, AnAnswerTheButtonsCannotGiveClosesTheBox)
{
    NoProcesses processes;
    EnvironmentModalDriver driver("6;2;1;7;6", processes);
    testing::internal::CaptureStderr();
    // Each answer the buttons cannot give closes the box: 6 on OK-only gives mrOK, 2 on Yes/No
    // gives mrNo and 1 on Yes/No/Cancel gives mrCancel, while the final 7 and 6 fit their boxes.
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Note", mtError, mbOKOnly)), mrOK);
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Yes or no?", mtConfirmation, mbYesNo)), mrNo);
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Save?", mtConfirmation, mbYesNoCancel)), mrCancel);
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Save?", mtConfirmation, mbYesNoCancel)), mrNo);
    EXPECT_EQ(driver.messageBox(MessageBoxRequest("Yes or no?", mtConfirmation, mbYesNo)), mrYes);
    testing::internal::GetCapturedStderr();
}

// Runs inside the child started below; skipped in an ordinary run.
TEST(EnvironmentModalChild, ProgramRunAnswersFromTheVariable)
{
    if (!qEnvironmentVariableIsSet(kModalScriptVariable))
        GTEST_SKIP();
    // In the child, MessageBox goes through the driver built from the variable: 7 gives mrNo, then
    // the used-up script closes the second box as mrCancel.
    EXPECT_EQ(MessageBox("first", mtConfirmation, mbYesNoCancel), mrNo);
    EXPECT_EQ(MessageBox("second", mtConfirmation, mbYesNoCancel), mrCancel);
}

TEST(EnvironmentModal, AProgramRunWithTheVariableNeverShowsABox)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kModalScriptVariable, "7");
    // The child runs one test of its own; a shard split handed down would drop it.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    child.setProcessEnvironment(environment);
    // The child is this same test binary, filtered so that only the child test runs.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=EnvironmentModalChild.*"});
    ASSERT_TRUE(child.waitForFinished(-1));
    const QString log = QString::fromUtf8(child.readAllStandardError());
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(log.contains("modal: message \"Confirmation\" \"first\" [Yes|No|Cancel] -> 7")) << log.toStdString();
    // The second box is logged with 2, the answer it got when the script ran out.
    EXPECT_TRUE(log.contains("\"second\" [Yes|No|Cancel] -> 2")) << log.toStdString();
}

TEST(EnvironmentModal, ShowRunsTheNextOwnDialogForRealAndLogsItsAnswer)
{
    class RealDialogs : public NoProcesses {
    public:
        // Stands in for really showing the dialog: it records the title and returns mrOK.
        int showDialog(QDialog &dialog) override
        {
            shown.push_back(dialog.windowTitle());
            return mrOK;
        }
        QStringList shown;
    } real;
    // show makes the next dialog run for real through the wrapped driver and logs its result, 1;
    // the token 2 then answers the second call without showing it.
    EnvironmentModalDriver driver("show;2", real);
    QDialog dialog;
    dialog.setWindowTitle("Undo");
    testing::internal::CaptureStderr();
    EXPECT_EQ(driver.showDialog(dialog), mrOK);
    EXPECT_EQ(driver.showDialog(dialog), mrCancel);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(real.shown, QStringList{"Undo"}) << "only the one the token names is shown";
    EXPECT_NE(log.find("modal: dialog \"Undo\" shown\nmodal: dialog \"Undo\" -> 1\nmodal: dialog \"Undo\" -> 2"),
              std::string::npos)
        << log;
}
