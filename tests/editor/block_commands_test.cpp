/*
 * Exercises the editor's block commands on small texts: moving, copying, deleting, indenting and
 * unindenting stream and column blocks, marking words and lines, and changing case. Each test
 * builds an editor from a list of lines with MakeEditor and marks a block through Mark. It places
 * the cursor, runs one command and compares the lines and the block ends, read back by BlockOf as
 * line numbers and columns. Often it also checks what one Undo restores. EXPECT_EDITOR_OK checks
 * the editor's own consistency after a command, and table cases are printed and named by their
 * name field.
 */
#include "tests/editor/editor_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using Text = std::vector<std::string>;

// The mode is set before marking, so both ends are taken in that mode from the start. Columns
// count from 1, and a non-inclusive end column is one past the last character: {1,2,1,5} on
// "abcde" covers "bcd".
void Mark(TEditor &e, int bl, int bc, int el, int ec, TSelectMode mode = smNonInclusiveBlock)
{
    e.SetBlockMode(mode);
    e.MarkBlockBegin({bl, bc});
    e.MarkBlockEnd({el, ec});
}

// Block ends given as line number and column, both counted from 1, in the order the test tables
// write them.
struct BlockAt {
    int bl, bc, el, ec;
};

// The block holds its lines as line handles. NumberOfLine turns them into numbers so the tests can
// compare plain integers.
BlockAt BlockOf(const TEditor &e)
{
    const TICB &b = e.Block();
    return {e.NumberOfLine(b.Begin.Line), b.Begin.Col, e.NumberOfLine(b.End.Line), b.End.Col};
}

// A macro rather than a function, so each failing check reports the test's own line. The do-while
// makes it behave as one statement after an if.
#define EXPECT_BLOCK(e, bl_, bc_, el_, ec_)                                                                 \
    do {                                                                                                    \
        const BlockAt got = BlockOf(*(e));                                                                  \
        EXPECT_EQ(got.bl, bl_);                                                                             \
        EXPECT_EQ(got.bc, bc_);                                                                             \
        EXPECT_EQ(got.el, el_);                                                                             \
        EXPECT_EQ(got.ec, ec_);                                                                             \
    } while (0)

// ---- Moving a stream block -------------------------------------------------

struct StreamMove {
    const char *name;
    Text before;
    // The block as marked before the move.
    BlockAt block;
    TEditorPos cursor;
    Text after;
    // Where the block stands after the move. Its begin is also where the cursor must end up.
    BlockAt moved;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const StreamMove &c, std::ostream *out) { *out << c.name; }

class StreamMoveTable : public ::testing::TestWithParam<StreamMove> {};

TEST_P(StreamMoveTable, MovesTheTextAndKeepsTheListWhole)
{
    const StreamMove &c = GetParam();
    auto e = MakeEditor(c.before);
    Mark(*e, c.block.bl, c.block.bc, c.block.el, c.block.ec);
    e->SetCursorPos(c.cursor);
    e->MoveBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.after) << c.name;
    EXPECT_BLOCK(e, c.moved.bl, c.moved.bc, c.moved.el, c.moved.ec);
    // After the move the cursor sits on the moved block's new begin.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{c.moved.bl, c.moved.bc}));
    // Walking the list backwards meets every line too.
    int back = 0;
    // Follows Prev links back from the last line. A count equal to LineCount shows the backward
    // links survived the relinking done by the move.
    for (PLine l = e->LastLine(); l; l = l->Prev)
        ++back;
    EXPECT_EQ(back, e->LineCount());

    // One Undo must restore the whole text, so the cut and the insertion are recorded as one step.
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.before) << c.name << " (undone)";
}

