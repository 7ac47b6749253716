// The document file commands on a real editor: new documents, the open
// dialog, Save As, inserting a file, drops and the paste with a picture.
#include "tests/wordstar/wordstar_fixture.h"

#include "tests/support/fake_clipboard.h"
#include "tests/support/key_script.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>

namespace {

class FileCommandEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    // Returned by FormatterLinkUsable, which decides whether a paste with a picture asks first.
    bool formatterLink = false;
    // Counts PageChanged calls; the load test clears it and then expects exactly one.
    int pageReports = 0;
    bool FormatterLinkUsable() const override { return formatterLink; }
    void PageChanged() override { ++pageReports; }
};

class DocumentFileCommandsTest : public WordstarTest {
protected:
    std::unique_ptr<FileCommandEditor> e;
    QString savedCurrent;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor<FileCommandEditor>());
        e->LoadSettings();
        modal.messages.clear(); // the notice of a first run
        // Saved so TearDown can put the working folder back after tests call QDir::setCurrent.
        savedCurrent = QDir::currentPath();
    }
    void TearDown() override
    {
        // The editor is destroyed before the working folder is restored and the base fixture tears
        // down.
        e.reset();
        QDir::setCurrent(savedCurrent);
        WordstarTest::TearDown();
    }
    QString Path(const char *name) const { return dir.filePath(name); }
    QString Fixture(const char *name, const std::string &bytes) const
    {
        WriteFile(Path(name).toStdString(), bytes);
        return Path(name);
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= e->LineCount(); ++n)
            lines.push_back(e->GetLineTextByNumber(n));
        return lines;
    }
    void Choose(const QString &name) { modal.fileAnswers.push_back(FileDialogAnswer{name, 0}); }
};

using Strings = std::vector<std::string>;

} // namespace

// ---- New documents ----------------------------------------------------------

TEST_F(DocumentFileCommandsTest, NewOwnTextDocumentInTheWorkingFolder)
{
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // An empty last folder makes NewDocument use the working folder.
    SettingsBook.SetLastDirectory("");
    SettingsBook.SetOpenDialogProfile(5); // "TXT(T&V)"
    // With 0, the profile comes from the open-dialog setting, 5 here, which brings the .WIN marker
    // line and the cursor below it.
    e->NewDocument(0);
    EXPECT_EQ(e->FileName(), QDir(dir.path()).absoluteFilePath("NEWTEXT1.TXT"));
    EXPECT_EQ(e->ProfileIndex(), 5);
    EXPECT_EQ(e->CodePageMarker(), PunktWIN);
    EXPECT_EQ(Lines(), (Strings{".WIN", ""}));
    EXPECT_EQ(e->CursorLineNo, 2);
    EXPECT_FALSE(e->Modified());
    // Nothing of that name was written by it: saving asks for the name.
    EXPECT_TRUE(e->Untitled());
    // The user's last folder is a setting of its own.
    EXPECT_EQ(SettingsBook.LastDirectory(), "");
}

TEST_F(DocumentFileCommandsTest, NewDocumentNamesTakeTheNextFreeNumberInTheLastFolder)
{
    QDir(dir.path()).mkpath("last");
    const std::string last = dir.filePath("last").toStdString() + "/";
    SettingsBook.SetLastDirectory(last);
    // NEWTEXT1.WS is taken, so the number moves on to 2; the German .TXT name below still gets 1.
    WriteFile(last + "NEWTEXT1.WS", "");
    e->NewDocument(2);
    EXPECT_EQ(e->FileName().toStdString(), last + "NEWTEXT2.WS");
    EXPECT_EQ(e->ProfileIndex(), 2);
    EXPECT_EQ(Lines(), (Strings{""}));
    EXPECT_EQ(SettingsBook.LastDirectory(), last);

    SetLanguage(1);
    e->NewDocument(1);
    EXPECT_EQ(e->FileName().toStdString(), last + "NEUTEXT1.TXT");
    EXPECT_EQ(e->ProfileIndex(), 1);

    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A last folder that no longer exists falls back to the working folder, and the setting is
    // left as it was.
    SettingsBook.SetLastDirectory(last + "gone/");
    e->NewDocument(1);
    EXPECT_EQ(e->FileName(), QDir(dir.path()).absoluteFilePath("NEUTEXT1.TXT"));
    EXPECT_EQ(SettingsBook.LastDirectory(), last + "gone/");
}

TEST_F(DocumentFileCommandsTest, NewDocumentOfAProfileWithoutExtensionsHasNoTrailingDot)
{
    SettingsBook.SetLastDirectory(dir.path().toStdString() + "/");
    SettingsBook.SetOpenDialogProfile(0);
    e->NewDocument(0);
    EXPECT_EQ(e->FileName(), Path("NEWTEXT1.TXT"));
    // Extensions of a single space give a bare name without an extension.
    SettingsBook.SetExtensions(6, " ");
    e->NewDocument(6);
    EXPECT_EQ(e->FileName(), Path("NEWTEXT1"));
}

