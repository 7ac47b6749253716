// The three key maps as tables: code and pending prefix in, command and the
// prefix left pending out.
#include "editor/key_maps.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One expected lookup: the map, the prefix pending before the key, the code pressed, the command
// name expected, and the prefix expected to remain pending afterwards.
struct Row {
    TKeystrokeMap map;
    std::int32_t prefix;
    std::int32_t code;
    const char *command; // "prefix", or "-" for not handled
    std::int32_t prefixAfter;
};

// Turns a lookup result into the text compared with Row::command, so handled and unhandled rows
// are checked by the same string comparison; a step without a binding reads as "-".
std::string CommandOf(const KeyMapStep &step)
{
    if (!step.binding)
        return "-";
    return step.binding->command;
}

// A row prints as its command, never as bytes (the command is a pointer).
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.command << " for code " << row.code << " after prefix " << row.prefix;
}

// Value-parameterized fixture: gtest runs LooksUpTheCommand once for every entry of kRows.
class KeyMapRows : public ::testing::TestWithParam<Row> {};

TEST_P(KeyMapRows, LooksUpTheCommand)
{
    const Row &row = GetParam();
    // The lookup gets the pending prefix as an argument rather than reading it from an editor, so
    // each row is independent of the rows before it.
    const KeyMapStep step = LookUpKey(row.map, row.code, row.prefix);
    // A mismatch reports the code and the incoming prefix, because the command text alone does not
    // say which row of the table failed.
    EXPECT_EQ(CommandOf(step), row.command) << "code " << row.code << " prefix " << row.prefix;
    EXPECT_EQ(step.prefixAfter, row.prefixAfter) << "code " << row.code;
    // The combined code must be the plain bitwise OR of code and prefix; for example, the row with
    // prefix pfCtrlK and code 578 expects 578 | pfCtrlK, whatever value pfCtrlK has.
    EXPECT_EQ(step.combined, row.code | row.prefix);
}