// In the first case, "abcde" with columns 2 to 5 ("bcd") marked and the cursor at column 1, "bcd"
// goes in front of "a". That gives "bcdae", with the block now at columns 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamMoveTable,
    ::testing::Values(
        StreamMove{"cursor left of a one-line block", {"abcde"}, {1, 2, 1, 5}, {1, 1}, {"bcdae"}, {1, 1, 1, 4}},
        StreamMove{"cursor right of a one-line block", {"abcde"}, {1, 1, 1, 3}, {1, 5}, {"cdabe"}, {1, 3, 1, 5}},
        StreamMove{"cursor left of a two-line block", {"xyAB", "CDzz"}, {1, 3, 2, 3}, {1, 1}, {"AB", "CDxyzz"},
                   {1, 1, 2, 3}},
        StreamMove{"cursor right of a two-line block", {"xyAB", "CDzz"}, {1, 3, 2, 3}, {2, 5}, {"xyzzAB", "CD"},
                   {1, 5, 2, 3}},
        StreamMove{"one-line block to another line", {"hello world", "xyz"}, {1, 7, 1, 12}, {2, 2},
                   {"hello", "xworldyz"}, {2, 2, 2, 7}},
        StreamMove{"block ending on the last line, cursor above", {"ab", "c1", "B1B2", "mid", "E1E2"},
                   {3, 3, 5, 3}, {1, 2}, {"aB2", "mid", "E1b", "c1", "B1E2"}, {1, 2, 3, 3}},
        StreamMove{"cursor on the last line below the block", {"B1B2", "mid", "E1E2", "x", "cc"}, {1, 3, 3, 3},
                   {5, 2}, {"B1E2", "x", "cB2", "mid", "E1c"}, {3, 2, 5, 3}},
        StreamMove{"whole lines to the text start", {"top", "one", "two", "end"}, {2, 1, 4, 1}, {1, 1},
                   {"one", "two", "top", "end"}, {1, 1, 3, 1}}),
    CaseName());

// In both modes, a cursor inside the block makes MoveBlock leave the text and the undo list
// untouched.
TEST(MoveBlock, CursorInsideTheBlockChangesNothing)
{
    for (TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        auto e = MakeEditor({"abcdef", "ghijkl", "mnopqr"});
        Mark(*e, 1, 2, 3, 4, mode);
        e->SetCursorPos({2, 3});
        e->MoveBlock();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), (Text{"abcdef", "ghijkl", "mnopqr"}));
        EXPECT_TRUE(e->UndoList().empty());
    }
}

TEST(MoveBlock, AMoveThatWouldOverflowALineIsRefused)
{
    // Catches the message the refusal shows, so the test can count it without a dialog waiting for
    // input.
    ScriptedModalDriver modal;
    // Moving the 7-character block into the 250-character line would make it 257 long. The move is
    // refused with one beep and one message, and the text stays.
    auto e = MakeEditor({std::string(250, 'x'), "abcdefgh"});
    Mark(*e, 2, 1, 2, 8);
    e->SetCursorPos({1, 10});
    BeepCounter beeps;
    e->MoveBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(modal.messages.size(), 1u); // Line would be too long.
    EXPECT_EQ(Lines(*e), (Text{std::string(250, 'x'), "abcdefgh"}));
}

// MoveBlock on a hidden block only makes it visible again, and the text stays as it was.
TEST(MoveBlock, AHiddenBlockIsOnlyShownAgain)
{
    auto e = MakeEditor({"abc", "def"});
    Mark(*e, 1, 1, 1, 3);
    e->HideBlock();
    e->SetCursorPos({2, 1});
    e->MoveBlock();
    EXPECT_TRUE(e->BlockVisible());
    EXPECT_EQ(Lines(*e), (Text{"abc", "def"}));
}

struct ColumnMove {
    const char *name;
    TEditorPos cursor;
    Text after;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const ColumnMove &c, std::ostream *out) { *out << c.name; }

class ColumnMoveTable : public ::testing::TestWithParam<ColumnMove> {};

TEST_P(ColumnMoveTable, MovesTheRectangle)
{
    const ColumnMove &c = GetParam();
    auto e = MakeEditor({"abcdef", "ghijkl", "mnopqr"});
    Mark(*e, 1, 2, 2, 4, smColumnBlock); // "bc" over "hi"
    e->SetCursorPos(c.cursor);
    e->MoveBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.after) << c.name;
    // One Undo reverses both the cut and the paste of the rectangle.
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abcdef", "ghijkl", "mnopqr"})) << c.name << " (undone in one step)";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnMoveTable,
    ::testing::Values(ColumnMove{"right of the block on its first line", {1, 6}, {"adebcf", "gjkhil", "mnopqr"}},
                      ColumnMove{"right of the block on a later line", {2, 6}, {"adef", "gjkbcl", "mnohipqr"}},
                      ColumnMove{"below the block", {3, 1}, {"adef", "gjkl", "bcmnopqr", "hi"}},
                      ColumnMove{"left of the block", {2, 1}, {"adef", "bcgjkl", "himnopqr"}}),
    CaseName());

