// ^B, ^S and ^Y show as bold, underlined and italic text in every WordStar
// window, each while its highlighting option is on; the cells stay where
// they are whatever the style. Read from pictures of a row.
#include "tests/support/case_names.h"
#include "tests/support/hand_timers.h"
#include "tests/wordstar/dispatch_fixture.h"

#include "document/line_colors.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

enum class Look { Bold, Underline, Italic };

// A WordStar document, one with a ".WIN" marker line ('^' and a letter
// instead of the code), a plain text and an HTML document (whose profiles
// name no print controls).
enum class Kind { WordStar, MarkerLine, PlainText, Html };

struct FontStyleCase {
    const char *name;
    Kind kind;
    Look look;
    bool optionOn;
    bool Shown() const { return optionOn && (kind == Kind::WordStar || kind == Kind::MarkerLine); }
};

void PrintTo(const FontStyleCase &c, std::ostream *os)
{
    *os << c.name;
}

uint32_t OptionBit(Look look)
{
    return look == Look::Bold ? hlBold : look == Look::Underline ? hlUnderline : hlItalic;
}

// The picture of one row and what the ink in it looks like. Ink is how far a
// pixel lies from the background, 0 to 255, whatever the text colour.
class RowPicture {
public:
    RowPicture(QImage image, QColor background) : image_(std::move(image)), bg_(background) {}

    int Ink(int x, int y) const
    {
        const QColor c = image_.pixelColor(x, y);
        return std::max({std::abs(c.red() - bg_.red()), std::abs(c.green() - bg_.green()),
                         std::abs(c.blue() - bg_.blue())});
    }
    long InkIn(int x0, int x1, int y0, int y1) const
    {
        long sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                sum += Ink(x, y);
        return sum;
    }
    // A pixel row below the baseline inked across the whole width.
    bool LineBelow(int x0, int x1, int baseline) const
    {
        for (int y = baseline + 1; y < image_.height(); ++y) {
            bool full = true;
            for (int x = x0; x < x1 && full; ++x)
                full = Ink(x, y) >= 96;
            if (full)
                return true;
        }
        return false;
    }
    // How far the ink of the upper half of the letters stands right of the
    // ink of their lower half, in pixels.
    double Lean(int x0, int x1, int capTop, int baseline) const
    {
        const int middle = (capTop + baseline) / 2;
        return MeanX(x0, x1, capTop, middle) - MeanX(x0, x1, middle, baseline);
    }
    bool SameAs(const RowPicture &other, int x0, int x1) const
    {
        return image_.copy(x0, 0, x1 - x0, image_.height()) == other.image_.copy(x0, 0, x1 - x0, image_.height());
    }

    // The middle of the ink, weighted by it.
    double MeanX(int x0, int x1, int y0, int y1) const
    {
        double sum = 0, weight = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                sum += double(Ink(x, y)) * x;
                weight += Ink(x, y);
            }
        return weight > 0 ? sum / weight : 0;
    }

private:
    QImage image_;
    QColor bg_;
};

class FontStylesTest : public DispatchTest {
protected:
    // The second line holds a plain word, the same word between the toggles
    // of the style, and the plain word again.
    void OpenDocument(const FontStyleCase &c)
    {
        const char code = c.look == Look::Bold ? '\x02' : c.look == Look::Underline ? '\x13' : '\x19';
        const char letter = c.look == Look::Bold ? 'B' : c.look == Look::Underline ? 'S' : 'Y';
        const bool marker = c.kind == Kind::MarkerLine;
        const std::string toggle = marker ? std::string("^") + letter : std::string(1, code);
        const std::string line = "HHHH " + toggle + "HHHH" + toggle + " HHHH";
        const char *name = c.kind == Kind::PlainText ? "doc.txt" : c.kind == Kind::Html ? "doc.html" : "doc.ws";
        if (marker)
            Open("tv.txt", ".WIN\r\n" + line + "\r\nx");
        else
            Open(name, "x\r\n" + line + "\r\nx");
        toggleWidth = int32_t(toggle.size());
    }
    // As the settings notebook leaves it: the profile changed, the window
    // takes it again.
    void SetOption(const FontStyleCase &c, bool on)
    {
        const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
        const uint32_t set = p.HighlightSetA();
        p.SetHighlightSetA(on ? set | OptionBit(c.look) : set & ~OptionBit(c.look));
        e->TakeProfileAgain(TDocumentSetting::Profiles);
    }
    void Show()
    {
        e->resize(560, 140);
        e->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
        StopRealTimers(e.get());
    }
    // Set after the document's profile has chosen its screen font.
    void UseFont(QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont))
    {
        font.setPixelSize(24);
        e->TEditor::ApplyFont(font);
    }
    RowPicture Row(int32_t row)
    {
        QApplication::processEvents();
        const QImage shot = e->grab().toImage();
        return RowPicture(shot.copy(0, e->RowTop(row), shot.width(), e->LineHeight), e->GetPaletteColor(1));
    }
    RowPicture SecondRow() { return Row(2); }
    // The left edge of a window column.
    int X(int32_t col) const { return e->WindowColumnX(col); }
    int32_t PlainCol() const { return 1; }
    int32_t StyledCol() const { return 6 + toggleWidth; }
    int32_t AfterCol() const { return 11 + 2 * toggleWidth; }

    int32_t toggleWidth = 1;
};

class FontStylesTable : public FontStylesTest, public ::testing::WithParamInterface<FontStyleCase> {};

