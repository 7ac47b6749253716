// The editing fuzz target (tests/fuzz/edit_fuzz.h) without libFuzzer: seeded
// mutations of a few starting inputs, the same every run, and the inputs that
// once failed as fixtures. MORVEL_EDIT_FUZZ_RUNS sets the number of mutated
// inputs for a longer run (default 300, a few seconds).
#include "tests/fuzz/edit_fuzz.h"
#include "frame/clipboard.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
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
    // Lines replaced whole through each path (0xFB), ^KI and ^KU over a
    // block, a marker, undo and redo, on indented lines and a paragraph.
    seeds.push_back(Input(2, "  alpha beta gamma\r\n  delta epsilon\r\n zeta eta\r\n" + paragraph,
                          {13, 0, 3,    4,    13,   13,   2,    5,    4,    14,   4,    24,   0xFB, 0x00,
                           0x80, 2,     3,    0xFB, 0x05, 0x81, 5,    1,    0xFB, 0x0A, 1,    0,    0,
                           0xFB, 0x0F,  2,    9,    4,    4,    23,   0xFB, 0x12, 0x82, 4,    2,    0xFB,
                           0x17, 3,     7,    5,    11,   12,   4,    27,   0xFB, 0x1B, 0x80, 1,    2}));
    // The window resized (0xEB with the high bit: to 72, 20, 12 and 250
    // columns) and the text rewrapped at once (to 20), with a word typed,
    // undo and redo between them.
    seeds.push_back(Input(2, paragraph + "\r\nnext\r\n" + paragraph,
                          {0xEB, 0x81, 3, 5, 0xEB, 0x85, 11, 0xEB, 0x01, 0xEB, 0x82, 3, 9, 12, 0xEB, 0x84}));
    return seeds;
}

