#include "editor/line_ends.h"

#include <gtest/gtest.h>

TEST(LineEnds, EveryKindOfLineEndBecomesCrLf)
{
    struct Row {
        std::string in;
        std::string out;
        bool changed;
    };
    const Row rows[] = {
        {"a\r\nb\r\n", "a\r\nb\r\n", false},
        {"a\nb\n", "a\r\nb\r\n", true},
        {"a\rb\r", "a\r\nb\r\n", true},
        {"a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd", true},
        {"\n\n", "\r\n\r\n", true},
        {"\r\r\n", "\r\n\r\n", true},
        {"\n\r", "\r\n\r\n", true},
        {"", "", false},
        {std::string("x\0y", 3), std::string("x\0y", 3), false},
    };
    for (const Row &r : rows) {
        std::string bytes = r.in;
        EXPECT_EQ(normalizeLineEnds(bytes), r.changed);
        EXPECT_EQ(bytes, r.out);
    }
}
