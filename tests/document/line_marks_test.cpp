// The marks over a painted line: line-type column, control codes as
// letters, the cursor cross; in the colour array and on screen.
#include "display_fixture.h"

#include "frame/colors.h"

namespace {

// Reads the colours of one line over the visible columns, as painting them would.
struct LineMarksTest : ShownNotM {
    TColorArray ColoursOf(int32_t lineNo)
    {
        TColorArray colours{};
        TAttributeArray attrs{};
        // The last visible column is passed before the first, the order GetLineColors takes.
        editor->GetLineColors(editor->LineByNumber(lineNo), colours, editor->LastVisibleCol(),
                              editor->FirstVisibleCol(), attrs);
        return colours;
    }
};

// With ShowLineType on, the last visible column shows a different background for a hard line end,
// a soft one and a forced break; the column before it keeps the plain background 1.
TEST_F(LineMarksTest, LineTypeColumnShowsHowEachLineEnds)
{
    SetLines({"hard", "soft", "forced", "x"});
    editor->SetHardLineEnd(editor->LineByNumber(1), true);
    editor->SetHardLineEnd(editor->LineByNumber(2), false);
    editor->SetHardLineEnd(editor->LineByNumber(3), false);
    editor->SetForcedBreak(editor->LineByNumber(3), true);
    editor->GeneralDoc().ShowLineType = true;
    const std::size_t last = std::size_t(editor->LastVisibleCol());
    EXPECT_EQ(ColoursOf(1)[last].Background, 10);
    EXPECT_EQ(ColoursOf(2)[last].Background, 11);
    EXPECT_EQ(ColoursOf(3)[last].Background, 12);
    EXPECT_EQ(ColoursOf(2)[last - 1].Background, 1);
    // The painted top of each cell has to match the palette entry named in the colour array.
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(CellTop(2, int(last))), Palette(11));
    EXPECT_EQ(image.pixelColor(CellTop(1, int(last))), Palette(10));
}

// ShowControlChars changes the text in place only when ControlCodesAsLetters is set, and then 0x02
// becomes 'B' and 0x1A becomes 'Z' (code plus 64); in the colours the two control columns 2 and 4
// get background 45, while column 3 keeps 1.
TEST_F(LineMarksTest, ControlCodesShowAsLettersInTheirColours)
{
    SetLines({std::string("a\x02z\x1A") + "b"});
    std::string text = editor->LineText(editor->LineByNumber(1));
    editor->ShowControlChars(text);
    EXPECT_EQ(text, std::string("a\x02z\x1A") + "b"); // off by default
    editor->ControlCodesAsLetters = true;
    editor->ShowControlChars(text);
    EXPECT_EQ(text, "aBzZb");
    const TColorArray colours = ColoursOf(1);
    EXPECT_EQ(colours[2].Text, 46);
    EXPECT_EQ(colours[2].Background, 45);
    EXPECT_EQ(colours[4].Background, 45);
    EXPECT_EQ(colours[3].Background, 1);
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(CellTop(1, 2)), QColor(255, 0, 0)); // red background
    // The letter itself is drawn in white on it.
    const int x0 = editor->WindowColumnX(2), x1 = editor->WindowColumnX(3);
    // Every pixel of the cell is searched, because where the letter's pixels fall depends on the
    // font.
    bool white = false;
    for (int y = editor->RowTop(1); y < editor->RowTop(2); ++y)
        for (int x = x0; x < x1; ++x)
            white = white || image.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(white);
}

TEST_F(LineMarksTest, CursorCrossAtTheFirstColumn)
{
    SetLines({"above", "cursor line", "below", "further"});
    editor->SetCursorPos(TEditorPos{2, 1});
    editor->SetCursorCross(true);
    const auto crossed = [&](int32_t line) {
        std::string out;
        const TColorArray colours = ColoursOf(line);
        for (std::size_t c = 1; c <= 6; ++c)
            out += colours[c].Background == 13 ? 'x' : '.';
        return out;
    };
    EXPECT_EQ(crossed(1), "x.....");
    EXPECT_EQ(crossed(2), "xxx...");
    EXPECT_EQ(crossed(3), "x.....");
    EXPECT_EQ(crossed(4), "......");
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(CellTop(2, 3)), Palette(13));
    EXPECT_EQ(image.pixelColor(CellTop(2, 4)), editor->ControlColor);
    EXPECT_EQ(image.pixelColor(CellTop(1, 1)), Palette(13));
    EXPECT_EQ(image.pixelColor(CellTop(3, 1)), Palette(13));
    EXPECT_EQ(image.pixelColor(CellTop(3, 2)), editor->ControlColor);
    editor->SetCursorCross(false);
    EXPECT_EQ(crossed(2), "......");
}

} // namespace
