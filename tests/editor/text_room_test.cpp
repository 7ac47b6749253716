// A text the document has no room for (a paste, a block copy or a file
// doubled again and again by a macro) is refused whole with a message: the
// program does not stop, and the text, the block and the undo list stay.
#include "editor/line_storage.h"
#include "editor/line_text.h"
#include "tests/editor/line_commands_support.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace {

using Texts = std::vector<std::string>;

// Leaves room for two more chunks of line text while it lives.
struct TwoChunksOfRoom {
    TwoChunksOfRoom()
    {
        LimitLineTextChunks(LineStorageBytes() / LineTextHandles::ChunkBytes + 2);
    }
    ~TwoChunksOfRoom() { LimitLineTextChunks(0); }
    TwoChunksOfRoom(const TwoChunksOfRoom &) = delete;
    TwoChunksOfRoom &operator=(const TwoChunksOfRoom &) = delete;
};

// Short lines take the most room per byte of text.
std::string ShortLines(std::size_t Bytes)
{
    std::string text;
    text.reserve(Bytes + 3);
    while (text.size() < Bytes)
        text += "a\r\n";
    return text;
}

struct RoomCase {
    const char *name;
    // Puts a text of Bytes bytes in at line 2 of E; false when it reported failure.
    std::function<void(TEditor &E, FakeClipboard &Clipboard, const QString &Folder, std::size_t Bytes)> insert;
};

class TextRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(TextRoom, ATextWithoutRoomIsRefusedWholeAndOneWithRoomGoesIn)
{
    FakeClipboard clipboard;
    ScriptedModalDriver modal;
    QTemporaryDir folder;
    auto e = MakeEditor({"first", "second", "third"});
    e->SetUndoLimit(-1);
    MarkBlock(*e, 1, 2, 1, 4);
    e->SetEditOptions(e->GetEditOptions() | eoPersistentBlocks);
    const TwoChunksOfRoom room;
    const std::size_t undoBefore = e->UndoList().size();

    PlaceCursor(*e, 2, 1);
    GetParam().insert(*e, clipboard, folder.path(), LineTextRoomBytes() / 2);
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"first", "second", "third"}));
    EXPECT_EQ(BlockText(*e), "1,2 .. 1,4");
    EXPECT_EQ(e->UndoList().size(), undoBefore);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("Out of memory"))
                || modal.messages[0].text.contains(QStringLiteral("Cannot allocate memory")))
        << modal.messages[0].text.toStdString();

    // Room for it: the same way in works.
    modal.messages.clear();
    PlaceCursor(*e, 2, 1);
    GetParam().insert(*e, clipboard, folder.path(), 3000);
    EXPECT_EDITOR_OK(e);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(e->LineCount(), 3 + 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Insertions, TextRoom,
    ::testing::Values(
        RoomCase{"paste",
                 [](TEditor &E, FakeClipboard &Clipboard, const QString &, std::size_t Bytes) {
                     auto *data = new QMimeData;
                     data->setText(QString::fromLatin1(ShortLines(Bytes)));
                     Clipboard.replace(data);
                     E.ClipboardPaste();
                 }},
        RoomCase{"file read into the text",
                 [](TEditor &E, FakeClipboard &, const QString &Folder, std::size_t Bytes) {
                     const QString name = Folder + QStringLiteral("/part.txt");
                     QFile file(name);
                     ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                     file.write(QByteArray::fromStdString(ShortLines(Bytes)));
                     file.close();
                     E.InsertFile(name);
                 }},
        RoomCase{"inserted text (a block copy, a macro's paste)",
                 [](TEditor &E, FakeClipboard &, const QString &, std::size_t Bytes) {
                     E.InsertText(ShortLines(Bytes), false);
                 }}),
    [](const ::testing::TestParamInfo<RoomCase> &info) {
        std::string name;
        for (const char *c = info.param.name; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST(TextRoom, AFileWithoutRoomIsNotLoadedAndTheDocumentKeepsItsName)
{
    ScriptedModalDriver modal;
    QTemporaryDir folder;
    const QString name = folder.path() + QStringLiteral("/big.txt");
    auto e = MakeEditor({""});
    const QString before = e->FileName();
    const TwoChunksOfRoom room;
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(ShortLines(LineTextRoomBytes() / 2)));
    }
    EXPECT_FALSE(e->LoadFromFile(name));
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(e->FileName(), before);
    EXPECT_EQ(Lines(*e), Texts{""});
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("big.txt")));
}

} // namespace

namespace {

// A narrow column into long lines writes those lines anew: what it needs is
// their room, not the column's. It is refused whole when that room is not
// there (the lines it would have left half done stay as they were), and goes
// in when it is; put in or moved there alike.
TEST(TextRoom, AColumnIntoLongLinesIsCheckedForTheLinesItWritesAnew)
{
    const std::string line = std::string(99, 'x') + "abcdefgh" + std::string(93, 'y');
    // Puts a column of eight characters at column 5 of Rows lines from First:
    // eight bytes more for each line, so that each needs a larger block.
    struct Way {
        const char *name;
        std::function<void(TEditor &E, int First, int Rows)> put;
        std::string lineAfter;
    };
    const Way ways[] = {
        {"inserted",
         [](TEditor &E, int First, int Rows) {
             std::string column;
             for (int n = 0; n < Rows; ++n)
                 column += "abcdefgh\r\n";
             PlaceCursor(E, First, 5);
             E.InsertText(column, false);
         },
         "xxxxabcdefgh" + line.substr(4)},
        {"moved",
         [](TEditor &E, int First, int Rows) {
             MarkBlock(E, First, 100, First + Rows - 1, 108);
             PlaceCursor(E, First, 5);
             E.MoveBlock();
         },
         "xxxxabcdefgh" + std::string(95, 'x') + std::string(93, 'y')},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        ScriptedModalDriver modal;
        auto e = MakeEditor(Texts(80000, line));
        e->SetUndoLimit(-1);
        e->SetBlockMode(smColumnBlock);
        e->SetEditOptions(e->GetEditOptions() | eoPersistentBlocks);
        const TwoChunksOfRoom room;
        ASSERT_LT(80000u * 10 * 8 / 3, LineTextRoomBytes() / 2);
        ASSERT_GT(80000u * (line.size() + 8), LineTextRoomBytes());
        const std::size_t undoBefore = e->UndoList().size();

        way.put(*e, 1, 80000);
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(e->LineCount(), 80000);
        EXPECT_EQ(e->LineText(e->FirstLine()), line);
        EXPECT_EQ(e->LineText(e->LastLine()), line);
        EXPECT_EQ(e->UndoList().size(), undoBefore);
        ASSERT_EQ(modal.messages.size(), 1u);

        // The same on fewer lines finds room.
        modal.messages.clear();
        way.put(*e, 79001, 1000);
        EXPECT_EDITOR_OK(e);
        EXPECT_TRUE(modal.messages.empty());
        EXPECT_EQ(e->LineText(e->LastLine()), way.lineAfter);
    }
}

} // namespace
