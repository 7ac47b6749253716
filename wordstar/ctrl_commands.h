// The table of the WordStar Ctrl commands: the submenu headings of ^K, ^Q,
// ^O and ^P with their two-key commands, then the one-letter commands. Read
// by the command overview window (as a tree) and by ^OA (as a file).
#pragma once

#include "editor/command_codes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct CtrlCommandRow {
    // "K" for a submenu heading, "KB" for a two-key command, "B" for a
    // one-letter command.
    std::string_view keys;
    // The command code the row runs; 0 for a heading.
    int32_t code;
    // Code page 1252; "* " marks commands the other editor lacks.
    std::string_view english;
    std::string_view german;

    bool heading() const { return code == 0; }
};

std::span<const CtrlCommandRow> CtrlCommandTable();

// A row's line in the language (1 German): "Ctrl-K: ..." ("Strng-K: ...")
// for a heading, "^KB: ..." for a command; code page 1252.
std::string CtrlCommandText(const CtrlCommandRow &row, int language);

// A command code split into the key the editor's map takes and the prefix
// state it joins: the largest prefix state below the code, else none.
struct CtrlKeyAndPrefix {
    int32_t key = 0;
    int32_t prefix = 0;
    bool operator==(const CtrlKeyAndPrefix &) const = default;
};
CtrlKeyAndPrefix SplitCtrlCommand(int32_t code);

// The overview as a file: "Ctrls.ws" (a WordStar document: code page 850,
// headings bold, high bytes escaped) when a formatter is set up, else
// "Ctrls.txt" (code page 1252); lines end in CR LF.
std::string_view CtrlOverviewFileName(bool wordStar);
std::string CtrlOverviewFileBytes(bool wordStar, int language);
