// The editing fuzz target (tests/fuzz/edit_fuzz.h) without libFuzzer: seeded
// mutations of a few starting inputs, the same every run, and the inputs that
// once failed as fixtures. MORVEL_EDIT_FUZZ_RUNS sets the number of mutated
// inputs for a longer run (default 300, a few seconds).
#include "tests/fuzz/edit_fuzz.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Setup byte, file text, then the script.
Bytes Input(uint8_t Setup, const std::string &Text, const Bytes &Script)
{
    Bytes out{Setup, uint8_t(Text.size() & 0xFF), uint8_t(Text.size() >> 8)};
    out.insert(out.end(), Text.begin(), Text.end());
    out.insert(out.end(), Script.begin(), Script.end());
    return out;
}

std::string Hex(const Bytes &B)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : B) {
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

editfuzz::Outcome RunOnce(const Bytes &In)
{
    QTemporaryDir dir;
    editfuzz::Session session(dir.path());
    return session.Run(In.data(), In.size());
}

std::vector<Bytes> Seeds()
{
    std::string paragraph;
    for (int i = 0; i < 40; ++i)
        paragraph += "word" + std::to_string(i) + " ";
    std::vector<Bytes> seeds;
    // Typing, frequent commands and undo on a short text.
    seeds.push_back(Input(1, "alpha beta\r\n\r\ngamma  \r\n   \r\nlast", {0, 5, 3, 9, 4, 0, 4, 10, 4, 3, 11, 12, 4, 19, 3, 40}));
    // A long paragraph at a narrow margin: wrap and rewrap.
    seeds.push_back(Input(2, paragraph + "\r\nnext\r\n", {13, 0, 30, 3, 7, 4, 2, 4, 1, 14, 40, 4, 13, 4, 14, 4, 15}));
    // Lines near the 255 limit and blocks.
    seeds.push_back(Input(0, std::string(251, 'y') + "\r\n" + std::string(249, 'w') + "\tZebra",
                          {4, 10, 4, 13, 4, 7, 4, 14, 14, 200, 4, 15, 4, 16, 11, 11, 12}));
    // Any command of the three maps.
    Bytes anyKeys;
    for (int k = 0; k < 60; ++k) {
        anyKeys.push_back(8);
        anyKeys.push_back(uint8_t(k * 7));
        anyKeys.push_back(uint8_t(k / 3));
    }
    seeds.push_back(Input(0x43, "one two three\r\nfour five six\r\nseven", anyKeys));
    return seeds;
}

Bytes Mutate(const Bytes &From, std::mt19937 &Rng)
{
    Bytes b = From;
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(Rng); };
    const int edits = pick(1, 8);
    for (int k = 0; k < edits; ++k) {
        switch (pick(0, 4)) {
        case 0: // change a byte
            if (!b.empty())
                b[size_t(pick(0, int(b.size()) - 1))] = uint8_t(pick(0, 255));
            break;
        case 1: // insert bytes
            for (int n = pick(1, 16); n > 0; --n)
                b.insert(b.begin() + pick(0, int(b.size())), uint8_t(pick(0, 255)));
            break;
        case 2: // delete bytes
            if (b.size() > 4) {
                const int at = pick(3, int(b.size()) - 1);
                b.erase(b.begin() + at, b.begin() + std::min<int>(int(b.size()), at + pick(1, 8)));
            }
            break;
        case 3: { // repeat a piece of the script
            if (b.size() > 8) {
                const int at = pick(3, int(b.size()) - 4);
                const int len = pick(1, std::min(24, int(b.size()) - at));
                Bytes piece(b.begin() + at, b.begin() + at + len);
                b.insert(b.begin() + pick(3, int(b.size())), piece.begin(), piece.end());
            }
            break;
        }
        default: // a new setup byte
            if (!b.empty())
                b[0] = uint8_t(pick(0, 255));
            break;
        }
    }
    if (b.size() > 4096)
        b.resize(4096);
    return b;
}

TEST(EditFuzz, SeedsPass)
{
    for (const Bytes &seed : Seeds()) {
        const editfuzz::Outcome r = RunOnce(seed);
        EXPECT_TRUE(r.ok) << r.failure << "\ninput: " << Hex(seed);
    }
}

TEST(EditFuzz, SeededMutationsKeepTheEditorConsistent)
{
    int runs = 300;
    if (const char *env = std::getenv("MORVEL_EDIT_FUZZ_RUNS"))
        runs = std::max(1, std::atoi(env));
    int maxFailures = 3;
    if (const char *env = std::getenv("MORVEL_EDIT_FUZZ_MAX_FAILURES"))
        maxFailures = std::max(1, std::atoi(env));
    std::mt19937 rng(20261213);
    std::vector<Bytes> corpus = Seeds();
    QTemporaryDir dir;
    editfuzz::Session session(dir.path());
    int failures = 0;
    for (int run = 0; run < runs && failures < maxFailures; ++run) {
        const Bytes &parent = corpus[size_t(rng() % corpus.size())];
        Bytes input = Mutate(parent, rng);
        const editfuzz::Outcome r = session.Run(input.data(), input.size());
        if (!r.ok) {
            ++failures;
            ADD_FAILURE() << "run " << run << ": " << r.failure.substr(0, r.failure.find('\n')) << "\n"
                          << r.failure << "\ninput: " << Hex(input);
            continue;
        }
        // Inputs that played many steps are worth mutating further.
        if (r.steps > 20 && corpus.size() < 200)
            corpus.push_back(std::move(input));
    }
    std::printf("edit fuzz: %d inputs played, %d failed\n", runs, failures);
}

} // namespace
