// The menu tree of a document window as one table of data, and the pure rules
// that turn its rows into captions: the language, the accelerator mark, the
// shortcut text that follows the key map, and the items made from the
// profiles and the screen-font list. No Qt here: captions are code page 1252.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One command per menu item; an item that stands in two menus of the tree
// (Locate, Ctrl keys, Settings, page) has a command of its own in each, so
// that every item has its own pair of references.
enum TMenuCommand : int {
    mcNone,
    // File
    mcNewProfile, // one item per profile; the item's index is the profile
    mcNewEmptyFile,
    mcAdditionalWindow,
    mcOpen,
    mcImportTxt,
    mcSave,
    mcSaveRunFormatter,
    mcSaveAs,
    mcExport,
    mcJumpWsFmt,
    mcLetGoWriteAccess,
    mcExit,
    // Edit
    mcUndo,
    mcRedo,
    mcCut,
    mcCopy,
    mcPaste,
    mcDelete,
    mcSelectAll,
    mcColumnBlock,
    mcFind,
    mcReplaceText,
    mcReplaceDot,
    mcFindAgain,
    mcLocateEdit,
    mcGotoParagraph,
    mcGotoPage,
    // Window
    mcCtrlKeysWindow,
    mcShowContents,
    mcContentsChapter,
    mcLocateWindow,
    mcPageDialog,
    mcTranslationDialog,
    mcIfConditions,
    mcUndoScrollbar,
    mcFunctionKeys,
    mcSettingsWindow,
    // Special functions
    mcReformatAll,
    mcFormatParagraph,
    mcBubbleTranslation,
    mcUnusedChars,
    mcCharMap,
    mcSoftHardToggle,
    mcQuestionableReturn,
    mcSoftToHard,
    mcHardToSoft,
    mcCountChars,
    // Options
    mcWordWrap,
    mcMenuBar,
    mcWindowsPopup,
    mcDarkBackground,
    mcForegroundColour,
    mcBackgroundColour,
    mcFontNext,
    mcFontPrevious,
    mcOtherFont,
    mcHelpFonts,
    mcFont, // one item per screen font; the item's index is the font's number
    mcGerman,
    mcEnglish,
    mcSettingsOptions,
    // Emphasize
    mcBold,
    mcUnderline,
    mcItalic,
    mcBoldItalic,
    mcSuperscript,
    mcSubscript,
    mcRight,
    mcCentered,
    mcAlternateFont,
    mcHidePrinterChars,
    // Spell check
    mcSpellEnabled,
    mcSpellNext,
    mcAbsorbToCursor,
    mcAbsorbFile,
    mcRemoveWord,
    mcImportDictionary,
    // Help
    mcHelpContents,
    mcHelpIndex,
    mcCtrlKeysHelp,
    mcDotCommand,
    mcDoubleclickHelp,
    mcReadme,
    mcAbout,
    mcCount
};

// What a row of the tree is.
enum TMenuRow : uint8_t {
    mrMenu,       // a top-level menu; its rows follow until the next one
    mrSubmenu,    // a submenu under the current menu, up to its mrEnd
    mrEnd,        // closes the submenu
    mrItem,       // an item that runs its command
    mrSeparator,
    mrNewItems,   // the items of the profiles with an extension list
    mrFontItems,  // the items of the screen fonts
};

// When a row is built.
enum TMenuCondition : uint8_t {
    cdAlways,
    cdNotPlainText,    // not in a plain text document
    cdFormatterLink,   // the formatter link is usable
    cdPlainTextOnly,   // only in a plain text document
    cdUnwrapped,       // the document keeps its lines (a formatted kind)
};

// Captions and shortcut texts in UTF-8 (the table reads as the user sees it);
// MenuRowCaption turns them into code page 1252.
struct TMenuEntry {
    TMenuRow row;
    const char *english;
    const char *german;
    const char *shortcutEnglish;  // with the WordStar key map; "" none
    const char *shortcutGerman;
    const char *secondEnglish;    // with any other key map; "" none
    const char *secondGerman;
    TMenuCondition condition;
    TMenuCommand command;
};

// The whole tree, top-level menus in order.
std::span<const TMenuEntry> MenuTable();

// The top-level row of the Edit menu, left out of the Windows-like popup.
bool IsEditMenuRow(const TMenuEntry &Entry);

// The caption of one item (code page 1252 in and out): an empty English text
// takes the German one; the language's text is chosen (1 German); a literal
// '&' is doubled, then every '~' becomes the accelerator mark '&'; from the
// first '#' on the text is cut.
std::string MenuCaption(const std::string &German, const std::string &English, int Language);

// The shortcut text a row shows (code page 1252): the second shortcut of the
// language when the key map is not the WordStar map and the row has one, else
// the WordStar shortcut; empty when the row has none.
std::string MenuShortcut(const TMenuEntry &Entry, int Language, bool WordStarMap);

// The caption of a row as the menu shows it: its text and, when it has a
// shortcut, "  (" shortcut ")" appended before the caption rule runs.
std::string MenuRowCaption(const TMenuEntry &Entry, int Language, bool WordStarMap);

// The first extension of a profile's list: the text before its first ',' or
// '(' (the whole list when it has neither).
std::string NewItemExtension(std::string_view Extensions);
// "Description (FIRSTEXT)", or nothing when the list is empty.
std::optional<std::string> NewItemText(const std::string &Description, std::string_view Extensions);
// "n [IBM ]description" of screen font n.
std::string FontItemText(int32_t Number, bool Ansi, const std::string &Description);

// The most screen fonts the Select Font menu lists.
inline constexpr int kMaxFontItems = 200;
// The profiles the New menu may list.
inline constexpr int kNewItemCount = 20;
