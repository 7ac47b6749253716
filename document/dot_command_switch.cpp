#include "document/dot_command_switch.h"

#include <string>

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

} // namespace

bool DotCommandSwitch(std::string_view Line, bool On)
{
    if (Line.size() < 3 || Line[0] != '.')
        return false;
    const char a = upper(Line[1]), b = upper(Line[2]);
    if (a == 'B' && b == 'E')
        return On;
    if (a == 'B' && (b == 'A' || b == 'D'))
        return !On;
    if (a == 'A' && b == 'W') {
        std::string value(Line.substr(4 < Line.size() ? 4 : Line.size(), 199));
        for (char &c : value)
            c = upper(c);
        const bool on = value == "ON" || value == "AN" || value == "EIN" || value == "1";
        return on == On;
    }
    return false;
}
