// Reading and writing function-key macro files.
#include "wordstar/function_key_macros.h"

#include "editor/command_codes.h"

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
    // A number that fits uint32_t but not int32_t, such as 3000000000, is refused rather than
    // wrapping negative. Numbers beyond uint32_t already fail in from_chars.
    if (ec != std::errc() || ptr != end || value > uint32_t(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(value);
}

// An empty input gives an empty title and no keys. Example: "T\r\n5\n\nx" gives title "T" and keys
// {5, 0, 0}, because the empty line and "x" each parse to nothing and become 0.
MacroFile ParseMacroFile(std::string_view bytes)
{
    MacroFile file;
    bool first = true;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        std::string_view line = bytes.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // CR LF advances past both bytes as one break; a lone CR or LF is one break each, so
        // "\r\r" ends two lines.
        if (end == std::string_view::npos)
            pos = bytes.size();
        else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            pos = end + 2;
        else
            pos = end + 1;
        // The first line is the title even when it is empty or numeric.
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
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // "A\r\nB" gives "A B": the CR becomes the blank and the LF after it is skipped.
        if (title[i] == '\n' && i > 0 && title[i - 1] == '\r')
            continue; // CR LF is one break
        out += title[i] == '\r' || title[i] == '\n' ? ' ' : title[i];
    }
    out += '\n';
    for (const int32_t key : keys) {
        // A negative key is written as 0, the value ParseMacroValue would give a signed line
        // anyway.
        out += std::to_string(key < 0 ? 0 : key);
        out += '\n';
    }
    return out;
}

std::string FunctionKeyPrefix(int modifier, int language)
{
    const bool german = language == 1;
    // Modifier 1, or any value outside 2..4, gives plain "F".
    switch (modifier) {
    case 2: return german ? "Umsch-F" : "Shift-F";
    case 3: return german ? "Strng-F" : "Ctrl-F";
    case 4: return "Alt-F";
    default: return "F";
    }
}

std::string FunctionKeyFileName(FunctionKeySlot slot, int language)
{
    return FunctionKeyPrefix(slot.modifier, language) + std::to_string(slot.number) + ".txt";
}

std::optional<FunctionKeySlot> FunctionKeySlotOfName(std::string_view name, int language)
{
    // Every name a slot can have is short ASCII; comparing upper-cased
    // ASCII is comparing without case.
    const auto upper = [](std::string_view text) {
        std::string out(text);
        for (char &c : out)
            if (c >= 'a' && c <= 'z')
                c = char(c - 'a' + 'A');
        return out;
    };
    const std::string wanted = upper(name);
    // Tries all 48 names. A name only valid in the other language, such as "Umsch-F3.txt" when the
    // language is not 1, matches none.
    for (int modifier = 1; modifier <= 4; ++modifier)
        for (int number = 1; number <= 12; ++number)
            if (upper(FunctionKeyFileName({modifier, number}, language)) == wanted)
                return FunctionKeySlot{modifier, number};
    return std::nullopt;
}

bool FunctionKeySlotPlays(FunctionKeySlot slot)
{
    return !(slot.modifier == 1 && slot.number == 1) && !(slot.modifier == 4 && slot.number == 4);
}

std::optional<FunctionKeySlot> FunctionKeySlotOfCode(int32_t code)
{
    // F1's key code alone and with Shift, Ctrl and Alt.
    const int32_t bases[] = {VK_F1, Shift(VK_F1), Ctrl(VK_F1), Alt(VK_F1)};
    for (int modifier = 1; modifier <= 4; ++modifier) {
        // Subtracting in 64 bits keeps a code near the int32 limits from overflowing.
        const int64_t offset = int64_t(code) - bases[modifier - 1];
        if (offset >= 0 && offset <= 11) {
            const FunctionKeySlot slot{modifier, int(offset) + 1};
            if (FunctionKeySlotPlays(slot))
                return slot;
            // Plain F1 and Alt+F4 end the search at once with none; no other base is tried.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::string> FunctionKeyMacroName(int32_t code, int language)
{
    const std::optional<FunctionKeySlot> slot = FunctionKeySlotOfCode(code);
    if (!slot)
        return std::nullopt;
    return FunctionKeyFileName(*slot, language);
}
