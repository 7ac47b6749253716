/*
 * Does colour arithmetic on packed 32-bit values: channel takes out a byte and rgb packs three
 * back with the flag byte zero, so only SwapRedBlue keeps byte 3.
 */
#include "frame/colors.h"

#include <cmath>

namespace {

int channel(TColor color, int index) { return int((color >> (8 * index)) & 0xFF); }

TColor rgb(int red, int green, int blue)
{
    return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}

} // namespace

TColor MixColors(TColor a, TColor b)
{
    return rgb((channel(a, 0) + channel(b, 0)) / 2, (channel(a, 1) + channel(b, 1)) / 2,
               (channel(a, 2) + channel(b, 2)) / 2);
}

TColor BlendColors(TColor a, TColor b, double factor)
{
    if (!(factor > 0))  // also a factor that is not a number
        factor = 0;
    if (factor > 1)
        factor = 1;
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int from = channel(a, i);
        // nearbyint rounds a tie to the even neighbour, as the stored colours expect.
        out[i] = from - int(std::nearbyint((from - channel(b, i)) * factor));
    }
    return rgb(out[0], out[1], out[2]);
}

TColor SwapRedBlue(TColor color)
{
    return (color & 0xFF00FF00u) | ((color & 0xFF) << 16) | ((color >> 16) & 0xFF);
}

QColor toQColor(TColor color)
{
    return QColor(channel(color, 0), channel(color, 1), channel(color, 2));
}

TColor fromQColor(const QColor &color)
{
    return rgb(color.red(), color.green(), color.blue());
}
