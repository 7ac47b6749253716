// Inserted and pasted text in the general editor: the shape check that
// offers column mode for a column and leaves it for anything else, where the
// cursor goes after a paste, the source mark of a block copy, blocks that
// persist while marked with WordStar keys, and ^KW of the whole text.
#include "document/general_editor.h"

void TGeneralEditor::InsertText(std::string_view Text, bool MarkAsBlock)
{
    const tBlockType shape = CountPasteLines(Text);
    if (BlockMode() == smColumnBlock && shape == bt_NormalBlock) {
        MessageBox(ColumnModeOffText(), mtInformation, mbOKOnly);
        SetBlockMode(smNonInclusiveBlock);
    } else if (BlockMode() != smColumnBlock && shape == bt_ColumnBlock) {
        if (MessageBox(AskColumnModeText(), mtConfirmation, mbYesNo) == mrYes)
            SetBlockMode(smColumnBlock);
    }
    TWrapEditor::InsertText(Text, MarkAsBlock);
}

bool TGeneralEditor::ClipboardPaste()
{
    BeginUpdate();
    const bool marks = MarkInsertedBlock();
    const bool pasted = TWrapEditor::ClipboardPaste();
    if (pasted && marks)
        PlaceCursorAfterPaste();
    if (pasted)
        FormatParagraph(CursorLineNo);
    EndUpdate();
    return pasted;
}

void TGeneralEditor::PlaceCursorAfterPaste()
{
    TEditorPos pos;
    if (CursorToBlockBegin ? BlockBeginPos(pos) : BlockEndPos(pos))
        GotoPositionRedraw(pos);
    if (!MarkAfterPaste)
        UnmarkBlockAndRedraw();
}

void TGeneralEditor::CopyBlock()
{
    CopyingBlock = true;
    TWrapEditor::CopyBlock();
    CopyingBlock = false;
}

bool TGeneralEditor::MarkInsertedBlock()
{
    if (CopyingBlock && CopySourceStaysMarked)
        return false;
    return TWrapEditor::MarkInsertedBlock();
}

bool TGeneralEditor::PersistentBlocks()
{
    return WsBlockMarking || TWrapEditor::PersistentBlocks();
}

bool TGeneralEditor::MouseMarksBlock()
{
    if (WsBlockMarking || (MouseMovingAtPress && MouseLeftIsDown))
        return false;
    return TWrapEditor::MouseMarksBlock();
}

bool TGeneralEditor::TextToWrite(std::string &Buffer, int32_t &Length)
{
    if (BlockMarked())
        return TWrapEditor::TextToWrite(Buffer, Length);
    return GetAllText(Buffer, Length);
}
