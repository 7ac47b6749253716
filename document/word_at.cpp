// Taking the word at a position: the pure part; TGeneralEditor::WordAt adds
// the line lookup and the code page.
#include "document/word_at.h"

#include "document/general_editor.h"
#include "frame/codepages.h"

std::string WordAtColumn(std::string_view Line, int Col, bool WholeRest,
                         const std::function<bool(unsigned char)> &IsWordChar)
{
    if (Line.empty() || Col < 1 || std::size_t(Col) > Line.size())
        return std::string();
    auto at = [&](int c) { return static_cast<unsigned char>(Line[std::size_t(c - 1)]); };
    int start = Col;
    if (at(Col) == ' ') {
        start = Col + 1;
    } else {
        while (start > 1 && IsWordChar(at(start)))
            --start;
        if (!IsWordChar(at(start)))
            ++start;
    }
    if (std::size_t(start) > Line.size())
        return std::string();
    std::string word(Line.substr(std::size_t(start - 1), MaxWordAtLength));
    while (!word.empty() && word.back() == ' ')
        word.pop_back();
    if (!WholeRest) {
        const std::size_t blank = word.find(' ');
        if (blank != std::string::npos)
            word.resize(blank);
    }
    return word;
}

bool TGeneralEditor::WordAt(PLine Line, int32_t Col, std::string &Word, bool WholeRest)
{
    Word.clear();
    if (!Line)
        return false;
    Word = WordAtColumn(LineText(Line), Col, WholeRest, [this](unsigned char c) { return IsWordChar(c); });
    // Callers compare the word with word lists held in the DOS code page.
    if (Charset() != 0)
        AnsiToDosStr(Word);
    return !Word.empty();
}

bool TGeneralEditor::WordAtPosition(const TEditorPos &Pos, std::string &Word, bool WholeRest)
{
    return WordAt(LineByNumber(Pos.Line), Pos.Col, Word, WholeRest);
}