// ---- Indenting ---------------------------------------------------------------

TEST(IndentBlock, StreamBlockEndingAtColumnOneLeavesItsEndLine)
{
    auto e = MakeEditor({"l1", "l2", "l3", "l4", "l5", "l6", "l7"});
    Mark(*e, 3, 1, 6, 1);
    e->IndentBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"l1", "l2", " l3", " l4", " l5", "l6", "l7"}));
    // The last undo record carries the tag for shifting a block right.
    EXPECT_EQ(e->UndoTag(), ugBlockRight);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"l1", "l2", "l3", "l4", "l5", "l6", "l7"}));
}

TEST(IndentBlock, StreamBlockReachingIntoItsEndLineIndentsItAndGrows)
{
    auto e = MakeEditor({"abc", "defg"});
    Mark(*e, 1, 2, 2, 3);
    e->IndentBlock();
    EXPECT_EDITOR_OK(e);
    // Both lines get a leading blank, and the end column moves from 3 to 4 along with its text.
    EXPECT_EQ(Lines(*e), (Text{" abc", " defg"}));
    // The begin stays on the "b" it was marked at, rather than taking in the
    // "a" that the indent pushed under it.
    EXPECT_BLOCK(e, 1, 3, 2, 4);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 3}));
}

TEST(IndentBlock, FullLinesAreSkipped)
{
    // The 255-character line gets no blank and stays as it is, while "ab" is indented. "cd" stays
    // because the block ends at its column 1.
    auto e = MakeEditor({std::string(255, 'x'), "ab", "cd"});
    Mark(*e, 1, 1, 3, 1);
    e->IndentBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{std::string(255, 'x'), " ab", "cd"}));
}

TEST(IndentBlock, ColumnBlockInsertsAtItsBeginColumn)
{
    auto e = MakeEditor({"abcd", "efgh", "i"});
    Mark(*e, 1, 2, 3, 3, smColumnBlock);
    e->IndentBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"a bcd", "e fgh", "i"}));
}

struct BlockUnindentCase {
    const char *name;
    Text before;
    BlockAt block;
    TSelectMode mode;
    Text after;
    BlockAt result;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const BlockUnindentCase &c, std::ostream *out) { *out << c.name; }

class UnindentTable : public ::testing::TestWithParam<BlockUnindentCase> {};

TEST_P(UnindentTable, RemovesOneColumn)
{
    const BlockUnindentCase &c = GetParam();
    auto e = MakeEditor(c.before);
    Mark(*e, c.block.bl, c.block.bc, c.block.el, c.block.ec, c.mode);
    e->UnindentBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), c.after) << c.name;
    EXPECT_BLOCK(e, c.result.bl, c.result.bc, c.result.el, c.result.ec);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnindentTable,
    ::testing::Values(
        BlockUnindentCase{"stream lines starting with letters", {"abc", "def", "ghi"}, {1, 1, 3, 2}, smNonInclusiveBlock,
                     {"abc", "def", "ghi"}, {1, 1, 3, 2}},
        BlockUnindentCase{"stream blanks", {"  ab", " cd", " ef", " gh"}, {1, 3, 3, 3}, smNonInclusiveBlock,
                     {" ab", "cd", "ef", " gh"}, {1, 2, 3, 2}},
        BlockUnindentCase{"stream end at column one", {" ab", " cd"}, {1, 1, 2, 1}, smNonInclusiveBlock, {"ab", " cd"},
                     {1, 1, 2, 1}},
        BlockUnindentCase{"column deletes a letter", {"abcd", "efgh", "i"}, {1, 2, 3, 3}, smColumnBlock,
                     {"acd", "egh", "i"}, {1, 2, 3, 3}}),
    CaseName());

// ---- Copying and deleting ------------------------------------------------------

TEST(CopyBlock, StreamCopyInsertsAtTheCursor)
{
    auto e = MakeEditor({"hello world", "x"});
    Mark(*e, 1, 1, 1, 6);
    e->SetCursorPos({2, 2});
    e->CopyBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"hello world", "xhello"}));
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"hello world", "x"}));
}

