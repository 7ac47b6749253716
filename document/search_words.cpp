/*
 * Splits a separated text into a word list numbered from 1 and marks, column by column, where
 * those words occur in a line. The list that SplitSearchWords fills is what MarkSearchWords reads,
 * and the first empty slot ends it.
 */
#include "document/search_words.h"

void SplitSearchWords(tWoerterListe &Words, std::string_view Text, char Sep)
{
    Words.fill(std::string());
    // Slot 0 stays unused. Each separator moves to the next slot, so two separators in a row leave
    // an empty slot that ends the list.
    int k = 1;
    for (const char c : Text) {
        if (c == Sep) {
            if (++k > MaxSearchWords)
                return;
        } else {
            Words[std::size_t(k)] += c;
        }
    }
}

bool MarkSearchWords(const tWoerterListe &Words, std::string_view Text,
                     const std::function<char(char)> &UpCase, tSearchLine &Marks)
{
    Marks.fill(0);
    bool found = false;
    // Capped at 255 so that Marks[c + 1] stays within its 256 entries. A word longer than the
    // capped text is never searched.
    const std::size_t n = std::min<std::size_t>(Text.size(), 255);
    std::string upper(Text.substr(0, n));
    for (char &c : upper)
        c = UpCase(c);
    for (int w = 1; w <= MaxSearchWords && !Words[std::size_t(w)].empty(); ++w) {
        std::string word = Words[std::size_t(w)];
        for (char &c : word)
            c = UpCase(c);
        std::size_t from = 0;
        while (word.size() <= n) {
            const std::size_t at = upper.find(word, from);
            if (at == std::string::npos)
                break;
            for (std::size_t c = at; c < at + word.size(); ++c)
                Marks[c + 1] = uint8_t(w);
            found = true;
            from = at + word.size();
        }
    }
    return found;
}
