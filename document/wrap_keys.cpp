// Keys and typing: the wrap check after every key that changed text, the
// cursor kept at the text, and rewrapping when the window width changes;
// what the views of the document take from it (the profile's wrap, a width).
#include "document/wrap_editor.h"

#include "editor/command_codes.h"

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
    if (IsBareModifier(key))
        return;
    switch (key) {
    case 0:
    case Ctrl(VK_BACK): case Ctrl(Shift(VK_BACK)): case Alt(VK_BACK): case Alt(Shift(VK_BACK)):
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
    if (Initialising || !FirstShown)
        return;
    const int32_t before = WindowMargin;
    CalcWindowMargin();
    // A width handed over by another view: that view spreads it, so this one
    // does not hand it back (window managers adjust sizes later, and two
    // windows answering each other's sizes would never stop).
    const bool handedOver = HandedOverWidth >= 0 && window()->width() == HandedOverWidth;
    HandedOverWidth = -1;
    // While the width is being spread, the view that spreads it rewraps once.
    static bool spreading = false;
    if (spreading)
        return;
    if (WindowMargin == before || LineCount() < 1 || UnwrappedMode)
        return;
    if (!handedOver) {
        spreading = true;
        Doc().TellViewsBut(this, &TDocumentWatcher::OtherWindowResized, *window());
        spreading = false;
    }
    Doc().TellViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::LayoutWidth);
}

void TWrapEditor::OtherWindowResized(const QWidget &Window)
{
    QWidget *own = window();
    if (own == &Window || own->width() == Window.width())
        return;
    HandedOverWidth = Window.width();
    own->resize(Window.width(), own->height());
}

void TWrapEditor::SettingChanged(TDocumentSetting What)
{
    TEditor::SettingChanged(What);
    if (What == TDocumentSetting::WrapProfile) {
        const TWrapDocument::TViewWrap &wrap = Doc().Layer<TWrapDocument>().ViewWrap;
        UnwrappedMode = wrap.Unwrapped;
        IndentCharacter = wrap.IndentCharacter;
        SetWrapMode(wrap.WrapMode);
        CursorBoundToText = wrap.CursorBoundToText;
    } else if (What == TDocumentSetting::LayoutWidth && OwnsDocument()) {
        // The owner rewraps at its own width, which now is this one's where
        // the window system resized at once; otherwise its own resize comes
        // later.
        RewrapAll();
    }
}

void TWrapEditor::InsertText(std::string_view Text, bool MarkAsBlock)
{
    TEditor::InsertText(Text, MarkAsBlock);
    FormatParagraph(CursorLineNo);
}