TEST(CopyBlock, AStreamBlockOverSeveralLinesGoesInAtTheCursor)
{
    auto e = MakeEditor({"abc", "def", "XY"});
    Mark(*e, 1, 2, 2, 3);
    e->SetCursorPos({3, 2});
    e->CopyBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abc", "def", "Xbc", "deY"}));
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abc", "def", "XY"}));
}

TEST(CopyBlock, ColumnCopyInsertsTheRectangleOnTheFollowingLines)
{
    auto e = MakeEditor({"abcd", "efgh", "1234", "5678"});
    Mark(*e, 1, 2, 2, 4, smColumnBlock);
    e->SetCursorPos({3, 3});
    e->CopyBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abcd", "efgh", "12bc34", "56fg78"}));
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abcd", "efgh", "1234", "5678"})) << "undone in one step";
}

TEST(CopyBlock, ReadOnlyDocumentIsLeftAlone)
{
    auto e = MakeEditor({"abc", "def"});
    Mark(*e, 1, 1, 1, 3);
    // With the document read-only, CopyBlock leaves the text as it was.
    e->SetReadOnly(true);
    e->SetCursorPos({2, 1});
    e->CopyBlock();
    EXPECT_EQ(Lines(*e), (Text{"abc", "def"}));
}

TEST(CopyBlockToEditor, ChecksTheTargetAndNeverInsertsANul)
{
    auto source = MakeEditor({"abc", "def"});
    // The column block covers columns 2 and 3 of both lines: "bc" and "ef".
    Mark(*source, 1, 2, 2, 4, smColumnBlock);
    source->SetReadOnly(true); // the source may be read-only: it does not change

    auto target = MakeEditor({"xy"});
    target->SetCursorPos({1, 2});
    // Into another editor the rectangle arrives as text with a line break between its rows,
    // inserted as a stream: "bc" before the break and "ef" in front of "y".
    source->CopyBlockToEditor(target.get());
    EXPECT_EDITOR_OK(target);
    // No line may hold a NUL, so the block text's terminating NUL must not reach the target.
    for (const std::string &l : Lines(*target))
        EXPECT_EQ(l.find('\0'), std::string::npos);
    EXPECT_EQ(Lines(*target), (Text{"xbc", "efy"}));

    // A read-only target takes nothing, even when the source has a marked block.
    auto locked = MakeEditor({"xy"});
    locked->SetReadOnly(true);
    source->CopyBlockToEditor(locked.get());
    EXPECT_EQ(Lines(*locked), (Text{"xy"}));
}

TEST(DeleteBlock, DeletesStreamAndColumnBlocks)
{
    auto e = MakeEditor({"abcdef", "ghijkl"});
    Mark(*e, 1, 3, 2, 3);
    e->DeleteBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abijkl"}));

    auto c = MakeEditor({"abcdef", "ghijkl"});
    // The column block covers columns 3 and 4, so "cd" and "ij" are removed from their lines.
    Mark(*c, 1, 3, 2, 5, smColumnBlock);
    c->DeleteBlock();
    EXPECT_EDITOR_OK(c);
    EXPECT_EQ(Lines(*c), (Text{"abef", "ghkl"}));
}

TEST(SelectAll, AFullLastLineIsDeletedWhole)
{
    auto e = MakeEditor({"first", std::string(255, 'z')});
    // Select All must reach past the 255th character of the full last line, so deleting the block
    // leaves one empty line.
    e->SelectAll();
    e->DeleteBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{""}));
}

TEST(SelectAll, ColumnModeTakesTheWidestLine)
{
    auto e = MakeEditor({"ab", "abcdef", "a"});
    e->SetBlockMode(smColumnBlock);
    // In column mode the end column is 7, one past the 6-character widest line, even though the
    // last line is shorter.
    e->SelectAll();
    EXPECT_EDITOR_OK(e);
    EXPECT_BLOCK(e, 1, 1, 3, 7);
}

// Records what reaches the overridable text insertion.
class InsertWatchingEditor : public TEditor {
public:
    using TEditor::TEditor;
    std::vector<std::string> inserted;
    // Keeps a copy of each text that reaches InsertText, then inserts it as usual. This lets a
    // test see exactly what the block commands pass on.
    void InsertText(std::string_view Text, bool MarkAsBlock) override
    {
        inserted.emplace_back(Text);
        TEditor::InsertText(Text, MarkAsBlock);
    }
};

