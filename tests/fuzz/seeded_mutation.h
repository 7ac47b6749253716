// The fuzzing used where clang's libFuzzer is not at hand: a fixed list of
// seed inputs, mutated by a pseudo-random generator with a fixed seed, so a
// run is repeatable and a failure can be replayed. The target signals a broken
// invariant by aborting (FuzzCheck), exactly as under libFuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using FuzzBody = std::function<void(const uint8_t *data, std::size_t size)>;

// Runs every seed, then `runs` mutated inputs; answers the executions made.
// MORVEL_FUZZ_ITERATIONS in the environment replaces `runs` (for a longer run).
std::size_t RunSeededMutations(const FuzzBody &body, const std::vector<std::string> &seeds, std::size_t runs,
                               uint64_t seed = 0x5EED);

// Aborts with the message when the condition is false.
void FuzzCheck(bool condition, const char *what);
