// The key tables of the three maps and the shared lookup that every map
// starts with. The maps differ only in data: each is the common rows and its
// own, joined and sorted when the program is compiled. TEditor's map
// operations call LookUpKey and then run what it found.
#include "editor/key_maps.h"

#include "editor/editor.h"

#include <algorithm>
#include <array>

#include "editor/command_rows.h"

// A row that switches to column blocks before a block-extending move.
#define COLUMN_RUN(name) "SetBlockMode(1)+" #name, [](TEditor &e) { e.SetBlockMode(smColumnBlock); e.name(); }

namespace {

// Ctrl+Space and Shift+Space both run this, so each chord hands a single blank to CharTyped
// instead of needing an editor command of its own.
void TypeBlank(TEditor &e)
{
    char blank = ' ';
    e.CharTyped(blank, 1);
}

// Marker and block-marking rows need an explicit position; this builds one from the cursor's line
// number and column, both counted from 1.
TEditorPos CursorPosition(const TEditor &e)
{
    return MakePosition(e.CursorLineNo, e.CursorCol);
}

// The marker number is a template argument, so each digit row gets its own captureless function.
// For example, CtrlK('3') runs SetMarkerAtCursor<3>, which sets marker 3 at the cursor's line and
// column.
template <int Marker>
void SetMarkerAtCursor(TEditor &e)
{
    e.SetMarker(Marker, CursorPosition(e));
}

// Reached by ^Q digit, and in the WordStar and default maps also by Ctrl+digit.
template <int Marker>
void GotoMarkerNo(TEditor &e)
{
    e.GotoMarker(Marker);
}

// Reached by ^U digit; ^U U clears every marker at once through ClearAllMarkers.
template <int Marker>
void ClearMarkerNo(TEditor &e)
{
    e.ClearMarker(Marker);
}

// The cursor moves only when BlockBeginPos reports a position; otherwise ^Q B leaves it where it
// is.
void GoToBlockBegin(TEditor &e)
{
    TEditorPos pos;
    if (e.BlockBeginPos(pos))
        e.GotoPosition(pos);
}

// This is the ^Q K counterpart of GoToBlockBegin: the cursor moves only when BlockEndPos reports a
// position.
void GoToBlockEnd(TEditor &e)
{
    TEditorPos pos;
    if (e.BlockEndPos(pos))
        e.GotoPosition(pos);
}

// ^K H toggles: the same key hides a visible block and shows a hidden one.
void HideOrShowBlock(TEditor &e)
{
    if (e.BlockVisible())
        e.HideBlock();
    else
        e.ShowBlock();
}

// The rows of every map.
constexpr KeyBinding kCommonKeys[] = {
    {VK_BACK, RUN(BackspaceKey)},
    {VK_TAB, RUN(TabKey)},
    {VK_RETURN, RUN(EnterKey)},
    {VK_PRIOR, RUN(CursorPageUp)},
    {VK_NEXT, RUN(CursorPageDown)},
    {VK_END, RUN(CursorLineEnd)},
    {VK_HOME, RUN(CursorLineStart)},
    {VK_LEFT, RUN(CursorLeft)},
    {VK_UP, RUN(CursorUp)},
    {VK_RIGHT, RUN(CursorRight)},
    {VK_DOWN, RUN(CursorDown)},
    {VK_INSERT, RUN(ToggleInsertMode)},
    {VK_DELETE, RUN(DeleteChar)},
    {Ctrl(VK_BACK), RUN(Undo)},
    {Ctrl(VK_SPACE), "blank", TypeBlank},
    {Ctrl(VK_PRIOR), RUN(CursorWindowTop)},
    {Ctrl(VK_NEXT), RUN(CursorWindowBottom)},
    {Ctrl(VK_END), RUN(CursorTextEnd)},
    {Ctrl(VK_HOME), RUN(CursorTextStart)},
    {Ctrl(VK_LEFT), RUN(CursorWordLeft)},
    {Ctrl(VK_RIGHT), RUN(CursorWordRight)},
    {Ctrl(VK_INSERT), RUN(ClipboardCopy)},
    {Ctrl(VK_DELETE), RUN(DeleteBlock)},
    {Ctrl('K'), PREFIX(pfCtrlK)},
    {Ctrl('Q'), PREFIX(pfCtrlQ)},
    {Ctrl('U'), PREFIX(pfCtrlU)},
    {Ctrl('Y'), RUN(DeleteLine)},
    {Shift(VK_TAB), RUN(BackTab)},
    {Shift(VK_RETURN), RUN(EnterKey)},
    {Shift(VK_SPACE), "blank", TypeBlank},
    {Shift(VK_PRIOR), RUN(BlockCursorPageUp)},
    {Shift(VK_NEXT), RUN(BlockCursorPageDown)},
    {Shift(VK_END), RUN(BlockCursorLineEnd)},
    {Shift(VK_HOME), RUN(BlockCursorLineStart)},
    {Shift(VK_LEFT), RUN(BlockCursorLeft)},
    {Shift(VK_UP), RUN(BlockCursorUp)},
    {Shift(VK_RIGHT), RUN(BlockCursorRight)},
    {Shift(VK_DOWN), RUN(BlockCursorDown)},
    {Shift(VK_INSERT), RUN(ClipboardPaste)},
    {Shift(VK_DELETE), RUN(ClipboardCut)},
    {Ctrl(Shift(VK_BACK)), RUN(Redo)},
    {Ctrl(Shift(VK_LEFT)), RUN(BlockCursorWordLeft)},
    {Ctrl(Shift(VK_RIGHT)), RUN(BlockCursorWordRight)},
    {Ctrl(Shift(VK_HELP)), RUN(SelectAll)},
    {Ctrl(Shift('P')), RUN(PlayMacro)},
    {Ctrl(Shift('R')), RUN(ToggleMacroRecording)},
    {Ctrl(Shift(VK_RWIN)), RUN(UnmarkBlockAndRedraw)},
    {Alt(VK_BACK), RUN(Undo)},
    {Alt(Shift(VK_BACK)), RUN(Redo)},
    {CtrlU('U'), RUN(ClearAllMarkers)},
};

// The marker rows of every map: ^K digit sets, ^Q digit goes to, ^U digit clears.
constexpr KeyBinding kMarkerKeys[] = {
    {CtrlK('0'), "SetMarker", SetMarkerAtCursor<0>},
    {CtrlK('1'), "SetMarker", SetMarkerAtCursor<1>},
    {CtrlK('2'), "SetMarker", SetMarkerAtCursor<2>},
    {CtrlK('3'), "SetMarker", SetMarkerAtCursor<3>},
    {CtrlK('4'), "SetMarker", SetMarkerAtCursor<4>},
    {CtrlK('5'), "SetMarker", SetMarkerAtCursor<5>},
    {CtrlK('6'), "SetMarker", SetMarkerAtCursor<6>},
    {CtrlK('7'), "SetMarker", SetMarkerAtCursor<7>},
    {CtrlK('8'), "SetMarker", SetMarkerAtCursor<8>},
    {CtrlK('9'), "SetMarker", SetMarkerAtCursor<9>},
    {CtrlQ('0'), "GotoMarker", GotoMarkerNo<0>},
    {CtrlQ('1'), "GotoMarker", GotoMarkerNo<1>},
    {CtrlQ('2'), "GotoMarker", GotoMarkerNo<2>},
    {CtrlQ('3'), "GotoMarker", GotoMarkerNo<3>},
    {CtrlQ('4'), "GotoMarker", GotoMarkerNo<4>},
    {CtrlQ('5'), "GotoMarker", GotoMarkerNo<5>},
    {CtrlQ('6'), "GotoMarker", GotoMarkerNo<6>},
    {CtrlQ('7'), "GotoMarker", GotoMarkerNo<7>},
    {CtrlQ('8'), "GotoMarker", GotoMarkerNo<8>},
    {CtrlQ('9'), "GotoMarker", GotoMarkerNo<9>},
    {CtrlU('0'), "ClearMarker", ClearMarkerNo<0>},
    {CtrlU('1'), "ClearMarker", ClearMarkerNo<1>},
    {CtrlU('2'), "ClearMarker", ClearMarkerNo<2>},
    {CtrlU('3'), "ClearMarker", ClearMarkerNo<3>},
    {CtrlU('4'), "ClearMarker", ClearMarkerNo<4>},
    {CtrlU('5'), "ClearMarker", ClearMarkerNo<5>},
    {CtrlU('6'), "ClearMarker", ClearMarkerNo<6>},
    {CtrlU('7'), "ClearMarker", ClearMarkerNo<7>},
    {CtrlU('8'), "ClearMarker", ClearMarkerNo<8>},
    {CtrlU('9'), "ClearMarker", ClearMarkerNo<9>},
};

// Ctrl+1 .. Ctrl+9 go to the markers in the WordStar and default maps; there is no Ctrl+0.
constexpr KeyBinding kCtrlDigitMarkerKeys[] = {
    {Ctrl('1'), "GotoMarker", GotoMarkerNo<1>},
    {Ctrl('2'), "GotoMarker", GotoMarkerNo<2>},
    {Ctrl('3'), "GotoMarker", GotoMarkerNo<3>},
    {Ctrl('4'), "GotoMarker", GotoMarkerNo<4>},
    {Ctrl('5'), "GotoMarker", GotoMarkerNo<5>},
    {Ctrl('6'), "GotoMarker", GotoMarkerNo<6>},
    {Ctrl('7'), "GotoMarker", GotoMarkerNo<7>},
    {Ctrl('8'), "GotoMarker", GotoMarkerNo<8>},
    {Ctrl('9'), "GotoMarker", GotoMarkerNo<9>},
};

// The ^K, ^Q and ^O commands that the WordStar and default maps share.
constexpr KeyBinding kPrefixCommandKeys[] = {
    {CtrlK('B'), "MarkBlockBegin", [](TEditor &e) { e.MarkBlockBegin(CursorPosition(e)); }},
    {CtrlK('C'), RUN(CopyBlock)},
    {CtrlK('E'), RUN(WordToLowerCase)},
    {CtrlK('F'), RUN(WordToUpperCase)},
    {CtrlK('H'), "HideBlock/ShowBlock", HideOrShowBlock},
    {CtrlK('I'), RUN(IndentBlock)},
    {CtrlK('K'), "MarkBlockEnd", [](TEditor &e) { e.MarkBlockEnd(CursorPosition(e)); }},
    {CtrlK('L'), "MarkCurrentLine", [](TEditor &e) { e.MarkCurrentLine(CursorPosition(e)); }},
    {CtrlK('M'), RUN(BlockToUpperCase)},
    {CtrlK('N'), RUN(ToggleBlockMode)},
    {CtrlK('O'), RUN(BlockToLowerCase)},
    {CtrlK('R'), RUN(ReadFileIntoText)},
    {CtrlK('S'), RUN(Save)},
    {CtrlK('T'), "MarkCurrentWord", [](TEditor &e) { e.MarkCurrentWord(CursorPosition(e)); }},
    {CtrlK('U'), RUN(UnindentBlock)},
    {CtrlK('V'), RUN(MoveBlock)},
    {CtrlK('W'), RUN(WriteBlockToFile)},
    {CtrlK('Y'), RUN(DeleteBlock)},
    {CtrlQ('A'), RUN(ShowReplaceDialog)},
    {CtrlQ('B'), "BlockBeginPos+GotoPosition", GoToBlockBegin},
    {CtrlQ('C'), RUN(CursorTextEnd)},
    {CtrlQ('D'), RUN(CursorLineEnd)},
    {CtrlQ('E'), RUN(CursorWindowTop)},
    {CtrlQ('F'), RUN(ShowFindDialog)},
    {CtrlQ('I'), RUN(IncrementalSearchStep)},
    {CtrlQ('K'), "BlockEndPos+GotoPosition", GoToBlockEnd},
    {CtrlQ('R'), RUN(CursorTextStart)},
    {CtrlQ('S'), RUN(CursorLineStart)},
    {CtrlQ('X'), RUN(CursorWindowBottom)},
    {CtrlQ('Y'), RUN(DeleteToLineEnd)},
    {CtrlO('C'), "SetBlockMode(1)", [](TEditor &e) { e.SetBlockMode(smColumnBlock); }},
    {CtrlO('K'), "SetBlockMode(0)", [](TEditor &e) { e.SetBlockMode(smNonInclusiveBlock); }},
    {CtrlO('U'), RUN(ToggleCharCase)},
};

// Alt+Shift+PgUp .. Down in the WordStar and default maps: column blocks,
// then the Shift move of the same key.
constexpr KeyBinding kColumnMoveKeys[] = {
    {Alt(Shift(VK_PRIOR)), COLUMN_RUN(BlockCursorPageUp)},
    {Alt(Shift(VK_NEXT)), COLUMN_RUN(BlockCursorPageDown)},
    {Alt(Shift(VK_END)), COLUMN_RUN(BlockCursorLineEnd)},
    {Alt(Shift(VK_HOME)), COLUMN_RUN(BlockCursorLineStart)},
    {Alt(Shift(VK_LEFT)), COLUMN_RUN(BlockCursorLeft)},
    {Alt(Shift(VK_UP)), COLUMN_RUN(BlockCursorUp)},
    {Alt(Shift(VK_RIGHT)), COLUMN_RUN(BlockCursorRight)},
    {Alt(Shift(VK_DOWN)), COLUMN_RUN(BlockCursorDown)},
    {Alt(Ctrl(Shift(VK_LEFT))), COLUMN_RUN(BlockCursorWordLeft)},
    {Alt(Ctrl(Shift(VK_RIGHT))), COLUMN_RUN(BlockCursorWordRight)},
};

// In WordStar's own rows, the control letters move the cursor (^E up, ^X down, ^S left, ^D right,
// ^R and ^C page up and down). Ctrl+O starts the ^O prefix, which makes the ^O rows of
// kPrefixCommandKeys reachable. EachCodeOnce checks the joined map at compile time, so a code
// added here is checked against the shared parts as well.
constexpr KeyBinding kWordStarOwnKeys[] = {
    {Ctrl(VK_UP), RUN(BlockToUpperCase)},
    {Ctrl(VK_DOWN), RUN(BlockToLowerCase)},
    {Ctrl('A'), RUN(CursorWordLeft)},
    {Ctrl('C'), RUN(CursorPageDown)},
    {Ctrl('D'), RUN(CursorRight)},
    {Ctrl('E'), RUN(CursorUp)},
    {Ctrl('F'), RUN(CursorWordRight)},
    {Ctrl('G'), RUN(DeleteChar)},
    {Ctrl('H'), RUN(BackspaceKey)},
    {Ctrl('I'), RUN(TabKey)},
    {Ctrl('L'), RUN(SearchAgain)},
    {Ctrl('N'), RUN(InsertLineBreak)},
    {Ctrl('O'), PREFIX(pfCtrlO)},
    {Ctrl('R'), RUN(CursorPageUp)},
    {Ctrl('S'), RUN(CursorLeft)},
    {Ctrl('T'), RUN(DeleteWord)},
    {Ctrl('V'), RUN(ToggleInsertMode)},
    {Ctrl('W'), RUN(ScrollUp)},
    {Ctrl('X'), RUN(CursorDown)},
    {Ctrl('Z'), RUN(ScrollDown)},
    {Shift(VK_BACK), RUN(DeleteWordLeft)},
    {Ctrl(Shift(VK_PRIOR)), RUN(BlockCursorTextStart)},
    {Ctrl(Shift(VK_NEXT)), RUN(BlockCursorTextEnd)},
    {Ctrl(Shift(VK_END)), RUN(BlockCursorWindowBottom)},
    {Ctrl(Shift(VK_HOME)), RUN(BlockCursorWindowTop)},
    {Ctrl(Shift('S')), RUN(IncrementalSearchStep)},
    {Alt(Ctrl(Shift(VK_PRIOR))), COLUMN_RUN(BlockCursorTextStart)},
    {Alt(Ctrl(Shift(VK_NEXT))), COLUMN_RUN(BlockCursorTextEnd)},
    {Alt(Ctrl(Shift(VK_END))), COLUMN_RUN(BlockCursorWindowBottom)},
    {Alt(Ctrl(Shift(VK_HOME))), COLUMN_RUN(BlockCursorWindowTop)},
    {Command('C'), RUN(ClipboardCopy)},
    {Command('V'), RUN(ClipboardPaste)},
};

constexpr KeyBinding kCUAOwnKeys[] = {
    {Ctrl(VK_UP), RUN(BlockToUpperCase)},
    {Ctrl(VK_DOWN), RUN(BlockToLowerCase)},
    {Ctrl('E'), RUN(IncrementalSearchStep)},
    {Ctrl('F'), RUN(ShowFindDialog)},
    {Ctrl('I'), RUN(IncrementalSearchStep)},
    {Ctrl('N'), RUN(SearchAgain)},
    {Ctrl('R'), RUN(ShowReplaceDialog)},
    {Ctrl('S'), RUN(ShowFindDialog)},
    {Ctrl(VK_F7), RUN(UnindentBlock)},
    {Ctrl(VK_F8), RUN(IndentBlock)},
    {Shift(VK_BACK), RUN(DeleteLine)},
    {Ctrl(Shift(VK_PRIOR)), RUN(BlockCursorWindowTop)},
    {Ctrl(Shift(VK_NEXT)), RUN(BlockCursorWindowBottom)},
    {Ctrl(Shift(VK_END)), RUN(BlockCursorTextEnd)},
    {Ctrl(Shift(VK_HOME)), RUN(BlockCursorTextStart)},
    {Alt(VK_LEFT), RUN(UnindentBlock)},
    {Alt(VK_RIGHT), RUN(IndentBlock)},
};

// The default map uses Ctrl+C, V, X and Z for the clipboard and undo where WordStar moves the
// cursor. It keeps Ctrl+O as the ^O prefix for the shared ^O rows.
constexpr KeyBinding kDefaultOwnKeys[] = {
    {Ctrl(VK_UP), RUN(ScrollUp)},
    {Ctrl(VK_DOWN), RUN(ScrollDown)},
    {Ctrl('C'), RUN(ClipboardCopy)},
    {Ctrl('E'), RUN(IncrementalSearchStep)},
    {Ctrl('F'), RUN(ShowFindDialog)},
    {Ctrl('I'), RUN(TabKey)},
    {Ctrl('N'), RUN(InsertLineBreak)},
    {Ctrl('O'), PREFIX(pfCtrlO)},
    {Ctrl('R'), RUN(ShowReplaceDialog)},
    {Ctrl('S'), RUN(Save)},
    {Ctrl('T'), RUN(DeleteWord)},
    {Ctrl('V'), RUN(ClipboardPaste)},
    {Ctrl('X'), RUN(ClipboardCut)},
    {Ctrl('Z'), RUN(Undo)},
    {Shift(VK_BACK), RUN(DeleteWordLeft)},
    {Ctrl(Shift(VK_PRIOR)), RUN(BlockCursorWindowTop)},
    {Ctrl(Shift(VK_NEXT)), RUN(BlockCursorWindowBottom)},
    {Ctrl(Shift(VK_END)), RUN(BlockCursorTextEnd)},
    {Ctrl(Shift(VK_HOME)), RUN(BlockCursorTextStart)},
    {Ctrl(Shift('I')), RUN(IndentBlock)},
    {Ctrl(Shift('U')), RUN(UnindentBlock)},
    {Ctrl(Shift('Y')), RUN(DeleteToLineEnd)},
    {Ctrl(Shift('Z')), RUN(Redo)},
    {Alt(VK_LEFT), RUN(UnindentBlock)},
    {Alt(VK_RIGHT), RUN(IndentBlock)},
    {Alt(Ctrl(Shift(VK_PRIOR))), COLUMN_RUN(BlockCursorWindowTop)},
    {Alt(Ctrl(Shift(VK_NEXT))), COLUMN_RUN(BlockCursorWindowBottom)},
    {Alt(Ctrl(Shift(VK_END))), COLUMN_RUN(BlockCursorTextEnd)},
    {Alt(Ctrl(Shift(VK_HOME))), COLUMN_RUN(BlockCursorTextStart)},
};

// The parts of a map joined into one table in ascending code order.
template <std::size_t... N>
constexpr auto SortedMap(const KeyBinding (&...parts)[N])
{
    // The fold (N + ...) sizes the array to the total row count. For example, the CUA map has 50
    // common rows, 30 marker rows and 17 rows of its own, which gives 97 rows.
    std::array<KeyBinding, (N + ...)> rows{};
    // The comma fold copies the parts in argument order, and each copy returns the position after
    // its last row, so the parts land back to back with no gaps.
    auto out = rows.begin();
    ((out = std::copy(parts, parts + N, out)), ...);
    // The rows are sorted by code alone, giving the ascending order that KeyBindings promises.
    // std::sort is not stable, so rows with equal codes would come out in no set order; the
    // EachCodeOnce check below is run on the sorted result.
    std::sort(rows.begin(), rows.end(), [](const KeyBinding &a, const KeyBinding &b) { return a.code < b.code; });
    // The table is built while compiling and returned by value as a std::array, which is why
    // SortedMap must be constexpr.
    return rows;
}

// WordStar joins all five shared parts with its own rows.
constexpr auto kWordStarMap =
    SortedMap(kCommonKeys, kMarkerKeys, kCtrlDigitMarkerKeys, kPrefixCommandKeys, kColumnMoveKeys, kWordStarOwnKeys);
// The CUA map has only three parts: it has no ^K, ^Q or ^O command rows, no Ctrl+digit rows and no
// Alt+Shift column moves.
constexpr auto kCUAMap = SortedMap(kCommonKeys, kMarkerKeys, kCUAOwnKeys);
// The default map shares the same five parts as WordStar and differs only in its own rows.
constexpr auto kDefaultMap =
    SortedMap(kCommonKeys, kMarkerKeys, kCtrlDigitMarkerKeys, kPrefixCommandKeys, kColumnMoveKeys, kDefaultOwnKeys);
// This check runs on each of the three joined maps, so a row added to a shared part is checked
// against every map that includes it.
static_assert(EachCodeOnce<TEditor>(kWordStarMap) && EachCodeOnce<TEditor>(kCUAMap)
              && EachCodeOnce<TEditor>(kDefaultMap));

// This is true for codes from Shift('A') to Shift('Z') and from Shift('0') to Shift('9').
// LookUpKey uses it to let such a key leave a pending prefix in place.
bool IsShiftLetterOrDigit(std::int32_t code)
{
    return (code >= Shift('A') && code <= Shift('Z')) || (code >= Shift('0') && code <= Shift('9'));
}

} // namespace

