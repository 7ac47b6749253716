// Incremental search: every typed character extends the search text and
// searches again from the current match; Backspace goes back one step.
#include "editor/editor.h"
#include "frame/codepages_qt.h"
#include "editor/command_codes.h"
#include "frame/key_codes.h"
#include "frame/language_texts.h"

namespace {

// A character key pressed alone or with Shift: its typed character follows
// its key code.
bool CarriesTypedCharacter(TCommandCode Key)
{
    const TCommandCode modifiers = Key & ~TCommandCode(511);
    const TCommandCode vk = Key & 511;
    if (modifiers != 0 && modifiers != kcShift)
        return false;
    return vk == VK_SPACE || (vk >= VK_0 && vk <= VK_9) || (vk >= VK_A && vk <= VK_Z)
        || (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) || (vk >= VK_OEM_1 && vk <= VK_OEM_3)
        || (vk >= VK_OEM_4 && vk <= VK_OEM_7);
}

} // namespace

bool TEditor::IncrementalSearchKey(TCommandCode &Key)
{
    if (LastFindAction != faIncSearch)
        return false;
    // Shift alone, and Ctrl+Alt alone (the AltGr key), leave the search running.
    if (Key == kShiftAlone || Key == Ctrl(kAltAlone)) {
        Key = 0;
        return true;
    }
    // The character that follows extends the search text; its key code must
    // neither end the search nor keep the character from coming.
    if (CarriesTypedCharacter(Key))
        return true;
    if (Key == 8 && IncrementalSearchBackspace()) {
        Key = 0;
        return true;
    }
    EndIncrementalSearch();
    return false;
}

void TEditor::IncrementalSearchStep()
{
    if (IncSearchText.empty()) {
        if (LastFindAction != faIncSearch)
            SavedCaption = GetCaption();
        UnmarkBlock();
        SearchMatch = TICB{};
        RedrawAllRows();
        IncSearchPositions.clear();
    } else {
        const TEditorPos remembered = CursorPos();
        LastFindAction = faIncSearch;
        if (Find(false, IncSearchText, FindState.Direction, foCursor, fsGlobal, FindState.Options)) {
            IncSearchPositions.insert(IncSearchPositions.begin(), remembered);
        } else {
            // The longest text that was found stays, and so does its match.
            IncSearchText.pop_back();
            LastFindAction = faIncSearch;
            if (!IncSearchText.empty())
                Find(false, IncSearchText, FindState.Direction, foCursor, fsGlobal, FindState.Options);
        }
    }
    SetSearchCaption(toQString(LanguageTexts[21], false) + QStringLiteral(": ") +
                     toQString(IncSearchText, Charset() == 0));
    LastFindAction = faIncSearch;
}

bool TEditor::IncrementalSearchBackspace()
{
    if (IncSearchPositions.empty())
        return false;
    if (!IncSearchText.empty())
        IncSearchText.pop_back();
    const TEditorPos back = IncSearchPositions.front();
    IncSearchPositions.erase(IncSearchPositions.begin());
    SetCursorPos(back);
    const size_t stacked = IncSearchPositions.size();
    if (IncSearchText.empty())
        SearchMatch = TICB{};
    IncrementalSearchStep();
    // The step stacked the position it started from; that is where we are.
    if (IncSearchPositions.size() > stacked)
        IncSearchPositions.erase(IncSearchPositions.begin());
    RedrawAllRows();
    return true;
}

void TEditor::EndIncrementalSearch()
{
    LastFindAction = faNothing;
    SetSearchCaption(QString());
    IncSearchText.clear();
}

void TEditor::SetSearchCaption(const QString &Caption)
{
    if (Caption.isEmpty()) {
        IncSearchPositions.clear();
        SetCaption(SavedCaption);
    } else {
        SetCaption(Caption);
    }
}
