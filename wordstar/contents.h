// The contents of a WordStar document: its chapter headings ".1" to ".6"
// numbered as the .CN, .P# and .LG commands and the text conditions say,
// as a list of tree nodes and as lines of text. Pure logic over the lines of
// a PageLineSource; the editor puts the result into the tree or on the
// clipboard.
#pragma once

#include "wordstar/pagination.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reads the chapter-number commands .P# and .CN (the numbers are set) and
// .LG (set, and the next heading counts on from them): up to six digit runs
// from the fourth character on, each saturating at the 32-bit range. Other
// lines leave both arguments alone.
void ParseChapterCounters(std::string_view Text, std::array<int32_t, 6> &Counters, bool &CountersSet);

struct ContentsNode {
    enum class Place { TopLevelAfter, ChildOf };
    Place place = Place::TopLevelAfter; // beside the node numbered Anchor (0: first top-level node) or as its child
    int32_t anchor = 0;
    int level = 0;           // 1..6
    bool placeholder = false; // stands for a skipped level
    std::string number;      // "2.1." (empty for a placeholder)
    std::string text;        // the heading's paragraph, document code page
    int32_t headingLine = 0; // the dot line
    int32_t data = 0;        // where the contents window jumps: the heading line + 1
};

struct ContentsOptions {
    char headingCopyLevel = '6';
    int32_t cursorLine = 0; // selects the node of the chapter holding this line; 0: none
};

struct ContentsResult {
    std::vector<ContentsNode> nodes; // numbered from 1 in this order
    int32_t selectedNode = 0;
    // Errors of the condition commands (document code page 1252 texts, German
    // and English), each once.
    std::vector<std::pair<std::string, std::string>> errors;
};

// The heading's text: the paragraph after the heading line (its lines joined
// by one blank).
std::string HeadingParagraphText(const PageLineSource &Lines, int32_t HeadingLine);

ContentsResult BuildContents(const PageLineSource &Lines, const ContentsOptions &Options);

// The contents as text lines "number separator text" with CR LF, in the
// document's code page. Separator: the indent character of each heading line
// (IndentChars[node]), or a blank where it is 0.
std::string ContentsClipboardText(const ContentsResult &Contents, const std::vector<unsigned char> &Separators);
