// The locate window's words: splitting, finding, colouring and jumping.
#include "display_fixture.h"

#include "tests/support/beep_recorder.h"
#include <ostream>

namespace {

// Renders columns 1 to length as the digit of the word number marked there, or '.' where the mark
// is 0; index 0 of marks is never shown.
std::string Marks(const tSearchLine &marks, std::size_t length)
{
    std::string out;
    for (std::size_t c = 1; c <= length; ++c)
        out += marks[c] ? char('0' + marks[c]) : '.';
    return out;
}

// Uppercases ASCII letters and the bytes 0xE0 to 0xFE except 0xF7 by subtracting 32, so 0xE4
// becomes 0xC4.
char UpperCp1252(char c)
{
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
        return char(u - 32);
    return c;
}

// Words count from index 1. "a;;b" stops at the empty second word, and a leading separator makes
// the first word empty. Of 35 words only 30 are kept, and index 0 stays empty.
TEST(SearchWords, SplitStopsAtTheFirstEmptyWordAndAtThirty)
{
    tWoerterListe words;
    SplitSearchWords(words, "a;;b", ';');
    EXPECT_EQ(words[1], "a");
    EXPECT_EQ(words[2], "");
    SplitSearchWords(words, ";a", ';');
    EXPECT_EQ(words[1], "");
    std::string many;
    for (int i = 1; i <= 35; ++i)
        many += "w" + std::to_string(i) + ";";
    SplitSearchWords(words, many, ';');
    EXPECT_EQ(words[30], "w30");
    EXPECT_EQ(words[0], ""); // nothing beyond the table, nothing before it
}

struct HighlightCase {
    const char *name;
    const char *words;
    const char *line;
    const char *marks;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const HighlightCase &c, std::ostream *out) { *out << c.name; }

class WordTable : public ::testing::TestWithParam<HighlightCase> {};

// The expected return value is true exactly when the expected marks contain anything other than
// '.'.
TEST_P(WordTable, MarksOccurrences)
{
    tWoerterListe words;
    SplitSearchWords(words, GetParam().words, ';');
    tSearchLine marks;
    const std::string line = GetParam().line;
    const bool found = MarkSearchWords(words, line, UpperCp1252, marks);
    EXPECT_EQ(Marks(marks, line.size()), GetParam().marks);
    EXPECT_EQ(found, std::string(GetParam().marks).find_first_not_of('.') != std::string::npos);
}

// "aab" in "aaab" fails at column 1 and matches from column 2. A match resumes after its own end,
// so "aa" in "aaa" marks only two columns. A later word overwrites earlier marks, so "b" shows as
// 2 inside "abc". Umlauts match through the case folding of UpperCp1252.
const HighlightCase wordCases[] = {
    {"AndOr", "and;or", "Band or Orchestra", ".111.22.22......."},
    {"RepeatedPrefix", "aab", "aaab", ".111"},
    {"Touching", "ab", "abab", "1111"},
    {"NotOverlapping", "aa", "aaa", "11."},
    {"LeadingSeparator", ";a", "a a", "..."},
    {"EmptyWordEnds", "a;;b", "ab", "1."},
    {"Umlauts", "\xE4rger", "\xC4RGER!", "11111."},
    {"LaterWordWins", "abc;b", "abc", "121"},
    {"WordLongerThanLine", "abcdef", "abc", "..."},
};

INSTANTIATE_TEST_SUITE_P(Table, WordTable, ::testing::ValuesIn(wordCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct WordsTest : ShownNotM {};

// Going by the expectations, the unmarked "B" in column 1 gets background 1, occurrences of word 1
// get 15 and those of word 2 get 16. A locate that finds nothing returns false.
TEST_F(WordsTest, OccurrencesAreColouredByWordNumber)
{
    SetLines({"Band or Orchestra"});
    ASSERT_TRUE(editor->LocateWordsInDocument("and;or"));
    TColorArray colours{};
    editor->ColorSearchWords(editor->LineByNumber(1), colours, 20, 1);
    EXPECT_EQ(colours[1].Background, 1);
    EXPECT_EQ(colours[2].Background, 15);
    EXPECT_EQ(colours[4].Background, 15);
    EXPECT_EQ(colours[6].Background, 16);
    EXPECT_EQ(colours[10].Background, 16);
    EXPECT_TRUE(editor->GeneralDoc().WordsHighlighted);
    EXPECT_FALSE(editor->LocateWordsInDocument("xyz"));
}

TEST_F(WordsTest, JumpsForwardAndBackward)
{
    SetLines({"one word here", "no match", "wordword end", "last word"});
    BeepRecorder beeps;
    editor->SetCursorPos(TEditorPos{1, 5}); // on the first column of "word"
    editor->FindMarkedWord("word", true);
    EXPECT_EQ(editor->CursorPos(), (TEditorPos{3, 1}));
    EXPECT_TRUE(editor->CursorCrossOn);
    editor->FindMarkedWord("word", true); // touching occurrences are one
    EXPECT_EQ(editor->CursorPos(), (TEditorPos{4, 6}));
    editor->FindMarkedWord("word", true);
    EXPECT_EQ(editor->CursorPos(), (TEditorPos{4, 6}));
    EXPECT_EQ(beeps.beeps.size(), 1u);
    editor->SetCursorPos(TEditorPos{4, 7}); // inside an occurrence
    editor->FindMarkedWord("word", false);
    EXPECT_EQ(editor->CursorPos(), (TEditorPos{3, 1}));
    editor->FindMarkedWord("word", false);
    EXPECT_EQ(editor->CursorPos(), (TEditorPos{1, 5}));
    editor->FindMarkedWord("", false);
    EXPECT_EQ(beeps.beeps.size(), 2u);
    editor->GeneralDoc().LocateJumpsToFirst = true;
    editor->FindMarkedWord("nothing", false);
    EXPECT_EQ(beeps.beeps.size(), 2u);
    // With the option, setting the words jumps to the next one.
    editor->SetCursorPos(TEditorPos{1, 1});
    EXPECT_TRUE(editor->LocateWordsInDocument("here"));
    EXPECT_EQ(editor->CursorPos(), (TEditorPos{1, 10}));
}

TEST_F(WordsTest, ViewNumberCountsFromOne)
{
    EXPECT_EQ(editor->ViewNumber(), 1);
}

} // namespace
