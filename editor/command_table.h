// A command table: constant rows, each a named code (editor/command_codes.h),
// the command's name and what runs, or the prefix state the code starts. The
// three key maps of the editor control (key_maps.h), the prefix keys and the
// key tables of the layers above are all such tables, written with RUN
// (command_rows.h) and found by FindCommand; tests list them by name.
#pragma once

#include "editor/command_codes.h"

#include <cstddef>
#include <cstdint>
#include <span>

template <typename Target>
struct TCommandRow {
    TCommandCode code = 0;
    const char *command = nullptr; // what runs, as the member's name
    void (*run)(Target &) = nullptr;
    std::int32_t prefix = 0; // non-zero: the code starts this prefix state and runs nothing
};

template <typename Target>
using TCommandTable = std::span<const TCommandRow<Target>>;

// True when no code has two rows; every table asserts it where it is written,
// so the row FindCommand finds is the only one.
template <typename Target>
constexpr bool EachCodeOnce(TCommandTable<Target> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].code == rows[j].code)
                return false;
    return true;
}

// The row of a code, or nullptr when the table has none. Inside the editor's
// members the name means the Find command (TEditor::FindCommand): call it as
// ::FindCommand there.
template <typename Target>
const TCommandRow<Target> *FindCommand(TCommandTable<Target> rows, TCommandCode code)
{
    for (const TCommandRow<Target> &row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

// Runs the row of a code; false when the table has none. A prefix row is
// found but runs nothing: starting the state is the caller's part.
template <typename Target>
bool RunCommand(TCommandTable<Target> rows, TCommandCode code, Target &target)
{
    const TCommandRow<Target> *row = FindCommand(rows, code);
    if (!row)
        return false;
    if (row->run)
        row->run(target);
    return true;
}
