// The WordStar document reader: WordStar 3 to 7 files (unformatted files with
// soft returns, formatted files with fixed lines, the embedded commands of
// versions 5 to 7) into the editor's text in code page 850.
//
// A pure function on bytes: no Qt, no message boxes. The caller shows the
// notices the result asks for.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct WsReadOptions {
    // Formatted documents: soft returns become line ends (the line keeps its
    // trailing blank) and soft hyphens stay as the in-text hyphen 0xF0.
    bool unwrapped = false;
    // What WordStar's soft spaces become; 0 drops them.
    unsigned char softChar = 0xB0;
    // A tab command filled with blanks or '#' becomes blanks, not soft spaces.
    bool distinguishTabs = false;
    // Soft spaces at the start of a first line are kept in every file version.
    bool mixedSnowChars = false;
    // Runs of plain characters are copied at once rather than byte by byte;
    // the result is the same (a test reads both ways to show it).
    bool plainRuns = true;
};

struct WsReadResult {
    // CR LF lines, without the closing NUL of a text buffer; never holds a NUL.
    std::string text;
    // A CR right before an LF, each a character of the text (escaped in the
    // file), stays in its line: the offsets of such CRs in text, ascending.
    std::vector<size_t> textCrLf;
    // Soft hyphens met (the unformatted reading drops them).
    int64_t hyphens = 0;
    // Embedded commands given up (longer than the reader accepts, or nested
    // too deep); what followed them was read as text.
    int32_t problems = 0;
};

// Commands longer than this many bytes are given up and read as text.
inline constexpr int32_t kWsCommandLimit = 20000;
// Embedded commands nest at most this deep; a deeper one is given up.
inline constexpr int kWsMaxCommandDepth = 8;

WsReadResult ReadWordStar(std::string_view file, const WsReadOptions &options);

// Every byte a character of the text read from File can be (the soft spaces
// aside), and a few more: each 7-bit byte, the reader's own characters, the
// byte of every ESC sequence and the level of every heading command. Soft
// spaces marked with a byte outside it never meet a character of the text,
// so the mark is chosen before the one read. A pass over the bytes for
// their ESC and command bytes.
std::bitset<256> WsTextBytes(std::string_view file);
