// Files large enough that loading gives back the memory of the bytes it has
// turned into lines as it goes: nothing of the text may suffer from that,
// whatever the margin cuts and wherever a release falls.
#include "wrap_fixture.h"

#include "tests/support/case_names.h"
#include "tests/support/file_bytes.h"

#include "editor/bulk_memory.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Lines of words and blanks, some longer than any margin, some empty, with
// NUL bytes and 8-bit characters, to well past two release steps.
std::string largeText(const std::string &lineEnd, size_t bytes = 2 * LargeBufferBytes + 300000)
{
    std::mt19937 rng(4711);
    const std::string words[] = {"Absatz", "wrap", "\xE4\xF6\xFC", "x", "lengthy-word", std::string("n\0l", 3)};
    std::string text;
    text.reserve(bytes + (1 << 20));
    while (text.size() < bytes) {
        const int kind = int(rng() % 50);
        std::string line;
        if (kind == 0)
            line.assign(300 + rng() % 200, 'L'); // longer than a line may be
        else if (kind != 1) {
            const size_t want = rng() % 120;
            while (line.size() < want) {
                line += words[rng() % 6];
                line += ' ';
            }
        }
        text += line + lineEnd;
    }
    return text;
}

} // namespace

TEST(LargeFile, LoadsAndSavesByteIdenticalAtTheWidestMargin)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.txt");
    const std::string text = largeText("\r\n");
    WriteBytes(path, text);
    auto e = makeWrapEditor(250);
    e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
    ASSERT_TRUE(e->LoadFromFile(path));
    // Lines of up to 250 characters come in as they are.
    EXPECT_EQ(e->LineText(e->FirstLine()), text.substr(0, text.find('\r')));
    ASSERT_TRUE(e->Save());
    EXPECT_TRUE(ReadBytes(path) == text) << "the saved file differs from the loaded one";
}

TEST(LargeFile, WrappedAtANarrowMarginGivesBackTheSameText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("large.txt");
    const std::string text = largeText("\n"); // LF only: the line ends are made CR LF first
    WriteBytes(path, text);
    auto e = makeWrapEditor(33);
    ASSERT_TRUE(e->LoadFromFile(path));
    EXPECT_GT(e->LineCount(), 400000);
    std::string expected;
    expected.reserve(text.size() * 2);
    for (char c : text) {
        if (c == '\n')
            expected += '\r';
        expected += c;
    }
    // The file's closing line end leaves an empty last line, which gives it back.
    const std::string got = allText(*e);
    EXPECT_EQ(got.size(), expected.size());
    const auto differ = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
    if (differ.first != got.end() || differ.second != expected.end()) {
        const size_t at = size_t(differ.first - got.begin());
        const size_t from = at > 80 ? at - 80 : 0;
        ADD_FAILURE() << "the text differs after loading from byte " << at << ":\n"
                      << testing::PrintToString(got.substr(from, 160)) << "\nexpected\n"
                      << testing::PrintToString(expected.substr(from, 160));
    }
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// Files of every shape, loaded in steps that hand back what was read: they
// give back their lines and, on saving, their bytes with CR LF line ends.
struct LargeShape {
    const char *name;
    const char *lineEnd;
    bool closingEnd;
    bool oemMemory; // the file in code page 1252, the text in 850
};

std::ostream &operator<<(std::ostream &out, const LargeShape &c) { return out << c.name; }

class LargeFileShapes : public ::testing::TestWithParam<LargeShape> {};

TEST_P(LargeFileShapes, LinesAndSavedBytesAreThoseOfTheFile)
{
    const LargeShape &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("large.txt");
    std::string text = largeText(c.lineEnd, LargeBufferBytes + (1 << 20));
    if (!c.closingEnd)
        text += "last words";
    WriteBytes(path, text);
    std::string expected;
    expected.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || (ch == '\n' && (i == 0 || text[i - 1] != '\r'))) {
            expected += "\r\n";
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            expected += ch;
        }
    }

    auto e = makeWrapEditor(250);
    e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
    e->SetAnsiFile(true);
    e->SetCharset(!c.oemMemory);
    ASSERT_TRUE(e->LoadFromFile(path));
    // A closing line end leaves an empty last line.
    EXPECT_EQ(e->LineText(e->LastLine()).size() == 0, c.closingEnd);
    if (!c.oemMemory) {
        const std::string got = allText(*e);
        EXPECT_TRUE(got == expected) << "the text differs after loading";
    }
    EXPECT_TRUE(CheckEditorInvariants(*e));
    ASSERT_TRUE(e->Save());
    EXPECT_TRUE(ReadBytes(path) == expected) << "the saved file differs";
}

INSTANTIATE_TEST_SUITE_P(Cases, LargeFileShapes,
                         ::testing::Values(LargeShape{"CR LF with a closing line end", "\r\n", true, false},
                                           LargeShape{"CR LF without a closing line end", "\r\n", false, false},
                                           LargeShape{"LF only", "\n", true, false},
                                           LargeShape{"CR only without a closing line end", "\r", false, false},
                                           LargeShape{"code page 1252 in 850 memory", "\r\n", true, true}),
                         CaseName());

TEST(BufferRelease, OnlyWholePagesBetweenTheGivenPlacesGo)
{
    std::string buffer(3 * LargeBufferBytes, 'a');
    const char *from = buffer.data() + 1000;
    const char *end = buffer.data() + LargeBufferBytes + 5000;
    const char *released = ReleaseBufferFront(buffer, from, end);
    ASSERT_GT(released, from);
    EXPECT_LE(released, end);
    const size_t first = size_t(std::find(buffer.begin(), buffer.end(), '\0') - buffer.begin());
    const size_t afterLast = size_t(released - buffer.data());
    EXPECT_GE(first, 1000u);
    EXPECT_LT(first, 1000u + 4096u);
    for (size_t i = 0; i < buffer.size(); ++i) {
        const bool gone = i >= first && i < afterLast;
        if ((buffer[i] == '\0') != gone) {
            ADD_FAILURE() << "byte " << i << (gone ? " kept" : " lost");
            break;
        }
    }
}

TEST(BufferRelease, PlacesOutsideTheBufferReleaseNothing)
{
    std::string buffer(2 * LargeBufferBytes, 'b');
    std::string other(LargeBufferBytes, 'c');
    EXPECT_EQ(ReleaseBufferFront(buffer, buffer.data(), other.data() + other.size()), buffer.data());
    EXPECT_EQ(ReleaseBufferFront(buffer, buffer.data() + 100, buffer.data() + 50), buffer.data() + 100);
    EXPECT_EQ(ReleaseBufferFront(buffer, other.data(), other.data() + 100000), other.data());
    EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'b'), std::ptrdiff_t(buffer.size()));
    EXPECT_EQ(std::count(other.begin(), other.end(), 'c'), std::ptrdiff_t(other.size()));
}