TEST_P(FontStylesTable, PaintsTheStyleWhileItsOptionIsOn)
{
    const FontStyleCase &c = GetParam();
    Show();
    OpenDocument(c);
    if (HasFatalFailure())
        return;
    UseFont();
    e->GotoPosition(TEditorPos{3, 1});
    SetOption(c, !c.optionOn);
    const RowPicture other = SecondRow();
    const double cellWidth = e->CharCellWidth;
    SetOption(c, c.optionOn);
    const RowPicture row = SecondRow();
    EXPECT_EQ(e->CharCellWidth, cellWidth) << "the cells keep their width";

    const QFontMetrics plain(e->CanvasFont());
    const int baseline = plain.ascent();
    const int capTop = baseline - plain.capHeight();
    const int plainX0 = X(PlainCol()), plainX1 = X(PlainCol() + 4);
    const int styledX0 = X(StyledCol()), styledX1 = X(StyledCol() + 4);
    // The letters' ink, above any line under them.
    const long plainInk = row.InkIn(plainX0, plainX1, 0, baseline);
    const long styledInk = row.InkIn(styledX0, styledX1, 0, baseline);
    const bool on = c.Shown();

    if (c.look == Look::Bold && on)
        EXPECT_GT(double(styledInk), 1.15 * double(plainInk)) << "the bold word has more ink";
    else
        EXPECT_LT(std::abs(double(styledInk) / double(plainInk) - 1.0), 0.05) << "no bold";

    EXPECT_FALSE(row.LineBelow(plainX0, plainX1, baseline)) << "the plain word";
    EXPECT_EQ(row.LineBelow(styledX0, styledX1, baseline), c.look == Look::Underline && on) << "underline";

    const double lean = row.Lean(styledX0, styledX1, capTop, baseline);
    EXPECT_LT(std::abs(row.Lean(plainX0, plainX1, capTop, baseline)), 0.3) << "the plain word stands upright";
    if (c.look == Look::Italic && on)
        EXPECT_GT(lean, 0.6) << "the italic word leans";
    else
        EXPECT_LT(std::abs(lean), 0.3) << "upright";

    // Nothing moves: the plain words on both sides are painted on the same
    // pixels whether the style is shown or not.
    EXPECT_TRUE(row.SameAs(other, plainX0, plainX1));
    EXPECT_TRUE(row.SameAs(other, X(AfterCol()), X(AfterCol() + 4)));
    // Switched back, the row is as it was: no ink is left behind.
    SetOption(c, !c.optionOn);
    EXPECT_TRUE(SecondRow().SameAs(other, 0, e->width()));
}

// A screen font whose bold glyphs are much wider than its cells (cells are
// as wide as the plain font's "-"): the bold "m" behind eight blanks stands
// where the plain one does, not where a word of bold glyphs would put it.
TEST_F(FontStylesTest, ABoldGlyphWiderThanItsCellStaysAtItsCell)
{
    Show();
    Open("doc.ws", "x\r\n\x02m        m\r\n m        m\r\nx");
    UseFont(QFont("DejaVu Sans"));
    e->GotoPosition(TEditorPos{4, 1});
    QFont boldFont = e->CanvasFont();
    boldFont.setBold(true);
    const QString dashes(100, QLatin1Char('-'));
    EXPECT_DOUBLE_EQ(e->CharCellWidth, QFontMetricsF(e->CanvasFont()).horizontalAdvance(dashes) / 100)
        << "the cells are measured in the plain font";
    ASSERT_GT(QFontMetricsF(boldFont).horizontalAdvance(QLatin1Char('m')), 2 * e->CharCellWidth);
    const RowPicture bold = Row(2);
    const RowPicture plain = Row(3);
    const int baseline = QFontMetrics(e->CanvasFont()).ascent();
    EXPECT_GT(bold.InkIn(X(2), X(5), 0, baseline), plain.InkIn(X(2), X(5), 0, baseline)) << "the first m is bold";
    const int x0 = X(11), x1 = X(15);
    EXPECT_LT(std::abs(bold.MeanX(x0, x1, 0, baseline) - plain.MeanX(x0, x1, 0, baseline)), 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontStylesTable,
    ::testing::Values(FontStyleCase{"bold on", Kind::WordStar, Look::Bold, true},
                      FontStyleCase{"bold off", Kind::WordStar, Look::Bold, false},
                      FontStyleCase{"underline on", Kind::WordStar, Look::Underline, true},
                      FontStyleCase{"underline off", Kind::WordStar, Look::Underline, false},
                      FontStyleCase{"italic on", Kind::WordStar, Look::Italic, true},
                      FontStyleCase{"italic off", Kind::WordStar, Look::Italic, false},
                      FontStyleCase{"marker line bold on", Kind::MarkerLine, Look::Bold, true},
                      FontStyleCase{"marker line bold off", Kind::MarkerLine, Look::Bold, false},
                      FontStyleCase{"marker line underline on", Kind::MarkerLine, Look::Underline, true},
                      FontStyleCase{"marker line italic on", Kind::MarkerLine, Look::Italic, true},
                      FontStyleCase{"marker line italic off", Kind::MarkerLine, Look::Italic, false},
                      FontStyleCase{"plain text bold stays plain", Kind::PlainText, Look::Bold, true},
                      FontStyleCase{"plain text underline stays plain", Kind::PlainText, Look::Underline, true},
                      FontStyleCase{"HTML italic stays plain", Kind::Html, Look::Italic, true}),
    CaseName());

} // namespace
