// A Word document opened in a window shows the screen font the profile of its
// type gives, drawn in cells made for it, as a plain text of that type with
// the same font shows. Read from pictures of a row, under the tests' own fonts.
#include "tests/wordstar/menu_fixture.h"

#include "frame/files.h"
#include "tests/document/word_doc_fixture.h"
#include "tests/support/hand_timers.h"
#include "tests/support/key_script.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

namespace {

// The screen-font list the program writes for the one fixed-pitch family the
// tests see: three sizes, none of them of a code page's own kind.
const char *const kWordDocFontList = "DejaVu Sans Mono 8\nDejaVu Sans Mono 10\nDejaVu Sans Mono 12\n";

// Descenders, which cells too low for the font drawn in them would cut; the
// same text as a plain file and as a Word document.
const char *const kWordDocPlain = "Hxgy pq plain\r\nsecond line\r\n";
const char *const kWordDocText = "Hxgy pq plain\rsecond line\r";

struct WordDocFontCase {
    const char *name;
    const char *fontKeys; // in the plain text's window, before the Word document opens
};

void PrintTo(const WordDocFontCase &c, std::ostream *out) { *out << c.name; }

const WordDocFontCase kWordDocFontCases[] = {
    {"DefaultFace", ""},
    {"SmallerFace", "^OR"},
    {"SmallestFace", "^OR ^OR"},
};

class WordDocumentFont : public WordstarTest, public ::testing::WithParamInterface<WordDocFontCase> {
protected:
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        // Every view reads the list file when it is set up.
        listFile = GetDataDirectory() + "edifonts.ini";
        hadList = QFile::exists(QString::fromStdString(listFile));
        savedList = ReadFile(listFile);
        WriteFile(listFile, kWordDocFontList);
        form = std::make_unique<tEditorForm>();
        setApplicationMainForm(form.get());
        e = MakeEditor<MenuEditor>(form.get());
        e->LoadSettings();
        modal.messages.clear();
        WriteFile(dir.filePath("a.txt").toStdString(), kWordDocPlain);
        WriteFile(dir.filePath("b.doc").toStdString(), makeWordFileWithText(kWordDocText));
    }
    void TearDown() override
    {
        setApplicationMainForm(nullptr);
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (hadList)
            WriteFile(listFile, savedList);
        else
            QFile::remove(QString::fromStdString(listFile));
        WordstarTest::TearDown();
    }
    // The document opened as ^KO opens it, the caret out of the row pictured.
    void Open(const char *name)
    {
        e->PrepareOpen();
        e->OpenDocument(dir.filePath(QString::fromLatin1(name)), true, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        e->GotoPosition(TEditorPos{2, 1});
    }
    // The first row's cells that hold the text.
    QImage FirstRow()
    {
        QApplication::processEvents();
        const QImage shot = e->grab().toImage();
        return shot.copy(0, e->RowTop(1), 320, e->LineHeight);
    }
    // The font item the menus tick, 0 when none.
    int TickedFont() const
    {
        int ticked = 0;
        for (int n = 1; n <= e->FontList.Count; ++n)
            if (const QAction *item = e->MenuItem(mcFont, TWordstarEditor::mkBar, n); item && item->isChecked())
                ticked = ticked ? -1 : n;
        return ticked;
    }

    std::string listFile;
    std::string savedList;
    bool hadList = false;
    std::unique_ptr<tEditorForm> form;
    MenuEditor *e = nullptr;
};

TEST_P(WordDocumentFont, ShowsTheScreenFontOfItsType)
{
    form->resize(640, 300);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    StopRealTimers(form.get());
    Open("a.txt");
    SettingsBook.SetShowMenuBar(true);
    e->BuildMenus();
    PlayKeys(*e, GetParam().fontKeys);
    // A Word document is shown read-only, in the read-only background.
    e->SetReadOnly(true);
    const QImage plain = FirstRow();
    const QString font = e->CanvasFont().toString();
    const int lineHeight = e->LineHeight;
    const double cellWidth = e->CharCellWidth;
    const int ticked = TickedFont();
    ASSERT_GT(ticked, 0);
    e->SetReadOnly(false);

    Open("b.doc");
    ASSERT_TRUE(e->IsWordDocument());
    ASSERT_TRUE(e->IsReadOnly());
    EXPECT_EQ(e->CanvasFont().toString().toStdString(), font.toStdString());
    EXPECT_EQ(e->LineHeight, lineHeight);
    EXPECT_EQ(e->CharCellWidth, cellWidth);
    EXPECT_TRUE(FirstRow() == plain) << "the row is drawn as the plain text's";
    EXPECT_EQ(TickedFont(), ticked);
}

INSTANTIATE_TEST_SUITE_P(Table, WordDocumentFont, ::testing::ValuesIn(kWordDocFontCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