// Rows that resolve a command or end an unhandled prefix expect prefixAfter 0. Rows whose command
// is "prefix" expect the new prefix state, and keys that keep a prefix expect the incoming one
// again. The same code is listed under several maps wherever the maps disagree.
const Row kRows[] = {
    // Prefix keys and their combinations.
    {kmWordStar, 0, 587, "prefix", pfCtrlK},
    {kmWordStar, pfCtrlK, 578, "MarkBlockBegin", 0},
    {kmWordStar, pfCtrlK, 587, "MarkBlockEnd", 0},
    {kmWordStar, 0, 593, "prefix", pfCtrlQ},
    {kmWordStar, pfCtrlQ, 565, "GotoMarker", 0},
    {kmWordStar, pfCtrlQ, 53, "GotoMarker", 0},
    {kmWordStar, pfCtrlK, 51, "SetMarker", 0},
    {kmWordStar, 0, 597, "prefix", pfCtrlU},
    {kmWordStar, pfCtrlU, 52, "ClearMarker", 0},
    {kmWordStar, pfCtrlU, 597 | 85, "ClearAllMarkers", 0},
    {kmWordStar, 0, 591, "prefix", pfCtrlO},
    {kmWordStar, pfCtrlO, 579, "SetBlockMode(1)", 0},
    {kmWordStar, pfCtrlO, 587, "SetBlockMode(0)", 0},
    {kmWordStar, pfCtrlO, 597, "ToggleCharCase", 0},
    {kmWordStar, pfCtrlQ, 578, "BlockBeginPos+GotoPosition", 0},
    {kmWordStar, pfCtrlQ, 587, "BlockEndPos+GotoPosition", 0},
    {kmWordStar, pfCtrlK, 584, "HideBlock/ShowBlock", 0},
    // Unhandled codes end the prefix, also those formed with one.
    {kmWordStar, pfCtrlK, 37, "-", 0},
    {kmWordStar, pfCtrlK, 586, "-", 0},
    {kmWordStar, 0, 560, "-", 0},
    // The Ctrl key alone and the bare Shift bit keep it.
    {kmWordStar, pfCtrlK, 529, "-", pfCtrlK},
    {kmWordStar, pfCtrlK, 1024, "-", pfCtrlK},
    // Shift+letter and Shift+digit leave it for the typed character.
    {kmWordStar, pfCtrlK, 1090, "-", pfCtrlK},
    {kmWordStar, pfCtrlQ, 1077, "-", pfCtrlQ},
    {kmWordStar, 0, 1090, "-", 0},
    // Common entries.
    {kmWordStar, 0, 8, "BackspaceKey", 0},
    {kmCUA, 0, 1033, "BackTab", 0},
    {kmDefault, 0, 1056, "blank", 0},
    {kmCUA, 0, 544, "blank", 0},
    {kmDefault, 0, 1070, "ClipboardCut", 0},
    {kmCUA, 0, 1583, "SelectAll", 0},
    {kmDefault, 0, 1628, "UnmarkBlockAndRedraw", 0},
    {kmWordStar, 0, 2056, "Undo", 0},
    {kmCUA, 0, 3080, "Redo", 0},
    {kmCUA, pfCtrlK, 53, "SetMarker", 0},
    {kmCUA, pfCtrlQ, 53, "GotoMarker", 0},
    {kmDefault, pfCtrlU, 48, "ClearMarker", 0},
    // Entries that differ between the maps.
    {kmWordStar, 0, 550, "BlockToUpperCase", 0},
    {kmCUA, 0, 550, "BlockToUpperCase", 0},
    {kmDefault, 0, 550, "ScrollUp", 0},
    {kmDefault, 0, 552, "ScrollDown", 0},
    {kmWordStar, 0, 561, "GotoMarker", 0},
    {kmCUA, 0, 561, "-", 0},
    {kmDefault, 0, 569, "GotoMarker", 0},
    {kmWordStar, 0, 577, "CursorWordLeft", 0},
    {kmCUA, 0, 577, "-", 0},
    {kmWordStar, 0, 579, "CursorPageDown", 0},
    {kmDefault, 0, 579, "ClipboardCopy", 0},
    {kmWordStar, 0, 581, "CursorUp", 0},
    {kmCUA, 0, 581, "IncrementalSearchStep", 0},
    {kmWordStar, 0, 582, "CursorWordRight", 0},
    {kmDefault, 0, 582, "ShowFindDialog", 0},
    {kmWordStar, 0, 585, "TabKey", 0},
    {kmCUA, 0, 585, "IncrementalSearchStep", 0},
    {kmWordStar, 0, 588, "SearchAgain", 0},
    {kmCUA, 0, 590, "SearchAgain", 0},
    {kmDefault, 0, 590, "InsertLineBreak", 0},
    {kmCUA, 0, 591, "-", 0},
    {kmDefault, 0, 591, "prefix", pfCtrlO},
    {kmWordStar, 0, 594, "CursorPageUp", 0},
    {kmCUA, 0, 594, "ShowReplaceDialog", 0},
    {kmWordStar, 0, 595, "CursorLeft", 0},
    {kmCUA, 0, 595, "ShowFindDialog", 0},
    {kmDefault, 0, 595, "Save", 0},
    {kmCUA, 0, 596, "-", 0},
    {kmWordStar, 0, 598, "ToggleInsertMode", 0},
    {kmDefault, 0, 598, "ClipboardPaste", 0},
    {kmWordStar, 0, 599, "ScrollUp", 0},
    {kmDefault, 0, 599, "-", 0},
    {kmWordStar, 0, 600, "CursorDown", 0},
    {kmDefault, 0, 600, "ClipboardCut", 0},
    {kmWordStar, 0, 602, "ScrollDown", 0},
    {kmDefault, 0, 602, "Undo", 0},
    {kmCUA, 0, 630, "UnindentBlock", 0},
    {kmCUA, 0, 631, "IndentBlock", 0},
    {kmWordStar, 0, 630, "-", 0},
    {kmWordStar, 0, 1032, "DeleteWordLeft", 0},
    {kmCUA, 0, 1032, "DeleteLine", 0},
    // The Ctrl+Shift variants: the WordStar map pairs them differently.
    {kmWordStar, 0, 1569, "BlockCursorTextStart", 0},
    {kmWordStar, 0, 1570, "BlockCursorTextEnd", 0},
    {kmWordStar, 0, 1571, "BlockCursorWindowBottom", 0},
    {kmWordStar, 0, 1572, "BlockCursorWindowTop", 0},
    {kmCUA, 0, 1569, "BlockCursorWindowTop", 0},
    {kmCUA, 0, 1572, "BlockCursorTextStart", 0},
    {kmDefault, 0, 1570, "BlockCursorWindowBottom", 0},
    {kmDefault, 0, 1571, "BlockCursorTextEnd", 0},
    {kmDefault, 0, 1609, "IndentBlock", 0},
    {kmWordStar, 0, 1619, "IncrementalSearchStep", 0},
    {kmDefault, 0, 1619, "-", 0},
    {kmDefault, 0, 1621, "UnindentBlock", 0},
    {kmDefault, 0, 1625, "DeleteToLineEnd", 0},
    {kmDefault, 0, 1626, "Redo", 0},
    {kmWordStar, 0, 2085, "-", 0},
    {kmCUA, 0, 2087, "IndentBlock", 0},
    {kmWordStar, 0, 3105, "SetBlockMode(1)+BlockCursorPageUp", 0},
    {kmWordStar, 0, 3112, "SetBlockMode(1)+BlockCursorDown", 0},
    {kmCUA, 0, 3109, "-", 0},
    {kmDefault, 0, 3111, "SetBlockMode(1)+BlockCursorRight", 0},
    {kmWordStar, 0, 3617, "SetBlockMode(1)+BlockCursorTextStart", 0},
    {kmWordStar, 0, 3620, "SetBlockMode(1)+BlockCursorWindowTop", 0},
    {kmDefault, 0, 3617, "SetBlockMode(1)+BlockCursorWindowTop", 0},
    {kmDefault, 0, 3619, "SetBlockMode(1)+BlockCursorTextEnd", 0},
    {kmWordStar, 0, 3623, "SetBlockMode(1)+BlockCursorWordRight", 0},
    {kmWordStar, 0, 4163, "ClipboardCopy", 0},
    {kmWordStar, 0, 4182, "ClipboardPaste", 0},
    {kmDefault, 0, 4182, "-", 0},
    // Prefix commands: the same in the WordStar and default maps, absent in CUA.
    {kmDefault, pfCtrlK, 578, "MarkBlockBegin", 0},
    {kmCUA, pfCtrlK, 578, "-", 0},
    {kmDefault, pfCtrlQ, 595, "CursorLineStart", 0},
    {kmWordStar, pfCtrlQ, 89, "DeleteToLineEnd", 0},
    {kmWordStar, pfCtrlK, 89, "DeleteBlock", 0},
    {kmWordStar, pfCtrlK, 87, "WriteBlockToFile", 0},
    {kmWordStar, pfCtrlK, 83, "Save", 0},
};

