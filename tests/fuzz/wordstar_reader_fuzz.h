// Fuzz body of the WordStar reader, and the writer on what it read. Shared by
// the libFuzzer executable (wordstar_reader_fuzzer.cpp) and the seeded-mutation
// test of tests/document. A broken invariant aborts, so libFuzzer keeps the input.
#pragma once

#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

inline void WordStarFuzzCheck(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "WordStar fuzz invariant broken: %s\n", what);
    std::abort();
}

// What the writer makes of a text of unformatted lines reads back as that
// text, byte for byte, wherever it cuts them (at the break column, inside
// long runs without blanks, before a '.'): the lines of Text with what the
// writer and reader change by design taken out (soft spaces, in-text
// hyphens, superscripts and their ^T, trailing blanks, dot lines).
inline void CheckWordStarLinesComeBack(std::string_view text, const WsWriteOptions &write)
{
    std::string lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string line;
        for (const char c : text.substr(at, end - at)) {
            const auto b = static_cast<unsigned char>(c);
            const bool dropped = b == 0x0D || b == 0x0A || b == 0x1D || b == 0x14 || b == 0xFD || b == 0xFC || b == 0xF0;
            if (!dropped && (write.softChar == 0 || b != write.softChar))
                line += c;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        if (!line.empty() && line[0] == '.')
            line.insert(0, 1, 'q');
        lines += line + "\r\n";
        at = last ? end : end + 2;
    }
    WsWriteOptions wrapped = write;
    wrapped.unwrapped = false;
    wrapped.textCrLf = nullptr; // they are of the text, not of these lines
    WsReadOptions read;
    read.softChar = write.softChar;
    WordStarFuzzCheck(ReadWordStar(WriteWordStar(lines, wrapped).bytes, read).text == lines,
                      "unformatted lines read back as they were written");
}

// The lines of a text the reader gave: it is cut at each CR LF but those
// that the reader named characters of a line (TextCrLf).
inline std::vector<std::string_view> WordStarLinesOf(std::string_view text, const std::vector<size_t> &textCrLf)
{
    std::vector<std::string_view> lines;
    size_t at = 0, pair = 0;
    for (size_t from = 0;;) {
        size_t end = text.find("\r\n", from);
        while (pair < textCrLf.size() && textCrLf[pair] < end)
            ++pair;
        if (end != std::string_view::npos && pair < textCrLf.size() && textCrLf[pair] == end) {
            from = end + 1; // two characters of the line
            continue;
        }
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(at));
            return lines;
        }
        lines.push_back(text.substr(at, end - at));
        at = from = end + 2;
    }
}

// A text as a save keeps it, for comparing what two readings give: each
// hard line without the blanks and soft spaces that close it (a save drops
// those of a paragraph, see WriteWordStar), and the soft spaces of a dot line
// as the blanks the save writes for them.
inline std::vector<std::string> WordStarTextAsSaved(std::string_view text, const std::vector<size_t> &textCrLf,
                                                    unsigned char softChar)
{
    std::vector<std::string> kept;
    for (std::string_view line : WordStarLinesOf(text, textCrLf)) {
        while (!line.empty()
               && (line.back() == ' ' || (softChar != 0 && static_cast<unsigned char>(line.back()) == softChar)))
            line.remove_suffix(1);
        std::string one(line);
        if (!one.empty() && one[0] == '.' && softChar != 0)
            std::replace(one.begin(), one.end(), char(softChar), ' ');
        kept.push_back(std::move(one));
    }
    return kept;
}

// The first save of a file settles: the text read from a file, written,
// read again and written again, gives the bytes of the first write, and the
// second reading gives the text of the first (as a save keeps it). Not
// checked (false) where the first reading gave a text that the format
// cannot carry as it stands:
// - an unformatted document with the in-text hyphen 0xF0 (an escaped byte):
//   it is written as a soft hyphen, which an unformatted reading drops, so
//   the file settles at the second save;
// - a formatted document with a line longer than the editor's 255
//   characters: the editor cuts it when it loads it, and the writer writes
//   it in pieces that read back as lines of their own;
// - a character that reads as the soft-space character itself (an escaped
//   one, or '~' in a document whose soft spaces are '~'): which of the two
//   such a byte is, is not for the save to decide.
inline bool CheckWordStarSaveSettles(std::string_view file, const WsReadOptions &read, const WsWriteOptions &write)
{
    const unsigned char S = read.softChar;
    if (S != 0 && std::any_of(file.begin(), file.end(), [S](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b == S || (b & 0x7F) == S;
        }))
        return false;
    // Each text is written with the CR LF pairs its reading named.
    auto writeText = [&](const WsReadResult &text) {
        WsWriteOptions told = write;
        told.textCrLf = &text.textCrLf;
        return WriteWordStar(text.text, told).bytes;
    };
    const WsReadResult firstRead = ReadWordStar(file, read);
    const std::string &first = firstRead.text;
    const std::string written = writeText(firstRead);
    const WsReadResult secondRead = ReadWordStar(written, read);
    const std::string again = writeText(secondRead);
    bool settles = true;
    if (!read.unwrapped) {
        settles = first.find('\xF0') == std::string::npos;
    } else {
        for (const std::string_view line : WordStarLinesOf(first, firstRead.textCrLf))
            settles = settles && line.size() <= 255;
    }
    if (!settles) {
        if (!read.unwrapped)
            WordStarFuzzCheck(writeText(ReadWordStar(again, read)) == again, "a file settles at the second save");
        return false;
    }
    WordStarFuzzCheck(again == written, "the second save writes the bytes of the first");
    WordStarFuzzCheck(WordStarTextAsSaved(secondRead.text, secondRead.textCrLf, read.softChar)
                          == WordStarTextAsSaved(first, firstRead.textCrLf, read.softChar),
                      "the text read after the first save is the text read before it, line for line");
    return true;
}

