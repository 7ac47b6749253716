// The captions of the settings notebook in the current language. Each page
// and the top row together use every accelerator letter once.
#include "dialogs/settings_dialog.h"

#include "dialogs/stored_width_validator.h"
#include "frame/helpers.h"
#include "frame/radio_group.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A hint in the current language (code page 1252, "\n" breaks the line).
QString LangHint(const std::string &german, const std::string &english)
{
    // LangShort picks the German or English byte string, and FromCp1252 decodes it. A "\n"
    // therefore breaks the tooltip line, and "~" or "&" are shown as typed.
    return FromCp1252(LangShort(german, english));
}

// Captions and tooltip hints of one notebook tab, German first.
struct PageText {
    const char *germanCaption;
    const char *englishCaption;
    const char *germanHint;
    const char *englishHint;
};

// Entry i sets the caption and tooltip of tab i in ApplyLanguage, so the order must match the tabs
// of TabbedNotebook1. The loop there assumes exactly these eight entries.
const PageText kNotebookPages[8] = {
    {"Datei", "File", "Dateiformat,\nunformatiert/formatiert", "File format, unformatted/formatted"},
    {"Umbruch", "Wrap", "Verhalten von Morvel bei\nFormatierung, Cursorbewegung",
     "formatting and cursor movement behavior"},
    {"Speichern", "Save", "\xD6" "ffnen, Sichern,\nSchreiberecht", "Opening, Saving, Write Access"},
    {"Feeling", "Feeling", "Pers\xF6nliche,\ngeschmacksabh\xE4ngige\nEinstellungen",
     "Individual Editor \"Feeling\" settings"},
    {"Wort", "dict", "Wortpr\xFC" "fung, \xDC" "bersetzung", "Spell Checking"},
    {"sonst", "misc", "sonstiges", "miscellaneous settings"},
    {"Highlt", "Highlt", "Syntax-Highlightning", "Syntax-Highlightning"},
    {"WS", "WS", "Wordstar, Tarn&Vale", "Wordstar, Tarn&Vale"},
};

// The classes of the first highlighting list (bit i = item i).
const char *const kClassCaptionsA[12][2] = {
    {"Umschaltzeichen", "Toggles"},
    {"zwischen Umschaltzeichen", "between Toggles"},
    {"Punktbefehle", "Dot commands"},
    {"Kommentarzeilen", "comment lines"},
    {"\xDC" "berschrift", "heading"},
    {"Stichworte", "index entries"},
    {"If-Bed.-Ebenen Hintergrund", "If cond. level background"},
    {"WS formatiert Seitenumbruch", "WS formatted page break"},
    {"WS f. flie\xDF" "ender Hintergrund", "WS f. floating background"},
    {"^S Unterstreichung darstellen", "^S show underlined font"},
    {"^B Fettdruck darstellen", "^B show bold font"},
    {"^Y Kursivdruck darstellen", "^Y show italic font"},
};
// The classes of the second highlighting list, filled into CheckListBox2.
const char *const kClassCaptionsB[4][2] = {
    {"<HTML Befehle>", "<HTML commands>"},
    {"<\"HTML Texte\" in Befehlen>", "<\"HTML Text\" in commands>"},
    {"&auml; Sonderzeichen", "&xxx; special chars"},
    {"> E-Mail Quotes", "> E-Mail Quotes"},
};

