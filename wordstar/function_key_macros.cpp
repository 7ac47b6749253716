// Reading and writing function-key macro files.
#include "wordstar/function_key_macros.h"

#include "frame/key_codes.h"

#include <charconv>
#include <limits>

std::optional<int32_t> ParseMacroValue(std::string_view line)
{
    // Digits only: no sign, no blanks (from_chars would take neither, but a
    // partial match such as "12abc" must not count as 12 either).
    if (line.empty())
        return std::nullopt;
    uint32_t value = 0;
    const char *end = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(line.data(), end, value);
    if (ec != std::errc() || ptr != end || value > uint32_t(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(value);
}

MacroFile ParseMacroFile(std::string_view bytes)
{
    MacroFile file;
    bool first = true;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        std::string_view line = bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        if (end == std::string_view::npos)
            pos = bytes.size();
        else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            pos = end + 2;
        else
            pos = end + 1;
        if (first) {
            file.title = std::string(line);
            first = false;
            continue;
        }
        file.keys.push_back(ParseMacroValue(line).value_or(0));
    }
    return file;
}

std::string FormatMacroFile(std::string_view title, const std::vector<int32_t> &keys)
{
    std::string out(title);
    out += '\n';
    for (const int32_t key : keys) {
        out += std::to_string(key < 0 ? 0 : key);
        out += '\n';
    }
    return out;
}

std::optional<std::string> FunctionKeyMacroName(int32_t code, int language)
{
    const bool german = language == 1;
    const char *prefix = nullptr;
    int32_t base = 0;
    if (code >= VK_F1 + 1 && code <= VK_F1 + 11) {
        prefix = "F";
        base = VK_F1;
    } else if (code >= kcCtrl + VK_F1 && code <= kcCtrl + VK_F1 + 11) {
        prefix = german ? "Strng-F" : "Ctrl-F";
        base = kcCtrl + VK_F1;
    } else if (code >= kcShift + VK_F1 && code <= kcShift + VK_F1 + 11) {
        prefix = german ? "Umsch-F" : "Shift-F";
        base = kcShift + VK_F1;
    } else if (code >= kcAlt + VK_F1 && code <= kcAlt + VK_F1 + 11 && code != kcAlt + VK_F1 + 3) {
        prefix = "Alt-F";
        base = kcAlt + VK_F1;
    } else {
        return std::nullopt;
    }
    return std::string(prefix) + std::to_string(code - base + 1) + ".txt";
}
