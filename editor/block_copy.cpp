// Copying the block to the cursor, in this editor or in another one.
#include "editor/editor.h"

void TEditor::InsertCopiedText(std::string_view Text, bool Mark)
{
    if (BlockMode() == smColumnBlock) {
        InsertColumnText(Text);
    } else {
        FlushWorkLine();
        PLine after = CursorLine->Next;
        SaveLinesForUndo(CursorLine, CursorLine);
        TLineX end;
        InsertStreamText(Text, Mark, end);
        SetUndoRecordLineAfter(after ? NumberOfLineNearCursor(after) : 0, UndoList());
        SetUndoTag(ugNoGroup);
        if (!HasOption(eoPersistentBlocks) && end.Line)
            SetCursorPos(TEditorPos{NumberOfLineNearCursor(end.Line), end.Col});
    }
    ClearRedoList();
    RedrawAllRows();
}

void TEditor::CopyBlock()
{
    if (IsReadOnly())
        return;
    if (!BlockVisible()) {
        ShowBlock();
        return;
    }
    if (!BlockMarked())
        return;
    AutoSaveTick();
    std::string buffer;
    int32_t length = 0;
    if (!GetBlockText(buffer, length) || length < 1)
        return;
    // The buffer's closing NUL is never part of the text.
    InsertCopiedText(std::string_view(buffer).substr(0, size_t(length - 1)), MarkInsertedBlock());
}

void TEditor::CopyBlockToEditor(TEditor *Target)
{
    if (!Target)
        return;
    if (!BlockVisible()) {
        ShowBlock();
        return;
    }
    // The target is the document that changes: its read-only state counts.
    if (Target->IsReadOnly() || !BlockMarked())
        return;
    std::string buffer;
    int32_t length = 0;
    if (!GetBlockText(buffer, length) || length < 1)
        return;
    Target->AutoSaveTick();
    Target->InsertCopiedText(std::string_view(buffer).substr(0, size_t(length - 1)), Target->MarkInsertedBlock());
}
