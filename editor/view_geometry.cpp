/*
 * Pure calculations with no widget state: two rounding rules, a delay curve for auto-scrolling
 * during a drag, and where a second view's window and the replace question box go.
 */
#include "editor/view_geometry.h"

#include <algorithm>
#include <cmath>

int RoundHalfDown(double x)
{
    // nearbyint rounds an exact half to even; shifting by 0.01 first pushes it below the half, so
    // 7.5 becomes 7.49 and then 7.
    return static_cast<int>(std::nearbyint(x - 0.01));
}

int RoundHalfEven(double x)
{
    return static_cast<int>(std::nearbyint(x));
}

int AutoScrollDelay(int y, int clientHeight)
{
    int distance = y < 0 ? -y : y - clientHeight;
    if (distance >= 70)
        return 0;
    if (distance < 1)
        distance = 1;
    // The pause shrinks as the mouse moves further out: a distance of 12 gives 200/4^1.5 = 25 ms,
    // and 69 gives about 1.8, which truncates to 1.
    const double pause = 200.0 / std::pow(distance / 3.0, 1.5);
    if (pause >= 200.0)
        return 200;
    return std::max(1, static_cast<int>(pause));
}

QPoint SecondWindowPosition(const QRect &source, const QSize &screen, int viewCount)
{
    const int left = source.x(), top = source.y(), w = source.width(), h = source.height();
    if (viewCount == 2) {
        // The sides are tried in a fixed order: left, right, above, below; if none fits, the
        // window is offset by 20 pixels.
        if (w < left + 3)
            return {left - w - 3, top};
        if (left + 2 * w + 3 <= screen.width())
            return {left + w + 3, top};
        if (h < top + 3)
            return {left, top - h - 3};
        if (top + 2 * h + 3 <= screen.height())
            return {left, top + h + 3};
    }
    return {left + 20, top + 20};
}

QPoint ReplaceQuestionPosition(const QPoint &cell, const QSize &box, int lineHeight,
                               const QRect &screen)
{
    const int y = cell.y() - screen.top();
    // The box goes above the cell when its height fits between the screen top and the cell,
    // otherwise below the cell's line.
    int top = box.height() < y ? cell.y() - box.height() : cell.y() + lineHeight;
    int left = cell.x();
    if (left + box.width() > screen.right() + 1)
        left = screen.right() + 1 - box.width();
    return {left, top};
}
