#include "document/status_text.h"

namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
std::size_t charCount(const std::string &s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Byte offset of character Index of a UTF-8 text.
std::size_t byteOffset(const std::string &s, std::size_t Index)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == Index)
                return i;
            ++n;
        }
    }
    return s.size();
}

} // namespace

std::string ShortenStatusName(const std::string &Name, std::size_t BeforeLength, std::size_t Limit)
{
    const std::size_t length = charCount(Name);
    if (BeforeLength + 1 + length <= Limit || length <= 6)
        return Name;
    // Room for the name's end after "abc...", at least nothing.
    const std::size_t room = Limit > BeforeLength + 1 + 6 ? Limit - BeforeLength - 1 - 6 : 0;
    const std::size_t keepEnd = std::min(room, length - 3);
    return Name.substr(0, byteOffset(Name, 3)) + "..." + Name.substr(byteOffset(Name, length - keepEnd));
}

std::string BuildStatusText(const TStatusParts &p)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about
    // "literal" + std::to_string(...) once it is inlined here.
    std::string s = "(";
    s += std::to_string(p.Col);
    s += ',';
    s += std::to_string(p.Line);
    if (p.Modified)
        s += " *";
    s += ")";
    if (p.ReadOnly)
        s += p.German ? " NUR LESEN! " : " READ ONLY! ";
    s += p.German ? " Abs " : " Par ";
    s += std::to_string(p.Paragraph);
    s += ' ';
    if (p.Page) {
        s += p.German ? "S" : "P";
        s += std::to_string(*p.Page);
        s += p.German ? " Z" : " L";
        s += std::to_string(p.PageLine);
        s += ' ';
    }
    if (p.ColumnMode)
        s += p.German ? "SPALTE " : "COLUMN ";
    if (p.Sum) {
        s += "(^U = ";
        s += *p.Sum;
        s += ") ";
    }
    s += ShortenStatusName(p.FileName, charCount(s));
    if (p.ViewNumber > 1)
        s += " (" + std::to_string(p.ViewNumber) + ")";
    return s;
}
