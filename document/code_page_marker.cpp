// Detection of the ".IBM" / ".WIN" marker line.
#include "document/code_page_marker.h"

#include "editor/file_reader.h"
#include "frame/ascii_case.h"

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
    // Only the first four characters can decide. Read as a file is read for
    // loading, so that a FIFO or device of that name is refused, not waited on.
    return CodePageMarkerOfLine(readFileHead(Name, 4));
}
