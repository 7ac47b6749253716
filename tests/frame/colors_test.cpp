/*
 * Tests colour arithmetic on TColor, which packs red in the low byte, blue in the third and a
 * flags byte on top, together with the round lamp shape that uses it to light, dim and save its
 * colour.
 */
#include "frame/colors.h"
#include "frame/led_shape.h"

#include <QImage>
#include <gtest/gtest.h>

#include <limits>

TEST(Colors, MixAveragesEachChannelRoundingDown)
{
    // Each channel is summed and halved downwards: 0xFF + 0 gives 0x7F, and 0xE4 + 0xFF = 0x1E3
    // gives 0xF1.
    EXPECT_EQ(MixColors(0xFFFFFF, 0x000000), 0x7F7F7Fu);
    EXPECT_EQ(MixColors(0x0000FF, 0x000000), 0x00007Fu);
    EXPECT_EQ(MixColors(0xE4E4E4, 0xFFFFFF), 0xF1F1F1u);
    // With the top byte ignored, 0x12, 0x34 and 0x56 halve to 0x09, 0x1A and 0x2B.
    EXPECT_EQ(MixColors(0xFF123456, 0x01000000), 0x00091A2Bu) << "the flags byte is dropped";
}

TEST(Colors, BlendClampsTheFactorAndRoundsTiesToEven)
{
    struct Case { TColor a, b; double factor; TColor expected; };
    const Case cases[] = {
        {0x102030, 0xF0E0D0, 1.5, 0xF0E0D0},
        {0x102030, 0xF0E0D0, 1.0, 0xF0E0D0},
        {0x102030, 0xF0E0D0, -1.0, 0x102030},
        {0x102030, 0xF0E0D0, 0.0, 0x102030},
        {0x102030, 0xF0E0D0, std::numeric_limits<double>::quiet_NaN(), 0x102030},
        // Differences 1, 3 and 5 halved: 0.5, 1.5 and 2.5 round to 0, 2 and 2.
        {0x000000, 0x050301, 0.5, 0x020200},
        {0x050301, 0x000000, 0.5, 0x030101},
        {0xFF000000, 0x00000000, 0.5, 0x000000},
    };
    // The factor is clamped to 0..1, and NaN acts as 0 and yields the first colour.
    for (const Case &c : cases)
        EXPECT_EQ(BlendColors(c.a, c.b, c.factor), c.expected) << std::hex << c.a << " " << c.b << " " << c.factor;
}

TEST(Colors, SwapRedBlueAndQtEdge)
{
    EXPECT_EQ(SwapRedBlue(0x11223344), 0x11443322u);
    EXPECT_EQ(SwapRedBlue(SwapRedBlue(0x00ABCDEF)), 0x00ABCDEFu);
    EXPECT_EQ(toQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), 0x030201u);
}

TEST(LedShape, LampsLightDimAndRememberTheirColour)
{
    LedShape led;
    led.setBrushColor(0x00FF00);
    TColor saved = 0;
    // ShapeLedOff stores the lit colour in saved and halves each channel, as mixing with black
    // would, so 0xFF green becomes 0x7F.
    ShapeLedOff(led, saved);
    EXPECT_EQ(saved, 0x00FF00u);
    EXPECT_EQ(led.brushColor(), 0x007F00u);
    ShapeLedRed(led);
    EXPECT_EQ(led.brushColor(), 0x0000FFu);
    ShapeLedDim(led, 0xFFFFFF);
    EXPECT_EQ(led.brushColor(), 0x7F7F7Fu);

    led.resize(20, 20);
    ShapeLedRed(led);
    QImage image(led.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    led.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The centre pixel takes the lamp's red, while the corner keeps the white fill, which shows
    // the shape is round.
    EXPECT_EQ(image.pixelColor(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << "round, not square";
}
