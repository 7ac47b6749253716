// Copy and paste through the program's own formats, RTF and plain text.
#include "wrap_fixture.h"

#include "document/both_editor.h"
#include "document/clipboard_formats.h"
#include "tests/support/code_page_rows.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::string_literals;

class ClipEditor : public TBothEditor {
public:
    void CalcWindowMargin() override { WindowMargin = 250; }
    void UpdateRightMargin(PLine) override { WrapMargin = 250; }
};

std::unique_ptr<ClipEditor> makeClipEditor(bool ansi, bool unwrapped = false)
{
    std::unique_ptr<ClipEditor> e(makeComponent<ClipEditor>());
    e->resize(800, 600);
    e->IndentCharacter = 0xB0;
    e->UnwrappedMode = unwrapped;
    e->SetCharset(ansi);
    return e;
}

std::string withNul(const std::string &text) { return text + '\0'; }

std::string formatData(const FakeClipboard &clip, const char *name)
{
    return clip.data ? clip.data->data(QString::fromLatin1(name)).toStdString() : std::string("<none>");
}

struct Clip : ::testing::Test {
    FakeClipboard clip;
    ScriptedModalDriver modal;

    std::string paste(TBothEditor &e)
    {
        std::string buffer;
        int32_t length = 0;
        if (!e.ClipboardToBuffer(buffer, length))
            return "<false>";
        EXPECT_EQ(length, int32_t(buffer.size()));
        return buffer.substr(0, buffer.size() - 1);
    }
    void putFormat(const char *name, const std::string &bytes)
    {
        if (!clip.data)
            clip.data = std::make_unique<QMimeData>();
        clip.data->setData(QString::fromLatin1(name), QByteArray(bytes.data(), qsizetype(bytes.size())));
    }
};

TEST_F(Clip, OneCopyOffersAllFormatsAtOnce)
{
    auto e = makeClipEditor(false);
    ASSERT_TRUE(e->BufferToClipboard(withNul("Hello\r\n"), 8));
    EXPECT_EQ(clip.replacements, 1);
    EXPECT_EQ(formatData(clip, "cf_morvel_oem"), withNul("Hello\r\n"));
    EXPECT_FALSE(clip.data->hasFormat(QStringLiteral("cf_morvel_ansi")));
    EXPECT_EQ(formatData(clip, "text/rtf"), "{\\rtf1\\ansi\\pard\\plain Hello\\par\\pard }");
    EXPECT_EQ(clip.data->text().toStdString(), "Hello\r\n");
}

