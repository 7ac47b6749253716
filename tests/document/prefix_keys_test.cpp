// The WordStar map of the general editor under real Qt key events: the
// prefix states and their texts, what reaches the map below and the hooks of
// later layers, the jump back, and Backspace beside a marked block.
#include "general_fixture.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// One row of the key table: the keys are pressed on a fresh editor, then the calls, the pending
// prefix, the shown text and HelpPrefix are compared with these fields.
struct PrefixKeyCase {
    std::string name;
    // Keys as PressKeys reads them, separated by blanks; going by the case names, "^" is Ctrl,
    // "^+K" is Ctrl+Shift+K, a capital letter is Shift with that letter, and "A+" and "S+" add Alt
    // and Shift to an arrow.
    std::string keys;
    Calls calls;            // what the map below and the hooks recorded
    int32_t pendingPrefix;  // the prefix state after the keys
    std::string prefixText; // shown prefix text ("" when none is shown)
    // In every row of the table this equals pendingPrefix: a lone prefix key sets both to the same
    // value, and a completed command clears both to 0.
    int32_t helpPrefix;
};

// gtest prints a parameter through this operator, so a failure names the case rather than dumping
// its fields.
std::ostream &operator<<(std::ostream &out, const PrefixKeyCase &c) { return out << c.name; }

class KeySequence : public ::testing::TestWithParam<PrefixKeyCase> {};

TEST_P(KeySequence, ReachesTheRightCommand)
{
    const PrefixKeyCase &c = GetParam();
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"alpha beta gamma", "second line", "third"});
    PressKeys(editor.get(), c.keys);
    EXPECT_EQ(editor->Calls, c.calls);
    EXPECT_EQ(editor->PendingPrefix, c.pendingPrefix);
    // A prefix text that exists but is hidden counts as "", so a completed command must both clear
    // the text and hide it.
    EXPECT_EQ(editor->PrefixShown ? editor->PrefixText : std::string(), c.prefixText);
    EXPECT_EQ(editor->HelpPrefix, c.helpPrefix);
    EXPECT_EQ(Line(*editor, 1), "alpha beta gamma") << "no key may type text";
}

// The first four rows press a prefix alone and expect it to stay pending with its "Ctrl-X..." text
// shown; every later row completes a command and expects state 0 and no text.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequence,
    ::testing::Values(
        PrefixKeyCase{"CtrlK", "^K", {}, 8704, "Ctrl-K...", 8704},
        PrefixKeyCase{"CtrlQ", "^Q", {}, 16896, "Ctrl-Q...", 16896},
        PrefixKeyCase{"CtrlO", "^O", {}, 33280, "Ctrl-O...", 33280},
        PrefixKeyCase{"CtrlP", "^P", {}, 131584, "Ctrl-P...", 131584},
        PrefixKeyCase{"CtrlKThenLetter", "^K b", {"MarkBlockBegin"}, 0, "", 0},
        PrefixKeyCase{"CtrlKThenCtrlLetter", "^K ^B", {"MarkBlockBegin"}, 0, "", 0},
        // The Shift+B key itself goes below with the prefix it came with, so
        // that the B it types completes ^KB.
        PrefixKeyCase{"CtrlKThenShiftLetter", "^K B", {"MarkBlockBegin"}, 0, "", 0},
        PrefixKeyCase{"CtrlShiftKActsAsCtrlK", "^+K b", {"MarkBlockBegin"}, 0, "", 0},
        PrefixKeyCase{"CtrlUIsUndeleteNotAPrefix", "^U", {"Undelete"}, 0, "", 0},
        PrefixKeyCase{"CtrlYDeletesTheLine", "^Y", {"DeleteLine"}, 0, "", 0},
        PrefixKeyCase{"CtrlQTDeletesToTheSentenceEnd", "^Q t", {"DeleteToSentenceEnd"}, 0, "", 0},
        PrefixKeyCase{"CtrlQWOpensAView", "^Q w", {"OpenAdditionalWindow"}, 0, "", 0},
        PrefixKeyCase{"CtrlOFLocates", "^O f", {"ShowLocateDialog"}, 0, "", 0},
        PrefixKeyCase{"CtrlKQClosesTheWindow", "^K q", {"CloseWindow"}, 0, "", 0},
        PrefixKeyCase{"CtrlAltArrowsDrawSingleLines", "^A+Left ^A+Up ^A+Right ^A+Down",
                {"BoxDraw(37,single)", "BoxDraw(38,single)", "BoxDraw(39,single)", "BoxDraw(40,single)"}, 0, "",
                0},
        PrefixKeyCase{"AltShiftArrowsDrawDoubleLines", "A+S+Left A+S+Up A+S+Right A+S+Down",
                {"BoxDraw(37,double)", "BoxDraw(38,double)", "BoxDraw(39,double)", "BoxDraw(40,double)"}, 0, "",
                0},
        // Codes of the table below that this layer leaves alone.
        PrefixKeyCase{"CtrlQCGoesBelow", "^Q c", {"CursorTextEnd"}, 0, "", 0},
        PrefixKeyCase{"CtrlKThenDigitSetsAMarker", "^K 3", {"SetMarker"}, 0, "", 0},
        PrefixKeyCase{"CtrlKThenCtrlQIsCtrlKQ", "^K ^Q", {"CloseWindow"}, 0, "", 0}),
    CaseName());

