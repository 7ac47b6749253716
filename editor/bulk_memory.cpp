/*
 * Carries out the page hints with madvise, rounding each address range inward to whole pages so
 * that no page reaching past the range is touched. The page size is read once and cached. A
 * rejected hint, or a range too small to hold a whole page, leaves the buffer as it was. Where
 * MADV_HUGEPAGE is not defined, AdviseLargeBuffer does nothing.
 */
#include "editor/bulk_memory.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

uintptr_t pageSize()
{
    static const uintptr_t size = [] {
        const long s = ::sysconf(_SC_PAGESIZE);
        // A failed query falls back to 4096.
        return s > 0 ? uintptr_t(s) : uintptr_t(4096);
    }();
    return size;
}

// The masks assume a power-of-two page size; with 4096, 5000 rounds up to 8192 and down to 4096.
uintptr_t roundUp(uintptr_t p) { return (p + pageSize() - 1) & ~(pageSize() - 1); }
uintptr_t roundDown(uintptr_t p) { return p & ~(pageSize() - 1); }

} // namespace

void AdviseLargeBuffer(std::string &Buffer)
{
#ifdef MADV_HUGEPAGE
    if (Buffer.capacity() < LargeBufferBytes)
        return;
    const auto begin = roundUp(reinterpret_cast<uintptr_t>(Buffer.data()));
    const auto end = roundDown(reinterpret_cast<uintptr_t>(Buffer.data()) + Buffer.capacity());
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)Buffer;
#endif
}

const char *ReleaseBufferFront(std::string &Buffer, const char *From, const char *End)
{
    const char *data = Buffer.data();
    if (End <= From || From < data || End > data + Buffer.size())
        return From;
    // Whole pages inside the buffer only: whatever shares a page with the
    // bytes around the buffer (the allocator's own records) stays.
    const auto begin = roundUp(reinterpret_cast<uintptr_t>(From));
    const auto end = roundDown(reinterpret_cast<uintptr_t>(End));
    if (end <= begin)
        return From;
    if (::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED) != 0)
        return From;
    // The caller resumes from this rounded-down end, not from End.
    return reinterpret_cast<const char *>(end);
}

