// Pages of a WordStar document counted from its layout dot commands, as a
// walk over the lines that knows nothing of the editor: the editor hands it
// the lines and keeps the cache.
#pragma once

#include <cstdint>
#include <string_view>

// The state of a pagination walk. Heights in 1/48 inch, page measures in
// lines of 1/6 inch.
struct tUmbruch {
    int32_t LineOnPage = 0;   // of the next text line to be placed
    int32_t Position = 0;     // height used on the page, the line about to be placed included
    int32_t SoftHeight = 0;
    int32_t HardHeight = 0;
    int32_t EmptyHeight = 0;
    int32_t Page = 0;
    int32_t PageLength = 0;
    int32_t MarginTop = 0;
    int32_t MarginBottom = 0;
    int32_t UsableHeight = 0; // (PageLength - MarginTop - MarginBottom) * 8
    bool operator==(const tUmbruch &) const = default;
};

// The settings' page defaults of a full walk.
struct PageDefaults {
    int32_t PageLength = 66;
    int32_t MarginTop = 3;
    int32_t MarginBottom = 8;
    int32_t LineHeight = 10;
};

// The walk's state and whether no text line was placed yet.
struct PageWalkState {
    tUmbruch State;
    bool AtStart = false;
    bool operator==(const PageWalkState &) const = default;
};

PageWalkState StartPageWalk(const PageDefaults &Defaults);
void BeginNewPage(tUmbruch &State);
void ComputeUsableHeight(tUmbruch &State);
// Places one line (its text without the line end).
void PlacePageLine(PageWalkState &Walk, std::string_view Text, bool SoftEnd);

// The lines of a document, numbered from 1.
class PageLineSource {
public:
    virtual ~PageLineSource() = default;
    virtual int32_t LineCount() const = 0;
    virtual std::string_view LineText(int32_t LineNo) const = 0;
    virtual bool HasSoftEnd(int32_t LineNo) const = 0;
};

// The walk's state at a view's top line, valid only for the document
// revision it was taken at (no line records are kept).
struct PageWalkCache {
    int32_t LineNo = 0; // 0: none
    uint64_t Revision = 0;
    PageWalkState Walk;
};

struct PaginateResult {
    tUmbruch State;
    int32_t PageStartLine = 0; // the first line of TargetPage; 0: not reached
};

// Walks from the first line (or the cache) and stops before StopLine (0: at
// the end) or at the first line of TargetPage (0: none). TopLine is the
// view's top line, whose state the cache keeps.
PaginateResult Paginate(const PageLineSource &Lines, int32_t StopLine, int32_t TargetPage, int32_t TopLine,
                        uint64_t Revision, PageWalkCache &Cache, const PageDefaults &Defaults);
