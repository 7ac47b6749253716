/*
 * Counts pages by walking a document's lines one at a time, keeping a tUmbruch with the page
 * number, the height used and the line on the page. Dot commands change line heights and page
 * measures as the walk meets them, and a new page starts once the used height reaches the usable
 * one. StartPageWalk sets up page 1 from the defaults, and PlacePageLine moves the walk past one
 * line. Paginate drives the walk over a PageLineSource. It resumes from the cached state when that
 * state fits the revision and the view's top line, and stores the state found at TopLine back into
 * the cache.
 */
#include "wordstar/pagination.h"

#include "wordstar/dot_values.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace {

// Huge dot values must not wrap around: sums are taken in 64 bits and kept
// at the 32-bit limits.
int32_t Saturated(int64_t Value) {
    if (Value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (Value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(Value);
}

} // namespace

void ComputeUsableHeight(tUmbruch &State) {
    // Page measures are counted in lines of 1/6 inch, and one such line is 8/48 inch. With the
    // defaults this gives (66 - 3 - 8) * 8 = 440.
    State.UsableHeight = Saturated((int64_t(State.PageLength) - State.MarginTop - State.MarginBottom) * 8);
}

void BeginNewPage(tUmbruch &State) {
    State.Page = Saturated(int64_t(State.Page) + 1);
    // Position starts at one hard line height because the line about to be placed is counted in
    // advance.
    State.Position = State.HardHeight;
    State.LineOnPage = 1;
}

PageWalkState StartPageWalk(const PageDefaults &Defaults) {
    PageWalkState walk;
    tUmbruch &s = walk.State;
    s.SoftHeight = s.HardHeight = s.EmptyHeight = Defaults.LineHeight;
    s.PageLength = Defaults.PageLength;
    s.MarginTop = Defaults.MarginTop;
    s.MarginBottom = Defaults.MarginBottom;
    ComputeUsableHeight(s);
    s.Page = 0;
    // Page 0 plus BeginNewPage gives page 1, with LineOnPage 1 and one line height used.
    BeginNewPage(s);
    walk.AtStart = true;
    return walk;
}

void PlacePageLine(PageWalkState &Walk, std::string_view Text, bool SoftEnd) {
    tUmbruch &s = Walk.State;
    // A dot line needs at least three characters, so "." or ".P" on its own is placed as text.
    if (Text.size() >= 3 && Text[0] == '.') {
        // A dot line takes no height: the next line's pre-counted height is
        // taken out while the command acts, then counted again.
        if (!Walk.AtStart)
            s.Position = Saturated(int64_t(s.Position) - s.HardHeight);
        const char a = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[1])));
        const char b = static_cast<char>(std::toupper(static_cast<unsigned char>(Text[2])));
        bool pageBreak = false;
        if (a == 'P' && b == 'A') {
            // .PA breaks only when some height is used once the pre-counted line is taken out.
            pageBreak = s.Position > 0;
        } else if (const std::optional<int32_t> value = DotLineValue(Text)) {
            const int32_t v = *value;
            if (a == 'L' && b == 'H') {
                s.SoftHeight = s.HardHeight = s.EmptyHeight = v;
                // Before any text line, the pre-counted height of the first line becomes the new
                // height.
                if (Walk.AtStart)
                    s.Position = v;
            } else if (a == 'H' && b == 'H') {
                s.HardHeight = v;
            } else if (a == 'S' && b == 'H') {
                s.SoftHeight = v;
            } else if (a == 'E' && b == 'H') {
                s.EmptyHeight = v;
            } else if (a == 'M' && b == 'T') {
                s.MarginTop = v;
                ComputeUsableHeight(s);
            } else if (a == 'M' && b == 'B') {
                s.MarginBottom = v;
                ComputeUsableHeight(s);
            } else if (a == 'P' && b == 'L') {
                s.PageLength = v;
                ComputeUsableHeight(s);
            } else if (a == 'P' && b == 'N') {
                s.Page = v;
            } else if (a == 'C' && b == 'P') {
                // .CP v breaks when v more hard lines would reach the usable height. For example,
                // Position 400, HardHeight 10, usable 440 and .CP 5 give 400 + 40 = 440, so the
                // page breaks.
                pageBreak = int64_t(s.Position) + (int64_t(v) - 1) * s.HardHeight >= s.UsableHeight;
            }
        }
        if (!Walk.AtStart)
            s.Position = Saturated(int64_t(s.Position) + s.HardHeight);
        if (pageBreak)
            BeginNewPage(s);
        return;
    }
    Walk.AtStart = false;
    // A full page starts the next page, and this line becomes its first line with the pre-counted
    // hard height. Its own height is not added on top.
    if (s.Position >= s.UsableHeight) {
        BeginNewPage(s);
        return;
    }
    const int32_t height = SoftEnd ? s.SoftHeight : Text.empty() ? s.EmptyHeight : s.HardHeight;
    s.Position = Saturated(int64_t(s.Position) + height);
    s.LineOnPage = Saturated(int64_t(s.LineOnPage) + 1);
}

PaginateResult Paginate(const PageLineSource &Lines, int32_t StopLine, int32_t TargetPage, int32_t TopLine,
                        uint64_t Revision, PageWalkCache &Cache, const PageDefaults &Defaults) {
    PaginateResult result;
    PageWalkState walk;
    int32_t start = 1;
    bool cacheMayMove = true;
    // The cache holds only if it was taken, belongs to this revision and still lies within the
    // document.
    const bool cacheCurrent = Cache.LineNo > 0 && Cache.Revision == Revision && Cache.LineNo <= Lines.LineCount();
    // An exact hit at TopLine resumes there and leaves the cache as it is.
    if (TargetPage == 0 && cacheCurrent && Cache.LineNo == TopLine) {
        walk = Cache.Walk;
        ComputeUsableHeight(walk.State);
        start = Cache.LineNo;
        cacheMayMove = false;
    } else if (TargetPage == 0 && cacheCurrent && TopLine != 1 && TopLine - Cache.LineNo >= 1 &&
               TopLine - Cache.LineNo <= 100) {
        walk = Cache.Walk;
        ComputeUsableHeight(walk.State);
        start = Cache.LineNo;
    } else {
        walk = StartPageWalk(Defaults);
    }
    for (int32_t line = start; line <= Lines.LineCount(); ++line) {
        // The state is stored before TopLine is placed, so it is the state of the lines above it.
        if (cacheMayMove && line == TopLine) {
            Cache.LineNo = line;
            Cache.Revision = Revision;
            Cache.Walk = walk;
        }
        // The test runs before placing the line, so the first line found on TargetPage is that
        // page's first line.
        if (TargetPage != 0 && walk.State.Page == TargetPage) {
            result.PageStartLine = line;
            break;
        }
        // A StopLine of 0 never matches, so the walk then runs to the last line.
        if (line == StopLine)
            break;
        PlacePageLine(walk, Lines.LineText(line), Lines.HasSoftEnd(line));
    }
    result.State = walk.State;
    return result;
}
