// The three key maps as data: each entry names a key code (a prefix state
// already joined in) and either the prefix state it starts or the editor
// command it runs. The map operations of TEditor look codes up here; tests
// and the command overview read the same tables.
#pragma once

#include "editor/command_codes.h"

#include <cstdint>
#include <vector>

class TEditor;

enum TKeystrokeMap : int { kmWordStar = 0, kmCUA = 1, kmDefault = 2 };

struct KeyBinding {
    std::int32_t code = 0;          // combined code
    const char *command = nullptr;  // what runs, as the member's name
    std::int32_t prefix = 0;        // non-zero: the entry starts this prefix state
    void (*run)(TEditor &) = nullptr;
};

// The entry of a map for a combined code, or nullptr when the map has none.
const KeyBinding *FindKeyBinding(TKeystrokeMap map, std::int32_t code);

// Every entry of a map, in ascending code order.
const std::vector<KeyBinding> &KeyBindings(TKeystrokeMap map);

// What a map does with one code: the shared first steps of every map.
struct KeyMapStep {
    std::int32_t combined = 0;          // code or prefix
    std::int32_t prefixAfter = 0;       // pending prefix once the code is handled
    const KeyBinding *binding = nullptr; // nullptr: not handled
};
KeyMapStep LookUpKey(TKeystrokeMap map, std::int32_t code, std::int32_t prefix);
