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
            if (!next)
                FreeLast[size] = nullptr;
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
        // Freed records are taken again in the order they were freed: a
        // rewrap that frees the records at the ends of paragraphs, front to
        // back, gives them to the same paragraphs, front to back, when the
        // next rewrap needs them again, so that following lines keep their
        // records near each other however often they are rewrapped.
        void *none = nullptr;
        std::memcpy(p, &none, sizeof none);
        MORVEL_POISON(p, size);
        if (void *last = FreeLast[size]) {
            MORVEL_UNPOISON(last, sizeof(void *));
            std::memcpy(last, &p, sizeof p);
            MORVEL_POISON(last, sizeof(void *));
        } else {
            Free[size] = p;
        }
        FreeLast[size] = p;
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
        std::memset(FreeLast, 0, sizeof FreeLast);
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
    void *FreeLast[MaxPooled + 1] = {};
    std::size_t Chunks = 0;
    char *Next = nullptr;
    char *End = nullptr;
    std::size_t Live = 0;
};

// Line text: carved from chunks listed in LineTextHandles::Chunks (entries
// 1..Used), known by handles. A freed block is joined at once with the free
// blocks beside it, so that lines rewrapped longer find the room the shorter
// ones left, at a cost that does not depend on how much else is free. Free
// blocks are found by place in an index of small sorted pages, and by size
// in stacks whose entries may have gone out of date (the index says which
// still hold); a free block keeps its size in its first bytes.
// A new text goes right after the last one handed out where there is room
// (the rover), so that lines written in order lie in order: a rewrap that
// walks them then reads memory in order, and does not slow down as blocks
// are reused again and again.
class TTextPool {
public:
    uint32_t allocate(std::size_t size, unsigned char *&block)
    {
        size = roundToGranule(size, MinBlock);
        uint32_t h = fromRover(size);
        if (!h)
            h = fromFree(size);
        if (!h) {
            if (Used == 0 || size > ChunkBytes - Offset)
                newChunk();
            h = uint32_t(Used << LineTextHandles::OffsetBits) | uint32_t(Offset);
            Offset += size;
        }
        block = at(h);
        MORVEL_UNPOISON(block, size);
        ++Live;
        moveRover(h + uint32_t(size));
        return h;
    }

    // A new block of NewSize for the text in the block at H, which the
    // caller writes anew (what the block held is gone). The text stays
    // where it is, or moves down into free room right before it, when its
    // own room and the free room beside it hold it; else it goes where the
    // last text handed out ended, or to the front of a long free run. So a
    // rewrap that walks the lines in order keeps their texts in order: the
    // lines it cuts off a paragraph follow each other in a run of their own,
    // and widening again puts the text back where it was.
    uint32_t replace(uint32_t h, std::size_t oldSize, std::size_t newSize, unsigned char *&block)
    {
        oldSize = roundToGranule(oldSize, MinBlock);
        newSize = roundToGranule(newSize, MinBlock);
        const uint32_t before = freeEndingAt(h);
        const uint32_t start = before ? before : h;
        const uint32_t end = h + uint32_t(oldSize);
        std::size_t room = (h - start) + oldSize;
        if ((end & LineTextHandles::OffsetMask) != 0 && isFree(end))
            room += sizeOf(end);
        if ((room != newSize && room < newSize + MinFree) || pullsBack(start, newSize)) {
            const uint32_t moved = allocate(newSize, block);
            free(h, oldSize);
            return moved;
        }
        release(h, oldSize, false);
        if (room == newSize)
            unindex(start);
        else
            cutFront(start, room, newSize);
        block = at(start);
        MORVEL_UNPOISON(block, newSize);
        moveRover(start + uint32_t(newSize));
        return start;
    }