// Inputs the fuzzer once failed on, as it printed them. The first four: a
// column block with its begin column right of its end column on two lines,
// brought onto one line by ^Y, a join or a reformat, broke the block's order.
std::vector<Bytes> Fixtures()
{
    using namespace std::string_view_literals;
    static const std::string_view inputs[] = {
        "\x32\x23\x00\x6f\x6e\x65\xf5\xa8\x08\x08\xaf\x08\x08\xb6\x64\x20\x74\x77\x6f\x20\x74\x68\x72\x65"
        "\x65\x0d\x0a\x66\x6f\x75\x72\x20\x66\x69\x76\x2c\x20\x73\x69\xbb\x0d\xee\x0a\x73\xe2\x65\x76\xc9"
        "\x65\x6e\x08\x00\x00\x08\x07\x00\x08\x0e\x00\x08\x15\x01\x08\x6b\x7a\x12\x08\x1c\x01\x08\x23\x01"
        "\x08\x2a\x02\x31\x02\x08\x38\xc7\x02\x08\x3f\x4d\x08\x46\x03\x07\x08\x54\x04\x08\x5b\x04\x08\x62"
        "\x04\x08\x69\x05\x22\x08\x7e\x06\x08\xee\x85\x06\x08\x8c\xa8\xcd\x06\x0c\x08\x93\x07\x08\x9a\x07"
        "\x08\xa1\x07\x08\xa8\x08\x08\xaf\xf8\x08\xb6\x64\x08\x08\xbd\x09\x67\x08\xc4\x09\x66\x08\xcb\x09"
        "\x08\xd2\x0a\x08\xf7\xd9\x0a\xb1\xe0\x0a\x08\xe7\x0b\x08\xee\x0b\x08\xf5\x95\x08\xfc\x0c\x9b\x08"
        "\x03\x0c\x53\x0a\x0c\x0e\x11\x0d\x08\x18\x0d\x08\x1f\x0d\x08\x65\x65\x0d\x0a\x66\x6f\x75\x72\x20"
        "\x66\x69\x76\x2c\x20\x73\x69\xbb\x0d\xee\x6d\x0e\x48\x2d\xdd\x0e\x08\x34\x0e\x08\x3b\x0f\x08\x42"
        "\x0f\x08\x49\x5f\x0f\x08\x50\x1a\x10\x08\x57\x10\x08\x5e\x10\x08\x65\x11\x3a\x08\x6c\x11\x58\x08"
        "\x73\x11\x08\x7a\x12\x08\x81\x12\x08\x88\x12\x08\x8f\x13\x08\x96\x13\x08\x9d\x8b\x13"sv,
        "\x69\x23\x00\x6f\x6e\x2c\x65\x20\x4e\x74\x77\x6f\x20\x74\x68\x72\x65\x65\x57\x0d\x74\x0a\x66\x6f"
        "\x75\x72\x20\x66\x10\x69\x76\x31\x02\x08\x38\xc7\x02\x2c\x20\x73\xfc\x78\x2e\x0d\x0a\x73\x65\x76"
        "\xc9\x65\x6e\x08\x00\x00\x08\x07\x00\x08\x0e\x00\x08\x15\x01\x08\x6b\x1c\x01\x08\x23\x01\x4b\x08"
        "\x2a\x02\x08\x31\x02\x08\x20\x38\xc7\x02\x08\x40\x3f\x7e\x06\xd5\x70\x08\xee\x85\x06\x08\xfe\x8c"
        "\xa8\xc3\x06\x08\x93\x4d\x08\x46\x03\x08\x08\x54\x04\x08\x5b\x12\x08\x88\x12\x08\x8f\x13\x08\x96"
        "\x13\x08\x9d\x04\x08\x62\x57\x04\x08\x69\x05\x22\x08\x7e\x06\x08\xee\x85\xee\x6d\x6f\x06\x08\x2f"
        "\x8c\xa8\x06\x08\x93\x07\x08\xca\x9a\x07\x08\x18\x08\x49\x83\x5f\x62\x57\x04\x08\x69\x05\x0d\x08"
        "\x1f\x0d\x08\x26\x94\x0e\x48\x2d\xdd\x0e\x7b\x08\x34\x0e\x3b\x0f\x08\x58\xea\xa1\x07\x08\xa8\x08"
        "\x08\x08\xaf\x08\x08\xb6\x08\x08\xbd\x09\x08\xc4\x6a\x09\x66\x08\xcb\x09\x08\x3b\x28\x0f\x08\x42"
        "\x0f\x08\x49\x5f\x0f\x08\x50\x10\x08\x57\x08\xd2\x26\x94\x0e\x48\x2d\xdd\x0e\x7b\x08\x0a\x08\xd9"
        "\x0a\x08\x72\x95\x0a\x08\xe7\x0b\x08\xee\x41\x0b\x08\xf5\x95\x08\xfc\x0c\x9b\x08\x03\x0c\x08\x0a"
        "\x0c\x08\x11\x0d\x17\x08\x18\x0d\x08\x1f\x0d\x08\x26\x0e\x48\x2d\xdd\x0e\x08\x34\x0e\xe8\x0f\xfd"
        "\x08\x42\x0f\x08\x49\x83\x5f\x62\x2f\x57\x04\x08\x69\x05\x22\x08\x7e\x06\x08\xee\x85\xee\x6d\x6f"
        "\x06\x66\x08\x8c\xa8\x06\x0f\x08\x50\x10\x08\x57\x10\x08\x5e\x0e\xe8\x0f\xfd\x08\x42\x0f\x08\x49"
        "\x83\x5f\x62\x2f\x57\x04\x08\x69\x05\x22\x08\x7e\x10\xe2\x08\x98\x65\x11\x3a\x08\x6c\xb9\x11\x08"
        "\x73\x11\x08\x2b\x7a\x12\x08\x5c\x81\x12\x08\x88\x12\x08\x96\x13\x08\x9d\x8b\x13"sv,
        "\xd7\x23\x00\x6f\x6e\x9b\x20\x74\x77\x6f\x4d\x20\xe8\x74\x68\x72\xb7\x65\x65\x0d\x0a\x66\x91\x6f"
        "\x75\x56\x72\x20\x66\x69\x76\x2c\x20\x73\x69\x78\xe0\x0a\x08\xe7\x0b\x08\xee\x0b\x08\xf5\x0d\x0a"
        "\x73\x7a\x6c\x11\x08\x73\x12\x08\x81\x12\x08\x8c\xa8\x95\x12\x08\x8f\x08\x96\x13\x08\x9d\x65\x76"
        "\x65\x6e\x5f\x08\x00\x00\x08\x07\x00\x08\x0e\x00\x08\x15\x01\x08\x1c\x01\x08\x23\x01\x08\x2a\x02"
        "\x08\x31\x02\x39\x08\x38\x02\xa7\x08\x3f\x08\x8c\x8a\x4d\x08\x09\x40\x46\x03\x08\x77\x08\x54\x04"
        "\x08\x5b\x04\x08\x62\x04\x08\x69\x05\x08\x7e\x5e\x06\x08\x85\x06\x68\x72\xb7\x65\x65\x0d\x0a\x66"
        "\x91\x6f\x75\x56\x10\x08\x5e\x10\x08\x65\x11\x08\x08\x8c\x06\x08\x93\x07\x08\x28\x07\x08\xa8\x08"
        "\x08\xaf\x08\x08\xb6\x08\x08\x97\xbd\x09\x08\xc4\x70\x08\x5c\x09\xe0\x0a\x46\x08\xe7\x0b\x08\xee"
        "\x0b\x08\xf5\x95\x08\xfc\x0c\x08\x03\x0c\x08\xcb\x0a\x0c\x08\x11\x0d\xe4\x18\x0d\x08\x1f\x0d\x08"
        "\x26\x0e\x48\xd2\x0a\x08\x2d\x0e\x04\x08\x34\x0e\xd6\x08\x3b\x0f\x20\x08\x42\x0f\x08\x49\x0f\x08"
        "\x50\x10\x08\x57\x10\x08\x5e\x10\x08\x65\x11\x7a\x11\x08\x73\x12\x08\x81\x12\x08\x8c\xa8\x95\x12"
        "\x08\x8f\x08\x96\x13\x08\x9d\x05\x13"sv,
        "\x82\x23\x00\x6f\x6e\x65\x20\x4e\x74\x77\x6f\x20\x74\x68\x72\x65\x65\x57\x0d\x0a\xae\x66\x6f\x75"
        "\x72\x20\x90\x66\x10\x69\x76\x31\x02\x08\x38\xc7\x02\x2c\x20\x73\xfc\x78\x0d\x0a\x73\x65\x76\xc9"
        "\x65\x6e\x08\x00\x00\x08\x07\x00\x08\x0e\x00\x08\x15\x01\x08\x6b\x1c\x01\x08\x23\x01\x4b\x08\x2a"
        "\x02\x08\x31\x02\x08\x20\x38\xc7\x77\x02\x08\x40\x3f\x7e\x06\x08\xee\x85\x06\x08\xfe\x8c\xa8\x06"
        "\x08\x93\x4d\x08\x46\x03\x08\x08\x54\x04\x08\xca\x5b\x12\x08\x88\x12\x08\x8f\x13\x08\x96\x13\x08"
        "\x9d\x04\x08\x62\x57\x04\x25\x08\x69\x05\x22\x08\x7e\x06\x08\xee\x85\xee\x6d\x6f\x06\x08\x8c\xa8"
        "\x06\x08\x93\x07\x08\x9a\x07\x07\x08\x18\xa2\x08\x49\x83\x5f\x62\x57\x04\x08\x69\x05\x0d\x08\x1f"
        "\x0d\x08\x26\x94\x0e\x48\x2d\xdd\x0e\x08\x34\x0e\x3b\x0f\x08\x58\xa1\xfb\x07\x08\xa8\x08\x08\x08"
        "\x02\xaf\x08\x08\xb6\x08\x08\x46\xbd\x09\x85\x08\xc4\x6a\x09\x66\x08\xcb\x09\x08\x3b\x28\x0f\x08"
        "\xfc\xfe\x42\x0f\x08\x49\x5f\x0f\x08\x50\x10\x08\x57\x08\xd2\x0a\x08\xd9\x0a\x08\x72\x9b\x95\xa0"
        "\x08\xe7\x0b\x08\xee\x0b\x08\xf5\x95\x08\xfc\x0c\x9b\x08\x03\x0c\x08\x0a\x0c\x08\x11\x0d\x08\x18"
        "\x0d\x08\x1f\x0d\x08\x26\xcc\x0e\x48\x2d\xdd\x0e\x08\x34\x0e\x3b\x0f\x08\x42\x0f\xf9\x42\x08\x49"
        "\x0a\x83\x5f\x62\x57\xc3\x04\x08\x69\x05\x22\x08\x7e\x06\x08\xee\x85\xee\x6d\x6f\x06\x66\x08\x8c"
        "\xa8\x7e\x06\x06\x08\xee\x85\xee\x6d\x6f\x06\x66\x08\x8c\xa8\x06\x0f\x08\x50\x10\x08\x57\x10\x08"
        "\x5e\x10\xe2\x08\x98\x65\x11\x3a\x08\xe7\x6c\xb9\x11\x4f\x08\x73\x11\x08\x2b\x7a\x12\x08\x5c\x24"
        "\x81\x12\x08\x88\x12\x08\x8f\x13\x08\x96\x13\x08\x9d\x8b\x13"sv,
        // A reformat that joined two lines set the joined line's end before
        // saving it for undo: undoing everything gave a hard end back.
        "\x61\x23\x00\x6f\x6e\x65\x20\x08\x6c\x11\xd7\x73\x11\x08\x7a\x12\x08\x81\x43\x23\x12\x08\x88\x12"
        "\x08\x8f\x13\x08\x96\x13\x08\x74\x77\x6f\x20\x74\x68\x72\x65\x65\x1f\x0d\x0a\x66\x6f\x75\x7c\x72"
        "\xe5\x20\x66\x69\x76\x2c\x20\x73\x69\x78\x0d\x0a\x73\x65\x76\xc9\x65\x6e\x08\x00\x00\x08\x88\x00"
        "\x08\x0e\x00\x08\x15\x01\x08\x6b\x1c\x01\x08\x23\x01\x08\x2a\x02\x08\x31\x02\x28\x08\x38\xc7\x02"
        "\x08\x25\x10\x3f\x4d\x08\x46\x03\x08\x08\xc0\x8f\x54\x04\x08\x5b\x04\x50\x0f\x08\x62\x6c\x04\x08"
        "\x69\xca\x08\x8c\xa8\x06\x08\x93\x07\x08\x9a\x07\x08\xa1\x07\x08\xa8\x08\x08\x91\xaf\x08\x08\xb6"
        "\x08\x08\xbd\x09\x08\xc4\x09\x66\x37\x08\xcb\x09\x08\xd2\x9b\x0a\x08\xd9\x0a\x08\xef\xe0\x0a\x08"
        "\xe7\x0b\x08\xee\x0b\x08\xf5\x95\x08\xfc\x0c\x9b\x08\x0b\x03\x0c\x08\x0a\x0c\x08\x11\x0d\x08\x18"
        "\x0d\x08\x1f\x0d\x08\x5f\x26\x0e\x48\x2d\xdd\x0e\x08\x34\x04\x08\x62\x04\x08\x69\x05\x22\x08\x7e"
        "\xa1\x07\x08\xa8\x08\x08\xaf\x89\x08\x08\xb6\x08\x06\x08\xee\x85\x06\x08\x0e\x08\x3b\x0f\x08\x42"
        "\x0f\x08\x49\x5f\x0f\x08\x50\x10\x08\x57\x10\x08\x5e\x10\x08\x65\x11\x3a\x08\x6c\x11\xd7\x73\x11"
        "\x04\x08\x69\xca\x08\x2f\x8c\xa8\x06\x08\x93\x07\x08\x9a\x07\x08\xa1\x07\x08\x08\x7a\x12\x08\x81"
        "\x23\x12\x08\x88\x12\x08\x8f\x13\x08\x96\x13\x08\x9d\x8b\x13"sv,
        // A column block extended leftwards, copied, then Backspace.
        "\x02\x0a\x00\x61\x61\x18\x3b\x00\x00\x00\xb4\xfe\x00\xff\x85\xfb\xfe\xb5\x4b\x4a\x4a\x4a\x4a\x2c"
        "\xb1\xb5\xb5\x3b\xb5\xb5\xb5\xb5\x0a\x00\x9f\x9e\xe7\xc4\xff\x44\x65\x6c\x65\x74\x65\x57\x6f\x72"
        "\x64\xff\xff\xb4\xfe\x00\xff\x4b\x1e\x21\x00\x61\x6c\x62\x25\x74\x61\x0d\x0a\x0d\x0d\x26\x0a\x61"
        "\x18\x00\x20\xb3\x20\x00\x13\x6c\x61\x73\x05\x03\x00\xfb\xfe\xb5\x4b\x4a\x4a\x4a\x4a\x2c\xb1\xb5"
        "\x6a\xb5\xb5\xb5\x00\x00\x00\xb4\xfe\x00\xff\x4b\xfb\xfe\xb5\x4b\x4a\xae\xb5\x4a\x65\xb1\xb5\xb5"
        "\x3b\xb5\xb5\xb5\x00\x00\x00\x00\x00\xb5\x0a\x00\x9f\x9e\xe7\xc4\xff\xff\xff\xb4\x00\xfe\x29\x04"
        "\x90\xb5\x3b\xb5\xb5\xb5\xb5\x0a\x04\x00\x90"sv,
        // Runs of typed characters, then the window's first resize: its
        // first show cut the history to a thousand steps, and undoing
        // everything stopped short of the loaded text.
        "\x41\x00\x00\x7e\xf8\xeb\x85\x0d\x0a\x02\x0e\xd8\x7e\xf8"sv,
        "\x41\x00\x00\x6d\x6d\x61\x20\x20\x0d\x0a\x02\x0e\xd8\x7e\xf8\xeb\x85"sv,
    };
    std::vector<Bytes> out;
    for (const std::string_view input : inputs)
        out.emplace_back(input.begin(), input.end());
    return out;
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

TEST(EditFuzz, FixturesPass)
{
    for (const Bytes &input : Fixtures()) {
        const editfuzz::Outcome r = RunOnce(input);
        EXPECT_TRUE(r.ok) << r.failure << "\ninput: " << Hex(input);
    }
}

// A resized window asks for a rewrap and its timer carries it out once the
// resizing stopped; undoing and redoing over those rewraps gives back the
// texts.
TEST(EditFuzz, AResizedWindowRewrapsThroughItsTimer)
{
    const Bytes input = Seeds().back();
    const editfuzz::Outcome r = RunOnce(input);
    EXPECT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.windowRewraps, 4);
}