TEST_F(Clip, FormattedDocumentOffersNoRtf)
{
    auto e = makeClipEditor(true, true);
    ASSERT_TRUE(e->BufferToClipboard(withNul("\xB0\xB0\xB0x\r\n"), 7));
    EXPECT_FALSE(clip.data->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_EQ(formatData(clip, "cf_morvel_ansi"), withNul("\xB0\xB0\xB0x\r\n"));
    EXPECT_EQ(clip.data->text().toStdString(), "   x\r\n");
}

TEST_F(Clip, NothingToCopyLeavesTheClipboard)
{
    putFormat("cf_morvel_oem", withNul("keep"));
    auto e = makeClipEditor(false);
    EXPECT_FALSE(e->BufferToClipboard(std::string(), 0));
    EXPECT_EQ(clip.replacements, 0);
    EXPECT_EQ(formatData(clip, "cf_morvel_oem"), withNul("keep"));
}

TEST_F(Clip, InaccessibleClipboardIsReported)
{
    clip.accessible = false;
    auto e = makeClipEditor(false);
    EXPECT_FALSE(e->BufferToClipboard(withNul("x"), 2));
    std::string buffer;
    int32_t length = 0;
    EXPECT_FALSE(e->ClipboardToBuffer(buffer, length));
    EXPECT_EQ(modal.messages.size(), 2u);
}

TEST_F(Clip, PastePrefersOemThenAnsiThenText)
{
    auto oemDoc = makeClipEditor(false);
    putFormat("cf_morvel_ansi", withNul("ansi"));
    clip.data->setText(QStringLiteral("text"));
    EXPECT_EQ(paste(*oemDoc), "ansi");
    putFormat("cf_morvel_oem", withNul("oem"));
    EXPECT_EQ(paste(*oemDoc), "oem");
}

TEST_F(Clip, PasteConvertsToTheDocumentsCodePage)
{
    auto ansiDoc = makeClipEditor(true);
    auto oemDoc = makeClipEditor(false);
    putFormat("cf_morvel_oem", withNul("\x81\xB0x"));
    EXPECT_EQ(paste(*ansiDoc), "\xFC x");
    EXPECT_EQ(paste(*oemDoc), "\x81\xB0x");
}

TEST_F(Clip, PlainTextTabBecomesSoftSpaceAndLineEndsAreRepaired)
{
    auto oemDoc = makeClipEditor(false);
    clip.data = std::make_unique<QMimeData>();
    clip.data->setText(QStringLiteral("a\tb"));
    EXPECT_EQ(paste(*oemDoc), "a\xB0" "b");
    clip.data->setText(QStringLiteral("one\rtwo\r\xFC"));
    EXPECT_EQ(paste(*oemDoc), "one\r\ntwo\r\n\x81");
    clip.data->setText(QString());
    EXPECT_EQ(paste(*oemDoc), "<false>");
}

TEST_F(Clip, DocumentsOfBothCodePagesExchangeTextWithoutLoss)
{
    auto oemDoc = makeClipEditor(false);
    auto ansiDoc = makeClipEditor(true);
    const std::string oemText = "Gr\x81\xE1" "e \x84\x94\x8E x\x13u\x13\r\n";
    const std::string ansiText = "Gr\xFC\xDF" "e \xE4\xF6\xC4 x\x13u\x13\r\n";
    ASSERT_TRUE(oemDoc->BufferToClipboard(withNul(oemText), int32_t(oemText.size() + 1)));
    EXPECT_EQ(paste(*oemDoc), oemText);
    ASSERT_TRUE(ansiDoc->BufferToClipboard(withNul(ansiText), int32_t(ansiText.size() + 1)));
    EXPECT_EQ(paste(*oemDoc), oemText);
    EXPECT_EQ(paste(*ansiDoc), ansiText);
}

// The degree sign is text through the own format, and soft spaces stay soft
// spaces, whichever byte marks them in either document.
TEST_F(Clip, TheDegreeSignStaysTextThroughTheOwnFormat)
{
    auto source = makeClipEditor(true);
    auto target = makeClipEditor(true);
    source->IndentCharacter = 0x81;
    // No 176 of its own: the soft space goes as 176, as every copy had it.
    ASSERT_TRUE(source->BufferToClipboard(withNul("\x81x"), 3));
    EXPECT_EQ(formatData(clip, "cf_morvel_ansi"), withNul("\xB0x"));
    EXPECT_EQ(paste(*target), "\xB0x");
    // With one, the mark goes as it is and is named after the text.
    ASSERT_TRUE(source->BufferToClipboard(withNul("\x81" "25\xB0"), 5));
    const std::string pasted = paste(*target);
    const auto soft = static_cast<unsigned char>(target->IndentChar(nullptr));
    EXPECT_NE(soft, 0xB0);
    EXPECT_EQ(pasted, std::string(1, char(soft)) + "25\xB0");
    // Plain text too: its TAB is the soft space, its degree sign text.
    auto plainTarget = makeClipEditor(true);
    clip.data = std::make_unique<QMimeData>();
    clip.data->setText(QStringLiteral("\t25\u00B0"));
    const std::string plain = paste(*plainTarget);
    const auto plainSoft = static_cast<unsigned char>(plainTarget->IndentChar(nullptr));
    EXPECT_NE(plainSoft, 0xB0);
    EXPECT_EQ(plain, std::string(1, char(plainSoft)) + "25\xB0");
}

// A soft space copied from a Windows text into a DOS one stays a soft space,
// whichever byte marks it on the way; a degree sign stays one.
TEST_F(Clip, SoftSpacesReachADosTextAsSoftSpaces)
{
    struct Case {
        const char *id;
        unsigned char sourceMark;
        std::string copied;   // the source's text
        std::string expected; // pasted, with S for the target's soft-space byte
    } const cases[] = {
        {"marked with 176", 0xB0, "\xB0x", "Sx"},
        {"marked with 176, two of them", 0xB0, "\xB0\xB0x\xFC", "SSx\x81"},
        {"marked with another byte, a degree sign beside", 0x81, "\x81" "25\xB0", "S25\xF8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        auto source = makeClipEditor(true);
        source->IndentCharacter = c.sourceMark;
        auto target = makeClipEditor(false);
        ASSERT_TRUE(source->BufferToClipboard(withNul(c.copied), int32_t(c.copied.size() + 1)));
        const std::string pasted = paste(*target);
        std::string expected = c.expected;
        std::replace(expected.begin(), expected.end(), 'S', char(target->IndentChar(nullptr)));
        EXPECT_EQ(pasted, expected);
        EXPECT_NE(target->IndentChar(nullptr), 0xF8);
    }
}

// Other programs read every character of the document's code page as
// itself in a copy's plain text: box drawing, shades, the cent sign and the
// no-break space of code page 850 too.
TEST_F(Clip, PlainTextOfACopyHoldsEveryCharacterAsItself)
{
    const struct {
        bool ansi;
        std::string expected;
    } rows[] = {{false, Cp850Upper}, {true, Cp1252Upper}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.ansi ? "1252" : "850");
        auto e = makeClipEditor(row.ansi);
        e->IndentCharacter = 0x1E; // a soft-space mark the row does not hold
        const std::string text = UpperHalf + "\r\n";
        ASSERT_TRUE(e->BufferToClipboard(withNul(text), int32_t(text.size() + 1)));
        EXPECT_EQ(clip.data->text().toStdString(), row.expected + "\r\n");
    }
    // The soft-space mark is no text: a run of them is one TAB.
    auto e = makeClipEditor(false);
    ASSERT_TRUE(e->BufferToClipboard(withNul("\xB0\xB0\xC4\xBD\r\n"), 7));
    EXPECT_EQ(clip.data->text().toStdString(), "\t─¢\r\n");
}

// Unicode from another program: each character the document's code page
// has arrives as that character; what it lacks is a blank, and the paste
// says how many once.
TEST_F(Clip, PastedUnicodeArrivesAsTheCodePagesCharacters)
{
    const struct {
        bool ansi;
        const char *utf8;
        std::string expected;
        const char *told;
    } rows[] = {
        {false, "─┼│ ¢ƒ\u00A0€", "\xC4\xC5\xB3 \xBD\x9F\xFF\xD5", nullptr},
        {true, "¢ƒ\u00A0Ÿ€", "\xA2\x83\xA0\x9F\x80", nullptr},
        {false, "a→b─c™", "a b\xC4" "c ",
         "2 characters of this text have no form in code page 850 and were written as blanks."},
        {true, "a→b─c", "a b c", "2 characters of this text have no form in code page 1252 and were written as blanks."},
        {true, "x→", "x ", "1 character of this text has no form in code page 1252 and was written as a blank."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.utf8);
        auto e = makeClipEditor(row.ansi);
        clip.data = std::make_unique<QMimeData>();
        clip.data->setText(QString::fromUtf8(row.utf8));
        modal.messages.clear();
        EXPECT_EQ(paste(*e), row.expected);
        if (!row.told) {
            EXPECT_TRUE(modal.messages.empty());
            continue;
        }
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text.toStdString(), row.told);
    }
}