// Meant only for editors made with MakeEditorOf<InsertWatchingEditor>, because the static_cast
// does not check the type.
std::vector<std::string> &InsertedInto(const EditorPtr &e)
{
    return static_cast<InsertWatchingEditor *>(e.get())->inserted;
}

TEST(CopyBlock, GoesThroughTheOverridableInsertionWithoutTheNul)
{
    // The layers above reformat or check pasted text in their insertion.
    for (TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        auto e = MakeEditorOf<InsertWatchingEditor>({"abcd", "efgh", "", ""});
        Mark(*e, 1, 2, 2, 4, mode);
        e->SetCursorPos({3, 1});
        e->CopyBlock();
        EXPECT_EDITOR_OK(e);
        // One string with a CR LF between rows, with no NUL. The stream block from 1,2 to 2,4
        // gives "bcd" and "efg", and the column block gives columns 2 and 3 only.
        const std::string expected = mode == smColumnBlock ? "bc\r\nfg" : "bcd\r\nefg";
        EXPECT_EQ(InsertedInto(e), (Text{expected})) << "mode " << int(mode);
        // The copy leaves nothing to redo.
        EXPECT_TRUE(e->RedoList().empty());
    }
}

TEST(CopyBlockToEditor, GoesThroughTheTargetsOverridableInsertion)
{
    auto source = MakeEditor({"abcd", "efgh"});
    Mark(*source, 1, 2, 2, 4, smColumnBlock);
    auto target = MakeEditorOf<InsertWatchingEditor>({"xy"});
    target->SetCursorPos({1, 2});
    source->CopyBlockToEditor(target.get());
    EXPECT_EDITOR_OK(target);
    // The target's own InsertText receives the rectangle as one string, and the source is left
    // unchanged.
    EXPECT_EQ(InsertedInto(target), (Text{"bc\r\nfg"}));
    EXPECT_EQ(Lines(*target), (Text{"xbc", "fgy"}));
    EXPECT_EQ(Lines(*source), (Text{"abcd", "efgh"}));
}

TEST(CopyBlockToEditor, TheTextArrivesInTheTargetsCodePage)
{
    // a-umlaut is 0x84 in code page 850 and 0xE4 in code page 1252.
    auto oem = MakeEditor({"a\x84" "b"});
    // The two Charset values give the editors different code pages.
    oem->Doc().Charset = 0;
    auto ansi = MakeEditor({"a\xE4" "b"});
    ansi->Doc().Charset = 1;
    Mark(*oem, 1, 1, 1, 4);
    Mark(*ansi, 1, 1, 1, 4);

    auto toAnsi = MakeEditor({""});
    toAnsi->Doc().Charset = 1;
    // The source and target Charset values differ, so the umlaut byte is converted on the way.
    // With equal values the bytes pass unchanged, and the source text stays unaltered.
    oem->CopyBlockToEditor(toAnsi.get());
    EXPECT_EQ(Lines(*toAnsi), (Text{"a\xE4" "b"}));

    auto toOem = MakeEditor({""});
    toOem->Doc().Charset = 0;
    ansi->CopyBlockToEditor(toOem.get());
    EXPECT_EQ(Lines(*toOem), (Text{"a\x84" "b"}));

    auto sameCodePage = MakeEditor({""});
    sameCodePage->Doc().Charset = 0;
    oem->CopyBlockToEditor(sameCodePage.get());
    EXPECT_EQ(Lines(*sameCodePage), (Text{"a\x84" "b"}));
    EXPECT_EQ(Lines(*oem), (Text{"a\x84" "b"}));
}

TEST(CopyBlockToEditor, AHiddenBlockIsOnlyShownAgain)
{
    auto source = MakeEditor({"abcd"});
    Mark(*source, 1, 1, 1, 3);
    // A hidden source block is only shown again, and the target gets nothing.
    source->HideBlock();
    auto target = MakeEditor({"xy"});
    source->CopyBlockToEditor(target.get());
    EXPECT_TRUE(source->BlockVisible());
    EXPECT_EQ(Lines(*target), (Text{"xy"}));
}

