// Paragraph numbers of a WordStar document and the right margin its .RM
// lines set, over the lines of a PageLineSource.
#pragma once

#include "wordstar/pagination.h"

#include <cstdint>

// The number of the paragraph line LineNo belongs to, counting the hard,
// non-empty, non-dot lines above it while .EP leaves numbering on.
int32_t ParagraphNumberAtLine(const PageLineSource &Lines, int32_t LineNo);

// The count as it goes down the text, one line at a time.
struct ParagraphCount {
    int32_t Number = 1;
    bool Numbering = true;
};
void CountParagraphLine(ParagraphCount &Count, std::string_view Text, bool SoftEnd);

// The last answer of ParagraphNumberAtLine, valid only for the document
// revision it was computed at.
struct ParagraphNumberCache {
    int32_t LineNo = 0; // 0: none
    uint64_t Revision = 0;
    int32_t Number = 0;
};
int32_t CachedParagraphNumberAtLine(const PageLineSource &Lines, int32_t LineNo, uint64_t Revision,
                                    ParagraphNumberCache &Cache);

// The line where paragraph N begins (dot paragraphs not counted, .EP not
// looked at); 0 when there is none.
int32_t FindParagraphLine(const PageLineSource &Lines, int32_t N);

// The margin of the nearest ".RM n" above LineNo with n from 30 to 250; 78
// without one.
int32_t FindRightMarginCommand(const PageLineSource &Lines, int32_t LineNo);
