// The open line: inserting, overwriting and deleting in place, and closing it.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkLine, InsertPastTheEndPadsWithBlanksFirst)
{
    auto e = MakeEditor({"0123456789"});
    // Inserting at column 200 into a 10-character line first fills columns 11 to 199 with 189
    // blanks, so the line becomes 200 long.
    EXPECT_TRUE(e->InsertInWorkLine(200, "x"));
    EXPECT_EQ(e->WorkLine().size(), 200u);
    EXPECT_EQ(e->WorkLine().substr(10, 189), std::string(189, ' '));
    EXPECT_EQ(e->WorkLine().back(), 'x');
    EXPECT_TRUE(e->Modified());
    EXPECT_EDITOR_OK(e);
}

TEST(WorkLine, InsertIntoAFullLineKeepsEveryExistingCharacter)
{
    const std::string original(250, 'a');
    auto e = MakeEditor({original});
    // 250 + 10 would be 260 characters, but only 5 fit under the 255 limit. "01234" goes in at
    // column 10 and the call returns false.
    EXPECT_FALSE(e->InsertInWorkLine(10, "0123456789"));
    const std::string &w = e->WorkLine();
    EXPECT_EQ(w.size(), 255u);
    EXPECT_EQ(w.substr(0, 9) + w.substr(14), original);
    EXPECT_EQ(w.substr(9, 5), "01234");
    // A line that is already full takes nothing and reports false.
    EXPECT_FALSE(e->InsertInWorkLine(1, "z"));
    EXPECT_EQ(e->WorkLine().size(), 255u);
    EXPECT_EDITOR_OK(e);
}

TEST(WorkLine, OverwriteNearTheEndStoresWhatFits)
{
    auto e = MakeEditor({"abc"});
    // Columns 252 to 255 hold only 4 of the 6 characters, so "1234" is stored and the call returns
    // false.
    EXPECT_FALSE(e->OverwriteInWorkLine(252, "123456"));
    const std::string &w = e->WorkLine();
    EXPECT_EQ(w.size(), 255u);
    EXPECT_EQ(w.substr(251), "1234");
    EXPECT_EQ(w.substr(0, 3), "abc");
    EXPECT_TRUE(e->OverwriteInWorkLine(2, "XY"));
    // "XY" replaces "bc" at column 2; column 4 is a blank from the padding up to column 252.
    EXPECT_EQ(e->WorkLine().substr(0, 4), "aXY ");
    EXPECT_EDITOR_OK(e);
}

TEST(WorkLine, OverwriteRunningPastTheOldEndLengthensTheLine)
{
    auto e = MakeEditor({"abc"});
    // Overwriting from column 3 replaces "c" and lengthens the line by two.
    EXPECT_TRUE(e->OverwriteInWorkLine(3, "XYZ"));
    EXPECT_EQ(e->WorkLine(), "abXYZ");
}

TEST(WorkLine, DeleteInWorkLine)
{
    auto e = MakeEditor({"abcdef"});
    // Deleting 2 characters from column 2 of "abcdef" removes "bc".
    EXPECT_TRUE(e->DeleteInWorkLine(2, 2));
    EXPECT_EQ(e->WorkLine(), "adef");
    // A count past the end is clipped to the rest of the line.
    EXPECT_TRUE(e->DeleteInWorkLine(3, 99));
    EXPECT_EQ(e->WorkLine(), "ad");
    e->SetModified(false);
    // Deleting past the end, or deleting zero characters, still returns true and does not set
    // Modified.
    EXPECT_TRUE(e->DeleteInWorkLine(9, 1)); // beyond the end: nothing
    EXPECT_TRUE(e->DeleteInWorkLine(1, 0));
    EXPECT_FALSE(e->Modified());
}

TEST(WorkLine, ClosingTheLineDropsTrailingBlanksAndKeepsNul)
{
    auto e = MakeEditor({"x"});
    // The explicit length 5 keeps the leading NUL inside the inserted text.
    e->InsertInWorkLine(2, std::string("\0b   ", 5));
    EXPECT_TRUE(e->FirstLine()->Open);
    EXPECT_EQ(e->LineText(e->FirstLine()), std::string("x\0b   ", 6));
    e->FlushWorkLine();
    EXPECT_FALSE(e->FirstLine()->Open);
    EXPECT_FALSE(e->WorkLineLoaded());
    // Closing the line trims only the three trailing blanks; the NUL stays in the stored text.
    EXPECT_EQ(e->FirstLine()->Text, std::string("x\0b", 3));
    EXPECT_EDITOR_OK(e);
}

TEST(WorkLine, OpeningAnotherLineClosesTheFirst)
{
    auto e = MakeEditor({"one", "two"});
    e->InsertInWorkLine(4, "!");
    e->MoveDown();
    e->InsertInWorkLine(1, ">");
    EXPECT_EQ(Lines(*e), (std::vector<std::string>{"one!", ">two"}));
    EXPECT_EQ(e->Doc().OpenLine(), e->LastLine());
    EXPECT_EDITOR_OK(e);
}

} // namespace