TEST(CopyBlock, AFullWidthColumnKeepsItsLastColumnInTheCopiedBlock)
{
    const std::string x(255, 'x'), y(255, 'y');
    auto e = MakeEditor({x, y, "", ""});
    Mark(*e, 1, 1, 2, 255, smColumnBlock);
    e->SetBlock(TICB{e->Block().Begin, TLineX{e->Block().End.Line, 256}}); // one past the last column, as Select All sets it
    EXPECT_BLOCK(e, 1, 1, 2, 256);
    e->SetCursorPos({3, 1});
    e->CopyBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{x, y, x, y}));
    // The copy is the block: deleting it takes every copied column.
    EXPECT_BLOCK(e, 3, 1, 4, 256);
    e->DeleteBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{x, y, "", ""}));
}

// Every command that changes text leaves a read-only document alone, in both
// block modes.
struct CommandCase {
    const char *name;
    // Pointer to a parameterless TEditor member, called through ->*, so one table can drive each
    // command.
    void (TEditor::*command)();
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const CommandCase &c, std::ostream *out) { *out << c.name; }

class ReadOnlyTable : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ReadOnlyTable, ChangesNothing)
{
    for (TSelectMode mode : {smNonInclusiveBlock, smColumnBlock}) {
        auto e = MakeEditor({" abc", " def", "ghi"});
        Mark(*e, 1, 2, 2, 3, mode);
        e->SetCursorPos({3, 2});
        e->SetReadOnly(true);
        (e.get()->*GetParam().command)();
        EXPECT_EDITOR_OK(e);
        EXPECT_EQ(Lines(*e), (Text{" abc", " def", "ghi"})) << "mode " << int(mode);
        EXPECT_TRUE(e->UndoList().empty());
        EXPECT_FALSE(e->Modified());
    }
}

const CommandCase kBlockCommands[] = {
    {"Indent", &TEditor::IndentBlock},     {"Unindent", &TEditor::UnindentBlock},
    {"Copy", &TEditor::CopyBlock},         {"Move", &TEditor::MoveBlock},
    {"Delete", &TEditor::DeleteBlock},     {"BlockUpper", &TEditor::BlockToUpperCase},
    {"BlockLower", &TEditor::BlockToLowerCase},
};

INSTANTIATE_TEST_SUITE_P(BlockCommands, ReadOnlyTable, ::testing::ValuesIn(kBlockCommands), CaseName());
// The word and character case commands act at the cursor rather than on the block, so they get
// their own instantiation.
INSTANTIATE_TEST_SUITE_P(CursorCommands, ReadOnlyTable,
                         ::testing::Values(CommandCase{"WordUpper", &TEditor::WordToUpperCase},
                                           CommandCase{"WordLower", &TEditor::WordToLowerCase},
                                           CommandCase{"ToggleChar", &TEditor::ToggleCharCase}),
                         CaseName());

// A stream block whose end column lies left of its begin column becomes,
// after ^KN, the column block between the two columns: every command treats
// it like the same rectangle marked left to right.
class SwappedColumnsTable : public ::testing::TestWithParam<CommandCase> {};

TEST_P(SwappedColumnsTable, ActsOnTheRectangleBetweenTheColumns)
{
    const Text before{"aBcdef", "gHijkl", "mNopqr", "stuvwx"};
    auto expected = MakeEditor(before);
    Mark(*expected, 1, 2, 3, 4, smColumnBlock);
    expected->SetCursorPos({4, 5});
    (expected.get()->*GetParam().command)();

    auto e = MakeEditor(before);
    // A stream mark whose begin column 4 lies right of its end column 2.
    Mark(*e, 1, 4, 3, 2);
    e->ToggleBlockMode();
    e->SetCursorPos({4, 5});
    (e.get()->*GetParam().command)();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), Lines(*expected));
    // The result must also differ from the starting text, so a command that does nothing cannot
    // pass.
    EXPECT_NE(Lines(*e), before);
}

INSTANTIATE_TEST_SUITE_P(BlockCommands, SwappedColumnsTable, ::testing::ValuesIn(kBlockCommands), CaseName());

TEST(MoveBlock, AColumnBlockMarkedRightToLeftMovesFromItsOwnLine)
{
    auto e = MakeEditor({"abcdef", "ghijkl", "mnopqr"});
    Mark(*e, 1, 4, 2, 2);
    e->ToggleBlockMode();
    e->SetCursorPos({2, 6});
    e->MoveBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"adef", "gjkbcl", "mnohipqr"}));
}

