// The plain text of a Word 97-2003 document (.doc), taken straight from the
// file's bytes: the text range that the document's header names, or, when
// that range is empty, the place where the text appears to start. Every
// offset read from the file is checked against the file's size, so a corrupt
// or crafted file yields some of its own bytes, never a read outside them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Files below this size are never taken for Word documents.
inline constexpr std::int64_t kWordDocMinimumSize = 2576;

// Where the text of a Word file was found, in file offsets.
struct WordTextRange {
    std::int64_t Start = 0;
    std::int64_t Count = 0;  // bytes of text from Start on
    bool FromHeader = false; // the range came from the header, not the search
};

// Whether Bytes (a whole file) is taken for a Word document: the compound-file
// signature $D0 $CF and at least kWordDocMinimumSize bytes.
bool LooksLikeWordDocument(std::string_view Bytes);
// Whether a file whose first bytes are Head may be taken for one (its
// signature; the size is not known from them).
bool LooksLikeWordDocumentStart(std::string_view Head);

// The text range of a file that LooksLikeWordDocument; always inside Bytes.
WordTextRange FindWordTextRange(std::string_view Bytes);

// The text of a Word document in code page 1252 with CR LF line ends: every
// story (main text, footnotes, headers and footers, comments, endnotes, text
// boxes) in the order Word keeps them, of each field its result only, a TAB
// between a table's cells and a line end after each row, special hyphens and
// blanks made plain, no closing NUL; nothing when Bytes is no Word document.
std::optional<std::string> ExtractWordDocumentText(std::string_view Bytes);

// The text as ExtractWordDocumentText gives it, and how many of the
// characters it shows have no form in code page 1252: each of them is one
// Missing of the text ("?", or the blank of text bound for code page 850).
struct WordDocumentText {
    std::string Text;
    std::size_t Replaced = 0;
};
std::optional<WordDocumentText> ReadWordDocumentText(std::string_view Bytes, char Missing = '?');
