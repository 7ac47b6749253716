// The WordStar key map of the general editor: the prefix keys ^K, ^Q, ^O and
// ^P, the commands this layer adds or redefines, and the hooks by which the
// CUA and default maps reach some of them. Codes are named as the keys they
// are (editor/command_codes.h); the prefix keys and the commands are command
// tables (editor/command_table.h).
#include "document/general_editor.h"

#include <array>

#include "editor/command_rows.h"

namespace {

// The prefix keys of this layer and the state each starts; while the state
// waits, the status line shows the key ("Ctrl-K...").
constexpr TCommandRow<TGeneralEditor> kPrefixKeys[] = {
    {Ctrl('K'), PREFIX(pfCtrlK)},
    {Ctrl('O'), PREFIX(pfCtrlO)},
    {Ctrl('P'), PREFIX(pfCtrlP)},
    {Ctrl('Q'), PREFIX(pfCtrlQ)},
};
static_assert(EachCodeOnce<TGeneralEditor>(kPrefixKeys));

// The prefix key row of a code, or nullptr.
const TCommandRow<TGeneralEditor> *PrefixKey(TCommandCode Key)
{
    return FindCommand<TGeneralEditor>(kPrefixKeys, Key);
}

bool KeepsPrefix(TCommandCode Key)
{
    return Key == kCtrlAlone || Key == kShiftAlone;
}

// The codes the CUA map hands to the WordStar map; the default map hands the
// first eight and every ^K and ^O letter.
constexpr std::array<TCommandCode, 13> CuaToWordStar = {
    Ctrl('B'),   Ctrl('U'),   Ctrl('Y'),   Ctrl('T'),   VK_BACK,     VK_DELETE, Alt(VK_LEFT),
    Alt(VK_RIGHT), CtrlK('N'), CtrlK('R'), CtrlK('W'), CtrlK('M'), CtrlO('F'),
};

bool DefaultToWordStar(TCommandCode Code)
{
    for (std::size_t i = 0; i < 8; ++i)
        if (CuaToWordStar[i] == Code)
            return true;
    return (Code >= CtrlK('A') && Code <= CtrlK('Z')) || (Code >= CtrlO('A') && Code <= CtrlO('Z'));
}

bool CuaPassesToWordStar(TCommandCode Code)
{
    for (const TCommandCode c : CuaToWordStar)
        if (c == Code)
            return true;
    return false;
}

} // namespace

TCommandTable<TGeneralEditor> TGeneralEditor::WordStarCommandTable()
{
    using E = TGeneralEditor;
    static constexpr TCommandRow<E> rows[] = {
        {VK_BACK, "DeleteKey(true)", [](E &e) { e.DeleteKey(true); }},
        {VK_DELETE, "DeleteKey(false)", [](E &e) { e.DeleteKey(false); }},
        {Ctrl('U'), RUN(Undelete)},
        {Ctrl('Y'), RUN(DeleteLine)},
        // Ctrl+Alt+arrow draws a single line, Alt+Shift+arrow a double one.
        {Ctrl(Alt(VK_LEFT)), "BoxDraw(VK_LEFT, false)", [](E &e) { e.BoxDraw(VK_LEFT, false); }},
        {Ctrl(Alt(VK_UP)), "BoxDraw(VK_UP, false)", [](E &e) { e.BoxDraw(VK_UP, false); }},
        {Ctrl(Alt(VK_RIGHT)), "BoxDraw(VK_RIGHT, false)", [](E &e) { e.BoxDraw(VK_RIGHT, false); }},
        {Ctrl(Alt(VK_DOWN)), "BoxDraw(VK_DOWN, false)", [](E &e) { e.BoxDraw(VK_DOWN, false); }},
        {Alt(Shift(VK_LEFT)), "BoxDraw(VK_LEFT, true)", [](E &e) { e.BoxDraw(VK_LEFT, true); }},
        {Alt(Shift(VK_UP)), "BoxDraw(VK_UP, true)", [](E &e) { e.BoxDraw(VK_UP, true); }},
        {Alt(Shift(VK_RIGHT)), "BoxDraw(VK_RIGHT, true)", [](E &e) { e.BoxDraw(VK_RIGHT, true); }},
        {Alt(Shift(VK_DOWN)), "BoxDraw(VK_DOWN, true)", [](E &e) { e.BoxDraw(VK_DOWN, true); }},
        {CtrlK('D'), RUN(SaveAndCloseAll)},
        {CtrlK('X'), RUN(SaveAndCloseAll)},
        {CtrlK('E'), "MarkBlockEnd", [](E &e) { e.MarkBlockEnd(e.CursorPos()); }},
        {CtrlK('G'), RUN(SelectAll)},
        {CtrlK('J'), RUN(BlockToUpperCase)},
        {CtrlK('M'), RUN(ToggleCommentPrefix)},
        {CtrlK('N'), RUN(BlockModeChanged)},
        {CtrlK('Q'), RUN(CloseWindow)},
        {CtrlK('Z'), RUN(BlockToLowerCase)},
        {CtrlQ('G'), RUN(IncrementalSearchStep)},
        {CtrlQ('J'), RUN(WordToUpperCase)},
        {CtrlQ('P'), RUN(JumpBack)},
        {CtrlQ('T'), RUN(DeleteToSentenceEnd)},
        {CtrlQ('V'), RUN(GotoLastMovedBlock)},
        {CtrlQ('W'), RUN(OpenAdditionalWindow)},
        {CtrlQ('Z'), RUN(WordToLowerCase)},
        {CtrlO('F'), RUN(ShowLocateDialog)},
        {CtrlO('Q'), RUN(RewrapOrRedraw)},
        {CtrlO('W'), RUN(ToggleHardLineEnd)},
        {CtrlO('X'), RUN(ToggleCursorBinding)},
    };
    static_assert(EachCodeOnce<E>(rows));
    return rows;
}

