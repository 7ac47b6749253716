#include "editor/line_storage.h"

#include "editor/line_text.h"

#include <cstdint>
#include <algorithm>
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

namespace {

constexpr std::size_t ChunkBytes = std::size_t(4) << 20;
// Smallest block: room for the free-list link.
constexpr std::size_t MinBlock = sizeof(void *);
// Blocks up to this size are pooled by exact size; larger ones (text longer
// than a line may be, which only a caller's fault produces) come from the heap.
constexpr std::size_t MaxPooled = 320;
static_assert(MaxPooled % 8 == 0);

// Carves blocks from large chunks and keeps freed ones by size.
class TBlockPool {
public:
    void *allocate(std::size_t size)
    {
        size = blockSize(size);
        ++Live;
        if (void *p = Free[size]) {
            MORVEL_UNPOISON(p, size);
            void *next;
            std::memcpy(&next, p, sizeof next);
            Free[size] = next;
            return p;
        }
        if (size > std::size_t(End - Next))
            newChunk();
        void *p = Next;
        Next += size;
        MORVEL_UNPOISON(p, size);
        return p;
    }

    void free(void *p, std::size_t size)
    {
        size = blockSize(size);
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
    std::size_t bytes() const { return Chunks.size() * ChunkBytes; }

private:
    static std::size_t blockSize(std::size_t size)
    {
        return (std::max(size, MinBlock) + Granule - 1) / Granule * Granule;
    }

    void newChunk()
    {
        void *chunk = ::mmap(nullptr, ChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (chunk == MAP_FAILED)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
#endif
        MORVEL_POISON(chunk, ChunkBytes);
        Chunks.push_back(chunk);
        Next = static_cast<char *>(chunk);
        End = Next + ChunkBytes;
    }

    void restart()
    {
        std::memset(Free, 0, sizeof Free);
        if (Chunks.empty())
            return;
        for (std::size_t i = 1; i < Chunks.size(); ++i) {
            // Whatever is mapped here next must not find it poisoned.
            MORVEL_UNPOISON(Chunks[i], ChunkBytes);
            ::munmap(Chunks[i], ChunkBytes);
        }
        Chunks.resize(1);
        Next = static_cast<char *>(Chunks[0]);
        End = Next + ChunkBytes;
        MORVEL_POISON(Next, ChunkBytes);
    }

    void *Free[MaxPooled + 1] = {};
    std::vector<void *> Chunks;
    char *Next = nullptr;
    char *End = nullptr;
    std::size_t Live = 0;
};

// Both pools live until the end of the program; records and text of lines
// still held by static objects at exit must find them there.
TBlockPool &records()
{
    static TBlockPool *pool = new TBlockPool;
    return *pool;
}

TBlockPool &texts()
{
    static TBlockPool *pool = new TBlockPool;
    return *pool;
}

} // namespace

void *AllocateLineRecord(std::size_t Size) { return records().allocate(Size); }

void FreeLineRecord(void *Record, std::size_t Size)
{
    if (Record)
        records().free(Record, Size);
}

unsigned char *AllocateTextBlock(std::size_t Size)
{
    if (Size > MaxPooled)
        return static_cast<unsigned char *>(::operator new(Size));
    return static_cast<unsigned char *>(texts().allocate(Size));
}

void FreeTextBlock(unsigned char *Block, std::size_t Size)
{
    if (!Block)
        return;
    if (Size > MaxPooled) {
        ::operator delete(Block);
        return;
    }
    texts().free(Block, Size);
}

std::size_t LiveLineRecords() { return records().live(); }

std::size_t LineStorageBytes() { return records().bytes() + texts().bytes(); }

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
    unsigned char *block = Block;
    if (!block || size() != n) {
        // Text may be a piece of this line's own text: keep it until copied.
        block = AllocateTextBlock(blockSize(n));
        if (n < LongTextMark) {
            block[0] = static_cast<unsigned char>(n);
        } else {
            block[0] = LongTextMark;
            const uint32_t length = static_cast<uint32_t>(n);
            std::memcpy(block + 1, &length, sizeof length);
        }
    }
    std::memmove(block + (n < LongTextMark ? 1 : 5), Text.data(), n);
    if (block != Block) {
        clear();
        Block = block;
    }
}

void TLineText::clear()
{
    if (!Block)
        return;
    FreeTextBlock(Block, blockSize(size()));
    Block = nullptr;
}