TEST(DeleteBlock, AHiddenBlockStays)
{
    auto e = MakeEditor({"abcdef"});
    Mark(*e, 1, 2, 1, 4);
    e->HideBlock();
    // A hidden block is not deleted, and nothing is recorded for undo.
    e->DeleteBlock();
    EXPECT_EQ(Lines(*e), (Text{"abcdef"}));
    EXPECT_TRUE(e->UndoList().empty());
}

TEST(UnindentBlock, StreamBeginColumnFollowsTheTextWhenItsLineStartsWithABlank)
{
    auto e = MakeEditor({"  abc", "  def", "ghi"});
    Mark(*e, 1, 3, 2, 4);
    e->UnindentBlock();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{" abc", " def", "ghi"}));
    EXPECT_BLOCK(e, 1, 2, 2, 3);
    // The last undo record carries the tag for shifting a block left.
    EXPECT_EQ(e->UndoTag(), ugBlockLeft);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"  abc", "  def", "ghi"}));
}

// ---- Marking -------------------------------------------------------------------

TEST(MarkCurrentWord, BeyondTheLineEndMarksTheLastWord)
{
    auto e = MakeEditor({"ab cd"});
    // Column 7 lies past the end of "ab cd". The last word "cd", at columns 4 and 5, is marked
    // with its end at column 6.
    e->MarkCurrentWord({1, 7});
    EXPECT_EDITOR_OK(e);
    EXPECT_BLOCK(e, 1, 4, 1, 6);
}

TEST(MarkCurrentWord, RightAfterAWordMarksIt)
{
    auto e = MakeEditor({"one two three"});
    // Column 8 is right after "two", at columns 5 to 7, so "two" is marked from column 5 to 8.
    e->MarkCurrentWord({1, 8});
    EXPECT_BLOCK(e, 1, 5, 1, 8);
}

TEST(MarkCurrentLine, StreamTakesTheLineEndColumnOnTheLastLine)
{
    auto e = MakeEditor({"abc", "defg"});
    e->MarkCurrentLine({1, 2});
    EXPECT_EDITOR_OK(e);
    EXPECT_BLOCK(e, 1, 1, 2, 1);
    e->MarkCurrentLine({2, 2});
    EXPECT_BLOCK(e, 2, 1, 2, 5);
}

TEST(BlockPositions, AnswerTheEndsOrTheCursor)
{
    auto e = MakeEditor({"abc", "def"});
    e->SetCursorPos({2, 2});
    TEditorPos p;
    // Without a block, BlockBeginPos returns false and gives the cursor position. With a block it
    // returns true and the block's ends.
    EXPECT_FALSE(e->BlockBeginPos(p));
    EXPECT_EQ(p, (TEditorPos{2, 2}));
    Mark(*e, 1, 2, 2, 3);
    EXPECT_TRUE(e->BlockBeginPos(p));
    EXPECT_EQ(p, (TEditorPos{1, 2}));
    EXPECT_TRUE(e->BlockEndPos(p));
    EXPECT_EQ(p, (TEditorPos{2, 3}));
}

TEST(MarkCurrentWord, AnEmptyLineOnlyUnmarks)
{
    auto e = MakeEditor({"abc", ""});
    Mark(*e, 1, 1, 1, 3);
    // Marking at an empty line clears the earlier block and marks nothing new.
    e->MarkCurrentWord({2, 1});
    EXPECT_EDITOR_OK(e);
    EXPECT_FALSE(e->BlockMarked());
}

TEST(MarkCurrentLine, ColumnModeEndsAfterTheLinesText)
{
    auto e = MakeEditor({"abc", "defg"});
    e->SetBlockMode(smColumnBlock);
    e->MarkCurrentLine({1, 2});
    EXPECT_EDITOR_OK(e);
    EXPECT_BLOCK(e, 1, 1, 1, 4);
}

TEST(SelectAll, AFullLastLineIsInTheBlockTextWhole)
{
    const std::string z(255, 'z');
    auto e = MakeEditor({"first", z});
    e->SelectAll();
    std::string buffer;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(buffer, length));
    // The block text joins lines with CR LF and ends with a NUL, and it holds all 255 characters
    // of the full last line.
    EXPECT_EQ(buffer, "first\r\n" + z + std::string(1, '\0'));
}

// ---- Case ----------------------------------------------------------------------

