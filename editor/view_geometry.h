// Small pure calculations of a view: pixel rounding, where a second window or
// the replace question goes, and how fast a mouse drag outside the window
// scrolls. Kept free of widgets so that each rule can be checked on its own.
#pragma once

#include <QPoint>
#include <QRect>

// Rounds to the nearest integer, exact halves downwards (7.5 -> 7).
int RoundHalfDown(double x);

// Rounds to the nearest integer, exact halves to the even neighbour.
int RoundHalfEven(double x);

// Milliseconds to wait per auto-scroll step when the mouse is y pixels from
// the top of a client area of the given height (negative y: above it).
int AutoScrollDelay(int y, int clientHeight);

// Top-left corner of the window of a further view of a document, beside the
// window `source` on a screen of the given size; viewCount counts the new view.
QPoint SecondWindowPosition(const QRect &source, const QSize &screen, int viewCount);

// Top-left corner of the replace question of the given size, next to the
// cursor cell whose top-left screen point is `cell`, on the given screen.
QPoint ReplaceQuestionPosition(const QPoint &cell, const QSize &box, int lineHeight,
                               const QRect &screen);
