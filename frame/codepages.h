// The two single-byte code pages the editor keeps its text in, and UTF-8 for
// the clipboard. Plain C++: QString conversions are in frame/codepages_qt.h.
//
//   OEM  = DOS code page 850 with the euro sign at 0xD5 (as code page 858)
//   ANSI = Windows code page 1252
//
// All tables are derived at compile time from one Unicode table per code page,
// so no direction can drift from another. Qt 6's codecs are not used: they
// have no code page 850 without ICU.
//
// Text buffers are std::string holding CR LF lines followed by one NUL byte;
// size() is the buffer's length and counts that NUL.
#pragma once

#include "frame/code_page_loss.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using tCharTable = std::array<unsigned char, 256>;

// The UTF-8 form of one code page 1252 byte; length 0 for the five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
struct tUtf8Form {
    std::uint8_t length;
    std::uint8_t bytes[3];
};

extern const tCharTable DosToAnsiTable;                 // 850 -> 1252
extern const tCharTable AnsiToDosTable;                 // 1252 -> 850
extern const std::array<tUtf8Form, 256> Cp1252Utf8Table;
extern const std::array<bool, 256> Utf8LeadByteMap;    // lead bytes of 1252's upper half

// In place, byte by byte through the tables above.
void DosToAnsiStr(std::string &text);
void AnsiToDosStr(std::string &text);

// Short-string conversions (results of at most 255 bytes). The five undefined
// 1252 bytes travel as U+0081, U+008D, U+008F, U+0090 and U+009D and come back
// as the same bytes. A UTF-8 result is cut only between characters. A
// character code page 1252 cannot hold is left out.
std::string CP1252ToUTF8Short(std::string_view text);
std::string UTF8ToCP1252Short(std::string_view text);
std::string UTF8ToCP1252ShortByValue(std::string text);

// Whole text buffers, NUL included. To UTF-8 the undefined bytes vanish. To
// 1252 a character the code page cannot hold becomes one '?', and so does
// every byte that is not part of a well-formed UTF-8 sequence; nothing is read
// past the buffer's end.
void Cp1252ToUtf8Buffer(std::string &buffer);
void Utf8ToCp1252Buffer(std::string &buffer);

// ---- Single characters ------------------------------------------------------

// The Unicode character of one byte of either code page.
char16_t cp850ToUnicode(unsigned char byte);
char16_t cp1252ToUnicode(unsigned char byte);
// The byte for one Unicode character, or -1 when the code page cannot hold it.
int unicodeToCp850(char32_t codePoint);
int unicodeToCp1252(char32_t codePoint);

// ---- Conversions that say what they lose ------------------------------------


// What the stored tables (DosToAnsiTable when FromOem, else AnsiToDosTable)
// would do to Text, which is not changed: the characters that do not arrive
// as themselves. The byte Kept (a mark, not text; 0 for none) is not counted.
CodePageLoss TableLoss(std::string_view text, bool fromOem, unsigned char kept = 0);

// Text of one code page in the other, character for character, in place:
// what the target lacks becomes a stand-in ("-" for the horizontal box lines,
// ' and " for the typographic quotes) or a blank. Kept passes unchanged.
CodePageLoss ToOtherCodePage(std::string &text, bool fromOem, unsigned char kept = 0);

// The UTF-8 form of each byte of code page 850; all 256 are characters.
extern const std::array<tUtf8Form, 256> Cp850Utf8Table;
// Text of the code page (Oem: 850, else 1252) as UTF-8, each byte its own
// character; the five bytes that 1252 leaves undefined give nothing.
std::string CodePageToUtf8(std::string_view text, bool oem);
// Whole buffers, NUL included, in place. Into the code page a character it
// lacks, and each piece that is no well-formed UTF-8, becomes one blank and
// is counted.
void CodePageToUtf8Buffer(std::string &buffer, bool oem);
CodePageLoss Utf8ToCodePageBuffer(std::string &buffer, bool oem);
