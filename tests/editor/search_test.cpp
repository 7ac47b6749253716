/*
 * Tests the editor's search and replace. A table of cases drives SearchText directly with case,
 * whole-word, origin, direction, block and soft-space-mark choices, and checks where it lands and
 * that the cursor never moves. The later tests drive Find, SearchAgain and Replace through the
 * editor. A scripted modal driver records their messages and answers their confirm dialogs.
 * Together they check cursor placement, undo grouping, code page conversion, overflow skipping,
 * block bounds after replacement and that replace-all stops after each original occurrence.
 */
#include "tests/editor/editor_fixture.h"
#include "tests/support/case_names.h"
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Text = std::vector<std::string>;

// ---- The engine ------------------------------------------------------------------

struct EngineCase {
    // Printed as the case's name and appended to every failure message, so it should be unique
    // within the table.
    const char *name;
    Text lines;
    std::string text;
    TFindOptions options;
    // With foCursor the search starts at the cursor; with foEntireScope the cursor is ignored and
    // the whole scope, or the block when inBlock, is searched.
    TFindOrigin origin;
    bool backward;
    bool inBlock;
    // Read only when inBlock is set; the other rows leave mode and both block bounds defaulted.
    TSelectMode mode;
    TEditorPos blockBegin, blockEnd; // used with inBlock
    TEditorPos cursor;
    // When found is false, at is never compared, so those rows leave it empty.
    bool found;
    TEditorPos at;
    unsigned char mark = 0; // the byte the lines mark soft spaces with (0: none)
};

// An editor whose lines mark soft spaces with a byte of the case's choice, as
// the word-wrap layer's do.
class MarkingEditor : public TEditor {
public:
    using TEditor::TEditor;
    unsigned char Mark = 0;
    // The engine asks this override which byte marks soft spaces, so a case can pick the byte
    // after the editor is built.
    unsigned char LineMarkByte() override { return Mark; }
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const EngineCase &c, std::ostream *out) { *out << c.name; }

// Parameterised over EngineCase; each row of the table below runs FindsTheExpectedPlace once.
class EngineTable : public ::testing::TestWithParam<EngineCase> {};

TEST_P(EngineTable, FindsTheExpectedPlace)
{
    const EngineCase &c = GetParam();
    auto e = MakeEditorOf<MarkingEditor>(c.lines);
    // The cast reaches Mark through the handle MakeEditorOf returns, and the mark must be set
    // before SearchText runs.
    static_cast<MarkingEditor &>(*e).Mark = c.mark;
    if (c.inBlock) {
        // Block mode and bounds are set only for block cases, so the other rows search without any
        // block.
        e->SetBlockMode(c.mode);
        e->MarkBlockBegin(c.blockBegin);
        e->MarkBlockEnd(c.blockEnd);
    }
    e->SetCursorPos(c.cursor);
    // pos is preset and only checked when a match is expected, so a miss need not write it.
    TEditorPos pos{0, 0};
    EXPECT_EQ(e->SearchText(c.text, c.backward, c.origin, c.inBlock, c.options, pos), c.found) << c.name;
    if (c.found) {
        EXPECT_EQ(pos, c.at) << c.name;
    }
    // SearchText only reports a place; moving the cursor is left to Find and Replace.
    EXPECT_EQ(e->CursorPos(), c.cursor) << c.name << ": the engine never moves the cursor";
    EXPECT_EDITOR_OK(e);
}

// Short aliases keep each table row within the line width.
constexpr TFindOptions kCase = foCaseSensitive;
constexpr TFindOptions kWords = foWordsOnly;
const Text kDoc{"The cat sat", "on the mat", "the end"};