// Ctrl+P commands go to the layers above as codes in ExtraCodes; the lower-case x arrives as 'X'
// in that code. Once ExtraTakes names the ^KB code, pressing ^K b records only "Extra" and never
// reaches MarkBlockBegin.
TEST(PrefixKeys, CtrlPCommandsAreOfferedToTheLayersAbove)
{
    auto editor = MakeGeneralEditor();
    PressKeys(editor.get(), "^P x");
    ASSERT_FALSE(editor->ExtraCodes.empty());
    EXPECT_EQ(editor->ExtraCodes.back(), pfCtrlP | 512 | 'X');
    editor->ExtraTakes = pfCtrlK | 'B';
    // Cleared so that only the calls of the ^K b that follows are compared.
    editor->Calls.clear();
    PressKeys(editor.get(), "^K b");
    EXPECT_EQ(editor->Calls, Calls{"Extra"}) << "a command above replaces the one below";
}

TEST(PrefixKeys, CtrlOrShiftAloneKeepThePrefix)
{
    auto editor = MakeGeneralEditor();
    PressKeys(editor.get(), "^K");
    // Both codes are fed straight to KeyPressed while ^K is pending, and after each one pfCtrlK
    // must still be pending, so the b that follows still completes ^KB.
    for (TCommandCode alone : {529, 1024}) {
        // A local copy is passed, so the failure message still prints the code from the list
        // whatever KeyPressed does with its argument.
        TCommandCode key = alone;
        editor->KeyPressed(key, 1);
        EXPECT_EQ(editor->PendingPrefix, pfCtrlK) << alone;
    }
    PressKeys(editor.get(), "b");
    EXPECT_EQ(editor->Calls, Calls{"MarkBlockBegin"});
}

TEST(PrefixKeys, TheNextKeyHidesThePrefixText)
{
    auto editor = MakeGeneralEditor();
    PressKeys(editor.get(), "^Q");
    EXPECT_TRUE(editor->PrefixShown);
    PressKeys(editor.get(), "d");
    EXPECT_FALSE(editor->PrefixShown);
}

// Each of ^KB, ^KK, ^KL and ^KE must turn WordStar marking on by itself, which is why the flag is
// reset before each one; it also makes blocks persistent and stops the mouse from marking. ^KH and
// ^KY must turn the flag off.
TEST(PrefixKeys, BlockKeysSwitchWordStarMarking)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"one two three"});
    for (const char *keys : {"^K b", "^K k", "^K l", "^K e"}) {
        editor->WsBlockMarking = false;
        PressKeys(editor.get(), keys);
        EXPECT_TRUE(editor->WsBlockMarking) << keys;
        EXPECT_TRUE(editor->PersistentBlocks()) << keys;
        EXPECT_FALSE(editor->MouseMarksBlock()) << keys;
    }
    for (const char *keys : {"^K h", "^K y"}) {
        editor->WsBlockMarking = true;
        PressKeys(editor.get(), keys);
        EXPECT_FALSE(editor->WsBlockMarking) << keys;
    }
}

// The cursor starts at column 1 and three ^D move it to column 4, so End.Col 4 shows that ^KE set
// the block end at the cursor.
TEST(PrefixKeys, CtrlKEMarksTheBlockEndAtTheCursor)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"one two three"});
    PressKeys(editor.get(), "^K b ^D ^D ^D ^K e");
    ASSERT_TRUE(editor->BlockMarked());
    EXPECT_EQ(editor->GetBlock().End.Col, 4);
    EXPECT_EQ(Line(*editor, 1), "one two three") << "^KE is no case command here";
}

// Backspace with the cursor inside a marked block: the block goes unless it
// was marked with WordStar keys (or only Ctrl+Del may delete blocks).
struct BackspaceCase {
    std::string name;
    bool wordStarMarked;
    bool onlyCtrlDel;
    std::string key;
    std::string after;
};
std::ostream &operator<<(std::ostream &out, const BackspaceCase &c) { return out << c.name; }
class BackspaceInBlock : public ::testing::TestWithParam<BackspaceCase> {};

