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
        {8, RUN(BackspaceKey)},
        {9, RUN(TabKey)},
        {13, RUN(EnterKey)},
        {33, RUN(CursorPageUp)},
        {34, RUN(CursorPageDown)},
        {35, RUN(CursorLineEnd)},
        {36, RUN(CursorLineStart)},
        {37, RUN(CursorLeft)},
        {38, RUN(CursorUp)},
        {39, RUN(CursorRight)},
        {40, RUN(CursorDown)},
        {45, RUN(ToggleInsertMode)},
        {46, RUN(DeleteChar)},
        {520, RUN(Undo)},
        {544, "blank", 0, TypeBlank},
        {545, RUN(CursorWindowTop)},
        {546, RUN(CursorWindowBottom)},
        {547, RUN(CursorTextEnd)},
        {548, RUN(CursorTextStart)},
        {549, RUN(CursorWordLeft)},
        {551, RUN(CursorWordRight)},
        {557, RUN(ClipboardCopy)},
        {558, RUN(DeleteBlock)},
        {587, PREFIX(pfCtrlK)},
        {593, PREFIX(pfCtrlQ)},
        {597, PREFIX(pfCtrlU)},
        {601, RUN(DeleteLine)},
        {1033, RUN(BackTab)},
        {1037, RUN(EnterKey)},
        {1056, "blank", 0, TypeBlank},
        {1057, RUN(BlockCursorPageUp)},
        {1058, RUN(BlockCursorPageDown)},
        {1059, RUN(BlockCursorLineEnd)},
        {1060, RUN(BlockCursorLineStart)},
        {1061, RUN(BlockCursorLeft)},
        {1062, RUN(BlockCursorUp)},
        {1063, RUN(BlockCursorRight)},
        {1064, RUN(BlockCursorDown)},
        {1069, RUN(ClipboardPaste)},
        {1070, RUN(ClipboardCut)},
        {1544, RUN(Redo)},
        {1573, RUN(BlockCursorWordLeft)},
        {1575, RUN(BlockCursorWordRight)},
        {1583, RUN(SelectAll)},
        {1616, RUN(PlayMacro)},
        {1618, RUN(ToggleMacroRecording)},
        {1628, RUN(UnmarkBlockAndRedraw)},
        {2056, RUN(Undo)},
        {3080, RUN(Redo)},
        {66133, RUN(ClearAllMarkers)},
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
        rows.push_back({pfCtrlK | (48 + d), "SetMarker", 0, setMarker[d]});
        rows.push_back({pfCtrlQ | (48 + d), "GotoMarker", 0, gotoMarker[d]});
        rows.push_back({pfCtrlU | (48 + d), "ClearMarker", 0, clearMarker[d]});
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
        rows.push_back({512 + 48 + d, "GotoMarker", 0, gotoMarker[d]});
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
        {8770, "MarkBlockBegin", 0, [](TEditor &e) { e.MarkBlockBegin(CursorPosition(e)); }},
        {8771, RUN(CopyBlock)},
        {8773, RUN(WordToLowerCase)},
        {8774, RUN(WordToUpperCase)},
        {8776, "HideBlock/ShowBlock", 0, HideOrShowBlock},
        {8777, RUN(IndentBlock)},
        {8779, "MarkBlockEnd", 0, [](TEditor &e) { e.MarkBlockEnd(CursorPosition(e)); }},
        {8780, "MarkCurrentLine", 0, [](TEditor &e) { e.MarkCurrentLine(CursorPosition(e)); }},
        {8781, RUN(BlockToUpperCase)},
        {8782, RUN(ToggleBlockMode)},
        {8783, RUN(BlockToLowerCase)},
        {8786, RUN(ReadFileIntoText)},
        {8787, RUN(Save)},
        {8788, "MarkCurrentWord", 0, [](TEditor &e) { e.MarkCurrentWord(CursorPosition(e)); }},
        {8789, RUN(UnindentBlock)},
        {8790, RUN(MoveBlock)},
        {8791, RUN(WriteBlockToFile)},
        {8793, RUN(DeleteBlock)},
        {16961, RUN(ShowReplaceDialog)},
        {16962, "BlockBeginPos+GotoPosition", 0, GoToBlockBegin},
        {16963, RUN(CursorTextEnd)},
        {16964, RUN(CursorLineEnd)},
        {16965, RUN(CursorWindowTop)},
        {16966, RUN(ShowFindDialog)},
        {16969, RUN(IncrementalSearchStep)},
        {16971, "BlockEndPos+GotoPosition", 0, GoToBlockEnd},
        {16978, RUN(CursorTextStart)},
        {16979, RUN(CursorLineStart)},
        {16984, RUN(CursorWindowBottom)},
        {16985, RUN(DeleteToLineEnd)},
        {33347, "SetBlockMode(1)", 0, [](TEditor &e) { e.SetBlockMode(smColumnBlock); }},
        {33355, "SetBlockMode(0)", 0, [](TEditor &e) { e.SetBlockMode(smNonInclusiveBlock); }},
        {33365, RUN(ToggleCharCase)},
    };
    rows.insert(rows.end(), prefixRows.begin(), prefixRows.end());
}

