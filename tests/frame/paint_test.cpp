/*
 * Checks the painting side of ProbeControl. A render calls PaintRequest with the widget's area and
 * a canvas that draws into the target. The canvas exists only during the paint, while brush and
 * pen colours set inside it can still be read afterwards. Font metrics work without a paint, and
 * GetFlippedClipRect swaps top and bottom.
 */
#include "probe_control.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Paints a red block and records what it was given.
class PaintingProbe : public ProbeControl {
public:
    using ProbeControl::ProbeControl;
    QRect given;
    bool hadCanvas = false;
    // Records the area and whether a canvas was present, then fills only the top-left 10 by 10
    // block red.
    void PaintRequest(const QRect &rect) override
    {
        given = rect;
        hadCanvas = Canvas() != nullptr;
        // The fill covers pixels 0 to 9, so (5,5) turns red while (20,20) keeps the white
        // background.
        FillRectColor(QRect(0, 0, 10, 10), Qt::red);
        SetPenColor(Qt::blue);
    }
};

TEST(Paint, HookGetsTheAreaAndACanvasThatDraws)
{
    auto *probe = makeComponent<PaintingProbe>();
    probe->resize(40, 30);
    // Before any paint there is no canvas.
    EXPECT_EQ(probe->Canvas(), nullptr) << "no canvas outside a paint";
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    // render runs the paint synchronously into the image, so every result can be checked right
    // after it returns.
    probe->render(&image);
    EXPECT_TRUE(probe->hadCanvas);
    EXPECT_EQ(probe->given, QRect(0, 0, 40, 30));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_NE(image.pixelColor(20, 20), QColor(Qt::red));
    // The brush and pen colours set during the paint can still be read after it.
    EXPECT_EQ(probe->BrushColor(), QColor(Qt::red));
    EXPECT_EQ(probe->GetPenColor(), QColor(Qt::blue));
    EXPECT_EQ(probe->Canvas(), nullptr);
    delete probe;
}

TEST(Paint, MetricsWorkOutsideAPaint)
{
    auto *probe = makeComponent<ProbeControl>();
    QFont font("Monospace", 14);
    probe->SetCanvasFont(font);
    // CharWidth is the advance of 'X' in the font set with SetCanvasFont, with no paint needed.
    EXPECT_EQ(probe->CharWidth(), QFontMetrics(font).horizontalAdvance('X'));
    EXPECT_GT(probe->CharWidth(), 0);
    delete probe;
}

TEST(Paint, FlippedClipRectTurnsTopAndBottom)
{
    auto *probe = makeComponent<ProbeControl>();
    probe->resize(50, 20);
    QRect r;
    // On a 50 by 20 widget the result has top set to the height, 20, bottom set to 0, and right
    // set to the width, 50.
    probe->GetFlippedClipRect(r);
    int left, top, right, bottom;
    r.getCoords(&left, &top, &right, &bottom);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(right, 50);
    EXPECT_EQ(bottom, 0);
    delete probe;
}

} // namespace
