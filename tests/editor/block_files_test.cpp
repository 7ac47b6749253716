// Reading a file into the text (^KR) and writing the block to a file (^KW)
// through the file dialogs, answered by the scripted driver.
#include "tests/editor/line_commands_support.h"
#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// The file's CRLF splits the insert: ab gets one, and two takes the cd that followed the cursor;
// the chosen path is remembered.
TEST(ReadFileIntoText, TheChosenFileGoesInAtTheCursor)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "part.txt", "one\r\ntwo");
    ScriptedModalDriver modal;
    modal.fileAnswers.push_back({path, 0});
    auto e = MakeEditor({"abcd"});
    PlaceCursor(*e, 1, 3);
    e->ReadFileIntoText();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abone", "twocd"}));
    EXPECT_EQ(e->BlockFileName, path);
}

// With no such file the text stays as it was and one message names it.
TEST(ReadFileIntoText, AMissingFileIsReportedAndChangesNothing)
{
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    modal.fileAnswers.push_back({dir.filePath("missing.txt"), 0});
    auto e = MakeEditor({"abcd"});
    e->ReadFileIntoText();
    EXPECT_EQ(Lines(*e), Texts{"abcd"});
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains("missing.txt"));
}

// Block 1,3 .. 2,3 yields cdef, a CRLF and gh; no question comes up while the file is new, but
// once it exists an answer of No keeps both its bytes and the text.
TEST(WriteBlockToFile, WritesTheBlockAndAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("block.txt");
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcdef", "ghij"});
    MarkBlock(*e, 1, 3, 2, 3);
    modal.fileAnswers.push_back({path, 0});
    e->WriteBlockToFile();
    EXPECT_EQ(ReadBytes(path), "cdef\r\ngh");
    EXPECT_TRUE(modal.messages.empty());

    // The file exists now: "No" leaves it as it is.
    MarkBlock(*e, 1, 1, 1, 3);
    modal.fileAnswers.push_back({path, 0});
    modal.messageAnswers.push_back(mrNo);
    e->WriteBlockToFile();
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(ReadBytes(path), "cdef\r\ngh");
    EXPECT_EQ(Lines(*e), (Texts{"abcdef", "ghij"}));
}

// The message shows only the file name, yet the full path is still kept as the block file name.
TEST(ReadFileIntoText, TheMessageNamesTheFileWithoutItsFolder)
{
    ScriptedModalDriver modal;
    modal.fileAnswers.push_back({"/tmp/x/nofile.txt", 0});
    auto e = MakeEditor({"abcd"});
    e->ReadFileIntoText();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("File nofile.txt not found."));
    EXPECT_EQ(Lines(*e), Texts{"abcd"});
    EXPECT_EQ(e->BlockFileName, QStringLiteral("/tmp/x/nofile.txt"));
}

// No answer is queued, so the dialog is cancelled; it must open for reading with the mask as
// preset name and its extension as default suffix, and a cancel leaves the remembered name empty.
TEST(ReadFileIntoText, TheDialogIsTitledAndPresetFromTheMask)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcd"});
    e->FileMask = QStringLiteral("*.txt");
    e->ReadFileIntoText(); // cancelled
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    const FileDialogRequest &r = modal.fileDialogs[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.title, QStringLiteral("Read block from file"));
    EXPECT_EQ(r.fileName, QStringLiteral("*.txt"));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(Lines(*e), Texts{"abcd"});
    EXPECT_TRUE(e->BlockFileName.isEmpty());
}

// The typed name block gains .txt from the mask and so hits the existing file; answering Yes
// replaces it with bc, and writing a block does not mark the document modified.
TEST(WriteBlockToFile, YesReplacesTheFileAndATypedNameGetsTheMasksExtension)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "block.txt", "old contents");
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcdef"});
    e->FileMask = QStringLiteral("*.txt");
    MarkBlock(*e, 1, 2, 1, 4);
    modal.fileAnswers.push_back({dir.filePath("block"), 0});
    modal.messageAnswers.push_back(mrYes);
    e->WriteBlockToFile();
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    EXPECT_TRUE(modal.fileDialogs[0].save);
    EXPECT_EQ(modal.fileDialogs[0].title, QStringLiteral("Write block to file"));
    EXPECT_FALSE(modal.fileDialogs[0].confirmOverwrite); // the editor asks itself
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("block.txt already exists")));
    EXPECT_EQ(ReadBytes(path), "bc");
    EXPECT_EQ(e->BlockFileName, path);
    EXPECT_FALSE(e->Modified());
}