#undef RUN
#undef PREFIX
#undef COLUMN_RUN

// The enum's underlying type is int, so it can hold values other than the three maps; any such
// value falls out of the switch and gets an empty table.
TCommandTable<TEditor> KeyBindings(TKeystrokeMap map)
{
    switch (map) {
    case kmWordStar: return kWordStarMap;
    case kmCUA: return kCUAMap;
    case kmDefault: return kDefaultMap;
    }
    return {};
}

// An unknown map yields an empty table, so the lookup finds nothing there.
const KeyBinding *FindKeyBinding(TKeystrokeMap map, std::int32_t code)
{
    return FindCommand(KeyBindings(map), code);
}

// The pending prefix is OR-ed into the code, so rows for prefixed keys are found by the same
// lookup as rows for plain keys. Any key that neither keeps the prefix nor starts a new one clears
// it, whether or not a row is found.
KeyMapStep LookUpKey(TKeystrokeMap map, std::int32_t code, std::int32_t prefix)
{
    KeyMapStep step;
    step.combined = code | prefix;
    // The Ctrl or Shift key alone keeps a pending prefix; so does a Shift+letter
    // or Shift+digit, whose typed character completes the prefix command.
    const bool keepPrefix =
        code == kCtrlAlone || code == kShiftAlone || (prefix != 0 && IsShiftLetterOrDigit(code));
    // Take a pending prefix followed by Shift+B. keepPrefix is true, so prefixAfter keeps the
    // prefix, and the early return below leaves binding null. A lone Ctrl or Shift press also
    // keeps the prefix, but still goes on to the lookup.
    step.prefixAfter = keepPrefix ? prefix : 0;
    // Once keepPrefix holds, this test is the same as prefix != 0 && IsShiftLetterOrDigit(code).
    // The lone Ctrl and Shift cases do not return here.
    if (keepPrefix && prefix != 0 && IsShiftLetterOrDigit(code))
        return step; // left for the typed character
    step.binding = FindKeyBinding(map, step.combined);
    // A row that starts a prefix overrides the clearing above. For example, Ctrl+K with nothing
    // pending finds PREFIX(pfCtrlK), so prefixAfter becomes pfCtrlK.
    if (step.binding && step.binding->prefix != 0)
        step.prefixAfter = step.binding->prefix;
    return step;
}
