/*
 * Tests the clipboard layer that maps registered format ids to named formats on Qt's clipboard.
 * Writes and reads happen in a transaction opened by CreateClipboardStream and closed by
 * FreeClipboardStream. Writes gather and reach the clipboard in one replacement at the close, and
 * read pointers stay valid until then. Some tests use the application clipboard, others a
 * FakeClipboard that counts replacements, holds the current data and can refuse access.
 */
#include "frame/clipboard.h"

#include "tests/support/fake_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Buffers written here carry their own terminating NUL, and the stored size then counts it, as the
// reads below show.
std::string withNul(std::string s)
{
    s.push_back('\0');
    return s;
}

// Reads one format inside an open transaction; size is the number of stored bytes, and the check
// at data[size] demands one more NUL after them, which the returned string leaves out.
std::string read(int format)
{
    std::size_t size = 0;
    const char *data = GetClipboardData(format, &size);
    EXPECT_NE(data, nullptr) << format;
    if (!data)
        return {};
    EXPECT_EQ(data[size], '\0');
    return std::string(data, size);
}

// One copy as the editor makes it: its own format, RTF and plain text.
void copyThreeFormats(std::string &text)
{
    ASSERT_TRUE(CreateClipboardStream());
    ClearClipboard();
    EXPECT_TRUE(ClipboardAddFormat(RegisterClipboardFormatShort("cf_morvel_oem"), withNul("Gr\x81\xE1" "e")));
    EXPECT_TRUE(ClipboardAddFormat(RegisterRtfFormat(), withNul("{\\rtf1 Gr\\'fc\\'dfe}")));
    // The text is taken by non-const reference because SetClipboardText rewrites the caller's
    // buffer as UTF-8.
    EXPECT_TRUE(SetClipboardText(text));
    FreeClipboardStream();
}

} // namespace

TEST(Clipboard, FormatIdsAreStableAndDistinct)
{
    const int oem = RegisterClipboardFormatShort("cf_morvel_oem");
    const int ansi = RegisterClipboardFormatShort("cf_morvel_ansi");
    EXPECT_EQ(RegisterClipboardFormatShort("cf_morvel_oem"), oem);
    EXPECT_NE(oem, ansi);
    // The RTF id is the id of the MIME type text/rtf, so names registered here are Qt format
    // names.
    EXPECT_EQ(RegisterRtfFormat(), RegisterClipboardFormatShort("text/rtf"));
    const std::set<int> ids = {oem, ansi, RegisterRtfFormat(), ClipboardTextFormat(),
                               ClipboardBitmapFormat(), ClipboardMetafileFormat()};
    EXPECT_EQ(ids.size(), 6u);
}

TEST(Clipboard, OneCopyCarriesEveryFormatAndReadsBackInEach)
{
    std::string text = withNul("Gr\xFC\xDF" "e\r\nzwei");
    copyThreeFormats(text);

    // After the transaction has closed, Qt's own clipboard carries each format under its name and
    // the text converted to Unicode.
    const QMimeData *onQt = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(onQt, nullptr);
    EXPECT_TRUE(onQt->hasFormat("cf_morvel_oem"));
    EXPECT_TRUE(onQt->hasFormat("text/rtf"));
    EXPECT_EQ(onQt->text(), QString::fromUtf8("Gr\u00FC\u00DFe\r\nzwei"));

    ASSERT_TRUE(CreateClipboardStream());
    EXPECT_TRUE(ClipboardHasFormat(RegisterClipboardFormatShort("cf_morvel_oem")));
    EXPECT_TRUE(ClipboardHasFormat(ClipboardTextFormat()));
    EXPECT_FALSE(ClipboardHasFormat(RegisterClipboardFormatShort("cf_morvel_ansi")));
    EXPECT_EQ(read(RegisterClipboardFormatShort("cf_morvel_oem")), withNul("Gr\x81\xE1" "e"));
    EXPECT_EQ(read(RegisterRtfFormat()), withNul("{\\rtf1 Gr\\'fc\\'dfe}"));
    // Text reads back as UTF-8 without the NUL that the written buffer ended with.
    EXPECT_EQ(read(ClipboardTextFormat()), "Gr\u00FC\u00DFe\r\nzwei");
    EXPECT_EQ(GetClipboardData(RegisterClipboardFormatShort("cf_morvel_ansi")), nullptr);
    FreeClipboardStream();
}

