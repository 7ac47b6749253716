// What the menu items do: the language and menu options that rebuild the
// menus from inside a click, enabled states, check marks, colours, and the
// items that open windows, messages and other runs of the program.
#include "tests/wordstar/menu_fixture.h"

#include "frame/help.h"
#include "frame/key_codes.h"
#include "tests/support/fake_clipboard.h"
#include "tests/support/hand_timers.h"
#include "tests/wordstar/tool_window_placeholders.h"

#include <QCoreApplication>
#include <QMimeData>

namespace {

using Kind = TWordstarEditor::TMenuKind;
constexpr Kind kBar = TWordstarEditor::mkBar;
constexpr Kind kPopup = TWordstarEditor::mkPopup;

// The literal is split in two because a following f would otherwise be read as one more hex digit
// of the \xBC escape.
const std::vector<std::string> kGermanTopMenus{"&Datei", "&Editieren", "&Fenster", "&Sonderfkt", "&Optionen",
                                                "Her&vorheben", "&Wortpr\xC3\xBC" "fung", "&Hilfe"};

using MenuCommandsTest = MenuTest;

TEST_F(MenuCommandsTest, GermanFromThePopupRebuildsBothMenusOnce)
{
    // Runs once with the plain popup, which mirrors the top menus, and once with the Windows-like
    // popup, which has its own first entries.
    for (const bool windowsLike : {false, true}) {
        SetLanguage(0);
        SettingsBook.SetWindowsPopupMenu(windowsLike);
        Open("a.ws", "text\r\n");
        Build();
        QAction *german = e->MenuItem(mcGerman, kPopup);
        ASSERT_NE(german, nullptr);
        // QPointers watch the old popup and bar; they turn null only once the deferred deletion of
        // those menus is processed.
        QPointer<QMenu> oldPopup = e->PopupMenu.data();
        QPointer<QMenuBar> oldBar = e->MenuBar();
        e->ran.clear();
        german->trigger();
        // The click reaches exactly one command, and the language switch takes effect at once.
        EXPECT_EQ(e->ran, std::vector<TMenuCommand>{mcGerman});
        EXPECT_EQ(GetLanguage(), 1);
        // The clicked menu lives until the click is over.
        EXPECT_FALSE(oldPopup.isNull());
        // Processing deferred deletes frees the old menus, so both guards must now be null and the
        // form must carry the rebuilt German bar.
        FreeDeferred();
        EXPECT_TRUE(oldPopup.isNull());
        EXPECT_TRUE(oldBar.isNull());
        EXPECT_EQ(TextsOf(e->MenuBar()), kGermanTopMenus);
        EXPECT_EQ(form->Menu(), e->MenuBar());
        if (windowsLike) {
            EXPECT_EQ(TextsOf(e->PopupMenu).front(), "&Widerrufen  (Strng-R\xC3\xBC" "ck)");
        } else {
            EXPECT_EQ(TextsOf(e->PopupMenu), kGermanTopMenus);
        }
        // Even the bar's English item now carries the German text.
        EXPECT_EQ(e->MenuItem(mcEnglish, kBar)->text().toStdString(), "&englisch");
    }
}

TEST_F(MenuCommandsTest, MenuBarAndWindowsPopupSwitchFromTheirItemsAndKeys)
{
    Open("a.ws", "text\r\n");
    Build();
    QAction *bar = e->MenuItem(mcMenuBar, kPopup);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isChecked());
    // Turning the bar off removes it from both the editor and the form, and the popup item's check
    // clears after the rebuild.
    bar->trigger();
    FreeDeferred();
    EXPECT_FALSE(SettingsBook.ShowMenuBar());
    EXPECT_EQ(e->MenuBar(), nullptr);
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_FALSE(e->MenuItem(mcMenuBar, kPopup)->isChecked());

    // Key commands reach the same switches: pfCtrlO | 'M' brings the bar back and pfCtrlO | 'P'
    // turns the Windows-like popup on, whose last item names the program's own menu.
    TCommandCode key = pfCtrlO | 'M';
    e->ExtraKeyCommand(key);
    FreeDeferred();
    EXPECT_TRUE(SettingsBook.ShowMenuBar());
    ASSERT_NE(e->MenuBar(), nullptr);
    EXPECT_TRUE(e->MenuItem(mcMenuBar, kBar)->isChecked());

