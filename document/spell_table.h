// The spell check's word list: known words in 256 buckets, each keeping the
// order in which its words arrived (the word file is written in that order),
// with an index beside the buckets for fast look-ups. Words are code page
// 850 bytes, converted once when they are collected from a document. Pure
// code on bytes; the editor owns the single table of the program.
#pragma once

#include "document/search_words.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr int kSpellBuckets = 256;
// Longer words are neither learned nor marked.
inline constexpr std::size_t kSpellWordLength = 249;
// Lines of import files are cut here when read.
inline constexpr std::size_t kSpellLineLength = 255;

// 170 for words of fewer than 3 characters; otherwise the low four bits of
// the first and the third character.
int SpellHash(std::string_view W);

// The endings cut before a word is looked up or learned, from the blank
// separated text of the file-type profile (at most 30; a double blank ends
// the list).
tWoerterListe SpellSuffixList(std::string_view Suffixes);

// The form a word is looked up and learned in: its first letter lowered by
// the rules of code page 850, then each ending of the list, once and in list
// order, cut when more than 2 characters stay before it.
std::string StripWordPrefix(std::string W, const tWoerterListe &Suffixes);

class TSpellTable {
public:
    TSpellTable();

    bool Contains(std::string_view W) const { return Index.count(std::string(W)) != 0; }
    // False (and nothing changes) for an empty word, one longer than 249
    // characters and one already in the table; otherwise appended to its
    // bucket and the table counts as changed.
    bool Add(std::string_view W);
    // The word leaves the table; its place in the bucket stays empty.
    bool Remove(std::string_view W);
    void Clear();
    std::size_t Size() const { return Index.size(); }

    // The words, one a line (LF), bucket 0 to 255 and in arrival order,
    // removed words left out; then the word file's lines that are no words
    // for the table, as they were read.
    std::string WordFileBytes() const;
    // Adds every line of an import file (LF, CR LF or CR ends; lines cut at
    // 255); answers the number of words that were new.
    int32_t AddWordFileBytes(std::string_view Bytes);
    // The table becomes the user's word file: its words, and its lines too
    // long for a word kept whole, so that writing the list back loses none.
    int32_t ReadWordFileBytes(std::string_view Bytes);
    // Lines of the word file the table cannot hold, in file order.
    const std::vector<std::string> &KeptLines() const { return Kept; }

    // The table differs from the word file.
    bool Changed = false;
    // The word file read into the table (full path); empty: none read yet.
    std::string LoadedFile;
    bool Loaded = false;

private:
    int32_t AddLines(std::string_view Bytes, bool KeepLongLines);

    std::array<std::vector<std::string>, kSpellBuckets> Buckets;
    std::vector<std::string> Kept;
    // Each word's bucket and place in it.
    std::unordered_map<std::string, std::size_t> Index;
};

// What the checker needs to know of the document: its word characters and
// how a character reaches code page 850.
struct TSpellRules {
    std::function<bool(unsigned char)> IsWordChar;
    std::function<unsigned char(unsigned char)> ToDos;
    const tWoerterListe *Suffixes = nullptr;
    const TSpellTable *Table = nullptr;
};

// The words of a line as the checker sees them: maximal runs of word
// characters above "9" (so digits never belong to a word), each character
// converted to code page 850. "http" directly before ":" ends the line's
// check (a web address). Words of one character and of more than 249 pass;
// every other one is stripped (StripWordPrefix) and looked up. Unknown gets
// the start column (1-based) and length of each unknown word and answers
// true to stop the walk.
void CheckLineWordsIn(std::string_view Text, const TSpellRules &Rules,
                      const std::function<bool(int32_t Start, int32_t Length)> &Unknown);

// The words of a line to learn, stripped, in code page 850 (words of one
// character left out).
std::vector<std::string> LineWordsToLearn(std::string_view Text, const TSpellRules &Rules);
