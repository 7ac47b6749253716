// Tables for the text rules of the general editor: the caret notation of
// search texts, the shape of inserted text, and the word at a column.
#include "document/caret_notation.h"
#include "document/paste_check.h"
#include "document/word_at.h"
#include "general_fixture.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

namespace {

// One decode case; the stream operator prints only its name, so a failing case is reported by
// name.
struct CaretCase {
    std::string name;
    std::string in;
    std::string out;
};
std::ostream &operator<<(std::ostream &o, const CaretCase &c) { return o << c.name; }
class CaretNotation : public ::testing::TestWithParam<CaretCase> {};

// DecodeCaretText rewrites the string in place.
TEST_P(CaretNotation, Decodes)
{
    std::string text = GetParam().in;
    DecodeCaretText(text);
    EXPECT_EQ(text, GetParam().out);
}

// A "#" needs exactly three digits: "#12x" stays as it is, and in "ab#0659" only "065" is read, so
// the "9" stays. The code is taken modulo 256, so "#300" gives 300 - 256 = 44, a comma. A caret
// with nothing after it stays literal. The first "#" that is not followed by a number ends
// decoding, so "#066" after "#x" is left as is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaretNotation,
    ::testing::Values(CaretCase{"CaretAndNumber", "^B#065", std::string("\x02" "A")},
                      CaretCase{"TwoDigitsStop", "#12x", "#12x"},
                      CaretCase{"DigitAfterTheNumberStays", "ab#0659", "abA9"},
                      CaretCase{"CodeModulo256", "#300", ","},
                      CaretCase{"DoubleHashStops", "##065", "##065"},
                      CaretCase{"TrailingCaretStaysLiteral", "x^", "x^"},
                      CaretCase{"LoneCaret", "^", "^"},
                      CaretCase{"CaretLowerCase", "^m", "\r"},
                      CaretCase{"NulIsText", "a#000b", std::string("a\0b", 3)},
                      CaretCase{"FirstBadHashEndsAll", "#065#x#066", "A#x#066"},
                      CaretCase{"NoNotation", "plain text", "plain text"}),
    CaseName());

// Find decodes "#065y" to "Ay", which starts at column 3 of "xxAy", with columns counted from 1.
TEST(CaretNotationInTheEditor, FindDecodesTheCaretNotation)
{
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"xxAy"});
    EXPECT_TRUE(editor->Find(true, "#065y", fdForward, foEntireScope, fsGlobal, 0));
    EXPECT_EQ(editor->SearchMatch.Begin.Col, 3);
}

struct ShapeCase {
    std::string name;
    std::string text;
    tBlockType shape;
};
std::ostream &operator<<(std::ostream &o, const ShapeCase &c) { return o << c.name; }
class PasteShape : public ::testing::TestWithParam<ShapeCase> {};

// CountPasteLines reports the block shape that the lines of the text form.
TEST_P(PasteShape, Classifies)
{
    EXPECT_EQ(CountPasteLines(GetParam().text), GetParam().shape);
}

// A column needs every non-empty line to have the same length, counting a final empty line after a
// line end. A lone LF restarts the count, so "ab\nabc\r\nabc" compares 3 with 3. Text with no line
// end at all is a single line, even when empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, PasteShape,
    ::testing::Values(ShapeCase{"ThreeEqualLines", "abcde\r\nfghij\r\nklmno", bt_ColumnBlock},
                      ShapeCase{"RaggedLines", "abc\r\nde\r\nfghij", bt_NormalBlock},
                      ShapeCase{"SingleLine", "just one line", bt_SingleLine},
                      ShapeCase{"Empty", "", bt_SingleLine},
                      // The empty text after the final line end is the last
                      // line: whole lines copied elsewhere are not a column.
                      ShapeCase{"EqualLinesWithFinalLineEnd", "abcde\r\nfghij\r\nklmno\r\n", bt_NormalBlock},
                      ShapeCase{"EmptyLinesInsideAreNotCompared", "abc\r\n\r\ndef", bt_ColumnBlock},
                      ShapeCase{"ShorterLastLine", "abc\r\ndef\r\ngh", bt_NormalBlock},
                      ShapeCase{"LfRestartsTheCount", "ab\nabc\r\nabc", bt_ColumnBlock},
                      ShapeCase{"OnlyEmptyLines", "\r\n\r\n", bt_NormalBlock}),
    CaseName());