// N is deduced from the table, so the number of items follows the table's length with no separate
// count to keep in step.
template <std::size_t N>
void FillClasses(QListWidget *list, const char *const (&texts)[N][2])
{
    // Clearing first lets the lists be refilled without adding a second set of items.
    list->clear();
    for (const auto &text : texts) {
        // Passing the list as the parent adds the item to the list, and the list then owns it.
        auto *item = new QListWidgetItem(LangHint(text[0], text[1]), list);
        // The checkable flag is added to the item's existing flags rather than replacing them.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every item starts unchecked, so saved check states have to be applied after the lists
        // are filled.
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace

// Sets every visible text of the settings window in the current language. In Lang texts "~" marks
// the accelerator, and across each tab and the top row every accelerator letter is used once.
// Adding a caption therefore needs a letter that is still free there.
void TForm9::ApplyLanguage()
{
    setWindowTitle(Lang("Morvel Einstellungen (separat pro Datei-Endung)", "Morvel settings (dependent on file ext.)"));
    Button1->setText(Lang("~neu", "~new"));
    // "OK" reads the same in both languages, so it skips Lang.
    Button2->setText(QStringLiteral("OK"));
    Button3->setText(Lang("verwerfen", "Cancel"));
    for (int i = 0; i < 8; ++i) {
        const PageText &page = kNotebookPages[i];
        TabbedNotebook1->setTabText(i, Lang(page.germanCaption, page.englishCaption));
        // Hints go through LangHint, so their "\n" breaks the tooltip into lines.
        TabbedNotebook1->setTabToolTip(i, LangHint(page.germanHint, page.englishHint));
    }

    Label11->setText(Lang("~Beschreibung des Dateityps", "~Description of File Type"));
    // SetItems replaces the group's items. The order of the texts is the order of the radio
    // buttons.
    RadioGroup1->SetItems({Lang("Wordstar 4/5 unformatiert", "Wordstar 4-7 unformatted"),
                           Lang("Wordstar 4/5 formatiert", "Wordstar 4-7 formatted"),
                           Lang("ASCII mit Umbruch", "ASCII with word wrap"),
                           Lang("ASCII ohne Umbruch", "ASCII no word wrap"),
                           Lang("ASCII mit Umbruch (IBM CP)", "ASCII with word wrap (IBM CP)"),
                           Lang("ASCII ohne Umbruch (IBM CP)", "ASCII no word wrap (IBM CP)")});
    CheckBox1->setText(Lang("~Standard-Einstellung f\xFCr sonstige Datei-Endungen",
                            "Default setting for ~other file types"));
    CheckBox6->setText(Lang("Standard-Dateityp f\xFCr Dialog \"Datei ~\xD6" "ffnen\"",
                            "Default file type for Open ~File dialog"));
    CheckBox12->setText(Lang("WS-~Tabs unterscheiden", "distinguish WS ~Tabs"));
    CheckBox15->setText(Lang("~Gemischte Schneezeichen", "~mixed snow chars in WS5-7"));

    RadioGroup2->setTitle(Lang("~Zeilenumbruch", "~word wrapping"));
    // The delay below applies to the time-delayed wrapping choice. Its label gives the unit in
    // quarter seconds, so 4 stands for one second.
    RadioGroup2->SetItems({Lang("zeitverz\xF6gert", "with time delay"), Lang("nach jeder Taste", "after every keypress"),
                           Lang("nur manuell (^B)", "only by hand (^B)"), Lang("gar nicht", "not at all")});
    // A value of 2 here means half a second, and 6 means one and a half seconds.
    Label1->setText(Lang("~Verz\xF6gerung in Viertelsekunden", "~delay in quarter seconds"));
    CheckBox3->setText(Lang("~Cursor links/rechts folgt dem Text (= Standardwert von ^OX)",
                            "~Cursor left/right always in text area (= default setting of ^OX)"));
    RadioGroup5->setTitle(Lang("~Horizontale Scrollbar", "~Horizontal Scrollbar"));
    RadioGroup5->SetItems({Lang("abh\xE4ngig von Formatierung ein/aus", "dependent on formatting on/off"),
                           Lang("dauerhaft ein", "permanently on"), Lang("dauerhaft aus", "permanently off")});

    RadioGroup4->setTitle(Lang("Morvel ~starten ohne Parameter", "~starting Morvel without parameter"));
    RadioGroup4->SetItems({Lang("Datei \xF6" "ffnen Dialog anzeigen", "show file open dialog"),
                           Lang("Leeren Editor \xF6" "ffnen", "open empty editor")});
    CheckBox2->setText(Lang("Datei auf nur ~Lesen stellen wenn ge\xF6" "ffnet (f\xFCr Workgroups)",
                            "when opening, set file to ~read only (for workgroups)"));
    CheckBox9->setText(Lang("wenn e~xtern geschrieben, Inhalt von Morvel aktualisieren",
                            "r~efresh Morvel if file was written by an external editor"));
    CheckBox10->setText(Lang("Bei Dateiformat WS keine weichen Ret~urns schreiben",
                             "do not write Soft Returns in ~WS files"));
    CheckBox7->setText(Lang("bei ~Verlassen sichern ohne R\xFC" "ckfrage", "if ~close, save without querying"));
    // "Backup" is the same word in both languages, so it is given directly.
    GroupBox1->setTitle(QStringLiteral("Backup"));
    CheckBox5->setText(Lang("~aktiv", "en~abled"));
    // Label2, Label3 and Label4 form a single sentence around the backup fields. Their parts must
    // stay in this order in both languages.
    Label2->setText(Lang("na~ch", "af~ter"));
    Label3->setText(Lang("Sek ~wenn", "sec ~if"));
    Label4->setText(Lang("Sek keine Taste gedr\xFC" "ckt", "sec no key pressed"));
    Label5->setText(Lang("~Dateiname", "~Filename"));
    // This label only points to another tab and carries no accelerator.
    Label25->setText(Lang("(lege BAK Dateien beim Sichern an -> Seite Feeling)",
                          "(Create *.BAK files when saving -> Page Feeling)"));

    Label6->setText(Lang("Name der ~Wortpr\xFC" "fungs-Datei", "Name of ~spell checking file"));
    Label7->setText(Lang("a~bzuschneidende Endungen", "~cutted endings"));
    // Button4 and Button5 carry the language names for the spell checking defaults.
    Button4->setText(Lang("Standard de~utsch", "default ~german"));
    Button5->setText(Lang("~englisch", "~english"));
    Label16->setText(Lang("Name der \xDC" "bersetzungs-Datei f\xFCr S~prechblasen-\xDC" "bersetzung",
                          "Name of translation file for ~bubble translation"));
    // Each of the two translation files has its own label with its own accelerator letter.
    CheckBox11->setText(Lang("\xDC" "bersetzung (^OT) standardm\xE4\xDFig ~aktiv", "~translation enabled (^OT) by default"));
    Label17->setText(Lang("Name der \xDC" "bersetzungs-Datei f\xFCr ~Dialog-\xDC" "bersetzung",
                          "Name of translation file for ~dialog translation"));

    CheckBox14->setText(Lang("~Quillery-bezogene Sprechblasenhilfe", "~Quillery-related bubble help"));
    Label8->setText(Lang("max. Schritte f\xFCr ~Undo", "max ~Undo steps"));
    RadioGroup3->setTitle(Lang("Wort rechts von Cursorpos ~l\xF6schen (^T)", "~delete word right from cursor (^T)"));
    // The three choices for ^T go from the narrowest stopping rule to the widest, ending with the
    // one that also corrects spaces.
    RadioGroup3->SetItems({Lang("bis Leertaste", "up to SPACE"),
                           Lang("bis Leertaste oder Satzzeichen", "up to SPACE or . , : ; ! ?"),
                           Lang("bis Leer oder Satzz., mit Leerzeichen-Korrektur", "up to SPACE or . , auto correct spaces")});
    // Also in quarter seconds, so 8 waits two seconds before the Ctrl menu opens.
    Label13->setText(Lang("~Zeit bis Strng-Men\xFC in Viertelsekunden", "Ctrl ~Menu time delay in quarter seconds"));
    Label24->setText(Lang("Maus~rad-Sensivit\xE4t", "mouse ~wheel sensivity"));
    // The group title and the checkbox inside it carry different accelerator letters.
    GroupBox2->setTitle(Lang("~Gro\xDF" "e Cursor-Markierung bei Cursorstillstand", "Cursor ~Highlightning when editor idle"));
    CheckBox13->setText(Lang("a~ktiviert", "~enabled"));
    Label18->setText(Lang("Zeit~punkt des Erscheinens in sec", "d~ate of appearance in sec"));

    // CheckBox4 switches highlighting as a whole, and the class lists filled by fillClassLists
    // choose its parts.
    CheckBox4->setText(Lang("~Syntax-Highlightning aktiv", "~Syntax-Highlightning enabled"));
    Label9->setText(Lang("~Wordstar, Loomcraft, Quillery", "~Wordstar, Loomcraft, Quillery"));
    Label10->setText(Lang("~HTML, sonstige", "~HTML, misc."));
    Label12->setText(Lang("S~tichw.zeichen", "~Index char"));
    CheckBox8->setText(Lang("~rechteste Spalte zeigt Zeilentyp", "~rightmost column shows type of line"));
    Label14->setText(Lang("~Umschaltz.", "~Toggles"));
    Label15->setText(Lang("Sonder~zeich.", "s~pec. chars"));

    GroupBox3->setTitle(Lang("Punktbefehl-Standardwerte f\xFCr Seitenumbruch-Z\xE4hlung",
                             "Dot command defaults (for calculating page breaks)"));
    // These labels bypass Lang and use Qt's own "&" marker directly, so ".&PL" shows ".PL" with P
    // as its accelerator.
    Label19->setText(QStringLiteral(".&PL"));
    Label20->setText(QStringLiteral(".M&T"));
    Label21->setText(QStringLiteral(".M&B"));
    Label23->setText(QStringLiteral(".&LH"));
    Label22->setText(Lang("~Voller Dateiname des Quillery Programms", "~full filename of Quillery executable"));
    // Runs after every caption is set, as the last step of ApplyLanguage.
    setTabOrderOfControls();
}

// Refills both class lists from their tables, which also leaves every class unchecked.
void TForm9::fillClassLists()
{
    FillClasses(CheckListBox1, kClassCaptionsA);
    FillClasses(CheckListBox2, kClassCaptionsB);
}
