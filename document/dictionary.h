// The translation dictionary: a text file of lines "word or phrase~ translation"
// (one separating character after the "~"), in code page 850, read into 4096
// buckets chosen by the first three characters. The hint translation of the
// editor and the translation window each hold tables of their own and share
// this loader and this lookup.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDictionaryBuckets = 4096;
// Lines longer than this are cut when read.
inline constexpr std::size_t kDictionaryLineLength = 255;
// Lines read between two progress reports.
inline constexpr int32_t kDictionaryProgressStep = 10000;

// Every line read that is not empty, in its bucket, in the order of the
// file. Lines without a "~" are kept but never match. The lines lie one
// after another in one block, each behind a byte of its length, and the
// buckets hold only where their lines begin: a file of short lines takes
// little more than its own size.
struct TDictionaryTable {
    std::string Text;
    // Bucket b's lines begin at Text offsets Starts[First[b]] up to
    // Starts[First[b + 1] - 1].
    std::vector<uint32_t> Starts;
    std::vector<uint32_t> First = std::vector<uint32_t>(kDictionaryBuckets + 1, 0);

    void Clear();
    bool Empty() const;
    std::size_t Entries() const { return Starts.size(); }
    // The memory the lines take: the block and the places.
    std::size_t StoredBytes() const { return Text.size() + Starts.size() * sizeof(uint32_t); }
    // Entry i (0 .. Entries() - 1, bucket after bucket).
    std::string_view Line(std::size_t I) const
    {
        const uint32_t at = Starts[I];
        return std::string_view(Text).substr(at + 1, static_cast<unsigned char>(Text[at]));
    }
    // The lines of bucket B, in file order.
    std::vector<std::string_view> Bucket(int B) const;
};

// 170 for texts of fewer than 3 characters and for lines whose third
// character is "~" (two-letter words); otherwise built from the low four
// bits of the first three characters, so that upper- and lower-case ASCII
// letters fall into the same bucket.
int DictionaryBucket(std::string_view S);

// Called with the number of lines read at every 10,000th line.
using TDictionaryProgress = std::function<void(int32_t LinesRead)>;

// Empties the table and fills it from the bytes of a dictionary file. Line
// ends are LF, CR LF or a lone CR; a last line without an end counts too.
// Empty lines, which no look-up can match, are counted but not stored.
// Answers the number of lines read.
int32_t ReadDictionary(TDictionaryTable &Table, std::string_view Bytes, const TDictionaryProgress &Progress = {});

// Empties the table and reads the file FileName (bytes of a local path; a
// name without a folder lies in the data folder). False when the file cannot
// be read (missing, no regular file, larger than the dictionary limit); the
// table is then empty and Refused, when given, holds the message that says
// why a file that is there was not read.
bool LoadDictionary(TDictionaryTable &Table, const std::string &FileName, const TDictionaryProgress &Progress = {},
                    std::string *Refused = nullptr);

// The translation of a word or phrase (code page 850), "left = right":
// - a line whose left side equals the phrase (ASCII case ignored) answers at
//   once;
// - otherwise the last line of the phrase's bucket that begins with the
//   phrase;
// - otherwise the phrase is shortened (by its last word, or its last
//   character when it is one word) and tried again in the same bucket while
//   it keeps 3 characters or more.
// "?" when nothing matches; an empty phrase gives an empty text. The right
// side is cut at 199 characters.
std::string LookupTranslation(const TDictionaryTable &Table, std::string_view Phrase);
