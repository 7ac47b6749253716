#include "editor/line_ends.h"

#include "editor/bulk_memory.h"

#include <cstring>

bool normalizeLineEnds(std::string &bytes)
{
    const size_t size = bytes.size();
    const char *data = bytes.data();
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