    key = pfCtrlO | 'P';
    e->ExtraKeyCommand(key);
    FreeDeferred();
    EXPECT_TRUE(SettingsBook.WindowsPopupMenu());
    EXPECT_EQ(TextsOf(e->PopupMenu).back(), "Morvel menu");
    // The bar's item turns that popup off again, and the popup returns to the top-menu form
    // starting with File.
    e->MenuItem(mcWindowsPopup, kBar)->trigger();
    FreeDeferred();
    EXPECT_FALSE(SettingsBook.WindowsPopupMenu());
    EXPECT_EQ(TextsOf(e->PopupMenu).front(), "&File");
}

TEST_F(MenuCommandsTest, SaveFollowsTheChangeAndPasteTheClipboard)
{
    FakeClipboard clipboard;
    Open("a.ws", "text\r\n");
    Build();
    // A fresh document, an empty clipboard and no block: Save, Paste and Cut are disabled while
    // Open is enabled, in both menus.
    e->UpdateMenuState();
    for (const Kind menu : {kBar, kPopup}) {
        EXPECT_FALSE(e->MenuItem(mcSave, menu)->isEnabled());
        EXPECT_FALSE(e->MenuItem(mcPaste, menu)->isEnabled());
        EXPECT_FALSE(e->MenuItem(mcCut, menu)->isEnabled());
        EXPECT_TRUE(e->MenuItem(mcOpen, menu)->isEnabled());
    }
    char c = 'x';
    // A typed character modifies the document so Save enables; clipboard text enables Paste, and
    // the marked block enables Cut, Copy and Delete.
    e->CharTyped(c, 1);
    clipboard.data = std::make_unique<QMimeData>();
    clipboard.data->setText("words");
    e->MarkBlockBegin(TEditorPos{1, 1});
    e->MarkBlockEnd(TEditorPos{1, 3});
    e->UpdateMenuState();
    for (const Kind menu : {kBar, kPopup}) {
        EXPECT_TRUE(e->MenuItem(mcSave, menu)->isEnabled());
        EXPECT_TRUE(e->MenuItem(mcPaste, menu)->isEnabled());
        EXPECT_TRUE(e->MenuItem(mcCut, menu)->isEnabled());
        EXPECT_TRUE(e->MenuItem(mcCopy, menu)->isEnabled());
        EXPECT_TRUE(e->MenuItem(mcDelete, menu)->isEnabled());
    }
    // Opening the File menu of the bar asks again.
    clipboard.data.reset();
    // Emitting aboutToShow runs what the bar's File menu does before it opens; with the clipboard
    // now empty, Paste must turn disabled.
    emit BarMenu("&File")->aboutToShow();
    EXPECT_FALSE(e->MenuItem(mcPaste, kBar)->isEnabled());
}

TEST_F(MenuCommandsTest, ColumnBlockIsCheckedInEveryView)
{
    Open("a.ws", "text\r\n");
    Build();
    // A second view of the same document with its own form; its real timers are stopped so only
    // the tick called below runs.
    TWordstarEditor *view = e->OpenAdditionalView();
    QPointer<QWidget> viewForm = view->Form;
    view->Show();
    StopRealTimers(view->Form);
    view->TimerTick(); // the first tick builds its menus
    ASSERT_NE(view->MenuItem(mcColumnBlock, kPopup), nullptr);
    EXPECT_FALSE(view->MenuItem(mcColumnBlock, kPopup)->isChecked());
    // One click in the first view's bar must check the item in both menus of both views.
    e->MenuItem(mcColumnBlock, kBar)->trigger();
    EXPECT_EQ(e->BlockMode(), smColumnBlock);
    for (TWordstarEditor *w : {static_cast<TWordstarEditor *>(e), view})
        for (const Kind menu : {kBar, kPopup})
            EXPECT_TRUE(w->MenuItem(mcColumnBlock, menu)->isChecked()) << menu;
    // Setting the mode directly, not through a menu, must also clear the mark in the other view.
    e->SetBlockMode(smNonInclusiveBlock);
    EXPECT_FALSE(view->MenuItem(mcColumnBlock, kPopup)->isChecked());
    // Deleting through the QPointer frees the view's form here, and does nothing if it is already
    // gone.
    delete viewForm.data();
}

