// The commands the WordStar map of the general editor adds: save and close
// (^KD, ^KX), the block mode switch (^KN), the jump back (^QP), the place of
// the last block move (^QV), rewrap (^OQ), the paragraph end (^OW), the
// cursor binding (^OX), and Backspace and Delete beside a marked block.
#include "document/general_editor.h"

#include "frame/modal.h"

#include <QPointer>

void TGeneralEditor::SaveAndCloseAll()
{
    if (Modified()) {
        if (!Save()) {
            // The window stays, and so does the user's text.
            SetModified(true);
            return;
        }
    } else {
        MessageBox(FileNotChangedText(), mtInformation, mbOKOnly);
    }
    const QPointer<TEditor> master = MasterEditor;
    CloseAllViews();
    if (master)
        master->CloseWindow();
}

void TGeneralEditor::BlockModeChanged()
{
    ToggleBlockMode();
    UpdateStatusLine(true);
}

void TGeneralEditor::JumpBack()
{
    const TEditorPos before = CursorPos();
    GotoPosition(JumpBackPos);
    JumpBackPos = before;
}

void TGeneralEditor::GotoLastMovedBlock()
{
    TEditorPos pos;
    if (LastMovedBlockPosition(pos))
        GotoPosition(pos);
}

void TGeneralEditor::RewrapOrRedraw()
{
    if (UnwrappedMode)
        RedrawAllRows();
    else
        RewrapAll();
}

void TGeneralEditor::ToggleHardLineEnd()
{
    if (IsReadOnly() || !CursorLine)
        return;
    AutoSaveTick();
    // The line end is part of the line: undo brings the old one back.
    SaveLinesForUndo(CursorLine, CursorLine);
    const bool soft = IsParagraphEnd(CursorLine);
    const std::string text = LineText(CursorLine);
    // A soft end keeps the blank between the last word and the next line's
    // first one; without it the two words would be joined into one.
    if (soft && !text.empty() && text.back() != ' ' && int32_t(text.size()) < MaxLineLength)
        StoreLineThroughWorkLine(CursorLine, text + ' ');
    SetHardLineEnd(CursorLine, !soft);
    FinishEditCommand(ugReplaceLine);
    SetModified(true);
    RedrawCursorLine();
}

void TGeneralEditor::ToggleCursorBinding()
{
    CursorBoundToText = !CursorBoundToText;
}

void TGeneralEditor::DeleteKey(bool Backspace)
{
    if (BlockMarked() && !OnlyCtrlDelDeletesBlock && !WsBlockMarking && TextPosInBlock(CursorPos(), false)) {
        DeleteBlock();
        return;
    }
    if (Backspace)
        BackspaceKey();
    else
        DeleteChar();
}

void TGeneralEditor::PutChar(char Ch, bool Raw)
{
    if (!Raw) {
        CharTyped(Ch, 1);
        return;
    }
    if (IsReadOnly())
        return;
    TypeCharacter(Ch);
    CheckWrap(true);
}

void TGeneralEditor::PutSoftSpace()
{
    if (IsReadOnly())
        return;
    // Where soft spaces are blanks, a blank.
    const unsigned char soft = IndentChar(CursorLine);
    TypingSoftSpace = soft != 0;
    TypeCharacter(soft != 0 ? char(soft) : ' ');
    TypingSoftSpace = false;
    CheckWrap(true);
}

void TGeneralEditor::SoftByteMoved(unsigned char From, unsigned char To)
{
    TWrapEditor::SoftByteMoved(From, To);
    DeleteBuffer.ReplaceByte(char(From), char(To));
}

void TGeneralEditor::KeptTextOfView(const std::function<void(std::string_view)> &Each)
{
    TWrapEditor::KeptTextOfView(Each);
    DeleteBuffer.ForEachText(Each);
}

void TGeneralEditor::InsertString(const std::string &Text)
{
    for (const char c : Text)
        PutChar(c, true);
}
