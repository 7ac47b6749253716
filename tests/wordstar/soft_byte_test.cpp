// The byte a document marks its soft spaces with, where the text brings it
// along: what opening such a file costs, a text that leaves no byte free, and
// the mark moved by a typed character, with the history and the delete buffer.
#include "tests/support/key_script.h"
#include "tests/wordstar/wordstar_fixture.h"

#include "document/wordstar_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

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
    // The lines with each soft space as '\x01' (a byte no text here holds),
    // whatever byte marks it now.
    std::string Shown() const
    {
        std::string all = AllLines();
        if (const char mark = char(e->IndentChar(nullptr)))
            std::replace(all.begin(), all.end(), mark, '\x01');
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

// The first degree sign typed rewrites the marks where they lie: the
// document changes once for all its lines, not once for each marked line.
TEST_F(SoftByteTest, TheFirstMarkByteTypedChangesTheDocumentOnceForAllLines)
{
    Open(Fixture("marks.ws", indentedParagraphs(200000)));
    const std::string before = Shown();
    const size_t marked = size_t(std::count(before.begin(), before.end(), '\x01'));
    ASSERT_GT(marked, 1000u);
    e->CursorTextEnd();

    // Every line stored counts a change of the document: the typed sign
    // may store the line it is typed into, then change the marks once.
    const uint64_t from = e->Doc().Revision();
    e->TypeCharacter('\xB0');
    const uint64_t changes = e->Doc().Revision() - from;
    ASSERT_NE(e->IndentChar(nullptr), 0xB0);
    EXPECT_LE(changes, 2u) << marked << " soft spaces";
    e->TypeCharacter('\xB0');
    std::string after = Shown();
    EXPECT_EQ(count(after, '\xB0'), 2u);
    after.erase(std::remove(after.begin(), after.end(), '\xB0'), after.end());
    EXPECT_EQ(after, before);
}

// Where every byte above 127 is taken, the mark may become a byte below 128:
// never one that a line of plain ASCII holds.
TEST_F(SoftByteTest, AMarkBelow128IsNoByteOfAnyLine)
{
    struct Case {
        const char *name;
        std::string missing; // bytes the line of every byte leaves out
        std::string ascii;   // a line of ASCII only
        char mark;           // the byte that marks soft spaces after the sign is typed
    };
    const Case cases[] = {
        {"the first free byte", "\xB0!#", "Plain words", '!'},
        {"the first free byte is in an ASCII line", "\xB0!#", "Hi!", '#'},
        {"every free byte is in an ASCII line", "\xB0!", "Hi!", '\0'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "\xA0\xA0Indented\r\n" + c.ascii + "\r\n" + everyByteEscaped(c.missing) + "\r\n";
        Open(Fixture("low.ws", file));
        ASSERT_EQ(e->IndentChar(nullptr), 0xB0);
        e->TypeCharacter('\xB0');
        EXPECT_EQ(char(e->IndentChar(nullptr)), c.mark);
        EXPECT_EQ(e->GetLineTextByNumber(1), c.mark ? std::string("\xB0") + c.mark + c.mark + "Indented"
                                                    : std::string("\xB0  Indented"));
        EXPECT_EQ(e->GetLineTextByNumber(2), c.ascii);
        EXPECT_EQ(count(AllLines(), '\xB0'), 1u);
    }
}

// Moving the mark leaves undo, redo and the delete buffer as they were: each
// soft space they hold comes back as one, each character as itself.
TEST_F(SoftByteTest, TheMovedMarkKeepsTheHistoryAndTheDeleteBuffer)
{
    Open(Fixture("history.ws", indentedParagraphs(20000)));
    const std::string s0 = Shown();
    std::vector<int32_t> marked; // lines that start with a soft space
    for (int32_t n = 2; n <= e->LineCount() && marked.size() < 2; ++n)
        if (e->GetLineTextByNumber(n).rfind('\xB0', 0) == 0)
            marked.push_back(n);
    ASSERT_EQ(marked.size(), 2u);
    const std::string deleted = e->GetLineTextByNumber(marked[0]);

    e->SetCursorPos({marked[0], 1});
    PlayKeys(*e, "^Y");
    const std::string s1 = Shown();
    e->SetCursorPos({marked[1], 2});
    PlayKeys(*e, "'x'");
    const std::string s2 = Shown();

    e->CursorTextEnd();
    e->TypeCharacter('\xB0');
    const char mark = char(e->IndentChar(nullptr));
    ASSERT_NE(mark, '\xB0');
    const std::string s3 = Shown();
    ASSERT_EQ(count(s3, '\xB0'), 1u);
    EXPECT_EQ(count(s3, '\x01'), count(s2, '\x01'));

    // Back to the file as it was read, and forward again.
    // Every step back and forth (cursor steps among them) shows one of the
    // states, each in turn.
    auto which = [&] {
        const std::string now = Shown();
        return now == s0 ? 0 : now == s1 ? 1 : now == s2 ? 2 : now == s3 ? 3 : -1;
    };
    std::vector<int> seen{which()};
    auto step = [&](void (TEditor::*Command)(), const TUndoList &List) {
        for (int n = 0; n < 20 && !List.empty(); ++n) {
            (e.get()->*Command)();
            if (which() != seen.back())
                seen.push_back(which());
        }
    };
    step(&TEditor::Undo, e->UndoList());
    step(&TEditor::Redo, e->RedoList());
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, 1, 2, 3}));
    EXPECT_EQ(count(AllLines(), mark), count(s3, '\x01'));

    // The deleted line comes back with its soft spaces marked as now.
    e->SetCursorPos({1, 1});
    PlayKeys(*e, "^U");
    std::string back = deleted;
    std::replace(back.begin(), back.end(), '\xB0', mark);
    EXPECT_EQ(e->GetLineTextByNumber(1), back);
}