TEST_F(MenuCommandsTest, LanguageAndMenuBarReachEveryViewOfTheDocument)
{
    Open("a.ws", "text\r\n");
    Build();
    TWordstarEditor *view = e->OpenAdditionalView();
    QPointer<QWidget> viewForm = view->Form;
    view->Show();
    StopRealTimers(view->Form);
    view->TimerTick();
    // Language and bar changes made in one view rebuild the menus of the other view too.
    e->MenuItem(mcGerman, kBar)->trigger();
    FreeDeferred();
    EXPECT_EQ(view->MenuItem(mcEnglish, kPopup)->text().toStdString(), "&englisch");
    EXPECT_EQ(TextsOf(view->MenuBar()), kGermanTopMenus);
    e->MenuItem(mcMenuBar, kPopup)->trigger();
    FreeDeferred();
    EXPECT_EQ(view->MenuBar(), nullptr);
    EXPECT_EQ(e->MenuBar(), nullptr);
    delete viewForm.data();
}

TEST_F(MenuCommandsTest, WithoutTheBarAltFOpensThePopupWithItsStatesSet)
{
    FakeClipboard clipboard;
    SettingsBook.SetShowMenuBar(false);
    Open("a.ws", "text\r\n");
    // The form is shown so the popup can become visible, with real timers stopped so none fires
    // during the test.
    form->show();
    StopRealTimers(form);
    Build();
    clipboard.data = std::make_unique<QMimeData>();
    clipboard.data->setText("words");
    TCommandCode altF = kcAlt + 'F';
    // With no bar, Alt+F opens the popup, and its states are updated first so the clipboard text
    // enables Paste.
    e->KeyPressed(altF, 1);
    ASSERT_NE(e->PopupMenu, nullptr);
    EXPECT_TRUE(e->PopupMenu->isVisible());
    EXPECT_TRUE(e->MenuItem(mcPaste, kPopup)->isEnabled());
    // The work line is flushed so the line is read as stored.
    e->FlushWorkLine();
    EXPECT_EQ(e->GetLineTextByNumber(1), "text") << "the key typed nothing";
    e->PopupMenu->hide();
}

TEST_F(MenuCommandsTest, RemoveWordFromThePopupGoesToThePopupPointFirst)
{
    Open("a.ws", "first line\r\nsecond line\r\n");
    Build();
    // Commands really run here instead of only being recorded, so the cursor can move.
    e->spyCommands = false;
    // The point lies in the cell of row 2, column 4.
    e->PopupPoint = e->mapToGlobal(e->TextPosToPixel(2, 4) - QPoint(0, 1));
    // The popup's item first moves the cursor to the cell under PopupPoint; the bar's item below
    // ignores that point.
    e->MenuItem(mcRemoveWord, kPopup)->trigger();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 4}));
    e->GotoPosition(TEditorPos{1, 1});
    e->MenuItem(mcRemoveWord, kBar)->trigger();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1})) << "the bar's item works at the cursor";
}

TEST_F(MenuCommandsTest, SettingsChangedInTheirDialogShowInTheMenus)
{
    ToolWindows().Reset();
    // The settings window is installed as a placeholder widget, and the queued answer changes
    // settings while it is open.
    ToolWindows().Settings.Install([](QWidget *owner) { return new PlaceholderSettings(owner); });
    Open("a.ws", "text\r\n");
    Build();
    e->realSettings = true;
    modal.dialogAnswers.push_back([](QDialog &) {
        SettingsBook.SetWindowsPopupMenu(true);
        SettingsBook.Profile(3).SetDescription("Formatted");
        return int(mrOK);
    });
    // After OK the menus are rebuilt: the popup takes the Windows-like form and profile 3's item
    // shows its new description.
    e->MenuItem(mcSettingsOptions, kPopup)->trigger();
    FreeDeferred();
    EXPECT_EQ(modal.dialogs, std::vector<QString>{"Settings"});
    EXPECT_EQ(TextsOf(e->PopupMenu).back(), "Morvel menu");
    EXPECT_NE(e->MenuItem(mcNewProfile, kBar, 3), nullptr);
    EXPECT_EQ(e->MenuItem(mcNewProfile, kBar, 3)->text().toStdString(), "Formatted (FMT)");
    // Resetting the tool windows keeps the placeholder from reaching later tests.
    ToolWindows().Reset();
}

TEST_F(MenuCommandsTest, WordWrapClickedClearsItsMark)
{
    Open("a.txt", "plain text\r\n");
    Build();
    // A .txt document starts with word wrap checked; clicking switches DotWrapMode on and clears
    // the mark in both menus.
    QAction *wrap = e->MenuItem(mcWordWrap, kPopup);
    ASSERT_NE(wrap, nullptr);
    EXPECT_TRUE(wrap->isChecked());
    wrap->trigger();
    EXPECT_TRUE(e->DotWrapMode());
    EXPECT_FALSE(e->MenuItem(mcWordWrap, kPopup)->isChecked());
    EXPECT_FALSE(e->MenuItem(mcWordWrap, kBar)->isChecked());
}

