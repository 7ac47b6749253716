// Reading the translation dictionary and looking words up in it: pure code on
// bytes, so that the reader can be fuzzed without a window or a file.
#include "document/dictionary.h"

#include "frame/ascii_case.h"

namespace {

constexpr int kShortBucket = 170;
constexpr std::size_t kRightSideLength = 199;

bool SameNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

// One pass over the bucket for one form of the phrase: true with Result set
// on an exact match; a line that only begins with the phrase replaces Prefix.
bool MatchInBucket(const std::vector<std::string> &Bucket, std::string_view Phrase, std::string &Result,
                   std::string &Prefix)
{
    for (const std::string &line : Bucket) {
        const std::size_t tilde = line.find('~');
        if (tilde == std::string::npos)
            continue;
        const std::string_view left(line.data(), tilde);
        const std::string_view right =
            tilde + 2 < line.size() ? std::string_view(line).substr(tilde + 2, kRightSideLength) : std::string_view();
        if (SameNoCase(left, Phrase)) {
            Result = std::string(left) + " = " + std::string(right);
            return true;
        }
        if (StartsWithNoCase(line, Phrase))
            Prefix = std::string(left) + " = " + std::string(right);
    }
    return false;
}

} // namespace

void TDictionaryTable::Clear()
{
    for (auto &bucket : Buckets)
        std::vector<std::string>().swap(bucket);
}

bool TDictionaryTable::Empty() const
{
    for (const auto &bucket : Buckets)
        if (!bucket.empty())
            return false;
    return true;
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
    int32_t count = 0;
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
        ++count;
        if (count % kDictionaryProgressStep == 0 && Progress)
            Progress(count);
        Table.Buckets[std::size_t(DictionaryBucket(line))].emplace_back(line);
    }
    return count;
}

std::string LookupTranslation(const TDictionaryTable &Table, std::string_view Phrase)
{
    if (Phrase.empty())
        return std::string();
    // The bucket of the whole phrase serves every shortened form as well.
    const std::vector<std::string> &bucket = Table.Buckets[std::size_t(DictionaryBucket(Phrase))];
    std::string result, prefix;
    do {
        if (MatchInBucket(bucket, Phrase, result, prefix))
            return result;
        if (!prefix.empty())
            return prefix;
        const std::size_t blank = Phrase.rfind(' ');
        Phrase = blank == std::string_view::npos ? Phrase.substr(0, Phrase.size() - 1) : Phrase.substr(0, blank);
    } while (Phrase.size() >= 3);
    return "?";
}