INSTANTIATE_TEST_SUITE_P(
    Options, EngineTable,
    ::testing::Values(
        EngineCase{"forward from the start", kDoc, "the", kCase, foEntireScope, false, false, {}, {}, {}, {3, 1},
                   true, {2, 4}},
        EngineCase{"ignoring case", kDoc, "the", 0, foEntireScope, false, false, {}, {}, {}, {3, 1}, true, {1, 1}},
        EngineCase{"backward over everything", kDoc, "the", kCase, foEntireScope, true, false, {}, {}, {}, {1, 1},
                   true, {3, 1}},
        EngineCase{"backward from the cursor", kDoc, "the", kCase, foCursor, true, false, {}, {}, {}, {3, 3}, true,
                   {2, 4}},
        EngineCase{"forward from the cursor", kDoc, "at", kCase, foCursor, false, false, {}, {}, {}, {1, 7}, true,
                   {1, 10}},
        EngineCase{"nothing after the cursor", kDoc, "The", kCase, foCursor, false, false, {}, {}, {}, {1, 3},
                   false, {}},
        EngineCase{"words only", {"this is"}, "is", kWords, foEntireScope, false, false, {}, {}, {}, {1, 1}, true,
                   {1, 6}},
        EngineCase{"words only backward", {"is this"}, "is", kWords, foEntireScope, true, false, {}, {}, {},
                   {1, 1}, true, {1, 1}},
        EngineCase{"words only at line end", {"xis", "an is"}, "is", kWords, foEntireScope, false, false, {}, {},
                   {}, {1, 1}, true, {2, 4}},
        EngineCase{"words and case", {"IS is"}, "is", kWords | kCase, foEntireScope, false, false, {}, {}, {},
                   {1, 1}, true, {1, 4}},
        EngineCase{"stream block excludes text before it", {"abc abc", "abc"}, "abc", kCase, foEntireScope, false,
                   true, smNonInclusiveBlock, {1, 2}, {2, 3}, {1, 1}, true, {1, 5}},
        EngineCase{"stream block excludes text after it", {"abc abc", "abc"}, "abc", kCase, foEntireScope, true,
                   true, smNonInclusiveBlock, {1, 2}, {2, 3}, {1, 1}, true, {1, 5}},
        EngineCase{"column block masks both sides", {"xxab", "abxx", "xabx"}, "ab", kCase, foEntireScope, false,
                   true, smColumnBlock, {1, 2}, {3, 4}, {1, 1}, true, {3, 2}},
        EngineCase{"column block backward", {"xabx", "abxx", "xxab"}, "ab", kCase, foEntireScope, true, true,
                   smColumnBlock, {1, 2}, {3, 4}, {1, 1}, true, {1, 2}},
        EngineCase{"column block from a cursor left of it", {"ab", "ab", "xab"}, "ab", kCase, foCursor, false,
                   true, smColumnBlock, {1, 2}, {3, 4}, {2, 1}, true, {3, 2}},
        EngineCase{"column block from the cursor in it", {"xabab", "xabab"}, "ab", kCase, foCursor, false, true,
                   smColumnBlock, {1, 2}, {2, 6}, {1, 3}, true, {1, 4}},
        EngineCase{"control A", {"a\x01" "b"}, "\x01", kCase, foEntireScope, false, false, {}, {}, {}, {1, 1},
                   true, {1, 2}},
        EngineCase{"control A whole word terminates", {"a\x01" "b", "a\x01" "b"}, "\x01", kWords, foEntireScope,
                   false, false, {}, {}, {}, {1, 1}, false, {}},
        EngineCase{"control A masked outside the block", {"\x01" "ab\x01"}, "\x01", kCase, foEntireScope, false,
                   true, smColumnBlock, {1, 2}, {1, 4}, {1, 1}, false, {}},
        EngineCase{"NUL backward", {std::string("a\0b", 3), "c"}, std::string(1, '\0'), kCase, foEntireScope, true,
                   false, {}, {}, {}, {1, 1}, true, {1, 2}},
        EngineCase{"NUL absent backward terminates", {"abc", "def"}, std::string(1, '\0'), kCase, foEntireScope,
                   true, false, {}, {}, {}, {1, 1}, false, {}},
        EngineCase{"backward ignoring case", kDoc, "THE", 0, foEntireScope, true, false, {}, {}, {}, {1, 1}, true,
                   {3, 1}},
        EngineCase{"backward words ignoring case", {"The theme", "xthe"}, "the", kWords, foEntireScope, true,
                   false, {}, {}, {}, {1, 1}, true, {1, 1}},
        EngineCase{"words only rejects a word going on", {"isx this", "is"}, "is", kWords, foEntireScope, false,
                   false, {}, {}, {}, {1, 1}, true, {2, 1}},
        EngineCase{"words only reads the text left of a column block", {"xab ab"}, "ab", kWords, foEntireScope,
                   false, true, smColumnBlock, {1, 2}, {1, 4}, {1, 1}, false, {}},
        EngineCase{"words only reads the text after a stream block", {"abc abx"}, "ab", kWords, foEntireScope,
                   false, true, smNonInclusiveBlock, {1, 1}, {1, 7}, {1, 1}, false, {}},
        EngineCase{"stream block backward from the cursor in it", {"ab ab ab"}, "ab", kCase, foCursor, true, true,
                   smNonInclusiveBlock, {1, 1}, {1, 9}, {1, 6}, true, {1, 4}},
        EngineCase{"column block backward from the cursor in it", {"xabab", "xabab"}, "ab", kCase, foCursor, true,
                   true, smColumnBlock, {1, 2}, {2, 6}, {2, 4}, true, {2, 2}},
        EngineCase{"column block from the cursor right of it goes on below", {"xabx", "xabx"}, "ab", kCase,
                   foCursor, false, true, smColumnBlock, {1, 2}, {2, 4}, {1, 4}, true, {2, 2}},
        EngineCase{"column block words and case", {"xAB ab", "x ab x", " AB"}, "ab", kWords, foEntireScope,
                   false, true, smColumnBlock, {1, 2}, {3, 5}, {1, 1}, true, {2, 3}},
        EngineCase{"control A backward whole word terminates", {"a\x01" "b", "a\x01" "b"}, "\x01", kWords,
                   foEntireScope, true, false, {}, {}, {}, {1, 1}, false, {}},
        EngineCase{"control A beside blanks is a whole word", {"a\x01" "b", " \x01 "}, "\x01", kWords,
                   foEntireScope, false, false, {}, {}, {}, {1, 1}, true, {2, 2}},
        EngineCase{"NUL whole word forward terminates", {std::string("a\0b", 3)}, std::string(1, '\0'), kWords,
                   foEntireScope, false, false, {}, {}, {}, {1, 1}, false, {}},
        EngineCase{"NUL inside the search text", {std::string("xa\0b", 4)}, std::string("a\0b", 3), kCase,
                   foEntireScope, false, false, {}, {}, {}, {1, 1}, true, {1, 2}},
        EngineCase{"text longer than the line", {"ab"}, "abc", 0, foEntireScope, false, false, {}, {}, {}, {1, 1},
                   false, {}},
        // A soft space is no text: its byte never matches, whichever byte
        // marks it, and the same byte typed as the search text is a letter
        // the text does not hold.
        EngineCase{"the degree sign is no soft space", {"\xB0\xB0" "a 25\xB0"}, "\xB0", kCase, foEntireScope, false,
                   false, {}, {}, {}, {1, 1}, false, {}, 0xB0},
        EngineCase{"a blank is no soft space", {"\xB0\xB0" "a b"}, " ", kCase, foEntireScope, false, false, {}, {},
                   {}, {1, 1}, true, {1, 4}, 0xB0},
        EngineCase{"a moved mark never matches", {"\x98\x98\x98" "x"}, "\x98", 0, foEntireScope, false, false, {},
                   {}, {}, {1, 1}, false, {}, 0x98},
        EngineCase{"a moved mark never matches backward", {"a\x98" "b", "\x98\x98" "c"}, "\x98", kCase,
                   foEntireScope, true, false, {}, {}, {}, {1, 1}, false, {}, 0x98},
        EngineCase{"a text across a soft space", {"ab\x98" "cd", "b\x98" "c"}, "b\x98" "c", kCase, foEntireScope,
                   false, false, {}, {}, {}, {1, 1}, false, {}, 0x98},
        EngineCase{"a mark of text bytes", {"x!!y", "z!"}, "!", kCase, foEntireScope, false, false, {}, {}, {},
                   {1, 1}, false, {}, '!'},
        EngineCase{"a mark folded to a letter", {"\xE4x", "\xC4"}, "\xC4", 0, foEntireScope, false, false, {}, {}, {},
                   {1, 1}, true, {2, 1}, 0xE4},
        EngineCase{"a soft space before a whole word", {"\xE4\xE4" "Indented"}, "indented", kWords, foEntireScope,
                   false, false, {}, {}, {}, {1, 1}, true, {1, 3}, 0xE4},
        EngineCase{"a soft space after a whole word", {"go\xE4" "on"}, "go", kWords | kCase, foEntireScope, true,
                   false, {}, {}, {}, {1, 1}, true, {1, 1}, 0xE4}),
    CaseName());