// Trace on "abcdefgh": the block runs from column 3 to column 6 (c, d, e) and the cursor sits at
// column 5. A mouse-marked block is removed whole, leaving "abfgh". A WordStar-marked block stays:
// BS removes d ("abcefgh") and DEL removes e ("abcdfgh").
TEST_P(BackspaceInBlock, FollowsTheMarkingRule)
{
    const BackspaceCase &c = GetParam();
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"abcdefgh"});
    editor->SetCursorPos(MakePosition(1, 3));
    if (c.wordStarMarked) {
        // ^KB at column 3, then three ^D to column 6, then ^KK gives the same range as the mouse
        // branch, but marked with WordStar keys.
        PressKeys(editor.get(), "^K b ^D ^D ^D ^K k");
    } else {
        editor->SetBlockBeginAt(editor->CursorLine, 3);
        editor->SetBlockEndAt(editor->CursorLine, 6);
        // The begin and end are set directly, so this block is marked without any WordStar key.
        editor->SetBlockFlags();
    }
    editor->OnlyCtrlDelDeletesBlock = c.onlyCtrlDel;
    // The cursor is moved inside the block only after marking, so the key always acts from column
    // 5.
    editor->SetCursorPos(MakePosition(1, 5));
    ASSERT_TRUE(editor->BlockMarked());
    PressKeys(editor.get(), c.key);
    EXPECT_EQ(Line(*editor, 1), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackspaceInBlock,
    ::testing::Values(BackspaceCase{"MouseMarkedBackspace", false, false, "BS", "abfgh"},
                      BackspaceCase{"MouseMarkedDelete", false, false, "DEL", "abfgh"},
                      BackspaceCase{"WordStarMarkedBackspace", true, false, "BS", "abcefgh"},
                      BackspaceCase{"WordStarMarkedDelete", true, false, "DEL", "abcdfgh"},
                      BackspaceCase{"OnlyCtrlDelOption", false, true, "BS", "abcefgh"}),
    CaseName());

// "fourth" has six characters, so ^QC lands on (4,7), just after them. Each ^QP then goes back to
// where the cursor was before the last jump, so repeated presses alternate between (2,3) and
// (4,7).
TEST(JumpBack, CtrlQPTwiceReturnsToTheStart)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"first", "second", "third line", "fourth"});
    editor->SetCursorPos(MakePosition(2, 3));
    PressKeys(editor.get(), "^Q c");
    const TEditorPos end = editor->CursorPos();
    EXPECT_EQ(end, MakePosition(4, 7));
    PressKeys(editor.get(), "^Q p");
    EXPECT_EQ(editor->CursorPos(), MakePosition(2, 3));
    PressKeys(editor.get(), "^Q p");
    EXPECT_EQ(editor->CursorPos(), end);
    PressKeys(editor.get(), "^Q p");
    EXPECT_EQ(editor->CursorPos(), MakePosition(2, 3));
}

TEST(JumpBack, PrefixKeysDoNotMoveTheJumpBackPosition)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"first", "second", "third line", "fourth"});
    PressKeys(editor.get(), "^Q c");
    // ^QC from (1,1) stored (1,1) as the jump-back position. No prefix key alone may replace it,
    // and PendingPrefix is cleared after each one so that the next prefix starts from no state.
    for (const char *prefix : {"^K", "^O", "^P", "^Q"}) {
        PressKeys(editor.get(), prefix);
        EXPECT_EQ(editor->JumpBackPos, MakePosition(1, 1)) << prefix;
        editor->PendingPrefix = 0;
    }
    // Ctrl+Shift+Q and Shift+P: the Shift key of the letter moves nothing.
    PressKeys(editor.get(), "^+Q P");
    // Ctrl+Shift+Q followed by Shift+P is read as ^QP and jumps back to (1,1). The ^QP after it
    // returns to the text end.
    EXPECT_EQ(editor->CursorPos(), MakePosition(1, 1));
    PressKeys(editor.get(), "^Q p");
    EXPECT_EQ(editor->CursorPos(), MakePosition(4, 7));
}

// "one" ends a paragraph at first. ^OW makes that end soft, so the next line joins it into "one
// two", and a single Undo restores both lines and the hard end.
TEST(Toggles, CtrlOWMakesTheEndSoftSoTheParagraphJoinsAndUndoSplitsItAgain)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"one", "two"});
    ASSERT_TRUE(editor->IsParagraphEnd(editor->FirstLine()));
    PressKeys(editor.get(), "^O w");
    EXPECT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(Line(*editor, 1), "one two");
    EXPECT_TRUE(editor->Modified());
    editor->Undo();
    ASSERT_EQ(editor->LineCount(), 2);
    EXPECT_EQ(Line(*editor, 1), "one");
    EXPECT_TRUE(editor->IsParagraphEnd(editor->FirstLine()));
}

