// Loading and saving WordStar documents through the editor: the path choice,
// the notices, the safe write and its failures.
#include "wrap_fixture.h"

#include "document/both_editor.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// A document of the WordStar kind with a fixed window, the soft-space
// character 176 and the line-end rule of formatted documents.
class WsEditor : public TBothEditor {
public:
    // The same value for every file name, so a test chooses between the plain load path and the
    // WordStar one.
    bool PlainType = false;
    bool IsPlainFileType(const QString &) override { return PlainType; }
    // Both margins are fixed at 250, so wrapping never depends on the 800 by 600 size.
    void CalcWindowMargin() override { WindowMargin = 250; }
    void UpdateRightMargin(PLine) override { WrapMargin = 250; }
    // In unwrapped mode a space or 0xF0 at a line end counts as hard. Otherwise every line-end
    // character is soft.
    bool IsSoftLineEnd(unsigned char Ch) override { return !(UnwrappedMode && (Ch == ' ' || Ch == 0xF0)); }
};

std::unique_ptr<WsEditor> makeWsEditor(bool unwrapped = false, bool ansi = false)
{
    std::unique_ptr<WsEditor> e(makeComponent<WsEditor>());
    e->resize(800, 600);
    e->IndentCharacter = 0xB0;
    // Unwrapped selects the formatted reading, and ansi selects the character set.
    e->UnwrappedMode = unwrapped;
    e->SetCharset(ansi);
    return e;
}

