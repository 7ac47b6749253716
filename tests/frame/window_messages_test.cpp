/*
 * Tests message delivery to document windows by small integer handles. PostMsg queues a message
 * until the event loop runs. SendMsg runs the handler at once and returns its result. The ten
 * numbers from WM_USER upward reach the ProbeControl hooks. Other numbers, a window without that
 * control, and a destroyed or closed window get nothing.
 */
#include "frame/sibyl_form.h"
#include "probe_control.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// Builds a tEditorForm with a ProbeControl component inside it. The QPointer becomes null when the
// form frees itself, so the destructor then deletes nullptr, which does nothing.
struct DocumentWindow {
    DocumentWindow()
    {
        form = new tEditorForm;
        probe = makeComponent<ProbeControl>(form);
    }
    ~DocumentWindow() { delete form.data(); }
    QPointer<tEditorForm> form;
    ProbeControl *probe = nullptr;
};

class UserMessages : public ::testing::TestWithParam<int> {};

TEST_P(UserMessages, PostedMessageReachesItsHookFromTheEventLoop)
{
    const int n = GetParam();
    DocumentWindow w;
    PostMsg(w.form->Handle(), WM_USER + n, 7, -3);
    EXPECT_TRUE(w.probe->log.isEmpty()) << "a post must not run the handler at once";
    // processEvents delivers the queued post; only then must the log hold one entry.
    QApplication::processEvents();
    EXPECT_EQ(w.probe->log, QStringList({QString("user%1 %2 7 -3").arg(n).arg(WM_USER + n)}));
}

TEST_P(UserMessages, SentMessageRunsBeforeSendReturnsAndGivesTheResult)
{
    const int n = GetParam();
    DocumentWindow w;
    // The test expects the hook for number n to return 100 + n through SendMsg.
    const LRESULT result = SendMsg(w.form->Handle(), WM_USER + n, 1, 2);
    EXPECT_EQ(w.probe->log, QStringList({QString("user%1 %2 1 2").arg(n).arg(WM_USER + n)}));
    EXPECT_EQ(result, 100 + n);
}

// Range(0, 10) runs n = 0 to 9, that is WM_USER through WM_USER + 9.
INSTANTIATE_TEST_SUITE_P(AllTen, UserMessages, ::testing::Range(0, 10));

TEST(WindowMessages, NumbersOutsideTheTenReachNoHook)
{
    DocumentWindow w;
    // WM_USER + 10 and WM_USER - 1 lie just outside the ten, and neither may be logged.
    PostMsg(w.form->Handle(), WM_USER + 10, 0, 0);
    PostMsg(w.form->Handle(), WM_USER - 1, 0, 0);
    SendMsg(w.form->Handle(), WM_USER + 10, 0, 0);
    QApplication::processEvents();
    EXPECT_TRUE(w.probe->log.isEmpty());
}

TEST(WindowMessages, WindowWithoutEditorDropsThem)
{
    auto *form = new tEditorForm;
    PostMsg(form->Handle(), WM_USER, 0, 0);
    // With no ProbeControl in the window, a send returns 0 and the post is dropped.
    EXPECT_EQ(SendMsg(form->Handle(), WM_USER + 1, 0, 0), 0);
    QApplication::processEvents();
    delete form;
}

TEST(WindowMessages, PostToAWindowDestroyedBeforeDeliveryIsDropped)
{
    DocumentWindow w;
    const HWND handle = w.form->Handle();
    PostMsg(handle, WM_USER, 0, 0);
    // The message was posted before the delete, so delivery must skip it. After that, the old
    // handle maps to no window.
    delete w.form.data();
    QApplication::processEvents();
    EXPECT_EQ(windowFromHandle(handle), nullptr);
    PostMsg(handle, WM_USER, 0, 0);
    EXPECT_EQ(SendMsg(handle, WM_USER, 0, 0), 0);
    QApplication::processEvents();
}

TEST(WindowMessages, PostToAClosedWindowIsDropped)
{
    DocumentWindow w;
    w.form->show();
    const HWND handle = w.form->Handle();
    QStringList *log = &w.probe->log;
    ASSERT_TRUE(w.form->close());
    log->clear();
    PostMsg(handle, WM_USER, 0, 0);
    EXPECT_EQ(SendMsg(handle, WM_USER + 2, 0, 0), 0);
    EXPECT_TRUE(log->isEmpty());
    // Closing the window schedules its deletion. Flushing the deferred deletes here frees it
    // within the test.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_TRUE(w.form.isNull()) << "a closed document window frees itself";
    EXPECT_EQ(windowFromHandle(handle), nullptr);
}

TEST(WindowMessages, HandlesAreDistinctSmallIntegers)
{
    DocumentWindow a, b;
    EXPECT_GT(a.form->Handle(), 0);
    EXPECT_NE(a.form->Handle(), b.form->Handle());
    EXPECT_EQ(a.form->Handle(), handleOfWindow(a.form));
    EXPECT_EQ(windowFromHandle(a.form->Handle()), a.form.data());
    // Handle 0 stands for no window in both directions.
    EXPECT_EQ(handleOfWindow(nullptr), 0);
    EXPECT_EQ(windowFromHandle(0), nullptr);
}

} // namespace
