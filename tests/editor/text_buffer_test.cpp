// Text buffers: lines joined by CR LF with one closing NUL.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

std::string blockText(TEditor &e, int beginLine, int beginCol, int endLine, int endCol, TSelectMode mode)
{
    e.SetBlockMode(mode);
    e.SetBlockBeginAt(e.LineByNumber(beginLine), beginCol);
    e.SetBlockEndAt(e.LineByNumber(endLine), endCol);
    std::string buffer;
    int32_t length = 0;
    if (!e.GetBlockText(buffer, length))
        return "<none>";
    EXPECT_EQ(length, int32_t(buffer.size()));
    return buffer;
}

TEST(TextBuffer, OneLineBlock)
{
    auto e = MakeEditor({"hello world"});
    // Columns 7 up to, but not including, 12 give the five characters "world", followed by the
    // closing NUL.
    EXPECT_EQ(blockText(*e, 1, 7, 1, 12, smNonInclusiveBlock), "world\0"s);
}

TEST(TextBuffer, OneLineBlockPastTheTextIsPadded)
{
    auto e = MakeEditor({"ab"});
    // Only "b" exists in columns 2..5 of "ab", so three blanks pad the segment to the block's
    // width of 4.
    EXPECT_EQ(blockText(*e, 1, 2, 1, 6, smColumnBlock), "b   \0"s);
}

TEST(TextBuffer, EmptyOneLineBlockGivesNothing)
{
    auto e = MakeEditor({"abc"});
    // When begin and end are the same spot the range is empty, and BlockToBuffer returns false.
    TICB range{{e->FirstLine(), 2}, {e->FirstLine(), 2}};
    std::string buffer;
    int32_t length = 0;
    EXPECT_FALSE(e->BlockToBuffer(range, buffer, smNonInclusiveBlock, length));
}

TEST(TextBuffer, ColumnBlockGivesEqualWidthSegments)
{
    auto e = MakeEditor({"abc", "0123456789", ""});
    // Each line gives columns 2..7, six wide: "bc" plus 4 blanks, then "123456", then six blanks
    // for the empty line. Segments are joined by CR LF, and only the last one is followed by the
    // NUL.
    EXPECT_EQ(blockText(*e, 1, 2, 3, 8, smColumnBlock), "bc    \r\n123456\r\n      \0"s);
}

TEST(TextBuffer, StreamBlockAcrossLines)
{
    auto e = MakeEditor({"first line", "middle", "last line"});
    EXPECT_EQ(blockText(*e, 1, 7, 3, 5, smNonInclusiveBlock), "line\r\nmiddle\r\nlast\0"s);
}

TEST(TextBuffer, StreamBlockEndPastTheTextIsPadded)
{
    auto e = MakeEditor({"ab", "cd"});
    TICB range{{e->FirstLine(), 1}, {e->LastLine(), 5}};
    std::string buffer;
    int32_t length = 0;
    ASSERT_TRUE(e->BlockToBuffer(range, buffer, smNonInclusiveBlock, length));
    EXPECT_EQ(buffer, "ab\r\ncd  \0"s);
}

TEST(TextBuffer, StreamBeginPastItsLineMovesTheBeginBack)
{
    auto e = MakeEditor({"abc", "def"});
    // Column 9 lies past the three characters of "abc", so BlockToBuffer pulls the begin back to
    // 4, just past the text, and writes that into range. The result is CR LF plus "de" plus NUL, 5
    // bytes.
    TICB range{{e->FirstLine(), 9}, {e->LastLine(), 3}};
    std::string buffer;
    int32_t length = 0;
    ASSERT_TRUE(e->BlockToBuffer(range, buffer, smNonInclusiveBlock, length));
    EXPECT_EQ(buffer, "\r\nde\0"s);
    EXPECT_EQ(range.Begin.Col, 4);
    EXPECT_EQ(length, 5);
}

TEST(TextBuffer, UnreachableEndGivesNothing)
{
    auto e = MakeEditor({"abc", "def"});
    // A begin after its end, or a null begin line, cannot be reached. Both calls return false, and
    // the length is left at -1.
    TICB range{{e->LastLine(), 1}, {e->FirstLine(), 2}};
    std::string buffer;
    int32_t length = 0;
    EXPECT_FALSE(e->BlockToBuffer(range, buffer, smNonInclusiveBlock, length));
    TICB unset{{nullptr, 1}, {e->FirstLine(), 2}};
    EXPECT_FALSE(e->BlockToBuffer(unset, buffer, smNonInclusiveBlock, length));
    EXPECT_EQ(length, -1);
}

TEST(TextBuffer, AllText)
{
    struct Case {
        std::vector<std::string> lines;
        bool ok;
        std::string bytes;
    };
    // A single empty line gives no text at all. Two empty lines give one CR LF and the NUL.
    // Embedded NULs are copied as ordinary text.
    const Case cases[] = {
        {{""}, false, ""},
        {{"", ""}, true, "\r\n\0"s},
        {{"a", "b\0c"s, ""}, true, "a\r\nb\0c\r\n\0"s},
    };
    for (const Case &c : cases) {
        auto e = MakeEditor(c.lines);
        // A block is marked first so the test can check that GetAllText leaves it exactly as it
        // was.
        e->SetBlockBeginAt(e->FirstLine(), 1);
        e->SetBlockEndAt(e->FirstLine(), 1);
        const TICB before = e->GetBlock();
        std::string buffer;
        int32_t length = 0;
        EXPECT_EQ(e->GetAllText(buffer, length), c.ok);
        if (c.ok) {
            EXPECT_EQ(buffer, c.bytes);
            EXPECT_EQ(length, int32_t(c.bytes.size()));
        }
        EXPECT_EQ(e->GetBlock(), before);
        EXPECT_EDITOR_OK(e);
    }
}

TEST(TextBuffer, LineSegment)
{
    auto e = MakeEditor({"abcdef"});
    e->FlushWorkLine();
    // A count of -1 takes the rest of the line. A count past the text pads with blanks: from 5
    // with count 4 gives "ef" and two blanks. From 254, only columns 254 and 255 remain, so a
    // count of 5 yields two blanks. A null line gives an empty string.
    EXPECT_EQ(e->GetLineSegment(e->FirstLine(), 3, -1), "cdef");
    EXPECT_EQ(e->GetLineSegment(e->FirstLine(), 3, 2), "cd");
    EXPECT_EQ(e->GetLineSegment(e->FirstLine(), 5, 4), "ef  ");
    EXPECT_EQ(e->GetLineSegment(e->FirstLine(), 254, 5), "  ");
    EXPECT_EQ(e->GetLineSegment(nullptr, 1, 3), "");
}

} // namespace
