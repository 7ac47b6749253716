// Keeping every view's line pointers valid when lines leave the list.
#include "editor/editor.h"

#include <algorithm>

void TEditor::RepairLinePointer(PLine &P, int32_t Hint) const
{
    if (!P || !(P->Flags & lfDetached))
        return;
    P = Hint >= 1 ? LineByNumber(std::min(Hint, LineCount())) : nullptr;
}

void TEditor::TopLineFromCursor()
{
    PLine top = CursorLine;
    int32_t row = 1;
    for (; top && row < ScreenRow && top->Prev; ++row)
        top = top->Prev;
    TopLine = top;
    ScreenRow = row;
}

void TEditor::RenumberViewLines()
{
    if (const int32_t n = NumberOfLine(CursorLine); n > 0)
        CursorLineNo = n;
    TopLineFromCursor();
    if (SavedCursorLine)
        SavedCursorLineNo = NumberOfLine(SavedCursorLine);
    if (SavedTopLine)
        SavedTopLineNo = NumberOfLine(SavedTopLine);
}

void TEditor::ForgetDetachedLines()
{
    const bool cursorGone = CursorLine && (CursorLine->Flags & lfDetached);
    const bool topGone = TopLine && (TopLine->Flags & lfDetached);
    if (cursorGone) {
        CursorLineNo = std::clamp(CursorLineNo, 1, std::max(LineCount(), 1));
        RepairLinePointer(CursorLine, CursorLineNo);
    }
    if (cursorGone || topGone)
        TopLineFromCursor();
    RepairLinePointer(SavedCursorLine, SavedCursorLineNo);
    RepairLinePointer(SavedTopLine, SavedTopLineNo);
    // A match whose line left the text (deleted in another view, merged away
    // by a rewrap) is no match any more; it must not be painted on whatever
    // line gets the freed record's address next.
    const bool matchGone = (SearchMatch.Begin.Line && (SearchMatch.Begin.Line->Flags & lfDetached))
        || (SearchMatch.End.Line && (SearchMatch.End.Line->Flags & lfDetached));
    if (matchGone) {
        SearchMatch = TICB{};
        InvalidateRows(0, 0);
    }
}
