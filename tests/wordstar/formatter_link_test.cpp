// The formatter link with a fake formatter (a shell script beside the
// documentation file it is recognised by), the request notice, a new
// instance, and the hints of the mouse over a document.
#include "frame/files.h"
#include "tests/wordstar/dispatch_fixture.h"
#include "tests/support/mouse_move.h"

#include "wordstar/dot_help.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>
#include <sys/stat.h>

namespace {

// Messages are scripted; child processes really run.
class RealProcesses : public ScriptedModalDriver {
public:
    // Takes the installed driver out for a moment, keeps whatever modalDriver() gives without it
    // as the real driver, and puts the taken one back. Messages still go to the scripted driver,
    // while process starts can reach a driver that really runs them.
    RealProcesses()
    {
        ModalDriver *mine = setModalDriver(nullptr);
        real = &modalDriver();
        setModalDriver(mine);
    }
    // Each request is recorded before it is forwarded, so a test can check both the request, such
    // as its wait flag, and what the real child did, such as the file the script writes.
    ProcessAnswer startProcess(const ProcessRequest &r) override
    {
        processes.push_back(r);
        return real->startProcess(r);
    }
    // Not owned: it is only borrowed from the driver setup for the lifetime of the fixture.
    ModalDriver *real = nullptr;
};

// Gives every test a formatter it can run: an executable shell script in the folder "fmt", with an
// empty documentation file beside it, and its path stored in the settings.
class FormatterLinkTest : public DispatchTest {
protected:
    RealProcesses processes;
    // The script's full path; tests rewrite its content or permissions to make it fail or
    // misbehave.
    QString formatter;
    // The script writes here; an empty result means the script never ran.
    QString received;

