#include "document/wordstar_import.h"

#include "document/code_page_marker.h"
#include "frame/ascii_case.h"

#include <algorithm>

std::string ApplyImportMode(std::string_view Text)
{
    // The same marker test as the choice of a file's code page.
    if (CodePageMarkerOfLine(Text) == cpmNone)
        return std::string(Text);
    size_t start = Text.find_first_of("\r\n");
    start = start == std::string_view::npos ? Text.size() : std::min(start + 2, Text.size());
    std::string out;
    out.reserve(Text.size() - start);
    // The source bytes decide, so that a line emptied here cannot make the
    // next one look like a dot command. A line that holds nothing but the
    // command keeps its line end.
    for (size_t i = start; i < Text.size(); ++i) {
        if (i >= start + 3 && Text[i - 4] == '\n' && Text[i - 3] == '.' && UpCaseAscii(Text[i - 1]) == 'C'
            && (UpCaseAscii(Text[i - 2]) == 'S' || UpCaseAscii(Text[i - 2]) == 'P')) {
            out.resize(out.size() >= 3 ? out.size() - 3 : 0);
            if (Text[i] == '\r')
                out += '\r';
            continue;
        }
        out += Text[i];
    }
    return out;
}
