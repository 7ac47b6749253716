// Function-key macro files: a title line, then one keystroke-list value per
// line as an unsigned decimal number (a typed character below 100000, a key
// code plus 100000 at or above it). Pure code on bytes, no Qt: the fuzz
// target reads files with it as the editor does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MacroFile {
    std::string title;
    std::vector<int32_t> keys;
};

// Lines end in LF, CR LF or CR; an empty last line after the final line end
// is no entry. A line that is no unsigned decimal number (or one beyond
// what a keystroke value can hold) gives 0.
MacroFile ParseMacroFile(std::string_view bytes);

// The file's bytes: title, then one number per line, each line ended by LF.
// A line break in the title becomes a blank: it would be read back as a
// keystroke line.
std::string FormatMacroFile(std::string_view title, const std::vector<int32_t> &keys);

// One keystroke value of a macro line, or none when the line is no number.
std::optional<int32_t> ParseMacroValue(std::string_view line);

// The slots of the macro files: a modifier (1 none, 2 Shift, 3 Ctrl, 4 Alt)
// and a key number 1..12.
struct FunctionKeySlot {
    int modifier = 1;
    int number = 1;
    bool operator==(const FunctionKeySlot &) const = default;
};

// The start of a slot's file name and label: "F", "Shift-F" ("Umsch-F"),
// "Ctrl-F" ("Strng-F") or "Alt-F", by the language at the time of asking,
// so that lists, recorder and playback always agree.
std::string FunctionKeyPrefix(int modifier, int language);
// Prefix, number and ".txt".
std::string FunctionKeyFileName(FunctionKeySlot slot, int language);
// The slot whose file name this is in the language, whatever its case
// ("f5.txt" is F5); none for every other name ("F05.txt", "F13.txt").
std::optional<FunctionKeySlot> FunctionKeySlotOfName(std::string_view name, int language);
// Plain F1 is help and Alt+F4 closes windows: a macro there never plays.
bool FunctionKeySlotPlays(FunctionKeySlot slot);
// The slot of a key code; none for codes that play no macro.
std::optional<FunctionKeySlot> FunctionKeySlotOfCode(int32_t code);

// The file name (no folder) of the macro on a function key: "F"n, "Shift-F"n
// ("Umsch-F"n), "Ctrl-F"n ("Strng-F"n) or "Alt-F"n, then ".txt"; language 1
// is German. None for codes that play no macro: plain F1 is help and Alt+F4
// closes windows.
std::optional<std::string> FunctionKeyMacroName(int32_t code, int language);
