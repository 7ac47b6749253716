// Qt's warnings about the folders the environment names go out once each,
// every other message as often as it comes.
#include "frame/path_warnings.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> heard;
void hear(QtMsgType, const QMessageLogContext &, const QString &text)
{
    heard.push_back(text.toStdString());
}

TEST(PathWarnings, EachWarningAboutAFolderGoesOutOnce)
{
    heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(hear);
    SayPathWarningsOnce();
    for (int i = 0; i < 3; ++i) {
        qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-test'");
        qWarning("QStandardPaths: wrong permissions on runtime directory /tmp/test, 0755 instead of 0700");
        qWarning("another warning");
    }
    // Installed again (a second start in one process), still once.
    SayPathWarningsOnce();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-test'");
    qWarning("another warning");
    qInstallMessageHandler(before);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-test'",
                         "QStandardPaths: wrong permissions on runtime directory /tmp/test, 0755 instead of 0700",
                         "another warning", "another warning", "another warning", "another warning"}));
}

} // namespace