// A character only the history or the delete buffer holds is text all the
// same: the mark never moves to its byte, so that undo and ^U bring it back
// as the character it was.
TEST_F(SoftByteTest, TheMarkMovesToNoByteTheHistoryOrTheDeleteBufferHolds)
{
    // The byte the mark moves to in a text without it.
    Open(Fixture("free.ws", "\xA0\xA0Indented\r\n"));
    e->CursorTextEnd();
    e->TypeCharacter('\xB0');
    const char free = char(e->IndentChar(nullptr));
    ASSERT_GE(static_cast<unsigned char>(free), 0x80);
    ASSERT_NE(free, '\xB0');

    const std::string last = std::string("Last ") + free + "C";
    const std::string file = "\xA0\xA0Indented\r\nLast \x1B" + std::string(1, free) + "\x1C" "C\r\n";
    for (const char *back : {"^U", "undo"}) {
        SCOPED_TRACE(back);
        Open(Fixture("gone.ws", file));
        ASSERT_EQ(e->GetLineTextByNumber(2), last);
        e->SetCursorPos({2, 1});
        PlayKeys(*e, "^Y");
        e->SetCursorPos({1, 11});
        e->TypeCharacter('\xB0');
        EXPECT_EQ(count(AllLines(), char(e->IndentChar(nullptr))), 2u);
        e->SetCursorPos({2, 1});
        if (std::string(back) == "^U") {
            PlayKeys(*e, "^U");
        } else {
            e->Undo();
            e->Undo();
        }
        EXPECT_EQ(e->GetLineTextByNumber(2), last);
        EXPECT_NE(char(e->IndentChar(nullptr)), free);
        EXPECT_TRUE(e->Save());
        const std::string typed = back == std::string("^U") ? "\x1B\xB0\x1C" : "";
        EXPECT_EQ(Bytes("gone.ws"), "\xA0\xA0Indented" + typed + file.substr(10));
    }
}

} // namespace
