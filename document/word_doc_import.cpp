// Text of Word .DOC files, two ways:
// - Word 97 and later (also what today's word processors write): the
//   "WordDocument" stream of the compound file, its header (FIB) and the
//   piece table in the table stream, which lists where each run of
//   characters lies, as 8-bit code page 1252 or as UTF-16.
// - Older files, or files whose structure does not hold together: the
//   header of the main text stream is taken to lie at file offset 512 (the
//   first sector after the compound-file header); its fields fcMin and fcMac,
//   24 and 28 bytes into it, give the text's first and end offset relative
//   to that sector. When they give no range, the text is searched for.
#include "document/word_doc_import.h"

#include "document/compound_file.h"
#include "document/line_end_conversion.h"
#include "document/little_endian.h"

#include <algorithm>

namespace {

constexpr std::int64_t kStreamBase = 512;
constexpr std::int64_t kFcMinOffset = kStreamBase + 24;
constexpr std::int64_t kFcMacOffset = kStreamBase + 28;

std::int32_t readInt32(std::string_view bytes, std::int64_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[size_t(at + i)]);
    return static_cast<std::int32_t>(v);
}

unsigned char byteAt(std::string_view bytes, std::int64_t at)
{
    return static_cast<unsigned char>(bytes[size_t(at)]);
}

// The text start when the header gives no usable range: the highest of the
// candidate offsets 5632, 5376, ... 1792 whose byte is not 0 while the bytes
// 10 and 9 before it are (the end of the zero padding that precedes the text).
// With no such candidate the last one inside the file is taken.
std::int64_t searchTextStart(std::string_view bytes)
{
    const auto size = std::int64_t(bytes.size());
    std::int64_t start = 0;
    for (std::int64_t n = 5120; n >= 1280; n -= 256) {
        const std::int64_t candidate = n + kStreamBase;
        if (candidate >= size)
            continue;
        start = candidate;
        if (byteAt(bytes, candidate) != 0 && byteAt(bytes, candidate - 10) == 0 && byteAt(bytes, candidate - 9) == 0)
            break;
    }
    return start;
}