TEST(BlockCase, CodePage850UmlautsOverTwoLines)
{
    auto e = MakeEditor({"a\x84" "b", "c\x84" "d"});
    e->Doc().Charset = 0;
    Mark(*e, 1, 2, 2, 3);
    e->BlockToUpperCase();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"a\x8E" "B", "C\x8E" "d"}));
    EXPECT_TRUE(e->Modified());
    e->BlockToLowerCase();
    EXPECT_EQ(Lines(*e), (Text{"a\x84" "b", "c\x84" "d"}));
}

TEST(BlockCase, ColumnBlockConvertsOnlyItsColumns)
{
    auto e = MakeEditor({"abcd", "efgh"});
    // Only columns 2 and 3 of each line change case. The letters outside the rectangle stay lower
    // case.
    Mark(*e, 1, 2, 2, 4, smColumnBlock);
    e->BlockToUpperCase();
    EXPECT_EQ(Lines(*e), (Text{"aBCd", "eFGh"}));
}

TEST(WordCase, CursorJustAfterTheWordConvertsIt)
{
    auto e = MakeEditor({"say hello there"});
    // Column 10 is the blank right after "hello", at columns 5 to 9, which counts as just after
    // the word. The cursor stays at column 10.
    e->SetCursorPos({1, 10});
    e->WordToUpperCase();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"say HELLO there"}));
    EXPECT_EQ(e->CursorCol, 10);
    e->SetCursorPos({1, 4});
    e->WordToUpperCase(); // on the blank after "say": just after that word
    EXPECT_EQ(Lines(*e), (Text{"SAY HELLO there"}));
}

TEST(WordCase, NoWordAtTheCursorConvertsNothing)
{
    auto e = MakeEditor({"a  - b"});
    // Column 4 is a blank between another blank and "-". It is neither in nor right after a word,
    // so nothing changes and nothing is recorded for undo.
    e->SetCursorPos({1, 4});
    e->WordToUpperCase();
    EXPECT_EQ(Lines(*e), (Text{"a  - b"}));
    EXPECT_TRUE(e->UndoList().empty());
}

TEST(ToggleCharCase, LastCharacterAndBeyondTheEnd)
{
    auto e = MakeEditor({"abC"});
    // At column 3, "C" is flipped and the cursor moves to 4. At column 4, past the end, nothing
    // changes and the cursor stays.
    e->SetCursorPos({1, 3});
    e->ToggleCharCase();
    EXPECT_EQ(Lines(*e), (Text{"abc"}));
    EXPECT_EQ(e->CursorCol, 4);
    e->ToggleCharCase();
    EXPECT_EQ(Lines(*e), (Text{"abc"}));
    EXPECT_EQ(e->CursorCol, 4);
    EXPECT_EDITOR_OK(e);
}

TEST(BlockCase, OneUndoStepGivesTheTextBack)
{
    auto e = MakeEditor({"abc", "def"});
    // The block from 1,2 to 2,2 upper-cases "bc" and "d". One Undo restores both lines.
    Mark(*e, 1, 2, 2, 2);
    e->BlockToUpperCase();
    EXPECT_EQ(Lines(*e), (Text{"aBC", "Def"}));
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"abc", "def"}));
}

TEST(WordCase, CursorBeyondTheLineEndRightAfterTheLastWord)
{
    auto e = MakeEditor({"one two"});
    // Column 8 is just past "two". Column 20 is far past the end, so the lower-case call finds no
    // word to convert.
    e->SetCursorPos({1, 8});
    e->WordToUpperCase();
    EXPECT_EQ(Lines(*e), (Text{"one TWO"}));
    e->SetCursorPos({1, 20});
    e->WordToLowerCase(); // not in or just after a word
    EXPECT_EQ(Lines(*e), (Text{"one TWO"}));
    EXPECT_EDITOR_OK(e);
}

TEST(ToggleCharCase, CodePage850AndUndo)
{
    auto e = MakeEditor({"\x84x"});
    e->Doc().Charset = 0;
    // The cursor starts at column 1, on the code page 850 byte. It is converted, and the cursor
    // moves on to column 2.
    e->ToggleCharCase();
    EXPECT_EQ(Lines(*e), (Text{"\x8Ex"}));
    EXPECT_EQ(e->CursorCol, 2);
    EXPECT_TRUE(e->Modified());
    e->Undo();
    EXPECT_EDITOR_OK(e);
    EXPECT_EQ(Lines(*e), (Text{"\x84x"}));
}

} // namespace