// In code page 850, byte 0x8E is an upper-case and 0x84 a lower-case a with diaeresis. They match
// only when case is ignored.
TEST(SearchEngine, CodePage850IgnoresCaseOfUmlauts)
{
    auto e = MakeEditor({"abc", "GR\x8E" "N"});
    e->Doc().Charset = 0;
    TEditorPos pos;
    ASSERT_TRUE(e->SearchText("gr\x84n", false, foEntireScope, false, 0, pos));
    EXPECT_EQ(pos, (TEditorPos{2, 1}));
    EXPECT_FALSE(e->SearchText("gr\x84n", false, foEntireScope, false, foCaseSensitive, pos));
}

// An empty search text reports no match, not a match at the start.
TEST(SearchEngine, AnEmptyTextFindsNothing)
{
    auto e = MakeEditor({"abc"});
    TEditorPos pos;
    EXPECT_FALSE(e->SearchText("", false, foEntireScope, false, 0, pos));
}

// ---- Find and search again ---------------------------------------------------------

TEST(Find, ForwardTwiceFindsTheFirstThenTheSecond)
{
    // Captures message boxes and dialogs instead of showing them, so each test can count and read
    // them.
    ScriptedModalDriver modal;
    auto e = MakeEditor({"one word", "two word"});
    // A forward find leaves the cursor just after the match: "word" fills columns 5 to 8 of "one
    // word", so the cursor goes to 9 and SearchMatch ends at 9, past its last character.
    ASSERT_TRUE(e->Find(false, "word", fdForward, foCursor, fsGlobal, 0));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 9}));
    EXPECT_EQ(e->SearchMatch.Begin.Line, e->FirstLine());
    EXPECT_EQ(e->SearchMatch.Begin.Col, 5);
    EXPECT_EQ(e->SearchMatch.End.Col, 9);
    ASSERT_TRUE(e->Find(false, "word", fdForward, foCursor, fsGlobal, 0));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 9}));
    EXPECT_EQ(e->LastFindAction, faFind);
    // The third find has nothing left after {2, 9}; it fails and reports one message.
    EXPECT_FALSE(e->Find(false, "word", fdForward, foCursor, fsGlobal, 0));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("Search string word not found."));
    EXPECT_EDITOR_OK(e);
}

