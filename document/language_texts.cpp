// The texts of the editor layers in English and German, and the helpers
// that choose a text by the language of the user interface. Texts are in
// code page 1252, written with escapes so the source stays plain ASCII.
#include "document/general_language_editor.h"

#include "frame/caption_text.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"

namespace {

constexpr size_t kShortString = 255;

std::string shortString(std::string s)
{
    if (s.size() > kShortString)
        s.resize(kShortString);
    return s;
}

} // namespace

bool Form8Exists = false;
bool UndoSliderMoving = false;

std::string Lang(const std::string &German, const std::string &English)
{
    return shortString(GetLanguage() == 1 ? German : English);
}

std::string LangText(const TGeneralLanguageEditor *, const std::string &German, const std::string &English)
{
    return Lang(German, English);
}

void LangMessage(QWidget *Control, const std::string &German, const std::string &English)
{
    if (Control)
        SetHintText(Control, Lang(German, English));
}

std::uint16_t ShowMessageBox(const std::string &Text, int Type, int Buttons)
{
    return std::uint16_t(MessageBox(Text, Type, Buttons));
}

void SetBit(std::uint32_t &Set, int N, bool On)
{
    const std::uint32_t bit = std::uint32_t(1) << (unsigned(N) % 32);
    Set = On ? (Set | bit) : (Set & ~bit);
}

bool TestBit(std::uint32_t Set, int N)
{
    return (Set >> (unsigned(N) % 32)) & 1;
}

std::string FileNameOnly(const std::string &Path)
{
    const size_t slash = Path.rfind('/');
    if (slash == std::string::npos)
        return Path;
    return Path.substr(slash + 1, 199);
}

std::string UpperCaseCopy(const std::string &S)
{
    std::string out = S;
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::string TGeneralLanguageEditor::WriteProtectedText()
{
    return LangText(this, "Die Datei ist schreibgesch\xFCtzt !", "The file is write-protected !");
}

std::string TGeneralLanguageEditor::DocReadOnlyText()
{
    return LangText(this, "MS-DOC-Dateien k\xF6nnen mit diesem Editor nur gelesen, nicht aber geschrieben werden.",
                    "This editor can only read and not write MS DOC files.");
}

std::string TGeneralLanguageEditor::LockFailedText(const std::string &FileName, const std::string &Reason)
{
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
