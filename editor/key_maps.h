// The three key maps as data: command tables (editor/command_table.h) whose
// rows name a key code (a prefix state already joined in) and either the
// editor command it runs or the prefix state it starts. The map operations of
// TEditor look codes up here; tests and the command overview read the same
// tables.
#pragma once

#include "editor/command_table.h"

#include <cstdint>

class TEditor;

enum TKeystrokeMap : int { kmWordStar = 0, kmCUA = 1, kmDefault = 2 };

// A row of a key map.
using KeyBinding = TCommandRow<TEditor>;

// The row of a map for a combined code, or nullptr when the map has none.
const KeyBinding *FindKeyBinding(TKeystrokeMap map, std::int32_t code);

// Every row of a map, in ascending code order; none for an unknown map.
TCommandTable<TEditor> KeyBindings(TKeystrokeMap map);

// What a map does with one code: the shared first steps of every map.
struct KeyMapStep {
    std::int32_t combined = 0;          // code or prefix
    std::int32_t prefixAfter = 0;       // pending prefix once the code is handled
    const KeyBinding *binding = nullptr; // nullptr: not handled
};
KeyMapStep LookUpKey(TKeystrokeMap map, std::int32_t code, std::int32_t prefix);
