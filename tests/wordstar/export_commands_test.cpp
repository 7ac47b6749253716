// The export and import commands: the filter decides the format, an existing
// file is only overwritten on Yes, failures say so, and the import takes its
// code page from the marker line or the options window.
#include "tests/wordstar/wordstar_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The two questions are answered without a window. Each call is counted, and confirm decides OK or
// Cancel. answerAnsi is the code page answer: true for 1252, false for 850.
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

// Each test gets the English texts and a fresh ExportEditor with its settings loaded. The
// temporary folder dir and the scripted modal driver come from WordstarTest.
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
    // The profile is applied for the path before loading, so the document kind follows the file
    // name. The messages are cleared afterwards so that tests see only their own.
    void Load(const char *name, const std::string &bytes)
    {
        const QString path = dir.filePath(name);
        WriteFile(path.toStdString(), bytes);
        e->ApplyProfile(path, false, false);
        ASSERT_TRUE(e->LoadFromFile(path));
        modal.messages.clear(); // the first run's notice
    }
    // Queues the answer the scripted file dialog gives next: the path typed and the index of the
    // filter chosen.
    void Choose(const QString &file, int filter) { modal.fileAnswers.push_back(FileDialogAnswer{file, filter}); }
};

// Every output is named ".doc", so only the filter index can choose the format. Index 0 writes TXT
// and asks for the options once. Index 1 writes HTML with "&" and 0xE4 as entities. Index 2 writes
// RTF. Neither HTML nor RTF asks for the options.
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
    // The first dialog proposes the document's name with the extension of filter 0, so "doc.txt"
    // becomes "doc.TXT".
    ASSERT_FALSE(modal.fileDialogs.empty());
    EXPECT_EQ(modal.fileDialogs[0].title, "Export whole text as TXT/RTF/HTML file");
    EXPECT_TRUE(modal.fileDialogs[0].fileName.endsWith("doc.TXT")) << modal.fileDialogs[0].fileName.toStdString();
}

// A name typed without an extension gets the one of the filter chosen; a
// name with one keeps it. An existing file of the completed name is only
// overwritten on Yes.
TEST_F(ExportCommandsTest, ANameWithoutAnExtensionGetsTheChosenFiltersOne)
{
    Load("doc.txt", "a\r\n");
    struct Case {
        const char *typed;
        int filter;
        const char *written;
        std::string starts;
    };
    // A bare name gets the upper-case extension of its filter. "exp6.htm" keeps its own extension,
    // even though the HTML filter would give ".HTML".
    const Case cases[] = {
        {"exp9", 1, "exp9.HTML", "<HTML>"},
        {"exp8", 2, "exp8.RTF", "{\\rtf1"},
        {"exp7", 0, "exp7.TXT", "a\r\n"},
        {"exp6.htm", 1, "exp6.htm", "<HTML>"},
    };
    for (const Case &c : cases) {
        Choose(dir.filePath(c.typed), c.filter);
        e->ExportDialog();
        EXPECT_EQ(ReadFile(dir.filePath(c.written).toStdString()).substr(0, c.starts.size()), c.starts) << c.typed;
        // When the name was completed, nothing may also be written under the bare typed name.
        if (QString(c.typed) != c.written) {
            EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.typed))) << c.typed;
        }
    }
    // None of these files existed, so no question was asked.
    EXPECT_TRUE(modal.messages.empty());

    // The existing "kept.RTF" is found only after "kept" is completed with filter 2's extension.
    // The question names the completed path, and No leaves the old contents.
    const QString kept = dir.filePath("kept.RTF");
    WriteFile(kept.toStdString(), "old");
    Choose(dir.filePath("kept"), 2);
    modal.messageAnswers.push_back(mrNo);
    e->ExportDialog();
    EXPECT_EQ(ReadFile(kept.toStdString()), "old");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "File " + kept + " already exists. Overwrite?");
}

// The real dialog: choosing another filter changes the extension of the
// name it proposes, and the file is written under that name.
TEST_F(ExportCommandsTest, TheRealDialogChangesTheProposedExtensionWithTheFilter)
{
    Load("doc.txt", "a\r\n");
    QStringList proposed;
    // The single-shot timer runs once the dialog's modal loop has started. It finds the filter
    // list as the combo box with three entries whose first reads "text file". It records the
    // proposed name at the start, after down, down and up, and after a typed "exp9" followed by
    // down.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QComboBox *filters = nullptr;
        for (QComboBox *combo : dialog->findChildren<QComboBox *>())
            if (combo->count() == 3 && combo->itemText(0).startsWith("text file"))
                filters = combo;
        if (!filters) {
            ADD_FAILURE() << "no filter list";
            dialog->reject();
            return;
        }
        proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
        filters->setFocus();
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(filters, Qt::Key_Down);
            proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
        }
        QTest::keyClick(filters, Qt::Key_Up);
        proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
        // A name typed without an extension takes the one of the filter.
        dialog->selectFile("exp9");
        QTest::keyClick(filters, Qt::Key_Down);
        proposed << QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // With the scripted driver taken out, ExportDialog opens a real QFileDialog. The driver is put
    // back afterwards for the fixture's other steps.
    ModalDriver *scripted = setModalDriver(nullptr);
    e->ExportDialog();
    setModalDriver(scripted);
    EXPECT_EQ(proposed, (QStringList{"doc.TXT", "doc.HTML", "doc.RTF", "doc.HTML", "exp9.RTF"}));
    EXPECT_EQ(ReadFile(dir.filePath("exp9.RTF").toStdString()).substr(0, 6), "{\\rtf1");
}

// Three rounds on one existing file. No keeps it. Yes with the options window cancelled (confirm
// false) still keeps it. Yes with confirm writes the new text.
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
    // For each of the three filters, a path whose folders do not exist makes the write fail, and
    // the last message must say so.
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
    // Charset() 0 stands for code page 850 here, so the imported bytes are compared in 850.
    ASSERT_EQ(e->Charset(), 0) << "a WordStar document is held in code page 850";
    const QString marked = dir.filePath("marked.txt");
    // The ".WIN" marker says the file is in code page 1252. No question is asked, 0xE4 arrives as
    // 0x84, and the marker line itself is not inserted.
    WriteFile(marked.toStdString(), ".WIN\r\nk\xE4se\r\n");
    modal.fileAnswers.push_back(FileDialogAnswer{marked, 0});
    e->GotoPosition({1, 1});
    e->ImportTxt();
    EXPECT_EQ(e->importAsked, 0);
    EXPECT_EQ(e->GetLineTextByNumber(1), "k\x84se") << "code page 1252 brought into 850, the marker line taken off";

    const QString plain = dir.filePath("plain.txt");
    WriteFile(plain.toStdString(), "\x84h\r\n");
    // Without a marker the editor asks. Answering 850 leaves the byte 0x84 as it is.
    e->answerAnsi = false;
    modal.fileAnswers.push_back(FileDialogAnswer{plain, 0});
    e->GotoPosition({1, 1});
    e->ImportTxt();
    EXPECT_EQ(e->importAsked, 1);
    EXPECT_EQ(e->GetLineTextByNumber(1), "\x84h") << "the file was said to be in code page 850";

    // Cancel on the question is still counted as asked, and the line count stays as before.
    e->confirm = false;
    const int32_t lines = e->LineCount();
    modal.fileAnswers.push_back(FileDialogAnswer{plain, 0});
    e->ImportTxt();
    EXPECT_EQ(e->importAsked, 2);
    EXPECT_EQ(e->LineCount(), lines) << "Cancel imports nothing";
}

} // namespace
