// The WordStar reader's fuzz target as a seeded-mutation run: the byte
// fixtures of the reader tests, mutated by a fixed-seed generator, so that a
// failure replays. MORVEL_FUZZ_RUNS sets the number of mutated inputs.
#include "tests/fuzz/wordstar_reader_fuzz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::string> WordstarReaderSeeds()
{
    return {
        "\x00" "ABC\x8D\nDEF\r\n"s,
        "\x01Hy\x1Fphen\x8D\nan\x1Fother\r\n"s,
        "\x00\xC1\x1B\x84\x1C\x1B\x15\x1C x\x14" "2\x14y\x14" "3\x14\r\n"s,
        "\x00.I2 Heading\r\n.HE Title  \r\n\xA0\xA0Text\x8D\n\xA0more\r\n"s,
        "\x02See\x1D\x10\x00\x04\x00\x00\x00\x00\x00 Note\r\n\x10\x00\x1D here\r\n"s,
        "\x02" "a\x1D\x0B\x00\x09\x00\x00\x00\x00\x23\x03\x00\x0B\x00\x1D" "b\r\n"s,
        "\x00\x1D\x08\x00\x0D\x00\x00\x02\x00\x08\x00\x1D Intro\r\n"s,
        "\x04\x1D\x1C\x00\x04\x00\x00\x00\x00\x00\x41\x1D\x0B\x00\x09\x00\x00\x00\x00\x20\x02\x00\x0B\x00\x1D"
        "BC\r\n\x1C\x00\x1D\r\n"s,
        "\x00X\x1D\x1B\x00\x04\x00\x00\x00\x00\x00" "abcdefghijklmnop\r\n\x1B\x00\x1D" "YZ\r\n"s,
        "\x20.RM 40\r\n.AW OFF\r\n.. comment\r\n1.\xA0\xA0 word word word word word word word\r\n"s,
        // Found by the fuzz target: a pair of soft hyphens right after a note
        // whose closing bytes held a counted one.
        "\x02\x02S\x00 ;Se.\x1D\x10\x00\x04\x00\x02\x02S'eez\x10\x00\x04\x00\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1F/\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1F\x1F"s,
        // Long runs without blanks, cut by the writer, and a justified line.
        "\x00" + std::string(300, 'x') + "\r\n.. " + std::string(297, 'y') + "\r\n.HE " + std::string(296, 'z') + "\r\n",
        "\x00Thi\xF3 \xA0\xA0i\xF3 \xA0WordStar\x8D\n\xA0\xA0\xA0\xA0" + std::string(251, 'x') + "\x1F\x1F\x8D\nmore\r\n",
        // Found by the fuzz target: superscripts with a '3' between them
        // (the ^T closing one and the ^T opening the next read as a third);
        // a note whose text soft hyphens took back past its '['.
        "\x00\xDC\x1B\x86\x1C\x1B\x86\x1C\x1B\x15\x1C\x14\x78\x04\x07\x14\x79\x14\xB3\x14\x33\x14\xB3\x14"
        "\x33\x14\x0D\x0A"s,
        "\xB5\x02\x53\x00\x20\x3B\x53\x65\x2E\x1D\x10\x00\x04\x00\x02\x02\x53\x27\xD4\x65\x7A\x10\x00\x04"
        "\x08\x53\x27\xD4\x65\x7A\x1D\x90\x00\x04\x08\x1F\x1F\x1F\x1F\x1F\xFC\x1F\x1F\x1F\x1F\x1F\x1F\x1F"
        "\x1F\x1F\x1F\x1F\x1D\x10\x00\x04\x08\x1F\x1F\x5F\x1F\x1F\x1F\x1F\x1F\x1F\x38\x1F\x1F\x1F\x1F\x1F"
        "\x1F\x1F\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1F\x2D\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1F\x1D\x10\x00\x04\x08"
        "\x1F\x1F\x5F\x1F\x1F\x1F\x1F\x1F\x1F\x38\xA0\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1D\x1F\x1F\x1F\x1F"
        "\x1F\x2D\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x1D\x1D\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x1F\x2E\x1F\x1F\x1F"
        "\x1F\x1F\x1C\x1F\x1F\x1F\x1F\x1F\x2F\x1F\x1F\x1D\x1F\x1F\x1F\x1F\x0F\x1F"s,
        // An ESC that no FS closes and a soft return without its line end.
        "\x00" "Before \x1B after\r\nLine two \x1B\r\nCR\x8Dwithout\x8D\x1B\x81\x1C\r\n"s,
        // Escaped CRs right before escaped LFs (and an LF with the top bit),
        // at a line's start, inside it, before its end, near the break column.
        "\x00\x1B\r\x1C\x1B\n\x1C" "A\x1B\r\x1C\x1B\n\x1C" "B\x1B\r\x1C\x8A\x1B\r\x1C\x1B\n\x1C\r\nC\r\n"s,
        "\x01" + std::string(76, 'x') + " \x1B\r\x1C\x1B\n\x1C" + std::string(80, 'y') + "\x1B\r\x1C\x1B\n\x1C\r\n",
        // Found by the fuzz target: a heading command whose level gives the
        // byte that opens a command.
        "\x00\x1D\x00\x00\x0D\x00\x08\xED\x1D"s,
    };
}

std::string mutate(std::string input, std::mt19937_64 &random)
{
    static const char interesting[] = {'\x1D', '\x1B', '\x1C', '\x8D', '\x0A', '\x0D', '\x1F', '\xA0',
                                       '\x14', '\x00', '\x1A', '\x80', '\xFF', ' ',    '.',    'I'};
    const int steps = 1 + int(random() % 8);
    for (int s = 0; s < steps; ++s) {
        const size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 6) {
        case 0: // flip a bit
            if (!input.empty())
                input[at] = char(input[at] ^ char(1 << (random() % 8)));
            break;
        case 1: // an interesting byte in place
            if (!input.empty())
                input[at] = interesting[random() % sizeof interesting];
            break;
        case 2: // insert an interesting byte
            input.insert(input.begin() + std::ptrdiff_t(at), interesting[random() % sizeof interesting]);
            break;
        case 3: // delete a byte
            if (!input.empty())
                input.erase(at, 1);
            break;
        case 4: { // duplicate a slice
            const size_t length = input.empty() ? 0 : random() % std::min<size_t>(input.size() - at, 64);
            input.insert(at, input.substr(at, length));
            break;
        }
        default: // a random byte
            if (!input.empty())
                input[at] = char(random());
            break;
        }
    }
    if (input.size() > 4096)
        input.resize(4096);
    return input;
}

TEST(WordStarReaderFuzz, SeededMutations)
{
    size_t runs = 30000;
    if (const char *env = std::getenv("MORVEL_FUZZ_RUNS"))
        runs = size_t(std::strtoull(env, nullptr, 10));
    std::mt19937_64 random(0x5EED);
    const std::vector<std::string> corpus = WordstarReaderSeeds();
    size_t executions = 0;
    for (const std::string &seed : corpus) {
        FuzzWordStarReader(reinterpret_cast<const uint8_t *>(seed.data()), seed.size());
        ++executions;
    }
    std::string current = corpus[0];
    for (size_t i = 0; i < runs; ++i) {
        // Mostly keep mutating the last input; now and then start from a seed.
        if (i % 16 == 0)
            current = corpus[random() % corpus.size()];
        current = mutate(current, random);
        FuzzWordStarReader(reinterpret_cast<const uint8_t *>(current.data()), current.size());
        ++executions;
    }
    EXPECT_EQ(executions, corpus.size() + runs);
}

} // namespace