// ---- Opening ----------------------------------------------------------------

TEST_F(DocumentFileCommandsTest, OpenDialogOffersEveryTypeAndOpensTheChoice)
{
    e->OpenDocument(Fixture("a.txt", "first\r\n"), true, false);
    SettingsBook.SetOpenDialogProfile(3);
    // The chosen .ws name, not the filter index 3, picks profile 2 and charset 0; the bytes
    // between "Hallo " and "Welt" do not stay as text.
    const QString ws = Fixture("b.ws", "Hallo \x8d\nWelt\r\n");
    Choose(ws);
    e->OpenWithDialog();
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    const FileDialogRequest &request = modal.fileDialogs[0];
    EXPECT_EQ(request.title, "open text file");
    EXPECT_FALSE(request.save);
    ASSERT_GE(request.filters.size(), 4u);
    EXPECT_EQ(request.filters[0], "all files (*)");
    EXPECT_EQ(request.filters[3], "Wordstar file formatted (*.FMT *.fmt)");
    EXPECT_EQ(request.filterIndex, 3);
    // The dialog starts in the current document's folder, with a trailing slash.
    EXPECT_EQ(request.directory, dir.path() + "/");
    EXPECT_TRUE(modal.messages.empty()); // an unmodified document goes without a question
    EXPECT_EQ(e->FileName(), ws);
    EXPECT_EQ(e->ProfileIndex(), 2);
    EXPECT_EQ(e->Charset(), 0);
    EXPECT_EQ(Lines(), (Strings{"Hallo Welt", ""}));
    EXPECT_FALSE(e->Untitled());
}

TEST_F(DocumentFileCommandsTest, CancelledDialogOrCloseQueryKeepsTheDocument)
{
    const QString a = Fixture("a.txt", "first\r\n");
    e->OpenDocument(a, true, false);
    e->ReplaceLineAt(1, "changed");
    e->SetModified(true);

    e->OpenWithDialog(); // the dialog is cancelled
    // A cancelled dialog never reaches the save-changes question.
    EXPECT_TRUE(modal.messages.empty());

    Choose(Fixture("b.txt", "other\r\n"));
    modal.messageAnswers.push_back(mrCancel); // "save changes?"
    e->OpenWithDialog();
    // Cancel at the question keeps the old name, text and modified flag.
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(e->FileName(), a);
    EXPECT_EQ(Lines(), (Strings{"changed", ""}));
    EXPECT_TRUE(e->Modified());

    Choose(Path("b.txt"));
    modal.messageAnswers.push_back(mrNo); // thrown away
    e->OpenWithDialog();
    EXPECT_EQ(e->FileName(), Path("b.txt"));
    EXPECT_EQ(Lines(), (Strings{"other", ""}));
    // No discards the changes without writing them to a.txt.
    EXPECT_EQ(ReadFile(a.toStdString()), "first\r\n");
}

TEST_F(DocumentFileCommandsTest, StartupDialogOpensOrStartsANewDocument)
{
    SettingsBook.SetLastDirectory(dir.path().toStdString() + "/");
    Choose(Fixture("c.ws", "text\r\n"));
    e->OpenAtStartup();
    EXPECT_EQ(e->FileName(), Path("c.ws"));
    EXPECT_EQ(Lines(), (Strings{"text", ""}));

    SettingsBook.SetOpenDialogProfile(1);
    e->OpenAtStartup(); // cancelled
    // The cancelled startup dialog starts a new document in the last folder, with open-dialog
    // profile 1.
    EXPECT_EQ(e->FileName(), Path("NEWTEXT1.TXT"));
    EXPECT_EQ(Lines(), (Strings{""}));
    EXPECT_FALSE(e->Modified());
}

// ---- Save As ----------------------------------------------------------------

