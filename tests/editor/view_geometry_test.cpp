#include "editor/view_geometry.h"

#include <gtest/gtest.h>

TEST(ViewGeometry, HalvesRoundDownForPixelsAndToEvenForColumns)
{
    EXPECT_EQ(RoundHalfDown(7.5), 7);
    EXPECT_EQ(RoundHalfDown(7.51), 8);
    EXPECT_EQ(RoundHalfDown(15.0), 15);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(3.4), 3);
}

TEST(ViewGeometry, AutoScrollPauseShrinksWithTheDistance)
{
    const int height = 400;
    struct { int y; int ms; } rows[] = {
        {height + 3, 200}, {height + 5, 92}, {height + 10, 32}, {height + 30, 6},
        {height + 65, 1},  {height + 69, 1}, {height + 70, 0},  {height + 200, 0},
        {-3, 200},         {-30, 6},         {height, 200},     {10, 200},
    };
    for (const auto &row : rows)
        EXPECT_EQ(AutoScrollDelay(row.y, height), row.ms) << "y " << row.y;
}

TEST(ViewGeometry, SecondWindowGoesBesideTheFirst)
{
    const QSize screen(1024, 768);
    struct { QRect source; int views; QPoint expected; } rows[] = {
        {{600, 50, 400, 300}, 2, {197, 50}},   // room on the left
        {{10, 50, 400, 300}, 2, {413, 50}},    // room on the right
        {{300, 400, 700, 300}, 2, {300, 97}},  // above
        {{300, 10, 700, 300}, 2, {300, 313}},  // below
        {{100, 100, 900, 600}, 2, {120, 120}}, // no room: cascaded
        {{10, 50, 400, 300}, 3, {30, 70}},     // a third window always cascades
    };
    for (const auto &row : rows)
        EXPECT_EQ(SecondWindowPosition(row.source, screen, row.views), row.expected);
}

TEST(ViewGeometry, ReplaceQuestionStaysOnScreen)
{
    const QRect screen(0, 0, 1024, 768);
    const QSize box(350, 130);
    // Near the right edge the box is pushed left; with room above it goes above.
    EXPECT_EQ(ReplaceQuestionPosition({900, 400}, box, 16, screen), QPoint(674, 270));
    // Near the top it goes below the line.
    EXPECT_EQ(ReplaceQuestionPosition({100, 50}, box, 16, screen), QPoint(100, 66));
}