TEST_F(MenuCommandsTest, ColourDialogsStoreIntoTheProfileOfTheScheme)
{
    Open("a.ws", "text\r\n");
    Build();
    const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
    const uint32_t before[4] = {p.Colour(0), p.Colour(1), p.Colour(2), p.Colour(3)};
    const QColor text = e->GetPaletteColor(0);

    // Cancelled: nothing changes.
    e->MenuItem(mcForegroundColour, kBar)->trigger();
    e->MenuItem(mcBackgroundColour, kPopup)->trigger();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p.Colour(k), before[k]) << k;
    EXPECT_EQ(e->GetPaletteColor(0), text);

    // The picked colour goes into slot 0 as a 0xBBGGRR number, 0x10, 0x20, 0x30 giving 0x302010,
    // and the palette follows at once.
    modal.colorAnswers.push_back(QColor(0x10, 0x20, 0x30));
    e->MenuItem(mcForegroundColour, kBar)->trigger();
    EXPECT_EQ(p.Colour(0), 0x302010u) << "red in the low byte";
    EXPECT_EQ(e->GetPaletteColor(0), QColor(0x10, 0x20, 0x30));

    // With a dark background set, the background colour goes into slot 3 while slot 2 keeps its
    // earlier value.
    p.SetDarkBackground(1);
    modal.colorAnswers.push_back(QColor(0x01, 0x02, 0x03));
    e->MenuItem(mcBackgroundColour, kBar)->trigger();
    EXPECT_EQ(p.Colour(3), 0x030201u);
    EXPECT_EQ(p.Colour(2), before[2]);

    // A read-only document keeps its background.
    e->SetReadOnly(true);
    // Palette entry 1 is read before the change so it can be compared afterwards.
    const QColor grey = e->GetPaletteColor(1);
    modal.colorAnswers.push_back(QColor(0xAA, 0xBB, 0xCC));
    e->MenuItem(mcBackgroundColour, kBar)->trigger();
    EXPECT_EQ(p.Colour(3), 0x030201u);
    EXPECT_EQ(e->GetPaletteColor(1), grey);
}

// Pairs a menu command with the launcher name its item must record.
struct RouteCase {
    TMenuCommand command;
    const char *launched;
};

TEST_F(MenuCommandsTest, WindowItemsOpenTheirWindowsFromEitherMenu)
{
    // The formatter link is reported usable and a .fmt document is opened, so each item listed
    // below exists in both menus.
    e->formatterLink = true;
    Open("a.fmt", "text\r\n");
    Build();
    const RouteCase cases[] = {
        {mcGotoParagraph, "paragraph"},   {mcGotoPage, "page"},           {mcPageDialog, "page"},
        {mcCtrlKeysWindow, "ctrl keys"},  {mcCtrlKeysHelp, "ctrl keys"},  {mcShowContents, "contents"},
        {mcContentsChapter, "chapter"},   {mcLocateEdit, "locate"},       {mcLocateWindow, "locate"},
        {mcTranslationDialog, "translation"}, {mcIfConditions, "conditions"}, {mcUndoScrollbar, "undo"},
        {mcFunctionKeys, "function keys"}, {mcSettingsWindow, "settings"}, {mcSettingsOptions, "settings"},
    };
    // Each command is triggered from the bar and from the popup, and each click must call exactly
    // its one launcher.
    for (const RouteCase &c : cases)
        for (const Kind menu : {kBar, kPopup}) {
            e->launched.clear();
            QAction *item = e->MenuItem(c.command, menu);
            ASSERT_NE(item, nullptr) << c.launched;
            item->trigger();
            EXPECT_EQ(e->launched, std::vector<std::string>{c.launched}) << c.command;
        }
}

