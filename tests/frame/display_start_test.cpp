/*
 * Tests DisplayStartGuard and displayNotOpened. The guard sits in front of Qt's message handler
 * while the application starts, holding messages back and handing them on once release is called.
 * If Qt ends with a fatal message first, the guard runs its callback, whose line is all that
 * stderr shows, and exits with status 1. displayNotOpened builds that line from DISPLAY,
 * WAYLAND_DISPLAY and QT_QPA_PLATFORM, which the table test sets case by case and restores
 * afterwards.
 */
#include "frame/display_start.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(platformTalk, "morvel.test.platform")

// What reaches the message handler in force (the one after the guard).
std::vector<std::string> seen;
// Prefixes the category name, so the expected lines show which category each message came through.
void record(QtMsgType, const QMessageLogContext &context, const QString &text)
{
    seen.push_back(std::string(context.category ? context.category : "") + ": " + text.toStdString());
}

TEST(DisplayStartGuard, HoldsQtsMessagesUntilTheApplicationStands)
{
    seen.clear();
    // The recorder is installed before the guard, so the guard, installed on top of it, is what
    // holds messages back and later hands them on; the previous handler is put back afterwards.
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        DisplayStartGuard guard([] {});
        qCWarning(platformTalk) << "first";
        qCWarning(platformTalk) << "second";
        EXPECT_TRUE(seen.empty());
        // release passes the held messages on in their order, and later ones go straight to the
        // recorder.
        guard.release();
        qCWarning(platformTalk) << "after";
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(seen, (std::vector<std::string>{"morvel.test.platform: first", "morvel.test.platform: second",
                                              "morvel.test.platform: after"}));
}

// Qt ends with a fatal message, and an abort, when no platform can start:
// the user gets the guard's one line and status 1, not Qt's lines and a
// core dump.
TEST(DisplayStartGuardDeathTest, NoPlatformIsOneLineAndStatusOne)
{
    // The fast style forks the test process at this point; the pattern demands that the callback's
    // line be all of stderr, so neither the warning nor Qt's fatal text may appear.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            DisplayStartGuard guard([] { std::fputs("morvel: cannot open the display :399\n", stderr); });
            qCWarning(platformTalk) << "could not connect to display :399";
            qFatal("This application failed to start because no Qt platform plugin could be initialized.");
        },
        ::testing::ExitedWithCode(1), "^morvel: cannot open the display :399\n$");
}

TEST(DisplayNotOpened, NamesTheDisplayOfEachPlatform)
{
    struct Case {
        const char *display, *wayland, *platform, *shown;
    };
    // One platform in QT_QPA_PLATFORM names only its own display, a ';' list names each entry in
    // order, and with no platform set both displays are named. An unset WAYLAND_DISPLAY shows as
    // wayland-0, an empty DISPLAY counts as unset, and text after ':' in a platform entry is
    // ignored.
    const Case cases[] = {
        {":399", nullptr, nullptr, "cannot open the display :399"},
        {":399", nullptr, "xcb", "cannot open the display :399"},
        {":0", "wayland-1", "wayland", "cannot open the display wayland-1"},
        {":0", nullptr, "wayland;xcb", "cannot open the Wayland display wayland-0 or the X display :0"},
        {":0", "wayland-1", nullptr, "cannot open the display :0 or wayland-1"},
        {":0", nullptr, "eglfs", "cannot open the display eglfs"},
        {nullptr, nullptr, "xcb", "cannot open the display: none is set in DISPLAY"},
        {"", "wayland-1", "xcb", "cannot open the display: none is set in DISPLAY"},
        {":399", nullptr, "xcb;wayland", "cannot open the X display :399 or the Wayland display wayland-0"},
        {nullptr, "wayland-1", "xcb:foo;wayland",
         "cannot open the X display (none is set in DISPLAY) or the Wayland display wayland-1"},
        {":399", nullptr, "xcb;eglfs", "cannot open the X display :399 or the platform eglfs"},
    };
    const char *names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    // Each variable's value and whether it was set are saved, so the end can restore it and leave
    // an unset variable unset rather than empty.
    std::vector<QByteArray> saved;
    std::vector<bool> had;
    for (const char *name : names) {
        saved.push_back(qgetenv(name));
        had.push_back(qEnvironmentVariableIsSet(name));
    }
    for (const Case &c : cases) {
        const char *values[] = {c.display, c.wayland, c.platform};
        for (int i = 0; i < 3; ++i) {
            if (values[i])
                qputenv(names[i], values[i]);
            else
                qunsetenv(names[i]);
        }
        EXPECT_EQ(displayNotOpened().toStdString(), c.shown) << c.shown;
    }
    for (int i = 0; i < 3; ++i) {
        if (had[size_t(i)])
            qputenv(names[i], saved[size_t(i)]);
        else
            qunsetenv(names[i]);
    }
}

} // namespace
