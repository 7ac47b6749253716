// The cursor commands: each guards its move, records where a run of moves
// began (one undo step brings the cursor back there), moves, drops a block
// that does not persist, and redraws.
#include "editor/editor.h"

void TEditor::BeginCursorCommand()
{
    // Only the first move of a run pushes an undo entry; EndCursorCommand sets the tag so that
    // later moves skip it, until another command changes the tag.
    if (UndoTag() != ugCursorMove)
        PushCursorUndo();
}

void TEditor::EndCursorCommand(bool Scrolled, bool RedrawAll, bool Unmark)
{
    bool unmarked = false;
    // A block that does not persist is dropped by any move made with Unmark; the scroll commands
    // pass Unmark only when the cursor line had to move.
    if (Unmark && !PersistentBlocks() && (Block().Begin.Line || Block().End.Line)) {
        UnmarkBlock();
        unmarked = true;
    }
    if (Scrolled || RedrawAll || unmarked)
        InvalidateRows(0, 0);
    UpdateCaret();
    SetUndoTag(ugCursorMove);
}

bool TEditor::MoveOneLine(bool Down)
{
    // One line is forced whatever StepCount holds, and the count is restored afterwards.
    const int32_t step = StepCount;
    StepCount = 1;
    const bool scrolled = Down ? MoveDown() : MoveUp();
    StepCount = step;
    return scrolled;
}

bool TEditor::CursorAfterLineEnd() const
{
    // On a line of 5 characters, column 6 and beyond are after its end.
    return CursorCol > LineLength(CursorLine);
}

void TEditor::CursorDown()
{
    if (VisibleRows < 1)
        return;
    BeginCursorCommand();
    EndCursorCommand(MoveDown());
}

void TEditor::CursorUp()
{
    if (VisibleRows < 1)
        return;
    BeginCursorCommand();
    EndCursorCommand(MoveUp());
}

void TEditor::CursorRight()
{
    const bool climb = HasOption(eoCursorClimb);
    // Without climbing, and with persistent blocks, the cursor stops at MaxLineLength.
    if (!climb && PersistentBlocks() && CursorCol > MaxLineLength - 1)
        return;
    // Past the end of the last line, a climbing right move has nowhere to go.
    if (climb && CursorAfterLineEnd() && !CursorLine->Next)
        return;
    BeginCursorCommand();
    bool scrolled;
    if (climb && CursorAfterLineEnd()) {
        scrolled = MoveOneLine(true);
        // MoveLineStart is called first, so it runs even when the line move has already scrolled.
        scrolled = MoveLineStart() || scrolled;
    } else {
        scrolled = MoveRight();
    }
    EndCursorCommand(scrolled);
}

void TEditor::CursorLeft()
{
    const bool climb = HasOption(eoCursorClimb);
    if (climb && CursorCol == 1 && !CursorLine->Prev)
        return;
    BeginCursorCommand();
    bool scrolled;
    if (climb && CursorCol == 1) {
        scrolled = MoveOneLine(false);
        scrolled = MoveLineEnd() || scrolled;
    } else {
        scrolled = MoveLeft();
    }
    EndCursorCommand(scrolled);
}

bool TEditor::MoveHome()
{
    if (HasOption(eoHomeFirstWord)) {
        EnsureWorkLineLoaded();
        const std::string &work = WorkLine();
        // Characters up to code 32 count as blanks, and only those left of the cursor are
        // searched: for "   abc" with the cursor at column 8, k stops at 4; with the cursor
        // already at column 4, k exceeds last and Home goes to column 1.
        const int32_t last = std::min(CursorCol - 1, int32_t(work.size()));
        int32_t k = 1;
        while (k <= last && static_cast<unsigned char>(work[std::size_t(k - 1)]) <= 32)
            ++k;
        if (k > 1 && k <= last) {
            CursorCol = k;
            ScreenCol = std::min(k, Cols());
            return FirstColumnChanged();
        }
    }
    return MoveLineStart();
}

void TEditor::CursorLineStart()
{
    // Nothing is done, and no undo entry is pushed, when the cursor cannot move.
    if (PersistentBlocks() && CursorCol == 1)
        return;
    BeginCursorCommand();
    EndCursorCommand(MoveHome());
}

void TEditor::CursorLineEnd()
{
    // Trailing blanks count: in the wrap editor they are text the user typed,
    // and the end of the line is after them.
    if (PersistentBlocks() && CursorCol == std::min(LineLength(CursorLine) + 1, MaxLineLength))
        return;
    BeginCursorCommand();
    FlushWorkLine();
    EndCursorCommand(MoveLineEnd());
}

void TEditor::CursorPageDown()
{
    // With persistent blocks, a marked block and the cursor on the last line, Page Down does
    // nothing.
    if (PersistentBlocks() && BlockMarked() && CursorLine == LastLine())
        return;
    BeginCursorCommand();
    // Page moves always redraw the whole window.
    EndCursorCommand(MovePageDown(), true);
}

void TEditor::CursorPageUp()
{
    if (PersistentBlocks() && CursorLineNo == 1)
        return;
    BeginCursorCommand();
    EndCursorCommand(MovePageUp(), true);
}

void TEditor::ScrollUp()
{
    if (VisibleRows < 1 || TopLine == FirstLine())
        return;
    BeginCursorCommand();
    const PLine before = CursorLine;
    ScrollWindowUp();
    // The block is dropped only when the scroll carried the cursor to another line.
    EndCursorCommand(true, true, CursorLine != before);
}

void TEditor::ScrollDown()
{
    if (VisibleRows < 1 || TopLine == LastLine())
        return;
    BeginCursorCommand();
    const PLine before = CursorLine;
    ScrollWindowDown();
    EndCursorCommand(true, true, CursorLine != before);
}

void TEditor::CursorWordRight()
{
    BeginCursorCommand();
    EndCursorCommand(MoveWordRight());
}

void TEditor::CursorWordLeft()
{
    BeginCursorCommand();
    EndCursorCommand(MoveWordLeft());
}

void TEditor::CursorTextStart()
{
    GotoPosition(TEditorPos{1, 1});
}

void TEditor::CursorTextEnd()
{
    // The target is just past the last character of the last line.
    GotoPosition(TEditorPos{LineCount(), LineLength(LastLine()) + 1});
}

void TEditor::CursorWindowTop()
{
    GotoPosition(TEditorPos{CursorLineNo - ScreenRow + 1, CursorCol});
}

void TEditor::CursorWindowBottom()
{
    GotoPosition(TEditorPos{CursorLineNo + Rows() - ScreenRow, CursorCol});
}

void TEditor::GotoPosition(const TEditorPos &Pos)
{
    // Out-of-range targets are clamped, not refused.
    const TEditorPos target{std::clamp(Pos.Line, 1, LineCount()),
                            std::clamp(Pos.Col, 1, MaxLineLength)};
    BeginCursorCommand();
    EndCursorCommand(SetCursorPos(target));
}

void TEditor::GotoPositionRedraw(const TEditorPos &Pos)
{
    const TEditorPos target{std::clamp(Pos.Line, 1, LineCount()),
                            std::clamp(Pos.Col, 1, MaxLineLength)};
    BeginCursorCommand();
    // Unmark is false, so the block survives the jump, and only a scroll repaints the whole
    // window.
    EndCursorCommand(SetCursorPos(target), false, false);
}