TEST_F(MenuCommandsTest, MessagesAndOtherRunsOfTheProgram)
{
    Open("a.ws", "text\r\n");
    Build();
    e->MenuItem(mcAbout, kBar)->trigger();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "Morvel 1.0 Beta 12");

    // With the formatter link off by default, this item only shows an error message.
    e->MenuItem(mcLetGoWriteAccess, kPopup)->trigger();
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(modal.messages[1].text.left(34), "Function is only available if Morv");
    EXPECT_EQ(modal.messages[1].type, int(mtError));

    // New empty file and readme start further runs of the program's own executable, none of them
    // waited for.
    e->MenuItem(mcNewEmptyFile, kBar)->trigger();
    e->MenuItem(mcReadme, kBar)->trigger();
    SetLanguage(1);
    e->MenuItem(mcReadme, kPopup)->trigger();
    ASSERT_EQ(modal.processes.size(), 3u);
    for (const ProcessRequest &r : modal.processes) {
        EXPECT_EQ(r.program, QCoreApplication::applicationFilePath());
        EXPECT_FALSE(r.wait);
    }
    EXPECT_TRUE(modal.processes[0].arguments.isEmpty());
    // New empty file passes no argument; the readme passes readme.txt in English and liesmich.txt
    // after switching to German, and both files must exist.
    EXPECT_EQ(modal.processes[1].arguments, QStringList{ResourcesDir() + "readme.txt"});
    EXPECT_EQ(modal.processes[2].arguments, QStringList{ResourcesDir() + "liesmich.txt"});
    EXPECT_TRUE(QFile::exists(ResourcesDir() + "readme.txt"));
    EXPECT_TRUE(QFile::exists(ResourcesDir() + "liesmich.txt"));
}

TEST_F(MenuCommandsTest, FontItemSelectsItsFontAndTheProfileKeepsIt)
{
    Open("a.ws", "text\r\n");
    // The font list is replaced by four parsed entries before the menus are built, so the items
    // match them.
    e->FontList.Clear();
    for (int i = 1; i <= 4; ++i)
        ParseFontLine(e->FontList, "Courier WIN " + std::to_string(10 + i));
    Build();
    e->MenuItem(mcFont, kPopup, 3)->trigger();
    // The profile keeps one font index per character set, chosen here by the document's charset.
    const int cp = e->Charset() ? 1 : 0;
    EXPECT_EQ(SettingsBook.Profile(e->ProfileIndex()).FontIndex(cp), 3);
    EXPECT_TRUE(e->MenuItem(mcFont, kBar, 3)->isChecked());
    // Only the chosen font is checked in the bar.
    EXPECT_FALSE(e->MenuItem(mcFont, kBar, 1)->isChecked());
}

} // namespace

namespace {

// Some pixel differs from the first: the widget drew something.
bool DrewSomething(const QImage &image)
{
    // A null grab counts as nothing drawn.
    if (image.isNull())
        return false;
    // Any pixel unlike the top-left one counts as drawing, so a uniform image returns false.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

TEST_F(MenuTest, BarAndPopupAreDrawnInBothLanguages)
{
    form->show(); // the first show reads the settings again
    StopRealTimers(form);
    SettingsBook.SetShowMenuBar(true);
    SettingsBook.SetWindowsPopupMenu(false);
    Open("a.ws", "text\r\n");
    ASSERT_FALSE(e->IsPlainTextDocument());
    // When this variable names a folder, every image is also saved there, named by part and
    // language.
    const QString shots = qEnvironmentVariable("MORVEL_MENU_SHOTS");
    for (const int language : {0, 1}) {
        SetLanguage(language);
        Build();
        ASSERT_NE(e->MenuBar(), nullptr);
        EXPECT_TRUE(e->MenuBar()->isVisible());
        const QImage bar = e->MenuBar()->grab().toImage();
        EXPECT_TRUE(DrewSomething(bar));
        e->ShowPopupMenu(form->mapToGlobal(QPoint(20, 40)));
        ASSERT_TRUE(e->PopupMenu->isVisible());
        const QImage popup = e->PopupMenu->grab().toImage();
        EXPECT_TRUE(DrewSomething(popup));
        // At least 8 pixels for each of the eight top menus the popup lists.
        EXPECT_GE(popup.height(), 8 * 8) << "eight menus";
        // The Options submenu is found by its title in the current language and opened beside the
        // popup before it is grabbed.
        QMenu *options = SubmenuOf(e->PopupMenu, language == 1 ? "&Optionen" : "&Options");
        ASSERT_NE(options, nullptr);
        options->popup(form->mapToGlobal(QPoint(120, 40)));
        const QImage sub = options->grab().toImage();
        EXPECT_TRUE(DrewSomething(sub));
        if (!shots.isEmpty()) {
            const QString suffix = language == 1 ? "-de.png" : "-en.png";
            bar.save(shots + "/bar" + suffix);
            popup.save(shots + "/popup" + suffix);
            sub.save(shots + "/options" + suffix);
            form->grab().save(shots + "/window" + suffix);
        }
        // Both menus are hidden before the next language builds new ones.
        options->hide();
        e->PopupMenu->hide();
    }
}

} // namespace
