// A command table: constant rows, each a named code (editor/command_codes.h),
// the command's name and what runs. The key tables of the layers above the
// editor control are such tables; FindCommand looks a code up in any of them,
// and tests list them by name.
#pragma once

#include "editor/command_codes.h"

#include <span>

template <typename Target>
struct TCommandRow {
    TCommandCode code = 0;
    const char *command = nullptr; // what runs, as the member's name
    void (*run)(Target &) = nullptr;
};

template <typename Target>
using TCommandTable = std::span<const TCommandRow<Target>>;

// The row of a code, or nullptr when the table has none.
template <typename Target>
const TCommandRow<Target> *FindCommand(TCommandTable<Target> rows, TCommandCode code)
{
    for (const TCommandRow<Target> &row : rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

// Runs the row of a code; false when the table has none.
template <typename Target>
bool RunCommand(TCommandTable<Target> rows, TCommandCode code, Target &target)
{
    const TCommandRow<Target> *row = FindCommand(rows, code);
    if (!row)
        return false;
    row->run(target);
    return true;
}
