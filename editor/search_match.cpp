/*
 * Finds a search text in one line within a column window, forwards or backwards, optionally
 * folding case and applying a whole-word rule. The constructor folds the search text once, and
 * find folds a copy of the window with the same table, then steps through the raw occurrences.
 * Each occurrence is tested on the real line: rejected when it covers a mark byte or, under the
 * word rule, when a word character touches it. cutRangeAtCursor narrows a search range to the part
 * that lies ahead of the cursor in the search direction.
 */
#include "editor/search_match.h"

#include <algorithm>
#include <cstring>

LineMatcher::LineMatcher(std::string_view text, const CaseFoldTable *fold, const bool *wordChars, int markByte)
    : text_(text), fold_(fold), wordChars_(wordChars), mark_(markByte)
{
    // Folding the text once here lets every find compare it against a window folded with the same
    // table.
    if (fold_)
        for (char &c : text_)
            c = char((*fold_)[static_cast<unsigned char>(c)]);
}

bool LineMatcher::isWholeWord(std::string_view line, int col) const
{
    // A column below 1 is never a whole word. The character before is looked at only when the
    // occurrence does not start the line.
    if (col < 1)
        return false;
    const auto isWord = [this](char c) {
        return wordChars_[static_cast<unsigned char>(c)] && static_cast<unsigned char>(c) != mark_;
    };
    const size_t at = size_t(col - 1);
    if (at > 0 && at <= line.size() && isWord(line[at - 1]))
        return false;
    const size_t after = at + text_.size();
    // An occurrence reaching the line's end has nothing after it and passes.
    if (after >= line.size())
        return true;
    return !isWord(line[after]);
}

bool LineMatcher::marked(std::string_view line, size_t from, size_t length) const
{
    // The scan is cut to the bytes the line still has, and a start at or past its end finds no
    // mark.
    return mark_ != NoMark && from < line.size()
           && std::memchr(line.data() + from, mark_, std::min(length, line.size() - from)) != nullptr;
}

int LineMatcher::find(std::string_view line, int beginCol, int endCol, bool backward) const
{
    const size_t n = text_.size();
    if (n == 0)
        return 0;
    // Columns become byte offsets, with endCol excluded: beginCol 3 and endCol 8 on a 20-byte line
    // give lo 2 and hi 7, a five-byte window for columns 3 to 7, and a text longer than the window
    // fails at once.
    const size_t lo = size_t(std::max(beginCol, 1) - 1);
    const size_t hi = std::min(size_t(std::max(endCol - 1, 0)), line.size());
    if (hi < lo || hi - lo < n)
        return 0;

    std::string_view window = line.substr(lo, hi - lo);
    // Lines hold at most 255 characters, so folding a copy costs little; the
    // copy is only for comparing, the whole-word test reads the real line.
    char folded[256];
    std::string longFolded;
    if (fold_) {
        char *out = folded;
        // A window longer than the 256-byte buffer is folded into longFolded instead, so the
        // buffer is never overrun.
        if (window.size() > sizeof folded) {
            longFolded.resize(window.size());
            out = longFolded.data();
        }
        for (size_t i = 0; i < window.size(); ++i)
            out[i] = char((*fold_)[static_cast<unsigned char>(window[i])]);
        window = std::string_view(out, window.size());
    }

    // The mark is looked for in the real text: folded, it might read as a letter.
    const auto accept = [&](size_t pos) {
        return !marked(line, lo + pos, n) && (!wordChars_ || isWholeWord(line, int(lo + pos + 1)));
    };
    if (!backward) {
        // Each search resumes one byte after the rejected occurrence, so overlapping occurrences
        // are tried too; backwards it resumes one byte before and ends after offset 0.
        for (size_t pos = window.find(text_); pos != std::string_view::npos;
             pos = window.find(text_, pos + 1))
            if (accept(pos))
                return int(lo + pos + 1);
    } else {
        for (size_t pos = window.rfind(text_); pos != std::string_view::npos;
             pos = pos == 0 ? std::string_view::npos : window.rfind(text_, pos - 1))
            if (accept(pos))
                return int(lo + pos + 1);
    }
    return 0;
}

bool cutRangeAtCursor(SearchRange &range, int cursorLine, int cursorCol, bool backward)
{
    if (!backward) {
        if (cursorLine > range.endLine || (cursorLine == range.endLine && cursorCol >= range.endCol))
            return false;
        if (cursorLine > range.beginLine) {
            range.beginLine = cursorLine;
            range.beginCol = cursorCol;
        } else if (cursorLine == range.beginLine && cursorCol > range.beginCol) {
            range.beginCol = cursorCol;
        }
    } else {
        if (cursorLine < range.beginLine || (cursorLine == range.beginLine && cursorCol < range.beginCol))
            return false;
        if (cursorLine < range.endLine) {
            range.endLine = cursorLine;
            range.endCol = cursorCol;
        } else if (cursorLine == range.endLine && cursorCol < range.endCol) {
            range.endCol = cursorCol;
        }
    }
    return true;
}
