// The export and import commands: the filter decides the format, an existing
// file is only overwritten on Yes, failures say so, and the import takes its
// code page from the marker line or the options window.
#include "tests/wordstar/wordstar_fixture.h"

#include <QDir>
#include <memory>

namespace {

class ExportEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    int txtOptionsAsked = 0;
    int importAsked = 0;
    bool confirm = true;
    bool answerAnsi = true;
    bool AskTxtExportOptions(TxtExportOptions &) override
    {
        ++txtOptionsAsked;
        return confirm;
    }
    bool AskImportCodePage(bool &Ansi) override
    {
        ++importAsked;
        Ansi = answerAnsi;
        return confirm;
    }
};

class ExportCommandsTest : public WordstarTest {
protected:
    std::unique_ptr<ExportEditor> e;
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor<ExportEditor>());
        e->LoadSettings();
    }
    void Load(const char *name, const std::string &bytes)
    {
        const QString path = dir.filePath(name);
        WriteFile(path.toStdString(), bytes);
        e->ApplyProfile(path, false, false);
        ASSERT_TRUE(e->LoadFromFile(path));
        modal.messages.clear(); // the first run's notice
    }
    void Choose(const QString &file, int filter) { modal.fileAnswers.push_back(FileDialogAnswer{file, filter}); }
};

TEST_F(ExportCommandsTest, TheFilterNotTheNameChoosesTheFormat)
{
    Load("doc.txt", "a & \xE4\r\n");
    struct Case {
        const char *name;
        int filter;
        std::string starts;
        int optionsAsked;
    };
    const Case cases[] = {
        {"txt", 0, "a & \xE4\r\n", 1},
        {"html", 1, "<HTML>\r\na &amp; &auml;<br>", 0},
        {"rtf", 2, "{\\rtf1", 0},
    };
    for (const Case &c : cases) {
        e->txtOptionsAsked = 0;
        const QString out = dir.filePath(QString("out-%1.doc").arg(c.filter));
        Choose(out, c.filter);
        e->ExportDialog();
        EXPECT_EQ(ReadFile(out.toStdString()).substr(0, c.starts.size()), c.starts) << c.name;
        EXPECT_EQ(e->txtOptionsAsked, c.optionsAsked) << c.name;
    }
    ASSERT_FALSE(modal.fileDialogs.empty());
    EXPECT_EQ(modal.fileDialogs[0].title, "Export whole text as TXT/RTF/HTML file");
    EXPECT_TRUE(modal.fileDialogs[0].fileName.endsWith("doc.TXT")) << modal.fileDialogs[0].fileName.toStdString();
}

TEST_F(ExportCommandsTest, AnExistingFileIsKeptUnlessTheAnswerIsYesAndCancelledOptionsWriteNothing)
{
    Load("doc.txt", "new\r\n");
    const QString out = dir.filePath("old.txt");
    WriteFile(out.toStdString(), "old");
    Choose(out, 0);
    modal.messageAnswers.push_back(mrNo);
    e->ExportDialog();
    EXPECT_EQ(ReadFile(out.toStdString()), "old");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "File " + out + " already exists. Overwrite?");

    Choose(out, 0);
    modal.messageAnswers.push_back(mrYes);
    e->confirm = false;
    e->ExportDialog();
    EXPECT_EQ(ReadFile(out.toStdString()), "old") << "the options window was cancelled";

    Choose(out, 0);
    modal.messageAnswers.push_back(mrYes);
    e->confirm = true;
    e->ExportDialog();
    EXPECT_EQ(ReadFile(out.toStdString()), "new\r\n");
}

TEST_F(ExportCommandsTest, AFailedWriteSaysSo)
{
    Load("doc.txt", "x\r\n");
    QDir(dir.path()).mkpath("taken.rtf");
    for (int filter : {0, 1, 2}) {
        modal.messages.clear();
        Choose(dir.filePath("missing/folder/out"), filter);
        e->ExportDialog();
        ASSERT_FALSE(modal.messages.empty()) << filter;
        EXPECT_EQ(modal.messages.back().text, "file export failed") << filter;
    }
}

TEST_F(ExportCommandsTest, ImportTakesTheCodePageFromTheMarkerOrAsks)
{
    Load("doc.ws", "start\r\n");
    ASSERT_EQ(e->Charset(), 0) << "a WordStar document is held in code page 850";
    const QString marked = dir.filePath("marked.txt");
    WriteFile(marked.toStdString(), ".WIN\r\nk\xE4se\r\n");
    modal.fileAnswers.push_back(FileDialogAnswer{marked, 0});
    e->GotoPosition({1, 1});
    e->ImportTxt();
    EXPECT_EQ(e->importAsked, 0);
    EXPECT_EQ(e->GetLineTextByNumber(1), "k\x84se") << "code page 1252 brought into 850, the marker line taken off";

    const QString plain = dir.filePath("plain.txt");
    WriteFile(plain.toStdString(), "\x84h\r\n");
    e->answerAnsi = false;
    modal.fileAnswers.push_back(FileDialogAnswer{plain, 0});
    e->GotoPosition({1, 1});
    e->ImportTxt();
    EXPECT_EQ(e->importAsked, 1);
    EXPECT_EQ(e->GetLineTextByNumber(1), "\x84h") << "the file was said to be in code page 850";

    e->confirm = false;
    const int32_t lines = e->LineCount();
    modal.fileAnswers.push_back(FileDialogAnswer{plain, 0});
    e->ImportTxt();
    EXPECT_EQ(e->importAsked, 2);
    EXPECT_EQ(e->LineCount(), lines) << "Cancel imports nothing";
}

} // namespace
