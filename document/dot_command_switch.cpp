#include "document/dot_command_switch.h"

#include "frame/ascii_case.h"

#include <string>

bool DotCommandSwitch(std::string_view Line, bool On, unsigned char Soft)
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
        // Blanks after the value are none of it; a dot line's closing
        // blanks come in from a file as soft-space characters.
        while (!value.empty() && (value.back() == ' ' || (Soft != 0 && static_cast<unsigned char>(value.back()) == Soft)))
            value.pop_back();
        for (char &c : value)
            c = UpCaseAscii(c);
        const bool on = value == "ON" || value == "AN" || value == "EIN" || value == "1";
        return on == On;
    }
    return false;
}
