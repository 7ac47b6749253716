// The line list and the numbered, undoable line operations.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// A new editor holds one empty line, loaded as the work line and marked open. It is unmodified and
// untitled, uses the default options shown, tab size 8 and undo limit 128, and GetAllText reports
// false for it.
TEST(TextStore, NewEditorHoldsOneEmptyOpenLine)
{
    EditorPtr e(makeComponent<TEditor>(nullptr));
    EXPECT_EQ(e->LineCount(), 1);
    EXPECT_TRUE(e->WorkLineLoaded());
    EXPECT_TRUE(e->FirstLine()->Open);
    EXPECT_FALSE(e->Modified());
    EXPECT_TRUE(e->Untitled());
    EXPECT_EQ(e->GetEditOptions(), 0x45Du);
    EXPECT_EQ(e->GetTabSize(), 8);
    EXPECT_EQ(e->UndoLimit(), 128);
    std::string buffer;
    int32_t length = 0;
    EXPECT_FALSE(e->GetAllText(buffer, length));
    EXPECT_EDITOR_OK(e);
}

TEST(TextStore, LineByNumberAndNumberOfLine)
{
    auto e = MakeEditor({"a", "b", "c", "d", "e"});
    // Line numbers are 1-based: 0 and numbers past the count give null, a null line has number 0,
    // and an out-of-range number gives empty text. LineRangeCount counts both ends, so 2..4 is 3,
    // and the count is negative when the range runs backwards.
    EXPECT_EQ(e->LineByNumber(0), nullptr);
    EXPECT_EQ(e->LineByNumber(6), nullptr);
    EXPECT_EQ(e->LineByNumber(1), e->FirstLine());
    EXPECT_EQ(e->LineByNumber(5), e->LastLine());
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(e->LineText(e->LineByNumber(n)), std::string(1, char('a' + n - 1)));
        EXPECT_EQ(e->NumberOfLine(e->LineByNumber(n)), n);
    }
    EXPECT_EQ(e->NumberOfLine(nullptr), 0);
    EXPECT_EQ(e->GetLineTextByNumber(9), "");
    EXPECT_EQ(LineRangeCount(e->LineByNumber(2), e->LineByNumber(4)), 3);
    EXPECT_EQ(LineRangeCount(e->LineByNumber(4), e->LineByNumber(2)), -3);
}

struct NumberedCase {
    const char *name;
    Strings start;
    int op; // 0 insert, 1 delete, 2 replace
    int n;
    std::string text;
    // The line number the call returns, or -1 when the call is refused.
    int result;
    Strings end;
};

void PrintTo(const NumberedCase &c, std::ostream *os) { *os << c.name; }

class NumberedOps : public ::testing::TestWithParam<NumberedCase> {};

