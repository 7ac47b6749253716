// The menus a document window gets: captions, layouts, the rows that depend
// on the document, the font and New items, and one command per item.
#include "tests/wordstar/menu_fixture.h"

#include "editor/key_maps.h"

#include <set>

namespace {

// Tests the menus a document window builds, driven through the MenuTest fixture: captions made
// from menu table rows plus the key map's shortcut, the bar and popup layouts, rows that come and
// go with the document kind and the formatter setting, the New and font submenus, and a check that
// each action triggers exactly one command. The tests change settings or editor fields first and
// then call Build, because the menus read them only when they are built. RowOf finds the table row
// of a command so that caption cases can name commands. If no row exists it records a failure and
// returns a default entry, so the remaining cases still run.
const TMenuEntry &RowOf(TMenuCommand command)
{
    for (const TMenuEntry &e : MenuTable())
        if (e.row == mrItem && e.command == command)
            return e;
    static const TMenuEntry none{};
    ADD_FAILURE() << "no row for command " << command;
    return none;
}

// ---- Captions ----------------------------------------------------------------

struct CaptionCase {
    const char *name;
    TMenuCommand command;
    // Selects the caption language: the cases use 0 for the English text and 1 for the German
    // text.
    int language;
    // True picks the WordStar key map's shortcut; false picks the other map's, which gives Save as
    // Ctrl-S but keeps Open as Ctrl-KO.
    bool wordStarMap;
    const char *caption; // code page 1252
};

class MenuCaptionTable : public ::testing::TestWithParam<CaptionCase> {};

// One row, one language and one key map give exactly one caption string, with two blanks before
// the parenthesised shortcut. Any extra blank or a "+" already in the table text, as in Find, is
// kept as it stands.
TEST_P(MenuCaptionTable, ShowsTheShortcutOfTheKeyMap)
{
    const CaptionCase &c = GetParam();
    EXPECT_EQ(MenuRowCaption(RowOf(c.command), c.language, c.wordStarMap), c.caption);
}

// The lambda names each instance after the case's name field, so a failure reads as
// Cases/MenuCaptionTable.ShowsTheShortcutOfTheKeyMap/SaveWordStar rather than a bare index; those
// names must stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuCaptionTable,
    ::testing::Values(CaptionCase{"SaveWordStar", mcSave, 0, true, "&Save  (Ctrl-KS)"},
                      CaptionCase{"SaveOtherMap", mcSave, 0, false, "&Save  (Ctrl-S)"},
                      CaptionCase{"OpenOtherMap", mcOpen, 0, false, "&Open  (Ctrl-KO)"},
                      CaptionCase{"DotReplaceGermanOtherMap", mcReplaceDot, 1, false,
                                  "nur in &Punktbefehlen  (Strng-R)"},
                      CaptionCase{"DotReplaceEnglishOtherMap", mcReplaceDot, 0, false,
                                  "in &dot commands only  (Ctrl-QN)"},
                      CaptionCase{"GermanUndo", mcUndo, 1, true, "&Widerrufen  (Strng-R\xFC" "ck)"},
                      CaptionCase{"FindKeepsItsPlus", mcFind, 0, true, "&Find  (Ctrl+QF)"},
                      CaptionCase{"HideKeepsItsBlank", mcHidePrinterChars, 0, true,
                                  "&Hide printer chars   (Ctrl-OD)"},
                      CaptionCase{"NoShortcut", mcExport, 1, false, "&Export TXT/RTF/HTML"},
                      CaptionCase{"GermanUmlaut", mcOpen, 1, true, "&\xD6" "ffnen  (Strng-KO)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MenuCaption, EmptyEnglishTakesTheGermanHashCutsAndAmpersandStays)
{
    // The tilde marks the accelerator and becomes "&". An empty English text falls back to the
    // German one.
    EXPECT_EQ(MenuCaption("~Datei", "", 0), "&Datei");
    // Language 1 takes the German text even when an English text exists.
    EXPECT_EQ(MenuCaption("~Datei", "~File", 1), "&Datei");
    // Everything from "#" on is cut, so "Fo~nt#12 and more" leaves "Fo&nt".
    EXPECT_EQ(MenuCaption("x", "Fo~nt#12 and more", 0), "Fo&nt");
    EXPECT_EQ(MenuCaption("x", "#", 0), "");
    // A literal "&" is doubled so that Qt shows it instead of treating it as a mnemonic.
    EXPECT_EQ(MenuCaption("Tarn&Vale (TXT)", "Tarn&Vale (TXT)", 0), "Tarn&&Vale (TXT)");
}

struct NewItemCase {
    const char *extensions;
    std::optional<std::string> text;
};

// NewItemText puts the first comma-separated extension in parentheses after the name. A bracketed
// suffix such as "(T&V)" is dropped from that extension, and an empty list yields no item at all.
TEST(MenuNewItems, TakeTheFirstExtensionOfTheList)
{
    const NewItemCase cases[] = {
        {"FMT,FUN,TOC,TAF", "Doc (FMT)"},
        {"TXT(T&V)", "Doc (TXT)"},
        {"HTML,HTM", "Doc (HTML)"},
        {"WS", "Doc (WS)"},
        {"", std::nullopt},
    };
    for (const NewItemCase &c : cases)
        EXPECT_EQ(NewItemText("Doc", c.extensions), c.text) << c.extensions;
}

// ---- Layouts -----------------------------------------------------------------

const std::vector<std::string> kTopMenus{"&File", "&Edit", "&Window", "&Special Fct", "&Options", "Em&phasize",
                                          "Spell &Check", "&Help"};

// With the Windows-like popup off, the popup repeats the bar's eight top menus, and the form's
// menu is the editor's bar.
TEST_F(MenuTest, BarAndPopupHoldTheSameMenusWithoutTheWindowsLikePopup)
{
    Open("a.ws", "text\r\n");
    SettingsBook.SetWindowsPopupMenu(false);
    Build();
    ASSERT_NE(e->MenuBar(), nullptr);
    EXPECT_EQ(form->Menu(), e->MenuBar());
    EXPECT_EQ(TextsOf(e->MenuBar()), kTopMenus);
    ASSERT_NE(e->PopupMenu, nullptr);
    EXPECT_EQ(TextsOf(e->PopupMenu), kTopMenus);
    EXPECT_EQ(TextsOf(SubmenuOf(e->PopupMenu, "&Edit")), TextsOf(BarMenu("&Edit")));
}

// With the Windows-like popup on, the popup starts with the Edit menu's own items and ends with
// one "Morvel menu" submenu that holds the other top menus.
TEST_F(MenuTest, WindowsLikePopupPutsTheEditItemsFirstAndTheRestUnderMorvelMenu)
{
    Open("a.ws", "text\r\n");
    SettingsBook.SetWindowsPopupMenu(true);
    Build();
    std::vector<std::string> top = TextsOf(e->PopupMenu);
    std::vector<std::string> edit = TextsOf(BarMenu("&Edit"));
    edit.push_back("Morvel menu");
    EXPECT_EQ(top, edit);
    EXPECT_EQ(top.front(), "&Undo  (Ctrl-Bksp)");
    std::vector<std::string> rest = kTopMenus;
    // Index 1 is "&Edit", which the Morvel submenu leaves out because its items already sit at the
    // popup's top.
    rest.erase(rest.begin() + 1);
    EXPECT_EQ(TextsOf(SubmenuOf(e->PopupMenu, "Morvel menu")), rest);

    // The language, like the other settings, takes effect only at the next Build.
    SetLanguage(1);
    Build();
    EXPECT_NE(SubmenuOf(e->PopupMenu, "Morvel Men\xC3\xBC"), nullptr);
}

// The first Build shows that a bar exists by default; the setting changed after it counts only
// once Build runs again.
TEST_F(MenuTest, WithoutTheBarSettingThereIsNoBarButThePopup)
{
    Open("a.ws", "text\r\n");
    Build();
    ASSERT_NE(e->MenuBar(), nullptr);
    SettingsBook.SetShowMenuBar(false);
    Build();
    EXPECT_EQ(e->MenuBar(), nullptr);
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_TRUE(form->findChildren<QMenuBar *>().isEmpty());
    EXPECT_TRUE(e->findChildren<QMenuBar *>().isEmpty());
    ASSERT_NE(e->PopupMenu, nullptr);
    EXPECT_EQ(TextsOf(e->PopupMenu), kTopMenus);
    // Exactly one direct QMenu child shows that the earlier build's popup was deleted, not merely
    // replaced.
    EXPECT_EQ(e->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 1)
        << "the popup of the earlier build is gone";
}

TEST_F(MenuTest, RowsFollowTheDocumentKindAndTheFormatterLink)
{
    Open("a.txt", "plain\r\n");
    Build();
    // A .txt document gets Word Wrap but neither Import TXT, the Emphasize menu, Go to page nor
    // the formatter save, in the bar and the popup alike.
    EXPECT_NE(ActionOf(BarMenu("&Options"), "&Word Wrap"), nullptr);
    EXPECT_EQ(ActionOf(BarMenu("&File"), "&Import TXT"), nullptr);
    EXPECT_EQ(BarMenu("Em&phasize"), nullptr);
    EXPECT_EQ(e->MenuItem(mcImportTxt, TWordstarEditor::mkBar), nullptr);
    EXPECT_EQ(e->MenuItem(mcBold, TWordstarEditor::mkPopup), nullptr);
    EXPECT_EQ(e->MenuItem(mcGotoPage, TWordstarEditor::mkBar), nullptr);
    EXPECT_EQ(e->MenuItem(mcSaveRunFormatter, TWordstarEditor::mkBar), nullptr);
    // Index 1 of Options is the separator that follows Word Wrap.
    EXPECT_EQ(TextsOf(BarMenu("&Options")).at(1), "-") << "Word Wrap has its separator";

    // Opening a formatted WordStar document rebuilds: Go to page comes.
    Open("b.fmt", "text\r\n");
    FreeDeferred();
    // For a .fmt document Options begins with Menu Bar, because the Word Wrap row and its
    // separator are gone.
    EXPECT_EQ(BarMenu("&Options")->actions().front()->text().toStdString(), "&Menu Bar  (Ctrl-OM)");
    EXPECT_NE(ActionOf(BarMenu("&File"), "&Import TXT"), nullptr);
    EXPECT_NE(BarMenu("Em&phasize"), nullptr);
    EXPECT_NE(ActionOf(BarMenu("&Edit"), "Go to page  (Ctrl-QI)"), nullptr);
    // Without the formatter link, Help keeps seven rows, separators included.
    EXPECT_EQ(TextsOf(BarMenu("&Help")).size(), 7u) << "no formatter rows";

    // An unformatted one (the same plain-text answer) loses it again.
    Open("c.ws", "text\r\n");
    FreeDeferred();
    EXPECT_EQ(ActionOf(BarMenu("&Edit"), "Go to page  (Ctrl-QI)"), nullptr);

    // The formatterLink field is set directly, and the next Build adds the formatter rows to File
    // and Help.
    e->formatterLink = true;
    Build();
    EXPECT_NE(ActionOf(BarMenu("&File"), "Save, run &Quillery  (Ctrl-KF)"), nullptr);
    EXPECT_NE(ActionOf(BarMenu("&Help"), "&Dot command  (dblclick)"), nullptr);
    EXPECT_NE(ActionOf(BarMenu("&Help"), "D&oubleclick into Editor"), nullptr);
}

// A real formatter link together with a formatter path adds the formatter rows.
TEST_F(MenuTest, FormatterNamedNoLeavesOutTheFormatterRows)
{
    e->realFormatterLink = true;
    SettingsBook.SetFormatterPath("/opt/quillery/quillery");
    Open("a.ws", "text\r\n");
    Build();
    EXPECT_NE(e->MenuItem(mcSaveRunFormatter, TWordstarEditor::mkBar), nullptr);
    EXPECT_NE(e->MenuItem(mcDotCommand, TWordstarEditor::mkPopup), nullptr);
    // The path "NO" removes all four formatter commands from both menus, and Help falls back to
    // the seven rows listed below.
    SettingsBook.SetFormatterPath("NO");
    Build();
    for (const TMenuCommand c : {mcSaveRunFormatter, mcJumpWsFmt, mcDotCommand, mcDoubleclickHelp})
        for (const auto menu : {TWordstarEditor::mkBar, TWordstarEditor::mkPopup})
            EXPECT_EQ(e->MenuItem(c, menu), nullptr) << c;
    EXPECT_EQ(TextsOf(BarMenu("&Help")), (std::vector<std::string>{"&Contents", "&Index", "-",
                                                                    "Ctrl &Keys overview  (Ctrl-J)", "-",
                                                                    "&Readme.txt", "&About"}));
}

TEST_F(MenuTest, NewItemsShowTheProfilesWithTheirFirstExtension)
{
    Open("a.ws", "text\r\n");
    // Profile 7 gets an empty extension list, which NewItemText turns into no item, so only five
    // New items remain.
    SettingsBook.SetExtensions(7, "");
    Build();
    const std::vector<std::string> items = TextsOf(SubmenuOf(BarMenu("&File"), "&New"));
    EXPECT_EQ(items, (std::vector<std::string>{"ASCII Text File (TXT)", "Wordstar file unformatted (WS)",
                                                "Wordstar file formatted (FMT)", "HTML file (HTML)",
                                                "Tarn&&Vale file unformatted (TXT)"}));
    // The Tarn&Vale item is reached through index 5; the popup's action shows the same text as the
    // bar's last New item, doubled "&" included.
    QAction *own = e->MenuItem(mcNewProfile, TWordstarEditor::mkPopup, 5);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->text().toStdString(), items.back());
}

TEST_F(MenuTest, FontItemsAreNumberedAndAtMostTwoHundred)
{
    Open("a.ws", "text\r\n");
    e->FontList.Clear();
    // Odd-numbered lines carry "WIN" and keep their name; even-numbered ones are listed as "IBM
    // Courier n".
    for (int i = 1; i <= 12; ++i)
        ParseFontLine(e->FontList, (i % 2 ? "Courier WIN " : "Courier ") + std::to_string(i));
    Build();
    QMenu *fonts = SubmenuOf(BarMenu("&Options"), "Select F&ont");
    ASSERT_NE(fonts, nullptr);
    std::vector<std::string> texts = TextsOf(fonts);
    // The first five rows of Select Font are fixed rows; the font rows follow them, numbered from
    // 1.
    ASSERT_EQ(texts.size(), 5u + 12u);
    EXPECT_EQ(texts[5], "1 Courier WIN 1");
    EXPECT_EQ(texts[6], "2 IBM Courier 2");
    EXPECT_EQ(texts.back(), "12 IBM Courier 12");

    e->FontList.Clear();
    // With 250 fonts, only the first 200 are listed, in the popup's Options submenu as well as the
    // bar's.
    for (int i = 1; i <= 250; ++i)
        ParseFontLine(e->FontList, "Courier " + std::to_string(i));
    Build();
    fonts = SubmenuOf(SubmenuOf(e->PopupMenu, "&Options"), "Select F&ont");
    EXPECT_EQ(TextsOf(fonts).size(), 5u + 200u);
    EXPECT_EQ(TextsOf(fonts).back(), "200 IBM Courier 200");
}

// ---- One command per item ----------------------------------------------------

TEST_F(MenuTest, EveryItemOfBothMenusRunsExactlyItsOneCommand)
{
    e->formatterLink = true;
    e->FontList.Clear();
    for (int i = 1; i <= 3; ++i)
        ParseFontLine(e->FontList, "Courier " + std::to_string(i));
    // Both document kinds and both popup layouts are covered, because each combination builds a
    // different set of rows.
    for (const char *name : {"a.fmt", "b.txt"}) {
        Open(name, "text\r\n");
        for (const bool windowsLike : {false, true}) {
            SettingsBook.SetWindowsPopupMenu(windowsLike);
            Build();
            // With spyCommands on, each command is recorded in ran, and the tests check ran after
            // each trigger.
            e->spyCommands = true;
            std::set<TMenuCommand> reached[2];
            for (const TWordstarEditor::TMenuKind menu : {TWordstarEditor::mkBar, TWordstarEditor::mkPopup}) {
                QWidget *root = menu == TWordstarEditor::mkBar ? static_cast<QWidget *>(e->MenuBar())
                                                               : static_cast<QWidget *>(e->PopupMenu.data());
                for (QAction *a : ActionsOf(root)) {
                    e->ran.clear();
                    e->ranIndex.clear();
                    a->setEnabled(true); // Save, Cut and the like wait for a change or a block
                    a->trigger();
                    // Exactly one entry means that no action is wired to two commands and none is
                    // wired to nothing.
                    ASSERT_EQ(e->ran.size(), 1u) << a->text().toStdString();
                    const auto data = TWordstarEditor::MenuItemData(a);
                    EXPECT_EQ(e->ran[0], data.command);
                    EXPECT_EQ(data.menu, menu);
                    // The command, menu kind and index stored in the action must lead back to this
                    // same action through MenuItem, so the key is unique.
                    EXPECT_EQ(e->MenuItem(data.command, menu, data.index), a) << a->text().toStdString();
                    // reached is indexed by the menu kind, and the loop further down treats the
                    // bar and the popup as 0 and 1.
                    reached[menu].insert(e->ran[0]);
                }
            }
            e->spyCommands = false;
            const bool plain = std::string(name) == "b.txt";
            // Every command must be reachable from both menus, except those the document kind
            // leaves out: plain text has no Import TXT, Go to page or Bold through Hide printer
            // chars, and a formatted file has no Word Wrap.
            for (int c = mcNone + 1; c < mcCount; ++c) {
                const auto command = TMenuCommand(c);
                const bool absent = plain ? (command == mcImportTxt || command == mcGotoPage ||
                                             (command >= mcBold && command <= mcHidePrinterChars))
                                          : command == mcWordWrap;
                for (int m = 0; m < 2; ++m)
                    EXPECT_EQ(reached[m].count(command), absent ? 0u : 1u) << name << " command " << c << " menu " << m;
            }
        }
    }
}

// Under the CUA map, Save shows Ctrl-S while Open keeps Ctrl-KO. The shortcut appears only in the
// text, and the action carries no key sequence.
TEST_F(MenuTest, ShortcutTextsFollowTheKeyMap)
{
    Open("a.ws", "text\r\n");
    e->KeystrokeMap = kmCUA;
    Build();
    EXPECT_EQ(e->MenuItem(mcSave, TWordstarEditor::mkBar)->text().toStdString(), "&Save  (Ctrl-S)");
    EXPECT_EQ(e->MenuItem(mcOpen, TWordstarEditor::mkPopup)->text().toStdString(), "&Open  (Ctrl-KO)");
    EXPECT_TRUE(e->MenuItem(mcSave, TWordstarEditor::mkBar)->shortcut().isEmpty());
}

} // namespace
