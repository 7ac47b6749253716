#include "document/dot_command_switch.h"

#include "frame/ascii_case.h"

#include <string>

bool DotCommandSwitch(std::string_view Line, bool On)
{
    if (Line.size() < 3 || Line[0] != '.')
        return false;
    const char a = UpCaseAscii(Line[1]), b = UpCaseAscii(Line[2]);
    if (a == 'B' && b == 'E')
        return On;
    if (a == 'B' && (b == 'A' || b == 'D'))
        return !On;
    if (a == 'A' && b == 'W') {
        std::string value(Line.substr(4 < Line.size() ? 4 : Line.size(), 199));
        for (char &c : value)
            c = UpCaseAscii(c);
        const bool on = value == "ON" || value == "AN" || value == "EIN" || value == "1";
        return on == On;
    }
    return false;
}