    // The text at H, which keeps its Size bytes, moved down into free room
    // right before it, if there is any; the next new text goes after it.
    // A rewrap tells so of the lines it leaves as they were, so that the
    // free room it leaves behind goes along with it instead of staying
    // between lines, and the lines it writes anew follow in order.
    uint32_t settle(uint32_t h, std::size_t size)
    {
        size = roundToGranule(size, MinBlock);
        const uint32_t before = freeEndingAt(h);
        if (pullsBack(before ? before : h, size)) {
            unsigned char *block;
            const uint32_t moved = allocate(size, block);
            std::memcpy(block, at(h), size);
            free(h, size);
            return moved;
        }
        if (!before) {
            moveRover(h + uint32_t(size));
            return h;
        }
        const std::size_t room = h - before;
        unindex(before);
        MORVEL_UNPOISON(at(before), size);
        std::memmove(at(before), at(h), size);
        // The room now after the text joins a free block after it, and stays
        // with the rover.
        release(before + uint32_t(size), room, false);
        RestUnstacked = true;
        moveRover(before + uint32_t(size));
        return before;
    }

    // A rewrap writes the lines front to back: each text it writes or
    // leaves as it was belongs right after the one before. A text found
    // elsewhere (it did not fit there once, when its line grew) is moved
    // back there when the room after the one before holds it, so that the
    // texts that left their order at one rewrap return at a later one,
    // instead of the lines drifting apart in memory, rewrap by rewrap.
    void beginRun()
    {
        moveRover(0);
        InRun = true;
    }
    void endRun() { InRun = false; }

    void free(uint32_t h, std::size_t size)
    {
        release(h, roundToGranule(size, MinBlock));
        if (--Live == 0)
            restart();
    }

    // Whether a block can be shortened where it lies: the rest must be
    // large enough to be a free block of its own.
    static bool canShrink(std::size_t oldSize, std::size_t newSize)
    {
        oldSize = roundToGranule(oldSize, MinBlock);
        newSize = roundToGranule(newSize, MinBlock);
        return newSize < oldSize && oldSize - newSize >= MinFree;
    }
    // The rest becomes a block of its own, freed at once.
    void shrink(uint32_t h, std::size_t oldSize, std::size_t newSize)
    {
        oldSize = roundToGranule(oldSize, MinBlock);
        newSize = roundToGranule(newSize, MinBlock);
        release(h + uint32_t(newSize), oldSize - newSize);
    }

    std::size_t live() const { return Live; }
    std::size_t bytes() const { return Used * ChunkBytes; }
    std::size_t visits() const { return Visits; }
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
    // Smallest block: room for the size a free block keeps.
    static constexpr std::size_t MinBlock = sizeof(uint32_t);
    static constexpr std::size_t MinFree = (MinBlock + Granule - 1) / Granule * Granule;

    // The index of free blocks: for each page of a chunk, the places of the
    // free blocks that start in it, in order.
    static constexpr unsigned PageBits = 14;
    static constexpr std::size_t PagesPerChunk = ChunkBytes >> PageBits;
    static constexpr uint32_t PageMask = (uint32_t(1) << PageBits) - 1;
    static_assert(PageBits <= 16 && PagesPerChunk % 64 == 0);

    static unsigned char *at(uint32_t h)
    {
        return LineTextHandles::Chunks[h >> LineTextHandles::OffsetBits] + (h & LineTextHandles::OffsetMask);
    }

    // A free block keeps its size in its first bytes and again at its end
    // (where the block is long enough for both), so that a block freed after
    // it finds it from its own start.
    static constexpr std::size_t FooterAt = (sizeof(uint32_t) + Granule - 1) / Granule * Granule;

    static uint32_t load(const unsigned char *p)
    {
        MORVEL_UNPOISON(p, sizeof(uint32_t));
        uint32_t value;
        std::memcpy(&value, p, sizeof value);
        MORVEL_POISON(p, sizeof(uint32_t));
        return value;
    }
    static void store(unsigned char *p, uint32_t value)
    {
        MORVEL_UNPOISON(p, sizeof(uint32_t));
        std::memcpy(p, &value, sizeof value);
        MORVEL_POISON(p, sizeof(uint32_t));
    }
    static uint32_t sizeOf(uint32_t h) { return load(at(h)); }
    static void setSize(uint32_t h, uint32_t size)
    {
        store(at(h), size);
        if (size >= FooterAt + sizeof(uint32_t))
            store(at(h) + size - FooterAt, size);
    }
    // The free block that ends where H starts; 0: none. What lies before H
    // is taken for the end of a free block only when the index confirms it.
    uint32_t freeEndingAt(uint32_t h) const
    {
        const uint32_t offset = h & LineTextHandles::OffsetMask;
        if (offset < FooterAt)
            return 0;
        const unsigned char *end = at(h) - FooterAt;
#if defined(__SANITIZE_ADDRESS__)
        // Free room is poisoned, a block in use is not.
        if (!__asan_address_is_poisoned(end))
            return 0;
        const uint32_t size = load(end);
#else
        uint32_t size;
        std::memcpy(&size, end, sizeof size);
#endif
        if (size < MinFree || size > offset)
            return 0;
        const uint32_t before = h - size;
        return isFree(before) && sizeOf(before) == size ? before : 0;
    }

