// Tab inserts blanks up to the next tab stop (with smart tabs: up to the next
// word start of the line above); Shift+Tab only moves back to a stop.
#include "editor/editor.h"

#include <algorithm>

PLine TEditor::SmartTabLine()
{
    return CursorLine ? CursorLine->Prev : nullptr;
}

void TEditor::TabKey()
{
    if (!BeginEditCommand())
        return;
    const bool blockDeleted = OverwriteBlock() && DeleteMarkedBlock();

    PLine L = CursorLine;
    const int32_t c = CursorCol;
    const int32_t t = SmartTabColumn(HasOption(eoSmartTabs) ? SmartTabLine() : nullptr, c + 1);
    const int32_t count = t - c;
    if (count <= 0) {
        BeepTone(1000, 10);
        return;
    }

    // Blanks that would push text past the last column are refused whole:
    // the line keeps every character. Trailing blanks do not count as text
    // here, but they are only read: a change before the undo record below
    // could never be undone.
    const int32_t length = TrimmedLineLength(L);
    if (length >= c && length + count > MaxLineLength) {
        BeepTone(1000, 10);
        return;
    }

    SaveLinesForUndo(L, L);
    EnsureWorkLineLoaded();
    if (length >= c) {
        // Text right of the cursor moves; trailing blanks that would no
        // longer fit give way (recorded above), never the text.
        std::string &work = WorkLine();
        if (int32_t(work.size()) + count > MaxLineLength)
            work.resize(std::size_t(std::max(length, MaxLineLength - count)));
        InsertInWorkLine(c, std::string(std::size_t(count), ' '));
    }
    ShiftBlockEndsOnLine(L, c, count, 1);

    CursorCol = t;
    ScreenCol += count;
    if (ScreenCol > Cols())
        ScreenCol = std::min((Cols() / 4) * 3 + 1, t);
    const bool scrolled = FirstColumnChanged();
    SetModified(true);
    FinishEditCommand(ugTabulator);
    if (blockDeleted || scrolled) {
        InvalidateRows(0, 0);
        UpdateCaret();
    } else {
        RedrawCursorLine();
    }
}

void TEditor::BackTab()
{
    const int32_t c = CursorCol;
    if (c <= 1)
        return;
    if (UndoTag() != ugCursorMove)
        PushCursorUndo(UndoList());
    const int32_t size = std::max(GetTabSize(), 1);
    const int32_t stop = ((c - 1) / size) * size + 1;
    bool redraw = SetCursorPos(TEditorPos{CursorLineNo, stop});
    if (!PersistentBlocks() && (Block().Begin.Line || Block().End.Line)) {
        UnmarkBlock();
        redraw = true;
    }
    SetUndoTag(ugCursorMove);
    if (redraw)
        InvalidateRows(0, 0);
    UpdateCaret();
}