TCommandTable<TGeneralEditor> TGeneralEditor::CtrlKeyTable()
{
    using E = TGeneralEditor;
    static constexpr TCommandRow<E> rows[] = {
        {Ctrl('A'), RUN(SelectAll)},
        {Ctrl('C'), RUN(ClipboardCopy)},
        {Ctrl('G'), RUN(SearchAgain)},
        {Ctrl('S'), RUN(Save)},
        {Ctrl('V'), RUN(ClipboardPaste)},
        {Ctrl('W'), RUN(OpenAdditionalWindow)},
        {Ctrl('X'), RUN(ClipboardCut)},
    };
    static_assert(EachCodeOnce<E>(rows));
    return rows;
}

void TGeneralEditor::SetPrefixText(const std::string &Text)
{
    PrefixText = Text;
    if (!Text.empty())
        PrefixShown = true;
}

bool TGeneralEditor::KeyMapWordStar(TCommandCode &Key, int32_t &Prefix)
{
    KeyIdleTicks = 0;
    const TCommandCode incomingKey = Key;
    const int32_t incomingPrefix = Prefix;
    const TCommandCode code = Key | Prefix;
    if (!KeepsPrefix(Key))
        Prefix = 0;
    HelpPrefix = 0;
    ContinueDeleteSeries(code);
    switch (code) {
    case CtrlK('B'): case CtrlK('E'): case CtrlK('K'): case CtrlK('L'):
        WsBlockMarking = true;
        break;
    case CtrlK('Y'): case CtrlK('H'):
        WsBlockMarking = false;
        break;
    default:
        break;
    }
    if (RunWordStarCommand(code, Prefix)) {
        Key = code;
        return true;
    }
    TCommandCode extra = code;
    if (ExtraKeyCommand(extra)) {
        Key = extra;
        return true;
    }
    // The map below joins code and prefix itself; it also keeps the prefix
    // for a Shift+letter, whose typed character completes the command.
    Key = incomingKey;
    Prefix = incomingPrefix;
    return TWrapEditor::KeyMapWordStar(Key, Prefix);
}

bool TGeneralEditor::RunWordStarCommand(TCommandCode Code, int32_t &Prefix)
{
    if (const TCommandRow<TGeneralEditor> *key = PrefixKey(Code)) {
        Prefix = key->prefix;
        SetPrefixText(CtrlKeyName() + "-" + char(key->code - kcCtrl) + "...");
        HelpPrefix = key->prefix;
        return true;
    }
    return RunCommand(WordStarCommandTable(), Code, *this);
}