    // Whether a text of Size whose room starts at Start, in a rewrap, goes
    // to the rover instead: it does not follow the text written before it,
    // and the free room there holds it.
    bool pullsBack(uint32_t start, std::size_t size) const
    {
        if (!InRun || !Rover || start == Rover || (Rover >> LineTextHandles::OffsetBits) < 1
            || (Rover >> LineTextHandles::OffsetBits) > Used || !isFree(Rover))
            return false;
        const std::size_t room = sizeOf(Rover);
        return room == size || room >= size + MinFree;
    }

    // The front of the free block where the last text handed out ended,
    // when it is large enough. 0: none.
    uint32_t fromRover(std::size_t size)
    {
        const std::size_t chunk = Rover >> LineTextHandles::OffsetBits;
        if (chunk < 1 || chunk > Used || !isFree(Rover))
            return 0;
        const std::size_t larger = sizeOf(Rover);
        if (larger == size) {
            unindex(Rover);
            return Rover;
        }
        if (larger < size + MinFree)
            return 0;
        return cutFront(Rover, larger, size);
    }
    // The rover set to where a text handed out now ends. The free block it
    // leaves goes onto the stacks, unless that is where it goes on from.
    void moveRover(uint32_t to)
    {
        if (RoverUnstacked && isFree(Rover))
            stack(Rover, sizeOf(Rover));
        Rover = to;
        RoverUnstacked = RestUnstacked;
        RestUnstacked = false;
    }
    // The first Size bytes of the free block at H: the rest stays free,
    // with the rover, which goes on there; it goes onto the stacks only when
    // the rover leaves it (see moveRover).
    uint32_t cutFront(uint32_t h, std::size_t larger, std::size_t size)
    {
        unindex(h);
        const uint32_t rest = h + uint32_t(size);
        setSize(rest, uint32_t(larger - size));
        index(rest);
        RestUnstacked = true;
        return h;
    }

    // Whether a free block starts at H.
    bool isFree(uint32_t h) const
    {
        const std::vector<uint16_t> &page = Pages[h >> PageBits];
        return std::binary_search(page.begin(), page.end(), uint16_t(h & PageMask));
    }
    void index(uint32_t h)
    {
        std::vector<uint16_t> &page = Pages[h >> PageBits];
        const uint16_t place = uint16_t(h & PageMask);
        page.insert(std::lower_bound(page.begin(), page.end(), place), place);
        Filled[(h >> PageBits) / 64] |= uint64_t(1) << ((h >> PageBits) % 64);
        ++FreeCount;
    }
    void unindex(uint32_t h)
    {
        std::vector<uint16_t> &page = Pages[h >> PageBits];
        page.erase(std::lower_bound(page.begin(), page.end(), uint16_t(h & PageMask)));
        if (page.empty())
            Filled[(h >> PageBits) / 64] &= ~(uint64_t(1) << ((h >> PageBits) % 64));
        --FreeCount;
    }
    // A block given back: joined with a free block that ends where it
    // starts and one that starts where it ends.
    void release(uint32_t h, std::size_t size, bool stacked = true)
    {
        MORVEL_POISON(at(h), size);
        const uint32_t end = h + uint32_t(size);
        if ((end & LineTextHandles::OffsetMask) != 0 && isFree(end)) {
            ++Visits;
            size += sizeOf(end);
            unindex(end);
        }
        if (const uint32_t before = freeEndingAt(h)) {
            ++Visits;
            size += h - before;
            h = before;
            setSize(h, uint32_t(size));
            if (stacked)
                stack(h, size);
            return;
        }
        setSize(h, uint32_t(size));
        index(h);
        if (stacked)
            stack(h, size);
    }

