// One line's effect on the dot-command state.
#include "document/dot_state.h"

#include "frame/ascii_case.h"
namespace {

// A dot line is Prefix followed by at least the two command letters; an empty Prefix makes no line
// a dot line, so commandOf can read both letters without checking the length again.
bool isDotLine(std::string_view Line, std::string_view Prefix)
{
    return !Prefix.empty() && Line.size() >= Prefix.size() + 2 && Line.substr(0, Prefix.size()) == Prefix;
}

// The two command letters after the prefix, in upper case.
std::string_view commandOf(std::string_view Line, std::string_view Prefix, char (&buffer)[2])
{
    // Callers pass only lines that isDotLine accepted. The returned view points into the caller's
    // buffer and is valid only while that buffer lives.
    buffer[0] = UpCaseAscii(Line[Prefix.size()]);
    buffer[1] = UpCaseAscii(Line[Prefix.size() + 1]);
    return std::string_view(buffer, 2);
}

} // namespace

// Every field keeps its struct default except Marker, and the .IF nesting starts from InitIfState.
tSteuerzeichenChars DocumentStartState(char Marker)
{
    tSteuerzeichenChars s;
    s.Marker = Marker;
    InitIfState(s.If);
    return s;
}

void ApplyDotLine(std::string_view Line, std::string_view Prefix, tSteuerzeichenChars &State)
{
    if (!isDotLine(Line, Prefix))
        return;
    // Character commands need a one-character prefix and four characters: ".SC~" and ".SC ~" both
    // give '~', while ".SC " (length 4) takes the blank itself.
    if (Prefix.size() == 1 && Line.size() >= 4) {
        char buffer[2];
        const std::string_view cmd = commandOf(Line, Prefix, buffer);
        // The character stands in column 4, or after one blank in column 5.
        const char ch = Line[3] == ' ' && Line.size() > 4 ? Line[4] : Line[3];
        if (cmd == "SC")
            State.SoftSpace = ch;
        else if (cmd == "PC")
            State.PrinterControl = ch;
        else if (cmd == "IC" || cmd == "IZ")
            State.Marker = ch;
    }
    // Every dot line also goes to ProcessIfLine, character commands included.
    ProcessIfLine(Line, State.If);
}

bool IsStateCommandLine(std::string_view Line, std::string_view Prefix)
{
    if (!isDotLine(Line, Prefix))
        return false;
    char buffer[2];
    const std::string_view cmd = commandOf(Line, Prefix, buffer);
    // The .IF family counts for any prefix, but the character commands only count for a
    // one-character prefix, as in ApplyDotLine.
    if (cmd == "IF" || cmd == "EL" || cmd == "EN" || cmd == "EI" || cmd == "DF")
        return true;
    return Prefix.size() == 1 && (cmd == "SC" || cmd == "PC" || cmd == "IC" || cmd == "IZ");
}
