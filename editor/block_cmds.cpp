// Indenting, unindenting and deleting the marked block.
#include "editor/editor.h"

#include <algorithm>

void TEditor::ShiftBlock(bool Right)
{
    if (IsReadOnly() || !BlockMarked())
        return;
    AutoSaveTick();
    FlushWorkLine();
    // A column block marked right to left covers the columns between its ends.
    NormalizeColumnBlock();
    const TICB b = Block();
    PLine first = b.Begin.Line;
    PLine last = b.End.Line;
    SaveLinesForUndo(first, last);

    // One blank goes in before the text at Col, or the character at Col
    // comes out. The places on the line move with their characters, the
    // block's ends by its rules: an indent at its begin goes into it, and
    // an end on its last line follows the text it ends behind.
    const auto shift = [this, Right](PLine L, int32_t Col) {
        std::string text = LineText(L);
        if (Right)
            text.insert(std::size_t(Col - 1), 1, ' ');
        else
            text.erase(std::size_t(Col - 1), 1);
        StoreLineThroughWorkLine(L, text, TLinePlaces::Put);
        Positions().LineReplaced(L, Col, Right ? 0 : 1, Right ? 1 : 0);
    };
    if (BlockMode() == smColumnBlock) {
        const int32_t col = b.Begin.Col;
        for (PLine L = first;; L = L->Next) {
            const int32_t len = LineLength(L);
            if (len >= col && (!Right || len < MaxLineLength))
                shift(L, col);
            if (L == last)
                break;
        }
    } else {
        // The last line only where the block reaches into it.
        for (PLine L = first;; L = L->Next) {
            if (L != last || b.End.Col > 1) {
                const TTextRef text = LineText(L);
                if (Right ? !text.empty() && int32_t(text.size()) < MaxLineLength : text.starts_with(' '))
                    shift(L, 1);
            }
            if (L == last)
                break;
        }
    }
    SetModified(true);
    LinesReplaced(first, last);
    ClearRedoList();
    const TLineX begin = Block().Begin;
    SetCursorPos(TEditorPos{NumberOfLineNearCursor(begin.Line), begin.Col});
    SetUndoTag(Right ? ugBlockRight : ugBlockLeft);
    RedrawAllRows();
}

void TEditor::IndentBlock()
{
    ShiftBlock(true);
}

void TEditor::UnindentBlock()
{
    ShiftBlock(false);
}

void TEditor::DeleteBlock()
{
    if (IsReadOnly() || !BlockVisible())
        return;
    AutoSaveTick();
    if (DeleteMarkedBlock()) {
        ClearRedoList();
        RedrawAllRows();
    }
}