    // The stacks by size: a block pushed again when its size changes; the
    // entry it had is passed over when met.
    void stack(uint32_t h, std::size_t size)
    {
        if (StackEntries > 2 * FreeCount + 4096)
            restack();
        ++StackEntries;
        if (size > MaxPooled) {
            Large.push_back(h);
            return;
        }
        Stacks[size].push_back(h);
        Sizes[size / 64] |= uint64_t(1) << (size % 64);
    }
    // A free block of Size from the stack of that size, still in the index
    // and of that size; 0: none.
    uint32_t popStack(std::size_t size)
    {
        std::vector<uint32_t> &entries = Stacks[size];
        while (!entries.empty()) {
            const uint32_t h = entries.back();
            entries.pop_back();
            --StackEntries;
            if (isFree(h) && sizeOf(h) == size) {
                if (entries.empty())
                    Sizes[size / 64] &= ~(uint64_t(1) << (size % 64));
                return h;
            }
            ++Visits;
        }
        Sizes[size / 64] &= ~(uint64_t(1) << (size % 64));
        return 0;
    }
    // The stacks by size emptied, their room given back.
    void dropStacks()
    {
        for (std::vector<uint32_t> &entries : Stacks)
            std::vector<uint32_t>().swap(entries);
        std::vector<uint32_t>().swap(Large);
        std::memset(Sizes, 0, sizeof Sizes);
        StackEntries = 0;
    }
    // The stacks made anew from the index, once most entries are out of date.
    // Their room is given back too, so that what they hold follows the free
    // blocks there are now. The blocks go on from the last to the first, so
    // that the first are taken first, as a rewrap goes through the text.
    void restack()
    {
        dropStacks();
        RoverUnstacked = false;
        for (std::size_t word = Filled.size(); word-- > 0;) {
            for (uint64_t bits = Filled[word]; bits; bits &= ~(uint64_t(1) << (63 - __builtin_clzll(bits)))) {
                const std::size_t pageNo = word * 64 + 63 - std::size_t(__builtin_clzll(bits));
                const std::vector<uint16_t> &page = Pages[pageNo];
                for (auto place = page.rbegin(); place != page.rend(); ++place) {
                    const uint32_t h = uint32_t(pageNo << PageBits) | *place;
                    const std::size_t size = sizeOf(h);
                    ++Visits;
                    ++StackEntries;
                    if (size > MaxPooled) {
                        Large.push_back(h);
                    } else {
                        Stacks[size].push_back(h);
                        Sizes[size / 64] |= uint64_t(1) << (size % 64);
                    }
                }
            }
        }
    }

