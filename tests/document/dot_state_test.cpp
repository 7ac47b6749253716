// The dot-command state of lines, remembered across paints and edits, and
// the shade of conditional text (painted by the WordStar layer while its
// highlighting class is on, tests/wordstar/condition_shading_test.cpp).
#include "display_fixture.h"

#include "frame/colors.h"

namespace {

TEST(DotLine, CharactersStandInColumnFourOrAfterOneBlank)
{
    struct Case {
        const char *line;
        char soft, printer, marker;
    };
    const Case cases[] = {
        {".SC _", '_', '^', '#'}, {".scx", 'x', '^', '#'}, {".SC ", ' ', '^', '#'},
        {".PC @", '~', '@', '#'}, {".IZ *", '~', '^', '*'}, {".ic+", '~', '^', '+'},
        {"..SC _", '~', '^', '#'}, {".SC", '~', '^', '#'},
    };
    for (const Case &c : cases) {
        tSteuerzeichenChars s = DocumentStartState();
        ApplyDotLine(c.line, ".", s);
        EXPECT_EQ(s.SoftSpace, c.soft) << c.line;
        EXPECT_EQ(s.PrinterControl, c.printer) << c.line;
        EXPECT_EQ(s.Marker, c.marker) << c.line;
    }
    // With a longer prefix only the conditions count.
    tSteuerzeichenChars s = DocumentStartState();
    ApplyDotLine("@@SC _", "@@", s);
    EXPECT_EQ(s.SoftSpace, '~');
}

struct DotStateTest : ShownNotM {
    // Each line's level, compared with a walk from the first line.
    void ExpectStatesAsWalkedFromTheStart(const std::vector<int32_t> &numbers)
    {
        for (const int32_t n : numbers) {
            tSteuerzeichenChars s = DocumentStartState();
            for (int32_t k = 1; k <= n; ++k)
                ApplyDotLine(editor->GetLineTextByNumber(k), ".", s);
            EXPECT_EQ(editor->DotState(editor->LineByNumber(n)), s.If.level) << n;
        }
    }
};

TEST_F(DotStateTest, StateIsTheOneAfterTheLinesOwnCommand)
{
    SetLines({"text", ".IF A", "inside", ".IF B", "deeper", ".EN", ".EL", "else", ".EN", ".SC _", "after"});
    const std::vector<int32_t> levels = {0, 1, 1, 2, 2, 1, 1, 1, 0, 0, 0};
    for (int32_t n = 1; n <= 11; ++n)
        EXPECT_EQ(editor->DotState(editor->LineByNumber(n)), levels[std::size_t(n - 1)]) << n;
    EXPECT_FALSE(editor->DotLineActive(editor->LineByNumber(3)));
    EXPECT_TRUE(editor->DotLineActive(editor->LineByNumber(8)));
    EXPECT_EQ(editor->DotStateChar(editor->LineByNumber(9), 1), '~');
    EXPECT_EQ(editor->DotStateChar(editor->LineByNumber(10), 1), '_');
    // Asked backwards, from the end: the same answers.
    for (int32_t n = 11; n >= 1; --n)
        EXPECT_EQ(editor->DotState(editor->LineByNumber(n)), levels[std::size_t(n - 1)]) << n;
}

TEST_F(DotStateTest, LinesAboveTheWindowAndAfterEditsAreRight)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 300; ++i)
        lines.push_back(i % 50 == 1 ? ".IF X" : i % 50 == 0 ? ".EN" : "line " + std::to_string(i));
    SetLines(lines);
    editor->SetCursorPos(TEditorPos{250, 1});
    QApplication::processEvents();
    Shot(); // paints the window: the state at its top line is remembered
    ASSERT_GT(editor->TopLineNo(), 150);
    EXPECT_EQ(editor->DotState(editor->LineByNumber(10)), 1);
    EXPECT_EQ(editor->DotState(editor->LineByNumber(50)), 0);
    EXPECT_EQ(editor->DotState(editor->LineByNumber(260)), 1);

    // Deleting the line whose state was asked last, and the window's top
    // line, then asking again: nothing stale is read (ASan would tell).
    const int32_t top = editor->TopLineNo();
    editor->DeleteLineAt(260);
    editor->DeleteLineAt(top);
    ExpectStatesAsWalkedFromTheStart({1, 10, 200, top - 1, top, top + 1, 259, 260, 261, 298});
    // Taking away an .IF line above changes the lines below.
    editor->DeleteLineAt(201);
    ExpectStatesAsWalkedFromTheStart({205, top, 260, 290, 1, 297});
    Shot();
}

