// The text of a Word document put into an open document with ^KR or by a
// drop: it comes in the document's code page, and the document keeps its code
// page, its file type and its letters; what the code page has no form for is
// counted and told once; undo takes the insert back whole.
#include "tests/document/word_doc_fixture.h"
#include "tests/support/key_script.h"
#include "tests/wordstar/wordstar_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Strings = std::vector<std::string>;

const QString kWordData = QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/");

// Grün Öl ß ä, as a WordStar file and as a plain text, in code page 850.
const std::string kWsText = "Gr\x1B\x81\x1Cn \x1B\x99\x1Cl \x1B\xE1\x1C \x1B\x84\x1C\r\n";
const std::string kOemText = "Gr\x81n \x99l \xE1 \x84\r\n";
const std::string kAnsiText = "Gr\xFCn \xD6l \xDF \xE4\r\n";

// The Word documents: "Müller" (its text in code page 1252), and one with
// 32 Chinese, Polish, Greek and Cyrillic letters and an emoji, which neither
// code page has, beside a "?" of its own (tests/document/data/foreign.txt).
enum class WordFile { Mueller, Foreign };

enum class Way { Command, Drop };

const char *const kForeign32In850 =
    "32 characters of this text have no form in code page 850 and were written as blanks.";
const char *const kForeign32In1252 =
    "32 characters of this Word document have no form in code page 1252 and were replaced by \"?\".";

// The foreign letters as blanks, the others in code page 850.
const std::string kForeignOem = "        nodejs  Word  \r\n"
                                "za \xA2   g  l  ja  \r\n"
                                "Gr\x81\xE1" "e aus       und         , 5 \xD5 ?\r\n";

struct InsertCase {
    const char *id;
    const char *document;
    std::string documentBytes;
    bool oemSwitch; // opened with /IBM
    WordFile word;
    Way way;
    std::string saved;   // the document's file after the insert and ^KS
    const char *message; // told once (nullptr: nothing)
};

class WordDocumentInsertTest : public WordstarTest {
protected:
    // The window whose title shows the status and its "*".
    std::unique_ptr<tEditorForm> form;
    TestWordstarEditor *e = nullptr;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        form = std::make_unique<tEditorForm>();
        e = MakeEditor(form.get());
        e->LoadSettings();
        e->resize(420, 300);
        modal.messages.clear(); // the notice of a first run
    }
    void TearDown() override
    {
        form.reset();
        WordstarTest::TearDown();
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= e->LineCount(); ++n)
            lines.push_back(e->GetLineTextByNumber(n));
        return lines;
    }
    QString WordDocument(WordFile word) const
    {
        if (word == WordFile::Foreign)
            return kWordData + QStringLiteral("foreign.doc");
        return Fixture("mueller.doc", makeWordFileWithText("M\xFCller"));
    }
    // Inserts the file at the cursor (the last line) as the user would.
    void Insert(const QString &name, Way way)
    {
        if (way == Way::Command) {
            modal.fileAnswers.push_back(FileDialogAnswer{name, 0});
            PlayKeys(*e, "^KR");
            return;
        }
        const int32_t row = e->CursorLineNo - e->TopLineNo() + 1;
        const QPoint cell = e->TextPosToPixel(row, 1);
        e->TickCount = 10; // the program has started
        e->FileDroppedAt(name, QPoint(cell.x() + 1, cell.y() - e->LineHeight / 2));
    }
    // Ctrl+Backspace.
    void Undo()
    {
        TCommandCode undo = kcCtrl + VK_BACK;
        e->KeyPressed(undo, 1);
    }
    // The lines as the screen shows them.
    std::string Shown() const
    {
        QString text;
        for (int32_t n = 1; n <= e->LineCount(); ++n)
            text += e->ToDisplayText(e->GetLineTextByNumber(n)) + QLatin1Char('\n');
        return text.toStdString();
    }
    bool CaptionShowsModified()
    {
        e->UpdateStatusLine(true);
        return e->GetCaption().contains(QStringLiteral(" *)"));
    }
};

} // namespace

