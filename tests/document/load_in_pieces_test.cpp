// A file read a piece at a time gives the very document that reading it whole
// gives, whatever falls on the edge between two pieces: a CR LF cut in two,
// lone line ends, the last byte of the file, characters of the other code page.
#include "wrap_fixture.h"

#include "editor/line_storage.h"
#include "editor/line_text.h"
#include "tests/support/case_names.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_modal.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

class WholeLoadingEditor : public FixedMarginEditor {
public:
    bool LoadsInPieces(const QString &) override { return false; }
};

constexpr size_t Piece = TEditor::LoadPieceBytes;

// Words and blanks, with line ends, TABs, NULs and 8-bit characters, to
// exactly Size bytes; never a line end at its end, which would change the
// bytes that follow it.
std::string filler(size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    const std::string words[] = {"word ", "wrapping ", "\xE4\xF6\xFC ", std::string("n\0l ", 4), "x\ty ", "line\r\n"};
    std::string text;
    while (text.size() < size)
        text += words[rng() % 6];
    text.resize(size);
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.back() = 'z';
    return text;
}

struct EdgeCase {
    const char *name;
    std::string around; // the bytes that end at the first edge between pieces...
    size_t before;      // ...of which this many lie before it
    size_t after;       // bytes of filler after them
};

std::ostream &operator<<(std::ostream &out, const EdgeCase &c) { return out << c.name; }

std::vector<EdgeCase> edgeCases()
{
    return {
        {"CR LF cut in two", "a\r\nb", 2, 5000},
        {"lone CR before the edge", "a\rb", 2, 5000},
        {"lone CR and CR LF across the edge", "a\r\r\nb", 2, 5000},
        {"two lone CRs across the edge", "a\r\rb", 2, 5000},
        {"LF alone after the edge", "a\nb", 1, 5000},
        {"CR LF right after the edge", "a\r\nb", 1, 5000},
        {"file ends with a lone CR at the edge", "a\r", 2, 0},
        {"file ends with a lone CR past the edge", "a\r", 1, 0},
        {"file ends with CR LF cut in two", "a\r\n", 2, 0},
        {"file of one piece and a CR", "\r", 0, 0},
        {"second edge in the middle of a long line", std::string(400, 'L'), 200, Piece + 3000},
        {"LF only text across both edges", "a\nb\n", 2, Piece + 10},
    };
}

class LoadInPieces : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LoadInPieces, GivesTheDocumentOfTheWholeFile)
{
    const EdgeCase &c = GetParam();
    std::string text = filler(Piece - c.before, 7) + c.around;
    text += filler(c.after, 11);
    QTemporaryDir dir;
    const QString path = dir.filePath("pieces.txt");
    WriteBytes(path, text);
    for (const bool oemMemory : {false, true}) {
        SCOPED_TRACE(oemMemory ? "a 1252 file in 850 memory" : "one code page");
        for (const int32_t margin : {40, 250}) {
            SCOPED_TRACE(margin);
            auto inPieces = makeWrapEditor(margin);
            auto whole = makeWrapEditor<WholeLoadingEditor>(margin);
            ASSERT_TRUE(inPieces->LoadsInPieces(path));
            for (TWrapEditor *e : {static_cast<TWrapEditor *>(inPieces.get()), static_cast<TWrapEditor *>(whole.get())}) {
                e->SetAnsiFile(true);
                e->SetCharset(!oemMemory);
                ASSERT_TRUE(e->LoadFromFile(path));
                EXPECT_TRUE(CheckEditorInvariants(*e));
                EXPECT_FALSE(e->Modified());
            }
            EXPECT_EQ(rows(*inPieces), rows(*whole));
            EXPECT_EQ(inPieces->LastFileReadTabs, whole->LastFileReadTabs);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadInPieces, ::testing::ValuesIn(edgeCases()), CaseName());

TEST(LoadInPieces, OnlyAnEmptyDocumentIsLoadedInPieces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("small.txt");
    WriteBytes(path, "one\r\ntwo\r\n");
    auto e = makeWrapEditor(40);
    EXPECT_TRUE(e->LoadsInPieces(path));
    setRows(*e, {Hard("text")});
    EXPECT_FALSE(e->LoadsInPieces(path));
    // Loaded into text, the file goes in at the cursor as before.
    ASSERT_TRUE(e->LoadFromFile(path));
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("one"), Hard("two"), Hard("text")}));
}

// A block marked on the empty line (past its end) goes, when marked text is
// overwritten, before the file comes in: the file's first characters are
// not left marked.
TEST(LoadInPieces, AnOverwrittenBlockGoesBeforeTheFileAsWithTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("small.txt");
    WriteBytes(path, "hello world\r\nsecond\r\n");
    for (const TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        SCOPED_TRACE(mode);
        auto inPieces = makeWrapEditor(40);
        auto whole = makeWrapEditor<WholeLoadingEditor>(40);
        for (TWrapEditor *e : {static_cast<TWrapEditor *>(inPieces.get()), static_cast<TWrapEditor *>(whole.get())}) {
            e->SetBlockMode(mode);
            e->SetEditOptions(e->GetEditOptions() | eoOverwriteBlock);
            e->SetBlock(TICB{TLineX{e->FirstLine(), 1}, TLineX{e->FirstLine(), 4}});
            e->SetBlockFlags();
            ASSERT_TRUE(e->LoadFromFile(path));
            EXPECT_TRUE(CheckEditorInvariants(*e));
            EXPECT_FALSE(e->BlockMarked());
        }
        EXPECT_EQ(rows(*inPieces), rows(*whole));
        EXPECT_EQ(inPieces->GetBlock().Begin.Col, whole->GetBlock().Begin.Col);
        EXPECT_EQ(inPieces->GetBlock().End.Col, whole->GetBlock().End.Col);
    }
}

