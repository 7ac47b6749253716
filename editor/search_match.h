// The matching core of the search engine: where a search text occurs in one
// 8-bit line, bounded by columns, forwards or backwards, with or without case,
// with or without the whole-word rule. It works on byte positions only and
// never writes into the text, so every byte value (NUL and ^A included) can be
// searched for, and a rejected occurrence is stepped over by its position.
// A byte that marks something in the lines rather than being text (the soft
// space of the word-wrap layer) is no part of any occurrence and no letter
// beside one.
#pragma once

#include <array>
#include <string>
#include <string_view>

// A byte-to-byte folding table: the search text and the line are compared
// after both went through it (the case rules of the document's code page).
using CaseFoldTable = std::array<unsigned char, 256>;

class LineMatcher {
public:
    // Text is taken as given; with a fold table it is folded here, once.
    // WordChars (256 entries) switches the whole-word rule on; nullptr off.
    // MarkByte (0 to 255) is the byte the lines mark with, NoMark when none.
    static constexpr int NoMark = -1;
    LineMatcher(std::string_view text, const CaseFoldTable *fold, const bool *wordChars, int markByte = NoMark);

    // The column (1-based) of the first occurrence, or with Backward of the
    // last, that lies wholly inside the columns BeginCol .. EndCol - 1 of
    // Line; 0 when there is none. An empty search text finds nothing.
    int find(std::string_view line, int beginCol, int endCol, bool backward) const;

    // Whole-word rule on the real text of the line: no word character right
    // before column Col, and none right after the occurrence unless it ends
    // at the line's end. A mark beside it is no word character.
    bool isWholeWord(std::string_view line, int col) const;

    const std::string &text() const { return text_; }
    int length() const { return int(text_.size()); }

private:
    std::string text_;               // folded when a fold table is in force
    const CaseFoldTable *fold_;
    const bool *wordChars_;
    int mark_;
    // Whether the real text of Line holds the mark in columns From .. From + Length - 1.
    bool marked(std::string_view line, size_t from, size_t length) const;
};

// Where the cursor cuts the range of a search. Lines are numbers, columns
// 1-based; the end column is the first column after the range.
struct SearchRange {
    int beginLine = 0;
    int beginCol = 1;
    int endLine = 0;
    int endCol = 1;
};

// Cuts Range at the cursor (line and column, the column as a block bound)
// for a search from the cursor; false when the cursor lies beyond the range in
// the search direction, so that nothing is left to search.
bool cutRangeAtCursor(SearchRange &range, int cursorLine, int cursorCol, bool backward);
