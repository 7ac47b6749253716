// The formatter's dot-command help ("dothelpe.txt", "dothelpg.txt" beside the
// formatter program) and the hints that the mouse shows over dot commands,
// dot-command macros, chapter headings and print controls. Pure logic over
// 8-bit text: the help file and the document are outside input, so the
// hints are plain text that the caller shows as such.
#pragma once

#include "wordstar/pagination.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct DotHelpEntry {
    bool control = false;  // a print-control entry; else a dot command
    unsigned char ch = 0;  // the print control's code
    std::string name;      // the dot command (at most 5 characters)
    std::string help;      // "left = right", at most 255 characters
};
using DotHelpList = std::vector<DotHelpEntry>;

// The entries of a help file (LF or CR LF lines). A line needs a "=";
// "^" + "P" + letter before it names a print control (the letter, upper-cased,
// "@" to "_"); "." starts a dot command, named by the text before the "="
// cut to 5 characters, then without trailing digits and commas while longer
// than 3. Other lines are skipped.
DotHelpList ParseDotHelp(std::string_view Bytes);
// The help of the first dot command whose name equals the text cut to the
// name's length, both upper-cased; empty when none.
std::string FindDotCommandHelp(const DotHelpList &List, std::string_view Text);
std::string FindControlCharHelp(const DotHelpList &List, unsigned char Ch);

// The help list of the program run: read at the first call (from the
// formatter's folder, the file of the language then in force) and kept; a
// missing file is not looked for again. Nothing is read for the path "NO".
// A file that is there but refused (no regular file, too large) leaves the
// list empty and sets Refused to the message that says so, once.
const DotHelpList &DotCommandHelp(const std::string &FormatterPath, int Language, std::string *Refused = nullptr);
// Forgets the list (tests).
void ResetDotCommandHelp();

// The upper-cased line's second and third characters are "S" and one of
// "ABXYNFHS", or "AF".
bool IsFontDotCommand(std::string_view Line);
// The line is longer than two characters and its second and third are the
// two letters (any case).
bool DotCommandIs(std::string_view Line, char A, char B);

// The hint for the mouse at text position (Line, Col) of a document;
// HeadingParagraph: the line belongs to the paragraph of a chapter heading.
// Empty when there is none. The first match of these gives it: a macro
// definition, the use of a macro defined above, a dot command's help, the
// chapter number of a heading paragraph, a print control. The hint is in
// code page 1252; DocumentOem: the lines are in code page 850 (a macro's
// name and meaning are then converted).
std::string DotTooltip(const PageLineSource &Lines, int32_t Line, int32_t Col, bool HeadingParagraph,
                       const DotHelpList &Help, int Language, bool DocumentOem = false);
