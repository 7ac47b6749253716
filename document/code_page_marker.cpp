// Detection of the ".IBM" / ".WIN" marker line.
#include "document/code_page_marker.h"

#include <fstream>

namespace {

bool startsWithNoCase(std::string_view line, std::string_view upperPrefix)
{
    if (line.size() < upperPrefix.size())
        return false;
    for (size_t i = 0; i < upperPrefix.size(); ++i) {
        char c = line[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != upperPrefix[i])
            return false;
    }
    return true;
}

} // namespace

TCodePageMarker CodePageMarkerOfLine(std::string_view Line)
{
    if (startsWithNoCase(Line, ".IBM"))
        return cpmIBM;
    if (startsWithNoCase(Line, ".WIN"))
        return cpmWIN;
    return cpmNone;
}

TCodePageMarker FileCodePageMarker(const std::string &Name)
{
    std::ifstream in(Name, std::ios::binary);
    if (!in)
        return cpmNone;
    // Only the first four characters can decide.
    char head[4];
    in.read(head, sizeof head);
    return CodePageMarkerOfLine(std::string_view(head, size_t(in.gcount())));
}
