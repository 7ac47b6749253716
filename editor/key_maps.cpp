// The key tables of the three maps and the shared lookup that every map
// starts with. The maps differ only in data; TEditor's map operations call
// LookUpKey and then run what it found.
#include "editor/key_maps.h"

#include "editor/editor.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// A row that runs a member without arguments.
#define RUN(name) #name, 0, [](TEditor &e) { e.name(); }
// A row that switches to column blocks before a block-extending move.
#define COLUMN_RUN(name) "SetBlockMode(1)+" #name, 0, [](TEditor &e) { e.SetBlockMode(smColumnBlock); e.name(); }
#define PREFIX(state) "prefix", state, nullptr

void TypeBlank(TEditor &e)
{
    char blank = ' ';
    e.CharTyped(blank, 1);
}

TEditorPos CursorPosition(const TEditor &e)
{
    return MakePosition(e.CursorLineNo, e.CursorCol);
}

std::vector<KeyBinding> CommonRows()
{
    std::vector<KeyBinding> rows = {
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
        {Ctrl(VK_SPACE), "blank", 0, TypeBlank},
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
        {Shift(VK_SPACE), "blank", 0, TypeBlank},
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
    // The marker rows: ^K digit sets, ^Q digit goes to, ^U digit clears.
    static constexpr std::array<void (*)(TEditor &), 10> setMarker = {
        [](TEditor &e) { e.SetMarker(0, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(1, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(2, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(3, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(4, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(5, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(6, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(7, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(8, CursorPosition(e)); },
        [](TEditor &e) { e.SetMarker(9, CursorPosition(e)); },
    };
    static constexpr std::array<void (*)(TEditor &), 10> gotoMarker = {
        [](TEditor &e) { e.GotoMarker(0); }, [](TEditor &e) { e.GotoMarker(1); },
        [](TEditor &e) { e.GotoMarker(2); }, [](TEditor &e) { e.GotoMarker(3); },
        [](TEditor &e) { e.GotoMarker(4); }, [](TEditor &e) { e.GotoMarker(5); },
        [](TEditor &e) { e.GotoMarker(6); }, [](TEditor &e) { e.GotoMarker(7); },
        [](TEditor &e) { e.GotoMarker(8); }, [](TEditor &e) { e.GotoMarker(9); },
    };
    static constexpr std::array<void (*)(TEditor &), 10> clearMarker = {
        [](TEditor &e) { e.ClearMarker(0); }, [](TEditor &e) { e.ClearMarker(1); },
        [](TEditor &e) { e.ClearMarker(2); }, [](TEditor &e) { e.ClearMarker(3); },
        [](TEditor &e) { e.ClearMarker(4); }, [](TEditor &e) { e.ClearMarker(5); },
        [](TEditor &e) { e.ClearMarker(6); }, [](TEditor &e) { e.ClearMarker(7); },
        [](TEditor &e) { e.ClearMarker(8); }, [](TEditor &e) { e.ClearMarker(9); },
    };
    for (int d = 0; d <= 9; ++d) {
        rows.push_back({CtrlK('0' + d), "SetMarker", 0, setMarker[d]});
        rows.push_back({CtrlQ('0' + d), "GotoMarker", 0, gotoMarker[d]});
        rows.push_back({CtrlU('0' + d), "ClearMarker", 0, clearMarker[d]});
    }
    return rows;
}

// Ctrl+1 .. Ctrl+9 go to the markers in the WordStar and default maps; there is no Ctrl+0.
void AddCtrlDigitMarkers(std::vector<KeyBinding> &rows)
{
    static constexpr std::array<void (*)(TEditor &), 10> gotoMarker = {
        nullptr,
        [](TEditor &e) { e.GotoMarker(1); }, [](TEditor &e) { e.GotoMarker(2); },
        [](TEditor &e) { e.GotoMarker(3); }, [](TEditor &e) { e.GotoMarker(4); },
        [](TEditor &e) { e.GotoMarker(5); }, [](TEditor &e) { e.GotoMarker(6); },
        [](TEditor &e) { e.GotoMarker(7); }, [](TEditor &e) { e.GotoMarker(8); },
        [](TEditor &e) { e.GotoMarker(9); },
    };
    for (int d = 1; d <= 9; ++d)
        rows.push_back({Ctrl('0' + d), "GotoMarker", 0, gotoMarker[d]});
}

void GoToBlockBegin(TEditor &e)
{
    TEditorPos pos;
    if (e.BlockBeginPos(pos))
        e.GotoPosition(pos);
}

void GoToBlockEnd(TEditor &e)
{
    TEditorPos pos;
    if (e.BlockEndPos(pos))
        e.GotoPosition(pos);
}

void HideOrShowBlock(TEditor &e)
{
    if (e.BlockVisible())
        e.HideBlock();
    else
        e.ShowBlock();
}

// The ^K, ^Q and ^O commands that the WordStar and default maps share.
void AddPrefixCommands(std::vector<KeyBinding> &rows)
{
    const std::vector<KeyBinding> prefixRows = {
        {CtrlK('B'), "MarkBlockBegin", 0, [](TEditor &e) { e.MarkBlockBegin(CursorPosition(e)); }},
        {CtrlK('C'), RUN(CopyBlock)},
        {CtrlK('E'), RUN(WordToLowerCase)},
        {CtrlK('F'), RUN(WordToUpperCase)},
        {CtrlK('H'), "HideBlock/ShowBlock", 0, HideOrShowBlock},
        {CtrlK('I'), RUN(IndentBlock)},
        {CtrlK('K'), "MarkBlockEnd", 0, [](TEditor &e) { e.MarkBlockEnd(CursorPosition(e)); }},
        {CtrlK('L'), "MarkCurrentLine", 0, [](TEditor &e) { e.MarkCurrentLine(CursorPosition(e)); }},
        {CtrlK('M'), RUN(BlockToUpperCase)},
        {CtrlK('N'), RUN(ToggleBlockMode)},
        {CtrlK('O'), RUN(BlockToLowerCase)},
        {CtrlK('R'), RUN(ReadFileIntoText)},
        {CtrlK('S'), RUN(Save)},
        {CtrlK('T'), "MarkCurrentWord", 0, [](TEditor &e) { e.MarkCurrentWord(CursorPosition(e)); }},
        {CtrlK('U'), RUN(UnindentBlock)},
        {CtrlK('V'), RUN(MoveBlock)},
        {CtrlK('W'), RUN(WriteBlockToFile)},
        {CtrlK('Y'), RUN(DeleteBlock)},
        {CtrlQ('A'), RUN(ShowReplaceDialog)},
        {CtrlQ('B'), "BlockBeginPos+GotoPosition", 0, GoToBlockBegin},
        {CtrlQ('C'), RUN(CursorTextEnd)},
        {CtrlQ('D'), RUN(CursorLineEnd)},
        {CtrlQ('E'), RUN(CursorWindowTop)},
        {CtrlQ('F'), RUN(ShowFindDialog)},
        {CtrlQ('I'), RUN(IncrementalSearchStep)},
        {CtrlQ('K'), "BlockEndPos+GotoPosition", 0, GoToBlockEnd},
        {CtrlQ('R'), RUN(CursorTextStart)},
        {CtrlQ('S'), RUN(CursorLineStart)},
        {CtrlQ('X'), RUN(CursorWindowBottom)},
        {CtrlQ('Y'), RUN(DeleteToLineEnd)},
        {CtrlO('C'), "SetBlockMode(1)", 0, [](TEditor &e) { e.SetBlockMode(smColumnBlock); }},
        {CtrlO('K'), "SetBlockMode(0)", 0, [](TEditor &e) { e.SetBlockMode(smNonInclusiveBlock); }},
        {CtrlO('U'), RUN(ToggleCharCase)},
    };
    rows.insert(rows.end(), prefixRows.begin(), prefixRows.end());
}

// Alt+Shift+PgUp .. Down: column blocks, then the Shift move of the same key.
void AddAltShiftColumnMoves(std::vector<KeyBinding> &rows)
{
    const std::vector<KeyBinding> moves = {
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
    rows.insert(rows.end(), moves.begin(), moves.end());
}

std::vector<KeyBinding> WordStarRows()
{
    std::vector<KeyBinding> rows = CommonRows();
    AddCtrlDigitMarkers(rows);
    AddPrefixCommands(rows);
    AddAltShiftColumnMoves(rows);
    const std::vector<KeyBinding> own = {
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
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::vector<KeyBinding> CUARows()
{
    std::vector<KeyBinding> rows = CommonRows();
    const std::vector<KeyBinding> own = {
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
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::vector<KeyBinding> DefaultRows()
{
    std::vector<KeyBinding> rows = CommonRows();
    AddCtrlDigitMarkers(rows);
    AddPrefixCommands(rows);
    AddAltShiftColumnMoves(rows);
    const std::vector<KeyBinding> own = {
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
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

#undef RUN
#undef COLUMN_RUN
#undef PREFIX

std::vector<KeyBinding> Sorted(std::vector<KeyBinding> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const KeyBinding &a, const KeyBinding &b) { return a.code < b.code; });
    return rows;
}

const std::array<std::vector<KeyBinding>, 3> &AllMaps()
{
    static const std::array<std::vector<KeyBinding>, 3> maps = {
        Sorted(WordStarRows()), Sorted(CUARows()), Sorted(DefaultRows())};
    return maps;
}

bool IsShiftLetterOrDigit(std::int32_t code)
{
    return (code >= Shift('A') && code <= Shift('Z')) || (code >= Shift('0') && code <= Shift('9'));
}

} // namespace

const std::vector<KeyBinding> &KeyBindings(TKeystrokeMap map)
{
    return AllMaps().at(static_cast<std::size_t>(map));
}

const KeyBinding *FindKeyBinding(TKeystrokeMap map, std::int32_t code)
{
    if (map < kmWordStar || map > kmDefault)
        return nullptr;
    const auto &rows = KeyBindings(map);
    auto it = std::lower_bound(rows.begin(), rows.end(), code,
                               [](const KeyBinding &row, std::int32_t c) { return row.code < c; });
    return it != rows.end() && it->code == code ? &*it : nullptr;
}

KeyMapStep LookUpKey(TKeystrokeMap map, std::int32_t code, std::int32_t prefix)
{
    KeyMapStep step;
    step.combined = code | prefix;
    // The Ctrl or Shift key alone keeps a pending prefix; so does a Shift+letter
    // or Shift+digit, whose typed character completes the prefix command.
    const bool keepPrefix =
        code == kCtrlAlone || code == kShiftAlone || (prefix != 0 && IsShiftLetterOrDigit(code));
    step.prefixAfter = keepPrefix ? prefix : 0;
    if (keepPrefix && prefix != 0 && IsShiftLetterOrDigit(code))
        return step; // left for the typed character
    step.binding = FindKeyBinding(map, step.combined);
    if (step.binding && step.binding->prefix != 0)
        step.prefixAfter = step.binding->prefix;
    return step;
}
