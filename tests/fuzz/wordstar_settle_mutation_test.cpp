// The editor's WordStar settle check (tests/fuzz/wordstar_settle_fuzz.h)
// without libFuzzer: files of the shapes that once did not settle, in the
// narrow, the common and the widest window and both kinds of document, then
// mutated by a fixed-seed generator, so that a failure replays.
// MORVEL_SETTLE_FUZZ_RUNS sets the number of mutated inputs for a longer run.
#include "tests/fuzz/wordstar_settle_fuzz.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

std::vector<std::string> SettleFiles()
{
    std::string wxyz, wd40 = "Intro words here: ", w40;
    for (int i = 0; i < 9; ++i)
        wxyz += "wxyz ";
    for (int i = 0; i < 40; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        wd40 += (i ? "\xA0wd" : "wd") + n;
        w40 += (i ? " w0" : "w0") + n;
    }
    return {
        "ABC\x8D\nDEF\r\n",
        "\xA0\xA0Gr\x1B\x81\x1C\x1B\xE1\x1C" "e " + w40 + "\r\n.PA\r\n" + w40 + "\r\n",
        std::string(77, ' ') + "\xA0",
        std::string(32, 'x') + " \x8A\xA0" + std::string(43, 'x'),
        std::string(60, 'x') + " \x1B\n\x1C\xA0" + std::string(15, 'x') + "\r\n",
        "x \x1F\x1F\x8D\xA0y\r\n"s,
        wxyz + "isV\xA0WordStar text\r\n",
        std::string(250, 'x') + "\xA0x",
        wd40 + "\r\n",
        "\x1B.\x1C  " + std::string(74, 'x') + std::string(50, ' ') + "\r",
        "Title\r\n.AW ON \r\n" + w40 + "\r\n",
        "Title\r\n.aw on  \r\n.RM 60 \r\n" + w40 + "\r\n",
        "A\x1B\r\x1C\x1B\n\x1C" "B\r\n"s,
        ".\xA0" + std::string(250, 'x') + " \r",
        "\x00\xA0Gr\x1B\xC1\x1C\x1B\xE1\x1C" "e "s + w40 + "\r\n",
        "a\t\tb c\x89\x89\r\n",
        std::string(300, 'x') + "\r\n.. " + std::string(297, 'y') + "\r\n",
    };
}

std::string MutateSettleInput(std::string input, std::mt19937_64 &random)
{
    static const char interesting[] = {'\x1B', '\x1C', '\x8D', '\x0A', '\x0D', '\x1F', '\xA0', '\x8A',
                                       '\x14', '\x00', ' ',    '.',    'I',    'x',    '\x1D', '\xF0', '\t'};
    const int steps = 1 + int(random() % 6);
    for (int s = 0; s < steps; ++s) {
        // Byte 0 is the setup: a mutation there chooses another window.
        const size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 5) {
        case 0:
            if (!input.empty())
                input[at] = char(input[at] ^ char(1 << (random() % 8)));
            break;
        case 1:
            if (!input.empty())
                input[at] = interesting[random() % sizeof interesting];
            break;
        case 2:
            input.insert(input.begin() + std::ptrdiff_t(at), interesting[random() % sizeof interesting]);
            break;
        case 3:
            if (!input.empty())
                input.erase(at, 1);
            break;
        default: {
            const size_t length = input.empty() ? 0 : random() % std::min<size_t>(input.size() - at, 64);
            input.insert(at, input.substr(at, length));
            break;
        }
        }
    }
    if (input.size() > 2048)
        input.resize(2048);
    return input;
}

std::string Hex(const std::string &input)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char b : input) {
        out += "\\x";
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

TEST(WordStarSettleFuzz, SeededMutations)
{
    size_t runs = 100;
    if (const char *env = std::getenv("MORVEL_SETTLE_FUZZ_RUNS"))
        runs = size_t(std::strtoull(env, nullptr, 10));
    // Every save waits for the disk (fsync), which a memory file system
    // makes free: four saves an input add up.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir dir(QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm + QStringLiteral("/settle-XXXXXX")
                                                                            : QString());
    ASSERT_TRUE(dir.isValid());
    settlefuzz::Session session(dir.path());
    std::vector<std::string> seeds;
    // Margins 40, 48, 77, 78 and 250 unformatted, 40 and 78 formatted (see
    // settlefuzz::MarginOf); the mutations of byte 0 reach the others.
    for (const std::string &file : SettleFiles())
        for (const int setup : {0, 2, 8, 10, 14, 1, 11})
            seeds.push_back(char(setup) + file);
    size_t executions = 0, checked = 0, failures = 0;
    auto run = [&](const std::string &input) {
        const settlefuzz::Outcome r =
            session.Run(reinterpret_cast<const uint8_t *>(input.data()), input.size());
        ++executions;
        checked += r.checked;
        if (!r.ok && ++failures <= 5)
            ADD_FAILURE() << r.failure << "\n  input: " << Hex(input);
    };
    for (const std::string &seed : seeds)
        run(seed);
    std::mt19937_64 random(0x5E771E);
    std::string current;
    for (size_t i = 0; i < runs; ++i) {
        if (i % 16 == 0)
            current = seeds[random() % seeds.size()];
        current = MutateSettleInput(current, random);
        run(current);
    }
    EXPECT_EQ(executions, seeds.size() + runs);
    EXPECT_EQ(failures, 0u);
    // Most inputs are of the kind the check holds for.
    EXPECT_GT(checked, executions / 2);
    std::printf("settle check: %zu inputs, %zu checked\n", executions, checked);
}

} // namespace
