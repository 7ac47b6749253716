/*
 * Checks documentWindowGeometry against a table of screen sizes. Each case gives a width, height,
 * x and y expected for a screen.
 */
#include "frame/sibyl_form.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct GeometryCase {
    int screenWidth, screenHeight;
    DocumentWindowGeometry expected;
};
// Lets gtest name each case by its screen size instead of its bytes.
void PrintTo(const GeometryCase &c, std::ostream *os) { *os << c.screenWidth << "x" << c.screenHeight; }

class DocumentWindowPlacement : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(DocumentWindowPlacement, SizeAndPlaceFollowTheScreen)
{
    const GeometryCase &c = GetParam();
    EXPECT_EQ(documentWindowGeometry(c.screenWidth, c.screenHeight), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, DocumentWindowPlacement,
                         ::testing::Values(GeometryCase{1024, 768, {700, 500, 216, 89}},
                                           GeometryCase{640, 480, {540, 380, 66, 33}},
                                           GeometryCase{800, 600, {700, 500, 66, 33}},
                                           GeometryCase{1920, 1080, {700, 500, 812, 193}},
                                           GeometryCase{801, 601, {700, 500, 66, 33}}));

} // namespace
