// Cut, copy and paste: the clipboard holds UTF-8, the documents their own
// code page; a clipboard that cannot be reached is reported.
#include "tests/editor/line_commands_support.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/scripted_modal.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// A clipboard with no data reads as an empty array, so the comparisons also work before anything
// has been copied.
QByteArray ClipboardBytes(const FakeClipboard &clipboard)
{
    return clipboard.data ? clipboard.data->text().toUtf8() : QByteArray();
}

// The text goes in through replace, which the fake clipboard counts; later tests check that count.
void PutOnClipboard(FakeClipboard &clipboard, const char *utf8)
{
    auto *data = new QMimeData;
    data->setText(QString::fromUtf8(utf8));
    clipboard.replace(data);
}

TEST(ClipboardRoundTrip, UmlautsArriveAsTheSameCharacters)
{
    FakeClipboard clipboard;
    auto ansi = MakeEditor({"Gr\xF6\xDF" "e \xC4rger"}); // code page 1252
    // Columns 1 to 12 cover the whole line, so every byte is converted from the document's code
    // page to UTF-8.
    MarkBlock(*ansi, 1, 1, 1, 12);
    ansi->ClipboardCopy();
    EXPECT_EDITOR_OK(ansi);
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("Gr\xC3\xB6\xC3\x9F" "e \xC3\x84rger"));

    auto oem = MakeEditor({"[]"});
    // Charset 0 selects code page 850 for this document, so the paste converts the UTF-8 into that
    // code page's bytes.
    oem->Doc().Charset = 0; // code page 850
    // Column 2 lies between the brackets, so the pasted text lands inside them.
    PlaceCursor(*oem, 1, 2);
    EXPECT_TRUE(oem->ClipboardPaste());
    EXPECT_EDITOR_OK(oem);
    EXPECT_EQ(Lines(*oem), Texts{"[Gr\x94\xE1" "e \x8Erger]"});
}

TEST(ClipboardRoundTrip, FromCodePage850BackTo1252)
{
    FakeClipboard clipboard;
    auto oem = MakeEditor({"\x84\x94\x81\xE1 \xD5"});
    oem->Doc().Charset = 0;
    MarkBlock(*oem, 1, 1, 1, 7);
    oem->ClipboardCopy();
    // Copying from code page 850 yields the same characters as UTF-8 text.
    EXPECT_EQ(clipboard.data->text(), QString::fromUtf8("äöüß €"));

    // A new editor keeps code page 1252, which is what the expected bytes of the paste assume.
    auto ansi = MakeEditor({""});
    EXPECT_TRUE(ansi->ClipboardPaste());
    EXPECT_EDITOR_OK(ansi);
    EXPECT_EQ(Lines(*ansi), Texts{"\xE4\xF6\xFC\xDF \x80"});
}

// What the code page lacks is a blank, and the paste says so once; what it
// has arrives as itself (the box line of code page 850, which 1252 lacks).
TEST(ClipboardPaste, CharactersTheCodePageLacksBecomeBlanksAndAreTold)
{
    FakeClipboard clipboard;
    ScriptedModalDriver modal;
    PutOnClipboard(clipboard, "a\xE2\x86\x92" "b\xE2\x94\x80" "c"); // a, right arrow, b, box line, c
    const struct {
        uint8_t charset;
        const char *line;
        const char *told;
    } rows[] = {
        {1, "a b c", "2 characters of this text have no form in code page 1252 and were written as blanks."},
        {0, "a b\xC4" "c", "1 character of this text has no form in code page 850 and was written as a blank."},
    };
    // Each row gets a fresh editor and an empty message list, so exactly one message per paste can
    // be checked.
    for (const auto &row : rows) {
        modal.messages.clear();
        auto e = MakeEditor({""});
        e->Doc().Charset = row.charset;
        EXPECT_TRUE(e->ClipboardPaste());
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), Texts{row.line});
        // A paste gives one message however many characters are lacking; the first row lacks two.
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text.toStdString(), row.told);
    }
}

TEST(ClipboardPaste, SeveralLinesAreOneUndoStep)
{
    FakeClipboard clipboard;
    // Both CRLF and a lone LF end a line, so three lines arrive.
    PutOnClipboard(clipboard, "one\r\ntwo\nthree");
    auto e = MakeEditor({"abXcd", "z"});
    PlaceCursor(*e, 1, 3);
    EXPECT_TRUE(e->ClipboardPaste());
    EXPECT_EDITOR_OK(e);
    // The first pasted line joins the text before the cursor, and the last one joins the text
    // after it.
    EXPECT_EQ(Lines(*e), (Texts{"abone", "two", "threeXcd", "z"}));
    // An empty redo list, and a single Undo that restores the text, show that the paste was one
    // step.
    EXPECT_TRUE(e->RedoList().empty());
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"abXcd", "z"}));
}

TEST(ClipboardPaste, WithoutPersistentBlocksTheCursorGoesToTheEnd)
{
    FakeClipboard clipboard;
    PutOnClipboard(clipboard, "one\r\ntwo");
    auto e = MakeEditor({"abcd"});
    // Clearing eoPersistentBlocks is what sends the cursor to the end of the pasted text.
    e->SetEditOptions(e->GetEditOptions() & ~eoPersistentBlocks);
    PlaceCursor(*e, 1, 3);
    e->ClipboardPaste();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Cursor(*e), (TEditorPos{2, 4}));
}