// Backward from {2, 3}: "ab" at {2, 1} ends before the cursor, and a backward find leaves the
// cursor at the match's start. Then come {1, 4} and {1, 1}. The fourth search fails, leaves the
// cursor and shows the only message.
TEST(Find, SearchAgainWalksBackwardToTheStart)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"ab ab", "ab"});
    e->SetCursorPos({2, 3});
    e->FindState.FindText = "ab";
    e->FindState.Direction = fdBackward;
    ASSERT_TRUE(e->Find(true, "ab", fdBackward, foCursor, fsGlobal, 0));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 1}));
    e->SearchAgain();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 4}));
    e->SearchAgain();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    e->SearchAgain();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    EXPECT_EQ(modal.messages.size(), 1u);
}

// Two finds that only move the cursor merge into a single undo entry tagged ugCursorMove.
TEST(Find, CursorMovesAreOneUndoStep)
{
    auto e = MakeEditor({"x y x y x"});
    e->Find(false, "x", fdForward, foCursor, fsGlobal, 0);
    e->Find(false, "x", fdForward, foCursor, fsGlobal, 0);
    EXPECT_EQ(e->UndoList().size(), 1u);
    EXPECT_EQ(e->UndoTag(), ugCursorMove);
}

TEST(Find, TextTheCodePageCannotHoldIsRefused)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"a b"});
    e->Doc().Charset = 0;
    // U+2018 exists in code page 1252 but not in code page 850.
    EXPECT_FALSE(e->Find(true, "\xE2\x80\x98", fdForward, foEntireScope, fsGlobal, 0));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains(QStringLiteral("character set")));
    // A refused text leaves the cursor where it was.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
}

