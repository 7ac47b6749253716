// Inserting a file at the cursor: the file's text arrives like a paste, in the
// document's code page, and a read-only document or a missing file changes
// nothing.
#include "tests/editor/line_commands_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

TEST(InsertFile, TextGoesInAtTheCursorAsOneUndoStep)
{
    QTemporaryDir dir;
    // LF-only and CR LF lines alike end a line.
    const QString path = WriteFile(dir, "part.txt", "one\ntwo\r\nthree");
    auto e = MakeEditor({"abXcd", "z"});
    PlaceCursor(*e, 1, 3);
    EXPECT_TRUE(e->InsertFile(path));
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abone", "two", "threeXcd", "z"}));
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abXcd", "z"}));
}

TEST(InsertFile, AnsiFileArrivesInCodePage850Memory)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "umlaut.txt", "\xC4rger"); // code page 1252
    auto e = MakeEditor({"[]"});
    e->Doc().Charset = 0; // code page 850
    e->SetAnsiFile(true);
    PlaceCursor(*e, 1, 2);
    EXPECT_TRUE(e->InsertFile(path));
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"[\x8Erger]"}));
}

TEST(InsertFile, MissingFileAndReadOnlyDocumentChangeNothing)
{
    QTemporaryDir dir;
    auto e = MakeEditor({"abc"});
    EXPECT_FALSE(e->InsertFile(dir.filePath("missing.txt")));
    EXPECT_EQ(Lines(*e), Texts{"abc"});
    EXPECT_TRUE(e->UndoList().empty());

    const QString path = WriteFile(dir, "part.txt", "xyz");
    e->SetReadOnly(true);
    EXPECT_FALSE(e->InsertFile(path));
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abc"});
}

TEST(InsertFile, EmptyFileInsertsNothing)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "empty.txt", "");
    auto e = MakeEditor({"abc"});
    EXPECT_TRUE(e->InsertFile(path));
    EXPECT_EQ(Lines(*e), Texts{"abc"});
    EXPECT_TRUE(e->UndoList().empty());
}

} // namespace
