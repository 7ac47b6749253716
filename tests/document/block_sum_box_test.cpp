// The sum of a column block and box drawing.
#include "document/general_editor.h"
#include "tests/document/general_fixture.h"
#include "tests/document/wrap_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// An editor whose number separators follow the German flag, and which counts status line updates.
// When the flag is set, a dot marks thousands and a comma decimals; when it is clear, the reverse.
class SumEditor : public TGeneralEditor {
public:
    using TGeneralEditor::TGeneralEditor;
    bool German = false;
    int StatusUpdates = 0;
    std::string ThousandSeparator() override { return German ? "." : ","; }
    std::string DecimalSeparator() override { return German ? "," : "."; }
    void UpdateStatusLine(bool) override { ++StatusUpdates; }
};

std::unique_ptr<SumEditor> sumEditor(bool German, const std::vector<Row> &text)
{
    std::unique_ptr<SumEditor> e(MakeShownEditor<SumEditor>(700, 400));
    e->German = German;
    // Called after German is set, so the number characters come from the separators the overrides
    // return.
    e->InitNumberChars();
    setRows(*e, text);
    return e;
}

void markColumns(TGeneralEditor &e, int32_t FirstLine, int32_t LastLine, int32_t FirstCol, int32_t EndCol)
{
    // Only column blocks give a sum; a block of another mode gives none, as NoColumnBlockNoSum
    // shows.
    e.SetBlockMode(smColumnBlock);
    e.MarkBlockBegin(TEditorPos{FirstLine, FirstCol});
    e.MarkBlockEnd(TEditorPos{LastLine, EndCol});
}

struct SumCase {
    const char *name;
    bool german;
    std::vector<Row> text;
    std::string sum; // "<none>" when there is no sum
};

void PrintTo(const SumCase &c, std::ostream *os) { *os << c.name; }

class BlockSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(BlockSum, SumsTheColumn)
{
    const SumCase &c = GetParam();
    auto e = sumEditor(c.german, c.text);
    // Columns 3 to 11 take the numbers between each row's x and y.
    markColumns(*e, 1, int32_t(c.text.size()), 3, 11);
    e->SumBlock();
    if (c.sum == "<none>") {
        // When there is no sum, SumValid is false and nothing is pushed to the delete buffer.
        EXPECT_FALSE(e->SumValid);
        EXPECT_TRUE(e->DeleteBuffer.Empty());
        return;
    }
    EXPECT_TRUE(e->SumValid);
    EXPECT_EQ(e->SumText, c.sum);
    // A valid sum refreshes the status line and is pushed to the delete buffer as its only entry.
    EXPECT_GT(e->StatusUpdates, 0);
    ASSERT_EQ(e->DeleteBuffer.Size(), 1u);
    EXPECT_EQ(e->PeekDeleted(), c.sum);
}

