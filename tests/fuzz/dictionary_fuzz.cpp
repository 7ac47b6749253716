// Fuzz target of the translation dictionary reader: any bytes as a
// dictionary file. Every line read that is not empty lies in its own
// bucket, at most 255 bytes long, the table takes little more than the
// file, the progress comes every 10,000 lines, and a look-up of any piece
// of the input answers "?", an empty text or "left = right".
// Built twice: into test_fuzz (seeded mutation) and, with MORVEL_LIBFUZZER,
// as a libFuzzer executable (tests/fuzz/libfuzzer.sh dictionary).
#include "document/dictionary.h"
#include "tests/fuzz/seeded_mutation.h"

#include <algorithm>
#include <string>
#include <vector>

void FuzzDictionary(const uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    TDictionaryTable table;
    int32_t reports = 0;
    const int32_t lines = ReadDictionary(table, bytes, [&](int32_t count) {
        ++reports;
        FuzzCheck(count == reports * kDictionaryProgressStep, "progress every 10,000 lines");
    });
    FuzzCheck(reports == lines / kDictionaryProgressStep, "every progress step reported");
    std::size_t stored = 0;
    for (int b = 0; b < kDictionaryBuckets; ++b)
        for (const std::string_view line : table.Bucket(b)) {
            ++stored;
            FuzzCheck(!line.empty() && line.size() <= kDictionaryLineLength &&
                          line.find_first_of("\r\n") == std::string_view::npos,
                      "a line is 1 to 255 bytes without its end");
            FuzzCheck(DictionaryBucket(line) == b, "a line lies in its bucket");
        }
    std::size_t emptyLines = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
        emptyLines += end == at ? 1 : 0;
        at = end + (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
    }
    FuzzCheck(stored == table.Entries() && stored + emptyLines == std::size_t(lines),
              "every line that is not empty stored once");
    FuzzCheck(table.StoredBytes() <= bytes.size() + stored * (1 + sizeof(uint32_t)),
              "the table takes little more than the file");

    // Phrases from the input: its first bytes, and every line start.
    std::vector<std::string_view> phrases{bytes.substr(0, 40)};
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos && phrases.size() < 16;
         at = bytes.find('\n', at + 1))
        phrases.push_back(bytes.substr(at + 1, 20));
    for (const std::string_view phrase : phrases) {
        const std::string result = LookupTranslation(table, phrase);
        if (phrase.empty()) {
            FuzzCheck(result.empty(), "an empty phrase gives an empty text");
            continue;
        }
        FuzzCheck(result == "?" || (result.find(" = ") != std::string::npos && result.size() <= 255 + 3 + 199),
                  "a translation or a question mark");
    }
}

std::vector<std::string> DictionarySeeds()
{
    return {"house~ Haus\nhouse boat~ Hausboot\nhou~ x\n", "ab~ ein\r\nabc~\r\n~~~\r\n", "no tilde\rat all",
            "", std::string(300, 'x') + "~ y\n", std::string("a\0b~ c\n", 7), "big h~ first\nbig ho~ second\n"};
}

#ifdef MORVEL_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    FuzzDictionary(data, size);
    return 0;
}
#else
#include <gtest/gtest.h>

TEST(DictionaryFuzz, SeededMutationsReadSaneDictionaries)
{
    const std::size_t executions = RunSeededMutations(FuzzDictionary, DictionarySeeds(), 5000);
    RecordProperty("executions", int(executions));
    EXPECT_GE(executions, DictionarySeeds().size());
}
#endif
