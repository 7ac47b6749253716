/*
 * Converts 8-bit document text to and from QString. toQString maps each byte through a 256-entry
 * table per code page, built once on first call from cp850ToUnicode or cp1252ToUnicode.
 * fromQString walks the string, joins surrogate pairs and looks each character up with
 * unicodeToCp850 or unicodeToCp1252.
 */
#include "frame/codepages_qt.h"

#include <array>

namespace {

using tUnicodeTable = std::array<char16_t, 256>;

// Every byte's character looked up once, so that painting a line costs one
// table read per byte.
tUnicodeTable buildUnicodeTable(char16_t (*charOf)(unsigned char))
{
    tUnicodeTable table{};
    for (unsigned c = 0; c < 256; ++c)
        table[c] = charOf(static_cast<unsigned char>(c));
    return table;
}

} // namespace

QString toQString(std::string_view text, bool oem)
{
    static const tUnicodeTable cp850 = buildUnicodeTable(cp850ToUnicode);
    static const tUnicodeTable cp1252 = buildUnicodeTable(cp1252ToUnicode);
    const tUnicodeTable &table = oem ? cp850 : cp1252;
    // One QChar per byte, so the string is sized once and filled through its raw data.
    QString out(qsizetype(text.size()), Qt::Uninitialized);
    QChar *d = out.data();
    for (unsigned char c : text)
        *d++ = QChar(table[c]);
    return out;
}

std::string fromQString(const QString &text, bool oem, Unmappable unmappable)
{
    std::string out;
    out.reserve(std::size_t(text.size()));
    int (*const byteOf)(char32_t) = oem ? unicodeToCp850 : unicodeToCp1252;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = text[i].unicode();
        // A pair of surrogates is one character and gives one replacement.
        if (QChar::isHighSurrogate(u) && i + 1 < n && text[i + 1].isLowSurrogate())
            u = QChar::surrogateToUcs4(char16_t(u), text[++i].unicode());
        // A lone surrogate or a character above U+FFFF has no byte (-1), so it becomes '?' or is
        // dropped, depending on Unmappable.
        const int byte = byteOf(u);
        if (byte >= 0)
            out.push_back(static_cast<char>(byte));
        else if (unmappable == Unmappable::Question)
            out.push_back('?');
    }
    return out;
}
