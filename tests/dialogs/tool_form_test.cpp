// The base every tool window shares: set-up per showing in the current
// language, one closing step per close whatever closes it, Esc, help, and
// messages to the window itself.
#include "dialogs/tool_form.h"
#include "frame/language_texts.h"
#include "tests/support/recording_sink.h"
#include "tests/support/scripted_modal.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// ProbeForm opens up the protected showing seam and writes each hook call into log. The tests can
// then read how many set-ups, closings and messages happened, and in what order.
class ProbeForm : public TToolForm {
public:
    using TToolForm::EndShowing;
    using TToolForm::StartModalShowing;
    // The base Init runs first, and the controls are built after it. Named registers the edit
    // under "Edit1", which lets findChild locate it. Button1 is wired to close(), so clicking it
    // is one of the ways of closing that the tests try.
    void Init() override
    {
        TToolForm::Init();
        field = Named(new QLineEdit(this), "Edit1");
        help = HelpButton("Button2", 36, "P_CONTENT");
        auto *end = Button("Button1");
        connect(end, &QPushButton::clicked, this, &QWidget::close);
    }
    QLineEdit *field = nullptr;
    QPushButton *help = nullptr;
    QStringList log;

protected:
    void ApplyLanguage() override { setWindowTitle(Lang("Probe deutsch", "probe english")); }
    // SetupShowing logs the title that ApplyLanguage has just set. Each "setup" entry therefore
    // shows which language was in force when that showing was set up.
    void SetupShowing() override { log << "setup " + windowTitle(); }
    // Each closing logs "closed" and posts command 3. The closing test expects this to arrive at
    // the main window as WM_USER + 4 with wParam 3 and lParam 0.
    void ClosingSteps() override
    {
        log << "closed";
        PostCommand(3);
    }
    // MainField returns the line edit, and the focus test expects this field to hold the focus
    // once the window is active.
    QWidget *MainField() override { return field; }
    // A post of WM_USER + 7 with 1 and 2 is logged as "message 1031 1 2", because WM_USER is 1024.
    void MessageReceived(TLMessage &m) override { log << QString("message %1 %2 %3").arg(m.Msg).arg(m.WParam).arg(m.LParam); }
};

// LanguageScope switches to language n while it lives and sets language 0 again when it ends. This
// keeps German from leaking into the checks or tests that follow.
struct LanguageScope {
    explicit LanguageScope(int n) { SetLanguage(n); }
    ~LanguageScope() { SetLanguage(0); }
};

} // namespace

TEST(ToolForm, EachShowingIsSetUpOnceInTheLanguageThenInForce)
{
    MainSink sink;
    std::unique_ptr<ProbeForm> form(makeComponent<ProbeForm>());
    form->show();
    // The second show() on a window that is already visible adds nothing to the log. Only the
    // first show() counts as a showing.
    form->show();
    {
        LanguageScope german(1);
        // Close and show again inside the German scope. The reshow is set up in German, so the
        // third log entry carries the German title.
        form->close();
        form->show();
    }
    EXPECT_EQ(form->log, QStringList({"setup probe english", "closed", "setup Probe deutsch"}));
    EXPECT_EQ(form->findChild<QLineEdit *>("Edit1"), form->field) << "controls are found by their names";
}

TEST(ToolForm, EveryWayOfClosingRunsTheClosingStepsOnceAndPostsToTheMainWindow)
{
    // There are four ways to end a showing. The last one is a plain hide() by the program, and it
    // must count as a closing too.
    const std::vector<std::pair<const char *, std::function<void(ProbeForm &)>>> ways = {
        {"End button", [](ProbeForm &f) { f.findChild<QPushButton *>("Button1")->click(); }},
        {"Esc", [](ProbeForm &f) { QTest::keyClick(f.field, Qt::Key_Escape); }},
        {"close box", [](ProbeForm &f) { f.close(); }},
        {"hidden by the program", [](ProbeForm &f) { f.hide(); }},
    };
    for (const auto &[name, closeIt] : ways) {
        // A fresh sink and form are made for each way, so neither the log nor the recorded
        // messages carry over from the previous way.
        MainSink sink;
        std::unique_ptr<ProbeForm> form(makeComponent<ProbeForm>());
        form->show();
        closeIt(*form);
        EXPECT_FALSE(form->isVisible()) << name;
        EXPECT_EQ(form->log.count("closed"), 1) << name;
        // Right after the close nothing has been recorded yet. The message only arrives once the
        // event loop runs, which proves it was posted rather than sent.
        EXPECT_TRUE(sink.messages.empty()) << name << ": posted, not sent";
        QApplication::processEvents();
        EXPECT_EQ(sink.messages, (std::vector<RecordedMessage>{{WM_USER + 4, 3, 0}})) << name;
    }
}

TEST(ToolForm, TheFocusIsInTheMainFieldOnShowing)
{
    MainSink sink;
    std::unique_ptr<ProbeForm> form(makeComponent<ProbeForm>());
    form->show();
    form->activateWindow();
    // hasFocus is only true in the active window, so the test waits for activation before it
    // checks the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->field->hasFocus());
}

TEST(ToolForm, TheHelpButtonOpensItsPage)
{
    // The scripted driver records the page URL the help button asks for, instead of opening it.
    // The form never has to be shown for this.
    ScriptedModalDriver modal;
    std::unique_ptr<ProbeForm> form(makeComponent<ProbeForm>());
    form->help->click();
    ASSERT_EQ(modal.urls.size(), 1u);
    EXPECT_TRUE(modal.urls[0].endsWith("/P_CONTENT.html")) << modal.urls[0].toStdString();
    EXPECT_EQ(form->help->text(), "?");
}

TEST(ToolForm, AModalRunThroughTheSeamIsSetUpAndClosedAlsoWhenNeverShown)
{
    MainSink sink;
    ScriptedModalDriver modal;
    std::unique_ptr<ProbeForm> form(makeComponent<ProbeForm>());
    // Only the first run has a scripted answer (mrOK). The second run gets no answer and is
    // expected to return mrCancel.
    modal.dialogAnswers.push_back([](QDialog &) { return int(mrOK); });
    form->StartModalShowing();
    EXPECT_EQ(modalDriver().showDialog(*form), mrOK);
    form->StartModalShowing();
    EXPECT_EQ(modalDriver().showDialog(*form), mrCancel);
    form->EndShowing();
    // The form is never shown, yet the log pairs every modal set-up with exactly one closing.
    EXPECT_EQ(form->log, QStringList({"setup probe english", "closed", "setup probe english", "closed"}));
}

TEST(ToolForm, MessagesToTheWindowReachIt)
{
    // No sink is needed here. The post is addressed to the form's own handle and is only logged
    // after processEvents runs.
    std::unique_ptr<ProbeForm> form(makeComponent<ProbeForm>());
    PostMsg(handleOfWindow(form.get()), WM_USER + 7, 1, 2);
    QApplication::processEvents();
    EXPECT_EQ(form->log, QStringList({"message 1031 1 2"}));
}
