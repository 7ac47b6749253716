// The settings notebook closed: every window of the document shows its
// screen font, drawn in cells made for it, as a fresh start shows it. Read
// from pictures of a row, under the tests' own fonts.
#include "tests/wordstar/menu_fixture.h"

#include "dialogs/settings_dialog.h"
#include "dialogs/tool_window_factories.h"
#include "frame/files.h"
#include "frame/radio_group.h"
#include "tests/support/hand_timers.h"
#include "tests/support/key_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// The screen-font list the program writes for the one fixed-pitch family the
// tests see: three sizes, none of them of a code page's own kind.
const char *const kFontList = "DejaVu Sans Mono 8\nDejaVu Sans Mono 10\nDejaVu Sans Mono 12\n";

// A descender in the plain text and in a bold run, which would be cut by
// cells too low for the font drawn in them.
const char *const kText = "Hxgy \x02Hxgy\x02 plain\r\nsecond line\r\n";

enum class Close { Ok, Cancel };

class NotebookFont : public WordstarTest {
protected:
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        ToolWindows().Reset();
        InstallToolWindowFactories();
        // Every view reads the list file when it is set up.
        listFile = GetDataDirectory() + "edifonts.ini";
        hadList = QFile::exists(QString::fromStdString(listFile));
        savedList = ReadFile(listFile);
        WriteFile(listFile, kFontList);
        first = std::make_unique<tEditorForm>();
        setApplicationMainForm(first.get());
        e = StartWindow(*first);
    }
    void TearDown() override
    {
        ToolWindows().Reset();
        setApplicationMainForm(nullptr);
        fresh.reset();
        first.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (hadList)
            WriteFile(listFile, savedList);
        else
            QFile::remove(QString::fromStdString(listFile));
        WordstarTest::TearDown();
    }
    // A window of a program started anew: it reads the settings file.
    MenuEditor *StartWindow(tEditorForm &Form)
    {
        auto *view = MakeEditor<MenuEditor>(&Form);
        view->LoadSettings();
        view->realSettings = true;
        modal.messages.clear();
        return view;
    }
    QString Fixture(const std::string &name) const
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        if (!QFile::exists(path))
            WriteFile(path.toStdString(), kText);
        return path;
    }
    // The window on the screen, then the document opened as the user opens it.
    void Open(MenuEditor &view, tEditorForm &Form, const std::string &name)
    {
        Form.resize(640, 300);
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        StopRealTimers(&Form);
        view.OpenDocument(Fixture(name), true, false);
        SettingsBook.SetShowMenuBar(true);
        view.BuildMenus();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The caret stays out of the row pictured.
        view.GotoPosition(TEditorPos{2, 1});
    }
    // The first row's cells that hold the text, whatever the window's width.
    static QImage FirstRow(TWordstarEditor &view)
    {
        QApplication::processEvents();
        const QImage shot = view.grab().toImage();
        return shot.copy(0, view.RowTop(1), kRowWidth, view.LineHeight);
    }
    static constexpr int kRowWidth = 320;
    // ^OO, with the notebook answered as Answer does; its posted saving done.
    void RunNotebook(std::function<void(TForm9 &)> Answer)
    {
        modal.dialogAnswers.push_back([Answer](QDialog &dialog) {
            Answer(static_cast<TForm9 &>(dialog));
            return dialog.result();
        });
        PlayKeys(*e, "^OO");
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(modal.dialogs.size(), 1u) << "the notebook was shown";
    }
    // The font item the menus tick, 0 when none.
    static int TickedFont(const TWordstarEditor &view)
    {
        int ticked = 0;
        for (int n = 1; n <= view.FontList.Count; ++n)
            if (const QAction *item = view.MenuItem(mcFont, TWordstarEditor::mkBar, n); item && item->isChecked())
                ticked = ticked ? -1 : n;
        return ticked;
    }

    std::string listFile;
    std::string savedList;
    bool hadList = false;
    std::unique_ptr<tEditorForm> first;
    std::unique_ptr<tEditorForm> fresh;
    MenuEditor *e = nullptr;
};

struct UnchangedCase {
    const char *name;
    const char *file;
    const char *fontKeys; // before the notebook
    Close close;
};

void PrintTo(const UnchangedCase &c, std::ostream *out) { *out << c.name; }

