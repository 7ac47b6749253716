// Line records, positions and the block record of a document.
//
// A document is a doubly linked list of TLine records, linked in 32 bits. Text is 8-bit (code
// page 850 or 1252) in a TLineText, which reads like a std::string; a line
// holds at most MaxLineLength bytes, and NUL bytes are ordinary text. Columns
// are counted from 1. Records and text live in the line storage
// (editor/line_storage.h): `new TLine` and `delete` take and return them there.
#pragma once

#include "editor/line_storage.h"
#include "editor/line_text.h"

#include <cassert>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int MaxLineLength = 255;
// A block end may stand one past the last column, so that a block can hold
// the last character of a full line.
inline constexpr int MaxBlockEndCol = MaxLineLength + 1;

// Flag bits of TLine::Flags (24 bits).
enum : uint32_t {
    lfMarkerMask = 0x0000000F,  // marker number + 1 (0 = no marker)
    lfInBlock = 0x00000010,     // the line lies in the marked block
    lfSoftEnd = 0x00020000,     // the paragraph continues in the next line
    lfForcedBreak = 0x00040000, // the line was cut where there was no blank
    lfHidden = 0x00080000,      // the line is not shown
    // The line belongs to the document's settled run, or did (see
    // TDocumentState::SettledRun): a change to it or to the next line is
    // looked for.
    lfSettled = 0x00100000,
    // Internal: the record has just been taken out of the line list. Views
    // look for it to drop their references before the record moves on.
    lfDetached = 0x00800000,
};

// The flag bits that travel with a copy of a line.
inline constexpr uint32_t CopiedLineFlags(uint32_t flags) { return flags & 0x00060000; }

// One printer-control character taken out of a line for display.
struct THiddenChar {
    unsigned char Ch = 0;
    unsigned char Col = 0;
};
using THiddenCharList = std::vector<THiddenChar>;

struct TLine;

// A link to a line record, used like a TLine pointer. It keeps the record's
// place in the range the line storage keeps records in, so that a document of
// a million lines spends 4 bytes on a link instead of 8. Only records made
// with `new TLine` can be linked.
class TLineLink {
public:
    TLineLink() = default;
    TLineLink(TLine *L)
        : Place(placeOf(L))
    {
    }
    TLineLink &operator=(TLine *L)
    {
        Place = placeOf(L);
        return *this;
    }
    operator TLine *() const { return get(); }
    TLine *operator->() const { return get(); }
    TLine *get() const
    {
        return Place ? reinterpret_cast<TLine *>(LineRecordLinks::Base + std::size_t(Place) * LineRecordLinks::UnitBytes)
                     : nullptr;
    }

private:
    static uint32_t placeOf(TLine *L)
    {
        if (!L)
            return 0;
        const char *at = reinterpret_cast<const char *>(L);
        assert(LineRecordLinks::Base && at > LineRecordLinks::Base
               && std::size_t(at - LineRecordLinks::Base) % LineRecordLinks::UnitBytes == 0);
        return uint32_t(std::size_t(at - LineRecordLinks::Base) / LineRecordLinks::UnitBytes);
    }

    uint32_t Place = 0;
};

struct TLine {
    TLineLink Prev;
    TLineLink Next;
    // The text. While the line is open in the document's work line, this is
    // empty and Open is set: the work line is the text then.
    TLineText Text;
    // Flags and Open share the record's last four bytes: a document of a
    // million lines keeps a million records.
    uint32_t Flags : 24 = 0;
    bool Open = false;

    TLine() = default;
    TLine(const TLine &) = delete;
    TLine &operator=(const TLine &) = delete;
    ~TLine();

    bool HasText() const { return !Open; }
    int Marker() const { return int(Flags & lfMarkerMask); }

    static void *operator new(std::size_t Size);
    static void operator delete(void *Record, std::size_t Size);
};
using PLine = TLine *;
static_assert(sizeof(TLine) == 16, "a line record is two links, a text handle and the flags");
static_assert(sizeof(TLine) % LineRecordLinks::UnitBytes == 0);

// The printer-control characters taken out of a line for display. Few lines
// have any, so they are kept beside the records rather than in each one.
// HiddenCharsOf answers null when the line has none.
THiddenCharList *HiddenCharsOf(const TLine *L);
THiddenCharList &SetHiddenChars(TLine *L);
void ResetHiddenChars(TLine *L);

// Frees a chain of records linked through Next, starting at First.
void FreeLineChain(TLine *First);

// A text position: line number and column, both from 1.
struct TEditorPos {
    int32_t Line = 0;
    int32_t Col = 0;
    bool operator==(const TEditorPos &) const = default;
};

inline bool SamePosition(const TEditorPos &a, const TEditorPos &b) { return a == b; }
inline TEditorPos MakePosition(int32_t line, int32_t col) { return TEditorPos{line, col}; }

// A line record with a column: one end of the block. A null line means unset.
struct TLineX {
    PLine Line = nullptr;
    int32_t Col = 0;
    bool operator==(const TLineX &) const = default;
};

// The block: the end column is the first column after the block.
struct TICB {
    TLineX Begin;
    TLineX End;
    bool operator==(const TICB &) const = default;
};

enum TSelectMode : int32_t { smNonInclusiveBlock = 0, smColumnBlock = 1 };

// Answer bits of TEditor::PositionInBlock.
enum TICBPositionBit : uint32_t {
    ipBeforeICBFirst = 1,
    ipAfterICBFirst = 2,
    ipWithinICB = 4,
    ipBeforeICBLast = 8,
    ipAfterICBLast = 16,
};
using TICBPosition = uint32_t;

// Counts the lines from A to B: positive walking forward (A..B inclusive),
// negative walking backward, 0 when B is not linked to A.
int32_t LineRangeCount(PLine A, PLine B);

// When B lies at or after A: reduces the flags of A..B to the line-end bits
// and answers their count; otherwise 0 and nothing changes.
int32_t ClearRangeLineFlags(PLine A, PLine B);

// For tests and benchmarks: the lines from First on whose text does not
// start right after the text of the line before it in memory. A rewrap walks
// the texts front to back, and each of these is a jump the caches do not
// foresee: a document whose count grows rewrap by rewrap gets slower to
// rewrap.
std::size_t TextsOutOfOrder(const TLine *First);