    // DispatchTest::SetUp comes first because it provides dir. The dot-command help is reset here
    // and again in TearDown, so help loaded in one test does not carry into the next.
    void SetUp() override
    {
        DispatchTest::SetUp();
        ResetDotCommandHelp();
        QDir(dir.path()).mkpath("fmt");
        received = dir.filePath("received.txt");
        formatter = dir.filePath("fmt/fmt.sh");
        // The empty file beside the script is what the formatter is recognised by. Without it the
        // link would report that the formatter was not found.
        WriteFile(dir.filePath("fmt/qlydoc-e.pan").toStdString(), "");
        // The script writes the argument count and then each argument on its own line. A single
        // path such as /d/my "odd" file.ws therefore arrives as "1\n/d/my \"odd\" file.ws\n". Both
        // a split into two arguments and added quotes would show up in the comparison.
        WriteFile(formatter.toStdString(), "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + received.toStdString() +
                                               "'\n");
        // The script is owner-only read, write and execute. WhatKeepsTheFormatterFromRunning
        // removes the execute bit to force a failed start.
        QFile::setPermissions(formatter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SettingsBook.SetFormatterPath(formatter.toStdString());
        processes.messages.clear(); // the first run's notice
    }
    void TearDown() override
    {
        ResetDotCommandHelp();
        DispatchTest::TearDown();
    }
    std::string Received() const { return ReadFile(received.toStdString()); }
    std::string LastMessage() const
    {
        // Returns an empty string when no message came, so comparisons never read past an empty
        // list.
        return processes.messages.empty() ? std::string() : processes.messages.back().text.toStdString();
    }
};

// Covers a modified document whose name holds quotes and a space. It is saved before the script
// runs, it is no longer modified, the formatter gets exactly one absolute path, the editor waits
// for it, and no message is shown.
TEST_F(FormatterLinkTest, SavesAndHandsTheFormatterOneAbsolutePath)
{
    Open("my \"odd\" file.ws", "text\r\n");
    e->Type("new ");
    ASSERT_TRUE(e->Modified());
    e->SaveAndRunFormatter();
    const QString document = QFileInfo(dir.filePath("my \"odd\" file.ws")).absoluteFilePath();
    EXPECT_EQ(Received(), "1\n" + document.toStdString() + "\n");
    // The search for "new text" proves the typed "new " reached the disk before the script read
    // the file.
    EXPECT_NE(ReadFile(document.toStdString()).find("new text"), std::string::npos) << "saved first";
    EXPECT_FALSE(e->Modified());
    ASSERT_EQ(processes.processes.size(), 1u);
    EXPECT_TRUE(processes.processes[0].wait);
    EXPECT_TRUE(processes.messages.empty());
}

// A document not on disk yet (a new one, unchanged) is written before the
// formatter is handed its name.
TEST_F(FormatterLinkTest, ADocumentNotOnDiskYetIsSavedFirst)
{
    Open("new.ws", "text\r\n");
    const QString document = QFileInfo(dir.filePath("new.ws")).absoluteFilePath();
    // The file is deleted behind the editor's back, so the document is unchanged yet missing on
    // disk. Only an unconditional save brings it back.
    ASSERT_TRUE(QFile::remove(document));
    ASSERT_FALSE(e->Modified());
    e->SaveAndRunFormatter();
    EXPECT_NE(ReadFile(document.toStdString()).find("text"), std::string::npos);
    EXPECT_EQ(Received(), "1\n" + document.toStdString() + "\n");
}

// A formatter that removes, empties or rewrites the document leaves the
// text in the window as its only whole copy: the document counts as
// modified (so ^KX saves instead of closing on "File has not been
// changed.") and the user is told once.
TEST_F(FormatterLinkTest, AFormatterThatTakesTheFileLeavesTheDocumentModified)
{
    // The taken field is both whether the script changes the file and the value Modified() must
    // have afterwards.
    struct Case {
        const char *what;
        const char *script; // what the formatter does to its argument "$1"
        bool edited;        // the document was changed (and so saved) before ^KF
        bool taken;
    };
    const Case cases[] = {
        {"removes it", "rm -f -- \"$1\"", true, true},
        {"removes it, unchanged before", "rm -f -- \"$1\"", false, true},
        {"empties it", ": > \"$1\"", true, true},
        {"writes it anew", "printf 'formatted' > \"$1\"", false, true},
        {"only reads it", "cat -- \"$1\" > /dev/null", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(formatter.toStdString(), std::string("#!/bin/sh\n") + c.script + "\n");
        // Each case gets a new editor with its settings reloaded and the path set again, so the
        // modified state or a notice from the previous case cannot leak in.
        e.reset(MakeEditor<DispatchEditor>());
        e->LoadSettings();
        SettingsBook.SetFormatterPath(formatter.toStdString());
        Open("doc.ws", "the whole text\r\n");
        if (c.edited)
            e->Type("all of ");
        // Cleared per case so that the count of one below belongs to this case alone.
        processes.messages.clear();
        e->SaveAndRunFormatter();
        const std::string document = dir.filePath("doc.ws").toStdString();
        EXPECT_EQ(e->Modified(), c.taken);
        if (!c.taken) {
            EXPECT_TRUE(processes.messages.empty());
            continue;
        }
        ASSERT_EQ(processes.messages.size(), 1u);
        EXPECT_EQ(LastMessage(), "Quillery has removed or changed the file " + document +
                                     ". The text in the window counts as modified; save it to keep it.");
        // After the save, the file must start with the window's text again. It is "all of the
        // whole text" when the case typed first, otherwise "the whole text".
        ASSERT_TRUE(e->Save()) << "what ^KX does with a modified document";
        // rfind with position 0 only matches at the start, so a result of 0 means the file begins
        // with the expected text.
        EXPECT_EQ(ReadFile(document).rfind(c.edited ? "all of the whole text" : "the whole text", 0), 0u);
    }
}

// Folders whose names are no UTF-8: the formatter is found where it is, and
// it is handed the document's name byte for byte.
TEST_F(FormatterLinkTest, NamesThatAreNoUtf8ReachTheFormatterByteForByte)
{
    // Works on raw bytes from QFile::encodeName. The byte 0xFC can never appear alone in valid
    // UTF-8, so these folder and file names cannot round-trip through a UTF-8 QString.
    const QByteArray root = QFile::encodeName(dir.path());
    const QByteArray tool = root + "/Quill\xFC" "ry";
    const QByteArray docs = root + "/B\xFC" "cher";
    ASSERT_EQ(::mkdir(tool.constData(), 0700), 0);
    ASSERT_EQ(::mkdir(docs.constData(), 0700), 0);
    WriteFile((tool + "/qlydoc-e.pan").toStdString(), "");
    // Copies the fixture's script, which still writes to received, so the output is checked the
    // same way as in the other tests.
    WriteFile((tool + "/fmt.sh").toStdString(), ReadFile(formatter.toStdString()));
    ASSERT_EQ(::chmod((tool + "/fmt.sh").constData(), 0700), 0);
    SettingsBook.SetFormatterPath((tool + "/fmt.sh").toStdString());
    const QByteArray document = docs + "/gr\xFC\xDF" "e.ws";
    WriteFile(document.toStdString(), "text\r\n");
    // The editor is given the QString built from the bytes. The expectation below compares against
    // the original bytes, so any lossy conversion on the way to the formatter would fail it.
    const QString name = FileNameFromBytes(document);
    e->ApplyProfile(name, false, true);
    ASSERT_TRUE(e->LoadFromFile(name));
    e->SaveAndRunFormatter();
    EXPECT_TRUE(processes.messages.empty()) << LastMessage();
    EXPECT_EQ(Received(), "1\n" + document.toStdString() + "\n");
    // Qt could not empty folders whose names it cannot read.
    std::error_code error;
    // Uses the error_code overload so that a failed removal cannot throw at the end of the test.
    std::filesystem::remove_all(tool.toStdString(), error);
    std::filesystem::remove_all(docs.toStdString(), error);
}

// Three cases, run in order on one document. A bare name that is not found gives the settings
// notice. A script without the execute bit gives "could not be started" and writes nothing. A save
// that fails starts no process.
TEST_F(FormatterLinkTest, WhatKeepsTheFormatterFromRunning)
{
    Open("doc.ws", "text\r\n");
    SettingsBook.SetFormatterPath("fmt.sh");
    e->SaveAndRunFormatter();
    EXPECT_EQ(LastMessage(), "Quillery not found. Enter the name in the Settings Notebook, page WS");

    SettingsBook.SetFormatterPath(formatter.toStdString());
    QFile::setPermissions(formatter, QFile::ReadOwner | QFile::WriteOwner);
    e->SaveAndRunFormatter();
    EXPECT_EQ(LastMessage(), "Quillery could not be started: " + formatter.toStdString());
    EXPECT_EQ(Received(), "");

    // A save that fails leaves the formatter alone.
    QFile::setPermissions(formatter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The folder does not exist, so the save fails. Typing x makes the document modified, so a
    // save is actually attempted.
    e->SetFileName(dir.filePath("missing/folder/doc.ws"));
    e->Type("x");
    // Counts are compared against the value before the call, not zero, because the earlier calls
    // in this test may already have recorded requests.
    const std::size_t before = processes.processes.size();
    e->SaveAndRunFormatter();
    EXPECT_EQ(processes.processes.size(), before);
    EXPECT_EQ(Received(), "");
}

// The link is usable for a WordStar document with a real path. "NO" and an empty path turn it off.
// A .txt file only qualifies when its first line is the ".WIN" marker.
TEST_F(FormatterLinkTest, LinkUsableForWordStarKindsWithAPath)
{
    Open("doc.ws", "x");
    EXPECT_TRUE(e->FormatterLinkUsable());
    for (const char *path : {"NO", ""}) {
        SettingsBook.SetFormatterPath(path);
        EXPECT_FALSE(e->FormatterLinkUsable()) << path;
    }
    SettingsBook.SetFormatterPath(formatter.toStdString());
    Open("doc.txt", "x");
    EXPECT_FALSE(e->FormatterLinkUsable());
    Open("tv.txt", ".WIN\r\nx");
    EXPECT_TRUE(e->FormatterLinkUsable()) << "a code-page marker line";
}

TEST_F(FormatterLinkTest, DotCommandRequestEndsInOneNoticeUnlessAnswered)
{
    Open("doc.ws", ".PA\r\ntext");
    e->GotoPosition(TEditorPos{2, 1});
    EXPECT_FALSE(e->SendDotLineToFormatter());
    e->GotoPosition(TEditorPos{1, 1});
    EXPECT_TRUE(e->SendDotLineToFormatter());
    // Ticks 2 to 6 bring no notice; tick 7 brings exactly one; ticks 8 to 20 add no second notice.
    for (int32_t tick = 2; tick <= 6; ++tick)
        e->WordstarTimerWork(tick);
    EXPECT_TRUE(processes.messages.empty()) << "none before the sixth tick";
    e->WordstarTimerWork(7);
    ASSERT_EQ(processes.messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "This function requrires that Quillery is running. Please start Quillery and select "
                             "this text file first.");
    for (int32_t tick = 8; tick <= 20; ++tick)
        e->WordstarTimerWork(tick);
    EXPECT_EQ(processes.messages.size(), 1u);

    EXPECT_TRUE(e->SendDotLineToFormatter());
    TLMessage answer;
    answer.WParam = 10;
    // An answer message with WParam 10 arrives before the notice is due. Ticks 21 to 40 then add
    // nothing, so the count stays at the earlier one.
    e->UserMessage7(answer);
    for (int32_t tick = 21; tick <= 40; ++tick)
        e->WordstarTimerWork(tick);
    EXPECT_EQ(processes.messages.size(), 1u) << "the formatter's answer ends the wait";
}

TEST_F(FormatterLinkTest, NewInstanceGetsItsArgumentsAsTheyAre)
{
    // The spy is created after the fixture's driver; the two recorded starts show that it is the
    // one receiving them.
    ScriptedModalDriver spy;
    e->ProgramFile = "/opt/morvel app/morvel";
    // An empty argument string gives no arguments. A single-quoted path with spaces gives one
    // argument with the quotes removed. Neither start is waited for.
    e->StartNewInstance("");
    e->StartNewInstance("'/usr/share/doc/morvel docs/Readme.txt'");
    ASSERT_EQ(spy.processes.size(), 2u);
    EXPECT_EQ(spy.processes[0].program, "/opt/morvel app/morvel");
    EXPECT_TRUE(spy.processes[0].arguments.isEmpty());
    EXPECT_EQ(spy.processes[1].arguments, QStringList{"/usr/share/doc/morvel docs/Readme.txt"});
    EXPECT_FALSE(spy.processes[1].wait);
}

TEST_F(FormatterLinkTest, HintsComeFromTheHelpBesideTheFormatter)
{
    // The help file sits beside the formatter. Its lines may end in CR LF or LF alone, and they
    // may or may not have spaces around "=". The hints come out as ".PL 66  =  page length" and
    // "^PB = bold".
    WriteFile(dir.filePath("fmt/dothelpe.txt").toStdString(), ".PL 66 = page length\r\n^PB=bold\n");
    Open("doc.ws", ".PL 66\r\na\x02" "b\r\n");
    e->WordstarDoc().TooltipsOn = true;
    EXPECT_EQ(e->TooltipAt(1, 3), ".PL 66  =  page length");
    EXPECT_EQ(e->TooltipAt(2, 2), "^PB = bold");
    EXPECT_EQ(e->TooltipAt(3, 1), "") << "below the last line";
    // No hint is shown while translation is on or while tooltips are off, and none is shown in a
    // .txt document.
    e->SetTranslationOn(true);
    EXPECT_EQ(e->TooltipAt(1, 3), "");
    e->SetTranslationOn(false);
    e->WordstarDoc().TooltipsOn = false;
    EXPECT_EQ(e->TooltipAt(1, 3), "");
    e->WordstarDoc().TooltipsOn = true;
    Open("doc.txt", ".PL 66\r\n");
    EXPECT_EQ(e->TooltipAt(1, 3), "") << "plain files have no dot commands";
}

TEST_F(FormatterLinkTest, TheChapterHintCoversTheHeadingsTextBelowItsDotLine)
{
    // The ".2" dot line under ".1" is named chapter 1.1. Its hint covers the dot line itself and
    // the heading line "Book one" below it, but not the body line that follows.
    Open("doc.ws", ".1\r\nIntro\r\n.2\r\nBook one\r\nbody\r\n");
    e->WordstarDoc().TooltipsOn = true;
    // Makes sure the fourth line really is the heading before its hint is checked.
    ASSERT_EQ(e->GetLineTextByNumber(4), "Book one");
    EXPECT_EQ(e->TooltipAt(2, 1), "header of chapter 1");
    EXPECT_EQ(e->TooltipAt(3, 1), "header of chapter 1.1") << "the dot line itself";
    EXPECT_EQ(e->TooltipAt(4, 6), "header of chapter 1.1");
    EXPECT_EQ(e->TooltipAt(5, 2), "") << "the text after the heading";
}

TEST_F(FormatterLinkTest, TheRestingMouseShowsTheHintAsPlainText)
{
    e->resize(400, 200);
    e->Show(); // reads the settings file, which the document's profile comes from
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
    // The document text itself contains "<b>". The hint for the 0x02 byte in column 4 must neither
    // show "<b>" nor be rendered as markup.
    Open("doc.ws", "<b>\x02</b>\r\n");
    e->WordstarDoc().TooltipsOn = true;
    // The 2 pixels added to the cell's top-left corner keep the point inside the cell, away from
    // its edge.
    const QPoint cell(e->WindowColumnX(4) + 2, e->RowTop(1) + 2);
    MoveMouseTo(e.get(), cell);
    QApplication::processEvents();
    const QString tip = e->toolTip();
    EXPECT_TRUE(tip.contains("Printer Character ^PB")) << tip.toStdString();
    EXPECT_FALSE(tip.contains("<b>")) << "document text is never markup";
    // Column 1 holds the plain character "<", so resting there must clear the tooltip.
    MoveMouseTo(e.get(), QPoint(e->WindowColumnX(1) + 2, e->RowTop(1) + 2));
    QApplication::processEvents();
    EXPECT_TRUE(e->toolTip().isEmpty());
}

// A double click on a dot line sends a request only when the link is usable. With the formatter
// running, one notice arrives by the ticks; with the path set to "NO", none does.
TEST_F(FormatterLinkTest, DoubleClickOnADotLineAsksForTheFormatterOnlyWithTheLink)
{
    e->resize(300, 120);
    e->Show(); // reads the settings file
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
    for (const bool link : {true, false}) {
        SettingsBook.SetFormatterPath(link ? formatter.toStdString() : "NO");
        Open("doc.ws", ".PA\r\nword\r\n");
        processes.messages.clear();
        const QPoint dot(e->WindowColumnX(2) + 2, e->RowTop(1) + 2);
        // The single click comes first, as the press before a double click does with a real mouse.
        QTest::mouseClick(e.get(), Qt::LeftButton, {}, dot);
        QTest::mouseDClick(e.get(), Qt::LeftButton, {}, dot);
        // Ticks 2 to 10 include the seventh tick, at which
        // DotCommandRequestEndsInOneNoticeUnlessAnswered shows the notice.
        for (int32_t tick = 2; tick <= 10; ++tick)
            e->WordstarTimerWork(tick);
        EXPECT_EQ(processes.messages.size(), link ? 1u : 0u) << link;
    }
}

} // namespace