TEST_P(NumberedOps, ChangeTheTextAndUndoRestoresIt)
{
    const NumberedCase &c = GetParam();
    auto e = MakeEditor(c.start);
    // Dispatches on op to one of the three numbered calls. The returned number is where the line
    // ended up: inserting at 7 into two lines appends the line and returns 3.
    int r = c.op == 0 ? e->InsertLineAt(c.n, c.text) : c.op == 1 ? e->DeleteLineAt(c.n) : e->ReplaceLineAt(c.n, c.text);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(Lines(*e), c.end);
    EXPECT_EDITOR_OK(e);
    // Only a successful call is undone. Undo must restore the text and clear the modified flag,
    // and Redo must make the same change again.
    if (r > 0) {
        EXPECT_TRUE(e->Modified());
        e->Undo();
        EXPECT_EQ(Lines(*e), c.start);
        EXPECT_FALSE(e->Modified());
        EXPECT_EDITOR_OK(e);
        e->Redo();
        EXPECT_EQ(Lines(*e), c.end);
        EXPECT_EDITOR_OK(e);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberedOps,
    ::testing::Values(
        NumberedCase{"InsertAtZeroGoesFirst", {"a", "b"}, 0, 0, "new", 1, {"new", "a", "b"}},
        NumberedCase{"InsertAtOne", {"a", "b"}, 0, 1, "new", 1, {"new", "a", "b"}},
        NumberedCase{"InsertInTheMiddle", {"a", "b", "c"}, 0, 3, "new", 3, {"a", "b", "new", "c"}},
        NumberedCase{"InsertPastTheEndAppends", {"a", "b"}, 0, 7, "new", 3, {"a", "b", "new"}},
        NumberedCase{"InsertDropsTrailingBlanks", {"a"}, 0, 2, "x  ", 2, {"a", "x"}},
        NumberedCase{"InsertCutsAt255", {"a"}, 0, 2, std::string(300, 'x'), 2, {"a", std::string(255, 'x')}},
        NumberedCase{"InsertKeepsNul", {"a"}, 0, 2, std::string("x\0y", 3), 2, {"a", std::string("x\0y", 3)}},
        NumberedCase{"DeleteFirst", {"a", "b", "c"}, 1, 1, "", 1, {"b", "c"}},
        NumberedCase{"DeleteLast", {"a", "b", "c"}, 1, 3, "", 3, {"a", "b"}},
        NumberedCase{"DeleteMiddle", {"a", "b", "c"}, 1, 2, "", 2, {"a", "c"}},
        NumberedCase{"DeleteOnlyLineEmptiesIt", {"only"}, 1, 1, "", 1, {""}},
        NumberedCase{"DeleteOutsideRefused", {"a"}, 1, 2, "", -1, {"a"}},
        NumberedCase{"DeleteZeroRefused", {"a"}, 1, 0, "", -1, {"a"}},
        NumberedCase{"Replace", {"a", "b"}, 2, 2, "new  ", 2, {"a", "new"}},
        NumberedCase{"ReplaceOutsideRefused", {"a", "b"}, 2, 3, "x", -1, {"a", "b"}}),
    [](const auto &info) { return std::string(info.param.name); });

// In read-only mode, each of the three numbered calls returns -1. ReplaceLineRec returns nothing
// to check, but the lines and the undo list show that it changed nothing either.
TEST(TextStore, ReadOnlyRefusesEveryNumberedOperation)
{
    auto e = MakeEditor({"a", "b"});
    e->SetReadOnly(true);
    EXPECT_EQ(e->InsertLineAt(1, "x"), -1);
    EXPECT_EQ(e->DeleteLineAt(1), -1);
    EXPECT_EQ(e->ReplaceLineAt(1, "x"), -1);
    e->ReplaceLineRec(e->FirstLine(), "x");
    EXPECT_EQ(Lines(*e), (Strings{"a", "b"}));
    EXPECT_EQ(e->UndoCount(), 0);
}

TEST(TextStore, DeleteLineRecordRefusesTheOnlyLine)
{
    auto e = MakeEditor({"only"});
    bool deleted = true;
    // The only remaining line is not removed: the call returns null and sets the flag to false.
    EXPECT_EQ(e->DeleteLineRecord(e->FirstLine(), &deleted), nullptr);
    EXPECT_FALSE(deleted);
    EXPECT_EQ(Lines(*e), (Strings{"only"}));
    EXPECT_EDITOR_OK(e);
}

TEST(TextStore, DeleteLineAtOnOneLineDocumentPutsCursorAtColumnOne)
{
    auto e = MakeEditor({"only"});
    e->SetCursorPos({1, 4});
    // DeleteLineAt on a one-line document empties that line and returns 1, and the cursor goes to
    // column 1 both in the text and on screen.
    EXPECT_EQ(e->DeleteLineAt(1), 1);
    EXPECT_EQ(e->CursorCol, 1);
    EXPECT_EQ(e->ScreenCol, 1);
    EXPECT_EDITOR_OK(e);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Strings{"only"}));
    EXPECT_EDITOR_OK(e);
}

TEST(TextStore, InsertAboveTheCursorKeepsTheCursorOnItsLine)
{
    Strings lines;
    for (int i = 1; i <= 100; ++i)
        lines.push_back("line " + std::to_string(i));
    auto e = MakeEditor(lines, 10, 80);
    e->SetCursorPos({50, 1}); // window row 5: lines 46..55
    ASSERT_EQ(e->ScreenRow, 5);
    PLine cursor = e->CursorLine;

    // The cursor keeps its line record, whose number grows from 50 to 51, and it moves down one
    // row.
    e->InsertLineAt(48, "new"); // inside the window, above the cursor
    EXPECT_EQ(e->CursorLine, cursor);
    EXPECT_EQ(e->CursorLineNo, 51);
    EXPECT_EQ(e->ScreenRow, 6);
    EXPECT_EDITOR_OK(e);

    // The top line also moves down one number, so the cursor keeps row 6 while its number goes to
    // 52.
    e->InsertLineAt(10, "far above"); // above the window: the window keeps its lines
    EXPECT_EQ(e->CursorLine, cursor);
    EXPECT_EQ(e->CursorLineNo, 52);
    EXPECT_EQ(e->ScreenRow, 6);
    EXPECT_EDITOR_OK(e);

    e->InsertLineAt(47, "top row"); // the window's first row: the new line is the top line
    EXPECT_EQ(e->LineText(e->TopLine), "top row");
    EXPECT_EDITOR_OK(e);
}

