#include "editor/editor_texts.h"

#include "editor/file_reader.h"
#include "frame/caption_text.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"

#include <cerrno>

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

std::string FileRefusedMessage(const std::string &PathBytes, const FileReadResult &Result, std::size_t Limit)
{
    const bool german = GetLanguage() == 1;
    std::string text = FormatShort1Bytes(LanguageTexts[208],
                                         FileNameForMessage(FileNameFromBytes(QByteArray::fromStdString(PathBytes))));
    if (Result.status != FileReadStatus::Unreadable)
        return text;
    switch (Result.error) {
    case EISDIR:
        return text + (german ? ": ein Ordner" : ": a folder");
    case EINVAL:
        return text + (german ? ": keine gew\xF6hnliche Datei" : ": not a regular file");
    case EFBIG: {
        const bool megabytes = Limit >= (std::size_t(1) << 20);
        const std::string size = std::to_string(megabytes ? Limit >> 20 : Limit >> 10) + (megabytes ? " MB" : " KB");
        return text + (german ? ": gr\xF6\xDF" "er als " : ": larger than ") + size;
    }
    default:
        return text;
    }
}