// In the German case 1.234,5 + 10 = 1244,5, written without a thousands separator. A comma
// followed by only two digits is not read as thousands, and that sum comes out as 0. A letter
// inside a number gives no sum at all.
INSTANTIATE_TEST_SUITE_P(
    Notations, BlockSum,
    ::testing::Values(
        SumCase{"German", true, {Hard("x  1.234,5 y"), Hard("x       10 y")}, "1244,5"},
        SumCase{"English", false, {Hard("x  1,234.5 y"), Hard("x       10 y")}, "1244.5"},
        SumCase{"EnglishNegativeTwoDecimals", false, {Hard("x     1.25 y"), Hard("x       -3 y")}, "-1.75"},
        SumCase{"SeparatorTooNearTheEndIsNoThousands", false, {Hard("x     1,23 y")}, "0"},
        SumCase{"LetterPreventsTheSum", false, {Hard("x     12a4 y"), Hard("x       10 y")}, "<none>"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BlockSumRotation, SumIsNotPushedAgainAndCtrlUInsertsIt)
{
    // Row 3 is empty, a place to insert the sum.
    auto e = sumEditor(false, {Hard("x        5 y"), Hard("x        7 y"), Hard("")});
    markColumns(*e, 1, 2, 3, 11);
    e->SumBlock();
    // Summing the same block a second time does not push the sum again.
    e->SumBlock();
    EXPECT_EQ(e->DeleteBuffer.Size(), 1u);
    e->UnmarkBlock();
    e->SetCursorPos(TEditorPos{3, 1});
    // Ctrl-U inserts the delete buffer's entry at the cursor, here 5 + 7 = 12.
    PressKeys(e.get(), "^U");
    EXPECT_EQ(rows(*e).back(), Hard("12"));
}

TEST(BlockSumRotation, NoColumnBlockNoSum)
{
    auto e = sumEditor(false, {Hard("5"), Hard("7")});
    e->SetBlockMode(smNonInclusiveBlock);
    e->MarkBlockBegin(TEditorPos{1, 1});
    e->MarkBlockEnd(TEditorPos{2, 2});
    e->SumBlock();
    EXPECT_FALSE(e->SumValid);
    EXPECT_TRUE(e->DeleteBuffer.Empty());
}

// ---- Box drawing ----

std::string bytes(std::initializer_list<int> codes)
{
    // Builds a string from byte codes; char(c) keeps each code above 127 as a single byte.
    std::string s;
    for (int c : codes)
        s += char(c);
    return s;
}

struct BoxCase {
    const char *name;
    std::vector<std::string> before;
    TEditorPos start;
    // From the case names, 37 is left, 38 up, 39 right and 40 down.
    std::vector<std::pair<int, bool>> steps; // (arrow key, double)
    std::vector<std::string> after;
    TEditorPos end;
    // Zero unless a case sets it, and only the indent case does.
    unsigned char indent = 0; // the document's indent character
};

void PrintTo(const BoxCase &c, std::ostream *os) { *os << c.name; }

class BoxDraw : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxDraw, DrawsLines)
{
    const BoxCase &c = GetParam();
    std::unique_ptr<TGeneralEditor> e(MakeShownEditor<TGeneralEditor>(700, 400));
    // Box drawing works in Charset 0; with Charset 1 nothing is drawn, as
    // AnAnsiDocumentIsUntouched shows.
    e->Doc().Charset = 0;
    e->IndentCharacter = c.indent;
    // Positions are line then column, both counted from 1.
    std::vector<Row> text;
    for (const std::string &s : c.before)
        text.push_back(Hard(s));
    setRows(*e, text);
    e->SetCursorPos(c.start);
    // Each step draws at the cursor and moves it one cell that way; for example, right then down
    // from (1,1) ends at (2,2).
    for (const auto &[direction, twin] : c.steps)
        e->BoxDraw(direction, twin);
    std::vector<std::string> got;
    for (const Row &r : rows(*e))
        got.push_back(r.text);
    EXPECT_EQ(got, c.after);
    EXPECT_EQ(e->CursorPos(), c.end);
}

// Drawing across an existing line makes a junction, and a down move past the last line appends
// one. Dot-command lines are skipped, and a move that would leave the text, or finds only a dot
// line at its edge, changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, BoxDraw,
    ::testing::Values(
        BoxCase{"RightThenDown", {"", ""}, {1, 1}, {{39, false}, {40, false}},
                {bytes({196, 191}), bytes({32, 179})}, {2, 2}},
        BoxCase{"DoubleRightThenDown", {"", ""}, {1, 1}, {{39, true}, {40, true}},
                {bytes({205, 187}), bytes({32, 186})}, {2, 2}},
        BoxCase{"DownSkipsADotLine", {"a", ".pa", "b"}, {1, 1}, {{40, false}},
                {bytes({179}), ".pa", bytes({179})}, {3, 1}},
        BoxCase{"DownFromTheLastLineAddsOne", {"x"}, {1, 1}, {{40, false}},
                {bytes({179}), bytes({179})}, {2, 1}},
        BoxCase{"UpFromTheFirstLineDoesNothing", {"x"}, {1, 1}, {{38, false}}, {"x"}, {1, 1}},
        BoxCase{"UpOverADotFirstLineDoesNothing", {".pa", "x"}, {2, 1}, {{38, false}}, {".pa", "x"}, {2, 1}},
        BoxCase{"DownOverADotLastLineDoesNothing", {"x", ".pa"}, {1, 1}, {{40, false}}, {"x", ".pa"}, {1, 1}},
        BoxCase{"TurnFromTheMiddleOfALineMakesACorner", {bytes({196, 196, 196}), ""}, {1, 2}, {{40, false}},
                {bytes({196, 194, 196}), bytes({32, 179})}, {2, 2}},
        BoxCase{"TurnFromALineEndMakesACorner", {bytes({196, 196}), ""}, {1, 2}, {{40, false}},
                {bytes({196, 191}), bytes({32, 179})}, {2, 2}},
        BoxCase{"LeftThenUpMakesACornerAtTheLineEnd", {"", ""}, {2, 3}, {{37, false}, {38, false}},
                {bytes({32, 179}), bytes({32, 192, 196})}, {1, 2}},
        BoxCase{"DownThroughALineMakesACrossing", {"", bytes({196, 196, 196}), ""}, {1, 2}, {{40, false}, {40, false}},
                {bytes({32, 179}), bytes({196, 197, 196}), bytes({32, 179})}, {3, 2}},
        BoxCase{"DoubleDownOntoASingleLine", {"", bytes({196, 196, 196})}, {1, 2}, {{40, true}},
                {bytes({32, 186}), bytes({196, 208, 196})}, {2, 2}},
        BoxCase{"VerticalLineTurnsTheBlankBeforeItIntoTheIndent", {"", ""}, {1, 3}, {{40, false}},
                {bytes({32, 176, 179}), bytes({32, 176, 179})}, {2, 3}, 176},
        BoxCase{"LeftFromColumnOneDoesNothing", {"x"}, {1, 1}, {{37, false}}, {"x"}, {1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BoxDrawAnsi, AnAnsiDocumentIsUntouched)
{
    std::unique_ptr<TGeneralEditor> e(MakeShownEditor<TGeneralEditor>(700, 400));
    // An ANSI document: both draws change neither the rows nor the cursor.
    e->Doc().Charset = 1;
    setRows(*e, {Hard(""), Hard("")});
    e->BoxDraw(39, false);
    e->BoxDraw(40, true);
    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard(""), Hard("")}));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
}

} // namespace