TEST(Toggles, CtrlOWMakesASoftEndHard)
{
    auto editor = MakeGeneralEditor();
    // Here the end is already soft, and ^OW turns it hard; "one " keeps its trailing blank and the
    // row count stays at two.
    setRows(*editor, {Soft("one "), Hard("two")});
    PressKeys(editor.get(), "^O w");
    EXPECT_EQ(rows(*editor), (std::vector<Row>{Hard("one "), Hard("two")}));
}

TEST(Toggles, CtrlOXAndCtrlKNSwitchBindingAndBlockMode)
{
    auto editor = MakeGeneralEditor();
    const bool bound = editor->CursorBoundToText;
    // ^OX only has to flip the binding, so the test compares with the starting value rather than
    // with a fixed one.
    PressKeys(editor.get(), "^O x");
    EXPECT_NE(editor->CursorBoundToText, bound);
    // ^KN switches between the two block modes: the first press gives column blocks, the second
    // returns to non-inclusive blocks.
    PressKeys(editor.get(), "^K n");
    EXPECT_EQ(editor->BlockMode(), smColumnBlock);
    PressKeys(editor.get(), "^K n");
    EXPECT_EQ(editor->BlockMode(), smNonInclusiveBlock);
}

TEST(OtherMaps, CuaAndDefaultMapsReachTheSharedCommands)
{
    ScriptedModalDriver modal;
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"one two"});
    // Under kmCUA, ^A marks a block (all the text), while ^U and ^K n reach the same Undelete and
    // block-mode commands as in the WordStar map.
    editor->SetKeystrokeMap(kmCUA);
    PressKeys(editor.get(), "^A");
    EXPECT_TRUE(editor->BlockMarked()) << "^A selects all";
    PressKeys(editor.get(), "^U ^K n");
    EXPECT_EQ(editor->Calls, Calls{"Undelete"});
    EXPECT_EQ(editor->BlockMode(), smColumnBlock);
    // Under kmDefault, ^OF and ^Y reach the locate dialog and line deletion; the calls are cleared
    // before so that only these two are compared.
    editor->SetKeystrokeMap(kmDefault);
    editor->Calls.clear();
    PressKeys(editor.get(), "^O f ^Y");
    EXPECT_EQ(editor->Calls, (Calls{"ShowLocateDialog", "DeleteLine"}));
}

TEST(OtherMaps, CtrlOrShiftAloneKeepTheCuaPrefix)
{
    auto editor = MakeGeneralEditor();
    // This is the prefix test above, repeated under the CUA map with one of its codes.
    editor->SetKeystrokeMap(kmCUA);
    PressKeys(editor.get(), "^K");
    ASSERT_EQ(editor->PendingPrefix, pfCtrlK);
    TCommandCode ctrl = 529;
    editor->KeyPressed(ctrl, 1);
    EXPECT_EQ(editor->PendingPrefix, pfCtrlK);
    PressKeys(editor.get(), "n");
    EXPECT_EQ(editor->BlockMode(), smColumnBlock);
}

TEST(BlockMove, CtrlQVGoesWhereTheMovedBlockCameFrom)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"zero", "move me", "stay", "target"});
    editor->SetCursorPos(MakePosition(2, 1));
    PressKeys(editor.get(), "^K b ^X ^K k ^X ^X ^K v");
    ASSERT_EQ(Line(*editor, 3), "move me");
    editor->SetCursorPos(MakePosition(4, 2));
    // ^QV is pressed from another place and must return to (2,1), where the block stood before the
    // move.
    PressKeys(editor.get(), "^Q v");
    EXPECT_EQ(editor->CursorPos(), MakePosition(2, 1));
}

TEST(PutText, RawCharactersStayControlCodes)
{
    auto editor = MakeGeneralEditor();
    SetLines(*editor, {"ab"});
    editor->SetCursorPos(MakePosition(1, 2));
    // With true, byte 0x02 stays in the line as it is. The later call with false leaves a blank
    // before "b" in its place. The five characters before "b" put the cursor at column 6.
    editor->PutChar('\x02', true);
    editor->InsertString("xy");
    editor->PutChar('\x02', false);
    EXPECT_EQ(Line(*editor, 1), "a\x02xy b");
    EXPECT_EQ(editor->CursorCol, 6);
}

} // namespace
