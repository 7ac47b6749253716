#include "frame/codepages.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::size_t kShortMax = 255;

// Upper halves; the lower halves of both code pages are ASCII.
constexpr char16_t kCp850Upper[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, // B0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, // C8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x20AC, 0x00CD, 0x00CE, // D0 (D5: euro)
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, // D8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, // E0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, // E8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, // F0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0, // F8
};

// 0 marks the five undefined bytes; A0..FF equal Latin-1.
constexpr char16_t kCp1252Upper[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98
};

constexpr bool isUndefinedAnsi(unsigned c)
{
    return c >= 0x80 && c < 0xA0 && kCp1252Upper[c - 0x80] == 0;
}

constexpr char16_t cp850Char(unsigned c) { return c < 0x80 ? char16_t(c) : kCp850Upper[c - 0x80]; }

// The undefined bytes stand for the C1 control of the same number, so that
// they survive a trip through Unicode.
constexpr char16_t cp1252Char(unsigned c)
{
    if (c < 0x80 || c >= 0xA0)
        return char16_t(c);
    return isUndefinedAnsi(c) ? char16_t(c) : kCp1252Upper[c - 0x80];
}

constexpr tCharTable buildDosToAnsi()
{
    tCharTable t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = static_cast<unsigned char>(c);
    for (unsigned c = 0x80; c < 256; ++c) {
        // Box drawing and shading have no place in 1252 and keep their bytes;
        // so do 0x9F, 0xBD and 0xFF, which files written before rely on.
        const bool keeps = c == 0x9F || (c >= 176 && c <= 180) || (c >= 185 && c <= 189)
                           || (c >= 192 && c <= 197) || (c >= 200 && c <= 206)
                           || (c >= 217 && c <= 220) || c == 223 || c == 242 || c == 255;
        if (keeps)
            continue;
        if (c == 0xD5) { t[c] = 0x80; continue; }  // euro
        if (c == 0xFE) { t[c] = 0x95; continue; }  // black square -> bullet
        if (c == 0xBF) { t[c] = 0xAC; continue; }  // corner -> the sign 0xAA gives
        const char16_t u = cp850Char(c);
        for (unsigned a = 0x80; a < 256; ++a)
            if (!isUndefinedAnsi(a) && cp1252Char(a) == u) {
                t[c] = static_cast<unsigned char>(a);
                break;
            }
    }
    return t;
}

constexpr tCharTable buildAnsiToDos(const tCharTable &dosToAnsi)
{
    tCharTable t{};
    t.fill(0x20);
    // The first OEM byte that reaches d wins, except that an entry holding d
    // itself (a byte that kept its value) yields once to the next one.
    for (unsigned i = 0; i < 256; ++i) {
        const unsigned d = dosToAnsi[i];
        if (t[d] == 0x20 || t[d] == d)
            t[d] = static_cast<unsigned char>(i);
    }
    t[0x82] = '\'';
    t[0x92] = '\'';
    t[0x84] = '"';
    t[0x93] = '"';
    return t;
}

constexpr tUtf8Form encodeForm(char32_t u)
{
    if (u < 0x80)
        return {1, {std::uint8_t(u), 0, 0}};
    if (u < 0x800)
        return {2, {std::uint8_t(0xC0 | (u >> 6)), std::uint8_t(0x80 | (u & 0x3F)), 0}};
    return {3, {std::uint8_t(0xE0 | (u >> 12)), std::uint8_t(0x80 | ((u >> 6) & 0x3F)),
                std::uint8_t(0x80 | (u & 0x3F))}};
}

constexpr std::array<tUtf8Form, 256> buildUtf8Table()
{
    std::array<tUtf8Form, 256> t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = isUndefinedAnsi(c) ? tUtf8Form{0, {0, 0, 0}} : encodeForm(cp1252Char(c));
    return t;
}

constexpr std::array<bool, 256> buildLeadByteMap(const std::array<tUtf8Form, 256> &forms)
{
    std::array<bool, 256> t{};
    for (unsigned c = 0x80; c < 256; ++c)
        if (forms[c].length > 0)
            t[forms[c].bytes[0]] = true;
    return t;
}

