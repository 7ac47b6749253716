// Debian's word lists (wngerman, wamerican) and German-English dictionary
// (trans-de-en), turned at test time into what the spell check and the
// translation hint read: code page 850, one word a line with its first
// letter lowered; dictionary lines "word~ translation". Nothing of them is
// kept in the repository; a caller skips when a list is not installed.
#pragma once

#include "document/both_editor.h"
#include "editor/case_rules.h"
#include "frame/codepages_qt.h"

#include <QString>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char *kGermanWordList = "/usr/share/dict/ngerman";
inline constexpr const char *kAmericanWordList = "/usr/share/dict/american-english";
inline constexpr const char *kGermanEnglishDictionary = "/usr/share/trans/de-en";

inline std::optional<std::string> ReadListFile(const char *Path)
{
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each line of a list without its LF.
template <class Each> void ForEachListLine(std::string_view Text, Each each)
{
    std::size_t at = 0;
    while (at < Text.size()) {
        std::size_t end = Text.find('\n', at);
        if (end == std::string_view::npos)
            end = Text.size();
        each(Text.substr(at, end - at));
        at = end + 1;
    }
}

// One UTF-8 text in code page 850; empty when a character has no place there.
inline std::string Utf8To850(std::string_view Text)
{
    const QString text = QString::fromUtf8(Text.data(), qsizetype(Text.size()));
    std::string out = fromQString(text, true, Unmappable::Drop);
    return out.size() == std::size_t(text.toUcs4().size()) ? out : std::string();
}

// A word list of one UTF-8 word a line as the spell check's word file.
inline std::optional<std::string> WordListAs850(const char *Path)
{
    const std::optional<std::string> utf8 = ReadListFile(Path);
    if (!utf8)
        return std::nullopt;
    std::string out;
    ForEachListLine(*utf8, [&out](std::string_view line) {
        std::string word = Utf8To850(line);
        if (word.empty())
            return;
        CharToLower(false, word[0]);
        out += word + '\n';
    });
    return out;
}

// "Haus {n} [arch.]" to "Haus": the first entry without its notes.
inline std::string DictionaryEntry(std::string_view Side)
{
    Side = Side.substr(0, std::min(Side.find(" | "), Side.find(';')));
    std::string out;
    int depth = 0;
    for (const char c : Side) {
        if (c == '{' || c == '[' || c == '(')
            ++depth;
        else if (c == '}' || c == ']' || c == ')')
            depth = depth > 0 ? depth - 1 : 0;
        else if (depth == 0)
            out += c;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    while (!out.empty() && out.front() == ' ')
        out.erase(0, 1);
    return out;
}

// The lines "German :: English" as dictionary lines "German~ English".
inline std::optional<std::string> GermanEnglishDictionaryAs850()
{
    const std::optional<std::string> utf8 = ReadListFile(kGermanEnglishDictionary);
    if (!utf8)
        return std::nullopt;
    std::string out;
    ForEachListLine(*utf8, [&out](std::string_view line) {
        const std::size_t sides = line.find(" :: ");
        if (line.empty() || line[0] == '#' || sides == std::string_view::npos)
            return;
        const std::string german = Utf8To850(DictionaryEntry(line.substr(0, sides)));
        const std::string english = Utf8To850(DictionaryEntry(line.substr(sides + 4)));
        if (!german.empty() && !english.empty())
            out += german + "~ " + english + '\n';
    });
    return out;
}

// A document checked against a word file of the caller's with the endings of
// the German profile.
class GermanEditor : public TBothEditor {
public:
    using TBothEditor::TBothEditor;
    std::string WordFile;
    std::string DictionaryFileName() const override { return WordFile; }
    std::string SpellSuffixes() const override { return "es e 's s en em n"; }
};
