#include "editor/editor_texts.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"

std::string LineTooLongMessage() { return LanguageTexts[174] + "."; }

std::string OutOfMemoryMessage()
{
    return GetLanguage() == 1 ? "Nicht gen\xfcgend Speicher." : "Out of memory.";
}

std::string NotReplacedMessage(int Count)
{
    return std::to_string(Count) + (GetLanguage() == 1 ? " nicht ersetzt: " : " not replaced: ") + LineTooLongMessage();
}

std::string FileNameForMessage(const QString &FileName) { return fromQString(FileName, false); }
