/*
 * Loads files into a wrap editor and saves them again, checking the bytes on disk against code
 * pages, line ends, NUL bytes and the wrap margin. Backups are named by replacing the extension,
 * or by appending to the full name under eoAppendBAK, and each save leaves the previous content in
 * the backup. Failed writes and unreadable paths are reported through the scripted modal driver,
 * which also answers the file dialog and the overwrite question. Other tests cover symbolic links,
 * file permissions, read-only documents and undo after loading. Each test works in its own
 * temporary directory.
 */
#include "wrap_fixture.h"

#include "tests/support/file_bytes.h"
#include "tests/support/scripted_modal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ansiFile sets the code page of the file and memoryAnsi the charset held in memory. lines is the
// expected in-memory text, where an empty vector means it is not checked, and saved is the
// expected file after Save.
struct CodePageCase {
    const char *name;
    bool ansiFile;
    bool memoryAnsi;
    std::string file;
    std::vector<std::string> lines; // in memory
    std::string saved;
};

} // namespace

TEST(FileRoundTrip, UnchangedFilesSaveByteIdentical)
{
    const std::string ansi = "Gr\xFC\xDF" "e aus K\xF6ln \x80 10\r\n  zwei  Leerzeichen  \r\n\r\nEnde";
    const std::string oem = "Gr\x81\xE1" "e \xC4\xCD\xCD box \xD5\r\n\r\nlast line\r\n";
    // A closing line end loads as an extra empty last line. LF-only and CR-only files save with CR
    // LF, and NUL bytes stay in the line text.
    const CodePageCase cases[] = {
        {"1252 file, 1252 memory", true, true, ansi, {}, ansi},
        {"850 file, 850 memory", false, false, oem, {}, oem},
        {"1252 file in 850 memory", true, false, "\xC4rger\r\n", {"\x8Erger", ""}, "\xC4rger\r\n"},
        {"850 file in 1252 memory", false, true, "\x8E" "rger\r\n", {"\xC4rger", ""}, "\x8E" "rger\r\n"},
        {"CR LF with a closing line end", true, true, "abc\r\ndef\r\n", {"abc", "def", ""}, "abc\r\ndef\r\n"},
        {"LF only", true, true, "a\nb\n", {"a", "b", ""}, "a\r\nb\r\n"},
        {"CR only", true, true, "a\rb\r", {"a", "b", ""}, "a\r\nb\r\n"},
        {"empty file", true, true, "", {""}, ""},
        {"NUL bytes are text", true, true, std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"},
         std::string("a\0b\r\nc", 6)},
    };
    // Every case also runs at margin 20. The in-memory lines are compared only at margin 250, but
    // the saved bytes must match at both margins.
    for (int32_t margin : {250, 20}) {
        for (const CodePageCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", margin " << margin);
            QTemporaryDir dir;
            const QString path = dir.filePath("doc.txt");
            WriteBytes(path, c.file);
            auto e = makeWrapEditor(margin);
            e->SetAnsiFile(c.ansiFile);
            e->SetCharset(c.memoryAnsi);
            EXPECT_TRUE(e->LoadFromFile(path));
            EXPECT_EQ(e->FileName(), path);
            EXPECT_FALSE(e->Untitled());
            // Loading leaves the document unmodified, and Save still writes it.
            EXPECT_FALSE(e->Modified());
            if (!c.lines.empty() && margin == 250) {
                EXPECT_EQ(texts(*e), c.lines);
            }
            EXPECT_TRUE(e->Save());
            EXPECT_EQ(ReadBytes(path), c.saved);
            // The backup takes the document's name with its extension replaced, and holds the
            // file's original bytes.
            EXPECT_EQ(ReadBytes(dir.filePath("doc.BAK")), c.file); // the old file, as it was
        }
    }
}