    // A free block for Size bytes away from the rover: the front of a long
    // free run, else one of its own size, else the front of the smallest
    // larger one. 0: none.
    uint32_t fromFree(std::size_t size)
    {
        // A long free run first, taken from its front: the texts that follow
        // go on after this one (see fromRover).
        if (const uint32_t h = fromLarge(size))
            return h;
        if (const uint32_t h = popStack(size)) {
            unindex(h);
            return h;
        }
        // What a rewrap freed is taken again by the lines it makes, whatever
        // their length.
        for (std::size_t least = size + MinFree; const std::size_t larger = smallestStackFrom(least);
             least = larger + 1) {
            if (const uint32_t h = popStack(larger))
                return cutFront(h, larger, size);
        }
        return 0;
    }
    uint32_t fromLarge(std::size_t size)
    {
        while (!Large.empty()) {
            const uint32_t h = Large.back();
            const std::size_t larger = isFree(h) ? sizeOf(h) : 0;
            if (larger > MaxPooled) {
                if (larger == size) {
                    Large.pop_back();
                    --StackEntries;
                    unindex(h);
                    return h;
                }
                if (larger < size + MinFree)
                    return 0;
                Large.pop_back();
                --StackEntries;
                return cutFront(h, larger, size);
            }
            ++Visits;
            Large.pop_back();
            --StackEntries;
        }
        return 0;
    }
    // The smallest size from Least on whose stack holds an entry; 0: none.
    std::size_t smallestStackFrom(std::size_t least) const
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
        Pages.resize((Used + 2) * PagesPerChunk);
        Filled.resize((Used + 2) * PagesPerChunk / 64);
        // The end of the last chunk, too short for the block wanted, is free
        // for shorter ones.
        if (Used > 0 && ChunkBytes - Offset >= MinFree)
            release(uint32_t(Used << LineTextHandles::OffsetBits) | uint32_t(Offset), ChunkBytes - Offset);
        ++Used;
        Offset = 0;
    }

    void restart()
    {
        dropStacks();
        FreeCount = 0;
        if (Used == 0)
            return;
        for (std::size_t i = 2; i <= Used; ++i) {
            unmapChunk(LineTextHandles::Chunks[i]);
            LineTextHandles::Chunks[i] = nullptr;
        }
        Used = 1;
        Offset = 0;
        Rover = 0;
        RoverUnstacked = false;
        RestUnstacked = false;
        std::vector<std::vector<uint16_t>>(2 * PagesPerChunk).swap(Pages);
        std::vector<uint64_t>(2 * PagesPerChunk / 64).swap(Filled);
        MORVEL_POISON(LineTextHandles::Chunks[1], ChunkBytes);
    }

    std::vector<std::vector<uint16_t>> Pages; // by handle >> PageBits
    std::vector<uint64_t> Filled;             // a bit per page that holds a free block
    std::vector<uint32_t> Stacks[MaxPooled + 1];
    std::vector<uint32_t> Large; // blocks longer than a pooled block may be
    uint64_t Sizes[MaxPooled / 64 + 1] = {}; // a bit per size whose stack holds an entry
    std::size_t FreeCount = 0;    // blocks in the index
    std::size_t StackEntries = 0; // in the stacks, out of date or not
    std::size_t Used = 0;   // chunks in the table, from entry 1 on
    std::size_t Offset = 0; // where the next block is carved in the last one
    std::size_t Limit = LineTextHandles::MaxChunks - 1;
    std::size_t Live = 0;
    std::size_t Visits = 0;
    uint32_t Rover = 0; // where the last text handed out ends
    bool InRun = false; // a rewrap writes the lines in order
    bool RoverUnstacked = false; // the free block there is on no stack
    bool RestUnstacked = false;  // the same for the rest of a block just cut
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

TLineTextRun::TLineTextRun() { texts().beginRun(); }

TLineTextRun::~TLineTextRun() { texts().endRun(); }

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

std::size_t LineTextFreeBlockVisits() { return texts().visits(); }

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
    // Text that is not a piece of this line's own goes where the storage
    // keeps following lines' texts in order (see TTextPool::replace).
    const auto from = reinterpret_cast<std::uintptr_t>(Text.data());
    const auto own = reinterpret_cast<std::uintptr_t>(block);
    if (handle && !(handle & LineTextHandles::LongBit) && old < LongTextMark && n < LongTextMark
        && blockSize(n) <= MaxPooled && (from + n <= own || from >= own + blockSize(old))) {
        Handle = texts().replace(handle, blockSize(old), blockSize(n), block);
        block[0] = static_cast<unsigned char>(n);
        std::memcpy(block + 1, Text.data(), n);
        return;
    }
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

void TLineText::settle()
{
    if (!Handle || (Handle & LineTextHandles::LongBit))
        return;
    const std::size_t n = size();
    if (n >= LongTextMark || blockSize(n) > MaxPooled)
        return;
    Handle = texts().settle(Handle, blockSize(n));
}

bool TLineText::replaceByte(char From, char To)
{
    const std::size_t n = size();
    char *text = const_cast<char *>(data());
    char *first = n ? static_cast<char *>(std::memchr(text, From, n)) : nullptr;
    if (!first)
        return false;
    std::replace(first, text + n, From, To);
    return true;
}

void TLineText::clear()
{
    if (!Handle)
        return;
    FreeTextBlock(Handle, blockSize(size()));
    Handle = 0;
}