TEST(Find, UmlautFromTheDialogIsConvertedToTheDocumentCodePage)
{
    auto e = MakeEditor({"x", "gr\x81n"}); // u with diaeresis in code page 850
    e->Doc().Charset = 0;
    // The UTF-8 u with diaeresis is converted to byte 0x81 before searching, so the four-byte line
    // "gr\x81n" matches and the cursor goes to column 5.
    ASSERT_TRUE(e->Find(true, "gr\xC3\xBCn", fdForward, foEntireScope, fsGlobal, foCaseSensitive));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 5}));
}

// ---- Replace ---------------------------------------------------------------------------

TEST(Replace, AllDoublesEveryOccurrenceOnceAndUndoesInOneStep)
{
    // Seven a's (four in "a banana", three in "aaa") are each replaced once. The inserted "aa" is
    // not searched again, and the empty line is passed over.
    auto e = MakeEditor({"a banana", "", "aaa"});
    ASSERT_TRUE(e->Replace("a", "aa", fdForward, foEntireScope, fsGlobal, foCaseSensitive, false, true));
    EXPECT_EQ(Lines(*e), (Text{"aa baanaanaa", "", "aaaaaa"}));
    EXPECT_EQ(e->ReplaceCount, 7);
    EXPECT_EQ(e->LastFindAction, faReplace);
    EXPECT_EDITOR_OK(e);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"a banana", "", "aaa"}));
    EXPECT_EDITOR_OK(e);
}

TEST(Replace, AllBackwardWithWholeWords)
{
    auto e = MakeEditor({"the theme the", "other the"});
    e->SetCursorPos({2, 10});
    ASSERT_TRUE(e->Replace("the", "a", fdBackward, foCursor, fsGlobal, foCaseSensitive | foWordsOnly, false, true));
    EXPECT_EQ(Lines(*e), (Text{"a theme a", "other a"}));
    EXPECT_EQ(e->ReplaceCount, 3);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"the theme the", "other the"}));
}

// The middle line is 253 characters; turning its "ab" into "abcdefgh" adds six. That occurrence is
// left, counted in ReplaceSkipped, beeped once and reported once, while the other two are
// replaced.
TEST(Replace, AnOccurrenceThatWouldOverflowIsLeftAndCounted)
{
    ScriptedModalDriver modal;
    BeepCounter beeps;
    const std::string full = std::string(250, 'x') + " ab";
    auto e = MakeEditor({"ab", full, "ab"});
    ASSERT_TRUE(e->Replace("ab", "abcdefgh", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"abcdefgh", full, "abcdefgh"}));
    EXPECT_EQ(e->ReplaceCount, 2);
    EXPECT_EQ(e->ReplaceSkipped, 1);
    EXPECT_EQ(beeps.count, 1);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "1 not replaced: Line would be too long.");
    EXPECT_EDITOR_OK(e);
}

// The 254-character line grows to 255. The cursor, which would follow the match at column 256,
// must stay at or below 255.
TEST(Replace, NearColumn255EndsAndKeepsTheCursorInRange)
{
    const std::string line = std::string(253, 'x') + "a";
    auto e = MakeEditor({line});
    ASSERT_TRUE(e->Replace("a", "ba", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{std::string(253, 'x') + "ba"}));
    EXPECT_LE(e->CursorCol, 255);
    EXPECT_EDITOR_OK(e);
}

TEST(Replace, ConfirmAnswersYesNoCancel)
{
    ScriptedModalDriver modal;
    for (int answer : {int(mrYes), int(mrNo), int(mrCancel)})
        modal.dialogAnswers.push_back([answer](QDialog &) { return answer; });
    auto e = MakeEditor({"x x x x"});
    ASSERT_TRUE(e->Replace("x", "y", fdForward, foEntireScope, fsGlobal, 0, true, true));
    EXPECT_EQ(modal.dialogs.size(), 3u);
    EXPECT_EQ(Lines(*e), (Text{"y x x x"}));
    // Cancel left the third occurrence standing, and its match shown.
    EXPECT_EQ(e->SearchMatch.Begin.Col, 5);
    // The third x sits at column 5 of "y x x x", so its match starts there and the cursor is just
    // after it, at column 6.
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 6}));
    EXPECT_EDITOR_OK(e);
    e->Undo();
    e->Undo();
    // Two Undo calls return the line to its text before the confirmed replacement.
    EXPECT_EQ(Lines(*e), (Text{"x x x x"}));
}

