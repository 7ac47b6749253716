/*
 * Converts between code page 1252 bytes and UTF-16, one byte per UTF-16 unit. Decoding never
 * fails: only bytes 0x80..0x9F are looked up in kHigh. Encoding tries the identity ranges first,
 * then searches kHigh, and writes "?" for anything else.
 */
#include "frame/win1252.h"

namespace win1252 {
namespace {

// 0x80..0x9F; the five holes of the code page map to themselves.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toChar(unsigned char byte)
{
    // Outside 0x80..0x9F a byte is its own code point, so 0xE9 gives U+00E9.
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : char16_t(byte);
}

} // namespace

QString toUnicode(const std::string &bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    // The loop variable is unsigned char, so bytes from 0x80 up stay positive and index kHigh
    // correctly.
    for (unsigned char byte : bytes)
        text.append(QChar(toChar(byte)));
    return text;
}

std::string fromUnicode(const QString &text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A high surrogate is never in kHigh, so it ends as "?". Skipping the low half keeps a
        // pair to a single "?", and a lone surrogate also gives one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character outside the code page, one "?"
        char byte = '?';
        // U+00FC, for example, becomes byte 0xFC directly, without the table search.
        if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
            byte = char(c);
        } else {
            for (int k = 0; k < 32; ++k)
                if (kHigh[k] == c)
                    byte = char(0x80 + k);
        }
        bytes.push_back(byte);
    }
    return bytes;
}

} // namespace win1252