TEST(Clipboard, ATransactionReachesTheClipboardOnceWhenItCloses)
{
    FakeClipboard fake;
    std::string text = withNul("abc");
    ASSERT_TRUE(CreateClipboardStream());
    ClearClipboard();
    ClipboardAddFormat(RegisterClipboardFormatShort("cf_morvel_ansi"), withNul("abc"));
    // The transaction sees what it wrote before the clipboard does.
    EXPECT_TRUE(ClipboardHasFormat(RegisterClipboardFormatShort("cf_morvel_ansi")));
    // There is no replacement yet, because writes gather until FreeClipboardStream closes the
    // transaction.
    EXPECT_EQ(fake.replacements, 0);
    SetClipboardText(text);
    FreeClipboardStream();
    EXPECT_EQ(fake.replacements, 1);
    ASSERT_NE(fake.data, nullptr);
    EXPECT_TRUE(fake.data->hasFormat("cf_morvel_ansi"));
    EXPECT_EQ(fake.data->text(), "abc");
}

TEST(Clipboard, SetClipboardTextLeavesTheCallerWithTheUtf8Buffer)
{
    FakeClipboard fake;
    std::string buffer = withNul("\x80 5\r\n\x81x");  // euro, and a byte 1252 leaves undefined
    EXPECT_TRUE(SetClipboardText(buffer));
    // The buffer is rewritten in place: 0x80 becomes the three UTF-8 bytes of the euro sign and
    // 0x81 is dropped, so 3 + 4 (space, 5, CR, LF) + 1 (x) + NUL gives 9.
    EXPECT_EQ(buffer, withNul("\u20AC 5\r\nx"));
    EXPECT_EQ(buffer.size(), 9u);
    ASSERT_NE(fake.data, nullptr);
    EXPECT_EQ(fake.data->text(), QString::fromUtf8("\u20AC 5\r\nx"));
}

TEST(Clipboard, ReadsNeedATransactionAndStayValidUntilItCloses)
{
    FakeClipboard fake;
    fake.data = std::make_unique<QMimeData>();
    fake.data->setText("plain");
    fake.data->setData("cf_morvel_oem", QByteArray("own\0inner", 9));

    // Outside a transaction GetClipboardData yields nullptr even though text is present.
    EXPECT_EQ(GetClipboardData(ClipboardTextFormat()), nullptr);
    ASSERT_TRUE(CreateClipboardStream());
    std::size_t size = 0;
    const char *own = GetClipboardData(RegisterClipboardFormatShort("cf_morvel_oem"), &size);
    const char *plain = GetClipboardData(ClipboardTextFormat());
    ASSERT_NE(own, nullptr);
    ASSERT_NE(plain, nullptr);
    // The stored value has an embedded NUL; size is 9, and size + 1 takes in the NUL added after
    // it.
    EXPECT_EQ(std::string(own, size + 1), std::string("own\0inner\0", 10));
    EXPECT_STREQ(plain, "plain");
    EXPECT_EQ(GetClipboardData(RegisterRtfFormat()), nullptr);
    FreeClipboardStream();
    EXPECT_EQ(fake.replacements, 0) << "reading writes nothing";
}

TEST(Clipboard, AnInaccessibleClipboardRefusesAndKeepsItsData)
{
    FakeClipboard fake;
    fake.data = std::make_unique<QMimeData>();
    fake.data->setText("kept");
    fake.accessible = false;

    // With access refused, opening, writing and clearing all fail or do nothing, and the data
    // already there stays.
    EXPECT_FALSE(CreateClipboardStream());
    std::string buffer = withNul("new");
    EXPECT_FALSE(SetClipboardText(buffer));
    EXPECT_FALSE(ClipboardAddFormat(RegisterRtfFormat(), "x"));
    ClearClipboard();
    EXPECT_EQ(fake.replacements, 0);
    EXPECT_EQ(fake.data->text(), "kept");
}

TEST(Clipboard, ClearEmptiesIt)
{
    std::string text = withNul("something");
    copyThreeFormats(text);
    // ClipboardHasFormat works without an open transaction, and ClearClipboard here empties the
    // clipboard at once, removing every format.
    ASSERT_TRUE(ClipboardHasFormat(ClipboardTextFormat()));
    ClearClipboard();
    EXPECT_FALSE(ClipboardHasFormat(ClipboardTextFormat()));
    EXPECT_FALSE(ClipboardHasFormat(RegisterRtfFormat()));
}

TEST(Clipboard, PicturesAreRecognisedAndThereIsNoMetafile)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // An image placed through Qt directly counts as the bitmap format and is reported as neither
    // metafile nor text.
    QGuiApplication::clipboard()->setImage(image);
    EXPECT_TRUE(ClipboardHasFormat(ClipboardBitmapFormat()));
    EXPECT_FALSE(ClipboardHasFormat(ClipboardMetafileFormat()));
    EXPECT_FALSE(ClipboardHasFormat(ClipboardTextFormat()));
}