// Unicode -> byte, sorted by code point for a binary search.
using ReverseTable = std::array<std::pair<char16_t, unsigned char>, 128>;

template <typename CharOf>
constexpr ReverseTable buildReverse(CharOf charOf)
{
    ReverseTable t{};
    for (unsigned c = 0x80; c < 256; ++c)
        t[c - 0x80] = {charOf(c), static_cast<unsigned char>(c)};
    std::sort(t.begin(), t.end());
    return t;
}

constexpr ReverseTable kCp850Reverse = buildReverse(cp850Char);
constexpr ReverseTable kCp1252Reverse = buildReverse(cp1252Char);

int lookUp(const ReverseTable &table, char32_t u)
{
    if (u < 0x80)
        return int(u);
    if (u > 0xFFFF)
        return -1;
    auto it = std::lower_bound(table.begin(), table.end(), char16_t(u),
                               [](const auto &entry, char16_t key) { return entry.first < key; });
    return it != table.end() && it->first == u ? it->second : -1;
}

// Decodes one well-formed UTF-8 sequence at p (n bytes available). Returns
// the code point and its length, or -1 for an ill-formed piece; its length is
// then the longest start of a well-formed sequence found there (at least 1),
// so that a cut or broken character counts once.
char32_t decodeUtf8(const unsigned char *p, std::size_t n, std::size_t &length)
{
    length = 1;
    const unsigned char b = p[0];
    if (b < 0x80)
        return b;
    std::size_t need;
    char32_t u;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) { need = 2; u = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) {
        need = 3; u = b & 0x0F;
        if (b == 0xE0) low = 0xA0;          // no overlong forms
        if (b == 0xED) high = 0x9F;         // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 4; u = b & 0x07;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;         // nothing above U+10FFFF
    } else {
        return char32_t(-1);
    }
    for (std::size_t i = 1; i < need; ++i) {
        const bool fits = i < n && (i == 1 ? p[i] >= low && p[i] <= high : (p[i] & 0xC0) == 0x80);
        if (!fits) {
            length = i;
            return char32_t(-1);
        }
        u = (u << 6) | (p[i] & 0x3F);
    }
    length = need;
    return u;
}

} // namespace

constinit const tCharTable DosToAnsiTable = buildDosToAnsi();
constinit const tCharTable AnsiToDosTable = buildAnsiToDos(buildDosToAnsi());
constinit const std::array<tUtf8Form, 256> Cp1252Utf8Table = buildUtf8Table();
constinit const std::array<bool, 256> Utf8LeadByteMap = buildLeadByteMap(buildUtf8Table());

void DosToAnsiStr(std::string &text)
{
    for (char &c : text)
        c = static_cast<char>(DosToAnsiTable[static_cast<unsigned char>(c)]);
}

void AnsiToDosStr(std::string &text)
{
    for (char &c : text)
        c = static_cast<char>(AnsiToDosTable[static_cast<unsigned char>(c)]);
}

std::string CP1252ToUTF8Short(std::string_view text)
{
    std::string out;
    out.reserve(std::min(kShortMax, text.size() * 2));
    for (unsigned char c : text) {
        const tUtf8Form form = encodeForm(cp1252Char(c));
        if (out.size() + form.length > kShortMax)
            break;  // never half a character
        out.append(reinterpret_cast<const char *>(form.bytes), form.length);
    }
    return out;
}

std::string UTF8ToCP1252Short(std::string_view text)
{
    std::string out;
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    for (std::size_t i = 0; i < text.size() && out.size() < kShortMax;) {
        std::size_t length;
        const char32_t u = decodeUtf8(p + i, text.size() - i, length);
        i += length;
        const int byte = u == char32_t(-1) ? -1 : unicodeToCp1252(u);
        if (byte >= 0)
            out.push_back(static_cast<char>(byte));
    }
    return out;
}

std::string UTF8ToCP1252ShortByValue(std::string text)
{
    return UTF8ToCP1252Short(text);
}

