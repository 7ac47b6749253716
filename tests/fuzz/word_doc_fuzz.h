// The Word .DOC import under arbitrary bytes: no read outside the input, and
// a text range that always lies inside it.
#pragma once

#include <cstddef>
#include <cstdint>

// Runs the import on one input; aborts on a broken rule.
void FuzzWordDocImport(const std::uint8_t *Data, std::size_t Size);