// Code page 1252 for the Unicode characters of its range 0x80..0x9F.
char unicodeToCp1252(std::uint16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    static constexpr std::uint16_t kHigh[32] = {
        0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
        0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return char(0x80 + i);
    // Word's own characters: the non-breaking hyphen, the optional hyphen.
    if (u == 0x2011)
        return char(30);
    return '?';
}

constexpr std::uint16_t kFibIdent = 0xA5EC;
constexpr std::uint16_t kFirstWord97Fib = 0x00C1;
constexpr std::uint16_t kFibEncrypted = 0x0100;
constexpr std::uint16_t kFibWhichTable = 0x0200;
constexpr size_t kFcClxIndex = 33; // fcClx/lcbClx in the table of offsets

// The main text of a Word 97 (or later) document with its Word control
// characters, in code page 1252; nothing when the file is of another kind
// or does not hold together.
std::optional<std::string> word97Text(std::string_view file)
{
    const std::optional<std::string> wordDocument = ReadCompoundStream(file, "WordDocument");
    if (!wordDocument)
        return std::nullopt;
    const std::string_view fib = *wordDocument;
    if (ReadLE16(fib, 0) != kFibIdent || ReadLE16(fib, 2) < kFirstWord97Fib)
        return std::nullopt;
    const std::uint16_t flags = ReadLE16(fib, 0x0A);
    if (flags & kFibEncrypted)
        return std::nullopt;
    // FibBase (32 bytes), then three counted arrays: 16-bit words, 32-bit
    // longs (the character counts) and pairs of offset and length.
    std::uint64_t at = 32;
    const std::uint16_t csw = ReadLE16(fib, at);
    at += 2 + std::uint64_t(csw) * 2;
    const std::uint16_t cslw = ReadLE16(fib, at);
    if (cslw < 4)
        return std::nullopt;
    const std::uint64_t rgLw = at + 2;
    const std::uint32_t ccpText = ReadLE32(fib, rgLw + 12);
    at = rgLw + std::uint64_t(cslw) * 4;
    const std::uint16_t pairs = ReadLE16(fib, at);
    if (pairs <= kFcClxIndex)
        return std::nullopt;
    const std::uint64_t clxPair = at + 2 + kFcClxIndex * 8;
    if (clxPair + 8 > fib.size())
        return std::nullopt;
    const std::uint64_t fcClx = ReadLE32(fib, clxPair);
    const std::uint64_t lcbClx = ReadLE32(fib, clxPair + 4);
    const std::optional<std::string> table =
        ReadCompoundStream(file, (flags & kFibWhichTable) ? "1Table" : "0Table");
    if (!table || fcClx + lcbClx > table->size())
        return std::nullopt;
    const std::string_view clx = std::string_view(*table).substr(size_t(fcClx), size_t(lcbClx));

    // Skip the property runs (0x01) up to the piece table (0x02).
    std::uint64_t pos = 0;
    while (pos < clx.size() && byteAt(clx, std::int64_t(pos)) == 0x01)
        pos += 3 + ReadLE16(clx, pos + 1);
    if (pos + 5 > clx.size() || byteAt(clx, std::int64_t(pos)) != 0x02)
        return std::nullopt;
    const std::uint64_t lcb = ReadLE32(clx, pos + 1);
    const std::uint64_t plc = pos + 5;
    if (lcb < 4 || plc + lcb > clx.size() || (lcb - 4) % 12 != 0)
        return std::nullopt;
    const std::uint64_t pieces = (lcb - 4) / 12;
    const std::uint64_t descriptors = plc + (pieces + 1) * 4;

    std::string text;
    for (std::uint64_t i = 0; i < pieces; ++i) {
        const std::uint64_t cpStart = ReadLE32(clx, plc + i * 4);
        const std::uint64_t cpEnd = ReadLE32(clx, plc + (i + 1) * 4);
        if (cpEnd < cpStart)
            return std::nullopt;
        if (cpStart >= ccpText)
            break;
        const std::uint64_t count = std::min<std::uint64_t>(cpEnd, ccpText) - cpStart;
        const std::uint32_t fc = ReadLE32(clx, descriptors + i * 8 + 2);
        if (fc & 0x40000000u) {
            const std::uint64_t offset = (fc & 0x3FFFFFFFu) / 2;
            if (offset + count > fib.size())
                return std::nullopt;
            text.append(fib.substr(size_t(offset), size_t(count)));
        } else {
            const std::uint64_t offset = fc;
            if (offset + count * 2 > fib.size())
                return std::nullopt;
            for (std::uint64_t k = 0; k < count; ++k)
                text += unicodeToCp1252(ReadLE16(fib, offset + k * 2));
        }
    }
    return text;
}

} // namespace

bool LooksLikeWordDocumentStart(std::string_view Head)
{
    return Head.size() >= 2 && byteAt(Head, 0) == 0xD0 && byteAt(Head, 1) == 0xCF;
}

bool LooksLikeWordDocument(std::string_view Bytes)
{
    return std::int64_t(Bytes.size()) >= kWordDocMinimumSize && LooksLikeWordDocumentStart(Bytes);
}

WordTextRange FindWordTextRange(std::string_view Bytes)
{
    const auto size = std::int64_t(Bytes.size());
    WordTextRange range;
    if (size <= kFcMacOffset + 3)
        return range;
    const std::int64_t fcMin = readInt32(Bytes, kFcMinOffset);
    const std::int64_t fcMac = readInt32(Bytes, kFcMacOffset);
    const std::int64_t start = fcMin + kStreamBase;
    if (fcMac - fcMin >= 2 && start >= kStreamBase && start < size) {
        range.Start = start;
        range.Count = std::min(fcMac - fcMin, size - start);
        range.FromHeader = true;
        return range;
    }
    // The header gives no range inside the file: look for the text.
    range.Start = searchTextStart(Bytes);
    std::int64_t end = range.Start;
    while (end < size && !(byteAt(Bytes, end) == 0 && end + 1 < size && byteAt(Bytes, end + 1) == 0))
        ++end;
    range.Count = end - range.Start;
    return range;
}

std::optional<std::string> ExtractWordDocumentText(std::string_view Bytes)
{
    if (!LooksLikeWordDocument(Bytes))
        return std::nullopt;
    if (std::optional<std::string> text = word97Text(Bytes))
        return ConvertLineEnds(13, *text, true, true);
    const WordTextRange range = FindWordTextRange(Bytes);
    return ConvertLineEnds(13, Bytes.substr(size_t(range.Start), size_t(range.Count)), true, true);
}