void Cp1252ToUtf8Buffer(std::string &buffer)
{
    std::size_t size = 0;
    for (unsigned char c : buffer)
        size += Cp1252Utf8Table[c].length;
    std::string out;
    out.reserve(size);
    for (unsigned char c : buffer) {
        const tUtf8Form &form = Cp1252Utf8Table[c];
        out.append(reinterpret_cast<const char *>(form.bytes), form.length);
    }
    buffer = std::move(out);
}

namespace {

// UTF-8 in Buffer as one byte a character, written over the buffer from the
// front (no character gives more than it takes): ByteOf gives a character's
// byte, or -1 when there is none and Missing stands for it. Returns how many
// characters had none.
template <class ByteOf>
std::size_t utf8ToBytesInPlace(std::string &buffer, ByteOf byteOf, char missing)
{
    const auto *p = reinterpret_cast<const unsigned char *>(buffer.data());
    const std::size_t n = buffer.size();
    std::size_t out = 0, lacking = 0;
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            buffer[out++] = static_cast<char>(b);
            ++i;
            continue;
        }
        std::size_t length;
        const char32_t u = decodeUtf8(p + i, n - i, length);
        const int byte = u == char32_t(-1) ? -1 : byteOf(u);
        lacking += byte < 0;
        buffer[out++] = byte >= 0 ? static_cast<char>(byte) : missing;
        i += length;
    }
    buffer.resize(out);
    return lacking;
}

} // namespace

void Utf8ToCp1252Buffer(std::string &buffer)
{
    utf8ToBytesInPlace(buffer, unicodeToCp1252, '?');
}

char16_t cp850ToUnicode(unsigned char byte) { return cp850Char(byte); }
char16_t cp1252ToUnicode(unsigned char byte) { return cp1252Char(byte); }
int unicodeToCp850(char32_t codePoint) { return lookUp(kCp850Reverse, codePoint); }
int unicodeToCp1252(char32_t codePoint) { return lookUp(kCp1252Reverse, codePoint); }


namespace {

constexpr char16_t charOf(bool oem, unsigned c) { return oem ? cp850Char(c) : cp1252Char(c); }

constexpr bool hasForm(bool oem, char16_t u)
{
    for (unsigned c = 0; c < 256; ++c)
        if (charOf(oem, c) == u && (oem || !isUndefinedAnsi(c)))
            return true;
    return false;
}

enum : unsigned char { kArrives = 0, kNoForm = 1, kChanged = 2 };

// What becoming byte To of the other code page does to byte From.
constexpr unsigned char lossClass(bool fromOem, unsigned from, unsigned to)
{
    const char16_t u = charOf(fromOem, from);
    if (u == charOf(!fromOem, to) && (fromOem || !isUndefinedAnsi(from)) && (!fromOem || !isUndefinedAnsi(to)))
        return kArrives;
    return to == ' ' && !hasForm(!fromOem, u) ? kNoForm : kChanged;
}

using tLossTable = std::array<unsigned char, 256>;

constexpr tLossTable buildTableLoss(bool fromOem)
{
    const tCharTable dosToAnsi = buildDosToAnsi();
    const tCharTable table = fromOem ? dosToAnsi : buildAnsiToDos(dosToAnsi);
    tLossTable t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = lossClass(fromOem, c, table[c]);
    return t;
}

constexpr int byteFor(bool oem, char16_t u)
{
    for (unsigned c = 0; c < 256; ++c)
        if (charOf(oem, c) == u && (oem || !isUndefinedAnsi(c)))
            return int(c);
    return -1;
}

// A character the target lacks may still have a plain form that reads the same.
constexpr unsigned char standIn(char16_t u)
{
    switch (u) {
    case 0x2500: case 0x2550: return '-';
    case 0x2018: case 0x2019: case 0x201A: return '\'';
    case 0x201C: case 0x201D: case 0x201E: return '"';
    default: return ' ';
    }
}

constexpr tCharTable buildCharacterTable(bool fromOem)
{
    tCharTable t{};
    for (unsigned c = 0; c < 256; ++c) {
        const int b = fromOem || !isUndefinedAnsi(c) ? byteFor(!fromOem, charOf(fromOem, c)) : -1;
        t[c] = b >= 0 ? static_cast<unsigned char>(b) : standIn(charOf(fromOem, c));
    }
    return t;
}

constexpr tLossTable buildCharacterLoss(bool fromOem, const tCharTable &table)
{
    tLossTable t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = lossClass(fromOem, c, table[c]);
    return t;
}

constexpr tLossTable kDosToAnsiLoss = buildTableLoss(true);
constexpr tLossTable kAnsiToDosLoss = buildTableLoss(false);
constexpr tCharTable kOemToAnsiByCharacter = buildCharacterTable(true);
constexpr tCharTable kAnsiToOemByCharacter = buildCharacterTable(false);
constexpr tLossTable kOemToAnsiByCharacterLoss = buildCharacterLoss(true, kOemToAnsiByCharacter);
constexpr tLossTable kAnsiToOemByCharacterLoss = buildCharacterLoss(false, kAnsiToOemByCharacter);

CodePageLoss countLoss(std::string_view text, const tLossTable &loss, unsigned char kept)
{
    std::size_t seen[3] = {0, 0, 0};
    for (const char c : text)
        ++seen[loss[static_cast<unsigned char>(c)]];
    CodePageLoss result;
    result.count = seen[kNoForm] + seen[kChanged];
    result.changed = seen[kChanged] > 0;
    if (kept != 0 && loss[kept] != kArrives) {
        const auto marks = std::size_t(std::count(text.begin(), text.end(), char(kept)));
        result.count -= marks;
        if (loss[kept] == kChanged) {
            // Whether a changed character is left beside the marks.
            result.changed = seen[kChanged] > marks;
        }
    }
    return result;
}

constexpr std::array<tUtf8Form, 256> buildCp850Utf8Table()
{
    std::array<tUtf8Form, 256> t{};
    for (unsigned c = 0; c < 256; ++c)
        t[c] = encodeForm(cp850Char(c));
    return t;
}

} // namespace

