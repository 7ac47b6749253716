// Keys and typing: the wrap check after every key that changed text, the
// cursor kept at the text, and rewrapping when the window width changes.
#include "document/wrap_editor.h"

void TWrapEditor::CharTyped(char &Ch, uint8_t RepeatCount)
{
    TEditor::CharTyped(Ch, RepeatCount);
    CheckWrap(true);
}

void TWrapEditor::KeyPressed(TCommandCode &KeyCode, uint8_t RepeatCount)
{
    ChangedDuringKey = false;
    const TCommandCode key = KeyCode;
    TEditor::KeyPressed(KeyCode, RepeatCount);
    // Bare modifier keys, and the Backspace combinations that undo and redo.
    switch (key) {
    case 0: case 520: case 529: case 1024: case 1544: case 2056: case 2066: case 3080:
        return;
    default:
        break;
    }
    if (ChangedDuringKey)
        CheckWrap(false);
    if (CursorBoundToText && CursorLine && CursorCol > LineLength(CursorLine) + 1) {
        const int32_t target = LineLength(CursorLine) + 1;
        SetCursorPos(TEditorPos{CursorLineNo, target});
        RedrawCursorLine();
    }
}

void TWrapEditor::Resize()
{
    TEditor::Resize();
    // Resizing the other views below comes back here; one rewrap is enough.
    static bool propagating = false;
    if (Initialising || !FirstShown || propagating)
        return;
    const int32_t before = WindowMargin;
    CalcWindowMargin();
    if (WindowMargin == before || LineCount() < 1 || UnwrappedMode)
        return;
    propagating = true;
    if (auto *master = dynamic_cast<TWrapEditor *>(MasterEditor))
        master->RewrapAll();
    for (TEditor *view : ViewList()) {
        if (view != this && view->width() != width())
            view->resize(width(), view->height());
    }
    propagating = false;
}

void TWrapEditor::InsertText(std::string_view Text, bool MarkAsBlock)
{
    TEditor::InsertText(Text, MarkAsBlock);
    FormatParagraph(CursorLineNo);
}
