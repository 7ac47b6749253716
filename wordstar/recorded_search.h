// The find and replace settings as a macro carries them: 540 values, one
// byte each, of the settings' values only. The earlier texts (histories) of
// the dialogs are never recorded and never restored.
//
//   0       length of the find text (code page 1252, at most 255 bytes)
//   1..255  the find text
//   256     length of the replacement text
//   257..511 the replacement text
//   512..515 direction, 516..519 origin, 520..523 scope, 524..527 options
//            (32-bit little-endian each)
//   528     confirm, 529 replace all, 530..539 zero
#pragma once

#include "editor/find_replace.h"

#include <array>
#include <cstdint>

inline constexpr std::size_t kRecordedSearchSize = 540;
using TRecordedSearch = std::array<uint8_t, kRecordedSearchSize>;

TRecordedSearch RecordSearchSettings(const TFindReplace &State);
// Sets the value fields of State from a record; numbers out of range take
// their defaults. The histories stay as they are.
void RestoreSearchSettings(const TRecordedSearch &Record, TFindReplace &State);
