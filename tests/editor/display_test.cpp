// What a view shows: text and block colours, the caret, the scroll bars, and
// where mouse clicks and drags put the cursor and the block.
#include "view_fixture.h"

#include <QImage>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a new shown LoggingEditor from MakeShownEditor; the fixture owns it through the
// unique_ptr, so it is destroyed after every test.
struct DisplayTest : ::testing::Test {
    void SetUp() override { editor.reset(MakeShownEditor()); }

    QImage Shot()
    {
        // Pending events are processed first so that queued repaints reach the widget before grab
        // renders it.
        QApplication::processEvents();
        return editor->grab().toImage();
    }
    // The middle of a window cell, and a point near the top of its background.
    QPoint CellCentre(int row, int col) const
    {
        return QPoint(editor->WindowColumnX(col) + int(editor->CharCellWidth / 2),
                      editor->RowTop(row) + editor->LineHeight / 2);
    }
    QPoint CellTop(int row, int col) const
    {
        // The one-pixel offsets keep the sample inside the cell, off the edge shared with the
        // neighbouring cell and row.
        return QPoint(editor->WindowColumnX(col) + 1, editor->RowTop(row) + 1);
    }
    // Whether any pixel of a cell has the colour.
    static bool CellHas(const QImage &image, QRect cell, QColor colour)
    {
        // Scans the cell row by row with inclusive bounds, because QRect's right() and bottom()
        // name the last pixel; it stops at the first match.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    QRect Cell(int row, int col) const
    {
        // The width is the distance to the next column's x rather than CharCellWidth, so cells
        // with a fractional width tile without gaps or overlaps.
        const int x0 = editor->WindowColumnX(col);
        return QRect(x0, editor->RowTop(row), editor->WindowColumnX(col + 1) - x0,
                     editor->LineHeight);
    }

    std::unique_ptr<LoggingEditor> editor;
};

TEST_F(DisplayTest, TextIsDrawnInThePenColourOnTheBackground)
{
    // "W W": column 1 holds a glyph with black pixels, column 2 is a blank with none, and row 3,
    // below the text, shows the white background.
    SetLines(*editor, {"W W"});
    const QImage image = Shot();
    EXPECT_TRUE(CellHas(image, Cell(1, 1), Qt::black));
    EXPECT_FALSE(CellHas(image, Cell(1, 2), Qt::black));
    EXPECT_EQ(image.pixelColor(CellTop(3, 1)), QColor(Qt::white)); // below the text
}

TEST_F(DisplayTest, StreamBlockIsShownInverted)
{
    SetLines(*editor, {"abcdefgh", "ijklmnop", "qrstuvwx"});
    editor->SetBlockBeginAt(editor->LineByNumber(1), 5);
    editor->SetBlockEndAt(editor->LineByNumber(3), 3);
    const QImage image = Shot();
    EXPECT_EQ(image.pixelColor(CellTop(1, 4)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(CellTop(1, 5)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(CellTop(1, 20)), QColor(Qt::black)); // to the window edge
    EXPECT_EQ(image.pixelColor(CellTop(2, 1)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(CellTop(3, 2)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(CellTop(3, 3)), QColor(Qt::white));
    EXPECT_TRUE(CellHas(image, Cell(1, 6), Qt::white)); // the letter, white on black
}

TEST_F(DisplayTest, ColumnBlockColoursARectangle)
{
    SetLines(*editor, {"abcdefgh", "ij", "qrstuvwx"});
    editor->SetBlockMode(smColumnBlock);
    editor->SetBlockBeginAt(editor->LineByNumber(1), 2);
    editor->SetBlockEndAt(editor->LineByNumber(3), 5);
    const QImage image = Shot();
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(image.pixelColor(CellTop(row, 1)), QColor(Qt::white)) << row;
        EXPECT_EQ(image.pixelColor(CellTop(row, 2)), QColor(Qt::black)) << row;
        EXPECT_EQ(image.pixelColor(CellTop(row, 4)), QColor(Qt::black)) << row;
        EXPECT_EQ(image.pixelColor(CellTop(row, 5)), QColor(Qt::white)) << row;
    }
}

TEST_F(DisplayTest, DisplayAttributesFollowTheBlockAndTheSearchMatch)
{
    SetLines(*editor, {"abcdefgh", "ijklmnop", "qrstuvwx", "yz"});
    editor->SetBlockBeginAt(editor->LineByNumber(2), 5);
    editor->SetBlockEndAt(editor->LineByNumber(4), 3);
    TColorArray colours{};
    TAttributeArray attrs{};
    editor->GetDisplayAttributes(editor->LineByNumber(2), colours, attrs);
    EXPECT_EQ(colours[4].Background, 1);
    EXPECT_EQ(colours[5].Background, 3);
    EXPECT_EQ(colours[std::size_t(editor->LastVisibleCol())].Background, 3);
    editor->GetDisplayAttributes(editor->LineByNumber(4), colours, attrs);
    EXPECT_EQ(colours[2].Background, 3);
    EXPECT_EQ(colours[3].Background, 1);

    // While a match is shown, no block colours anywhere.
    editor->SearchMatch = TICB{{editor->LineByNumber(1), 2}, {editor->LineByNumber(1), 4}};
    editor->GetDisplayAttributes(editor->LineByNumber(3), colours, attrs);
    EXPECT_EQ(colours[1].Background, 1);
    // The match 1,2 .. 1,4 gives its columns background 5 and text colour 4; column 4 is past its
    // end and shows the normal background.
    editor->GetDisplayAttributes(editor->LineByNumber(1), colours, attrs);
    EXPECT_EQ(colours[2].Background, 5);
    EXPECT_EQ(colours[3].Text, 4);
    EXPECT_EQ(colours[4].Background, 1);
}

TEST_F(DisplayTest, CaretUnderlinesTheCursorCell)
{
    SetLines(*editor, {"abcdef"});
    // The cursor is set to column 4, and the caret is updated after focus so that it is shown at
    // all.
    editor->SetCursorPos(MakePosition(1, 4));
    editor->SetFocus();
    editor->UpdateCaret();
    const QImage image = Shot();
    // Asserted, because the pixel checks below mean nothing without a visible caret.
    ASSERT_TRUE(editor->CaretShown);
    const int bottom = editor->RowTop(1) + editor->LineHeight - 1;
    // The last pixel row of the line is sampled: black under the cursor cell at column 4, white
    // under column 6.
    EXPECT_EQ(image.pixelColor(editor->WindowColumnX(4) + 1, bottom), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(editor->WindowColumnX(6) + 1, bottom), QColor(Qt::white));
}

TEST_F(DisplayTest, PaletteSetterIgnoresUnknownIndices)
{
    // An index the setter does not accept changes nothing, and reading it back gives ControlColor.
    // Index 1 writes ControlColor itself.
    editor->SetPaletteColor(7, Qt::red);
    EXPECT_EQ(editor->GetPaletteColor(7), editor->ControlColor);
    editor->SetPaletteColor(1, Qt::yellow);
    EXPECT_EQ(editor->ControlColor, QColor(Qt::yellow));
    EXPECT_EQ(editor->GetPaletteColor(1), QColor(Qt::yellow));
    editor->SetPaletteColor(3, Qt::blue);
    EXPECT_EQ(editor->GetPaletteColor(3), QColor(Qt::blue));
}

TEST_F(DisplayTest, ScrollBarsFollowTheText)
{
    std::vector<std::string> lines(100, "line");
    for (int i = 0; i < 100; ++i)
        editor->AddLine("line " + std::to_string(i + 2));
    editor->SetCursorPos(MakePosition(1, 1));
    editor->UpdateAllScrollBars();
    EXPECT_EQ(editor->RightScrollBar->Max(), 101);
    EXPECT_EQ(editor->RightScrollBar->PageSize(), editor->VisibleRows);
    EXPECT_EQ(editor->BottomScrollBar->Max(), 255);
    editor->SetCursorPos(MakePosition(80, 1));
    editor->UpdateAllScrollBars();
    EXPECT_EQ(editor->RightScrollBar->Position(), editor->TopLineNo());
    EXPECT_GT(editor->TopLineNo(), 1);
}

TEST_F(DisplayTest, MovingTheVerticalBarScrollsTheText)
{
    for (int i = 0; i < 60; ++i)
        editor->AddLine("line " + std::to_string(i + 2));
    editor->SetCursorPos(MakePosition(1, 1));
    int pos = 20;
    editor->ScrollBarMoved(editor->RightScrollBar, scTrack, pos);
    EXPECT_EQ(editor->TopLineNo(), 20);
    EXPECT_EQ(pos, 20);
    EXPECT_EQ(Line(*editor, editor->CursorLineNo), "line " + std::to_string(editor->CursorLineNo));
}

TEST_F(DisplayTest, TheHorizontalBarNeverPushesTheCursorPastTheLastColumn)
{
    editor->SetCursorPos(MakePosition(1, 20));
    int pos = 255;
    // Even at the rightmost bar position the cursor column stays within 255 and the screen column
    // stays at 1 or more.
    editor->ScrollBarMoved(editor->BottomScrollBar, scTrack, pos);
    EXPECT_LE(editor->CursorCol, 255);
    EXPECT_GE(editor->ScreenCol, 1);
}

TEST_F(DisplayTest, AClickPlacesTheCursorAtTheCharacter)
{
    SetLines(*editor, {"first line", "second line", "third"});
    editor->SetFocus();
    // FocusState 1 marks the view as already focused, so the click moves the cursor at once; the
    // next test shows the unfocused case.
    editor->FocusState = 1;
    QTest::mouseClick(editor.get(), Qt::LeftButton, {}, CellCentre(2, 4) - QPoint(2, 0));
    EXPECT_EQ(editor->CursorLineNo, 2);
    EXPECT_EQ(editor->CursorCol, 4);
    // Below the last line the cursor lands on the last line.
    QTest::mouseClick(editor.get(), Qt::LeftButton, {}, CellCentre(9, 2) - QPoint(2, 0));
    EXPECT_EQ(editor->CursorLineNo, 3);
    EXPECT_EQ(editor->CursorCol, 2);
}

TEST_F(DisplayTest, TheFirstClickIntoAnUnfocusedViewOnlyFocuses)
{
    SetLines(*editor, {"first line", "second line"});
    editor->clearFocus();
    editor->FocusState = 0;
    QTest::mouseClick(editor.get(), Qt::LeftButton, {}, CellCentre(2, 5));
    EXPECT_EQ(editor->CursorLineNo, 1);
    EXPECT_EQ(editor->CursorCol, 1);
    QTest::mouseClick(editor.get(), Qt::LeftButton, {}, CellCentre(2, 5) - QPoint(2, 0));
    EXPECT_EQ(editor->CursorLineNo, 2);
}

TEST_F(DisplayTest, DraggingWithTheMouseMarksABlock)
{
    SetLines(*editor, {"first line", "second line"});
    editor->SetFocus();
    editor->FocusState = 1;
    // The block runs from the press at 1,2 to the release point 2,4, and the drag leaves it
    // marked.
    QTest::mousePress(editor.get(), Qt::LeftButton, {}, CellCentre(1, 2) - QPoint(2, 0));
    QTest::mouseMove(editor.get(), CellCentre(2, 4) - QPoint(2, 0));
    QTest::mouseRelease(editor.get(), Qt::LeftButton, {}, CellCentre(2, 4) - QPoint(2, 0));
    const TICB block = editor->GetBlock();
    EXPECT_EQ(block.Begin.Line, editor->LineByNumber(1));
    EXPECT_EQ(block.Begin.Col, 2);
    EXPECT_EQ(block.End.Line, editor->LineByNumber(2));
    EXPECT_EQ(block.End.Col, 4);
    EXPECT_TRUE(editor->BlockMarked());
}

TEST_F(DisplayTest, ADoubleClickMarksTheWordUnderTheMouse)
{
    SetLines(*editor, {"first line", "one second word"});
    editor->SetFocus();
    editor->FocusState = 1;
    // "second" fills columns 5 to 10 of "one second word", so the double click at column 7 marks 5
    // .. 11, with the end exclusive.
    QTest::mouseDClick(editor.get(), Qt::LeftButton, {}, CellCentre(2, 7) - QPoint(2, 0));
    const TICB block = editor->GetBlock();
    EXPECT_EQ(block.Begin.Line, editor->LineByNumber(2));
    EXPECT_EQ(block.Begin.Col, 5);
    EXPECT_EQ(block.End.Line, editor->LineByNumber(2));
    EXPECT_EQ(block.End.Col, 11);
    EXPECT_TRUE(editor->BlockMarked());
}

TEST_F(DisplayTest, PixelsAndTextPositionsConvert)
{
    editor->CharCellWidth = 7.5;
    editor->LineHeight = 16;
    EXPECT_EQ(editor->TextPosToPixel(1, 2).x() - editor->TextPosToPixel(1, 1).x(), 7);
    EXPECT_EQ(editor->TextPosToPixel(2, 1).y(), editor->MarginTop + 32);
    EXPECT_EQ(editor->PixelToTextPos(QPoint(editor->MarginLeft + 15, editor->MarginTop + 17)),
              MakePosition(2, 3));
}

} // namespace

namespace {

TEST_F(DisplayTest, TheWheelScrollsAndSmallDeltasAddUp)
{
    for (int i = 0; i < 60; ++i)
        editor->AddLine("line " + std::to_string(i + 2));
    editor->SetCursorPos(MakePosition(30, 1));
    const int top = editor->TopLineNo();
    const QPoint at = CellCentre(2, 2);
    // Sends a wheel event with a vertical angle delta at a point inside the text area.
    const auto wheel = [&](int delta) {
        QWheelEvent event(at, editor->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor.get(), &event);
    };
    // A delta of 120 is one wheel notch; negative scrolls down.
    wheel(-120); // one notch down: three lines
    EXPECT_EQ(editor->TopLineNo(), top + 3);
    for (int i = 0; i < 8; ++i)
        wheel(15); // a touchpad's small steps, one notch in all
    EXPECT_EQ(editor->TopLineNo(), top);
}

} // namespace

namespace {

TEST_F(DisplayTest, DocumentTextReachesQtInItsCodePage)
{
    // Conversion must round-trip in both directions, and changing Doc().Charset switches the
    // mapping, so other bytes give the same Unicode text.
    EXPECT_EQ(editor->ToDisplayText("\x80\xE4"), QString::fromUtf8("\u20AC\u00E4"));
    EXPECT_EQ(editor->FromDisplayText(QString::fromUtf8("\u20AC\u00E4")), "\x80\xE4");
    editor->Doc().Charset = 0; // code page 850, the euro at 0xD5
    EXPECT_EQ(editor->ToDisplayText("\xD5\x84"), QString::fromUtf8("\u20AC\u00E4"));
    EXPECT_EQ(editor->FromDisplayText(QString::fromUtf8("\u20AC\u00E4")), "\xD5\x84");
    EXPECT_EQ(editor->DisplayTextToUTF8("\xD5"), QString::fromUtf8("\u20AC"));
}

} // namespace
