// Keystroke macros: recording and replaying through the view's own input
// hooks, so that every layer handles the keys as if typed.
#include "editor/editor.h"
#include "editor/keystroke_list.h"

#include <QPointer>

void TEditor::ToggleMacroRecording()
{
    if (MacroPlaying)
        return;
    if (MacroRecording) {
        MacroRecording = false;
        return;
    }
    if (!Doc().KeystrokeList)
        Doc().KeystrokeList = std::make_unique<std::vector<int32_t>>();
    Doc().KeystrokeList->clear();
    MacroRecording = true;
}

void TEditor::PlayMacro()
{
    if (MacroRecording || MacroPlaying || !Doc().KeystrokeList)
        return;
    // A copy: a replayed key may reach code that changes the document's list.
    const std::vector<int32_t> keys = *Doc().KeystrokeList;
    QPointer<TEditor> self(this);
    MacroPlaying = true;
    BeginUpdate();
    for (const int32_t value : keys) {
        if (TKeystrokeList::isKey(value)) {
            TCommandCode code = TCommandCode(TKeystrokeList::keyCode(value));
            KeyPressed(code, 1);
        } else {
            char ch = char(value);
            CharTyped(ch, 1);
        }
        if (!self)
            return; // a replayed key closed the view
    }
    MacroPlaying = false;
    EndUpdate();
}
