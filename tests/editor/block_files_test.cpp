// Reading a file into the text (^KR) and writing the block to a file (^KW)
// through the file dialogs, answered by the scripted driver.
#include "tests/editor/line_commands_support.h"
#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

std::string ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

TEST(ReadFileIntoText, TheChosenFileGoesInAtTheCursor)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("part.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("one\r\ntwo");
    file.close();
    ScriptedModalDriver modal;
    modal.fileAnswers.push_back({path, 0});
    auto e = MakeEditor({"abcd"});
    PlaceCursor(*e, 1, 3);
    e->ReadFileIntoText();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abone", "twocd"}));
    EXPECT_EQ(e->BlockFileName, path);
}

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

TEST(WriteBlockToFile, WritesTheBlockAndAsksBeforeOverwriting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("block.txt");
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcdef", "ghij"});
    MarkBlock(*e, 1, 3, 2, 3);
    modal.fileAnswers.push_back({path, 0});
    e->WriteBlockToFile();
    EXPECT_EQ(ReadAll(path), "cdef\r\ngh");
    EXPECT_TRUE(modal.messages.empty());

    // The file exists now: "No" leaves it as it is.
    MarkBlock(*e, 1, 1, 1, 3);
    modal.fileAnswers.push_back({path, 0});
    modal.messageAnswers.push_back(mrNo);
    e->WriteBlockToFile();
    EXPECT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(ReadAll(path), "cdef\r\ngh");
    EXPECT_EQ(Lines(*e), (Texts{"abcdef", "ghij"}));
}

} // namespace
