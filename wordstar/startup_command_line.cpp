// Reading the start-up command line.
#include "wordstar/startup_command_line.h"

#include "frame/ascii_case.h"
#include "frame/helpers.h"
#include "frame/program_start.h"

#include <charconv>

namespace {

// Matches only at position 0, because rfind starting from 0 cannot find a later occurrence.
bool StartsWith(const std::string &text, const char *prefix)
{
    return text.rfind(prefix, 0) == 0;
}

std::string WithoutQuotes(const std::string &name)
{
    // Strips one pair of surrounding double quotes; a lone quote character is kept.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        return name.substr(1, name.size() - 2);
    return name;
}

} // namespace

// from_chars must consume every character and the value must lie in 1..999999, otherwise 0: "12"
// gives 12, while "12a", "0", "" and "1000000" give 0.
int StartupNumber(const std::string &digits)
{
    int value = 0;
    const char *first = digits.data(), *last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || digits.empty() || digits[0] == '-' || value < 1 || value > 999999)
        return 0;
    return value;
}

StartupRequest ParseStartupArguments(const std::vector<std::string> &arguments)
{
    StartupRequest request;
    bool nameTaken = false;
    // Switches are tested upper-cased, and a repeated switch overwrites the earlier one, so
    // "/PAR:3 /PAR:7" leaves 7.
    for (const std::string &argument : arguments) {
        const std::string upper = UpCaseAscii(argument);
        if (StartsWith(upper, "/PAR:")) {
            request.paragraph = StartupNumber(upper.substr(5));
        } else if (StartsWith(upper, "/PAGE:")) {
            request.page = StartupNumber(upper.substr(6));
        } else if (StartsWith(upper, "/.")) {
            // At most 20 characters after "/.": "/.ws" gives "WS" and sets forcedWs.
            request.forcedExtension = upper.substr(2, 20);
            request.forcedWs = request.forcedExtension == "WS";
        } else if (upper == "/WIN") {
            request.ansiSwitch = true;
        } else if (upper == "/IBM") {
            request.oemSwitch = true;
        } else if (IsSystemSwitch(upper) || isBatchSwitch(QString::fromStdString(upper)) || nameTaken) {
            continue;
        } else {
            // The name keeps its case; a quoted empty name leaves nameTaken false, so a later
            // argument can still become the name.
            request.fileName = WithoutQuotes(argument);
            nameTaken = !request.fileName.empty();
        }
    }
    return request;
}