constinit const std::array<tUtf8Form, 256> Cp850Utf8Table = buildCp850Utf8Table();

CodePageLoss TableLoss(std::string_view text, bool fromOem, unsigned char kept)
{
    return countLoss(text, fromOem ? kDosToAnsiLoss : kAnsiToDosLoss, kept);
}

CodePageLoss ToOtherCodePage(std::string &text, bool fromOem, unsigned char kept)
{
    const CodePageLoss loss = countLoss(text, fromOem ? kOemToAnsiByCharacterLoss : kAnsiToOemByCharacterLoss, kept);
    const tCharTable &table = fromOem ? kOemToAnsiByCharacter : kAnsiToOemByCharacter;
    for (char &c : text)
        if (kept == 0 || static_cast<unsigned char>(c) != kept)
            c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return loss;
}

std::string CodePageToUtf8(std::string_view text, bool oem)
{
    const std::array<tUtf8Form, 256> &forms = oem ? Cp850Utf8Table : Cp1252Utf8Table;
    std::size_t size = 0;
    for (unsigned char c : text)
        size += forms[c].length;
    std::string out;
    out.reserve(size);
    for (unsigned char c : text) {
        const tUtf8Form &form = forms[c];
        out.append(reinterpret_cast<const char *>(form.bytes), form.length);
    }
    return out;
}

void CodePageToUtf8Buffer(std::string &buffer, bool oem)
{
    buffer = CodePageToUtf8(buffer, oem);
}

CodePageLoss Utf8ToCodePageBuffer(std::string &buffer, bool oem)
{
    int (*const byteOf)(char32_t) = oem ? unicodeToCp850 : unicodeToCp1252;
    // The C1 controls that stand for 1252's undefined bytes are no text
    // another program gives.
    CodePageLoss loss;
    loss.count = utf8ToBytesInPlace(
        buffer, [byteOf](char32_t u) { return u >= 0x80 && u < 0xA0 ? -1 : byteOf(u); }, ' ');
    return loss;
}