// Between the two code pages through the program's own formats the stored
// tables convert; every character that does not arrive as itself is told.
TEST_F(Clip, PasteBetweenCodePagesTellsWhatChanged)
{
    auto oemDoc = makeClipEditor(false);
    auto ansiDoc = makeClipEditor(true);
    // Box drawing becomes letters of 1252, the cent sign the half.
    putFormat("cf_morvel_oem", withNul("\xC4\xBD\x81x"));
    EXPECT_EQ(paste(*ansiDoc), "\xC4\xBD\xFCx");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(),
              "2 characters of this text did not arrive as themselves in code page 1252 and were written as other "
              "characters or blanks.");
    modal.messages.clear();
    clip.data.reset();
    putFormat("cf_morvel_ansi", withNul("\xA2\x83\xA0\x81\x9F\xFC"));
    EXPECT_EQ(paste(*oemDoc), "    \x9F\x81");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(),
              "5 characters of this text did not arrive as themselves in code page 850 and were written as other "
              "characters or blanks.");
    // Within one code page nothing is converted and nothing said.
    modal.messages.clear();
    EXPECT_EQ(paste(*ansiDoc), "\xA2\x83\xA0\x81\x9F\xFC");
    EXPECT_TRUE(modal.messages.empty());
}

TEST(ClipboardFormats, LowerCaseTable)
{
    EXPECT_EQ(LowerCaseTable['A'], 'a');
    EXPECT_EQ(LowerCaseTable[0xC4], 0xE4);
    EXPECT_EQ(LowerCaseTable[0xD7], 0xF7);
    EXPECT_EQ(LowerCaseTable[0xDF], 0xDF);
    EXPECT_EQ(LowerCaseTable['a'], 'a');
}

} // namespace