TEST(Replace, NothingFoundShowsTheMessageOnce)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"abc"});
    // Even when Replace finds nothing, exactly one not-found message is shown.
    EXPECT_FALSE(e->Replace("zz", "y", fdForward, foEntireScope, fsGlobal, 0, false, true));
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, QStringLiteral("Search string zz not found."));
}

TEST(Replace, UnmappableTextIsRefusedBeforeAnythingChanges)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"a b c"});
    e->Doc().Charset = 0;
    // The search text and the replacement are each checked against the code page. Each refusal
    // gives one message and leaves the line unchanged.
    EXPECT_FALSE(e->Replace("\xE2\x80\x98", "x", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_FALSE(e->Replace(" ", "\xE2\x80\x98", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"a b c"}));
    EXPECT_EQ(modal.messages.size(), 2u);
}

TEST(Replace, ReadOnlyDocumentIsLeftAlone)
{
    auto e = MakeEditor({"abc"});
    e->SetReadOnly(true);
    // On a read-only document Replace returns false and the text stays.
    EXPECT_FALSE(e->Replace("b", "x", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"abc"}));
}

// The block "ab ab ab" ends at column 9. Its three "ab" each grow by two, so the end moves to 15,
// while the fourth "ab" outside the block stays.
TEST(Replace, InABlockItsEndFollowsTheChangedLength)
{
    auto e = MakeEditor({"ab ab ab ab"});
    e->MarkBlockBegin({1, 1});
    e->MarkBlockEnd({1, 9}); // "ab ab ab"
    ASSERT_TRUE(e->Replace("ab", "abab", fdForward, foEntireScope, fsSelection, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"abab abab abab ab"}));
    EXPECT_EQ(e->Block().End.Col, 15);
    EXPECT_EDITOR_OK(e);
}

// The block after a replacement on one of its lines: a stream block keeps
// covering the same text, a column block keeps its columns.
struct BlockAfterReplaceCase {
    const char *name;
    TSelectMode mode;
    TFindScope scope;
    std::string find, replacement;
    TEditorPos blockBegin, blockEnd;
    std::string line;
    // Expected block columns after the replacement; after Undo the original blockBegin and
    // blockEnd columns must come back.
    int beginCol, endCol;
};

void PrintTo(const BlockAfterReplaceCase &c, std::ostream *os) { *os << c.name; }

class BlockAfterReplace : public ::testing::TestWithParam<BlockAfterReplaceCase> {};

// Each row replaces on the single line "ab cd ab ef ab", then checks that Undo restores both the
// text and the block columns.
TEST_P(BlockAfterReplace, BlockBoundsFollowTheText)
{
    const BlockAfterReplaceCase &c = GetParam();
    auto e = MakeEditor({"ab cd ab ef ab"});
    e->SetBlockMode(c.mode);
    e->MarkBlockBegin(c.blockBegin);
    e->MarkBlockEnd(c.blockEnd);
    ASSERT_TRUE(e->Replace(c.find, c.replacement, fdForward, foEntireScope, c.scope, foCaseSensitive, false, true));
    EXPECT_EQ(Lines(*e), (Text{c.line})) << c.name;
    EXPECT_EQ(e->Block().Begin.Col, c.beginCol) << c.name;
    EXPECT_EQ(e->Block().End.Col, c.endCol) << c.name;
    EXPECT_EDITOR_OK(e);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"ab cd ab ef ab"})) << c.name;
    EXPECT_EQ(e->Block().Begin.Col, c.blockBegin.Col) << c.name;
    EXPECT_EQ(e->Block().End.Col, c.blockEnd.Col) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Replace, BlockAfterReplace,
    ::testing::Values(
        // The block is "cd ab" (columns 4 to 8).
        BlockAfterReplaceCase{"global growing", smNonInclusiveBlock, fsGlobal, "ab", "abab", {1, 4}, {1, 9},
                              "abab cd abab ef abab", 6, 13},
        BlockAfterReplaceCase{"global shrinking", smNonInclusiveBlock, fsGlobal, "ab", "", {1, 4}, {1, 9},
                              " cd  ef", 2, 5},
        BlockAfterReplaceCase{"in the block growing", smNonInclusiveBlock, fsSelection, "ab", "abab", {1, 4},
                              {1, 9}, "ab cd abab ef ab", 4, 11},
        BlockAfterReplaceCase{"in the block shrinking", smNonInclusiveBlock, fsSelection, "ab", "x", {1, 4},
                              {1, 9}, "ab cd x ef ab", 4, 8},
        BlockAfterReplaceCase{"column block keeps its columns", smColumnBlock, fsGlobal, "ab", "abab", {1, 4},
                              {1, 9}, "abab cd abab ef abab", 4, 9}),
    CaseName());