TEST(PasteCheck, ColumnTextInStreamModeAsksForColumnMode)
{
    for (const int answer : {int(mrYes), int(mrNo)}) {
        ScriptedModalDriver modal;
        // The one answer queued for the one question this paste asks.
        modal.messageAnswers = {answer};
        auto editor = MakeGeneralEditor();
        SetLines(*editor, {"1234567", "1234567", "1234567"});
        editor->InsertText("abcde\r\nfghij\r\nklmno", false);
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text.toStdString(), editor->AskColumnModeText());
        EXPECT_EQ(modal.messages[0].buttons, int(mbYesNo));
        if (answer == mrYes) {
            EXPECT_EQ(editor->BlockMode(), smColumnBlock);
            EXPECT_EQ(Line(*editor, 2), "fghij1234567") << "inserted as a column";
        } else {
            EXPECT_EQ(editor->BlockMode(), smNonInclusiveBlock);
            EXPECT_EQ(Line(*editor, 2), "fghij");
        }
    }
}

// Ragged text in column mode gives only a notice, not a question. The mode drops to stream, and
// the text is pasted as plain lines.
TEST(PasteCheck, RaggedTextInColumnModeSwitchesToStreamWithANotice)
{
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    editor->SetBlockMode(smColumnBlock);
    editor->InsertText("abc\r\nde", false);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), editor->ColumnModeOffText());
    EXPECT_EQ(editor->BlockMode(), smNonInclusiveBlock);
    EXPECT_EQ(Line(*editor, 1), "abc");
    EXPECT_EQ(Line(*editor, 2), "de");
}

// Single-line text fits any mode, so no message appears.
TEST(PasteCheck, OneLineAsksNothing)
{
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    editor->InsertText("one line", false);
    EXPECT_TRUE(modal.messages.empty());
}

struct WordAtCase {
    std::string name;
    std::string line;
    int col;
    bool wholeRest;
    std::string word;
};
std::ostream &operator<<(std::ostream &o, const WordAtCase &c) { return o << c.name; }
class WordAtTable : public ::testing::TestWithParam<WordAtCase> {};

TEST_P(WordAtTable, TakesTheWord)
{
    const WordAtCase &c = GetParam();
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {c.line});
    std::string word;
    // The position's line and column both count from 1.
    editor->WordAtPosition(MakePosition(1, c.col), word, c.wholeRest);
    EXPECT_EQ(word, c.word);
}

// Column 6 is a blank, so the word after it is taken. With wholeRest, everything from the word's
// start is taken, and the trailing blanks are dropped. A 250-character word is cut to 199. A
// column past the end of the text, or an empty line, gives no word.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordAtTable,
    ::testing::Values(WordAtCase{"InsideAWord", "hello world", 3, false, "hello"},
                      WordAtCase{"AtTheWordStart", "hello world", 7, false, "world"},
                      WordAtCase{"StartOfLine", "hello world", 1, false, "hello"},
                      WordAtCase{"BlankStartsAfterIt", "hello world", 6, false, "world"},
                      WordAtCase{"WholeRest", "say hello world  ", 6, true, "hello world"},
                      WordAtCase{"CappedAt199", std::string(250, 'a'), 100, false, std::string(199, 'a')},
                      WordAtCase{"BeyondTheText", "hello", 9, false, ""},
                      WordAtCase{"EmptyLine", "", 1, false, ""},
                      // The word is given in the DOS code page: 1252's a-umlaut
                      // (0xE4) is 0x84 there.
                      WordAtCase{"AnsiTextComesInCodePage850", "gr\xE4n ok", 2, false, "gr\x84n"}),
    CaseName());

// A null line returns false and also clears the output word, instead of leaving "old" in it.
TEST(WordAt, NoLineGivesTheEmptyWord)
{
    auto editor = MakeGeneralEditor();
    std::string word = "old";
    EXPECT_FALSE(editor->WordAt(nullptr, 1, word, false));
    EXPECT_EQ(word, "");
}

// With the option off, the dialog leaves the search text alone. With it on, the word at column 7
// ("this", columns 6 to 9) becomes the search text, and the replace dialog takes the same word.
TEST(FindPreset, TheWordUnderTheCursorBecomesTheSearchText)
{
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"find this word"});
    editor->SetCursorPos(MakePosition(1, 7));
    editor->FindState.FindText = "old";
    editor->ShowFindDialog();
    EXPECT_EQ(editor->FindState.FindText, "old") << "the option is off";
    editor->FindWordUnderCursor = true;
    editor->ShowFindDialog();
    EXPECT_EQ(editor->FindState.FindText, "this");
    editor->ShowReplaceDialog();
    EXPECT_EQ(editor->ReplaceState.FindText, "this");
}

} // namespace
