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
    const TICB &b = Block();
    PLine first = b.Begin.Line;
    PLine last = b.End.Line;
    SaveLinesForUndo(first, last);

    const auto textOf = [this](PLine L) { return LineText(L); };
    if (BlockMode() == smColumnBlock) {
        const int32_t col = b.Begin.Col;
        for (PLine L = first;; L = L->Next) {
            std::string text = textOf(L);
            const int32_t len = int32_t(text.size());
            if (Right && len >= col && len < MaxLineLength)
                text.insert(size_t(col - 1), 1, ' ');
            else if (!Right && len >= col)
                text.erase(size_t(col - 1), 1);
            if (text != LineText(L))
                StoreLineThroughWorkLine(L, text);
            if (L == last)
                break;
        }
    } else if (Right) {
        for (PLine L = first; L != last; L = L->Next) {
            std::string text = textOf(L);
            if (!text.empty() && int32_t(text.size()) < MaxLineLength)
                StoreLineThroughWorkLine(L, " " + text);
        }
        if (b.End.Col > 1) {
            std::string text = textOf(last);
            if (int32_t(text.size()) < MaxLineLength) {
                if (!text.empty())
                    StoreLineThroughWorkLine(last, " " + text);
                Doc().SetBlockEnd(TLineX{b.End.Line, std::min(b.End.Col + 1, MaxBlockEndCol)});
            }
        }
    } else {
        if (b.Begin.Col > 1) {
            const std::string &text = LineText(first);
            if (!text.empty() && text[0] == ' ')
                Doc().SetBlockBegin(TLineX{b.Begin.Line, b.Begin.Col - 1});
        }
        for (PLine L = first; L != last; L = L->Next) {
            const std::string &text = LineText(L);
            if (!text.empty() && text[0] == ' ')
                StoreLineThroughWorkLine(L, text.substr(1));
        }
        const std::string &text = LineText(last);
        if (b.End.Col > 1 && !text.empty() && text[0] == ' ') {
            StoreLineThroughWorkLine(last, text.substr(1));
            Doc().SetBlockEnd(TLineX{b.End.Line, b.End.Col - 1});
            // On a one-line block the begin moved with the text.
            if (first == last && b.Begin.Col > b.End.Col)
                Doc().SetBlockBegin(TLineX{b.Begin.Line, b.End.Col});
        }
    }
    SetModified(true);
    LinesReplaced(first, last);
    ClearRedoList();
    SetCursorPos(TEditorPos{NumberOfLineNearCursor(b.Begin.Line), b.Begin.Col});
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
