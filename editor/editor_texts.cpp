/*
 * Builds the editor's messages as code page 1252 bytes, in German when GetLanguage() returns 1 and
 * in English otherwise. The line-too-long text also closes the not-replaced message. The
 * file-refused message starts from a language-table pattern filled with the file's name, and adds
 * a reason chosen by errno only when the read result is Unreadable.
 */
#include "editor/editor_texts.h"

#include "editor/file_reader.h"
#include "frame/caption_text.h"
#include "frame/codepages.h"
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
    // Missing and other non-Unreadable results get no reason, only the name.
    if (Result.status != FileReadStatus::Unreadable)
        return text;
    switch (Result.error) {
    case EISDIR:
        return text + (german ? ": ein Ordner" : ": a folder");
    case EINVAL:
        return text + (german ? ": keine gew\xF6hnliche Datei" : ": not a regular file");
    case EFBIG: {
        // Whole megabytes from 1 MiB up, else kilobytes; the shift truncates, so a Limit of
        // 1572864 shows "1 MB" and 524288 shows "512 KB".
        const bool megabytes = Limit >= (std::size_t(1) << 20);
        const std::string size = std::to_string(megabytes ? Limit >> 20 : Limit >> 10) + (megabytes ? " MB" : " KB");
        // The literal is split because 'e' is a hex digit: "\xDFer" would run the escape on into
        // the 'e'.
        return text + (german ? ": gr\xF6\xDF" "er als " : ": larger than ") + size;
    }
    // Any other errno, including ENOMEM, gets no reason.
    default:
        return text;
    }
}

std::string CodePageLossMessage(const CodePageLoss &Loss, bool ToOem)
{
    const std::string n = std::to_string(Loss.count);
    const std::string page = ToOem ? "850" : "1252";
    // Only a count of exactly one takes the singular; zero takes the plural.
    const bool one = Loss.count == 1;
    if (GetLanguage() == 1) {
        // When nothing was changed, every lost character was written as a blank.
        if (!Loss.changed)
            return n + " Zeichen dieses Textes gibt es in der Codepage " + page + " nicht; "
                   + (one ? "es wurde als Leerzeichen geschrieben." : "sie wurden als Leerzeichen geschrieben.");
        return n + " Zeichen dieses Textes " + (one ? "kam" : "kamen") + " in der Codepage " + page + " nicht als "
               + (one ? "es" : "sie") + " selbst an; "
               + (one ? "es wurde als anderes Zeichen oder Leerzeichen geschrieben."
                      : "sie wurden als andere Zeichen oder Leerzeichen geschrieben.");
    }
    if (!Loss.changed)
        return n + (one ? " character of this text has no form in code page " : " characters of this text have no form in code page ")
               + page + (one ? " and was written as a blank." : " and were written as blanks.");
    return n + (one ? " character of this text did not arrive as itself in code page "
                    : " characters of this text did not arrive as themselves in code page ")
           + page
           + (one ? " and was written as another character or a blank."
                  : " and were written as other characters or blanks.");
}