TEST(TextStore, InsertWithTheCursorInTheLastRowKeepsTheWindow)
{
    Strings lines;
    for (int i = 1; i <= 30; ++i)
        lines.push_back("line " + std::to_string(i));
    auto e = MakeEditor(lines, 10, 80);
    e->SetCursorPos({10, 1});
    e->SetCursorPos({20, 1}); // off-screen: centred at row 5
    e->SetCursorPos({25, 1}); // row 10, the last row
    ASSERT_EQ(e->ScreenRow, 10);
    PLine top = e->TopLine;
    e->InsertLineAt(20, "new");
    EXPECT_EQ(e->TopLine, top);
    EXPECT_EQ(e->ScreenRow, 10);
    EXPECT_EQ(e->CursorLineNo, 25);
    EXPECT_EQ(e->LineText(e->CursorLine), "line 24");
    EXPECT_EDITOR_OK(e);
}

TEST(TextStore, DeleteLineAtMovesBlockEndsToTheNeighbours)
{
    auto e = MakeEditor({"aaaa", "bbbb", "cccc", "dddd"});
    e->SetBlockBeginAt(e->LineByNumber(2), 3);
    e->SetBlockEndAt(e->LineByNumber(4), 2);
    e->DeleteLineAt(2);
    EXPECT_EQ(e->Block().Begin.Line, e->LineByNumber(2));
    EXPECT_EQ(e->Block().Begin.Col, 1);
    EXPECT_EDITOR_OK(e);
    e->DeleteLineAt(3); // the end line, last in the text
    EXPECT_EQ(e->Block().End.Line, e->LastLine());
    EXPECT_EQ(e->LineText(e->LastLine()), "cccc");
    // Deleting the end line, which is last in the text, moves the end to the previous line, and
    // its column is clamped to 5, just past "cccc".
    EXPECT_EQ(e->Block().End.Col, 5); // clamped to the text
    EXPECT_EDITOR_OK(e);
}

struct SmartTabCase {
    const char *name;
    Strings lines; // the reference line is the last one; none when empty
    // The starting column; expected is the column SmartTabColumn returns for it.
    int c;
    int expected;
};

void PrintTo(const SmartTabCase &c, std::ostream *os) { *os << c.name; }

class SmartTab : public ::testing::TestWithParam<SmartTabCase> {};

TEST_P(SmartTab, FindsTheColumn)
{
    const SmartTabCase &c = GetParam();
    // An editor always needs a line, so an empty case still gets one, but passes a null reference.
    auto e = MakeEditor(c.lines.empty() ? Strings{""} : c.lines);
    PLine ref = c.lines.empty() ? nullptr : e->LastLine();
    EXPECT_EQ(e->SmartTabColumn(ref, c.c), c.expected);
}

// With no reference line, plain stops of 8 apply: 10 goes to 17 and 9 stays at 9. "    text" gives
// its indent, 5. From 2 in "one two three" the result is 5, the start of "two". An empty last line
// makes it use the line before. 250 is held to 255.
INSTANTIATE_TEST_SUITE_P(
    Table, SmartTab,
    ::testing::Values(SmartTabCase{"NextStop", {}, 10, 17}, SmartTabCase{"OnAStop", {}, 9, 9},
                      SmartTabCase{"IndentOfReference", {"    text"}, 1, 5},
                      SmartTabCase{"ReferenceStartsWithLetter", {"text"}, 1, 1},
                      SmartTabCase{"NextWordOfReference", {"one two three"}, 2, 5},
                      SmartTabCase{"SkipsEmptyLinesBack", {"    x", ""}, 1, 5},
                      SmartTabCase{"NeverPast255", {}, 250, 255}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TextStore, WholeWordUsesTheWordCharactersOfTheCharset)
{
    auto e = MakeEditor({"foo bar_baz \xDF" "x"});
    e->FlushWorkLine();
    PLine l = e->FirstLine();
    int32_t pos = 5;
    // "bar" at 5 counts as a whole word even though '_' follows it, so '_' is not a word character
    // here. When the match is not a whole word, pos comes back negated: 1 becomes -1, and 2
    // becomes -2.
    EXPECT_TRUE(e->IsWholeWord(l, pos, "bar"));
    pos = 1;
    EXPECT_FALSE(e->IsWholeWord(l, pos, "fo"));
    EXPECT_EQ(pos, -1);
    pos = 2;
    EXPECT_FALSE(e->IsWholeWord(l, pos, "oo"));
    EXPECT_EQ(pos, -2);
    pos = 13; // "x" after sharp s, a word character in code page 1252
    EXPECT_FALSE(e->IsWholeWord(l, pos, "x"));
    pos = 0;
    EXPECT_FALSE(e->IsWholeWord(l, pos, "x"));
}

} // namespace
