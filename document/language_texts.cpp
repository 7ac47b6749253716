// The texts of the editor layers in English and German, and the helpers
// that choose a text by the language of the user interface. Texts are in
// code page 1252, written with escapes so the source stays plain ASCII.
#include "document/general_language_editor.h"

#include "frame/ascii_case.h"
#include "frame/caption_text.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"

namespace {

constexpr size_t kShortString = 255;

// Texts are cut to 255 bytes, the length of the program's short strings; code page 1252 has one
// byte per character, so no character is split.
std::string shortString(std::string s)
{
    if (s.size() > kShortString)
        s.resize(kShortString);
    return s;
}

} // namespace

// Both flags start false and are defined here for the whole program.
bool Form8Exists = false;
bool UndoSliderMoving = false;

// Language 1 picks the German text and any other value the English one; a long result, such as a
// lock message with a long file name, is cut by shortString.
std::string Lang(const std::string &German, const std::string &English)
{
    return shortString(GetLanguage() == 1 ? German : English);
}

// The editor argument is not used; the language is the same for every editor.
std::string LangText(const TGeneralLanguageEditor *, const std::string &German, const std::string &English)
{
    return Lang(German, English);
}

void LangMessage(QWidget *Control, const std::string &German, const std::string &English)
{
    // A null control is skipped.
    if (Control)
        SetHintText(Control, Lang(German, English));
}

std::uint16_t ShowMessageBox(const std::string &Text, int Type, int Buttons)
{
    // The button code from MessageBox is narrowed to 16 bits.
    return std::uint16_t(MessageBox(Text, Type, Buttons));
}

void SetBit(std::uint32_t &Set, int N, bool On)
{
    // N is taken mod 32 after conversion to unsigned: N = 33 sets bit 1, and N = -1 sets bit 31.
    const std::uint32_t bit = std::uint32_t(1) << (unsigned(N) % 32);
    Set = On ? (Set | bit) : (Set & ~bit);
}

bool TestBit(std::uint32_t Set, int N)
{
    // This follows the same bit rule as SetBit.
    return (Set >> (unsigned(N) % 32)) & 1;
}

std::string FileNameOnly(const std::string &Path)
{
    // Only '/' separates; a path ending in '/' gives an empty name, and a name longer than 199
    // characters is cut.
    const size_t slash = Path.rfind('/');
    if (slash == std::string::npos)
        return Path;
    return Path.substr(slash + 1, 199);
}

std::string UpperCaseCopy(const std::string &S) { return UpCaseAscii(S); }

std::string TGeneralLanguageEditor::WriteProtectedText()
{
    // The texts of this layer go through LangText, which reads the language at each call, so a
    // change of language takes effect for the next message.
    return LangText(this, "Die Datei ist schreibgesch\xFCtzt !", "The file is write-protected !");
}

std::string TGeneralLanguageEditor::DocReadOnlyText()
{
    return LangText(this, "MS-DOC-Dateien k\xF6nnen mit diesem Editor nur gelesen, nicht aber geschrieben werden.",
                    "This editor can only read and not write MS DOC files.");
}

std::string TGeneralLanguageEditor::LockFailedText(const std::string &FileName, const std::string &Reason)
{
    // An empty reason adds nothing; with file "a.txt" and reason "busy", the English text reads
    // "...workgroup: a.txt (busy). Other editors...".
    const std::string why = Reason.empty() ? std::string() : " (" + Reason + ")";
    return LangText(this,
                    "Die Datei konnte f\xFCr die Arbeitsgruppe nicht gesperrt werden: " + FileName + why
                        + ". Andere Editoren k\xF6nnen sie trotzdem \xE4ndern.",
                    "The file could not be locked for the workgroup: " + FileName + why
                        + ". Other editors are not kept from changing it.");
}

std::string TGeneralLanguageEditor::ReloadFailedText(const std::string &FileName)
{
    return LangText(this, "Die Datei konnte nicht erneut gelesen werden: " + FileName + ". Der Text bleibt, wie er war.",
                    "The file could not be read again: " + FileName + ". The text stays as it was.");
}

std::string TGeneralLanguageEditor::ReplacedCharactersText(std::size_t Count)
{
    const std::string n = std::to_string(Count);
    // Only a count of exactly 1 takes the singular, so 0 reads "0 characters ... were replaced".
    const bool one = Count == 1;
    return LangText(this,
                    n + " Zeichen dieses Word-Dokuments gibt es in der Codepage 1252 nicht; "
                        + (one ? "es wurde" : "sie wurden") + " durch \"?\" ersetzt.",
                    n + (one ? " character of this Word document has no form in code page 1252 and was replaced by "
                             : " characters of this Word document have no form in code page 1252 and were replaced by ")
                        + "\"?\".");
}

// German swaps the two separators: thousands with "." and decimals with ",".
std::string TGeneralLanguageEditor::ThousandSeparator() { return LangText(this, ".", ","); }

std::string TGeneralLanguageEditor::DecimalSeparator() { return LangText(this, ",", "."); }

std::string TGeneralLanguageEditor::AskColumnModeText()
{
    return LangText(this,
                    "Der einzuf\xFCgende Text stellt eine Spalte dar, der Editor ist aber nicht auf Spaltenblock "
                    "gesetzt. Jetzt auf Spaltenblock umschalten?",
                    "The text to insert represents a column, but the editor is not set to column block mode. "
                    "Switch to column block mode now?");
}

std::string TGeneralLanguageEditor::ColumnModeOffText()
{
    return LangText(this, "Der einzuf\xFCgende Text stellt keine Spalte dar. Spaltenblock wird abgeschaltet!",
                    "The text to insert does not represent a column. Turning column block mode off!");
}

std::string TGeneralLanguageEditor::AskReloadText()
{
    // AppName appears twice in the German text and once in the English; the literal is split after
    // \xFC because the next letter, b, is a hex digit and would otherwise join the escape.
    return LangText(this,
                    "Die Datei wurde von einem anderen Editor abgespeichert, in " + AppName
                        + " sind aber auch \xC4nderungen gemacht worden! Sollen die \xC4nderungen vom externen "
                          "Editor in "
                        + AppName + " \xFC" "bernommen werden?",
                    "The file was saved by another editor, and in " + AppName
                        + " also changes were made! Do you want to get a refresh with the changes of the other "
                          "editor?");
}

std::string TGeneralLanguageEditor::FileNotChangedText()
{
    return LangText(this, "Datei wurde nicht ver\xE4ndert.", "File has not been changed.");
}

std::string TGeneralLanguageEditor::CtrlKeyName() { return LangText(this, "Strg", "Ctrl"); }

std::string TGeneralLanguageEditor::PrintFailedText()
{
    return LangText(this, "Das Ausdrucken ist fehlgeschlagen.", "Printing has failed.");
}
