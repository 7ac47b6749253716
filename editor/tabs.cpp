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
        // At the last column there is no stop left: the key does nothing,
        // and says so with the signal every other refused key gives.
        BeepTone(1000, 10);
        return;
    }

    // The line as it will be, worked out on a copy: nothing changes before
    // it is recorded for undo. The plain editor keeps no trailing blanks, so
    // they do not count against the limit there; the word-wrap editor keeps
    // them (a soft end's closing blank is text) and breaks a line that grows
    // too long. Blanks the plain editor cannot take are refused whole: the
    // line keeps every character.
    EnsureWorkLineLoaded();
    std::string text = WorkLine();
    // Only text right of the cursor moves; in trailing blanks or past the
    // end the cursor just goes to the stop, unless it may not stand there:
    // then the blanks become text, or the next character typed would land
    // at the old end.
    if (TrimmedLineLength(L) >= c || CursorKeptAtText()) {
        if (int32_t(text.size()) < c - 1)
            text.resize(std::size_t(c - 1), ' ');
        text.insert(std::size_t(c - 1), std::size_t(count), ' ');
    }
    if (!BreaksLongLines()) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        if (int32_t(text.size()) > MaxLineLength) {
            RefuseLongLine();
            return;
        }
    }

    SaveLinesForUndo(L, L);
    StoreInsertedText(std::move(text), c, count);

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
        PushCursorUndo();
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