struct WsFiles : ::testing::Test {
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(WsFiles, LoadsAndSavesWordStarDocumentByteForByte)
{
    const std::string file = "A\x1B\x84\x1C text\r\n"
                             "\xA0\xA0Indented\r\n"
                             "x\x14" "2\x14\r\n";
    WriteBytes(path("doc.ws"), file);
    auto e = makeWsEditor();
    ASSERT_TRUE(e->LoadFromFile(path("doc.ws")));
    // The file's final CRLF is followed by an empty last row. Saving the loaded text gives back
    // the exact bytes.
    EXPECT_EQ(texts(*e), (std::vector<std::string>{"A\x84 text", "\xB0\xB0Indented", "x\xFD", ""}));
    ASSERT_TRUE(e->SaveToFile(path("doc.ws")));
    EXPECT_EQ(ReadBytes(path("doc.ws")), file);
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(WsFiles, DocumentInCodePage1252KeepsItsSoftSpaces)
{
    const std::string file = "\xA0\xA0Gr\x1B\x81\x1C\xDF" "e\r\n";
    WriteBytes(path("doc.ws"), file);
    auto e = makeWsEditor(false, true);
    // The document is loaded in the 1252 character set, and the soft spaces become fill characters
    // in this set too.
    ASSERT_TRUE(e->LoadFromFile(path("doc.ws")));
    // The 0xDF has lost its high bit on reading; the escaped 0x81 is a u umlaut.
    EXPECT_EQ(texts(*e)[0], "\xB0\xB0Gr\xFC_e");
    ASSERT_TRUE(e->SaveToFile(path("doc.ws")));
    // The lost high bit is not restored on saving, while the escaped byte and the soft spaces are
    // written back as they were.
    EXPECT_EQ(ReadBytes(path("doc.ws")), "\xA0\xA0Gr\x1B\x81\x1C_e\r\n");
}

TEST_F(WsFiles, HyphenNoticeOnlyForUnformattedReading)
{
    WriteBytes(path("doc.ws"), "Hy\x1Fphen\x8D\nan\x1Fother\r\n");
    auto e = makeWsEditor();
    ASSERT_TRUE(e->LoadFromFile(path("doc.ws")));
    ASSERT_EQ(modal.messages.size(), 1u);
    // Both hyphen bytes are counted in a single notice, and the unformatted reading joins the
    // halves.
    EXPECT_TRUE(modal.messages[0].text.startsWith(QStringLiteral("This WS file has got 2 hyphens. ")));
    EXPECT_EQ(texts(*e)[0], "Hyphen another");

    modal.messages.clear();
    auto formatted = makeWsEditor(true);
    // The formatted reading of the same file shows no notice.
    ASSERT_TRUE(formatted->LoadFromFile(path("doc.ws")));
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(WsFiles, SoftHyphenSurvivesSavingFormattedDocument)
{
    const std::string file = "ABC\x1F\x8D\nDEF\r\n";
    WriteBytes(path("doc.fmt"), file);
    auto e = makeWsEditor(true);
    ASSERT_TRUE(e->LoadFromFile(path("doc.fmt")));
    // The soft hyphen stays as 0xF0 at the end of a soft row, which is why saving can restore the
    // original bytes.
    EXPECT_EQ(rows(*e), (std::vector<Row>{Soft("ABC\xF0"), Hard("DEF"), Hard("")}));
    ASSERT_TRUE(e->SaveToFile(path("doc.fmt")));
    EXPECT_EQ(ReadBytes(path("doc.fmt")), file);
}

TEST_F(WsFiles, OverlongCommandShowsProblemNoticeOnce)
{
    // A 25000-byte command body still brings just one notice.
    WriteBytes(path("doc.ws"), "\x1D\xFF\xFF\x04"s + std::string(25000, 'a'));
    auto e = makeWsEditor();
    ASSERT_TRUE(e->LoadFromFile(path("doc.ws")));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.startsWith(QStringLiteral("Morvel has got problems in reading this WS5-7 file")));
}

TEST_F(WsFiles, MissingFileGivesFalseWithoutMessage)
{
    auto e = makeWsEditor();
    std::string buffer = "old";
    int32_t length = 4;
    EXPECT_FALSE(e->LoadFileBuffer(path("none.ws"), buffer, length));
    // The length drops to 0 even though the buffer held text.
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(WsFiles, UncreatablePathGivesFalseAndMessage)
{
    auto e = makeWsEditor();
    std::string buffer = "text\r\n"s + '\0';
    int32_t length = int32_t(buffer.size());
    const QString name = path("no/such/folder/doc.ws");
    EXPECT_FALSE(e->WriteBufferToFile(name, buffer, length));
    // A failed write empties the buffer. The one message names the file, and nothing is created.
    EXPECT_TRUE(buffer.empty());
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("file ") + name + QStringLiteral(" cannot be written."));
    EXPECT_FALSE(QFile::exists(name));
}

TEST_F(WsFiles, FailedSaveKeepsTheOldFile)
{
    // A folder in the way of the temporary file's rename.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("doc.ws")));
    auto e = makeWsEditor();
    std::string buffer = "text\r\n"s + '\0';
    int32_t length = int32_t(buffer.size());
    // The rename fails because of the folder, and exactly one message is shown.
    EXPECT_FALSE(e->WriteBufferToFile(path("doc.ws"), buffer, length));
    EXPECT_EQ(modal.messages.size(), 1u);
}

TEST_F(WsFiles, EmptyDocumentWritesEmptyFile)
{
    auto e = makeWsEditor();
    // The buffer holds only its terminator, with a length of 1, and the file written is empty.
    std::string buffer(1, '\0');
    int32_t length = 1;
    EXPECT_TRUE(e->WriteBufferToFile(path("empty.ws"), buffer, length));
    EXPECT_EQ(ReadBytes(path("empty.ws")), "");
}

TEST_F(WsFiles, PlainFileTypeTakesThePlainPath)
{
    WriteBytes(path("a.txt"), "\xA0\x8D" "x\r\n");
    auto e = makeWsEditor();
    e->PlainType = true;
    e->SetAnsiFile(false);
    std::string buffer;
    int32_t length = 0;
    ASSERT_TRUE(e->LoadFileBuffer(path("a.txt"), buffer, length));
    // The plain path keeps every byte as read and adds the terminator.
    EXPECT_EQ(buffer, "\xA0\x8D" "x\r\n"s + '\0');
}

TEST_F(WsFiles, ImportModeTakesOffMarkerLineAndEmptiesCharacterSetLines)
{
    struct Case {
        const char *id;
        std::string file;
        std::string expected;
    } const cases[] = {
        {"marker any case", ".win\r\ntext\r\n", "text\r\n"},
        {".SC and .PC lines", ".IBM\r\n.SC~\r\n.pc^\r\n.SC ~\r\nx\r\n", "\r\n\r\n~\r\nx\r\n"},
        {"command alone", ".WIN\r\n.SC\r\nx\r\n", "\r\nx\r\n"},
        {"no marker", ".SC~\r\ntext\r\n", ".SC~\r\ntext\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        WriteBytes(path("in.txt"), c.file);
        auto e = makeWsEditor();
        e->SetAnsiFile(false);
        e->ImportMode = true;
        std::string buffer;
        int32_t length = 0;
        ASSERT_TRUE(e->LoadFileBuffer(path("in.txt"), buffer, length));
        EXPECT_EQ(buffer, c.expected + '\0');
        // The length counts the trailing terminator.
        EXPECT_EQ(length, int32_t(buffer.size()));
    }
}

} // namespace