// Alt+Shift+PgUp .. Down: column blocks, then the Shift move of the same key.
void AddAltShiftColumnMoves(std::vector<KeyBinding> &rows)
{
    const std::vector<KeyBinding> moves = {
        {3105, COLUMN_RUN(BlockCursorPageUp)},
        {3106, COLUMN_RUN(BlockCursorPageDown)},
        {3107, COLUMN_RUN(BlockCursorLineEnd)},
        {3108, COLUMN_RUN(BlockCursorLineStart)},
        {3109, COLUMN_RUN(BlockCursorLeft)},
        {3110, COLUMN_RUN(BlockCursorUp)},
        {3111, COLUMN_RUN(BlockCursorRight)},
        {3112, COLUMN_RUN(BlockCursorDown)},
        {3621, COLUMN_RUN(BlockCursorWordLeft)},
        {3623, COLUMN_RUN(BlockCursorWordRight)},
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
        {550, RUN(BlockToUpperCase)},
        {552, RUN(BlockToLowerCase)},
        {577, RUN(CursorWordLeft)},
        {579, RUN(CursorPageDown)},
        {580, RUN(CursorRight)},
        {581, RUN(CursorUp)},
        {582, RUN(CursorWordRight)},
        {583, RUN(DeleteChar)},
        {584, RUN(BackspaceKey)},
        {585, RUN(TabKey)},
        {588, RUN(SearchAgain)},
        {590, RUN(InsertLineBreak)},
        {591, PREFIX(pfCtrlO)},
        {594, RUN(CursorPageUp)},
        {595, RUN(CursorLeft)},
        {596, RUN(DeleteWord)},
        {598, RUN(ToggleInsertMode)},
        {599, RUN(ScrollUp)},
        {600, RUN(CursorDown)},
        {602, RUN(ScrollDown)},
        {1032, RUN(DeleteWordLeft)},
        {1569, RUN(BlockCursorTextStart)},
        {1570, RUN(BlockCursorTextEnd)},
        {1571, RUN(BlockCursorWindowBottom)},
        {1572, RUN(BlockCursorWindowTop)},
        {1619, RUN(IncrementalSearchStep)},
        {3617, COLUMN_RUN(BlockCursorTextStart)},
        {3618, COLUMN_RUN(BlockCursorTextEnd)},
        {3619, COLUMN_RUN(BlockCursorWindowBottom)},
        {3620, COLUMN_RUN(BlockCursorWindowTop)},
        {4163, RUN(ClipboardCopy)},
        {4182, RUN(ClipboardPaste)},
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

std::vector<KeyBinding> CUARows()
{
    std::vector<KeyBinding> rows = CommonRows();
    const std::vector<KeyBinding> own = {
        {550, RUN(BlockToUpperCase)},
        {552, RUN(BlockToLowerCase)},
        {581, RUN(IncrementalSearchStep)},
        {582, RUN(ShowFindDialog)},
        {585, RUN(IncrementalSearchStep)},
        {590, RUN(SearchAgain)},
        {594, RUN(ShowReplaceDialog)},
        {595, RUN(ShowFindDialog)},
        {630, RUN(UnindentBlock)},
        {631, RUN(IndentBlock)},
        {1032, RUN(DeleteLine)},
        {1569, RUN(BlockCursorWindowTop)},
        {1570, RUN(BlockCursorWindowBottom)},
        {1571, RUN(BlockCursorTextEnd)},
        {1572, RUN(BlockCursorTextStart)},
        {2085, RUN(UnindentBlock)},
        {2087, RUN(IndentBlock)},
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
        {550, RUN(ScrollUp)},
        {552, RUN(ScrollDown)},
        {579, RUN(ClipboardCopy)},
        {581, RUN(IncrementalSearchStep)},
        {582, RUN(ShowFindDialog)},
        {585, RUN(TabKey)},
        {590, RUN(InsertLineBreak)},
        {591, PREFIX(pfCtrlO)},
        {594, RUN(ShowReplaceDialog)},
        {595, RUN(Save)},
        {596, RUN(DeleteWord)},
        {598, RUN(ClipboardPaste)},
        {600, RUN(ClipboardCut)},
        {602, RUN(Undo)},
        {1032, RUN(DeleteWordLeft)},
        {1569, RUN(BlockCursorWindowTop)},
        {1570, RUN(BlockCursorWindowBottom)},
        {1571, RUN(BlockCursorTextEnd)},
        {1572, RUN(BlockCursorTextStart)},
        {1609, RUN(IndentBlock)},
        {1621, RUN(UnindentBlock)},
        {1625, RUN(DeleteToLineEnd)},
        {1626, RUN(Redo)},
        {2085, RUN(UnindentBlock)},
        {2087, RUN(IndentBlock)},
        {3617, COLUMN_RUN(BlockCursorWindowTop)},
        {3618, COLUMN_RUN(BlockCursorWindowBottom)},
        {3619, COLUMN_RUN(BlockCursorTextEnd)},
        {3620, COLUMN_RUN(BlockCursorTextStart)},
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
    return (code >= 1024 + 'A' && code <= 1024 + 'Z') || (code >= 1024 + '0' && code <= 1024 + '9');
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
        code == 529 || code == 1024 || (prefix != 0 && IsShiftLetterOrDigit(code));
    step.prefixAfter = keepPrefix ? prefix : 0;
    if (keepPrefix && prefix != 0 && IsShiftLetterOrDigit(code))
        return step; // left for the typed character
    step.binding = FindKeyBinding(map, step.combined);
    if (step.binding && step.binding->prefix != 0)
        step.prefixAfter = step.binding->prefix;
    return step;
}