TEST(ClipboardPaste, ColumnModeInsertsAColumn)
{
    FakeClipboard clipboard;
    PutOnClipboard(clipboard, "12\r\n34");
    auto e = MakeEditor({"abcd", "efgh"});
    e->SetBlockMode(smColumnBlock);
    PlaceCursor(*e, 1, 2);
    e->ClipboardPaste();
    EXPECT_EDITOR_OK(e);
    // In column mode each clipboard line goes into its own document line at the cursor column,
    // instead of splitting the line.
    EXPECT_EQ(Lines(*e), (Texts{"a12bcd", "e34fgh"}));
}

TEST(ClipboardPaste, EmptyClipboardInsertsNothing)
{
    FakeClipboard clipboard;
    auto e = MakeEditor({"abc"});
    EXPECT_FALSE(e->ClipboardPaste());
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abc"});
    // An empty clipboard makes the paste return false and leave no undo step.
    EXPECT_TRUE(e->UndoList().empty());
}

TEST(ClipboardCopy, CodePage1252ByteBecomesUtf8)
{
    FakeClipboard clipboard;
    auto e = MakeEditor({"\xC4"});
    MarkBlock(*e, 1, 1, 1, 2);
    e->ClipboardCopy();
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("\xC3\x84"));
}

TEST(ClipboardCopy, SeveralLinesTravelWithLineEnds)
{
    FakeClipboard clipboard;
    auto e = MakeEditor({"abc", "def"});
    MarkBlock(*e, 1, 2, 2, 3);
    e->ClipboardCopy();
    // Lines are joined with CRLF on the clipboard, and copying leaves the document unchanged.
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("bc\r\nde"));
    EXPECT_EQ(Lines(*e), (Texts{"abc", "def"}));
}

TEST(ClipboardCut, TakesTheBlockOut)
{
    FakeClipboard clipboard;
    auto e = MakeEditor({"abcdef"});
    // Columns 2 to 4 select "bc", since the end column is not included.
    MarkBlock(*e, 1, 2, 1, 4);
    e->ClipboardCut();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("bc"));
    EXPECT_EQ(Lines(*e), Texts{"adef"});
    e->Undo();
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
}

TEST(ClipboardCut, WithoutABlockLeavesTheClipboardAlone)
{
    FakeClipboard clipboard;
    PutOnClipboard(clipboard, "keep");
    auto e = MakeEditor({"abcdef"});
    e->ClipboardCut();
    e->ClipboardCopy();
    EXPECT_EDITOR_OK(e);
    // Only PutOnClipboard replaced the data: without a block, neither cut nor copy touched it.
    EXPECT_EQ(clipboard.replacements, 1);
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("keep"));
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
}

TEST(ClipboardReadOnly, CopyWorksCutAndPasteDoNothing)
{
    FakeClipboard clipboard;
    auto e = MakeEditor({"abcdef"});
    MarkBlock(*e, 1, 2, 1, 4);
    e->SetReadOnly(true);
    e->ClipboardCopy();
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("bc"));
    PutOnClipboard(clipboard, "xyz");
    // On a read-only editor, cut leaves both the text and the clipboard as they were.
    e->ClipboardCut();
    EXPECT_EQ(ClipboardBytes(clipboard), QByteArray("xyz"));
    EXPECT_FALSE(e->ClipboardPaste());
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
}

TEST(ClipboardInaccessible, EveryTransferReportsAndChangesNothing)
{
    FakeClipboard clipboard;
    PutOnClipboard(clipboard, "xyz");
    clipboard.accessible = false;
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abcdef"});
    MarkBlock(*e, 1, 2, 1, 4);

    e->ClipboardCopy();
    e->ClipboardCut();
    EXPECT_FALSE(e->ClipboardPaste());
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Texts{"abcdef"});
    EXPECT_EQ(BlockText(*e), "1,2 .. 1,4");
    // Copy, cut and paste each report once, so there are three messages, and the block stays where
    // it was.
    ASSERT_EQ(modal.messages.size(), 3u);
    for (const MessageRequest &m : modal.messages)
        EXPECT_EQ(m.text, QStringLiteral("Could not access clipboard."));
    // The one replacement is the PutOnClipboard at the start, so the failed copy did not write.
    EXPECT_EQ(clipboard.replacements, 1);
}

TEST(ClipboardQt, CopyAndPasteThroughTheSystemClipboard)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"Stra\xDF" "e", ""});
    MarkBlock(*e, 1, 1, 1, 7);
    // This test goes through the system clipboard of QGuiApplication rather than the fake one.
    e->ClipboardCopy();
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Straße"));

    QGuiApplication::clipboard()->setText(QString::fromUtf8("Ära"));
    PlaceCursor(*e, 2, 1);
    EXPECT_TRUE(e->ClipboardPaste());
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Texts{"Stra\xDF" "e", "\xC4ra"}));
}

} // namespace
