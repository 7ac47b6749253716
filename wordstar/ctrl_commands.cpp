/*
 * Holds the Ctrl command list as a table of rows in display order. Each row carries its keys, a
 * command code, and an English and a German text. The table is rendered in two ways: as one text
 * line per row, and as the whole overview in file form. The file is either plain text or a
 * WordStar document. In the WordStar form FileText converts every text to the DOS code page and
 * escapes its high bytes, and heading lines are wrapped in the bold byte. SplitCtrlCommand
 * separately turns a command code into a key and the prefix state that key joins.
 */
#include "wordstar/ctrl_commands.h"

#include "frame/codepages.h"

#include <array>

namespace {

// The order is what the overview shows: each heading row, with code 0, comes right before its
// two-key commands, and the one-letter commands follow last. A hex escape runs on through every
// following hex digit. So wherever the next letter is one of a to f, the literal is split into two
// adjacent pieces that join into one string. Without the split the escape would swallow that
// letter.
constexpr CtrlCommandRow kRows[] = {
    {"K", 0, "Block and File Menu", "Block- und Dateimen\xFC"},
    {"KA", CtrlK('A'), "* File - Save As", "* Datei - Sichern Als"},
    {"KB", CtrlK('B'), "mark block begin", "Blockanfang markieren"},
    {"KC", CtrlK('C'), "copy block to cursor position", "Block an Cursorposition kopieren"},
    {"KD", CtrlK('D'), "save file and exit", "Datei speichern und beenden"},
    {"KE", CtrlK('E'), "mark block end", "Blockende markieren"},
    {"KF", CtrlK('F'), "* save and run Quillery", "* Sichern, Quillery aufrufen"},
    {"KG", CtrlK('G'), "select all (global)", "alles (global) markieren"},
    {"KH", CtrlK('H'), "hide/restore block", "Block verstecken/wiederherstellen"},
    {"KI", CtrlK('I'), "move block right (normal spaces)", "Block nach rechts r\xFC" "cken (normale Leerzeichen)"},
    {"KJ", CtrlK('J'), "block in uppercase letters", "Block in Gro\xDF" "buchstaben"},
    {"KK", CtrlK('K'), "mark block end", "Blockende markieren"},
    {"KL", CtrlK('L'), "mark line as block", "Zeile als Block markieren"},
    {"KM", CtrlK('M'), "block to comment lines", "Block auskommentieren"},
    {"KN", CtrlK('N'), "column block mode on/off", "Spaltenblock ein/aus"},
    {"KO", CtrlK('O'), "* File - Open", "* Datei - \xD6" "ffnen"},
    {"KP", CtrlK('P'), "* insert .CP related to marked block", "* f\xFCge .CP f\xFCr markierten Block ein"},
    {"KQ", CtrlK('Q'), "exit with query \"save yes/no\"", "beenden mit R\xFC" "ckfrage \"speichern ja/nein\""},
    {"KR", CtrlK('R'), "read block from file", "lese Block aus Datei"},
    {"KS", CtrlK('S'), "save file", "Datei sichern"},
    {"KT", CtrlK('T'), "mark word", "Wort markieren"},
    {"KU", CtrlK('U'), "move block left (normal spaces)", "Block nach links r\xFC" "cken (normale Leerzeichen)"},
    {"KV", CtrlK('V'), "move block to cursor position", "Block an Cursorposition verschieben"},
    {"KW", CtrlK('W'), "write block to file", "schreibe Block in Datei"},
    {"KX", CtrlK('X'), "save file and exit", "Datei speichern und beenden"},
    {"KY", CtrlK('Y'), "delete block", "Block l\xF6schen"},
    {"KZ", CtrlK('Z'), "block in lowercase letters", "Block in Kleinbuchstaben"},
    {"K0", CtrlK('0'), "set bookmark 0 (up to 9 available)", "Lesezeichen 0 setzen (bis 9 m\xF6glich)"},
    {"Q", 0, "Quick Menu", "Quick-Men\xFC"},
    {"QA", CtrlQ('A'), "Search/Replace in running text", "Suchen/Austauschen in Flie\xDFtext"},
    {"QB", CtrlQ('B'), "go to block begin", "Springe zu Blockbeginn"},
    {"QC", CtrlQ('C'), "go to end of document", "Springe zu Dokument-Ende"},
    {"QD", CtrlQ('D'), "cursor to end of line", "Cursor zum Zeilenende"},
    {"QE", CtrlQ('E'), "go to window top", "Springe zu oberen Fensterrand"},
    {"QF", CtrlQ('F'), "Search Dialog", "Such-Dialog"},
    {"QG", CtrlQ('G'), "incremental search by title bar", "schrittweises Suchen \xFC" "ber Titelzeile"},
    {"QH", CtrlQ('H'), "* Paragraph Dialog", "* Absatz-Dialog"},
    {"QI", CtrlQ('I'), "* Page Dialog (only formatted file)", "* Seiten-Dialog (nur formatierte Datei)"},
    {"QJ", CtrlQ('J'), "word in uppercase letters", "Wort in Gro\xDF" "buchstaben"},
    {"QK", CtrlQ('K'), "go to block end", "Springe zu Blockende"},
    {"QL", CtrlQ('L'), "spell-checking on/off", "W\xF6rterbuch ein/aus"},
    {"QM", CtrlQ('M'), "insert current date", "Heutiges Datum einf\xFCgen"},
    {"QN", CtrlQ('N'), "Search/Replace in dot commands", "Suchen/Austauschen in Punktbefehlen"},
    {"QO", CtrlQ('O'), "absorb into dictionary up to cursor", "bis Cursor in W\xF6rterbuch aufnehmen"},
    {"QP", CtrlQ('P'), "go to last cursor position", "Springe zur letzten Cursorposition"},
    {"QR", CtrlQ('R'), "go to begin of document", "Springe zum Dokumentanfang"},
    {"QS", CtrlQ('S'), "cursor to begin of line", "Cursor an Zeilenanfang"},
    {"QT", CtrlQ('T'), "delete right from cursor until punctuation mark", "l\xF6sche rechts von Cursor bis Satzzeichen"},
    {"QV", CtrlQ('V'), "go to old block position before ^KV", "Springe zu alter Blockposition bevor ^KV"},
    {"QW", CtrlQ('W'), "open additional window for same file", "Weiteres Fenster f\xFCr selbe Datei \xF6" "ffnen"},
    {"QX", CtrlQ('X'), "go to window bottom", "Springe zu unterem Fensterrand"},
    {"QY", CtrlQ('Y'), "delete from cursor to end of line", "L\xF6sche von Cursor bis Zeilenende"},
    {"QZ", CtrlQ('Z'), "word in downcase letters", "Wort in Kleinbuchstaben"},
    {"Q0", CtrlQ('0'), "go to bookmark 0 (up to 9 available)", "Lesezeichen 0 anspringen (bis 9 m\xF6glich)"},
    {"O", 0, "Screen Menu", "Bildschirm-Men\xFC"},
    {"OA", CtrlO('A'), "* Save Ctrl Command Overview to text file", "* Strng-Befehls\xFC" "bersicht in Textdatei abspeichern"},
    {"OB", CtrlO('B'), "* show snow characters (soft spaces) yes/no", "* Schneezeichen (weiche Leerzeichen) anzeigen ja/nein"},
    {"OC", CtrlO('C'), "Show Contents", "Inhalt anzeigen"},
    {"OD", CtrlO('D'), "do not show printer characters", "Drucksteuerzeichen nicht anzeigen"},
    {"OE", CtrlO('E'), "enlarge editor font", "gr\xF6\xDF" "ere Editorschrift"},
    {"OF", CtrlO('F'), "locate string dialog", "Suchwortmarkierungs-Dialog"},
    {"OG", CtrlO('G'), "paragraph indention with snow characters", "Absatzeinr\xFC" "ckung mit Schneezeichen"},
    {"OH", CtrlO('H'), "Bubble help on/off", "Sprechblasen-Hilfe ein/aus"},
    {"OI", CtrlO('I'), "Show Contents, show chapter of cursor position", "Inhalt anzeigen, Kapitel bei Cursorposition zeigen"},
    {"OJ", CtrlO('J'), "generate ASCII table comment lines", "Zeichentabelle als Kommentarzeilen erzeugen"},
    {"OK", CtrlO('K'), "Dialog Choosing if conditions", "Dialog If-Bedingungen setzen"},
    {"OM", CtrlO('M'), "Menu bar on/off", "Men\xFCleiste ein/aus"},
    {"ON", CtrlO('N'), "toggle background color", "Hintergrundfarbe umschalten"},
    {"OO", CtrlO('O'), "Morvel settings", "Morvel Einstellungen"},
    {"OP", CtrlO('P'), "Windows like popup menu on/off", "Windows-like Popupmen\xFC ein/aus"},
    {"OQ", CtrlO('Q'), "reformat all (redraw editor window)", "alles neu formatieren (neuer Bildaufbau)"},
    {"OR", CtrlO('R'), "reduce editor font", "kleinere Editorschrift"},
    {"OS", CtrlO('S'), "* search next Hardreturn which should perhaps be a Softreturn", "* suche n\xE4" "chsten Hardreturn, der evtl. ein Softreturn sein sollte"},
    {"OT", CtrlO('T'), "bubble translation on/off", "Sprechblasen-\xDC" "bersetzung ein/aus"},
    {"OU", CtrlO('U'), "undo scrollbar window", "Undo (r\xFC" "ckg\xE4ngig) Schieberegler-Fenster"},
    {"OV", CtrlO('V'), "show translation dialog", "\xDC" "bersetzungs-Dialog anzeigen"},
    {"OW", CtrlO('W'), "change Softreturn <-> Hardreturn", "wandle Softreturn <-> Hardreturn"},
    {"OX", CtrlO('X'), "Cursor movement in emty areas yes/no", "Cursorbewegung in leerem Bereich ja/nein"},
    {"OZ", CtrlO('Z'), "* calc number of chars in document/block", "* Dokument/Block Anzahl Buchstaben"},
    {"P", 0, "Toggle/special char Menu", "Umschalter/Spezialzeichen-Men\xFC"},
    {"PB", CtrlP('B'), "bold toggle", "Fettdruck Umschalter"},
    {"PG", CtrlP('G'), "omit hyphenation for one word", "Silbentrennung f\xFCr ein Wort unterdr\xFC" "cken"},
    {"PO", CtrlP('O'), "Binding Space (must not be split)", "Fester Leerschritt (wird nicht getrennt)"},
    {"PS", CtrlP('S'), "underlined toggle", "Unterstreichung Umschalter"},
    {"PT", CtrlP('T'), "superscript toggle", "Hochstellung Umschalter"},
    {"PV", CtrlP('V'), "subscript toggle", "Tiefstellung Umschalter"},
    {"PY", CtrlP('Y'), "italic toggle", "Kursiv Umschalter"},
    {"PZ", CtrlP('Z'), "^P@ right-orientated", "^P@ rechtsb\xFCndig"},
    {"A", Ctrl('A'), "cursor word left", "Cursor Wort links"},
    {"B", Ctrl('B'), "reformat paragraph", "Absatz formatieren"},
    {"C", Ctrl('C'), "page down", "Seite runter"},
    {"D", Ctrl('D'), "cursor right", "Cursor nach rechts"},
    {"E", Ctrl('E'), "cursor up", "Cursor rauf"},
    {"F", Ctrl('F'), "cursor word right", "Cursor Wort nach rechts"},
    {"G", Ctrl('G'), "delete character on cursor position", "Zeichen bei Cursor l\xF6schen"},
    {"H", Ctrl('H'), "delete character left from cursor", "Zeichen links vom Cursor l\xF6schen"},
    {"I", Ctrl('I'), "write a single snow character", "schreibe einzelnes Schnee-Zeichen"},
    {"J", Ctrl('J'), "* show this Ctrl command window", "* zeige dieses Strng-Befehls-Fenster"},
    {"L", Ctrl('L'), "repeat last search or search/replace", "wiederhole letztes Suchen bzw. Suchen/Austauschen"},
    {"N", Ctrl('N'), "new line, cursor rests in old line", "Neue Zeile, Cursor bleibt in alter Zeile"},
    {"R", Ctrl('R'), "page up", "Seite rauf"},
    {"S", Ctrl('S'), "cursor left", "Cursor nach links"},
    {"T", Ctrl('T'), "delete word right from cursor", "l\xF6sche Wort rechts von Cursor"},
    {"U", Ctrl('U'), "paste deleted word/line to cursor position", "kopiere gel\xF6schte Wort/Zeile an Cursorposition"},
    {"V", Ctrl('V'), "toggle insert/overwrite mode", "Einf\xFCgen/\xFC" "berschreiben umschalten"},
    {"W", Ctrl('W'), "scroll down text in window", "Text in Fenster nach unten scrollen"},
    {"X", Ctrl('X'), "cursor down", "Cursor runter"},
    {"Y", Ctrl('Y'), "delete line", "l\xF6sche Zeile"},
    {"Z", Ctrl('Z'), "scroll up text in window", "Text in Fenster nach oben scrollen"},
};

// Every line of the overview file ends in CR LF, in both forms.
constexpr std::string_view kLineEnd = "\r\n";
// Written before and after a heading's text in the WordStar form only, so each bold stretch opens
// and closes on the same line.
constexpr char kBold = 0x02;

// One text as the chosen form writes it: a WordStar document holds code
// page 850, with every byte from 0x80 up between ESC and FS.
std::string FileText(std::string_view text, bool wordStar)
{
    // The plain form keeps the table's code page 1252 bytes untouched.
    if (!wordStar)
        return std::string(text);
    // The conversion comes first, so the high-byte test below sees the converted bytes, not the
    // code page 1252 ones.
    std::string dos(text);
    AnsiToDosStr(dos);
    std::string out;
    for (const char ch : dos) {
        // Each byte from 0x80 up becomes three bytes, ESC, the byte, FS, while ASCII bytes pass
        // through singly; a text of ASCII only comes out the same length.
        if (static_cast<unsigned char>(ch) >= 0x80) {
            out += '\x1B';
            out += ch;
            out += '\x1C';
        } else {
            out += ch;
        }
    }
    return out;
}

} // namespace