// With no block marked, even a queued file name produces no file.
TEST(WriteBlockToFile, WithoutABlockNothingIsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.txt");
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcdef"});
    modal.fileAnswers.push_back({path, 0});
    e->WriteBlockToFile();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(WriteBlockToFile, TheFileGetsTheFilesCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("umlaut.txt");
    ScriptedModalDriver modal;
    auto e = MakeEditor({"a\x84" "b"}); // code page 850: a, a-umlaut, b
    // Charset 0 keeps the document in code page 850 while SetAnsiFile puts the file in 1252; only
    // the written bytes change, the line keeps its own.
    e->Doc().Charset = 0;
    e->SetAnsiFile(true);
    MarkBlock(*e, 1, 1, 1, 4);
    modal.fileAnswers.push_back({path, 0});
    e->WriteBlockToFile();
    EXPECT_EQ(ReadBytes(path), "a\xE4" "b");
    EXPECT_EQ(Lines(*e), Texts{"a\x84" "b"});
}

// Between the two code pages every character that does not arrive as
// itself is counted and told once, in both directions, for ^KR and ^KW.
TEST(BlockFilesBetweenCodePages, WhatDoesNotArriveAsItselfIsToldOnce)
{
    // Each report is a count followed by one of these tails, which name the code page the
    // characters were written in.
    const std::string changed850 = "of this text did not arrive as themselves in code page 850 and were written as other "
                                   "characters or blanks.";
    const std::string changed1252 = "of this text did not arrive as themselves in code page 1252 and were written as other "
                                    "characters or blanks.";
    // Rows cover both commands in both directions, plus one where every character converts and
    // nothing is told.
    const struct {
        const char *name;
        bool read;          // ^KR, else ^KW of the whole line
        bool memoryAnsi;    // the document's code page
        std::string bytes;  // the file's (^KR) or the line's (^KW)
        std::string result; // the line's (^KR) or the file's (^KW)
        std::string told;   // empty: nothing
    } rows[] = {
        // Cent sign, f-hook and no-break space become blanks, 0x81 is none,
        // Y-diaeresis becomes the f-hook.
        {"KR 1252 into 850", true, false, "\xA2 \x83 \xA0 \x81 \x9F \xC4", "        \x9F \x8E", "5 characters " + changed850},
        {"KW 850 into 1252", false, false, "Box \xC4\xC5\xB3 \xBD \x81", "Box \xC4\xC5\xB3 \xBD \xFC", "4 characters " + changed1252},
        {"KW 850 umlauts", false, false, "a\x84" "b", "a\xE4" "b", ""},
        {"KR 850 into 1252", true, true, "Box \xC4\xC5 \xBD \x81", "Box \xC4\xC5 \xBD \xFC", "3 characters " + changed1252},
        {"KW 1252 into 850", false, true, "\xA2 \x83 \xA0 \x81 \x9F \xC4", "        \x9F \x8E", "5 characters " + changed850},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ScriptedModalDriver modal;
        // The file is in the other code page than the document.
        auto e = MakeEditor({row.read ? "[]" : row.bytes});
        e->Doc().Charset = row.memoryAnsi ? 1 : 0;
        e->SetAnsiFile(!row.memoryAnsi);
        if (row.read) {
            const QString path = WriteFile(dir, "part.txt", row.bytes);
            // The cursor between the brackets of the ^KR line makes any blanks or dropped
            // characters show in the result.
            PlaceCursor(*e, 1, 2);
            // InsertFile is called directly with the path, so no file dialog is involved.
            EXPECT_TRUE(e->InsertFile(path));
            EXPECT_EQ(Lines(*e), Texts{"[" + row.result + "]"});
        } else {
            // A non-inclusive end one past the last byte covers the whole line.
            MarkBlock(*e, 1, 1, 1, int(row.bytes.size()) + 1);
            const QString path = dir.filePath("part.txt");
            modal.fileAnswers.push_back({path, 0});
            e->WriteBlockToFile();
            EXPECT_EQ(ReadBytes(path), row.result);
        }
        // Only the last message is compared, and at most one may exist, so a conversion is
        // reported once or not at all.
        const std::string said = modal.messages.empty() ? "" : modal.messages.back().text.toStdString();
        EXPECT_LE(modal.messages.size(), 1u);
        EXPECT_EQ(said, row.told);
    }
}

// A path into a missing folder gets one message naming the file, and nothing is created.
TEST(WriteBlockToFile, AFolderThatIsNotThereIsReported)
{
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcdef"});
    MarkBlock(*e, 1, 1, 1, 4);
    modal.fileAnswers.push_back({dir.filePath("nofolder/x.txt"), 0});
    e->WriteBlockToFile();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains("x.txt"));
    EXPECT_FALSE(QFile::exists(dir.filePath("nofolder/x.txt")));
}

} // namespace
