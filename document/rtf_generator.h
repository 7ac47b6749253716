// The document's text as RTF and as plain text for other programs.
//
// Text is a text buffer without its closing NUL: CR LF lines, in a paragraph
// per line when the document wraps. Runs of the soft-space character indent
// paragraphs and stand for tab stops; the print controls ^B ^S ^Y ^T ^V ^Z ^K
// (or, in documents with a code-page marker line, '^' and the letter) switch
// character attributes and alignment; dot lines are no text.
#pragma once

#include <string>
#include <string_view>

struct RtfOptions {
    bool ansi = false;           // the text is in code page 1252 (else 850)
    unsigned char softChar = 0xB0;
    bool markerMode = false;     // print controls are written '^' + letter
};

// The RTF text, without a closing NUL. Backslashes and braces of the text
// are escaped, a TAB is written \tab, and other control bytes (NUL among
// them) and bytes above 126 are written as \'hh (code page 1252).
// Character attributes end with their paragraph.
std::string BlockToRtf(std::string_view Text, const RtfOptions &Options);

// The twips per column that a ".TS" or ".DE" dot line sets (the value, read
// as a decimal number, times two; values below 10 are taken times ten
// first), or -1 when the line sets none.
int RtfUnitFromDotLine(std::string_view DotLine);

struct PlainTextOptions {
    bool ansi = false;      // the text is in code page 1252 (else 850)
    bool unwrapped = false; // soft-space characters become blanks, not a TAB
    unsigned char softChar = 0xB0;
    bool keepNul = false;   // a NUL byte of the text is text, not a print control
    // The characters stay in the text's own code page, every one as it is
    // (for UTF-8, and for a conversion to another code page that follows).
    bool ownCodePage = false;
};

// The text in code page 1252 (or its own, see ownCodePage) without dot lines, print controls and soft-space
// runs (a run becomes one TAB); a line starting "..:" keeps the text behind.
std::string BlockToPlainText(std::string_view Text, const PlainTextOptions &Options);
// The same, written over the text itself (for whole files).
void BlockToPlainTextInPlace(std::string &Buffer, const PlainTextOptions &Options);
