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
        // The same with room to grow: the line ends are widened in place.
        std::string roomy = r.in;
        roomy.reserve(2 * r.in.size() + 64);
        const char *before = roomy.data();
        EXPECT_EQ(normalizeLineEnds(roomy), r.changed);
        EXPECT_EQ(roomy, r.out);
        EXPECT_EQ(roomy.data(), before);
    }
}

TEST(LineEnds, LongTextWithEveryKindOfLineEndIsWidenedInPlaceAsByCopy)
{
    // Lines of many lengths with the line ends in turn, so that the moves
    // back to front cross every kind of neighbour.
    std::string text;
    const char *ends[] = {"\n", "\r", "\r\n", "\n\r", "\r\r\n", "\n\n"};
    for (int i = 0; i < 3000; ++i)
        text += std::string(size_t(i % 97), char('a' + i % 26)) + ends[i % 6];
    std::string copied = text;
    copied.shrink_to_fit();
    ASSERT_TRUE(normalizeLineEnds(copied));
    std::string roomy = text;
    roomy.reserve(2 * text.size());
    const char *before = roomy.data();
    ASSERT_TRUE(normalizeLineEnds(roomy));
    EXPECT_EQ(roomy.data(), before);
    EXPECT_TRUE(roomy == copied);
}

TEST(LineEnds, OneLoneLineEndIsFoundWhereverItStands)
{
    // CR LF pairs that straddle every byte boundary, then one of them broken
    // at each place in turn: the fast check over whole steps of bytes must
    // see the lone end however the pair falls.
    std::string clean;
    for (int i = 0; clean.size() < 100; ++i)
        clean += std::string(size_t(i % 5), 'x') + "\r\n";
    std::string copy = clean;
    ASSERT_FALSE(normalizeLineEnds(copy));
    for (size_t at = 0; at < clean.size(); ++at) {
        if (clean[at] != '\r' && clean[at] != '\n')
            continue;
        std::string broken = clean;
        broken.erase(at, 1); // the other half of the pair stays alone
        std::string expected = clean;
        SCOPED_TRACE("line end byte " + std::to_string(at));
        ASSERT_TRUE(normalizeLineEnds(broken));
        EXPECT_EQ(broken, expected);
    }
    // A text ending in a lone CR.
    std::string tail = clean + "\r";
    ASSERT_TRUE(normalizeLineEnds(tail));
    EXPECT_EQ(tail, clean + "\r\n");
}
