// Text of Word .DOC files, two ways:
// - Word 97 and later (also what today's word processors write): the
//   "WordDocument" stream of the compound file, its header (FIB) and the
//   piece table in the table stream, which lists where each run of
//   characters lies, as 8-bit code page 1252 or as UTF-16. The text of all
//   stories follows one another in those runs; which table cell ends a row
//   is told by the paragraph properties.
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
#include <utility>
#include <vector>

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

bool isHighSurrogate(std::uint16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLowSurrogate(std::uint16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

constexpr std::uint16_t kFibIdent = 0xA5EC;
constexpr std::uint16_t kFirstWord97Fib = 0x00C1;
constexpr std::uint16_t kFibEncrypted = 0x0100;
constexpr std::uint16_t kFibWhichTable = 0x0200;
// Offset/length pairs of the FIB used here.
constexpr size_t kFcPlcfBtePapxIndex = 13;
constexpr size_t kFcClxIndex = 33;
// The character counts of the stories, in the order their text follows one
// another: main text, footnotes, headers and footers, macros (none since
// Word 97), comments, endnotes, text boxes, header text boxes.
constexpr size_t kFirstStoryCount = 3;
constexpr size_t kStoryCounts = 8;

constexpr unsigned char kCellMark = 7;
constexpr std::uint16_t kSprmPFTtp = 0x2417;     // the paragraph ends a table row
constexpr std::uint16_t kSprmTDefTable = 0xD608; // 16-bit operand length
constexpr std::uint16_t kSprmPChgTabs = 0xC615;  // operand length of its own kind
constexpr size_t kFkpSize = 512;

// Where a paragraph's properties lie: the bin table of paragraph property
// pages (PlcBtePapx) in the table stream, the pages (FKPs) in the main
// stream. Only "ends this paragraph a table row?" is asked of them.
class ParagraphProperties {
public:
    ParagraphProperties(std::string_view wordDocument, std::string_view binTable)
        : stream_(wordDocument), bins_(binTable)
    {
        if (bins_.size() >= 12 && (bins_.size() - 4) % 8 == 0)
            count_ = (bins_.size() - 4) / 8;
    }

    // Whether the paragraph mark at stream offset fc ends a table row.
    // Properties that cannot be read make it an end of a cell.
    bool endsRow(std::uint64_t fc) const
    {
        // The bins are in order of their file offsets: a binary search.
        size_t lo = 0, hi = count_;
        while (lo < hi) {
            const size_t mid = lo + (hi - lo) / 2;
            if (ReadLE32(bins_, (mid + 1) * 4) <= fc)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo >= count_ || fc < ReadLE32(bins_, lo * 4))
            return false;
        const std::uint64_t pn = ReadLE32(bins_, (count_ + 1) * 4 + lo * 4) & 0x3FFFFFu;
        if ((pn + 1) * kFkpSize > stream_.size())
            return false;
        return pageSaysRowEnd(stream_.substr(size_t(pn * kFkpSize), kFkpSize), fc);
    }

private:
    static bool pageSaysRowEnd(std::string_view page, std::uint64_t fc)
    {
        const size_t runs = static_cast<unsigned char>(page[kFkpSize - 1]);
        const size_t boundaries = (runs + 1) * 4;
        if (runs == 0 || boundaries + runs * 13 > kFkpSize - 1)
            return false;
        size_t run = 0;
        while (run < runs && !(ReadLE32(page, run * 4) <= fc && fc < ReadLE32(page, (run + 1) * 4)))
            ++run;
        if (run == runs)
            return false;
        const size_t at = size_t(static_cast<unsigned char>(page[boundaries + run * 13])) * 2;
        if (at == 0 || at + 1 >= kFkpSize - 1)
            return false; // no properties of its own
        size_t from = at + 1;
        size_t length = size_t(static_cast<unsigned char>(page[at])) * 2;
        if (length == 0) {
            length = size_t(static_cast<unsigned char>(page[at + 1])) * 2;
            from = at + 2;
        } else {
            length -= 1;
        }
        if (from + length > kFkpSize - 1 || length < 2)
            return false;
        // The style number, then the property changes.
        return propertiesSayRowEnd(page.substr(from + 2, length - 2));
    }

    static bool propertiesSayRowEnd(std::string_view prls)
    {
        size_t at = 0;
        while (at + 2 <= prls.size()) {
            const std::uint16_t sprm = ReadLE16(prls, at);
            at += 2;
            size_t operand = 0;
            switch (sprm >> 13) {
            case 0:
            case 1: operand = 1; break;
            case 2:
            case 4:
            case 5: operand = 2; break;
            case 3: operand = 4; break;
            case 7: operand = 3; break;
            default: // 6: a length first
                if (sprm == kSprmTDefTable) {
                    const std::uint16_t cb = ReadLE16(prls, at);
                    operand = cb == 0 ? 2 : size_t(cb) + 1;
                } else if (sprm == kSprmPChgTabs) {
                    return false; // rare and of a shape of its own: stop here
                } else {
                    operand = at < prls.size() ? size_t(static_cast<unsigned char>(prls[at])) + 1 : 1;
                }
                break;
            }
            if (sprm == kSprmPFTtp && at < prls.size() && prls[at] != 0)
                return true;
            at += operand;
        }
        return false;
    }

    std::string_view stream_;
    std::string_view bins_;
    size_t count_ = 0;
};

// The text of every story of a Word 97 (or later) document, in the order
// they follow one another, with its Word control characters, in code page
// 1252; a table's row ends are CRs and its other cell ends stay cell
// marks, and the empty paragraphs that end each footnote, header and the
// like (and the note separators) are left out.
// Nothing when the file is of another kind or does not hold together.
// Replaced receives the offsets in the text of the Missing characters that
// stand for characters code page 1252 has no form for.
std::optional<std::string> word97Text(std::string_view file, char missing, std::vector<std::size_t> &replaced)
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
    if (cslw <= kFirstStoryCount)
        return std::nullopt;
    const std::uint64_t rgLw = at + 2;
    std::uint64_t total = 0;
    for (size_t k = 0; k < kStoryCounts && kFirstStoryCount + k < cslw; ++k)
        total += ReadLE32(fib, rgLw + (kFirstStoryCount + k) * 4);
    // Every character takes at least one byte of the stream: a larger count
    // is a broken or crafted file, whose text is not let grow beyond it.
    total = std::min<std::uint64_t>(total, fib.size());
    const std::uint64_t mainEnd = std::min<std::uint64_t>(ReadLE32(fib, rgLw + kFirstStoryCount * 4), total);
    at = rgLw + std::uint64_t(cslw) * 4;
    const std::uint16_t pairs = ReadLE16(fib, at);
    if (pairs <= kFcClxIndex)
        return std::nullopt;
    const std::uint64_t rgFcLcb = at + 2;
    if (rgFcLcb + (kFcClxIndex + 1) * 8 > fib.size())
        return std::nullopt;
    const std::optional<std::string> table =
        ReadCompoundStream(file, (flags & kFibWhichTable) ? "1Table" : "0Table");
    if (!table)
        return std::nullopt;
    auto tablePart = [&](size_t index) -> std::optional<std::string_view> {
        const std::uint64_t fc = ReadLE32(fib, rgFcLcb + index * 8);
        const std::uint64_t lcb = ReadLE32(fib, rgFcLcb + index * 8 + 4);
        if (fc + lcb > table->size())
            return std::nullopt;
        return std::string_view(*table).substr(size_t(fc), size_t(lcb));
    };
    const std::optional<std::string_view> clxPart = tablePart(kFcClxIndex);
    if (!clxPart)
        return std::nullopt;
    const std::string_view clx = *clxPart;
    const ParagraphProperties paragraphs(fib, tablePart(kFcPlcfBtePapxIndex).value_or(std::string_view()));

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
    text.reserve(size_t(total));
    bool cellTabLast = false; // the last byte of text is the mark of a cell end
    bool lineShows = false;   // the line has a byte that is no Word control character
    auto put = [&](std::uint64_t cp, unsigned char c, std::uint64_t fc) {
        if (c == kCellMark) {
            if (!paragraphs.endsRow(fc)) {
                // Left as the mark, which the line ends make a TAB: a cell
                // ends its paragraph, and with it a field that never ended.
                text += char(kCellMark);
                cellTabLast = true;
                lineShows = true;
                return;
            }
            // The row's last cell needs no TAB behind it.
            if (cellTabLast)
                text.pop_back();
            c = '\r';
        }
        cellTabLast = false;
        if (c == '\r') {
            // Outside the main text every story ends in an empty paragraph,
            // and the separator lines of notes hold only a control character.
            if (cp >= mainEnd && !lineShows)
                return;
            lineShows = false;
        } else if (c >= 32 || c == '\t') {
            lineShows = true;
        }
        text += char(c);
    };
    for (std::uint64_t i = 0; i < pieces; ++i) {
        const std::uint64_t cpStart = ReadLE32(clx, plc + i * 4);
        const std::uint64_t cpEnd = ReadLE32(clx, plc + (i + 1) * 4);
        if (cpEnd < cpStart)
            return std::nullopt;
        if (cpStart >= total)
            break;
        const std::uint64_t count = std::min<std::uint64_t>(cpEnd, total) - cpStart;
        const std::uint32_t fc = ReadLE32(clx, descriptors + i * 8 + 2);
        if (fc & 0x40000000u) {
            const std::uint64_t offset = (fc & 0x3FFFFFFFu) / 2;
            if (offset + count > fib.size())
                return std::nullopt;
            for (std::uint64_t k = 0; k < count; ++k)
                put(cpStart + k, byteAt(fib, std::int64_t(offset + k)), offset + k);
        } else {
            const std::uint64_t offset = fc;
            if (offset + count * 2 > fib.size())
                return std::nullopt;
            for (std::uint64_t k = 0; k < count; ++k) {
                const std::uint64_t cp = cpStart + k;
                const std::uint64_t at = offset + k * 2;
                const std::uint16_t unit = ReadLE16(fib, at);
                char c = unicodeToCp1252(unit);
                if (c == '?' && unit != '?') {
                    // A character beyond the 16-bit range takes two units
                    // and is still one character: one Missing.
                    if (isHighSurrogate(unit) && k + 1 < count && isLowSurrogate(ReadLE16(fib, at + 2)))
                        ++k;
                    replaced.push_back(text.size());
                    c = missing;
                }
                put(cp, static_cast<unsigned char>(c), at);
            }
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
    std::optional<WordDocumentText> text = ReadWordDocumentText(Bytes);
    if (!text)
        return std::nullopt;
    return std::move(text->Text);
}

std::optional<WordDocumentText> ReadWordDocumentText(std::string_view Bytes, char Missing)
{
    if (!LooksLikeWordDocument(Bytes))
        return std::nullopt;
    WordDocumentText result;
    std::vector<std::size_t> replaced;
    if (std::optional<std::string> text = word97Text(Bytes, Missing, replaced)) {
        // Only what the text shows counts: a field's code is left out.
        result.Text = ConvertLineEnds(13, *text, true, true, replaced, result.Replaced);
        return result;
    }
    const WordTextRange range = FindWordTextRange(Bytes);
    result.Text = ConvertLineEnds(13, Bytes.substr(size_t(range.Start), size_t(range.Count)), true, true);
    return result;
}