TEST(FileRoundTrip, BackupNamesAndRotation)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    WriteBytes(path, "one");
    auto e = makeWrapEditor(250);
    ASSERT_TRUE(e->LoadFromFile(path));
    e->ReplaceLineAt(1, "two");
    ASSERT_TRUE(e->Save());
    // Each save moves the previous file content into the same backup: first "one", then "two".
    EXPECT_EQ(ReadBytes(dir.filePath("notes.BAK")), "one");
    e->ReplaceLineAt(1, "three");
    ASSERT_TRUE(e->Save());
    EXPECT_EQ(ReadBytes(dir.filePath("notes.BAK")), "two");
    EXPECT_EQ(ReadBytes(path), "three");

    e->SetEditOptions(e->GetEditOptions() | eoAppendBAK);
    e->ReplaceLineAt(1, "four");
    ASSERT_TRUE(e->Save());
    // With eoAppendBAK the suffix goes after the full name, so notes.txt.BAK receives "three".
    EXPECT_EQ(ReadBytes(dir.filePath("notes.txt.BAK")), "three");

    // With both backup options cleared, no backup is written and the existing backups keep their
    // contents.
    e->SetEditOptions(e->GetEditOptions() & ~(eoCreateBackups | eoAppendBAK));
    e->ReplaceLineAt(1, "five");
    ASSERT_TRUE(e->Save());
    EXPECT_EQ(ReadBytes(dir.filePath("notes.txt.BAK")), "three");
    EXPECT_EQ(ReadBytes(dir.filePath("notes.BAK")), "two");

    // A document whose own name is the backup name keeps no backup of itself.
    const QString bak = dir.filePath("old.BAK");
    WriteBytes(bak, "old");
    auto f = makeWrapEditor(250);
    ASSERT_TRUE(f->LoadFromFile(bak));
    f->ReplaceLineAt(1, "new");
    ASSERT_TRUE(f->Save());
    EXPECT_EQ(ReadBytes(bak), "new");
    // The four files are notes.txt, notes.BAK, notes.txt.BAK and old.BAK. Saving old.BAK added no
    // further backup.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(FileRoundTrip, WriteFailureIsReportedAndKeepsTheDocumentModified)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    auto e = makeWrapEditor(250);
    e->ReplaceLineAt(1, "text");
    const QString path = dir.filePath("missing/folder/doc.txt");
    // The parent folders do not exist, so the write fails. There is one error message, the
    // document stays modified and untitled, and no folder is created.
    EXPECT_FALSE(e->SaveToFile(path));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "Error writing: " + path);
    EXPECT_EQ(modal.messages[0].type, int(mtError));
    EXPECT_TRUE(e->Modified());
    EXPECT_TRUE(e->Untitled());
    EXPECT_TRUE(e->FileName().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

TEST(FileRoundTrip, UnreadableFileIsReportedAndNeverAdopted)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder.txt");
    auto e = makeWrapEditor(250);
    // A directory with a file-like name cannot be read as text. The error names the path, and the
    // document takes no name from it.
    EXPECT_FALSE(e->LoadFromFile(dir.filePath("folder.txt")));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(dir.filePath("folder.txt")));
    EXPECT_TRUE(e->Untitled());
    EXPECT_TRUE(e->FileName().isEmpty());
    // Saving now asks for a name instead of writing over the folder's name.
    EXPECT_FALSE(e->Save());
    EXPECT_EQ(modal.fileDialogs.size(), 1u);
}

TEST(FileRoundTrip, MissingFileStartsANewDocumentOfThatName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.txt");
    auto e = makeWrapEditor(250);
    // A missing file still returns false, but its name is adopted. The first save then writes it
    // without a backup, since there was no old file.
    EXPECT_FALSE(e->LoadFromFile(path));
    EXPECT_EQ(e->FileName(), path);
    EXPECT_FALSE(e->Untitled());
    e->ReplaceLineAt(1, "hello");
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(ReadBytes(path), "hello");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("new.BAK")));
}