bool TGeneralEditor::ExtraKeyCommand(TCommandCode &)
{
    return false;
}

bool TGeneralEditor::ExecuteWithPrefix(TCommandCode &Key, int32_t &Prefix)
{
    const bool keep = KeepsPrefix(Key);
    Key |= Prefix;
    if (!keep)
        Prefix = 0;
    return ExecuteCtrlKey(Key, KeystrokeMap == kmDefault);
}

bool TGeneralEditor::ExecuteCtrlKey(TCommandCode Key, bool)
{
    return RunCommand(CtrlKeyTable(), Key, *this);
}

// The CUA and default maps reach the commands of this layer and the
// WordStar commands they share; anything else goes to the map below with the
// key and prefix as they came in.
template <typename Passes, typename Below>
static bool MapAboveLowerMap(TGeneralEditor &Editor, TCommandCode &Key, int32_t &Prefix, Passes passesToWordStar,
                             Below lowerMap)
{
    const TCommandCode incomingKey = Key;
    const int32_t incomingPrefix = Prefix;
    TCommandCode code = Key;
    if (Editor.ExecuteWithPrefix(code, Prefix))
        return true;
    if (passesToWordStar(code)) {
        int32_t none = 0;
        TCommandCode passed = code;
        if (Editor.KeyMapWordStar(passed, none))
            return true;
    }
    Key = incomingKey;
    Prefix = incomingPrefix;
    return lowerMap(Key, Prefix);
}

bool TGeneralEditor::KeyMapCUA(TCommandCode &Key, int32_t &Prefix)
{
    return MapAboveLowerMap(*this, Key, Prefix, CuaPassesToWordStar,
                            [this](TCommandCode &K, int32_t &P) { return TWrapEditor::KeyMapCUA(K, P); });
}

bool TGeneralEditor::KeyMapDefault(TCommandCode &Key, int32_t &Prefix)
{
    return MapAboveLowerMap(*this, Key, Prefix, DefaultToWordStar,
                            [this](TCommandCode &K, int32_t &P) { return TWrapEditor::KeyMapDefault(K, P); });
}

void TGeneralEditor::KeyPressed(TCommandCode &Key, uint8_t RepeatCount)
{
    SetCursorCross(false);
    if (IsBareModifier(Key)) {
        // The user is at the keys, but nothing changed: a waiting prefix
        // stays shown, and its help keeps its time.
        TWrapEditor::KeyPressed(Key, RepeatCount);
        ResetIdleCounter(icKey);
        ResetIdleCounter(icKeyOrMouse);
        return;
    }
    PrefixShown = false;
    // Ctrl+Shift+letter counts as Ctrl+letter here too.
    const TCommandCode key = ShiftCtrlAsCtrl && Key >= Ctrl(Shift('A')) && Key <= Ctrl(Shift('Z')) ? Key - kcShift : Key;
    // Shift+letter after a prefix: the letter it types completes the command
    // and decides.
    const bool letterToCome = PendingPrefix != 0 && key >= Shift('A') && key <= Shift('Z');
    const bool jumpBackKey = (key | PendingPrefix) == CtrlQ('P') || letterToCome;
    if (!PrefixKey(key) && !jumpBackKey)
        JumpBackPos = CursorPos();
    TWrapEditor::KeyPressed(Key, RepeatCount);
    SumBlock();
    ResetIdleCounter(icKey);
    ResetIdleCounter(icKeyOrMouse);
    if (HelpPrefix != 0)
        ResetIdleCounter(icPrefixKey);
    UpdateStatusLine(true);
}

void TGeneralEditor::CharTyped(char &Ch, uint8_t RepeatCount)
{
    SetCursorCross(false);
    TWrapEditor::CharTyped(Ch, RepeatCount);
    PrefixShown = false;
    SumBlock();
    ResetIdleCounter(icTyped);
    ResetIdleCounter(icKeyOrMouse);
}

void TGeneralEditor::MenuItemClick(QAction *Sender)
{
    TWrapEditor::MenuItemClick(Sender);
    UpdateMenuState();
}

bool TGeneralEditor::CanCloseWindow()
{
    if (!TWrapEditor::CanCloseWindow())
        return false;
    ClearDeleteBuffer();
    return true;
}

#undef RUN
#undef PREFIX
