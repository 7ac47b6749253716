// Decoding the caret and "#ddd" notation of search texts.
#include "document/caret_notation.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

void DecodeCaretText(std::string &Text)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] == '^' && i + 1 < Text.size()) {
            // The next byte keeps only its low five bits: "^B" (66) and "^b" (98) both give 2, and
            // "^^" gives 30.
            out += char(static_cast<unsigned char>(Text[i + 1]) & 31);
            ++i;
        } else {
            out += Text[i];
        }
    }
    // Each pass searches from the start again, so a "#035" that yields "#" can begin a new code:
    // "#035065" becomes "A".
    for (;;) {
        const std::size_t hash = out.find('#');
        if (hash == std::string::npos || hash + 3 >= out.size() || !IsDigit(out[hash + 1]) ||
            !IsDigit(out[hash + 2]) || !IsDigit(out[hash + 3]))
            break;
        const int code = (out[hash + 1] - '0') * 100 + (out[hash + 2] - '0') * 10 + (out[hash + 3] - '0');
        out.replace(hash, 4, 1, char(code % 256));
    }
    Text = std::move(out);
}
