/*
 * Checks that a plain widget can be shown under the headless test platform.
 */
#include <QWidget>
#include <gtest/gtest.h>

TEST(Smoke, ApplicationRunsHeadless)
{
    QWidget w;
    w.show();
    EXPECT_TRUE(w.isVisible());
}
