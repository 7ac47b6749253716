// Text coming into the document (files, the clipboard, drops, rewraps) is
// wrapped at the right margin as it is inserted.
#include "document/wrap_editor.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// How many of the N characters at P come before the first A, B or C: the
// run that can go into the line at once. One pass for all three, sixteen
// characters a step, since a large file is nearly all such runs.
size_t plainRun(const char *P, size_t N, char A, char B, char C)
{
    size_t i = 0;
#ifdef __SSE2__
    const __m128i a = _mm_set1_epi8(A), b = _mm_set1_epi8(B), c = _mm_set1_epi8(C);
    for (; i + 16 <= N; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + i));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(x, b)), _mm_cmpeq_epi8(x, c));
        if (const int mask = _mm_movemask_epi8(hits))
            return i + size_t(__builtin_ctz(unsigned(mask)));
    }
#endif
    for (; i < N; ++i)
        if (P[i] == A || P[i] == B || P[i] == C)
            return i;
    return N;
}

// A place in the text being composed that must be found again after the
// composed line was cut into pieces: the block begin and the end of the
// inserted text.
struct PendingMark {
    bool active = false;
    size_t offset = 0; // characters before the place, within the composed line
    TLineX at;
};

} // namespace

void TWrapEditor::InsertStreamText(std::string_view Text, bool Mark, TLineX &EndPos)
{
    CalcWindowMargin();
    UpdateRightMargin(CursorLine);
    UpdateScrollLayout();
    EndPos = TLineX{};
    if (Text.empty() || !CursorLine)
        return;
    if (BlockMode() == smColumnBlock)
        Mark = false;

    PLine startLine = CursorLine;
    const uint32_t startEnds = startLine->Flags & (lfSoftEnd | lfForcedBreak);

    EnsureWorkLineLoaded();
    std::string lineHead = WorkLine();
    std::string tail;
    const size_t cursorAt = size_t(CursorCol > 0 ? CursorCol - 1 : 0);
    if (lineHead.size() > cursorAt) {
        tail = lineHead.substr(cursorAt);
        lineHead.resize(cursorAt);
    } else {
        lineHead.append(cursorAt - lineHead.size(), ' ');
    }

    PendingMark blockBegin;
    blockBegin.active = Mark;
    blockBegin.offset = lineHead.size();
    PendingMark textEnd;

    PLine current = startLine;
    PLine lastTouched = startLine;
    bool cutLongLine = false;

    // Stores one composed line into `current`. Text that will not fit into one
    // line is never cut off: it goes on in further lines, broken at the last
    // blank that fits (a forced break when there is none, and always in
    // unwrapped mode, where line ends are real ones).
    auto place = [&](PendingMark *mark, size_t cut, bool last) {
        if (!mark || !mark->active)
            return;
        if (last || mark->offset < cut) {
            mark->at = TLineX{current, int32_t(mark->offset) + 1};
            mark->active = false;
        } else {
            mark->offset -= cut;
        }
    };
    auto putLine = [&](std::string_view full, uint32_t ends, bool openNext, PendingMark *a, PendingMark *b) {
        while (full.size() > size_t(MaxLineLength)) {
            size_t cut = UnwrappedMode ? 251 : size_t(MaxLineLength);
            bool forced = true;
            if (!UnwrappedMode) {
                const size_t blank = full.rfind(' ', size_t(MaxLineLength) - 1);
                if (blank != std::string::npos) {
                    cut = blank + 1;
                    forced = false;
                }
            }
            place(a, cut, false);
            place(b, cut, false);
            if (UnwrappedMode)
                cutLongLine = true;
            StoreLineThroughWorkLine(current, full.substr(0, cut));
            SetHardLineEnd(current, false);
            SetForcedBreak(current, forced);
            full.remove_prefix(cut);
            current = InsertLineAfter(current);
            lastTouched = current;
        }
        place(a, full.size(), true);
        place(b, full.size(), true);
        StoreLineThroughWorkLine(current, full);
        SetHardLineEnd(current, !(ends & lfSoftEnd));
        SetForcedBreak(current, (ends & lfForcedBreak) != 0);
        if (openNext) {
            current = InsertLineAfter(current);
            lastTouched = current;
        }
    };
    std::string composed; // reused, so that a line costs no allocation of its own here
    auto emitLine = [&](const std::string &text, uint32_t ends) {
        if (lineHead.empty()) {
            putLine(text, ends, true, &blockBegin, nullptr);
            return;
        }
        composed.assign(lineHead).append(text);
        putLine(composed, ends, true, &blockBegin, nullptr);
        lineHead.clear();
    };

    const bool expandTabs = IndentChar(nullptr) == 0 || ExpandTabsOnInsert();
    unsigned char lineIndent = expandTabs ? 0 : IndentChar(current);
    std::string P;
    P.reserve(size_t(MaxLineLength) + 16);
    size_t indentWidth = 0;
    unsigned char previous = 0;
    bool first = true;

    for (size_t k = 0; k < Text.size(); ++k) {
        // A run of plain characters that cannot make the line wrap goes in at
        // once; everything else (line ends, TABs, indent characters, the
        // character that passes the margin) takes the steps below one by one.
        const size_t wrapAt = UnwrappedMode ? 250 : size_t(WrapMargin > 0 ? WrapMargin : 1);
        if (P.size() < wrapAt) {
            const size_t run = plainRun(Text.data() + k, std::min(wrapAt - P.size(), Text.size() - k), '\r', '\t',
                                        expandTabs ? '\r' : char(lineIndent));
            if (run > 0) {
                P.append(Text.substr(k, run));
                previous = static_cast<unsigned char>(Text[k + run - 1]);
                k += run - 1;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(Text[k]);
        if (c == '\r' && k + 1 < Text.size() && Text[k + 1] == '\n') {
            // A line end: never part of the line, so it never makes it wrap.
            if (!P.empty())
                MarginFromLine(P, first);
            const bool hard = IsSoftLineEnd(previous);
            emitLine(P, hard ? 0u : uint32_t(lfSoftEnd));
            first = false;
            P.clear();
            indentWidth = 0;
            previous = '\n';
            ++k;
            if (!expandTabs)
                lineIndent = IndentChar(current);
            ReleaseReadInput(Text.data() + k + 1);
            continue;
        }
        P += char(c);
        if (c == '\t') {
            if (expandTabs) {
                P.back() = ' ';
                while (P.size() % 8 != 0)
                    P += ' ';
            } else if (previous == '\t') {
                P.insert(P.size() - 1, 1, ' ');
            }
        } else if (!expandTabs && c == lineIndent && int32_t(P.size()) < WrapMargin) {
            indentWidth = P.size();
        }
        previous = c;

        const size_t margin = size_t(WrapMargin > 0 ? WrapMargin : 1);
        if (!UnwrappedMode && P.size() > margin) {
            const size_t blank = P.rfind(' ');
            if (blank != std::string::npos) {
                std::string rest = P.substr(blank + 1);
                P.resize(blank + 1);
                emitLine(P, lfSoftEnd);
                P.assign(indentWidth > 0 ? indentWidth : 0, char(lineIndent));
                P += rest;
            } else {
                std::string rest = P.substr(margin);
                P.resize(margin);
                emitLine(P, lfSoftEnd | lfForcedBreak);
                P = rest;
            }
            first = false;
        } else if (UnwrappedMode && P.size() > 250) {
            emitLine(P, lfSoftEnd | lfForcedBreak);
            P.clear();
            cutLongLine = true;
            first = false;
        }
    }

    // The last piece joins the text that stood right of the cursor and takes
    // the line end the line had before.
    textEnd.active = true;
    textEnd.offset = lineHead.size() + P.size();
    composed.assign(lineHead).append(P).append(tail);
    putLine(composed, startEnds, false, &blockBegin, &textEnd);
    EndPos = textEnd.at;
    if (EndPos.Col > MaxLineLength + 1)
        EndPos.Col = MaxLineLength + 1;

    if (Mark) {
        SetBlockBeginAt(blockBegin.at.Line, blockBegin.at.Col);
        SetBlockEndAt(EndPos.Line, EndPos.Col);
    }
    ClampBlockColumns();
    SetBlockFlags();
    if (Mark)
        SetBlockVisible(true);
    UpdateAllScrollBars();
    LinesReplaced(startLine, lastTouched);
    // The cursor stays where the insertion began; reopen its line.
    CursorLine = startLine;
    InvalidateRows(0, 0);
    SetModified(true);
    if (cutLongLine)
        BeepTone(100, 500);
}