// The span covers the whole constant array and stays valid for the program's lifetime.
std::span<const CtrlCommandRow> CtrlCommandTable()
{
    return kRows;
}

std::string CtrlCommandText(const CtrlCommandRow &row, int language)
{
    const bool german = language == 1;
    // Only language 1 gives the German prefix and text; any other value gives English. The heading
    // row "K" renders as "Ctrl-K: Block and File Menu", and the command row "KB" as "^KB: mark
    // block begin".
    std::string text = row.heading() ? (german ? "Strng-" : "Ctrl-") : "^";
    text += row.keys;
    text += ": ";
    text += german ? row.german : row.english;
    return text;
}

CtrlKeyAndPrefix SplitCtrlCommand(int32_t code)
{
    CtrlKeyAndPrefix result{code, 0};
    // Each prefix is compared with the key as already reduced by earlier steps, so the order P, O,
    // Q, K matters. Once a prefix has been taken, later prefixes are tested against the smaller
    // key. A code equal to a prefix is not split, because the test is strict. A code with no
    // prefix below it comes back as {code, 0}.
    for (const int32_t prefix : {pfCtrlP, pfCtrlO, pfCtrlQ, pfCtrlK}) {
        if (result.key > prefix) {
            result.prefix = prefix;
            result.key -= prefix;
        }
    }
    return result;
}

