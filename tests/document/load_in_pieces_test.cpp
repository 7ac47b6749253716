// A file read a piece at a time gives the very document that reading it whole
// gives, whatever falls on the edge between two pieces: a CR LF cut in two,
// lone line ends, the last byte of the file, characters of the other code page.
#include "wrap_fixture.h"

#include "tests/support/case_names.h"
#include "tests/support/file_bytes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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
            std::unique_ptr<WholeLoadingEditor> whole(makeComponent<WholeLoadingEditor>());
            whole->FixedMargin = margin;
            whole->WrapMargin = margin;
            whole->resize(800, 600);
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

} // namespace
