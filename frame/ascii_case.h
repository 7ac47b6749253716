// Case of the ASCII letters alone. Command letters, markers and font names are
// compared this way, so that a byte of the upper half never matches a letter
// whatever the code page or the locale.
#pragma once

#include <string>
#include <string_view>

// "a".."z" to upper case; every other byte stays.
inline char UpCaseAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

inline std::string UpCaseAscii(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = UpCaseAscii(c);
    return out;
}

// Whether text begins with prefix, ASCII letters compared without case.
inline bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (UpCaseAscii(text[i]) != UpCaseAscii(prefix[i]))
            return false;
    return true;
}
