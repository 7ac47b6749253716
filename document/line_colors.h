// The colours and font styles of one line of a document with dot commands,
// print controls, headings, index entries, HTML and e-mail quotes.
#pragma once

#include "editor/display_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Bits of the WordStar group of highlighting classes.
enum : uint32_t {
    hlToggles = 1u << 0,         // special characters and index markers
    hlBetweenToggles = 1u << 1,  // text inside toggles other than ^S ^B ^Y
    hlDotCommands = 1u << 2,
    hlComments = 1u << 3,
    hlHeadings = 1u << 4,
    hlIndexEntries = 1u << 5,
    hlConditionShading = 1u << 6,
    hlUnderline = 1u << 9,       // ^S underlines
    hlBold = 1u << 10,           // ^B makes bold
    hlItalic = 1u << 11,         // ^Y makes italic
};
// Bits of the HTML group.
enum : uint32_t {
    hlHtmlTags = 1u << 0,
    hlHtmlValues = 1u << 1,
    hlHtmlEntities = 1u << 2,
    hlMailQuotes = 1u << 3,
};
// Every class but the condition shading.
inline constexpr uint32_t kDefaultHighlightSetA = 0xFFFFFFBFu;

struct TLineColorSettings {
    bool ColouringOn = true;
    // The line is part of a heading's text, the paragraph after the heading's
    // own dot line (which ends its line, so it is not among ParagraphAbove).
    bool HeadingText = false;
    uint32_t SetA = kDefaultHighlightSetA;
    uint32_t SetB = 0;
    bool MarkerLineMode = false;
    std::string PrinterControlChars = std::string{'\x02', '\x13', '\x14', '\x16', '\x19'};
    std::string SpecialChars = std::string(1, '\x10');
    unsigned char SoftSpaceChar = 176;
    unsigned char PrinterControlChar = '^'; // the marker of print controls in marker-line mode
    unsigned char IndexChar = 0;            // index-entry character, 0 for none
};

// What a line is, for the colouring and for the editor's line-end marks.
enum class TLineClass { Comment, DotCommand, MacroLine, PageBreak, Empty, Text, CommentText, HeadingText };

// Is Line the first line of a heading paragraph (.1 to .6 or .TI)?
bool IsHeadingLine(std::string_view Line);

// Colours columns FirstCol..LastCol of Line. ParagraphAbove holds the lines of
// its paragraph above it, first line first (empty for a paragraph's first
// line): toggles carry over them, and they decide comment, heading and quote
// colours. Columns beyond the text keep the default pair (0 on 1).
TLineClass ColorLine(std::string_view Line, const std::vector<std::string_view> &ParagraphAbove,
                     const TLineColorSettings &Settings, int32_t FirstCol, int32_t LastCol,
                     TColorArray &Colors, TAttributeArray &Attrs);
