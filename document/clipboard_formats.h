// The program's own clipboard formats: a document's bytes exactly as held in
// memory, one format per code page, so that text travels between windows of
// the program with its soft-space characters and print controls intact.
// Pasting converts to the target document's code page.
#pragma once

#include "document/soft_byte.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr const char *kClipFormatOemName = "cf_morvel_oem";   // code page 850
inline constexpr const char *kClipFormatAnsiName = "cf_morvel_ansi"; // code page 1252

// Registered once at program start (BothEdInit).
extern int ClipFormatOem;
extern int ClipFormatAnsi;
extern int ClipFormatRtf;

// Lower case of the Latin letters and of 0xC0..0xDE (0xD7 included).
inline constexpr std::array<unsigned char, 256> LowerCaseTable = [] {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool upper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE);
        table[size_t(c)] = static_cast<unsigned char>(upper ? c + 32 : c);
    }
    return table;
}();

// Registers the formats; safe to call again.
void BothEdInit();

enum class PasteSource { Oem, Ansi, PlainText };

// Text from the clipboard into a document (ansiDocument: the document is in
// code page 1252). Plain text comes in the document's code page already; a
// TAB in it becomes the soft-space character. OEM text going into a 1252
// document loses its soft-space characters to blanks; ANSI text keeps them in
// either.
//
// CarriedSoft is the byte that marks soft spaces in the own formats' Text
// (see OwnClipboardData); they become SoftChar, but for OEM text going into
// a 1252 document.
std::string ConvertPastedText(std::string_view Text, PasteSource Source, bool AnsiDocument,
                              unsigned char SoftChar, unsigned char CarriedSoft = StoredSoftByte);
// The characters of a pasted text (the soft spaces not counted) as the
// document will hold them.
TByteSet PastedTextBytes(std::string_view Text, PasteSource Source, bool AnsiDocument, unsigned char SoftChar,
                         unsigned char CarriedSoft = StoredSoftByte);

// The data of an own format for Text, whose soft spaces are marked with Soft
// (0: the text goes byte for byte): the text and its closing NUL, soft spaces
// as 176 as every copy had them. A text that holds a 176 of its own keeps its
// marks, and one byte after the NUL names them.
std::string OwnClipboardData(std::string_view Text, unsigned char Soft);
// The byte that marks soft spaces in an own format's data of Size bytes.
unsigned char CarriedSoftByte(const char *Data, size_t Size);
