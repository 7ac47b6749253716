// The WordStar key map of the general editor: the prefix keys ^K, ^Q, ^O and
// ^P, the commands this layer adds or redefines, and the hooks by which the
// CUA and default maps reach some of them. Codes are command codes: the
// virtual key plus 512 (Ctrl), 1024 (Shift), 2048 (Alt); after a prefix key
// the next code is or-ed with the prefix state, so ^K then B is 8770.
#include "document/general_editor.h"

#include <array>

namespace {

constexpr TCommandCode CtrlAlone = 529;
constexpr TCommandCode ShiftAlone = 1024;
constexpr TCommandCode AltAlone = 2066;
constexpr TCommandCode CtrlQP = pfCtrlQ | 592;

// The prefix keys: their code, the state they start and the letter shown.
struct PrefixKey {
    TCommandCode code;
    int32_t state;
    const char *text;
};
constexpr std::array<PrefixKey, 4> PrefixKeys = {{
    {587, pfCtrlK, "-K..."},
    {591, pfCtrlO, "-O..."},
    {592, pfCtrlP, "-P..."},
    {593, pfCtrlQ, "-Q..."},
}};

bool KeepsPrefix(TCommandCode Key)
{
    return Key == CtrlAlone || Key == ShiftAlone;
}

// The codes the CUA map hands to the WordStar map; the default map hands the
// first eight and every ^K and ^O letter.
constexpr std::array<TCommandCode, 13> CuaToWordStar = {
    578, 597, 601, 596, 8, 46, 2085, 2087, 8782, 8786, 8791, 8781, 33350,
};

bool DefaultToWordStar(TCommandCode Code)
{
    for (std::size_t i = 0; i < 8; ++i)
        if (CuaToWordStar[i] == Code)
            return true;
    return (Code >= pfCtrlK + 'A' && Code <= pfCtrlK + 'Z') || (Code >= pfCtrlO + 'A' && Code <= pfCtrlO + 'Z');
}

bool CuaPassesToWordStar(TCommandCode Code)
{
    for (const TCommandCode c : CuaToWordStar)
        if (c == Code)
            return true;
    return false;
}

} // namespace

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
    case pfCtrlK | 'B': case pfCtrlK | 'E': case pfCtrlK | 'K': case pfCtrlK | 'L':
        WsBlockMarking = true;
        break;
    case pfCtrlK | 'Y': case pfCtrlK | 'H':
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
    for (const PrefixKey &p : PrefixKeys) {
        if (Code == p.code) {
            Prefix = p.state;
            SetPrefixText(CtrlKeyName() + p.text);
            HelpPrefix = p.state;
            return true;
        }
    }
    switch (Code) {
    case 8: DeleteKey(true); return true;
    case 46: DeleteKey(false); return true;
    case 597: Undelete(); return true;
    case 601: DeleteLine(); return true;
    case 2597: BoxDraw(37, false); return true;
    case 2598: BoxDraw(38, false); return true;
    case 2599: BoxDraw(39, false); return true;
    case 2600: BoxDraw(40, false); return true;
    case 3109: BoxDraw(37, true); return true;
    case 3110: BoxDraw(38, true); return true;
    case 3111: BoxDraw(39, true); return true;
    case 3112: BoxDraw(40, true); return true;
    case pfCtrlK | 'D': case pfCtrlK | 'X': SaveAndCloseAll(); return true;
    case pfCtrlK | 'E': MarkBlockEnd(CursorPos()); return true;
    case pfCtrlK | 'G': SelectAll(); return true;
    case pfCtrlK | 'J': BlockToUpperCase(); return true;
    case pfCtrlK | 'M': ToggleCommentPrefix(); return true;
    case pfCtrlK | 'N': BlockModeChanged(); return true;
    case pfCtrlK | 'Q': CloseWindow(); return true;
    case pfCtrlK | 'Z': BlockToLowerCase(); return true;
    case pfCtrlQ | 'G': IncrementalSearchStep(); return true;
    case pfCtrlQ | 'J': WordToUpperCase(); return true;
    case pfCtrlQ | 'P': JumpBack(); return true;
    case pfCtrlQ | 'T': DeleteToSentenceEnd(); return true;
    case pfCtrlQ | 'V': GotoLastMovedBlock(); return true;
    case pfCtrlQ | 'W': OpenAdditionalWindow(); return true;
    case pfCtrlQ | 'Z': WordToLowerCase(); return true;
    case pfCtrlO | 'F': ShowLocateDialog(); return true;
    case pfCtrlO | 'Q': RewrapOrRedraw(); return true;
    case pfCtrlO | 'W': ToggleHardLineEnd(); return true;
    case pfCtrlO | 'X': ToggleCursorBinding(); return true;
    default: return false;
    }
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
    switch (Key) {
    case 577: SelectAll(); return true;
    case 579: ClipboardCopy(); return true;
    case 583: SearchAgain(); return true;
    case 595: Save(); return true;
    case 598: ClipboardPaste(); return true;
    case 599: OpenAdditionalWindow(); return true;
    case 600: ClipboardCut(); return true;
    default: return false;
    }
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
    PrefixShown = false;
    SetCursorCross(false);
    // Ctrl+Shift+letter counts as Ctrl+letter here too.
    const TCommandCode key = ShiftCtrlAsCtrl && Key >= 1601 && Key <= 1626 ? Key - 1024 : Key;
    // Shift+letter after a prefix: the letter it types completes the command
    // and decides.
    const bool letterToCome = PendingPrefix != 0 && key >= ShiftAlone + 'A' && key <= ShiftAlone + 'Z';
    const bool jumpBackKey = (key | PendingPrefix) == CtrlQP || letterToCome;
    switch (key) {
    case CtrlAlone: case ShiftAlone: case AltAlone: case 587: case 591: case 592: case 593:
        break;
    default:
        if (!jumpBackKey)
            JumpBackPos = CursorPos();
        break;
    }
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
