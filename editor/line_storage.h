// Storage made for lines: records and text blocks are carved from large
// shared blocks, so that loading a file of a million lines makes a few dozen
// allocations instead of two million, and a line costs its bytes plus one
// length byte. Freed records and blocks are kept in free lists by size and
// reused; a text block freed beside free ones is joined with them at once,
// so that lines rewrapped wider take the room their narrower lines left,
// at a cost that does not grow with what else is free; a new text goes
// right after the one handed out before it where there is room, so that the
// texts of following lines stay in order in memory however often they are
// rewrapped. The large blocks go back to the system once no line is left.
// Under AddressSanitizer free blocks are poisoned, so a use after free is
// still caught.
//
// Text blocks are known by 32-bit handles (see TLineText): all line text
// together may take up to LineTextLimitBytes (about 2 GB); past that an
// allocation throws std::bad_alloc and every text already kept stays as it is.
//
// Single-threaded, like the editor's documents.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A block for a line record of Size bytes (always sizeof(TLine)). Records lie
// in one address range, reserved at the first of them, so that a link to a
// record is its place there in 32 bits (see TLineLink).
void *AllocateLineRecord(std::size_t Size);
void FreeLineRecord(void *Record, std::size_t Size);

namespace LineRecordLinks {
// Records start on multiples of UnitBytes from Base; the place 0 is no record.
inline constexpr std::size_t UnitBytes = 16;
extern char *Base;
} // namespace LineRecordLinks

// A block of exactly Size bytes for line text (Size >= 1): answers its handle
// (never 0) and where the block lies.
uint32_t AllocateTextBlock(std::size_t Size, unsigned char *&Block);
void FreeTextBlock(uint32_t Handle, std::size_t Size);

// While one lives, the texts of lines are written front to back (a rewrap):
// a text that does not follow the one written before it is moved there when
// that room holds it, so that lines keep their texts in order in memory
// however often they are rewrapped.
class TLineTextRun {
public:
    TLineTextRun();
    ~TLineTextRun();
    TLineTextRun(const TLineTextRun &) = delete;
    TLineTextRun &operator=(const TLineTextRun &) = delete;
};

// The room for pooled line text (text longer than a line may be is kept
// apart and does not count).
std::size_t LineTextLimitBytes();
// The room never yet taken (freed blocks not counted).
std::size_t LineTextRoomBytes();
// Whether TextBytes of text (lines joined by CR LF) surely fit into the room
// left, with some to spare: asked before a large insertion, so that a text
// too large is refused whole instead of running out of room half way.
// RewrittenBytes are bytes of lines already there that the insertion writes
// anew (a column goes into the lines it lands on: each takes a new block).
bool LineTextRoomFor(std::size_t TextBytes, std::size_t RewrittenBytes = 0);
// The same for Text itself, whose TABs may each become up to eight blanks.
bool LineTextRoomForText(std::string_view Text, std::size_t RewrittenBytes = 0);

// For tests and benchmarks: live records and bytes held from the system.
std::size_t LiveLineRecords();
std::size_t LineStorageBytes();
// For tests: the free text blocks looked at so far to join them or to find
// room for a text, so that a test can count the work instead of timing it.
std::size_t LineTextFreeBlockVisits();
// For tests: lowers the number of chunks the line text may take (0: the
// full room again), so that running out of room can be tried cheaply.
void LimitLineTextChunks(std::size_t Count);