TEST(FileRoundTrip, SavingThroughASymbolicLinkWritesItsTarget)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("real");
    const QString target = dir.filePath("real/doc.txt");
    WriteBytes(target, "old\r\n");
    const QString link = dir.filePath("link.txt");
    // The link's target is relative to the link's folder. Saving writes the target, the link stays
    // a link, and the backup is named after the link.
    ASSERT_EQ(::symlink("real/doc.txt", QFile::encodeName(link).constData()), 0);
    auto e = makeWrapEditor(250);
    ASSERT_TRUE(e->LoadFromFile(link));
    e->ReplaceLineAt(1, "new");
    ASSERT_TRUE(e->Save());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadBytes(target), "new\r\n");
    EXPECT_EQ(ReadBytes(dir.filePath("link.BAK")), "old\r\n");
}

TEST(FileRoundTrip, SavingKeepsThePermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("script.sh");
    WriteBytes(path, "echo hi\r\n");
    ::chmod(QFile::encodeName(path).constData(), 0754);
    auto e = makeWrapEditor(250);
    ASSERT_TRUE(e->LoadFromFile(path));
    e->ReplaceLineAt(1, "echo ho");
    ASSERT_TRUE(e->Save());
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0754u);
}

TEST(FileRoundTrip, UntitledSaveAnsweredNoSavesNothingAndSaysSo)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    const QString path = dir.filePath("exists.txt");
    WriteBytes(path, "keep me");
    auto e = makeWrapEditor(250);
    e->ReplaceLineAt(1, "text");

    // Answering No writes nothing and leaves the document untitled and modified. The question
    // offers Yes, No and Cancel.
    modal.fileAnswers.push_back(FileDialogAnswer{path, 0});
    modal.messageAnswers.push_back(mrNo);
    EXPECT_FALSE(e->Save());
    EXPECT_EQ(ReadBytes(path), "keep me");
    EXPECT_TRUE(e->Untitled());
    EXPECT_TRUE(e->Modified());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "File " + path + " already exists. Overwrite?");
    EXPECT_EQ(modal.messages[0].buttons, int(mbYesNoCancel));

    modal.fileAnswers.push_back(FileDialogAnswer{path, 0});
    modal.messageAnswers.push_back(mrCancel);
    EXPECT_FALSE(e->Save());
    EXPECT_EQ(ReadBytes(path), "keep me");

    // No answer is scripted here, so the dialog itself is cancelled.
    EXPECT_FALSE(e->Save()); // the dialog cancelled
    EXPECT_EQ(ReadBytes(path), "keep me");

    modal.fileAnswers.push_back(FileDialogAnswer{path, 0});
    modal.messageAnswers.push_back(mrYes);
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(ReadBytes(path), "text");
    EXPECT_FALSE(e->Untitled());
    EXPECT_FALSE(e->Modified());
    // Four dialogs, one per Save call, including the cancelled one.
    EXPECT_EQ(modal.fileDialogs.size(), 4u);
    EXPECT_TRUE(modal.fileDialogs[0].save);
    EXPECT_EQ(modal.fileDialogs[0].title, "Save file as");
}

TEST(FileRoundTrip, ReadOnlyDocumentRefusesToLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    WriteBytes(path, "content");
    auto e = makeWrapEditor(250);
    e->SetFileName("/before");
    e->SetReadOnly(true);
    // A read-only document keeps its earlier name and its single empty line.
    EXPECT_FALSE(e->LoadFromFile(path));
    EXPECT_EQ(e->FileName(), "/before");
    EXPECT_EQ(texts(*e), std::vector<std::string>{""});
}

TEST(FileRoundTrip, LoadingEmptiesUndoAndClearsModified)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    WriteBytes(path, "x y z\r\n");
    auto e = makeWrapEditor(250);
    ASSERT_TRUE(e->LoadFromFile(path));
    // After a load there is nothing to undo or redo.
    EXPECT_TRUE(e->UndoList().empty());
    EXPECT_TRUE(e->RedoList().empty());
    EXPECT_FALSE(e->Modified());
}
