// The spell check's word list and the word walk over a line.
#include "document/spell_table.h"

#include "editor/case_rules.h"

namespace {

// Every word shorter than 3 characters shares this one bucket with the longer words that hash to
// it.
constexpr int kShortBucket = 170;

// Calls Word(start column, length, word in code page 850) for each run of
// word characters; Word answers true to stop. With WebAddresses "http:"
// ends the walk.
void WalkWords(std::string_view Text, const TSpellRules &Rules, bool WebAddresses,
               const std::function<bool(int32_t, int32_t, const std::string &)> &Word)
{
    std::string word;
    int32_t start = 0;
    for (int32_t col = 1; col <= int32_t(Text.size()); ++col) {
        const auto ch = static_cast<unsigned char>(Text[std::size_t(col - 1)]);
        // Any byte up to '9' ends a word even where IsWordChar accepts it, so blanks, digits and
        // the punctuation below '9' split words.
        if (ch > '9' && Rules.IsWordChar(ch)) {
            if (word.empty())
                start = col;
            // Each source byte gives one converted byte, so the word's size is also its length in
            // columns from start.
            word += char(Rules.ToDos(ch));
            continue;
        }
        // Checked only when a non-word byte ends the run, and case-sensitively, so "http:" stops
        // the walk without reporting "http", while "https:" and "HTTP:" do not stop it.
        if (WebAddresses && ch == ':' && word == "http")
            return;
        // A true answer stops the walk at once. A word that runs to the end of the text is
        // reported after the loop.
        if (!word.empty() && Word(start, int32_t(word.size()), word))
            return;
        word.clear();
    }
    if (!word.empty())
        Word(start, int32_t(word.size()), word);
}

// Words of 0 or 1 character, or longer than 249, are never looked up.
bool Passes(const std::string &Word) { return Word.size() < 2 || Word.size() > kSpellWordLength; }

} // namespace

int SpellHash(std::string_view W)
{
    if (W.size() < 3)
        return kShortBucket;
    // The low four bits of bytes 0 and 2 give a bucket from 0 to 255. For "word", 'w' (0x77) gives
    // 7 and 'r' (0x72) gives 2, so the bucket is 7*16+2 = 114.
    return (static_cast<unsigned char>(W[0]) % 16) * 16 + static_cast<unsigned char>(W[2]) % 16;
}

tWoerterListe SpellSuffixList(std::string_view Suffixes)
{
    tWoerterListe list;
    SplitSearchWords(list, Suffixes, ' ');
    return list;
}

std::string StripWordPrefix(std::string W, const tWoerterListe &Suffixes)
{
    if (W.empty())
        return W;
    CharToLower(false, W[0]);
    for (int i = 1; i <= MaxSearchWords && !Suffixes[std::size_t(i)].empty(); ++i) {
        const std::string &ending = Suffixes[std::size_t(i)];
        // Each ending is tried once, in list order, against the word as already cut, so two
        // endings can both come off. With ending "en", "hunden" becomes "hund", but "hen" stays,
        // since only one character would remain.
        if (W.size() > ending.size() + 2 && W.compare(W.size() - ending.size(), ending.size(), ending) == 0)
            W.resize(W.size() - ending.size());
    }
    return W;
}

TSpellTable::TSpellTable() = default;

bool TSpellTable::Add(std::string_view W)
{
    if (W.empty() || W.size() > kSpellWordLength || Contains(W))
        return false;
    const auto bucket = std::size_t(SpellHash(W));
    // The position stored is the bucket size before the append, which is the new word's index.
    Index.emplace(std::string(W), Buckets[bucket].size());
    Buckets[bucket].emplace_back(W);
    Changed = true;
    return true;
}

bool TSpellTable::Remove(std::string_view W)
{
    const auto found = Index.find(std::string(W));
    if (found == Index.end())
        return false;
    // Only the slot is emptied, so the stored positions of later words in the bucket stay valid.
    // WordFileBytes skips empty slots, and adding the word again appends a new slot.
    Buckets[std::size_t(SpellHash(W))][found->second].clear();
    Index.erase(found);
    Changed = true;
    return true;
}

void TSpellTable::Clear()
{
    for (auto &bucket : Buckets)
        bucket.clear();
    Index.clear();
    Kept.clear();
    Changed = false;
}

std::string TSpellTable::WordFileBytes() const
{
    std::string bytes;
    for (const auto &bucket : Buckets)
        for (const std::string &word : bucket)
            if (!word.empty())
                bytes.append(word).push_back('\n');
    for (const std::string &line : Kept)
        bytes.append(line).push_back('\n');
    return bytes;
}

int32_t TSpellTable::AddWordFileBytes(std::string_view Bytes)
{
    return AddLines(Bytes, false);
}

int32_t TSpellTable::ReadWordFileBytes(std::string_view Bytes)
{
    // Clear drops earlier words and kept lines. Changed is reset afterwards because each Add sets
    // it.
    Clear();
    const int32_t added = AddLines(Bytes, true);
    Changed = false;
    return added;
}

int32_t TSpellTable::AddLines(std::string_view Bytes, bool KeepLongLines)
{
    int32_t added = 0;
    std::size_t at = 0;
    while (at < Bytes.size()) {
        std::size_t end = Bytes.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = Bytes.size();
        // On import, a line of 250 to 255 bytes, or one cut to 255, is still longer than Add
        // accepts, so it adds nothing.
        if (KeepLongLines && end - at > kSpellWordLength)
            Kept.emplace_back(Bytes.substr(at, end - at));
        else if (Add(Bytes.substr(at, std::min(end - at, kSpellLineLength))))
            ++added;
        at = end;
        if (at < Bytes.size() && Bytes[at] == '\r')
            ++at;
        // Exactly one end is consumed per line: CR, LF or CR LF. An empty line between two ends
        // reaches Add as empty and is rejected.
        if (at < Bytes.size() && Bytes[at] == '\n' && (at == end || Bytes[at - 1] == '\r'))
            ++at;
    }
    return added;
}

void CheckLineWordsIn(std::string_view Text, const TSpellRules &Rules,
                      const std::function<bool(int32_t Start, int32_t Length)> &Unknown)
{
    WalkWords(Text, Rules, true, [&](int32_t start, int32_t length, const std::string &word) {
        if (Passes(word) || Rules.Table->Contains(StripWordPrefix(word, *Rules.Suffixes)))
            return false;
        return Unknown(start, length);
    });
}

std::vector<std::string> LineWordsToLearn(std::string_view Text, const TSpellRules &Rules)
{
    std::vector<std::string> words;
    // Walked without the web-address stop, so words after "http:" are learned too. Words longer
    // than 249 are returned here but rejected later by Add.
    WalkWords(Text, Rules, false, [&](int32_t, int32_t, const std::string &word) {
        if (word.size() >= 2)
            words.push_back(StripWordPrefix(word, *Rules.Suffixes));
        return false;
    });
    return words;
}
