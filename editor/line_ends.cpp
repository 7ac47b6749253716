#include "editor/line_ends.h"

#include "editor/bulk_memory.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Whether every CR in the N bytes at P is followed by an LF and every LF
// follows a CR: the common case, told in one pass of sixteen bytes a step.
bool allCrLf(const char *P, size_t N)
{
    size_t i = 0;
    unsigned carry = 0; // a CR ended the step before
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    for (; i + 16 <= N; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + i));
        const unsigned crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, cr)));
        const unsigned lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, lf)));
        if ((((crs << 1) | carry) & 0xFFFFu) != lfs)
            return false;
        carry = crs >> 15;
    }
#endif
    for (; i < N; ++i) {
        const bool isLf = P[i] == '\n';
        if (isLf != (carry != 0))
            return false;
        carry = P[i] == '\r';
    }
    return carry == 0;
}

// Grows the text by `lone` bytes within its capacity and moves it back to
// front, line by line, turning each lone CR or LF into CR LF: no second
// buffer, and only the new tail is touched besides the text itself.
void expandInPlace(std::string &bytes, size_t lone)
{
    const size_t size = bytes.size();
    bytes.resize(size + lone);
    char *data = bytes.data();
    char *to = data + size + lone;
    const char *from = data + size; // the unmoved text is data..from
    // The last line end before `from`, either kind: cached per kind until passed.
    const char *cr = nullptr;
    const char *lf = nullptr;
    bool crValid = false;
    bool lfValid = false;
    auto findBack = [data](const char *end, char c) -> const char * {
        return static_cast<const char *>(::memrchr(data, c, static_cast<size_t>(end - data)));
    };
    while (to != from) {
        if (!crValid || (cr && cr >= from)) {
            cr = findBack(from, '\r');
            crValid = true;
        }
        if (!lfValid || (lf && lf >= from)) {
            lf = findBack(from, '\n');
            lfValid = true;
        }
        const char *end = !cr ? lf : !lf ? cr : (cr > lf ? cr : lf); // the last line end, or null
        const char *runStart = end ? end + 1 : data;
        const size_t run = static_cast<size_t>(from - runStart);
        to -= run;
        std::memmove(to, runStart, run);
        from = runStart;
        if (!end)
            break;
        // `end` is a CR (lone: a CR before an LF is taken with that LF) or
        // an LF with or without its CR. Read before writing: the CR LF may
        // land on these very bytes.
        const bool pair = *end == '\n' && end > data && end[-1] == '\r';
        from = pair ? end - 1 : end;
        *--to = '\n';
        *--to = '\r';
    }
}

} // namespace

bool normalizeLineEnds(std::string &bytes)
{
    const size_t size = bytes.size();
    const char *data = bytes.data();
    if (allCrLf(data, size))
        return false;
    size_t lone = 0;
    // memchr keeps the common case, a file already in CR LF, to one fast pass;
    // each search result is kept until the scan passes it.
    const char *end = data + size;
    const char *cr = nullptr;
    const char *lf = nullptr;
    auto find = [end](const char *from, char c) {
        const char *hit = static_cast<const char *>(std::memchr(from, c, static_cast<size_t>(end - from)));
        return hit ? hit : end;
    };
    for (const char *p = data; p < end;) {
        if (!cr || cr < p)
            cr = find(p, '\r');
        if (!lf || lf < p)
            lf = find(p, '\n');
        if (cr == end && lf == end)
            break;
        if (cr < lf) {
            if (cr + 1 < end && cr[1] == '\n') {
                p = cr + 2;
            } else {
                ++lone;
                p = cr + 1;
            }
        } else {
            ++lone; // an LF not preceded by CR (a CR LF pair is consumed above)
            p = lf + 1;
        }
    }
    if (lone == 0)
        return false;
    if (bytes.capacity() - size >= lone) {
        expandInPlace(bytes, lone);
        return true;
    }
    std::string out;
    out.reserve(size + lone);
    AdviseLargeBuffer(out);
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < size && data[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    bytes.swap(out);
    return true;
}

void noteTextCrLf(std::string_view Text, size_t At, bool CrBefore, TTextCrLf &Pairs)
{
    if (Text.empty())
        return;
    if (CrBefore && Text[0] == '\n')
        Pairs.push_back(At - 1);
    const char *const begin = Text.data();
    const char *const end = begin + Text.size();
    for (const char *p = begin + 1; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        if (!p)
            break;
        if (p[-1] == '\r')
            Pairs.push_back(At + size_t(p - begin) - 1);
    }
}