// Each row is named by its map, prefix and code, the same in every run.
std::string RowName(const ::testing::TestParamInfo<Row> &info)
{
    // Indexed by the map's integer value; a value outside 0..2 is named "Map", so a bad row still
    // gets a valid test name.
    static const char *const maps[] = {"WordStar", "CUA", "Default"};
    const Row &row = info.param;
    const int map = int(row.map);
    // The prefix is printed as a number, not a constant name. The trailing parameter index keeps
    // names unique even if two rows shared map, prefix and code.
    return std::string(map >= 0 && map < 3 ? maps[map] : "Map") + "_prefix" + std::to_string(row.prefix) + "_code"
        + std::to_string(row.code) + "_" + std::to_string(info.index);
}

// Each kRows entry becomes its own test named by RowName, so a failure points at a single row.
INSTANTIATE_TEST_SUITE_P(AllMaps, KeyMapRows, ::testing::ValuesIn(kRows), RowName);

// Every map's binding rows must be sorted by code with no repeats, because each row is compared
// with the one before it.
TEST(KeyMaps, EveryMapHoldsEachCodeOnce)
{
    for (TKeystrokeMap map : {kmWordStar, kmCUA, kmDefault}) {
        const auto &rows = KeyBindings(map);
        // Starting at 1 lets each row be compared with its predecessor; a map with zero or one row
        // passes without a comparison.
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_LT(rows[i - 1].code, rows[i].code) << "map " << map;
    }
}

// The expected sizes work out to 164 rows for WordStar and 161 for the default map. Adding or
// removing a binding without updating these sums fails here.
TEST(KeyMaps, SizesFollowTheTables)
{
    // 50 common rows + 30 marker rows; WordStar adds 9 Ctrl digits, 33 prefix
    // commands, 10 Alt+Shift column moves and 32 own rows.
    EXPECT_EQ(KeyBindings(kmWordStar).size(), 80u + 9 + 33 + 10 + 32);
    // CUA gets only the 80 shared rows plus its own 17, for 97 in all: no Ctrl digits, no prefix
    // commands and no column moves.
    EXPECT_EQ(KeyBindings(kmCUA).size(), 80u + 17);
    // The default map shares the WordStar groups of 9, 33 and 10 rows but has 29 own rows instead
    // of 32.
    EXPECT_EQ(KeyBindings(kmDefault).size(), 80u + 9 + 33 + 10 + 29);
}

TEST(KeyMaps, AnUnknownMapHasNoEntries)
{
    // The value 3 lies outside the three maps used above. Code 8 is bound in WordStar, so a null
    // result here comes from the unknown map, not from the code.
    EXPECT_EQ(FindKeyBinding(static_cast<TKeystrokeMap>(3), 8), nullptr);
}

} // namespace
