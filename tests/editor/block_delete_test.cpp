// Deleting stream and column blocks, and undoing it byte for byte.
#include "tests/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// One table row: the starting lines, the block mode, block begin and end as 1-based line and
// column, whether the delete should go through, the lines after it, and the cursor expected after
// a successful delete.
struct DeleteCase {
    const char *name;
    Strings start;
    TSelectMode mode;
    TEditorPos begin, end;
    bool deleted;
    Strings result;
    TEditorPos cursor;
};

// Lets gtest show a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.name; }

class DeleteRange : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteRange, DeletesAndUndoes)
{
    const DeleteCase &c = GetParam();
    auto e = MakeEditor(c.start);
    e->SetBlockMode(c.mode);
    e->SetBlockBeginAt(e->LineByNumber(c.begin.Line), c.begin.Col);
    e->SetBlockEndAt(e->LineByNumber(c.end.Line), c.end.Col);
    // Kept to prove that a refused delete leaves the block exactly as it was marked.
    const TICB before = e->GetBlock();
    // Both are set up before the delete so they catch any beep and message it produces.
    BeepCounter beeps;
    ScriptedModalDriver modal;
    EXPECT_EQ(e->DeleteMarkedBlock(), c.deleted);
    EXPECT_EQ(Lines(*e), c.result);
    EXPECT_EDITOR_OK(e);
    // A refused delete must beep once, say why, and leave the text, the modified flag and the
    // block untouched; there is then nothing to undo.
    if (!c.deleted) {
        EXPECT_EQ(beeps.count, 1);
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text, "Line would be too long.");
        EXPECT_FALSE(e->Modified());
        EXPECT_EQ(e->GetBlock(), before);
        return;
    }
    EXPECT_EQ(e->CursorPos(), c.cursor);
    EXPECT_TRUE(e->Modified());
    EXPECT_FALSE(e->BlockMarked());
    e->Undo();
    EXPECT_EQ(Lines(*e), c.start);
    EXPECT_FALSE(e->Modified());
    // Block() holds line references, so the restored block is checked through their line numbers.
    EXPECT_EQ(e->NumberOfLine(e->Block().Begin.Line), c.begin.Line);
    EXPECT_EQ(e->NumberOfLine(e->Block().End.Line), c.end.Line);
    EXPECT_EDITOR_OK(e);
    e->Redo();
    EXPECT_EQ(Lines(*e), c.result);
    EXPECT_EDITOR_OK(e);
}

// Joins are allowed up to 255 characters: in the refused row the join would be 200 head plus 246
// tail characters, while in the exact row 200 plus 55 gives 255.
const std::string Long255(255, 'L');

// The end column is not deleted: hello world from 6 to 12 drops the blank and world, and a column
// block from 3 to 6 removes columns 3 to 5 but skips lines too short to reach them.
INSTANTIATE_TEST_SUITE_P(
    Table, DeleteRange,
    ::testing::Values(
        DeleteCase{"StreamInOneLine", {"hello world"}, smNonInclusiveBlock, {1, 6}, {1, 12}, true, {"hello"}, {1, 6}},
        DeleteCase{"StreamAcrossLines", {"first line", "middle", "last line"}, smNonInclusiveBlock, {1, 7}, {3, 6}, true,
                   {"first line"}, {1, 7}},
        DeleteCase{"StreamWholeText", {"a", "b", "c"}, smNonInclusiveBlock, {1, 1}, {3, 2}, true, {""}, {1, 1}},
        DeleteCase{"StreamFromTheLineEnd", {"abcde", "0123456789"}, smNonInclusiveBlock, {1, 6}, {2, 4}, true,
                   {"abcde3456789"}, {1, 6}},
        DeleteCase{"StreamJoinTooLongIsRefused", {std::string(220, 'a'), Long255}, smNonInclusiveBlock, {1, 201}, {2, 10},
                   false, {std::string(220, 'a'), Long255}, {1, 1}},
        DeleteCase{"StreamJoinOfExactly255", {std::string(255, 'a'), std::string(100, 'b')}, smNonInclusiveBlock, {1, 201},
                   {2, 46}, true, {std::string(200, 'a') + std::string(55, 'b')}, {1, 201}},
        DeleteCase{"ColumnLeavesShortLinesAlone", {"abcdefgh", "ab", "abcdefgh", ""}, smColumnBlock, {1, 3}, {4, 6}, true,
                   {"abfgh", "ab", "abfgh", ""}, {1, 3}},
        DeleteCase{"ColumnPartlyPastTheLineEnd", {"abcd", "abcdefgh"}, smColumnBlock, {1, 3}, {2, 9}, true, {"ab", "ab"},
                   {1, 3}}),
    [](const auto &info) { return std::string(info.param.name); });

// With begin 10 on the five-character line, the head becomes abcde plus four blanks, then 3456789
// from column 4 of the end line.
TEST(DeleteRange, StreamBlockStartingPastAShortLinePadsTheHead)
{
    // The begin column lies past the text; the head is padded to it, and the
    // rest of the end line follows.
    auto e = MakeEditor({"abcde", "0123456789"});
    e->SetBlock(TICB{{e->FirstLine(), 10}, {e->LastLine(), 4}});
    e->SetBlockFlags();
    ASSERT_TRUE(e->DeleteMarkedBlock());
    EXPECT_EQ(Lines(*e), (Strings{"abcde    3456789"}));
    EXPECT_EDITOR_OK(e);
}

TEST(DeleteRange, OtherViewsOfTheDeletedLinesMoveToLiveLines)
{
    auto a = MakeEditor({"one", "two", "three", "four", "five"});
    EditorPtr b = MakeView(*a, 10, 40);
    b->SetCursorPos({4, 2});
    a->SetBlockBeginAt(a->LineByNumber(2), 1);
    a->SetBlockEndAt(a->LineByNumber(5), 1);
    ASSERT_TRUE(a->DeleteMarkedBlock());
    EXPECT_EQ(Lines(*a), (Strings{"one", "five"}));
    EXPECT_EDITOR_OK(a);
    EXPECT_EQ(b->LineText(b->CursorLine), "five");
    EXPECT_EQ(b->LineText(b->TopLine), "one");
}

} // namespace
