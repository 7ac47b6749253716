// The short forms of a command row, for the files that write command tables:
// {Ctrl('Y'), RUN(DeleteLine)} names a member without arguments and runs it;
// {Ctrl('K'), PREFIX(pfCtrlK)} starts a prefix state. A command with
// arguments or more than one step writes its name and a lambda out. Such a
// file includes this last and undefines both at its end; there is no include
// guard, as a unity batch may hold several such files.
#include "editor/command_table.h"

#define RUN(member) #member, [](auto &e) { e.member(); }
#define PREFIX(state) "prefix", nullptr, state
