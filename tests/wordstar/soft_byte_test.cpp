// The byte a document marks its soft spaces with, where the text brings it
// along: what opening such a file costs, and a text that leaves no byte free.
#include "tests/support/key_script.h"
#include "tests/wordstar/wordstar_fixture.h"

#include "document/wordstar_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Types the byte itself, whatever key gives it in the document's code page.
class TypingEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    using TWordstarEditor::TypeCharacter;
};

class SoftByteTest : public WordstarTest {
protected:
    std::unique_ptr<TypingEditor> e;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor<TypingEditor>());
        e->LoadSettings();
        e->SetEditOptions(e->GetEditOptions() & ~eoCreateBackups);
        modal.messages.clear(); // the notice of a first run
    }
    void TearDown() override
    {
        e.reset();
        WordstarTest::TearDown();
    }
    void Open(const QString &path)
    {
        e->PrepareOpen();
        e->OpenDocument(path, true, false);
    }
    std::string AllLines() const
    {
        std::string all;
        for (int32_t n = 1; n <= e->LineCount(); ++n)
            all += e->GetLineTextByNumber(n) + "\n";
        return all;
    }
};

// Paragraphs with indents of soft spaces, as the writer makes a file of them.
std::string indentedParagraphs(size_t bytes)
{
    std::string text;
    for (int n = 0; text.size() < bytes; ++n) {
        text += std::string(size_t(n % 3), '\xB0');
        for (int w = 0; w < 30 + n % 17; ++w)
            text += (w ? " word" : "Word") + std::to_string(n % 1000 + w);
        text += "\r\n";
    }
    return WriteWordStar(text, {}).bytes;
}

size_t count(const std::string &text, char c) { return size_t(std::count(text.begin(), text.end(), c)); }

// A file whose text holds the byte soft spaces are marked with (an escaped
// degree sign near its end) is read once, and holds no more than the same
// file without it; the sign is text, the soft spaces stay soft spaces.
TEST_F(SoftByteTest, AWordStarFileWithTheSoftSpaceByteIsReadOnce)
{
    const std::string plain = indentedParagraphs(400000);
    const std::string degree = plain + "25\x1B\xB0\x1C" "C\r\n";

    Open(Fixture("plain.ws", plain));
    const TBothEditor::TWsReadCost without = e->LastWsReadCost;
    const std::string plainLines = AllLines();
    const char plainMark = char(e->IndentChar(nullptr));
    ASSERT_EQ(plainMark, '\xB0');
    ASSERT_GT(count(plainLines, plainMark), 1000u);

    Open(Fixture("degree.ws", degree));
    const TBothEditor::TWsReadCost with = e->LastWsReadCost;
    EXPECT_EQ(without.Reads, 1);
    EXPECT_EQ(with.Reads, 1);
    EXPECT_LE(double(with.PeakBytes), 1.15 * double(without.PeakBytes))
        << with.PeakBytes << " bytes held against " << without.PeakBytes;

    const std::string lines = AllLines();
    const char mark = char(e->IndentChar(nullptr));
    EXPECT_NE(mark, '\xB0');
    EXPECT_EQ(count(lines, '\xB0'), 1u);
    EXPECT_EQ(count(lines, mark), count(plainLines, plainMark));
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("degree.ws"), degree);
    EXPECT_TRUE(modal.messages.empty());
}

// Every byte from 0x21 to 0xFF but those of Except, as characters of a text.
std::string everyByte(const std::string &Except = std::string())
{
    std::string bytes;
    for (int b = 0x21; b <= 0xFF; ++b)
        if (Except.find(char(b)) == std::string::npos)
            bytes += char(b);
    return bytes;
}

// The same, as a WordStar file writes them: bytes above 127 escaped, but
// for those the file writes otherwise (the in-text hyphen, the
// superscripts, the character of ESC 0x15 FS).
std::string everyByteEscaped(const std::string &Except = std::string())
{
    std::string file;
    for (const char c : everyByte(Except + "\xF0\xF5\xFC\xFD"))
        file += static_cast<unsigned char>(c) >= 0x80 ? std::string("\x1B") + c + "\x1C" : std::string(1, c);
    return file;
}

// A text that leaves no byte free to mark soft spaces with keeps every
// character: its soft spaces are blanks, no character is taken for one.
TEST_F(SoftByteTest, ATextWithoutAFreeByteLosesNoCharacter)
{
    // A line of every byte and one of 200 degree signs, wider than the window.
    const std::string txt = everyByte() + "\r\n" + std::string(200, '\xB0') + "\r\n" + std::string(3, '\xB0') + " x\r\n";
    Open(Fixture("every.txt", txt));
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("every.txt"), txt);
    EXPECT_EQ(count(AllLines(), '\xB0'), 203u + 1u);

    // Soft spaces of a WordStar file that holds every byte: blanks.
    const std::string ws = "\xA0\xA0Indented\r\n" + everyByteEscaped() + "\r\n";
    Open(Fixture("every.ws", ws));
    EXPECT_EQ(e->GetLineTextByNumber(1), "  Indented");
    EXPECT_EQ(count(AllLines(), '\xB0'), 1u);
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("every.ws"), "  Indented\r\n" + everyByteEscaped() + "\r\n");
    EXPECT_TRUE(modal.messages.empty());
}

// A document that holds every byte but its soft-space byte gets that byte
// typed: the soft spaces it has become blanks, the typed one is text.
TEST_F(SoftByteTest, TypingTheLastFreeByteMakesSoftSpacesBlanks)
{
    const std::string ws = "\xA0\xA0Indented\r\n" + everyByteEscaped("\xB0") + "\r\n";
    Open(Fixture("typed.ws", ws));
    EXPECT_EQ(e->GetLineTextByNumber(1), "\xB0\xB0Indented");
    e->TypeCharacter('\xB0');
    EXPECT_EQ(e->GetLineTextByNumber(1), "\xB0  Indented");
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("typed.ws"), "\x1B\xB0\x1C  Indented\r\n" + everyByteEscaped("\xB0") + "\r\n");
    EXPECT_TRUE(modal.messages.empty());
}

} // namespace