// After shrinking, the block ends at 6 and covers "x x x", so the remaining "ab" at column 7 lies
// outside it. The second Replace finds nothing.
TEST(Replace, InAShrunkenBlockTheScopeDoesNotDrift)
{
    ScriptedModalDriver modal;
    auto e = MakeEditor({"ab ab ab ab"});
    e->MarkBlockBegin({1, 1});
    e->MarkBlockEnd({1, 9}); // "ab ab ab"
    ASSERT_TRUE(e->Replace("ab", "x", fdForward, foEntireScope, fsSelection, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"x x x ab"}));
    EXPECT_EQ(e->Block().End.Col, 6);
    EXPECT_FALSE(e->Replace("ab", "y", fdForward, foEntireScope, fsSelection, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"x x x ab"}));
}

TEST(Replace, AllFromTheCursorLeavesEarlierTextAndUndoesInOneStep)
{
    auto e = MakeEditor({"a", "b a", "a"});
    e->SetCursorPos({2, 1});
    ASSERT_TRUE(e->Replace("a", "c", fdForward, foCursor, fsGlobal, 0, false, true));
    EXPECT_EQ(Lines(*e), (Text{"a", "b c", "c"}));
    EXPECT_EQ(e->ReplaceCount, 2);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"a", "b a", "a"}));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 1}));
    EXPECT_EDITOR_OK(e);
}

struct TerminationCase {
    const char *name;
    Text lines;
    std::string find, replacement;
    TFindDirection direction;
    Text expected;
    // Expected number of replacements; each original occurrence counts once, whatever the
    // replacement holds.
    int count;
};

void PrintTo(const TerminationCase &c, std::ostream *os) { *os << c.name; }

class ReplaceAllTerminates : public ::testing::TestWithParam<TerminationCase> {};

TEST_P(ReplaceAllTerminates, ReplacesEachOccurrenceOnce)
{
    const TerminationCase &c = GetParam();
    auto e = MakeEditor(c.lines);
    if (c.direction == fdBackward)
        e->SetCursorPos({int32_t(c.lines.size()), int32_t(c.lines.back().size()) + 1});
    ASSERT_TRUE(e->Replace(c.find, c.replacement, c.direction, foEntireScope, fsGlobal, foCaseSensitive, false,
                           true));
    EXPECT_EQ(Lines(*e), c.expected) << c.name;
    EXPECT_EQ(e->ReplaceCount, c.count) << c.name;
    EXPECT_EDITOR_OK(e);
}

// "deleting" traced: "aaaa" gives two non-overlapping "aa" and "xaax" one, so 3. In "the same
// text", replacing "ab" by "ab" still stops after 2.
INSTANTIATE_TEST_SUITE_P(
    Replace, ReplaceAllTerminates,
    ::testing::Values(
        TerminationCase{"growing backward", {"a banana", "aa"}, "a", "aa", fdBackward,
                        {"aa baanaanaa", "aaaa"}, 6},
        TerminationCase{"the same text", {"abab"}, "ab", "ab", fdForward, {"abab"}, 2},
        TerminationCase{"deleting", {"aaaa", "xaax"}, "aa", "", fdForward, {"", "xx"}, 3},
        TerminationCase{"control A to NUL", {"\x01\x01"}, "\x01", std::string(1, '\0'), fdForward,
                        {std::string(2, '\0')}, 2},
        TerminationCase{"NUL to NUL NUL backward", {std::string("a\0", 2)}, std::string(1, '\0'),
                        std::string(2, '\0'), fdBackward, {std::string("a\0\0", 3)}, 1}),
    CaseName());