TEST_F(WordDocumentInsertTest, TheDocumentKeepsItsCodePageAndTheWordTextTakesIt)
{
    const InsertCase cases[] = {
        {"^KR into .ws", "a.ws", kWsText, false, WordFile::Mueller, Way::Command,
         kWsText + "M\x1B\x81\x1Cller", nullptr},
        {"drop into .ws", "b.ws", kWsText, false, WordFile::Mueller, Way::Drop, kWsText + "M\x1B\x81\x1Cller",
         nullptr},
        {"^KR into .fmt", "c.fmt", kWsText, false, WordFile::Mueller, Way::Command,
         kWsText + "M\x1B\x81\x1Cller", nullptr},
        {"drop into .fmt", "d.fmt", kWsText, false, WordFile::Mueller, Way::Drop, kWsText + "M\x1B\x81\x1Cller",
         nullptr},
        {"^KR into .txt opened with /IBM", "e.txt", kOemText, true, WordFile::Mueller, Way::Command,
         kOemText + "M\x81ller", nullptr},
        {"drop into .txt opened with /IBM", "f.txt", kOemText, true, WordFile::Mueller, Way::Drop,
         kOemText + "M\x81ller", nullptr},
        {"^KR into .txt with .IBM", "g.txt", ".IBM\r\n" + kOemText, false, WordFile::Mueller, Way::Command,
         ".IBM\r\n" + kOemText + "M\x81ller", nullptr},
        {"drop into .txt with .IBM", "h.txt", ".IBM\r\n" + kOemText, false, WordFile::Mueller, Way::Drop,
         ".IBM\r\n" + kOemText + "M\x81ller", nullptr},
        {"^KR into .txt", "i.txt", kAnsiText, false, WordFile::Mueller, Way::Command, kAnsiText + "M\xFCller",
         nullptr},
        {"^KR of Greek into .txt opened with /IBM", "j.txt", kOemText, true, WordFile::Foreign, Way::Command,
         kOemText + kForeignOem, kForeign32In850},
        {"drop of Greek into .txt with .IBM", "k.txt", ".IBM\r\n" + kOemText, false, WordFile::Foreign, Way::Drop,
         ".IBM\r\n" + kOemText + kForeignOem, kForeign32In850},
        {"^KR of Greek into .txt", "l.txt", kAnsiText, false, WordFile::Foreign, Way::Command,
         kAnsiText + ReadFile((kWordData + QStringLiteral("foreign.txt")).toStdString()), kForeign32In1252},
    };
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(c.id);
        e->OemSwitch = c.oemSwitch;
        e->PrepareOpen();
        e->OpenDocument(Fixture(c.document, c.documentBytes), true, false);
        const Strings opened = Lines();
        const std::string shown = Shown();
        const int charset = e->Charset();
        const bool ansiFile = e->AnsiFile();
        ASSERT_FALSE(e->IsReadOnly());
        ASSERT_FALSE(CaptionShowsModified());
        modal.messages.clear();

        PlayKeys(*e, "^QC");
        Insert(WordDocument(c.word), c.way);
        EXPECT_EQ(e->Charset(), charset);
        EXPECT_EQ(e->AnsiFile(), ansiFile);
        EXPECT_FALSE(e->LoadedFromWord);
        EXPECT_FALSE(e->IsWordDocument());
        EXPECT_FALSE(e->IsReadOnly());
        // The letters before the insert are those opened.
        const Strings inserted = Lines();
        EXPECT_GE(inserted.size(), opened.size());
        if (inserted.size() >= opened.size()) {
            EXPECT_EQ(Strings(inserted.begin(), inserted.begin() + std::ptrdiff_t(opened.size() - 1)),
                      Strings(opened.begin(), opened.end() - 1));
        }
        if (c.message) {
            EXPECT_EQ(modal.messages.size(), 1u);
            if (!modal.messages.empty()) {
                EXPECT_EQ(modal.messages[0].text, QString::fromLatin1(c.message));
                EXPECT_EQ(modal.messages[0].type, int(mtWarning));
            }
        } else {
            EXPECT_TRUE(modal.messages.empty());
        }
        EXPECT_TRUE(CaptionShowsModified());

        // Undone, the text is the one opened, as the screen shows it too,
        // and as the file holds it.
        Undo();
        EXPECT_EQ(Lines(), opened);
        EXPECT_EQ(Shown(), shown);
        EXPECT_FALSE(e->Modified());
        EXPECT_FALSE(CaptionShowsModified());

        PlayKeys(*e, "^QC");
        Insert(WordDocument(c.word), c.way);
        modal.messages.clear();
        PlayKeys(*e, "^KS");
        EXPECT_EQ(Bytes(c.document), c.saved);
        EXPECT_TRUE(modal.messages.empty());

        // Undone after the save, the text is the one opened again; the
        // saved file differs.
        Undo();
        EXPECT_EQ(Lines(), opened);
        EXPECT_EQ(Shown(), shown);
        EXPECT_TRUE(e->Modified());
        EXPECT_TRUE(CaptionShowsModified());
        PlayKeys(*e, "^KS");
        EXPECT_EQ(Bytes(c.document), c.documentBytes);
        EXPECT_FALSE(CaptionShowsModified());
        e->OemSwitch = false;
    }
}
