// Seeded mutation of fuzz inputs: bit flips, boundary bytes, cuts, growth and
// copied chunks, so that both small structural changes and length changes
// reach the reader.
#include "tests/fuzz/seeded_mutation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

void Mutate(std::string &input, std::mt19937_64 &random)
{
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
    static const uint8_t kBoundary[] = {0, 1, 2, 4, 19, 20, 21, 50, 60, 61, 0x7F, 0x80, 0xFE, 0xFF};
    switch (random() % 7) {
    case 0: // flip bits
        for (int i = 0, n = 1 + int(random() % 8); i < n && !input.empty(); ++i)
            input[pick(input.size())] ^= char(1u << (random() % 8));
        break;
    case 1: // boundary bytes
        for (int i = 0, n = 1 + int(random() % 4); i < n && !input.empty(); ++i)
            input[pick(input.size())] = char(kBoundary[pick(sizeof kBoundary)]);
        break;
    case 2: // cut
        input.resize(pick(input.size() + 1));
        break;
    case 3: // grow
        input.append(1 + pick(64), char(random()));
        break;
    case 4: { // copy a chunk elsewhere
        if (input.size() < 2)
            break;
        const std::size_t from = pick(input.size()), to = pick(input.size());
        const std::size_t n = std::min({pick(256) + 1, input.size() - from, input.size() - to});
        input.replace(to, n, input.substr(from, n));
        break;
    }
    case 5: // random run
        if (!input.empty()) {
            const std::size_t at = pick(input.size());
            for (std::size_t i = at; i < input.size() && i < at + 16; ++i)
                input[i] = char(random());
        }
        break;
    default: // little-endian extremes in a 4-byte field
        if (input.size() >= 4) {
            const std::size_t at = pick(input.size() / 4) * 4;
            const uint32_t v = (random() & 1) ? 0x80000000u : 0x7FFFFFFFu;
            for (int i = 0; i < 4; ++i)
                input[at + i] = char(v >> (8 * i));
        }
        break;
    }
}

} // namespace

std::size_t RunSeededMutations(const FuzzBody &body, const std::vector<std::string> &seeds, std::size_t runs,
                               uint64_t seed)
{
    if (const char *env = std::getenv("MORVEL_FUZZ_ITERATIONS"))
        runs = std::strtoull(env, nullptr, 10);
    std::size_t executions = 0;
    for (const std::string &s : seeds) {
        body(reinterpret_cast<const uint8_t *>(s.data()), s.size());
        ++executions;
    }
    if (seeds.empty())
        return executions;
    std::mt19937_64 random(seed);
    std::string input;
    for (std::size_t i = 0; i < runs; ++i) {
        // Mostly keep mutating the last input; now and then start from a seed.
        if (i % 16 == 0)
            input = seeds[random() % seeds.size()];
        Mutate(input, random);
        body(reinterpret_cast<const uint8_t *>(input.data()), input.size());
        ++executions;
    }
    return executions;
}

void FuzzCheck(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}
