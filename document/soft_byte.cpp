#include "document/soft_byte.h"

#include "editor/case_rules.h"
#include "frame/codepages.h"

#include <array>
#include <cstring>

namespace {

// Bytes other rules read: blanks and line ends, dot lines, the in-text
// hyphen and the characters the WordStar writer spells out, and the marks
// of the marker-line format and of the TXT export's warning.
bool hasOwnMeaning(unsigned char b)
{
    return b <= ' ' || b == '.' || b == '~' || b == '^' || b == 0xF0 || b == 0xF5 || b == 0xFC || b == 0xFD
           || b == 0x7F;
}

bool isLetter(bool Ansi, unsigned char b)
{
    return IsWordCharacter(Ansi, b) || LowerCaseOf(Ansi, b) != b || UpperCaseOf(Ansi, b) != b;
}

std::array<bool, 256> imageOf(const tCharTable &Table)
{
    std::array<bool, 256> image{};
    for (int c = 0; c < 256; ++c)
        image[Table[c]] = true;
    return image;
}

} // namespace

void AddBytesOf(std::string_view Text, TByteSet &Set)
{
    std::array<bool, 256> seen{};
    for (const char c : Text)
        seen[static_cast<unsigned char>(c)] = true;
    for (int b = 0; b < 256; ++b)
        if (seen[size_t(b)])
            Set.set(size_t(b));
}

bool HoldsByte(std::string_view Text, unsigned char Byte)
{
    return Byte != 0 && !Text.empty() && std::memchr(Text.data(), Byte, Text.size()) != nullptr;
}

unsigned char ChooseSoftByte(const TByteSet &Used, bool Ansi)
{
    return ChooseSoftByte([&Used](unsigned char b) { return Used.test(b); }, Ansi);
}

unsigned char ChooseSoftByte(const std::function<bool(unsigned char)> &Holds, bool Ansi)
{
    if (!Holds(StoredSoftByte))
        return StoredSoftByte;
    static const std::array<bool, 256> ansiImage = imageOf(AnsiToDosTable);
    static const std::array<bool, 256> oemImage = imageOf(DosToAnsiTable);
    const std::array<bool, 256> &image = Ansi ? ansiImage : oemImage;
    // The rules first: the text is asked last, of the bytes they leave.
    auto fits = [&](unsigned char b) {
        return !hasOwnMeaning(b) && !isLetter(Ansi, b) && !isLetter(!Ansi, b) && !image[b] && !Holds(b);
    };
    for (const unsigned char b : {0xFF, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
        if (fits(b))
            return b;
    // Without the letters of the other code page, then with them.
    for (int b = 0x80; b <= 0xFF; ++b)
        if (fits(static_cast<unsigned char>(b)))
            return static_cast<unsigned char>(b);
    auto fitsAtAll = [&](unsigned char b) { return !hasOwnMeaning(b) && !image[b] && !Holds(b); };
    for (int b = 0x80; b <= 0xFF; ++b)
        if (!isLetter(Ansi, static_cast<unsigned char>(b)) && fitsAtAll(static_cast<unsigned char>(b)))
            return static_cast<unsigned char>(b);
    for (int b = 0x21; b <= 0xFF; ++b)
        if (fitsAtAll(static_cast<unsigned char>(b)))
            return static_cast<unsigned char>(b);
    for (int b = 0x21; b <= 0xFF; ++b)
        if (!hasOwnMeaning(static_cast<unsigned char>(b)) && !Holds(static_cast<unsigned char>(b)))
            return static_cast<unsigned char>(b);
    return 0;
}
