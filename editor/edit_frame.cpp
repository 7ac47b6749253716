// The frame that every line-editing command shares: refuse on a read-only
// document, count the edit, and afterwards empty the redo list and tag the
// newest undo record. Also the small redraw rules they have in common.
#include "editor/editor.h"

#include "editor/editor_texts.h"

#include <algorithm>

bool TEditor::BeginEditCommand()
{
    if (IsReadOnly())
        return false;
    AutoSaveTick();
    return true;
}

void TEditor::FinishEditCommand(TUndoGroup Tag)
{
    ClearRedoList();
    SetUndoTag(Tag);
}

bool TEditor::ContinuesUndoRun(TUndoGroup Tag) const
{
    // A run of like steps shares the record its first step made, but only
    // while that record still holds exactly the cursor line: a layer that
    // moves the cursor without a cursor record must not merge two lines.
    if (UndoList().empty() || UndoTag() != Tag)
        return false;
    const TUndo &newest = *UndoList().back();
    return newest.LinesSaved && newest.Count == 1 && newest.LineBefore + 1 == CursorLineNo;
}

int32_t TEditor::TrimmedLineLength(PLine L) const
{
    const std::string &text = LineText(L);
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    return int32_t(n);
}

void TEditor::RedrawFromCursorRow(bool All)
{
    if (All)
        InvalidateRows(0, 0);
    else
        InvalidateRows(ScreenRow, Rows());
    UpdateCaret();
}