std::string_view CtrlOverviewFileName(bool wordStar)
{
    // The extension tells the two forms apart on disk.
    return wordStar ? "Ctrls.ws" : "Ctrls.txt";
}

std::string CtrlOverviewFileBytes(bool wordStar, int language)
{
    const bool german = language == 1;
    std::string out;
    // Bold only takes effect in the WordStar form; in plain text the heading lines are written
    // like any other line.
    const auto line = [&out, wordStar](std::string_view text, bool bold) {
        if (bold && wordStar)
            out += kBold;
        out += FileText(text, wordStar);
        if (bold && wordStar)
            out += kBold;
        out += kLineEnd;
    };
    // The preamble has a blank line, a bold title, a blank line, the program version line, the
    // note on commands marked with *, and another blank line.
    line("", false);
    line(german ? "STRNG-BEFEHLE \xDC" "BERSICHT" : "CTRL COMMAND OVERVIEW", true);
    line("", false);
    line(std::string(german ? "Programmversion" : "Program Version") + " Morvel 1.0 Beta 12", false);
    line(german ? "Die mit * markierten Befehle werden nicht vom Loomcraft Editor unterst\xFC" "tzt"
                : "The commands marked with * are not supported by the Loomcraft Editor.",
         false);
    line("", false);
    // A blank line goes before every heading, so each submenu block stands apart. The heading
    // itself is bold, and the one-letter commands after the last submenu form a block with no
    // heading of their own.
    for (const CtrlCommandRow &row : kRows) {
        if (row.heading())
            line("", false);
        line(CtrlCommandText(row, language), row.heading());
    }
    return out;
}
