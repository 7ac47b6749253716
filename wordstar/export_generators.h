// The export formats as pure functions: a block of document text (CR LF
// lines, no closing NUL) in, the file's bytes out. The editor only chooses
// the text and the options and writes the result.
#pragma once

#include "frame/codepages.h"

#include <string>
#include <string_view>

// What the export options window sets for a TXT export (until that window is
// there, the settings' stored values).
struct TxtExportOptions {
    bool ExportAnsi = true;        // the file is in code page 1252 (else 850)
    bool ExportDotCommands = true; // dot lines are written; else headings become numbers
    bool ExportComments = true;    // ".." lines are written
    bool SnowToSpace = false;      // a soft-space character becomes a blank
    bool SnowToTilde = false;      // ... becomes '~'
    bool SnowToTab = false;        // a run of them becomes one TAB
    bool ExportOwnTxt = false;     // code-page marker line first, print controls as '^' + letter
};

// The document the text comes from.
struct ExportSource {
    bool ansi = false;             // the text is in code page 1252 (else 850)
    unsigned char softChar = 0xB0; // the soft-space character
    bool markerLine = false;       // the document begins with a code-page marker line
    bool unwrapped = false;        // a formatted document: its soft spaces are blanks
    // The byte a soft space is written as when no option turns it into
    // something else: the byte files have for it, whatever byte marks it
    // (0: the soft-space character itself).
    unsigned char softWrittenAs = 0;
};

struct TxtExportResult {
    std::string bytes;
    bool warning = false; // a '~' or '^' of the text was written
};

TxtExportResult TxtExportBytes(std::string_view Text, const ExportSource &Source, const TxtExportOptions &Options);

// The named HTML entity (or plain replacement of a box-drawing character) of
// a byte of the given code page; empty when it has none.
std::string HtmlEntity(unsigned char C, bool Ansi);

std::string HtmlExportBytes(std::string_view Text, const ExportSource &Source);
// The same written as the file Name (the system's bytes of the path) in
// pieces, through the safe writer, so that the whole file is never held; false
// when it was not written whole (what was there before is then left as it was).
bool WriteHtmlExport(const std::string &Name, std::string_view Text, const ExportSource &Source);

std::string RtfExportBytes(std::string_view Text, const ExportSource &Source);

// The batch conversions' plain text: exactly one conversion from the
// document's code page to the output's. A NUL byte of the text goes out too.
enum class BatchTextKind { Oem, Ansi, Utf8 };
// Loss, when given, counts the characters that did not arrive as themselves.
std::string BatchTextBytes(std::string_view Text, const ExportSource &Source, BatchTextKind Kind,
                           CodePageLoss *Loss = nullptr);
// The same written as the file Name (the system's bytes of the path), the
// text converted in place, through the safe writer; false when the file was
// not written whole (what was there before is then left as it was).
bool WriteBatchText(const std::string &Name, std::string &Text, const ExportSource &Source, BatchTextKind Kind,
                    CodePageLoss *Loss = nullptr);
// Code page 1252 text as UTF-8.
std::string Cp1252ToUtf8(std::string_view Text);

// Writes Bytes as the whole file Name (the system's bytes of the path) into a
// new file that replaces the old one only once it is complete; false when
// that failed, and the old file is then left as it was.
bool WriteWholeFile(const std::string &Name, std::string_view Bytes);
