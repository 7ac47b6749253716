// Detection of the ".IBM" / ".WIN" marker line.
#include "document/code_page_marker.h"

#include "frame/ascii_case.h"

#include <fstream>

TCodePageMarker CodePageMarkerOfLine(std::string_view Line)
{
    if (StartsWithNoCase(Line, ".IBM"))
        return cpmIBM;
    if (StartsWithNoCase(Line, ".WIN"))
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
