/*
 * Holds the fixed menu table and turns its entries into the captions that the menu builder shows.
 * The table is one constexpr array read in order: a heading row opens a top-level menu, the rows
 * up to the next heading belong to it, and Submenu and End rows nest inside it. Two placeholder
 * rows stand for the profile New items and the font items, which the builder fills in at build
 * time. The small builders fill the unused text fields with empty strings. A caption picks German
 * or English, adds the shortcut for the active keystroke map, comes out in the Windows code page
 * and turns tildes into accelerators.
 */
#include "wordstar/menu_table.h"

#include "frame/codepages.h"

#include <array>

namespace {

// A heading row's condition can hide the whole menu, as it does for the emphasis menu on plain
// text.
constexpr TMenuEntry M(const char *en, const char *de, TMenuCondition c = cdAlways)
{
    return {mrMenu, en, de, "", "", "", "", c, mcNone};
}
// A submenu row needs a matching End row; without one, the builder keeps filling the submenu until
// its menu ends.
constexpr TMenuEntry Sub(const char *en, const char *de)
{
    return {mrSubmenu, en, de, "", "", "", "", cdAlways, mcNone};
}
// An End row closes the innermost open submenu; the builder ignores an End row with none open.
constexpr TMenuEntry End() { return {mrEnd, "", "", "", "", "", "", cdAlways, mcNone}; }
// A separator can carry a condition, like the one after word wrap, which shows only for plain
// text.
constexpr TMenuEntry Sep(TMenuCondition c = cdAlways) { return {mrSeparator, "", "", "", "", "", "", c, mcNone}; }
// The first shortcut pair is the one shown with the kmWordStar keystroke map. Items made here have
// no second pair, so every map shows the same shortcut.
constexpr TMenuEntry I(TMenuCommand cmd, const char *en, const char *de, const char *wsEn = "", const char *wsDe = "",
                       TMenuCondition c = cdAlways)
{
    return {mrItem, en, de, wsEn, wsDe, "", "", c, cmd};
}
// I2 adds a second shortcut pair for keystroke maps other than kmWordStar. An empty half falls
// back to the first pair: the dot-command replace item shows Ctrl-QN in English with every map.
constexpr TMenuEntry I2(TMenuCommand cmd, const char *en, const char *de, const char *wsEn, const char *wsDe,
                        const char *secondEn, const char *secondDe)
{
    return {mrItem, en, de, wsEn, wsDe, secondEn, secondDe, cdAlways, cmd};
}

// The shortcut texts are as the user has always read them, oddities kept
// ("Ctrl+QF", the German "Strng-R" under both Replace items).
constexpr auto kTable = std::to_array<TMenuEntry>({
    M("~File", "~Datei"),
    Sub("~New", "~Neu"),
    {mrNewItems, "", "", "", "", "", "", cdAlways, mcNewProfile},
    End(),
    I(mcNewEmptyFile, "New ~empty file", "Neue ~leere Datei"),
    I2(mcAdditionalWindow, "~Additional Window", "~Weiteres Fenster", "Ctrl-QW", "Strng-QW", "Ctrl-W", "Strng-W"),
    I(mcOpen, "~Open", "~Öffnen", "Ctrl-KO", "Strng-KO"),
    I(mcImportTxt, "~Import TXT", "~Importiere TXT", "", "", cdNotPlainText),
    Sep(),
    I2(mcSave, "~Save", "~Sichern", "Ctrl-KS", "Strng-KS", "Ctrl-S", "Strng-S"),
    I(mcSaveRunFormatter, "Save, run ~Quillery", "Sichern, ~Quillery", "Ctrl-KF", "Strng-KF", cdFormatterLink),
    I(mcSaveAs, "Save ~as", "Sichern ~unter", "Ctrl-KA", "Strng-KA"),
    I(mcExport, "~Export TXT/RTF/HTML", "~Export TXT/RTF/HTML"),
    Sep(),
    I(mcJumpWsFmt, "~Jump betw. WS and FMT", "S~pringe zw. WS und FMT", "Dblclick", "Doppelklick", cdFormatterLink),
    I(mcLetGoWriteAccess, "Let ~go write access", "Schreibrecht ~abgeben"),
    Sep(),
    I(mcExit, "E~xit", "~Beenden", "Ctrl-KQ", "Strng-KQ"),

    M("~Edit", "~Editieren"),
    I(mcUndo, "~Undo", "~Widerrufen", "Ctrl-Bksp", "Strng-Rück"),
    I(mcRedo, "~Redo", "Widerr. ~rückg.", "Shift-Ctrl-Bksp", "Ums-Strng-Rück"),
    Sep(),
    I(mcCut, "Cu~t", "A~usschneiden", "Shift-Del", "Umsch-Entf"),
    I(mcCopy, "~Copy", "~Kopieren", "Ctrl-Ins", "Strng-Einf"),
    I(mcPaste, "~Paste", "~Einfügen", "Shift-Ins", "Umsch-Einf"),
    I(mcDelete, "~Delete", "~Löschen", "Del", "Entf"),
    I(mcSelectAll, "Select ~all", "~Alles auswählen", "Ctrl-KG", "Strng-KG"),
    I(mcColumnBlock, "Column ~block", "Spalten~block", "Ctrl-KN", "Strng-KN"),
    Sep(),
    I2(mcFind, "~Find", "~Suchen", "Ctrl+QF", "Strng-QF", "Ctrl-F", "Strng-F"),
    Sub("Rep~lace", "Aus~tauschen"),
    I2(mcReplaceText, "in running ~text only", "nur in Fließ~text", "Ctrl-QA", "Strng-QA", "Ctrl-R", "Strng-R"),
    I2(mcReplaceDot, "in ~dot commands only", "nur in ~Punktbefehlen", "Ctrl-QN", "Strng-QN", "", "Strng-R"),
    End(),
    I2(mcFindAgain, "F~ind/replace again", "Suchen/aust. w~iederh.", "Ctrl-L", "Strng-L", "Ctrl-N", "Strng-N"),
    I(mcLocateEdit, "L~ocate String Dialog", "Suchwort~markierung", "Ctrl-OF", "Strng-OF"),
    Sep(),
    I(mcGotoParagraph, "~Go to paragraph", "~Gehe zu Absatz", "Ctrl-QH", "Strng-QH"),
    I(mcGotoPage, "Go to page", "Gehe zu Seite", "Ctrl-QI", "Strng-QI", cdUnwrapped),

    M("~Window", "~Fenster"),
    I(mcCtrlKeysWindow, "Ctrl ~Keys overview", "Strng-~Befehle Übersicht", "Ctrl-J", "Strng-J"),
    Sep(),
    I(mcShowContents, "Show ~Contents", "~Inhalt anzeigen", "Ctrl-OC", "Strng-OC"),
    I(mcContentsChapter, "C~ontents, Current Chapter", "Inhalt aktuelles ~Kapitel", "Ctrl-OI", "Strng-OI"),
    I(mcLocateWindow, "~Locate String Dialog", "Suchwort~markierung", "Ctrl-OF", "Strng-OF"),
    I(mcPageDialog, "~Page Dialog", "~Seitendialog", "Ctrl-QI", "Strng-QI"),
    I(mcTranslationDialog, "~Translation Dialog", "~Übersetzungs-Dialog", "Ctrl-OV", "Strng-OV"),
    I(mcIfConditions, "~Choosing if conditions", "~If-Bedingungen setzen", "Ctrl-OK", "Strng-OK"),
    I(mcUndoScrollbar, "~Undo Scrollbar", "~Undo-Schieberegler", "Ctrl-OU", "Strng-OU"),
    I(mcFunctionKeys, "~Function Keys", "~Funktionstasten", "ESC", "ESC"),
    Sep(),
    I(mcSettingsWindow, "Morvel ~Settings", "Morvel ~Einstellungen", "Ctrl-OO", "Strng-OO"),

    M("~Special Fct", "~Sonderfkt"),
    I(mcReformatAll, "Reformat ~All", "Alles ~neu formatieren", "Ctrl-OQ", "Strng-OQ"),
    I(mcFormatParagraph, "Format ~Paragraph", "~Absatz formatieren", "Ctrl-B", "Strng-B"),
    Sep(),
    I(mcBubbleTranslation, "~Bubble Translation", "Sprechblasen-~Übersetzung", "Ctrl-OT", "Strng-OT"),
    I(mcUnusedChars, "Show ~unused special characters", "~Zeige nicht benutzte Sonderzeichen"),
    I(mcCharMap, "~Char map", "Z~eichensatztabelle", "Ctrl-OJ", "Strng-OJ"),
    Sep(),
    I(mcSoftHardToggle, "~Replace Soft<->Hardreturn", "Soft<->Hardreturn ~umwandeln", "Ctrl-OW", "Strng-OW"),
    I(mcQuestionableReturn, "Go to ~questionable Hardreturn", "suche ~fragwürdigen Hardreturn", "Ctrl-OS",
      "Strng-OS"),
    I(mcSoftToHard, "Document/block Soft->~Hardreturn", "Dokument/Block Soft->~Hardreturn"),
    I(mcHardToSoft, "Document/block Hard->~Softreturn", "Dokument/Block Hard->~Softreturn"),
    Sep(),
    I(mcCountChars, "~Calc number of chars in document/block", "Dokument/Block Anzahl ~Buchstaben", "Ctrl-OZ",
      "Strng-OZ"),

    M("~Options", "~Optionen"),
    I(mcWordWrap, "~Word Wrap", "~Zeilenumbruch", "", "", cdPlainTextOnly),
    Sep(cdPlainTextOnly),
    I(mcMenuBar, "~Menu Bar", "~Menüleiste", "Ctrl-OM", "Strng-OM"),
    I(mcWindowsPopup, "~Windows-like popup", "Popupmenü ~Windows-like", "Ctrl-OP", "Strng-OP"),
    Sep(),
    I(mcDarkBackground, "~Dark background", "~Dunkler Hintergrund", "Ctrl-ON", "Strng-ON"),
    I(mcForegroundColour, "~Foreground Color", "~Vordergrundfarbe"),
    I(mcBackgroundColour, "~Background Color", "~Hintergrundfarbe"),
    Sub("Select F~ont", "~Schrift auswählen"),
    I(mcFontNext, "~next (\"Enlarge\")", "~nächste", "Ctrl-OE", "Strng-OE"),
    I(mcFontPrevious, "~last (\"Reduce\")", "~vorherige", "Ctrl-OR", "Strng-OR"),
    I(mcOtherFont, "~Other Font", "~Weitere Schrift"),
    I(mcHelpFonts, "~Help Fonts", "~Hilfe Schriften"),
    Sep(),
    {mrFontItems, "", "", "", "", "", "", cdAlways, mcFont},
    End(),
    Sep(),
    Sub("~Language", "S~prache"),
    I(mcGerman, "~german", "~deutsch"),
    I(mcEnglish, "~english", "~englisch"),
    End(),
    I(mcSettingsOptions, "Morvel ~Settings", "Morvel ~Einstellungen", "Ctrl-OO", "Strng-OO"),

    M("Em~phasize", "Her~vorheben", cdNotPlainText),
    I(mcBold, "~Bold", "~Fett", "Ctrl-PB", "Strng-PB"),
    I(mcUnderline, "~Underline", "~Unterstreichen", "Ctrl-PS", "Strng-PS"),
    I(mcItalic, "~Italic", "~Kursiv", "Ctrl-PY", "Strng-PY"),
    I(mcBoldItalic, "B~old+Italic", "F~ettkursiv", "Ctrl-PBPY", "Strng-PBPY"),
    I(mcSuperscript, "~Superscript", "~Hochgestellt", "Ctrl-PT", "Strng-PT"),
    I(mcSubscript, "S~ubscript", "~Tiefgestellt", "Ctrl-PV", "Strng-PV"),
    Sep(),
    I(mcRight, "~Right-orientated", "~Rechtsbündig", "Ctrl-PZ", "Strng-PZ"),
    I(mcCentered, "~Centered", "~Zentriert", "Ctrl-PK", "Strng-PK"),
    I(mcAlternateFont, "~Alternate Font", "~Alternat. Schrift", "Ctrl-PA", "Strng-PA"),
    Sep(),
    I(mcHidePrinterChars, "~Hide printer chars ", "~Steuerz. nicht anz.", "Ctrl-OD", "Strng-OD"),

    M("Spell ~Check", "~Wortprüfung"),
    I(mcSpellEnabled, "~enabled", "~aktiviert", "Ctrl-QL", "Strng-QL"),
    I(mcSpellNext, "Search ~next wrong word", "~Springe zu nächstem falschen Wort", "Ctrl-L", "Strng-L"),
    I(mcAbsorbToCursor, "~Absorb into dictionary up to cursor", "~Bis Cursor in Wörterbuch aufnehmen", "Ctrl-QO",
      "Strng-QO"),
    Sep(),
    I(mcAbsorbFile, "Absorb current ~file to dictionary", "A~ktuelle Datei in Wörterbuch aufnehmen"),
    I(mcRemoveWord, "~Remove single word from dictionary", "Einzelnes ~Wort aus Wörterbuch streichen"),
    I(mcImportDictionary, "~Import external dictionary", "Externes Wörterbuch ~importieren"),

    M("~Help", "~Hilfe"),
    I(mcHelpContents, "~Contents", "~Inhaltsverzeichnis"),
    I(mcHelpIndex, "~Index", "Inde~x"),
    Sep(),
    I(mcCtrlKeysHelp, "Ctrl ~Keys overview", "Strng-~Befehle Übersicht", "Ctrl-J", "Strng-J"),
    I(mcDotCommand, "~Dot command", "~Punktbefehl", "dblclick", "Doppelklick", cdFormatterLink),
    I(mcDoubleclickHelp, "D~oubleclick into Editor", "~Doppelklick in Editor", "", "", cdFormatterLink),
    Sep(),
    I(mcReadme, "~Readme.txt", "~Liesmich.txt"),
    I(mcAbout, "~About", "P~rogramminfo"),
});

// Table strings are UTF-8 source text, while captions are put together in the Windows code page;
// CaptionText in the builder converts them back for Qt.
std::string Cp1252(const char *utf8)
{
    return UTF8ToCP1252Short(utf8);
}

} // namespace