const UnchangedCase kUnchanged[] = {
    {"WordStarDefaultFaceOk", "a.ws", "", Close::Ok},
    {"WordStarDefaultFaceCancel", "a.ws", "", Close::Cancel},
    {"WordStarSmallestFaceOk", "a.ws", "^OR ^OR", Close::Ok},
    {"WordStarSmallestFaceCancel", "a.ws", "^OR ^OR", Close::Cancel},
    {"PlainTextSmallerFaceOk", "a.txt", "^OR", Close::Ok},
};

class NotebookUnchanged : public NotebookFont, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(NotebookUnchanged, LeavesTheRowAsItWas)
{
    const UnchangedCase &c = GetParam();
    Open(*e, *first, c.file);
    if (HasFatalFailure())
        return;
    PlayKeys(*e, c.fontKeys);
    const QImage before = FirstRow(*e);
    const QFont font = e->CanvasFont();
    const int ticked = TickedFont(*e);
    ASSERT_GT(ticked, 0);

    RunNotebook([&c](TForm9 &f) { (c.close == Close::Ok ? f.Button2 : f.Button3)->click(); });
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(FirstRow(*e) == before) << "the row is drawn as before the notebook";
    EXPECT_EQ(e->CanvasFont().toString().toStdString(), font.toString().toStdString());
    EXPECT_EQ(TickedFont(*e), ticked);
    EXPECT_FALSE(e->Modified());
}

INSTANTIATE_TEST_SUITE_P(Table, NotebookUnchanged, ::testing::ValuesIn(kUnchanged),
                         [](const auto &info) { return std::string(info.param.name); });

// A text type switched to the DOS code page in the notebook shows as the
// next start of the program shows it, and the font menus tick its font.
TEST_F(NotebookFont, AProfileSwitchedToTheDosCodePageShowsAsAFreshStart)
{
    Open(*e, *first, "a.txt");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(e->Charset());
    RunNotebook([](TForm9 &f) {
        f.RadioGroup1->Button(ffAsciiWrapOtherCP)->click();
        f.Button2->click();
    });
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(e->Charset()) << "the text type now holds code page 850";
    const QImage after = FirstRow(*e);
    const int ticked = TickedFont(*e);

    fresh = std::make_unique<tEditorForm>();
    MenuEditor *restarted = StartWindow(*fresh);
    Open(*restarted, *fresh, "a.txt");
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(restarted->Charset());
    EXPECT_TRUE(after == FirstRow(*restarted)) << "the row is drawn as after a new start";
    EXPECT_EQ(e->CanvasFont().toString().toStdString(), restarted->CanvasFont().toString().toStdString());
    EXPECT_EQ(e->LineHeight, restarted->LineHeight);
    EXPECT_GT(ticked, 0) << "a font is ticked under Select Font";
    EXPECT_EQ(ticked, TickedFont(*restarted));
}

// Every window of the document, not only the one the notebook came from.
TEST_F(NotebookFont, LeavesEveryWindowOfTheDocumentAsItWas)
{
    Open(*e, *first, "a.ws");
    if (HasFatalFailure())
        return;
    PlayKeys(*e, "^OR ^OR");
    TWordstarEditor *second = e->OpenAdditionalView();
    ASSERT_NE(second, nullptr);
    second->Show();
    StopRealTimers(second->Form);
    second->TimerTick(); // the first tick builds its menus
    second->GotoPosition(TEditorPos{2, 1});
    second->SetCursorCross(false); // the first one's cursor does not rest
    const QImage before = FirstRow(*e);
    EXPECT_TRUE(FirstRow(*second) == before) << "the second window shows the first one's font";
    EXPECT_EQ(second->CanvasFont().toString().toStdString(), e->CanvasFont().toString().toStdString());
    EXPECT_EQ(second->LineHeight, e->LineHeight);
    EXPECT_EQ(second->CharCellWidth, e->CharCellWidth);
    EXPECT_EQ(TickedFont(*second), TickedFont(*e));

    RunNotebook([](TForm9 &f) { f.Button2->click(); });
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(FirstRow(*e) == before);
    EXPECT_TRUE(FirstRow(*second) == before) << "the other window of the document";
    EXPECT_EQ(TickedFont(*second), TickedFont(*e));
}

} // namespace
