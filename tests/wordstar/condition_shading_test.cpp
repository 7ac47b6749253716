// The background of conditional text: an .IF section is shaded only while
// the highlighting class "If cond. level background" and the highlighting of
// the document's type are both on, as the settings notebook leaves them.
#include "tests/support/hand_timers.h"
#include "tests/wordstar/dispatch_fixture.h"

#include "document/if_conditions.h"
#include "frame/colors.h"

#include <QFontDatabase>
#include <QImage>
#include <QTest>

namespace {

// Checks that lines inside .IF sections get a blended background only when both switches are on.
// It does this two ways: by grabbing the window as a picture and counting pixels of exactly the
// expected colour, and by asking the editor which palette index it gives a line's first column.
// Each test opens a document, shows it, sets the options and then compares. One level of nesting
// blends the window colour a fifth of the way towards palette colour 32, and two levels two
// fifths. The constant is the bit of HighlightSetA that SetOptions sets or clears for the class.
constexpr uint32_t kConditionLevelBackground = 1u << 6;

// One row of the parameter table: the two switches to set and whether row 2 must come out shaded;
// name also becomes the instance's name.
struct ShadingCase {
    const char *name;
    bool highlighting;   // the type's highlighting (SyntaxHighlighting)
    bool conditionClass; // "If cond. level background"
    bool shaded;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const ShadingCase &c, std::ostream *out) { *out << c.name; }

class ConditionShadingTest : public DispatchTest {
protected:
    // A fixed-pitch 14-pixel font and a 300 by 140 window put rows and columns at known pixels.
    // The ASSERT inside only ends this helper, which is why each test checks HasFatalFailure after
    // calling it.
    void Show()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(14);
        e->TEditor::ApplyFont(font);
        e->resize(300, 140);
        e->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
        // Compared as pictures: no tick of a busy machine paints between.
        StopRealTimers(e.get());
    }
    void SetOptions(const ShadingCase &c)
    {
        // Only bit 6 changes: a set of 0x41 stays 0x41 with the class on and becomes 0x01 with it
        // off, and every other class keeps its state.
        const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
        p.SetSyntaxHighlighting(c.highlighting);
        const uint32_t set = p.HighlightSetA();
        p.SetHighlightSetA(c.conditionClass ? set | kConditionLevelBackground : set & ~kConditionLevelBackground);
        // The editor reads the changed profile again; without this the new switches would not
        // reach the painting.
        e->TakeProfileAgain(TDocumentSetting::Profiles);
    }
    // Pixels of one colour in a row of the window.
    int PixelsInRow(int32_t Row, const QColor &Colour)
    {
        // Repaints and runs the event queue first, so the grab shows the colours after the latest
        // SetOptions.
        e->update();
        QApplication::processEvents();
        const QImage shot = e->grab().toImage();
        int count = 0;
        // The pixel rows run from the top of Row to the top of the next row. Only exact colour
        // matches count, so a shade one step off in any channel counts 0.
        for (int y = e->RowTop(Row); y < e->RowTop(Row + 1); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixelColor(x, y) == Colour;
        return count;
    }
    uint8_t FirstColumnBackground(int32_t LineNo)
    {
        // Asks for the colours of the line without painting. Element 1 is read as the first
        // column, and the tests expect palette index 31 there exactly when the line is shaded.
        TColorArray colours{};
        TAttributeArray attrs{};
        e->GetLineColors(e->LineByNumber(LineNo), colours, 20, 1, attrs);
        return colours[1].Background;
    }
};

class ConditionShading : public ConditionShadingTest, public ::testing::WithParamInterface<ShadingCase> {};

TEST_P(ConditionShading, FollowsTheClassAndTheHighlighting)
{
    const ShadingCase &c = GetParam();
    Open("cond.txt", ".if X\r\nconditional text\r\n.ei\r\nlast line\r\n");
    Show();
    if (HasFatalFailure())
        return;
    SetOptions(c);
    ASSERT_FALSE(e->UnwrappedMode);
    // One level deep: a fifth of the way from the window towards colour 32.
    const QColor shade =
        toQColor(BlendColors(fromQColor(e->ControlColor), fromQColor(e->GetPaletteColor(32)), 0.2));
    // If the blend equalled the window colour, every empty pixel would count as shade and the
    // unshaded branch could never pass.
    ASSERT_NE(shade, e->ControlColor);
    const int shadedPixels = PixelsInRow(2, shade);
    if (c.shaded) {
        EXPECT_GT(shadedPixels, e->WindowColumnX(17)) << "the row of the conditional text is shaded";
        // The colour query must agree with the picture.
        EXPECT_EQ(FirstColumnBackground(2), 31);
    } else {
        EXPECT_EQ(shadedPixels, 0) << "the conditional text keeps the window's background";
        EXPECT_NE(FirstColumnBackground(2), 31);
    }
    // Row 4 is "last line", after .ei, so it must lack the shade whatever the switches.
    EXPECT_EQ(PixelsInRow(4, shade), 0) << "text after the section is never shaded";
}

TEST_F(ConditionShadingTest, EachLevelDeepensTheShadeByAFifth)
{
    IfCondInit();
    ConditionVars[0] = "ON";
    // Rows: 1 plain, 2 .IF ON, 3 depth one, 4 .IF OFF, 5 depth two, 6 .EN, 7 .EN, 8 plain again.
    Open("levels.txt", "plain\r\n.IF ON\r\ndepth one\r\n.IF OFF\r\ndepth two\r\n.EN\r\n.EN\r\nplain again\r\n");
    Show();
    if (HasFatalFailure())
        return;
    SetOptions(ShadingCase{"on", true, true, true});
    const TColor window = fromQColor(e->ControlColor), target = fromQColor(e->GetPaletteColor(32));
    const QColor one = toQColor(BlendColors(window, target, 0.2));
    const QColor two = toQColor(BlendColors(window, target, 0.4));
    // Rows 4 and 7 go unchecked. The opening .IF and the first .EN share the level of the text
    // they enclose, and row 5 gets the deeper shade even under .IF OFF.
    const int32_t rows[] = {1, 2, 3, 5, 6, 8};
    const int oneLevel[] = {0, 1, 1, 0, 1, 0};
    const int twoLevels[] = {0, 0, 0, 1, 0, 0};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(PixelsInRow(rows[i], one) > 0, oneLevel[i] == 1) << "row " << rows[i];
        EXPECT_EQ(PixelsInRow(rows[i], two) > 0, twoLevels[i] == 1) << "row " << rows[i];
    }
    // Runs the same initialisation again, so the value set above is not left behind for later
    // tests.
    IfCondInit();
}

TEST_F(ConditionShadingTest, TheCursorCrossLiesOverTheShade)
{
    Open("cross.txt", ".IF X\r\ninside\r\n");
    Show();
    if (HasFatalFailure())
        return;
    SetOptions(ShadingCase{"on", true, true, true});
    e->GotoPosition(TEditorPos{2, 4});
    e->SetCursorCross(true);
    TColorArray colours{};
    TAttributeArray attrs{};
    e->GetLineColors(e->LineByNumber(2), colours, 20, 1, attrs);
    EXPECT_EQ(colours[1].Background, 31);
    // Column 1 keeps the shade's 31, while column 4, where the cross runs, gets 13: the cross is
    // drawn over the shade.
    EXPECT_EQ(colours[4].Background, 13);
}

// Only the first combination, with both switches on, expects shading; the lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(
    States, ConditionShading,
    ::testing::Values(ShadingCase{"ClassOnHighlightingOn", true, true, true},
                      ShadingCase{"ClassOffHighlightingOn", true, false, false},
                      ShadingCase{"ClassOnHighlightingOff", false, true, false},
                      ShadingCase{"ClassOffHighlightingOff", false, false, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
