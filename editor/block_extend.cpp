// Shift with a move: the block end at the cursor follows the cursor. A move
// from a fresh, empty block extends the begin when it goes backward and the
// end when it goes forward.
#include "editor/editor.h"

// Extends the block by one cursor move. ExtendBlockToCursor first makes the cursor's spot an end
// of the block, restarting the block there when needed. Move then runs, and the end chosen below
// is set to the new cursor spot. Move answers whether the view scrolled; that, a restart or
// RedrawAll picks a full redraw over a partial one.
void TEditor::ExtendBlockWithMove(bool Backward, const std::function<bool()> &Move, bool RedrawAll)
{
    BeginCursorCommand();
    SetUndoTag(ugCursorMove);
    const bool restarted = ExtendBlockToCursor();
    const TLineX p = GetCursorBlockPos();
    const int32_t oldRow = ScreenRow;
    const TICB &block = Block();

    // The end at the cursor goes along; when both are there, the begin on a
    // move back and the end on a move on.
    bool scrolled = false;
    const bool onBegin = p == block.Begin;
    const bool onEnd = p == block.End;
    if (onBegin || onEnd) {
        // Backward picks the begin when the cursor is on it. Forward picks the end, unless the
        // cursor is on the begin alone: then the begin follows the cursor forward, and
        // OrderBlockEnds swaps the ends if it passes the end.
        const bool begin = Backward ? onBegin : !onEnd;
        scrolled = Move();
        if (begin)
            Doc().SetBlockBegin(GetCursorBlockPos());
        else
            Doc().SetBlockEnd(GetCursorBlockPos());
    }
    OrderBlockEnds();
    NormalizeColumnBlock();
    SetBlockFlags();
    SetBlockVisible(true);

    if (scrolled || restarted || RedrawAll) {
        InvalidateRows(0, 0);
    } else {
        // Only the rows between the old and the new cursor row change. For a column block over
        // several lines, ColumnBlockRows widens this to all of its rows, and rows above the screen
        // are raised to 1.
        int32_t first = std::min(oldRow, ScreenRow);
        int32_t last = std::max(oldRow, ScreenRow);
        ColumnBlockRows(first, last);
        InvalidateRows(std::max(first, 1), std::max(last, 1));
    }
    UpdateCaret();
}

void TEditor::BlockCursorLeft()
{
    // With cursor climb in a non-inclusive block, Left at column 1 goes to the end of the line
    // above; on the first line nothing happens.
    if (HasOption(eoCursorClimb) && BlockMode() == smNonInclusiveBlock && CursorCol == 1) {
        if (!CursorLine->Prev)
            return;
        ExtendBlockWithMove(true, [this] {
            const bool scrolled = MoveOneLine(false);
            // MoveLineEnd stands left of || so that it runs even when MoveOneLine already
            // scrolled.
            return MoveLineEnd() || scrolled;
        });
        return;
    }
    ExtendBlockWithMove(true, [this] { return MoveLeft(); });
}

void TEditor::BlockCursorRight()
{
    if (HasOption(eoCursorClimb) && BlockMode() == smNonInclusiveBlock && CursorAfterLineEnd()) {
        if (!CursorLine->Next)
            return;
        ExtendBlockWithMove(false, [this] {
            const bool scrolled = MoveOneLine(true);
            return MoveLineStart() || scrolled;
        });
        return;
    }
    ExtendBlockWithMove(false, [this] { return MoveRight(); });
}

void TEditor::BlockCursorUp()
{
    ExtendBlockWithMove(true, [this] { return MoveUp(); });
}

void TEditor::BlockCursorDown()
{
    ExtendBlockWithMove(false, [this] { return MoveDown(); });
}

void TEditor::BlockCursorPageUp()
{
    ExtendBlockWithMove(true, [this] { return MovePageUp(); });
}

void TEditor::BlockCursorPageDown()
{
    ExtendBlockWithMove(false, [this] { return MovePageDown(); });
}

void TEditor::BlockCursorLineStart()
{
    ExtendBlockWithMove(true, [this] { return MoveHome(); });
}

void TEditor::BlockCursorLineEnd()
{
    ExtendBlockWithMove(false, [this] { return MoveLineEnd(); });
}

void TEditor::BlockCursorWordLeft()
{
    ExtendBlockWithMove(true, [this] { return MoveWordLeft(); });
}

void TEditor::BlockCursorWordRight()
{
    ExtendBlockWithMove(false, [this] { return MoveWordRight(); });
}

void TEditor::BlockCursorTextStart()
{
    ExtendBlockWithMove(true, [this] { return SetCursorPos(TEditorPos{1, 1}); });
}

void TEditor::BlockCursorTextEnd()
{
    ExtendBlockWithMove(false, [this] {
        // One past the last line's text, capped at MaxLineLength.
        const int32_t col = std::min(LineLength(LastLine()) + 1, MaxLineLength);
        return SetCursorPos(TEditorPos{LineCount(), col});
    });
}

void TEditor::BlockCursorWindowTop()
{
    ExtendBlockWithMove(
        true, [this] { return SetCursorPos(TEditorPos{CursorLineNo - ScreenRow + 1, CursorCol}); },
        true);
}

void TEditor::BlockCursorWindowBottom()
{
    ExtendBlockWithMove(
        false,
        [this] {
            const int32_t line = std::min(CursorLineNo + Rows() - ScreenRow, LineCount());
            return SetCursorPos(TEditorPos{line, CursorCol});
        },
        true);
}
