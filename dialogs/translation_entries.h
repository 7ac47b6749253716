// What the translation window lists for a word: the dictionary's word and
// its alternatives, each with the back-translation the second dictionary
// gives. All text here is in the dictionaries' code page (850).
#pragma once

#include <functional>
#include <string>
#include <vector>

// A dictionary look-up: "word = translation", or "?" when nothing was found.
using DictionaryLookup = std::function<std::string(const std::string &phrase)>;

struct TranslationEntries {
    std::string word;                 // the text before "=", blank included
    std::vector<std::string> entries; // "alternative (back-translation)"
};

// The alternatives are the text after "=" parted at "/" (at most 30); the
// back-translation is the second dictionary's answer after its "=", or its
// whole answer. Without a second dictionary an entry is the alternative alone.
// Nothing when the first dictionary's answer holds no "=".
TranslationEntries LookUpEntries(const std::string &key, const DictionaryLookup &dictionary,
                                 const DictionaryLookup &backDictionary);

// The translation an entry stands for: the entry cut before its "(", so the
// blank in front of it stays.
std::string TakenTranslation(const std::string &entry);
