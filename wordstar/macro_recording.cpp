// Keystroke macros as the WordStar layer adds to them: values it records
// itself (a chosen file name, the search settings), and the end of a
// playback, after which nothing the macro started may wait for more keys.
#include "wordstar/wordstar_editor.h"

#include <QPointer>

void TWordstarEditor::RecordCode(int32_t Value)
{
    if (!MacroRecording)
        return;
    auto &list = Doc().KeystrokeList;
    if (!list)
        list = std::make_unique<std::vector<int32_t>>();
    list->push_back(Value);
}

void TWordstarEditor::RecordString(const std::string &Text)
{
    for (const char c : Text)
        RecordCode(static_cast<unsigned char>(c));
}

void TWordstarEditor::PlayMacro()
{
    const bool outermost = !MacroPlaying;
    QPointer<TWordstarEditor> self(this);
    TBothEditor::PlayMacro();
    // A macro cut short (a search record or a file name without its end)
    // would otherwise take the user's next keys as its own.
    if (self && outermost && !MacroPlaying)
        DropPendingMacroInput();
    if (self && outermost && !MacroPlaying && StatusAfterMacro) {
        StatusAfterMacro = false;
        UpdateStatusLine(true);
    }
}