TEST(Replace, CancelAtTheFirstQuestionKeepsTheMatchAndChangesNothing)
{
    ScriptedModalDriver modal;
    modal.dialogAnswers.push_back([](QDialog &) { return int(mrCancel); });
    auto e = MakeEditor({"one x two x"});
    // A cancelled confirm still returns true but leaves the text unmodified and ReplaceCount at
    // zero. The x at column 5 stays shown, with the cursor at 6.
    EXPECT_TRUE(e->Replace("x", "y", fdForward, foEntireScope, fsGlobal, 0, true, true));
    EXPECT_EQ(modal.dialogs.size(), 1u);
    EXPECT_EQ(Lines(*e), (Text{"one x two x"}));
    EXPECT_EQ(e->SearchMatch.Begin.Col, 5);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 6}));
    EXPECT_FALSE(e->Modified());
    EXPECT_EQ(e->ReplaceCount, 0);
}

TEST(Replace, ConfirmedReplaceAllIsOneUndoStepPerReplacement)
{
    ScriptedModalDriver modal;
    for (int i = 0; i < 3; ++i)
        modal.dialogAnswers.push_back([](QDialog &) { return int(mrYes); });
    auto e = MakeEditor({"x x", "x"});
    // Each confirmed replacement is its own undo step, so one Undo restores only the last x.
    ASSERT_TRUE(e->Replace("x", "yy", fdForward, foEntireScope, fsGlobal, 0, true, true));
    EXPECT_EQ(Lines(*e), (Text{"yy yy", "yy"}));
    EXPECT_EQ(e->ReplaceCount, 3);
    e->Undo();
    EXPECT_EQ(Lines(*e), (Text{"yy yy", "x"}));
    EXPECT_EDITOR_OK(e);
}

// A layer that decodes "#nnn" into the character with that code.
class NumberDecodingEditor : public TEditor {
public:
    using TEditor::TEditor;
    // Replaces the first '#' and the three characters after it with the byte whose decimal code
    // they give, modulo 256, e.g. "#129" becomes 0x81. Shorter tails are left alone.
    void DecodeCaretNotation(std::string &Text) override
    {
        const size_t at = Text.find('#');
        if (at != std::string::npos && Text.size() >= at + 4)
            Text.replace(at, 4, 1, char(std::stoi(Text.substr(at + 1, 3)) % 256));
    }
};

TEST(Replace, NumberNotationGivesTheDocumentsOwnCode)
{
    ScriptedModalDriver modal;
    // Built by hand instead of MakeEditor so that the decoding subclass is used. The view size and
    // the flushed work line prepare it before its first line is written directly.
    EditorPtr e(makeComponent<NumberDecodingEditor>(nullptr));
    e->VisibleRows = 20;
    e->VisibleCols = 80;
    e->FlushWorkLine();
    e->FirstLine()->Text = "gr\x81n gruen";
    e->Doc().Charset = 0;
    // The decoded 0x81 is the document's own code and is not converted; it matches column 3,
    // leaving the cursor at 4. An empty message list shows no character-set refusal.
    ASSERT_TRUE(e->Find(true, "#129", fdForward, foEntireScope, fsGlobal, foCaseSensitive));
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 4}));
    ASSERT_TRUE(e->Replace("ue", "#129", fdForward, foEntireScope, fsGlobal, foCaseSensitive, false, true));
    EXPECT_EQ(Lines(*e), (Text{"gr\x81n gr\x81n"}));
    EXPECT_TRUE(modal.messages.empty());
}

TEST(Replace, SearchAgainRepeatsTheReplacement)
{
    auto e = MakeEditor({"a a a"});
    e->ReplaceState.FindText = "a";
    e->ReplaceState.ReplaceText = "b";
    // With the last argument false only the first occurrence is replaced. SearchAgain then repeats
    // the replacement from ReplaceState on the next one.
    ASSERT_TRUE(e->Replace("a", "b", fdForward, foCursor, fsGlobal, 0, false, false));
    EXPECT_EQ(Lines(*e), (Text{"b a a"}));
    e->SearchAgain();
    EXPECT_EQ(Lines(*e), (Text{"b b a"}));
}

} // namespace
