// Reading the translation dictionary and looking words up in it: pure code on
// bytes, so that the reader can be fuzzed without a window or a file.
#include "document/dictionary.h"

#include "frame/ascii_case.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kShortBucket = 170;
constexpr std::size_t kRightSideLength = 199;

bool SameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

// One pass over the bucket for one form of the phrase: true with Result set
// on an exact match; a line that only begins with the phrase replaces Prefix.
bool MatchInBucket(const TDictionaryTable &Table, int Bucket, std::string_view Phrase, std::string &Result,
                   std::string &Prefix)
{
    const auto b = std::size_t(Bucket);
    for (uint32_t i = Table.First[b]; i < Table.First[b + 1]; ++i) {
        const std::string_view line = Table.Line(i);
        const std::size_t tilde = line.find('~');
        if (tilde == std::string_view::npos)
            continue;
        const std::string_view left(line.data(), tilde);
        const std::string_view right =
            tilde + 2 < line.size() ? line.substr(tilde + 2, kRightSideLength) : std::string_view();
        if (SameNoCase(left, Phrase)) {
            Result = std::string(left) + " = " + std::string(right);
            return true;
        }
        if (StartsWithNoCase(line, Phrase))
            Prefix = std::string(left) + " = " + std::string(right);
    }
    return false;
}

// Calls Line(line) for every line of the bytes, cut at 255.
template <class Take> void EachLine(std::string_view Bytes, Take Line)
{
    std::size_t at = 0;
    while (at < Bytes.size()) {
        std::size_t end = Bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = Bytes.size();
        const std::string_view line = Bytes.substr(at, std::min(end - at, kDictionaryLineLength));
        at = end;
        if (at < Bytes.size() && Bytes[at] == '\r')
            ++at;
        if (at < Bytes.size() && Bytes[at] == '\n' && (at == end || Bytes[at - 1] == '\r'))
            ++at;
        Line(line);
    }
}

} // namespace

void TDictionaryTable::Clear()
{
    std::string().swap(Text);
    std::vector<uint32_t>().swap(Starts);
    First.assign(kDictionaryBuckets + 1, 0);
}

bool TDictionaryTable::Empty() const { return Starts.empty(); }

std::vector<std::string_view> TDictionaryTable::Bucket(int B) const
{
    std::vector<std::string_view> lines;
    for (uint32_t i = First[std::size_t(B)]; i < First[std::size_t(B) + 1]; ++i)
        lines.push_back(Line(i));
    return lines;
}

int DictionaryBucket(std::string_view S)
{
    if (S.size() < 3 || S[2] == '~')
        return kShortBucket;
    const auto low = [&](std::size_t i) { return static_cast<unsigned char>(S[i]) % 16; };
    return low(0) * 256 + low(1) * 16 + low(2);
}

int32_t ReadDictionary(TDictionaryTable &Table, std::string_view Bytes, const TDictionaryProgress &Progress)
{
    Table.Clear();
    // Two passes: the first counts what each bucket and the block will
    // hold, so that the second fills them without growing either.
    // The places are 32 bits: a line that would take the block past them
    // is left out, in both passes alike.
    const auto kept = [](std::string_view line, std::size_t blockBytes) {
        return !line.empty() && blockBytes + line.size() + 1 <= UINT32_MAX;
    };
    std::vector<uint32_t> counts(kDictionaryBuckets, 0);
    std::size_t textBytes = 0, stored = 0;
    EachLine(Bytes, [&](std::string_view line) {
        if (!kept(line, textBytes))
            return;
        ++counts[std::size_t(DictionaryBucket(line))];
        textBytes += line.size() + 1;
        ++stored;
    });
    Table.Text.reserve(textBytes);
    Table.Starts.resize(stored);
    for (int b = 0; b < kDictionaryBuckets; ++b)
        Table.First[std::size_t(b) + 1] = Table.First[std::size_t(b)] + counts[std::size_t(b)];
    std::vector<uint32_t> next(Table.First.begin(), Table.First.end() - 1);
    int32_t count = 0;
    EachLine(Bytes, [&](std::string_view line) {
        ++count;
        if (count % kDictionaryProgressStep == 0 && Progress)
            Progress(count);
        if (!kept(line, Table.Text.size()))
            return;
        Table.Starts[next[std::size_t(DictionaryBucket(line))]++] = uint32_t(Table.Text.size());
        Table.Text.push_back(char(line.size()));
        Table.Text.append(line);
    });
    return count;
}

std::string LookupTranslation(const TDictionaryTable &Table, std::string_view Phrase)
{
    if (Phrase.empty())
        return std::string();
    // The bucket of the whole phrase serves every shortened form as well.
    const int bucket = DictionaryBucket(Phrase);
    std::string result, prefix;
    do {
        if (MatchInBucket(Table, bucket, Phrase, result, prefix))
            return result;
        if (!prefix.empty())
            return prefix;
        const std::size_t blank = Phrase.rfind(' ');
        Phrase = blank == std::string_view::npos ? Phrase.substr(0, Phrase.size() - 1) : Phrase.substr(0, blank);
    } while (Phrase.size() >= 3);
    return "?";
}
