/*
 * Moves text between the program's own clipboard formats and a document. On copy, OwnClipboardData
 * marks soft spaces with StoredSoftByte, or keeps the text's own marks and names them after the
 * closing NUL. On paste, CarriedSoftByte reads that mark back and ConvertPastedText maps each byte
 * into the target code page. PastedTextBytes runs the same conversion to find the bytes a paste
 * adds.
 */
#include "document/clipboard_formats.h"

#include "frame/clipboard.h"
#include "frame/codepages.h"

#include <algorithm>
#include <cstring>

int ClipFormatOem = 0;
int ClipFormatAnsi = 0;
int ClipFormatRtf = 0;

void BothEdInit()
{
    ClipFormatOem = RegisterClipboardFormatShort(kClipFormatOemName);
    ClipFormatAnsi = RegisterClipboardFormatShort(kClipFormatAnsiName);
    ClipFormatRtf = RegisterRtfFormat();
}

std::string ConvertPastedText(std::string_view Text, PasteSource Source, bool AnsiDocument,
                              unsigned char SoftChar, unsigned char CarriedSoft)
{
    // The result keeps one byte per input byte, and PastedTextBytes relies on this to pair
    // converted[i] with Text[i].
    std::string out(Text);
    for (char &ch : out) {
        const unsigned char b = static_cast<unsigned char>(ch);
        // With SoftChar 0 the document has no soft spaces, so the carried mark is converted like
        // any other byte.
        const bool soft = b == CarriedSoft && SoftChar != 0;
        switch (Source) {
        case PasteSource::Oem:
            if (AnsiDocument)
                ch = char(soft ? ' ' : DosToAnsiTable[b]);
            else if (soft)
                ch = char(SoftChar);
            break;
        case PasteSource::Ansi:
            // A soft space stays one in either code page: the byte that
            // carried it is no character.
            if (soft)
                ch = char(SoftChar);
            else if (!AnsiDocument)
                ch = char(AnsiToDosTable[b]);
            break;
        case PasteSource::PlainText:
            if (b == 9 && SoftChar != 0)
                ch = char(SoftChar);
            break;
        }
    }
    return out;
}

TByteSet PastedTextBytes(std::string_view Text, PasteSource Source, bool AnsiDocument, unsigned char SoftChar,
                         unsigned char CarriedSoft)
{
    // What the conversion makes of each byte: a soft space gives the
    // document's soft-space character, which is no text.
    const unsigned char none = SoftChar == 0 ? 0 : SoftChar;
    TByteSet used;
    const std::string converted = ConvertPastedText(Text, Source, AnsiDocument, SoftChar, CarriedSoft);
    for (size_t i = 0; i < Text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(Text[i]);
        const bool soft = Source == PasteSource::PlainText ? b == 9 : b == CarriedSoft;
        const unsigned char c = static_cast<unsigned char>(converted[i]);
        // A soft space that became SoftChar is not counted, but one turned into a blank (OEM text
        // into a 1252 document) counts as a blank.
        if (!(soft && SoftChar != 0 && c == none))
            used.set(c);
    }
    return used;
}

std::string OwnClipboardData(std::string_view Text, unsigned char Soft)
{
    std::string data(Text);
    if (Soft != 0 && Soft != StoredSoftByte) {
        // Replacing here would merge the text's own StoredSoftByte bytes with its soft spaces, so
        // the marks stay as Soft and the byte after the NUL names them.
        if (HoldsByte(Text, StoredSoftByte)) {
            data += '\0';
            data += char(Soft);
            return data;
        }
        std::replace(data.begin(), data.end(), char(Soft), char(StoredSoftByte));
    }
    data += '\0';
    return data;
}

unsigned char CarriedSoftByte(const char *Data, size_t Size)
{
    const size_t text = strnlen(Data, Size);
    // "ab\0X" of size 4 gives X; "ab\0" of size 3, a zero after the NUL, or data with no NUL gives
    // StoredSoftByte.
    return text + 1 < Size && Data[text + 1] != 0 ? static_cast<unsigned char>(Data[text + 1]) : StoredSoftByte;
}
