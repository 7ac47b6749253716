// The condition engine's fuzz body under seeded random mutations of command
// lines, for compilers without libFuzzer. The number of inputs is fixed
// (MORVEL_FUZZ_ITERATIONS gives another for a longer run), so the same seed
// always tries the same inputs.
#include "tests/fuzz/condition_fuzz.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::string randomInput(std::mt19937 &rng)
{
    static const std::vector<std::string> pieces = {
        ".IF ", ".EL", ".EN", ".EI", ".DF ", ".SC ", " AND ", " OR ", " XOR ", " UND ", " ODER ", "NOT ",
        "NICHT ", "(", ")", "!", "&", "|", "~", "&&", "||", "A", "B", "TRUE", "Caf\xE9", "\xC8", "\xC9",
        "=", " ", "1", "0", "\n", "\n.IF A\n", "\n.EN\n"};
    std::string input(1, char(rng() % 8));
    const int n = int(rng() % 40);
    for (int k = 0; k < n; ++k) {
        if (rng() % 5 == 0)
            input += char(rng() % 256);
        else
            input += pieces[rng() % pieces.size()];
    }
    return input;
}

TEST(ConditionFuzz, SeededMutations)
{
    long iterations = 3000;
    if (const char *env = std::getenv("MORVEL_FUZZ_ITERATIONS"))
        iterations = std::atol(env);
    std::mt19937 rng(15);
    for (long i = 0; i < iterations; ++i) {
        const std::string input = randomInput(rng);
        FuzzConditionLines(reinterpret_cast<const uint8_t *>(input.data()), input.size());
    }
    SUCCEED() << iterations << " inputs";
}

} // namespace
