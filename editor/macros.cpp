// Keystroke macros: recording and replaying through the view's own input
// hooks, so that every layer handles the keys as if typed.
#include "editor/editor.h"
#include "editor/keystroke_list.h"
#include "frame/sibyl_form.h"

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
    // A replayed key may close the window (the view then goes later) or free
    // the view at once; either way the keys after it belong to no one.
    QPointer<TEditor> self(this);
    bool windowClosed = false;
    QMetaObject::Connection closeWatch;
    if (Form)
        closeWatch = connect(Form, &tEditorForm::closed, this, [&windowClosed] { windowClosed = true; });
    MacroPlaying = true;
    BeginUpdate();
    for (const int32_t value : keys) {
        if (TKeystrokeList::isKey(value)) {
            TCommandCode code = TCommandCode(TKeystrokeList::keyCode(value));
            KeyPressed(code, 1);
        } else if (value >= 0 && value <= 255) {
            char ch = char(value);
            CharTyped(ch, 1);
        } else {
            continue; // no character: a damaged list is not typed as something else
        }
        if (!self)
            return;
        if (windowClosed)
            break;
    }
    disconnect(closeWatch);
    MacroPlaying = false;
    EndUpdate();
}
