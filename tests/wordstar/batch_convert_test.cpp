// The batch conversion inside the test process: what a child process cannot
// show (the clipboard, the message seam, the arguments left to a normal start).
#include "tests/support/fake_clipboard.h"
#include "tests/wordstar/wordstar_fixture.h"
#include "wordstar/batch_convert.h"

#include <QMimeData>
#include <memory>

namespace {

class BatchConvertTest : public WordstarTest {
protected:
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
    }
    QString Path(const char *name) const { return dir.filePath(name); }
};

TEST_F(BatchConvertTest, OtherSwitchesAndALoneSwitchLeaveTheCommandLineToTheStart)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    WriteFile(Path("a.ws").toStdString(), "a\r\n");
    struct Case {
        const char *name;
        QStringList arguments;
    };
    const Case cases[] = {
        {"unknown switch", {"morvel", "/XYZ", Path("a.ws")}},
        {"switch alone", {"morvel", "/HTML"}},
        {"file first", {"morvel", Path("a.ws"), "/HTML"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BatchConvert(e.get(), c.arguments), BatchOutcome::NotBatch) << c.name;
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(Path("a.HTML")));
}

TEST_F(BatchConvertTest, MissingInputIsSaidThroughTheMessageSeamBeforeTheSettingsAreRead)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    EXPECT_EQ(BatchConvert(e.get(), {"morvel", "/OEMTEXT", "missing.ws"}), BatchOutcome::Failed);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "Morvel: file missing.ws not found");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsFile())));
}

TEST_F(BatchConvertTest, ClipPutsTheTextOnTheClipboardInEveryFormat)
{
    FakeClipboard clipboard;
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    // A WordStar file: the umlaut is ESC, character, FS; ^B marks bold.
    WriteFile(Path("c.ws").toStdString(), "M\x1B\x81\x1Cller \x02" "fett\x02\r\n");
    EXPECT_EQ(BatchConvert(e.get(), {"morvel", "/CLIP", Path("c.ws")}), BatchOutcome::Succeeded);
    ASSERT_TRUE(clipboard.data);
    EXPECT_EQ(clipboard.data->text(), QString::fromUtf8("M\xC3\xBCller fett\r\n"));
    EXPECT_TRUE(clipboard.data->hasFormat("cf_morvel_oem") || clipboard.data->hasFormat("cf_morvel_ansi"));
    ASSERT_TRUE(clipboard.data->hasFormat("text/rtf"));
    EXPECT_TRUE(clipboard.data->data("text/rtf").contains("\\b ")) << clipboard.data->data("text/rtf").toStdString();
    // (The first run's notice about the new settings file is no failure.)
    for (const MessageRequest &m : modal.messages)
        EXPECT_NE(m.type, mtError) << m.text.toStdString();
}

TEST_F(BatchConvertTest, OutputNames)
{
    struct Case {
        const char *input, *extension, *expected;
    };
    const Case cases[] = {
        {"a.ws", "NEW", "a.NEW"},
        {"dir/a.b.ws", "HTML", "dir/a.b.HTML"},
        {"dir.x/plain", "NEW", "dir.x/plain.NEW"},
        {"plain", "NEW", "plain.NEW"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BatchOutputName(c.input, c.extension), c.expected) << c.input;
    EXPECT_EQ(BatchArgument("'in.ws'"), "in.ws");
    EXPECT_EQ(BatchArgument("\"in.ws\""), "in.ws");
    EXPECT_EQ(BatchArgument("'a'"), "'a'");
}

} // namespace
