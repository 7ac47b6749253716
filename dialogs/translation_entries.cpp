/*
 * Turns a dictionary answer of the form "word=a/b/..." into the headword and a list of entries,
 * and strips an entry back to its translation.
 */
#include "dialogs/translation_entries.h"

#include "document/search_words.h"

namespace {

// The text after the first "=", one blank after it skipped, at most 199
// characters.
std::string afterEquals(const std::string &answer)
{
    // Callers here only pass answers that contain "=".
    size_t from = answer.find('=') + 1;
    if (from < answer.size() && answer[from] == ' ')
        ++from;
    return answer.substr(from, 199);
}

} // namespace

TranslationEntries LookUpEntries(const std::string &key, const DictionaryLookup &dictionary,
                                 const DictionaryLookup &backDictionary)
{
    TranslationEntries shown;
    const std::string answer = dictionary(key);
    const size_t equals = answer.find('=');
    if (equals == std::string::npos)
        return shown;
    shown.word = answer.substr(0, equals);
    tWoerterListe alternatives;
    SplitSearchWords(alternatives, afterEquals(answer), '/');
    // Reading starts at index 1 and stops at the first empty alternative, so nothing after an
    // empty slot is shown.
    for (size_t i = 1; i < alternatives.size() && !alternatives[i].empty(); ++i) {
        const std::string &alternative = alternatives[i];
        if (!backDictionary) {
            shown.entries.push_back(alternative);
            continue;
        }
        const std::string back = backDictionary(alternative);
        // For example, alternative "Haus" with the back answer "Haus=house/home" becomes "Haus
        // (house/home)". A back answer without "=" is shown whole.
        const std::string backText = back.find('=') != std::string::npos ? afterEquals(back) : back;
        shown.entries.push_back(alternative + " (" + backText + ")");
    }
    return shown;
}

std::string TakenTranslation(const std::string &entry)
{
    const size_t bracket = entry.find('(');
    // The cut keeps the blank before the bracket, so "Haus (house)" gives "Haus ". An entry with
    // no bracket comes back unchanged.
    return bracket == std::string::npos ? entry : entry.substr(0, bracket);
}
