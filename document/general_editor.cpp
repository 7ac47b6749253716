// Set-up of the general editor layer.
#include "document/general_editor.h"

TGeneralEditor::TGeneralEditor(QWidget *owner)
    : TWrapEditor(owner)
{
}

void TGeneralEditor::Init()
{
    TWrapEditor::Init();
    PrefixText.clear();
    PrefixShown = false;
    HelpPrefix = 0;
    KeyIdleTicks = 0;
    CommentPrefix = "..";
    JumpBackPos = TEditorPos{1, 1};
    WsBlockMarking = false;
    CopyingBlock = false;
    MarkAfterPaste = true;
    CursorToBlockBegin = false;
    CursorOutsideText = false;
    SelectWhenMouseRests = false;
    CopySourceStaysMarked = false;
    OnlyCtrlDelDeletesBlock = false;
    FindWordUnderCursor = false;
    ControlCodesAsLetters = false;
    RestoreCursor = Qt::IBeamCursor;
    MouseRestTicks = 0;
    // In every editor of the program Ctrl+Shift+letter acts as Ctrl+letter.
    ShiftCtrlAsCtrl = true;
    InitDisplayServices();
}
