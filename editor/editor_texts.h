// Messages of the editor control, in the user's language.
#pragma once

#include <cstddef>
#include <string>

class QString;

// "Line would be too long." (code page 1252)
std::string LineTooLongMessage();

// "Out of memory." (code page 1252): a text the document has no room for.
std::string OutOfMemoryMessage();

// "3 not replaced: Line would be too long." (code page 1252)
std::string NotReplacedMessage(int Count);

// A file's name as messages about the file show it: in the text's code page (1252).
std::string FileNameForMessage(const QString &FileName);

struct FileReadResult;
// "Error reading NAME: a folder" (code page 1252): why the file of the
// local path PathBytes was not read; Limit is the size the reader takes.
std::string FileRefusedMessage(const std::string &PathBytes, const FileReadResult &Result, std::size_t Limit);

struct CodePageLoss;
// What a conversion into code page 850 (ToOem) or 1252 did to the characters
// that did not arrive as themselves (code page 1252): "6 characters of this
// text have no form in code page 850 and were written as blanks." when all
// became blanks for want of a form, else that they "did not arrive as
// themselves" and were written as other characters or blanks.
std::string CodePageLossMessage(const CodePageLoss &Loss, bool ToOem);