TEST_F(DocumentFileCommandsTest, SaveAsWordStarReopensUnderTheNewType)
{
    // "Grüße" in the Windows code page, saved as a WordStar document.
    e->OpenDocument(Fixture("a.txt", "Gr\xFC\xDF" "e\r\n"), true, false);
    // A .txt file opens with charset 1; after Save As as .ws it is 0.
    ASSERT_EQ(e->Charset(), 1);
    e->SetModified(true);
    const QString ws = Path("a.ws");
    Choose(ws);
    EXPECT_TRUE(e->SaveAs());
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    const FileDialogRequest &request = modal.fileDialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, "Save file with a new name");
    // The dialog proposes a numbered name of the current type, a_1.TXT; the answer's .ws name then
    // decides the new type.
    EXPECT_EQ(request.fileName, dir.path() + "/a_1.TXT");
    EXPECT_EQ(request.defaultSuffix, "TXT");
    EXPECT_EQ(request.filters.front(), "text file (ASCII) (*.TXT *.txt)");
    // The dialog does not confirm overwriting; SaveAsAsksBeforeOverwriting shows the editor asking
    // instead.
    EXPECT_FALSE(request.confirmOverwrite);
    EXPECT_TRUE(modal.messages.empty());
    // On disk as WordStar has it: DOS code page characters, each escaped.
    EXPECT_EQ(ReadFile(ws.toStdString()), "Gr\x1B\x81\x1C\x1B\xE1\x1C" "e\r\n");
    EXPECT_EQ(e->FileName(), ws);
    EXPECT_EQ(e->ProfileIndex(), 2);
    EXPECT_EQ(e->Charset(), 0);
    // The document is read back from what was written: the escapes are gone from the lines, the
    // modified flag is cleared and the old file is untouched.
    EXPECT_EQ(Lines(), (Strings{"Gr\x81\xE1" "e", ""}));
    EXPECT_FALSE(e->Modified());
    EXPECT_EQ(ReadFile(Path("a.txt").toStdString()), "Gr\xFC\xDF" "e\r\n");
}

TEST_F(DocumentFileCommandsTest, FailedSaveAsKeepsTextNameAndModifiedFlag)
{
    const QString a = Fixture("a.txt", "old\r\n");
    e->OpenDocument(a, true, false);
    e->ReplaceLineAt(1, "new text");
    e->SetModified(true);
    // The folder does not exist, so the write fails.
    Choose(Path("missing-folder/b.txt"));
    EXPECT_FALSE(e->SaveAs());
    EXPECT_FALSE(modal.messages.empty()); // the failure is reported
    EXPECT_EQ(e->FileName(), a);
    EXPECT_EQ(Lines(), (Strings{"new text", ""}));
    EXPECT_TRUE(e->Modified());
    EXPECT_FALSE(QFileInfo::exists(Path("missing-folder/b.txt")));
}

TEST_F(DocumentFileCommandsTest, SaveAsAsksBeforeOverwriting)
{
    e->OpenDocument(Fixture("a.txt", "mine\r\n"), true, false);
    const QString b = Fixture("b.txt", "theirs\r\n");
    Choose(b);
    modal.messageAnswers.push_back(mrNo);
    EXPECT_FALSE(e->SaveAs());
    ASSERT_EQ(modal.messages.size(), 1u);
    // The question names the full path.
    EXPECT_EQ(modal.messages[0].text, "The file " + b + " already exists. Do you want to overwrite this file?");
    EXPECT_EQ(ReadFile(b.toStdString()), "theirs\r\n");
    EXPECT_EQ(e->FileName(), Path("a.txt"));

    Choose(b);
    // Yes overwrites the file, and the document takes its name.
    modal.messageAnswers.push_back(mrYes);
    EXPECT_TRUE(e->SaveAs());
    EXPECT_EQ(ReadFile(b.toStdString()), "mine\r\n");
    EXPECT_EQ(e->FileName(), b);
    EXPECT_EQ(Lines(), (Strings{"mine", ""}));
}

// ---- Insert file ------------------------------------------------------------

TEST_F(DocumentFileCommandsTest, InsertFileAtTheCursorOrSayWhatIsMissing)
{
    e->OpenDocument(Fixture("a.txt", "one\r\ntwo\r\n"), true, false);
    e->GotoPosition(TEditorPos{2, 1});
    const QString part = Fixture("part.txt", "inserted\r\n");
    Choose(part);
    e->ReadFileIntoText();
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    EXPECT_EQ(modal.fileDialogs[0].title, "insert text file");
    EXPECT_EQ(e->BlockFileName, part);
    EXPECT_EQ(Lines(), (Strings{"one", "inserted", "two", ""}));

    Choose(Path("gone.txt"));
    e->ReadFileIntoText();
    // BlockFileName keeps the chosen name even when the file is missing, and the message gives the
    // bare name without its folder.
    EXPECT_EQ(e->BlockFileName, Path("gone.txt"));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "File gone.txt not found.");
}

// ---- Drops ------------------------------------------------------------------

