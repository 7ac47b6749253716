#include "editor/line_storage.h"

#include "editor/line_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// The shadow memory knows 8-byte granules: blocks keep to whole granules.
constexpr std::size_t Granule = 8;
#define MORVEL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define MORVEL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define MORVEL_POISON(p, n) ((void)(p), (void)(n))
#define MORVEL_UNPOISON(p, n) ((void)(p), (void)(n))
constexpr std::size_t Granule = 1;
#endif

unsigned char *LineTextHandles::Chunks[LineTextHandles::MaxChunks] = {};
char *LineRecordLinks::Base = nullptr;

namespace {

using LineTextHandles::ChunkBytes;

// Blocks up to this size are pooled by exact size; larger ones (text longer
// than a line may be, which only a caller's fault produces) come from the heap.
constexpr std::size_t MaxPooled = 320;
static_assert(MaxPooled % 8 == 0);

std::size_t roundToGranule(std::size_t size, std::size_t least)
{
    return (std::max(size, least) + Granule - 1) / Granule * Granule;
}

void *mapChunk()
{
    void *chunk = ::mmap(nullptr, ChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (chunk == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
#endif
    MORVEL_POISON(chunk, ChunkBytes);
    return chunk;
}

void unmapChunk(void *chunk)
{
    // Whatever is mapped here next must not find it poisoned.
    MORVEL_UNPOISON(chunk, ChunkBytes);
    ::munmap(chunk, ChunkBytes);
}

// Line records: carved from chunks laid one after the other in the range
// reserved for them, so that a link can be a record's place in the range;
// freed ones kept by size, linked through their first bytes.
class TRecordPool {
public:
    void *allocate(std::size_t size)
    {
        size = roundRecord(size);
        if (size > MaxPooled)
            throw std::bad_alloc();
        if (void *p = Free[size]) {
            ++Live;
            MORVEL_UNPOISON(p, size);
            void *next;
            std::memcpy(&next, p, sizeof next);
            Free[size] = next;
            return p;
        }
        if (size > std::size_t(End - Next))
            newChunk();
        ++Live;
        void *p = Next;
        Next += size;
        MORVEL_UNPOISON(p, size);
        return p;
    }

    void free(void *p, std::size_t size)
    {
        size = roundRecord(size);
        std::memcpy(p, &Free[size], sizeof(void *));
        Free[size] = p;
        MORVEL_POISON(p, size);
        // With no block left in use, the chunks go back to the system; the
        // first is kept, so that a small document does not take and return
        // a chunk at each key.
        if (--Live == 0)
            restart();
    }

    std::size_t live() const { return Live; }
    std::size_t bytes() const { return Chunks * ChunkBytes; }

private:
    // Every record starts on a link unit, and has room for the free-list link.
    static std::size_t roundRecord(std::size_t size)
    {
        constexpr std::size_t unit = LineRecordLinks::UnitBytes;
        return (std::max(roundToGranule(size, sizeof(void *)), unit) + unit - 1) / unit * unit;
    }

    void newChunk()
    {
        if (!LineRecordLinks::Base)
            reserve();
        if (Chunks + 1 > ReservedChunks)
            throw std::bad_alloc();
        char *chunk = LineRecordLinks::Base + Chunks * ChunkBytes;
        if (::mmap(chunk, ChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0)
            == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
#endif
        MORVEL_POISON(chunk, ChunkBytes);
        ++Chunks;
        // The first unit of the range is no record: its place, 0, is the null link.
        Next = chunk == LineRecordLinks::Base ? chunk + LineRecordLinks::UnitBytes : chunk;
        End = chunk + ChunkBytes;
    }

    // Address room only: nothing is taken from the system until a chunk is
    // mapped into it. Where the address space is limited, less room is taken.
    void reserve()
    {
        for (std::size_t chunks = MostChunks; chunks > 0; chunks /= 2) {
            void *range = ::mmap(nullptr, chunks * ChunkBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                                 -1, 0);
            if (range != MAP_FAILED) {
                LineRecordLinks::Base = static_cast<char *>(range);
                ReservedChunks = chunks;
                return;
            }
        }
        throw std::bad_alloc();
    }

    void restart()
    {
        std::memset(Free, 0, sizeof Free);
        if (Chunks == 0)
            return;
        // The chunks after the first become address room again.
        char *rest = LineRecordLinks::Base + ChunkBytes;
        if (Chunks > 1) {
            MORVEL_UNPOISON(rest, (Chunks - 1) * ChunkBytes);
            ::mmap(rest, (Chunks - 1) * ChunkBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED,
                   -1, 0);
        }
        Chunks = 1;
        Next = LineRecordLinks::Base + LineRecordLinks::UnitBytes;
        End = LineRecordLinks::Base + ChunkBytes;
        MORVEL_POISON(LineRecordLinks::Base, ChunkBytes);
    }

    // Room for a thousand million records: the room for line text lets no
    // file in that makes half as many lines.
    static constexpr std::size_t MostChunks = (std::size_t(1) << 30) * LineRecordLinks::UnitBytes / ChunkBytes;
    static_assert(MostChunks * ChunkBytes / LineRecordLinks::UnitBytes <= UINT32_MAX);

    std::size_t ReservedChunks = 0;

    void *Free[MaxPooled + 1] = {};
    std::size_t Chunks = 0;
    char *Next = nullptr;
    char *End = nullptr;
    std::size_t Live = 0;
};

// Line text: carved from chunks listed in LineTextHandles::Chunks (entries
// 1..Used), known by handles; freed blocks are kept by size, linked through
// the handle of the next in their first bytes.
class TTextPool {
public:
    uint32_t allocate(std::size_t size, unsigned char *&block)
    {
        size = roundToGranule(size, MinBlock);
        if (uint32_t h = pop(size)) {
            block = at(h);
            MORVEL_UNPOISON(block, size);
            ++Live;
            return h;
        }
        if (const uint32_t h = fromFree(size)) {
            block = at(h);
            MORVEL_UNPOISON(block, size);
            ++Live;
            return h;
        }
        if (Used == 0 || size > ChunkBytes - Offset) {
            // Before a new chunk is taken, free blocks that lie side by side
            // are joined: a line a rewrap made longer takes the room of the
            // shorter line it had and the rest that line gave back.
            if (worthMerging()) {
                mergeFreeBlocks();
                if (const uint32_t h = fromFree(size)) {
                    block = at(h);
                    MORVEL_UNPOISON(block, size);
                    ++Live;
                    return h;
                }
            }
            newChunk();
        }
        const uint32_t h = uint32_t(Used << LineTextHandles::OffsetBits) | uint32_t(Offset);
        Offset += size;
        block = at(h);
        MORVEL_UNPOISON(block, size);
        ++Live;
        return h;
    }

    void free(uint32_t h, std::size_t size)
    {
        size = roundToGranule(size, MinBlock);
        push(h, size);
        FreedSinceMerge += size;
        if (--Live == 0)
            restart();
    }

    // Whether a block can be shortened where it lies: the rest must be
    // large enough to be a free block of its own.
    static bool canShrink(std::size_t oldSize, std::size_t newSize)
    {
        oldSize = roundToGranule(oldSize, MinBlock);
        newSize = roundToGranule(newSize, MinBlock);
        return newSize < oldSize && oldSize - newSize >= roundToGranule(MinBlock, MinBlock);
    }
    // The rest becomes a block of its own, freed at once.
    void shrink(uint32_t h, std::size_t oldSize, std::size_t newSize)
    {
        oldSize = roundToGranule(oldSize, MinBlock);
        newSize = roundToGranule(newSize, MinBlock);
        ++Live;
        free(h + uint32_t(newSize), oldSize - newSize);
    }

    std::size_t live() const { return Live; }
    std::size_t bytes() const { return Used * ChunkBytes; }
    // Never yet carved: the chunks not taken and the end of the last one
    // (freed blocks are not counted: whether they fit depends on sizes).
    std::size_t untouchedBytes() const
    {
        const std::size_t chunks = Limit > Used ? Limit - Used : 0;
        return chunks * ChunkBytes + (Used > 0 && Offset < ChunkBytes ? ChunkBytes - Offset : 0);
    }
    std::size_t chunkLimit() const { return Limit; }
    void setChunkLimit(std::size_t count)
    {
        Limit = count == 0 || count > LineTextHandles::MaxChunks - 1 ? LineTextHandles::MaxChunks - 1 : count;
    }

private:
    // Smallest block: room for the free-list link.
    static constexpr std::size_t MinBlock = sizeof(uint32_t);

    static unsigned char *at(uint32_t h)
    {
        return LineTextHandles::Chunks[h >> LineTextHandles::OffsetBits] + (h & LineTextHandles::OffsetMask);
    }

    static constexpr std::size_t MinFree = (MinBlock + Granule - 1) / Granule * Granule;

    // A free block of Size bytes or more, cut to size: of its own size, else
    // the smallest larger one, else the front of a joined run. 0: none.
    uint32_t fromFree(std::size_t size)
    {
        if (const uint32_t h = pop(size))
            return h;
        // What a rewrap freed is taken again by the lines it makes, whatever
        // their length.
        if (const std::size_t larger = smallestFreeFrom(size + MinFree)) {
            const uint32_t h = pop(larger);
            push(h + uint32_t(size), larger - size);
            return h;
        }
        if (Runs.empty())
            return 0;
        TRun &run = Runs.back();
        if (run.Size != size && run.Size < size + MinFree)
            return 0;
        const uint32_t h = run.Handle;
        run.Handle += uint32_t(size);
        run.Size -= uint32_t(size);
        FreeBytes -= size;
        if (run.Size <= MaxPooled) {
            const TRun rest = run;
            Runs.pop_back();
            if (rest.Size > 0) {
                FreeBytes -= rest.Size; // push counts it again
                push(rest.Handle, rest.Size);
            }
        }
        return h;
    }

    // Joining is worth a pass over the free blocks when at least half a
    // chunk is free and, since the last pass, half a chunk and a sixteenth
    // of what is free now were given back: a pass costs in proportion to the
    // free blocks, so the passes cost a few steps for every block freed.
    bool worthMerging() const
    {
        return FreeBytes >= ChunkBytes / 2 && FreedSinceMerge >= std::max(ChunkBytes / 2, FreeBytes / 16);
    }

    // Joins the free blocks that lie side by side in a chunk: a joined block
    // goes on the list of its size, or becomes a run when it is longer than
    // a pooled block may be.
    void mergeFreeBlocks()
    {
        // Each free block keeps its size where its link was, so that the
        // list to sort holds handles only.
        std::vector<uint32_t> blocks;
        blocks.reserve(FreeCount + Runs.size());
        const auto keep = [&](uint32_t h, uint32_t size) {
            unsigned char *block = at(h);
            MORVEL_UNPOISON(block, sizeof size);
            std::memcpy(block, &size, sizeof size);
            blocks.push_back(h);
        };
        for (std::size_t size = MinFree; size <= MaxPooled; size += Granule)
            while (const uint32_t h = pop(size))
                keep(h, uint32_t(size));
        for (const TRun &run : Runs)
            keep(run.Handle, run.Size);
        std::vector<TRun>().swap(Runs);
        FreeBytes = 0;
        FreedSinceMerge = 0;
        std::sort(blocks.begin(), blocks.end());
        const auto put = [this](uint32_t h, std::size_t size) {
            if (size <= MaxPooled) {
                push(h, size);
                return;
            }
            // A run is poisoned whole, as the blocks it was made of were.
            Runs.push_back(TRun{h, uint32_t(size)});
            FreeBytes += size;
            MORVEL_POISON(at(h), size);
        };
        uint32_t start = 0;
        std::size_t length = 0;
        for (const uint32_t h : blocks) {
            uint32_t stored;
            std::memcpy(&stored, at(h), sizeof stored);
            const std::size_t size = stored;
            if (length > 0 && start + length == h && (start >> LineTextHandles::OffsetBits) == (h >> LineTextHandles::OffsetBits)) {
                length += size;
                continue;
            }
            if (length > 0)
                put(start, length);
            start = h;
            length = size;
        }
        if (length > 0)
            put(start, length);
        // The longest runs are cut first.
        std::sort(Runs.begin(), Runs.end(), [](const TRun &a, const TRun &b) { return a.Size < b.Size; });
    }

    // The free lists, and a bit per size that says whether its list holds a block.
    void push(uint32_t h, std::size_t size)
    {
        FreeBytes += size;
        ++FreeCount;
        unsigned char *block = at(h);
        // The rest of a block cut to size is still poisoned: the link needs room.
        MORVEL_UNPOISON(block, sizeof(uint32_t));
        std::memcpy(block, &Free[size], sizeof(uint32_t));
        Free[size] = h;
        MORVEL_POISON(block, size);
        Sizes[size / 64] |= uint64_t(1) << (size % 64);
    }
    uint32_t pop(std::size_t size)
    {
        const uint32_t h = Free[size];
        if (!h)
            return 0;
        FreeBytes -= size;
        --FreeCount;
        unsigned char *block = at(h);
        MORVEL_UNPOISON(block, sizeof(uint32_t));
        std::memcpy(&Free[size], block, sizeof(uint32_t));
        if (!Free[size])
            Sizes[size / 64] &= ~(uint64_t(1) << (size % 64));
        return h;
    }
    // The smallest size from Least on whose list holds a block; 0: none.
    std::size_t smallestFreeFrom(std::size_t least) const
    {
        for (std::size_t word = least / 64; word < sizeof Sizes / sizeof *Sizes; ++word) {
            uint64_t bits = Sizes[word];
            if (word == least / 64)
                bits &= ~uint64_t(0) << (least % 64);
            if (bits)
                return word * 64 + std::size_t(__builtin_ctzll(bits));
        }
        return 0;
    }

    void newChunk()
    {
        // Entry 0 of the table stays empty: no block may have the handle 0.
        if (Used >= Limit)
            throw std::bad_alloc();
        LineTextHandles::Chunks[Used + 1] = static_cast<unsigned char *>(mapChunk());
        ++Used;
        Offset = 0;
    }

    void restart()
    {
        std::memset(Free, 0, sizeof Free);
        std::memset(Sizes, 0, sizeof Sizes);
        Runs.clear();
        FreeBytes = 0;
        FreeCount = 0;
        FreedSinceMerge = 0;
        if (Used == 0)
            return;
        for (std::size_t i = 2; i <= Used; ++i) {
            unmapChunk(LineTextHandles::Chunks[i]);
            LineTextHandles::Chunks[i] = nullptr;
        }
        Used = 1;
        Offset = 0;
        MORVEL_POISON(LineTextHandles::Chunks[1], ChunkBytes);
    }

    uint32_t Free[MaxPooled + 1] = {};
    uint64_t Sizes[MaxPooled / 64 + 1] = {};
    // Free blocks joined into runs longer than a pooled block, the longest last.
    struct TRun {
        uint32_t Handle;
        uint32_t Size;
    };
    std::vector<TRun> Runs;
    std::size_t FreeBytes = 0;       // in the lists and the runs
    std::size_t FreeCount = 0;       // blocks in the lists
    std::size_t FreedSinceMerge = 0; // bytes given back since the last join
    std::size_t Used = 0;   // chunks in the table, from entry 1 on
    std::size_t Offset = 0; // where the next block is carved in the last one
    std::size_t Limit = LineTextHandles::MaxChunks - 1;
    std::size_t Live = 0;
};

// Text longer than a line may be: heap blocks in a table of their own, with
// a free list of the table's entries.
class TLongTexts {
public:
    uint32_t allocate(std::size_t size, unsigned char *&block)
    {
        if (FreeSlots.empty() && Blocks.size() >= std::size_t(LineTextHandles::LongBit))
            throw std::bad_alloc();
        if (FreeSlots.empty())
            Blocks.reserve(Blocks.size() + 1);
        else
            FreeSlots.reserve(FreeSlots.size());
        block = static_cast<unsigned char *>(::operator new(size));
        uint32_t slot;
        if (FreeSlots.empty()) {
            slot = uint32_t(Blocks.size());
            Blocks.push_back(block);
        } else {
            slot = FreeSlots.back();
            FreeSlots.pop_back();
            Blocks[slot] = block;
        }
        return LineTextHandles::LongBit | slot;
    }

    void free(uint32_t h)
    {
        const uint32_t slot = h & ~LineTextHandles::LongBit;
        ::operator delete(Blocks[slot]);
        Blocks[slot] = nullptr;
        if (FreeSlots.size() + 1 == Blocks.size()) {
            // The last one went: the tables go with it.
            std::vector<unsigned char *>().swap(Blocks);
            std::vector<uint32_t>().swap(FreeSlots);
            return;
        }
        FreeSlots.push_back(slot);
    }

    const unsigned char *at(uint32_t h) const { return Blocks[h & ~LineTextHandles::LongBit]; }

private:
    std::vector<unsigned char *> Blocks;
    std::vector<uint32_t> FreeSlots;
};

// The pools live until the end of the program; records and text of lines
// still held by static objects at exit must find them there.
TRecordPool &records()
{
    static TRecordPool *pool = new TRecordPool;
    return *pool;
}

TTextPool &texts()
{
    static TTextPool *pool = new TTextPool;
    return *pool;
}

TLongTexts &longTexts()
{
    static TLongTexts *table = new TLongTexts;
    return *table;
}

} // namespace

const unsigned char *LineTextHandles::LongBlock(uint32_t Handle) { return longTexts().at(Handle); }

void *AllocateLineRecord(std::size_t Size) { return records().allocate(Size); }

void FreeLineRecord(void *Record, std::size_t Size)
{
    if (Record)
        records().free(Record, Size);
}

uint32_t AllocateTextBlock(std::size_t Size, unsigned char *&Block)
{
    if (Size > MaxPooled)
        return longTexts().allocate(Size, Block);
    return texts().allocate(Size, Block);
}

void FreeTextBlock(uint32_t Handle, std::size_t Size)
{
    if (!Handle)
        return;
    if (Handle & LineTextHandles::LongBit)
        longTexts().free(Handle);
    else
        texts().free(Handle, Size);
}

std::size_t LineTextLimitBytes() { return texts().chunkLimit() * ChunkBytes; }

std::size_t LineTextRoomBytes() { return texts().untouchedBytes(); }

bool LineTextRoomFor(std::size_t TextBytes, std::size_t RewrittenBytes)
{
    // A line of one character and its CR LF (3 bytes) takes a block of at
    // most 8 bytes; longer lines take less per byte. The spare room is for
    // the lines a wrap around the insertion writes again.
    const std::size_t worst = (TextBytes / 3 + 1) * 8 + RewrittenBytes;
    const std::size_t room = LineTextRoomBytes();
    return worst <= room && room - worst >= ChunkBytes / 4;
}

bool LineTextRoomForText(std::string_view Text, std::size_t RewrittenBytes)
{
    std::size_t blanks = 0;
    if (std::memchr(Text.data(), '\t', Text.size()))
        blanks = 7 * std::size_t(std::count(Text.begin(), Text.end(), '\t'));
    return LineTextRoomFor(Text.size() + blanks, RewrittenBytes);
}

std::size_t LiveLineRecords() { return records().live(); }

std::size_t LineStorageBytes() { return records().bytes() + texts().bytes(); }

void LimitLineTextChunks(std::size_t Count) { texts().setChunkLimit(Count); }

// ---- TLineText ----------------------------------------------------------------

namespace {

std::size_t blockSize(std::size_t length)
{
    return length < LongTextMark ? length + 1 : length + 5;
}

} // namespace

void TLineText::assign(std::string_view Text)
{
    const std::size_t n = Text.size();
    if (n == 0) {
        clear();
        return;
    }
    if (n > UINT32_MAX)
        throw std::bad_alloc();
    uint32_t handle = Handle;
    unsigned char *block = const_cast<unsigned char *>(Handle ? this->block() : nullptr);
    const std::size_t old = size();
    // Shorter text stays in its block and the rest of the block is freed, so
    // that a rewrap that moves words to the next line takes no new block.
    if (handle && !(handle & LineTextHandles::LongBit) && n < old && old < LongTextMark
        && blockSize(old) <= MaxPooled && TTextPool::canShrink(blockSize(old), blockSize(n))) {
        std::memmove(block + 1, Text.data(), n);
        block[0] = static_cast<unsigned char>(n);
        texts().shrink(handle, blockSize(old), blockSize(n));
        return;
    }
    if (!handle || old != n) {
        // Text may be a piece of this line's own text: keep it until copied.
        // Blocks never move, so it stays where it is while another is taken.
        handle = AllocateTextBlock(blockSize(n), block);
        if (n < LongTextMark) {
            block[0] = static_cast<unsigned char>(n);
        } else {
            block[0] = LongTextMark;
            const uint32_t length = static_cast<uint32_t>(n);
            std::memcpy(block + 1, &length, sizeof length);
        }
    }
    std::memmove(block + (n < LongTextMark ? 1 : 5), Text.data(), n);
    if (handle != Handle) {
        clear();
        Handle = handle;
    }
}

void TLineText::clear()
{
    if (!Handle)
        return;
    FreeTextBlock(Handle, blockSize(size()));
    Handle = 0;
}
