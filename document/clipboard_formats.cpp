#include "document/clipboard_formats.h"

#include "frame/clipboard.h"
#include "frame/codepages.h"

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
                              unsigned char SoftChar)
{
    std::string out(Text);
    for (char &ch : out) {
        const unsigned char b = static_cast<unsigned char>(ch);
        switch (Source) {
        case PasteSource::Oem:
            if (AnsiDocument)
                ch = char(b == SoftChar ? ' ' : DosToAnsiTable[b]);
            break;
        case PasteSource::Ansi:
            if (!AnsiDocument)
                ch = char(AnsiToDosTable[b]);
            break;
        case PasteSource::PlainText:
            if (b == 9 && SoftChar != 0)
                ch = char(SoftChar);
            else if (!AnsiDocument)
                ch = char(AnsiToDosTable[b]);
            break;
        }
    }
    return out;
}
