// Colours as the program stores and computes them: 32 bits, byte 0 red,
// byte 1 green, byte 2 blue, byte 3 flags. QColor appears only at Qt's edge.
#pragma once

#include <QColor>

#include <cstdint>

using TColor = std::uint32_t;

// Each channel the average of both, rounded down; no flags.
TColor MixColors(TColor a, TColor b);
// Moves a towards b by the factor (clamped to 0..1), rounding ties to even.
TColor BlendColors(TColor a, TColor b, double factor);
// Exchanges the red and the blue byte.
TColor SwapRedBlue(TColor color);

QColor toQColor(TColor color);
TColor fromQColor(const QColor &color);
