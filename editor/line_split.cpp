/*
 * Cuts text into line views without their ends; the views point into Text and last only while it
 * does.
 */
#include "editor/line_split.h"

std::vector<std::string_view> SplitTextLines(std::string_view Text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(Text.substr(start, i - start));
        // CR LF is one end, not two.
        if (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(Text.substr(start));
    return lines;
}