TEST_F(DocumentFileCommandsTest, DropInsideTheTextInsertsOutsideOrEarlyOpens)
{
    e->resize(420, 300);
    e->OpenDocument(Fixture("a.txt", "one\r\n"), true, false);
    const QString dropped = Fixture("d.txt", "dropped\r\n");

    e->TickCount = 10;
    e->FileDroppedAt(dropped, QPoint(3, 3));
    EXPECT_EQ(e->FileName(), Path("a.txt"));
    EXPECT_EQ(Lines(), (Strings{"dropped", "one", ""}));
    EXPECT_FALSE(e->FileDroppedEarly);

    // The insert modified the document; clearing the flag keeps the next open from asking about
    // saving.
    e->SetModified(false);
    e->FileDroppedAt(dropped, QPoint(40, -5)); // above the text: the menu or title
    EXPECT_EQ(e->FileName(), dropped);
    EXPECT_EQ(Lines(), (Strings{"dropped", ""}));
    EXPECT_TRUE(e->FileDroppedEarly);

    e->FileDroppedEarly = false;
    e->TickCount = 2; // still starting
    // During startup even a drop inside the text opens the file instead of inserting it.
    e->FileDroppedAt(Path("a.txt"), QPoint(3, 3));
    EXPECT_EQ(e->FileName(), Path("a.txt"));
    EXPECT_EQ(Lines(), (Strings{"one", ""}));
    EXPECT_TRUE(e->FileDroppedEarly);
}

TEST_F(DocumentFileCommandsTest, DropOnTheWindowUsesWhereItFell)
{
    auto *form = new tEditorForm;
    auto *editor = MakeEditor<FileCommandEditor>(form);
    editor->resize(420, 300);
    editor->OpenDocument(Fixture("a.txt", "one\r\n"), true, false);
    editor->TickCount = 10;
    // x = -2 lies left of the editor, on the form, so the file is opened, not inserted.
    form->DropFiles({Fixture("d.txt", "dropped\r\n")}, QPoint(-2, 10));
    EXPECT_EQ(editor->FileName(), Path("d.txt"));
    delete form;
}

// ---- Paste ------------------------------------------------------------------

TEST_F(DocumentFileCommandsTest, PasteWithAPictureAsksOnlyWhenTheFormatterCanTakeIt)
{
    FakeClipboard clipboard;
    // Gives the clipboard fresh data with text and a 2 by 2 picture before each paste that needs
    // both.
    auto fill = [&] {
        clipboard.data = std::make_unique<QMimeData>();
        clipboard.data->setText("pasted");
        clipboard.data->setImageData(QImage(2, 2, QImage::Format_RGB32));
    };
    fill();
    // Without a usable formatter link the picture brings no question, and the text goes in.
    EXPECT_TRUE(e->ClipboardPaste());
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(e->GetLineTextByNumber(1), "pasted");

    e->formatterLink = true;
    modal.messageAnswers.push_back(mrNo);
    EXPECT_FALSE(e->ClipboardPaste());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(e->GetLineTextByNumber(1), "pasted");

    clipboard.data = std::make_unique<QMimeData>();
    EXPECT_FALSE(e->ClipboardPaste()); // no text
    // Data without text fails with no message.
    EXPECT_EQ(modal.messages.size(), 1u);

    fill();
    clipboard.accessible = false; // said, not passed over in silence
    EXPECT_FALSE(e->ClipboardPaste());
    EXPECT_EQ(modal.messages.size(), 2u);
}

// After ^KO the status starts over with the new text: its page is reported
// even when it bears the number the old text showed, and ^QP goes to the
// new text's cursor, not to the line the old text's cursor was on.
TEST_F(DocumentFileCommandsTest, ALoadStartsThePageAndTheJumpBackPlaceOver)
{
    // Forty CRLF-ended lines give 41 lines, the last one empty, which is where ^QC puts the
    // cursor.
    std::string text;
    for (int i = 1; i <= 40; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    e->OpenDocument(Fixture("a.ws", text), true, false);
    PlayKeys(*e, "^QC");
    ASSERT_EQ(e->CursorLineNo, 41);
    // Reports from the first load are cleared, so the count covers only the ^KO load; b.ws has the
    // same text, so the page it reports matches the old one.
    e->pageReports = 0;
    Choose(Fixture("b.ws", text));
    PlayKeys(*e, "^KO");
    ASSERT_EQ(e->FileName(), Path("b.ws"));
    EXPECT_EQ(e->pageReports, 1);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    PlayKeys(*e, "^QP");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
}

TEST_F(DocumentFileCommandsTest, AFileThatCannotBeReadLeavesNoNameToWriteOver)
{
    const QString a = Fixture("a.txt", "keep\r\n");
    e->OpenDocument(a, true, false);
    // A folder with a text file's name can be chosen but not read.
    QDir(dir.path()).mkpath("folder.txt");
    Choose(Path("folder.txt"));
    e->OpenWithDialog();
    EXPECT_FALSE(modal.messages.empty()); // the loading path says so
    EXPECT_EQ(Lines(), (Strings{""}));
    // Saving the empty text asks where it goes instead of replacing a.txt.
    const std::size_t dialogs = modal.fileDialogs.size();
    EXPECT_FALSE(e->Save());
    // Save shows a file dialog instead of writing to a.txt, whose bytes stay as they were.
    EXPECT_EQ(modal.fileDialogs.size(), dialogs + 1);
    EXPECT_EQ(ReadFile(a.toStdString()), "keep\r\n");
}
