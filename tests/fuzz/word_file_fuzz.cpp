// Fuzz target of the spell check's word file reader: any bytes as a word
// file or ".DCT" import. Every word kept is one line of 1..249 bytes, a
// word file's longer lines come back as they were, the file written reads
// back as the same list, a removed word is left out, and
// the line check marks only columns of the line.
// Built twice: into test_fuzz (seeded mutation) and, with MORVEL_LIBFUZZER,
// as a libFuzzer executable (tests/fuzz/libfuzzer.sh word_file).
#include "document/spell_table.h"
#include "tests/fuzz/seeded_mutation.h"

#include <algorithm>
#include <string>
#include <vector>

void FuzzWordFile(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    TSpellTable table;
    const int32_t added = table.AddWordFileBytes(bytes);
    FuzzCheck(added >= 0 && std::size_t(added) == table.Size(), "every new word counted once");
    const std::size_t lineEnds = std::size_t(std::count(bytes.begin(), bytes.end(), '\n') +
                                             std::count(bytes.begin(), bytes.end(), '\r'));
    FuzzCheck(table.Size() <= lineEnds + 1, "at most one word per line");

    // As an import the long lines are cut and refused; as the user's word
    // file they are kept whole and written back.
    FuzzCheck(table.KeptLines().empty(), "an import keeps no lines");
    TSpellTable file;
    FuzzCheck(file.ReadWordFileBytes(bytes) >= 0 && !file.Changed, "a word file read is the file");
    std::size_t longLines = 0;
    for (std::size_t at = 0; at <= bytes.size();) {
        std::size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = bytes.size();
        if (end - at > kSpellWordLength) {
            FuzzCheck(longLines < file.KeptLines().size() && file.KeptLines()[longLines] == bytes.substr(at, end - at),
                      "a line too long for a word is kept as it was");
            ++longLines;
        }
        at = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
    FuzzCheck(longLines == file.KeptLines().size(), "only long lines are kept");
    const std::string fileWritten = file.WordFileBytes();
    TSpellTable fileAgain;
    fileAgain.ReadWordFileBytes(fileWritten);
    FuzzCheck(fileAgain.WordFileBytes() == fileWritten && fileAgain.Size() == file.Size(),
              "the word file written and read again is the same file");

    const std::string written = table.WordFileBytes();
    TSpellTable again;
    FuzzCheck(again.AddWordFileBytes(written) == added && again.WordFileBytes() == written,
              "written and read again, the same list in the same order");
    std::size_t start = 0;
    while (start < written.size()) {
        const std::size_t end = written.find('\n', start);
        FuzzCheck(end != std::string::npos, "every word ends its line");
        const std::string_view word(written.data() + start, end - start);
        FuzzCheck(!word.empty() && word.size() <= kSpellWordLength && word.find('\r') == std::string_view::npos,
                  "a word is one line of 1 to 249 bytes");
        FuzzCheck(table.Contains(word) && SpellHash(word) >= 0 && SpellHash(word) < kSpellBuckets, "found again");
        start = end + 1;
    }

    // The first word leaves the list and the file.
    if (const std::size_t end = written.find('\n'); end != std::string::npos) {
        const std::string first = written.substr(0, end);
        FuzzCheck(again.Remove(first) && !again.Contains(first) && again.Size() + 1 == table.Size(), "removed");
        FuzzCheck(again.WordFileBytes() == written.substr(end + 1), "the removed word is left out of the file");
        FuzzCheck(again.Add(first) && again.Contains(first), "learned again");
    }

    // The input's first line checked against its own list: marks stay on it.
    const std::string_view line = bytes.substr(0, std::min<std::size_t>(bytes.find_first_of("\r\n"), 255));
    const tWoerterListe endings = SpellSuffixList("es e 's s en");
    TSpellRules rules;
    rules.IsWordChar = [](unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    rules.ToDos = [](unsigned char c) { return c; };
    rules.Suffixes = &endings;
    rules.Table = &table;
    int32_t lastEnd = 0;
    CheckLineWordsIn(line, rules, [&](int32_t startCol, int32_t length) {
        FuzzCheck(startCol > lastEnd && length >= 2 && startCol + length - 1 <= int32_t(line.size()),
                  "an unknown word lies on the line, after the one before");
        lastEnd = startCol + length - 1;
        return false;
    });
    for (const std::string &word : LineWordsToLearn(line, rules))
        FuzzCheck(word.size() >= 2 && word.size() <= line.size(), "words to learn come from the line");
}

std::vector<std::string> WordFileSeeds()
{
    return {"apple\nzebra\n", "Haus\r\nH\x84user\r\nBaum\r\n", "one\rtwo\r\r\nthree", "",
            std::string(300, 'a') + "\nab\n", "http://x word9 see\nsee\n", std::string("a\0b\nab\n", 7)};
}

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzWordFile(data, size);
    return 0;
}
#else
#include <gtest/gtest.h>

TEST(WordFileFuzz, SeededMutationsReadSaneWordLists)
{
    const std::size_t executions = RunSeededMutations(FuzzWordFile, WordFileSeeds(), 20000);
    RecordProperty("executions", int(executions));
    EXPECT_GE(executions, WordFileSeeds().size());
}
#endif
