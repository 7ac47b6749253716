// The two scroll bars: their ranges follow the text and the window, their
// positions the first visible column and the top line; moving them scrolls.
#include "editor/editor.h"

#include <algorithm>

// Keeps the editor's two scroll bars in step with the text and the window, and turns a move of
// either bar into scrolling. UpdateScrollBars sets the ranges: the bottom bar spans columns 1 to
// MaxLineLength, and the right bar spans the line count or, if more, the line that would stand at
// the window's bottom. SetScrollBarPositions puts the thumbs on the first visible column and the
// top line, and UpdateAllScrollBars does both, telling the other views of the document between the
// two steps. Those first two do nothing while UpdateCount is above zero or either bar is missing.
// ScrollBarMoved moves the cursor and the top line together and writes the position actually
// reached back into Pos.
void TEditor::UpdateScrollBars()
{
    if (UpdateCount > 0 || !RightScrollBar || !BottomScrollBar)
        return;
    SetScrollRange(BottomScrollBar, 1, MaxLineLength, std::max(VisibleCols, 1));
    SetScrollRange(RightScrollBar, 1,
                   std::max(LineCount(), CursorLineNo - ScreenRow + VisibleRows),
                   std::max(VisibleRows, 1));
}

void TEditor::SetScrollBarPositions()
{
    if (UpdateCount > 0 || !RightScrollBar || !BottomScrollBar)
        return;
    // ScrollBarsMode 1 moves only the bottom thumb, 2 only the right one, 3 both; any other value
    // moves neither.
    if (ScrollBarsMode == 1 || ScrollBarsMode == 3)
        BottomScrollBar->SetPosition(FirstVisibleCol());
    if (ScrollBarsMode == 2 || ScrollBarsMode == 3)
        RightScrollBar->SetPosition(TopLineNo());
}

void TEditor::UpdateAllScrollBars()
{
    // Ranges are set before positions, so a position beyond the old range is set against the new
    // one.
    UpdateScrollBars();
    TellOtherViews(&TDocumentWatcher::ExtentChanged);
    SetScrollBarPositions();
}

void TEditor::ScrollBarMoved(TScrollBar *Sender, TScrollCode Code, int &Pos)
{
    if (Sender != RightScrollBar && Sender != BottomScrollBar)
        return;
    // A bar of a view that is not the active one makes it active first.
    if (ActiveView() != this)
        ActivateView();
    // Only the first of a run of scroll moves pushes a cursor undo entry; later ones find the tag
    // already set, so undo returns to where the run began.
    if (UndoTag() != ugCursorMove) {
        PushCursorUndo();
        SetUndoTag(ugCursorMove);
    }
    if (Sender == BottomScrollBar) {
        // Only codes up to scTrack in the enum's order change the column; any other code just
        // reports the current column back.
        if (Code <= scTrack) {
            // The first visible column becomes Pos; the cursor keeps its window column.
            const int32_t first = std::clamp(Pos, 1, MaxLineLength);
            // The cursor keeps its window column unless clamping moves it. With ScreenCol 10 and
            // Pos 21, CursorCol becomes 30 and ScreenCol stays 10; with MaxLineLength 255 and Pos
            // 250, CursorCol clamps to 255 and ScreenCol becomes 6.
            CursorCol = std::clamp(ScreenCol + first - 1, 1, MaxLineLength);
            ScreenCol = CursorCol - first + 1;
            InvalidateRows(0, 0);
        }
        Pos = FirstVisibleCol();
        UpdateCaret();
        // The horizontal path returns here, so it neither updates the ranges nor tells the other
        // views.
        return;
    }
    switch (Code) {
    case scLineUp:
        ScrollWindowUp();
        InvalidateRows(0, 0);
        break;
    case scLineDown:
        ScrollWindowDown();
        InvalidateRows(0, 0);
        break;
    case scPageUp:
        MovePageUp();
        InvalidateRows(0, 0);
        break;
    case scPageDown:
        MovePageDown();
        InvalidateRows(0, 0);
        break;
    case scPosition:
    case scTrack: {
        // The work line is flushed before the line records are walked, so the list holds the
        // current text.
        FlushWorkLine();
        const int32_t top = TopLineNo();
        if (top == Pos)
            break;
        int32_t moved = 0;
        if (Pos > top) {
            // Cursor and top line step together, so the cursor keeps its row in the window. The
            // walk stops at either list end, and only the steps taken are counted: from top 10 to
            // Pos 15 with three lines left below the top, moved is 3 and CursorLineNo grows by 3.
            for (int32_t i = 0; i < Pos - top && CursorLine->Next && TopLine->Next; ++i, ++moved) {
                CursorLine = CursorLine->Next;
                TopLine = TopLine->Next;
            }
            CursorLineNo += moved;
        } else {
            for (int32_t i = 0; i < top - Pos && TopLine->Prev && CursorLine->Prev; ++i, ++moved) {
                CursorLine = CursorLine->Prev;
                TopLine = TopLine->Prev;
            }
            CursorLineNo -= moved;
        }
        InvalidateRows(0, 0);
        break;
    }
    default:
        break;
    }
    // Pos is overwritten with the top line actually reached, which may fall short of the requested
    // one at a list end.
    Pos = TopLineNo();
    UpdateAllScrollBars();
    UpdateCaret();
}
