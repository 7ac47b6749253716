// The messages of the search commands, in the user's language.
#include "editor/editor.h"
#include "editor/not_found_message.h"
#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"

namespace {

// Replaces only the first "%s" of the pattern and always appends a period; a pattern with no "%s"
// just gets the period.
std::string WithName(const std::string &pattern, const std::string &name)
{
    std::string text = pattern;
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text + ".";
}

} // namespace

// The same filling as WithName, on Qt strings; Oem chooses which code page the search text is read
// in.
QString NotFoundText(std::string_view Text, bool Oem)
{
    QString text = toQString(LanguageTexts[179], false);
    const QString name = toQString(Text, Oem);
    const qsizetype at = text.indexOf(QStringLiteral("%s"));
    if (at >= 0)
        text.replace(at, 2, name);
    return text + QLatin1Char('.');
}

void ShowNotFound(TEditor &Editor, std::string_view Text)
{
    // The box is modal, and the editor takes the focus back once it closes.
    MessageRequest request = MessageBoxRequest(std::string(), mtError, mbOKOnly);
    request.text = NotFoundText(Text, Editor.Charset() == 0);
    modalDriver().messageBox(request);
    Editor.SetFocus();
}

std::string TEditor::SearchTextUnmappableMessage(const std::string &Utf8) const
{
    // Language 1 gives the German text and any other language the English one; the search text
    // shown goes through UTF8ToCP1252Short.
    const std::string shown = UTF8ToCP1252Short(Utf8);
    if (GetLanguage() == 1)
        return WithName("Der Suchtext %s enth\xE4lt Zeichen, die der Zeichensatz des Dokuments nicht kennt", shown);
    return WithName("The search text %s holds characters that the document's character set cannot hold", shown);
}

std::string TEditor::FileNotFoundMessage(const QString &FileName) const
{
    // Only the part of FileName after its last '/' is shown.
    const QString name = FileName.section(QLatin1Char('/'), -1);
    return WithName(LanguageTexts[172], fromQString(name, false));
}