TEST_F(DotStateTest, TypingInTheOpenLineCountsAtOnce)
{
    SetLines({"one", "two", "three"});
    EXPECT_EQ(editor->DotState(editor->LineByNumber(3)), 0);
    editor->SetCursorPos(TEditorPos{2, 1});
    for (char c : std::string(".IF Z"))
        editor->CharTyped(c, 1);
    EXPECT_EQ(editor->DotState(editor->CursorLine), 1);
    EXPECT_EQ(editor->DotState(editor->LineByNumber(3)), 1);
}

TEST_F(DotStateTest, ShadingDeepensByAFifthPerLevel)
{
    editor->SetPaletteColor(1, QColor(255, 255, 255));
    editor->SetPaletteColor(32, QColor(0, 0, 100));
    std::vector<std::string> lines;
    for (int i = 0; i < 6; ++i)
        lines.push_back(".IF TRUE");
    SetLines(lines);
    for (int depth = 1; depth <= 6; ++depth) {
        TColorArray colours{};
        editor->ShadeInactiveLine(editor->LineByNumber(depth), colours, 1, 10);
        EXPECT_EQ(colours[1].Background, 31);
        EXPECT_EQ(colours[10].Background, 31);
        EXPECT_EQ(colours[11].Background, 1);
        const double f = std::min(0.2 * depth, 1.0);
        EXPECT_EQ(fromQColor(Palette(31)), BlendColors(0xFFFFFF, 0x640000, f)) << depth;
    }
    // Depth 1: 255 - 51 in red and green, 255 - round(31) in blue.
    TColorArray colours{};
    editor->ShadeInactiveLine(editor->LineByNumber(1), colours, 1, 10);
    EXPECT_EQ(Palette(31), QColor(204, 204, 224));
    // A tie of half a step goes to the even neighbour.
    EXPECT_EQ(BlendColors(0x000000, 0x000005, 0.5), TColor(0x000002));
    EXPECT_EQ(BlendColors(0x000000, 0x000003, 0.5), TColor(0x000002));
}

TEST_F(DotStateTest, WhileTheChooserCollectsOnlySwitchedOffLinesAreGrey)
{
    editor->SetPaletteColor(1, QColor(0, 0, 0));
    SetLines({".IF TRUE", "on", ".EL", "off", ".EN"});
    ConditionNamesMet = std::make_unique<tWoerterListeIf>();
    EXPECT_FALSE(editor->ShadingOn());
    TColorArray on{};
    editor->ShadeInactiveLine(editor->LineByNumber(2), on, 1, 5);
    EXPECT_EQ(on[1].Background, 1);
    TColorArray off{};
    editor->ShadeInactiveLine(editor->LineByNumber(4), off, 1, 5);
    EXPECT_EQ(off[1].Background, 31);
    EXPECT_EQ(fromQColor(Palette(31)), MixColors(15000804, MixColors(15000804, 0)));
}

TEST_F(DotStateTest, PartnerWindowIsHeldByTheOwningEditor)
{
    QWidget partner;
    editor->SetPartnerWindow(&partner);
    EXPECT_EQ(editor->PartnerWindow(), &partner);
}

} // namespace