std::span<const TMenuEntry> MenuTable()
{
    // The span refers to the static table, so it stays valid for the whole run.
    return kTable;
}

bool IsEditMenuRow(const TMenuEntry &Entry)
{
    // The Edit menu is found by its English caption, not by position, so it is recognised
    // whichever language is shown.
    return Entry.row == mrMenu && std::string_view(Entry.english) == "~Edit";
}

std::string MenuCaption(const std::string &German, const std::string &English, int Language)
{
    // Language 1, or an empty English text, selects the German text; any other value shows
    // English.
    const std::string &chosen = Language == 1 || English.empty() ? German : English;
    std::string caption;
    // This reserves room for a few doubled ampersands; the string grows beyond that as needed.
    caption.reserve(chosen.size() + 4);
    // Example: "~Save & quit" becomes "&Save && quit". The tilde marks the accelerator, and a
    // literal ampersand is doubled so Qt shows it as text.
    for (const char c : chosen) {
        if (c == '&')
            caption += "&&";
        else if (c == '~')
            caption += '&';
        else
            caption += c;
    }
    // Everything from the first '#' on, the '#' included, is cut from the caption.
    const std::size_t hash = caption.find('#');
    if (hash != std::string::npos)
        caption.erase(hash);
    return caption;
}

std::string MenuShortcut(const TMenuEntry &Entry, int Language, bool WordStarMap)
{
    const bool german = Language == 1;
    // Example for the Save item in English: with the kmWordStar map it shows "Ctrl-KS", and with
    // any other map the second pair gives "Ctrl-S".
    const char *second = german ? Entry.secondGerman : Entry.secondEnglish;
    if (!WordStarMap && *second)
        return Cp1252(second);
    return Cp1252(german ? Entry.shortcutGerman : Entry.shortcutEnglish);
}