// Blanks typed at column 255 with the margin at 20: each key once left about
// a hundred undo records (the reformat saved every line it walked through on
// its own), a hundred thousand in all, more than the harness redid.
TEST(EditFuzz, BlanksAtTheLastColumnLeaveAShortHistory)
{
    const QByteArray bytes = QByteArray::fromBase64("AQAA7v7+/v7+/v7+/g0A/v7+/v4O/g==");
    const Bytes input(bytes.begin(), bytes.end());
    ASSERT_EQ(input.size(), 22u);
    const editfuzz::Outcome r = RunOnce(input);
    EXPECT_TRUE(r.ok) << r.failure;
    // About 2,200 characters are typed: at most two records each.
    EXPECT_LE(r.undoRecords, 4400u);
}

// A recorded macro of select all, copy and paste, played again and again,
// doubled the text inside one step until the store for line text ran out
// and the program stopped (a paste without room is refused now, see
// text_room_test.cpp); the harness keeps a recording short, so the input
// ends in a moment.
TEST(EditFuzz, AMacroThatDoublesTheTextEndsInAMoment)
{
    const QByteArray bytes = QByteArray::fromBase64(
        "AgoAYWFTdNk12dnZ2dnZ2dnZ2dnZ2dnZJR5VVR4eHhxVVVVVVVVVVVVVVVVVVVVVVVVV9FVVVVVVVVVVVVVVVVVVVVVVVVVVRExD"
        "VVVVJR5VVVVVVVVVVVVVVVVVU2Nyb2xsVXBVVVVVVVVVVVVVVVVV2SY6Ojo6Ojo6Ojo6OjrZ2bW12dnZ2dnZAADZ2SUeJiYm2dkA"
        "AC8A2dlYDQAAAwcE09PT02dnbGVD09PT09PT09PT09PT09PT09OUlJRlQ9PT09PT09PT09PT09PT09PTlJSU09PT09PT09M909PT"
        "09PT09PT09PT09PTPw4oAAISXmJiYgoNcmNllCgEANPT2SYm2dnZ2dkmJibZ2dnZ2dn/////////////9///////////d2luZtnZ"
        "2dnZ2SUeJiYm2dnZ09PT09PTPdnZ2dnZAAAAAAAAAAAmJiYm2dnZ2dk=");
    const Bytes input(bytes.begin(), bytes.end());
    ASSERT_EQ(input.size(), 341u);
    const editfuzz::Outcome r = RunOnce(input);
    EXPECT_TRUE(r.ok) << r.failure;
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

// A key that makes a line longer than a line may be breaks it at a word; what
// lay beyond the break moves to a new line, and the block with it. Found by
// the fuzzer: a block of soft-wrapped lines copied as one long line, pasted
// three times into an empty document, then Enter and Tab.
TEST(EditFuzz, LongPastedLinesKeepTheBlockFlags)
{
    std::string clip = std::string(275, 'k') + "baaav " + std::string(70, 'q') + " k ps\r\nefghi ";
    ASSERT_TRUE(SetClipboardText(clip));
    editfuzz::QuietModal modal;
    std::unique_ptr<editfuzz::FuzzWrapEditor> owner(makeComponent<editfuzz::FuzzWrapEditor>());
    editfuzz::FuzzWrapEditor &e = *owner;
    e.resize(800, 600);
    e.WrapMargin = e.FixedMargin;
    struct Key {
        TKeystrokeMap map;
        int32_t code;
    };
    // ^KC-style paste of the WordStar map, the default map's paste twice, Enter, Tab.
    const Key keys[] = {{kmWordStar, 1069}, {kmDefault, 598}, {kmDefault, 598}, {kmWordStar, 13}, {kmWordStar, 9}};
    int step = 0;
    for (const Key &k : keys) {
        e.KeystrokeMap = k.map;
        TCommandCode code = k.code;
        e.KeyPressed(code, 1);
        e.KeystrokeMap = kmWordStar;
        ++step;
        ASSERT_EQ(e.InvariantProblems(), "") << "after step " << step;
    }
    ClearClipboard();
}

// Replace all with a longer text at column 254 takes the line past 255
// characters and breaks it at words: the search match on the replaced text
// stayed at columns 254..257 of the shortened line instead of going with
// its text onto the next one.
TEST(EditFuzz, AReplacementThatBreaksItsLineTakesTheMatchAlong)
{
    const QByteArray bytes = QByteArray::fromBase64(
        "WHEACgIKDUNo//////////+f/////////////////////////////////////////6IlFgDEAADEf3d+xHdTY3JvbGxdcLFYQHd+"
        "xHcA/8RnLGVsZXRlTGluZXd+xHfE///////////ExMQed37EdwBldGVMaW5ld37Ed8T//////////8TExB4eHmj///b/VFRUVFRD"
        "dXJzb3JMaW5lU3RhcnRoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGgCCgBiaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGho"
        "aGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhoaGhUVFTExMTEnx5oaMTEd8TExMTEaMTE"
        "dy5vcmMADQSUCGUoAKlyY0BiYhgNlCgEQAAAYXNlBIqKioqKiooNioqKAIqKigIOKAQN");
    const Bytes input(bytes.begin(), bytes.end());
    ASSERT_EQ(input.size(), 351u);
    const editfuzz::Outcome r = RunOnce(input);
    EXPECT_TRUE(r.ok) << r.failure;
}