// A file that grows while it is read, past the room left for line text:
// the load stops half way.
class GrowingFileEditor : public FixedMarginEditor {
public:
    std::string Path;
    void InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos) override
    {
        std::string more;
        while (more.size() < (size_t(16) << 20))
            more += "grown line\r\n";
        std::ofstream(Path, std::ios::binary | std::ios::app) << more;
        FixedMarginEditor::InsertStreamPieces(Next, Mark, EndPos);
    }
};

// Stopped half way, in either block mode, the load leaves the document as
// empty as it was, with its name and block, and says why.
TEST(LoadInPieces, AFailureHalfWayLeavesTheEmptyDocumentAsItWas)
{
    for (const TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        SCOPED_TRACE(mode);
        ScriptedModalDriver modal;
        QTemporaryDir dir;
        const QString path = dir.filePath("growing.txt");
        WriteBytes(path, filler(100000, 3));
        auto e = makeWrapEditor<GrowingFileEditor>(40);
        e->Path = path.toStdString();
        e->SetFileName(dir.filePath("before.txt"));
        e->SetBlockMode(mode);
        e->SetBlock(TICB{TLineX{e->FirstLine(), 1}, TLineX{e->FirstLine(), 4}});
        e->SetBlockFlags();
        e->SetBlockVisible(false);
        e->SetMarker(2, TEditorPos{1, 5});
        struct Room {
            Room() { LimitLineTextChunks(LineStorageBytes() / LineTextHandles::ChunkBytes + 2); }
            ~Room() { LimitLineTextChunks(0); }
        } room;
        ASSERT_TRUE(e->LoadsInPieces(path));
        EXPECT_FALSE(e->LoadFromFile(path));
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("")}));
        EXPECT_EQ(e->FileName(), dir.filePath("before.txt"));
        EXPECT_EQ(e->LastFileRead.status, FileReadStatus::Unreadable);
        EXPECT_FALSE(e->Modified());
        EXPECT_EQ(e->UndoCount(), 0);
        EXPECT_EQ(e->BlockMode(), mode);
        EXPECT_EQ(e->GetBlock(), (TICB{TLineX{e->FirstLine(), 1}, TLineX{e->FirstLine(), 4}}));
        EXPECT_FALSE(e->BlockVisible());
        TEditorPos marker;
        EXPECT_FALSE(e->MarkerPosition(1, marker));
        ASSERT_TRUE(e->MarkerPosition(2, marker));
        EXPECT_EQ(marker, (TEditorPos{1, 5}));
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_TRUE(modal.messages[0].text.startsWith("Cannot read file: ")) << modal.messages[0].text.toStdString();
    }
}

// A TAB becomes blanks as it comes in: a text of TABs that the room holds
// as bytes but not as blanks is refused whole (a file read whole, a file or
// text put into the text) or stops before the room runs out (a file read in
// pieces), instead of failing when a line finds no room. Nothing of it stays.
TEST(LoadInPieces, TabsThatWouldOutgrowTheRoomAreRefused)
{
    enum Way { LoadInPiecesWay, LoadWholeWay, InsertFileWay, InsertTextWay };
    for (const Way way : {LoadInPiecesWay, LoadWholeWay, InsertFileWay, InsertTextWay}) {
        SCOPED_TRACE(int(way));
        ScriptedModalDriver modal;
        QTemporaryDir dir;
        const QString path = dir.filePath("tabs.txt");
        struct Room {
            ~Room() { LimitLineTextChunks(0); }
        } room;
        size_t chunks = LineStorageBytes() / LineTextHandles::ChunkBytes;
        do
            LimitLineTextChunks(++chunks);
        while (LineTextRoomBytes() < (size_t(5) << 20) / 2);
        // As bytes the text passes the room check with room to spare; as
        // blanks it needs about three times the room.
        const size_t bytes = 3 * (LineTextRoomBytes() - (size_t(5) << 18)) / 8;
        std::string text;
        while (text.size() + 102 <= bytes)
            text += std::string(100, '\t') + "\r\n";
        WriteBytes(path, text);
        std::unique_ptr<FixedMarginEditor> e =
            way == LoadWholeWay ? std::unique_ptr<FixedMarginEditor>(makeWrapEditor<WholeLoadingEditor>(40))
                                : makeWrapEditor(40);
        std::vector<Row> before{Hard("")};
        if (way == LoadInPiecesWay || way == LoadWholeWay) {
            ASSERT_EQ(e->LoadsInPieces(path), way == LoadInPiecesWay);
            EXPECT_FALSE(e->LoadFromFile(path));
            EXPECT_EQ(e->LastFileRead.status, FileReadStatus::Unreadable);
        } else {
            before = {Hard("first"), Hard("second")};
            setRows(*e, before);
            if (way == InsertFileWay)
                e->InsertFile(path);
            else
                e->InsertText(text, false);
        }
        EXPECT_TRUE(CheckEditorInvariants(*e));
        EXPECT_EQ(rows(*e), before);
        EXPECT_EQ(modal.messages.size(), 1u);
    }
}

} // namespace