std::string MenuRowCaption(const TMenuEntry &Entry, int Language, bool WordStarMap)
{
    const std::string shortcut = MenuShortcut(Entry, Language, WordStarMap);
    // The shortcut follows in parentheses after two spaces, on both language texts before one is
    // chosen: "~Save  (Ctrl-KS)" becomes "&Save  (Ctrl-KS)".
    const std::string suffix = shortcut.empty() ? std::string() : "  (" + shortcut + ")";
    // A row without English text passes an empty English caption, and MenuCaption then falls back
    // to German.
    const std::string english = *Entry.english ? Cp1252(Entry.english) + suffix : std::string();
    return MenuCaption(Cp1252(Entry.german) + suffix, english, Language);
}

std::string NewItemExtension(std::string_view Extensions)
{
    // Only the first extension of the list counts, up to a comma or a parenthesis: "txt,asc" gives
    // "txt", and a list with neither is taken whole.
    return std::string(Extensions.substr(0, Extensions.find_first_of(",(")));
}

std::optional<std::string> NewItemText(const std::string &Description, std::string_view Extensions)
{
    // A profile with no extensions gets no New item.
    if (Extensions.empty())
        return std::nullopt;
    return Description + " (" + NewItemExtension(Extensions) + ")";
}

std::string FontItemText(int32_t Number, bool Ansi, const std::string &Description)
{
    // The number, a space, then the description: number 3 with an ANSI font and description "Mono"
    // gives "3 Mono". Fonts that are not ANSI get a fixed marker between the number and the
    // description.
    return std::to_string(Number) + " " + (Ansi ? "" : "IBM ") + Description;
}
