// The Word .DOC fuzz target under seeded random mutations of real and
// synthetic files, for compilers without libFuzzer. The number of inputs is
// fixed (MORVEL_FUZZ_ITERATIONS gives another for a longer run), so the same
// seed always tries the same inputs.
#include "tests/fuzz/word_doc_fuzz.h"

#include "tests/document/word_doc_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Fixture files that fail to open are skipped without error; the test's ASSERT then still needs at
// least six seeds.
std::vector<std::string> WordDocSeeds()
{
    std::vector<std::string> out;
    for (const char *name : {"letter.doc", "umlauts.doc", "fields.doc", "stories.doc", "foreign.doc", "unended_field.doc"}) {
        QFile f(QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/") + QLatin1String(name));
        if (f.open(QIODevice::ReadOnly))
            out.push_back(f.readAll().toStdString());
    }
    // This synthetic seed holds control bytes around "code" and "result", so paths beyond plain
    // text are reached.
    out.push_back(makeWordFileWithText("A\x13 code \x14result\x15 B\x1e\xa0\r"));
    out.push_back(makeWordFile(6000, 7, 8));
    return out;
}

// The values written into 32-bit fields are zero, small counts, negatives, both extremes and
// values near powers of two.
constexpr std::int32_t kInteresting[] = {0, 1, -1, 2, 7, 8, 9, 12, 0x7FFFFFF0, INT32_MIN, INT32_MAX, 0x40000000,
                                         0x3FFFFFFF, 0xFFFE, -2, 4096, 512, 5120};

// Works on its own copy of the seed and returns it after 1 to 8 random edits, each one of six
// kinds.
std::string mutate(std::string input, std::mt19937 &rng)
{
    // Gives a uniform value in 0..n-1, or 0 when n is 0, so callers need no check for empty input.
    auto pick = [&](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng) : 0; };
    const int steps = 1 + int(pick(8));
    for (int s = 0; s < steps; ++s) {
        switch (pick(6)) {
        case 0: // one byte
            if (!input.empty())
                input[pick(input.size())] = char(pick(256));
            break;
        case 1: // a 32-bit number where the formats keep theirs
            if (input.size() >= 4) {
                static constexpr std::size_t kFields[] = {0x1E, 0x2C, 0x30, 0x38, 0x3C, 0x44, 0x4C, 536, 540};
                // One time in three, the number goes to a fixed header offset; otherwise it goes
                // anywhere four bytes fit.
                std::size_t at = pick(3) == 0 ? kFields[pick(std::size(kFields))] : pick(input.size() - 3);
                // The position is clamped so the four bytes fit, then aligned down to a multiple
                // of 4 half the time: with size 10, an offset of 9 becomes 6 and then 4.
                at = std::min(at, input.size() - 4) & ~std::size_t(pick(2) ? 3 : 0);
                putInt32(input, at, kInteresting[pick(std::size(kInteresting))]);
            }
            break;
        case 2: // cut off
            // The new length is anywhere from 0 to the full size, so the input may become empty.
            input.resize(pick(input.size() + 1));
            break;
        case 3: // a piece copied elsewhere
            if (input.size() > 16) {
                const std::size_t from = pick(input.size()), to = pick(input.size());
                // The piece is at most 511 bytes and is bounded by both ends, so neither range
                // runs past the input; n may also be 0.
                const std::size_t n = std::min({pick(512), input.size() - from, input.size() - to});
                input.replace(to, n, input.substr(from, n));
            }
            break;
        case 4: // bytes inserted
            // Inserts 0 to 63 copies of one byte at any position, the end included.
            input.insert(pick(input.size() + 1), std::string(pick(64), char(pick(256))));
            break;
        default: // a bit flipped
            if (!input.empty())
                input[pick(input.size())] ^= char(1 << pick(8));
            break;
        }
    }
    return input;
}

} // namespace

TEST(WordDocFuzz, SeededMutationsNeverReadOutsideTheInput)
{
    const std::vector<std::string> corpus = WordDocSeeds();
    ASSERT_GE(corpus.size(), 6u);
    long iterations = 10000;
    if (const char *env = std::getenv("MORVEL_FUZZ_ITERATIONS"))
        iterations = std::max(1L, std::atol(env));
    // A fixed seed makes every run try the same inputs, so a failure can be replayed.
    std::mt19937 rng(20261213);
    for (const std::string &seed : corpus)
        FuzzWordDocImport(reinterpret_cast<const std::uint8_t *>(seed.data()), seed.size());
    for (long i = 0; i < iterations; ++i) {
        // The seeds are taken in turn (with 8 seeds, i = 9 uses seed 1), and each mutation starts
        // from the seed itself, not from the previous input.
        const std::string input = mutate(corpus[std::size_t(i) % corpus.size()], rng);
        FuzzWordDocImport(reinterpret_cast<const std::uint8_t *>(input.data()), input.size());
    }
    SUCCEED() << iterations << " mutated inputs";
}