// The first byte chooses the options, the rest is the file.
inline void FuzzWordStarReader(const uint8_t *Data, size_t Size)
{
    if (Size == 0)
        return;
    const uint8_t flags = Data[0];
    const std::string_view file(reinterpret_cast<const char *>(Data + 1), Size - 1);
    WsReadOptions read;
    read.unwrapped = flags & 1;
    read.distinguishTabs = flags & 2;
    read.mixedSnowChars = flags & 4;
    read.softChar = (flags & 8) ? '~' : (flags & 16) ? 0 : 0xB0;
    const WsReadResult result = ReadWordStar(file, read);
    WsReadOptions byteByByte = read;
    byteByByte.plainRuns = false;
    const WsReadResult slow = ReadWordStar(file, byteByByte);
    WordStarFuzzCheck(slow.text == result.text && slow.hyphens == result.hyphens && slow.problems == result.problems
                          && slow.textCrLf == result.textCrLf,
                      "plain runs read as byte by byte");
    WordStarFuzzCheck(result.text.find('\0') == std::string::npos, "no NUL in the text");
    // The CR LF pairs named characters of a line are CR LF pairs of the
    // text, in order.
    for (size_t k = 0; k < result.textCrLf.size(); ++k) {
        const size_t at = result.textCrLf[k];
        WordStarFuzzCheck(at + 1 < result.text.size() && result.text[at] == '\r' && result.text[at + 1] == '\n'
                              && (k == 0 || at > result.textCrLf[k - 1] + 1),
                          "the CR LF pairs of lines stand in the text in order");
    }
    // The soft spaces are marked with a byte chosen before the read: the
    // text's characters are among the bytes named for that.
    WsReadOptions withoutSoftSpaces = read;
    withoutSoftSpaces.softChar = 0;
    const std::bitset<256> named = WsTextBytes(file);
    const std::string characters = ReadWordStar(file, withoutSoftSpaces).text;
    WordStarFuzzCheck(std::all_of(characters.begin(), characters.end(),
                                  [&](char c) { return named.test(static_cast<unsigned char>(c)); }),
                      "every character of the text is among the bytes named for it");
    WordStarFuzzCheck(result.hyphens >= 0 && result.hyphens <= int64_t(file.size()), "hyphen count");
    // A tab command of at least 9 bytes writes at most 255 bytes; a soft
    // return in a formatted file at most 3.
    WordStarFuzzCheck(result.text.size() <= 30 * file.size() + 8, "text size");

    WsWriteOptions write;
    write.unwrapped = read.unwrapped;
    write.softChar = read.softChar;
    write.noSoftReturns = flags & 32;
    write.textCrLf = &result.textCrLf;
    const WsWriteResult written = WriteWordStar(result.text, write);
    WordStarFuzzCheck(written.breakColumn >= 35 && written.breakColumn <= 250, "break column");
    WsWriteOptions byteRules = write;
    byteRules.wholeLines = false;
    const WsWriteResult slowWritten = WriteWordStar(result.text, byteRules);
    WordStarFuzzCheck(slowWritten.bytes == written.bytes && slowWritten.breakColumn == written.breakColumn,
                      "lines taken whole written as byte by byte");
    // Streamed in pieces of a size the flags choose, the same bytes.
    const size_t step = size_t(1) + (size_t(flags >> 6) * 337);
    std::string streamed;
    WsStreamWriter stream(write, [&](std::string_view bytes) {
        streamed.append(bytes);
        return true;
    });
    for (size_t at = 0; at < result.text.size(); at += step)
        stream.Feed(std::string_view(result.text).substr(at, step));
    WordStarFuzzCheck(stream.Finish() && streamed == written.bytes && stream.BreakColumn() == written.breakColumn,
                      "streamed as written whole");
    // The file written reads back without a problem: no embedded commands.
    const WsReadResult again = ReadWordStar(written.bytes, read);
    WordStarFuzzCheck(again.problems == 0, "written file reads without problems");
    WordStarFuzzCheck(again.text.find('\0') == std::string::npos, "no NUL after a round trip");
    CheckWordStarLinesComeBack(result.text, write);
    CheckWordStarSaveSettles(file, read, write);
}
