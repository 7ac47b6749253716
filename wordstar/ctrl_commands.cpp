#include "wordstar/ctrl_commands.h"

#include "frame/codepages.h"

#include <array>

namespace {

constexpr CtrlCommandRow kRows[] = {
    {"K", 0, "Block and File Menu", "Block- und Dateimen\xFC"},
    {"KA", 8769, "* File - Save As", "* Datei - Sichern Als"},
    {"KB", 8770, "mark block begin", "Blockanfang markieren"},
    {"KC", 8771, "copy block to cursor position", "Block an Cursorposition kopieren"},
    {"KD", 8772, "save file and exit", "Datei speichern und beenden"},
    {"KE", 8773, "mark block end", "Blockende markieren"},
    {"KF", 8774, "* save and run Quillery", "* Sichern, Quillery aufrufen"},
    {"KG", 8775, "select all (global)", "alles (global) markieren"},
    {"KH", 8776, "hide/restore block", "Block verstecken/wiederherstellen"},
    {"KI", 8777, "move block right (normal spaces)", "Block nach rechts r\xFC" "cken (normale Leerzeichen)"},
    {"KJ", 8778, "block in uppercase letters", "Block in Gro\xDF" "buchstaben"},
    {"KK", 8779, "mark block end", "Blockende markieren"},
    {"KL", 8780, "mark line as block", "Zeile als Block markieren"},
    {"KM", 8781, "block to comment lines", "Block auskommentieren"},
    {"KN", 8782, "column block mode on/off", "Spaltenblock ein/aus"},
    {"KO", 8783, "* File - Open", "* Datei - \xD6" "ffnen"},
    {"KP", 8784, "* insert .CP related to marked block", "* f\xFCge .CP f\xFCr markierten Block ein"},
    {"KQ", 8785, "exit with query \"save yes/no\"", "beenden mit R\xFC" "ckfrage \"speichern ja/nein\""},
    {"KR", 8786, "read block from file", "lese Block aus Datei"},
    {"KS", 8787, "save file", "Datei sichern"},
    {"KT", 8788, "mark word", "Wort markieren"},
    {"KU", 8789, "move block left (normal spaces)", "Block nach links r\xFC" "cken (normale Leerzeichen)"},
    {"KV", 8790, "move block to cursor position", "Block an Cursorposition verschieben"},
    {"KW", 8791, "write block to file", "schreibe Block in Datei"},
    {"KX", 8792, "save file and exit", "Datei speichern und beenden"},
    {"KY", 8793, "delete block", "Block l\xF6schen"},
    {"KZ", 8794, "block in lowercase letters", "Block in Kleinbuchstaben"},
    {"K0", 8752, "set bookmark 0 (up to 9 available)", "Lesezeichen 0 setzen (bis 9 m\xF6glich)"},
    {"Q", 0, "Quick Menu", "Quick-Men\xFC"},
    {"QA", 16961, "Search/Replace in running text", "Suchen/Austauschen in Flie\xDFtext"},
    {"QB", 16962, "go to block begin", "Springe zu Blockbeginn"},
    {"QC", 16963, "go to end of document", "Springe zu Dokument-Ende"},
    {"QD", 16964, "cursor to end of line", "Cursor zum Zeilenende"},
    {"QE", 16965, "go to window top", "Springe zu oberen Fensterrand"},
    {"QF", 16966, "Search Dialog", "Such-Dialog"},
    {"QG", 16967, "incremental search by title bar", "schrittweises Suchen \xFC" "ber Titelzeile"},
    {"QH", 16968, "* Paragraph Dialog", "* Absatz-Dialog"},
    {"QI", 16969, "* Page Dialog (only formatted file)", "* Seiten-Dialog (nur formatierte Datei)"},
    {"QJ", 16970, "word in uppercase letters", "Wort in Gro\xDF" "buchstaben"},
    {"QK", 16971, "go to block end", "Springe zu Blockende"},
    {"QL", 16972, "spell-checking on/off", "W\xF6rterbuch ein/aus"},
    {"QM", 16973, "insert current date", "Heutiges Datum einf\xFCgen"},
    {"QN", 16974, "Search/Replace in dot commands", "Suchen/Austauschen in Punktbefehlen"},
    {"QO", 16975, "absorb into dictionary up to cursor", "bis Cursor in W\xF6rterbuch aufnehmen"},
    {"QP", 16976, "go to last cursor position", "Springe zur letzten Cursorposition"},
    {"QR", 16978, "go to begin of document", "Springe zum Dokumentanfang"},
    {"QS", 16979, "cursor to begin of line", "Cursor an Zeilenanfang"},
    {"QT", 16980, "delete right from cursor until punctuation mark", "l\xF6sche rechts von Cursor bis Satzzeichen"},
    {"QV", 16982, "go to old block position before ^KV", "Springe zu alter Blockposition bevor ^KV"},
    {"QW", 16983, "open additional window for same file", "Weiteres Fenster f\xFCr selbe Datei \xF6" "ffnen"},
    {"QX", 16984, "go to window bottom", "Springe zu unterem Fensterrand"},
    {"QY", 16985, "delete from cursor to end of line", "L\xF6sche von Cursor bis Zeilenende"},
    {"QZ", 16986, "word in downcase letters", "Wort in Kleinbuchstaben"},
    {"Q0", 16944, "go to bookmark 0 (up to 9 available)", "Lesezeichen 0 anspringen (bis 9 m\xF6glich)"},
    {"O", 0, "Screen Menu", "Bildschirm-Men\xFC"},
    {"OA", 33345, "* Save Ctrl Command Overview to text file", "* Strng-Befehls\xFC" "bersicht in Textdatei abspeichern"},
    {"OB", 33346, "* show snow characters (soft spaces) yes/no", "* Schneezeichen (weiche Leerzeichen) anzeigen ja/nein"},
    {"OC", 33347, "Show Contents", "Inhalt anzeigen"},
    {"OD", 33348, "do not show printer characters", "Drucksteuerzeichen nicht anzeigen"},
    {"OE", 33349, "enlarge editor font", "gr\xF6\xDF" "ere Editorschrift"},
    {"OF", 33350, "locate string dialog", "Suchwortmarkierungs-Dialog"},
    {"OG", 33351, "paragraph indention with snow characters", "Absatzeinr\xFC" "ckung mit Schneezeichen"},
    {"OH", 33352, "Bubble help on/off", "Sprechblasen-Hilfe ein/aus"},
    {"OI", 33353, "Show Contents, show chapter of cursor position", "Inhalt anzeigen, Kapitel bei Cursorposition zeigen"},
    {"OJ", 33354, "generate ASCII table comment lines", "Zeichentabelle als Kommentarzeilen erzeugen"},
    {"OK", 33355, "Dialog Choosing if conditions", "Dialog If-Bedingungen setzen"},
    {"OM", 33357, "Menu bar on/off", "Men\xFCleiste ein/aus"},
    {"ON", 33358, "toggle background color", "Hintergrundfarbe umschalten"},
    {"OO", 33359, "Morvel settings", "Morvel Einstellungen"},
    {"OP", 33360, "Windows like popup menu on/off", "Windows-like Popupmen\xFC ein/aus"},
    {"OQ", 33361, "reformat all (redraw editor window)", "alles neu formatieren (neuer Bildaufbau)"},
    {"OR", 33362, "reduce editor font", "kleinere Editorschrift"},
    {"OS", 33363, "* search next Hardreturn which should perhaps be a Softreturn", "* suche n\xE4" "chsten Hardreturn, der evtl. ein Softreturn sein sollte"},
    {"OT", 33364, "bubble translation on/off", "Sprechblasen-\xDC" "bersetzung ein/aus"},
    {"OU", 33365, "undo scrollbar window", "Undo (r\xFC" "ckg\xE4ngig) Schieberegler-Fenster"},
    {"OV", 33366, "show translation dialog", "\xDC" "bersetzungs-Dialog anzeigen"},
    {"OW", 33367, "change Softreturn <-> Hardreturn", "wandle Softreturn <-> Hardreturn"},
    {"OX", 33368, "Cursor movement in emty areas yes/no", "Cursorbewegung in leerem Bereich ja/nein"},
    {"OZ", 33370, "* calc number of chars in document/block", "* Dokument/Block Anzahl Buchstaben"},
    {"P", 0, "Toggle/special char Menu", "Umschalter/Spezialzeichen-Men\xFC"},
    {"PB", 131650, "bold toggle", "Fettdruck Umschalter"},
    {"PG", 131655, "omit hyphenation for one word", "Silbentrennung f\xFCr ein Wort unterdr\xFC" "cken"},
    {"PO", 131663, "Binding Space (must not be split)", "Fester Leerschritt (wird nicht getrennt)"},
    {"PS", 131667, "underlined toggle", "Unterstreichung Umschalter"},
    {"PT", 131668, "superscript toggle", "Hochstellung Umschalter"},
    {"PV", 131670, "subscript toggle", "Tiefstellung Umschalter"},
    {"PY", 131673, "italic toggle", "Kursiv Umschalter"},
    {"PZ", 131674, "^P@ right-orientated", "^P@ rechtsb\xFCndig"},
    {"A", 577, "cursor word left", "Cursor Wort links"},
    {"B", 578, "reformat paragraph", "Absatz formatieren"},
    {"C", 579, "page down", "Seite runter"},
    {"D", 580, "cursor right", "Cursor nach rechts"},
    {"E", 581, "cursor up", "Cursor rauf"},
    {"F", 582, "cursor word right", "Cursor Wort nach rechts"},
    {"G", 583, "delete character on cursor position", "Zeichen bei Cursor l\xF6schen"},
    {"H", 584, "delete character left from cursor", "Zeichen links vom Cursor l\xF6schen"},
    {"I", 585, "write a single snow character", "schreibe einzelnes Schnee-Zeichen"},
    {"J", 586, "* show this Ctrl command window", "* zeige dieses Strng-Befehls-Fenster"},
    {"L", 588, "repeat last search or search/replace", "wiederhole letztes Suchen bzw. Suchen/Austauschen"},
    {"N", 590, "new line, cursor rests in old line", "Neue Zeile, Cursor bleibt in alter Zeile"},
    {"R", 594, "page up", "Seite rauf"},
    {"S", 595, "cursor left", "Cursor nach links"},
    {"T", 596, "delete word right from cursor", "l\xF6sche Wort rechts von Cursor"},
    {"U", 597, "paste deleted word/line to cursor position", "kopiere gel\xF6schte Wort/Zeile an Cursorposition"},
    {"V", 598, "toggle insert/overwrite mode", "Einf\xFCgen/\xFC" "berschreiben umschalten"},
    {"W", 599, "scroll down text in window", "Text in Fenster nach unten scrollen"},
    {"X", 600, "cursor down", "Cursor runter"},
    {"Y", 601, "delete line", "l\xF6sche Zeile"},
    {"Z", 602, "scroll up text in window", "Text in Fenster nach oben scrollen"},
};

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kBold = 0x02;

// One text as the chosen form writes it: a WordStar document holds code
// page 850, with every byte from 0x80 up between ESC and FS.
std::string FileText(std::string_view text, bool wordStar)
{
    if (!wordStar)
        return std::string(text);
    std::string dos(text);
    AnsiToDosStr(dos);
    std::string out;
    for (const char ch : dos) {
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

std::span<const CtrlCommandRow> CtrlCommandTable()
{
    return kRows;
}

std::string CtrlCommandText(const CtrlCommandRow &row, int language)
{
    const bool german = language == 1;
    std::string text = row.heading() ? (german ? "Strng-" : "Ctrl-") : "^";
    text += row.keys;
    text += ": ";
    text += german ? row.german : row.english;
    return text;
}

CtrlKeyAndPrefix SplitCtrlCommand(int32_t code)
{
    CtrlKeyAndPrefix result{code, 0};
    for (const int32_t prefix : {kPrefixCtrlP, kPrefixCtrlO, kPrefixCtrlQ, kPrefixCtrlK}) {
        if (result.key > prefix) {
            result.prefix = prefix;
            result.key -= prefix;
        }
    }
    return result;
}

std::string_view CtrlOverviewFileName(bool wordStar)
{
    return wordStar ? "Ctrls.ws" : "Ctrls.txt";
}

std::string CtrlOverviewFileBytes(bool wordStar, int language)
{
    const bool german = language == 1;
    std::string out;
    const auto line = [&out, wordStar](std::string_view text, bool bold) {
        if (bold && wordStar)
            out += kBold;
        out += FileText(text, wordStar);
        if (bold && wordStar)
            out += kBold;
        out += kLineEnd;
    };
    line("", false);
    line(german ? "STRNG-BEFEHLE \xDC" "BERSICHT" : "CTRL COMMAND OVERVIEW", true);
    line("", false);
    line(std::string(german ? "Programmversion" : "Program Version") + " Morvel 1.0 Beta 12", false);
    line(german ? "Die mit * markierten Befehle werden nicht vom Loomcraft Editor unterst\xFC" "tzt"
                : "The commands marked with * are not supported by the Loomcraft Editor.",
         false);
    line("", false);
    for (const CtrlCommandRow &row : kRows) {
        if (row.heading())
            line("", false);
        line(CtrlCommandText(row, language), row.heading());
    }
    return out;
}
