// Del and Backspace: delete one character (Backspace in the indentation goes
// back to the indentation of a less indented line above), and at the line
// ends join the line with its neighbour when the result fits.
#include "editor/editor.h"
#include "editor/editor_texts.h"

void TEditor::DeleteChar()
{
    if (!BeginEditCommand())
        return;
    if (OverwriteBlock() && BlockMarked()) {
        DeleteBlock(); // virtual: the layers above delete their way
        return;
    }
    EnsureWorkLineLoaded();
    PLine L = CursorLine;
    const int32_t c = CursorCol;

    if (c <= int32_t(WorkLine().size())) {
        if (!ContinuesUndoRun(ugDeleteChar)) {
            SaveLinesForUndo(L, L);
            EnsureWorkLineLoaded();
        }
        DeleteTextAt(c, 1);
        FinishEditCommand(ugDeleteChar);
        RedrawCursorLine();
        return;
    }

    PLine N = NextLineToJoin(L, c);
    if (!N)
        return;
    // Block ends on N stay on their text when a continuation indent goes.
    std::string joined = LineText(N);
    const int32_t cut = CutJoinPrefix(L, joined);
    BeginLineJoin(L, N, CursorLineNo + 1, c - 1 - cut, c);
    InheritLineEnd(L);
    CompleteLineJoin(N, c, joined, false);
}

void TEditor::BackspaceKey()
{
    if (!DeleteCharLeft())
        RefuseLongLine();
}

bool TEditor::DeleteCharLeft()
{
    if (!BeginEditCommand())
        return true;
    if (OverwriteBlock() && BlockMarked()) {
        DeleteBlock(); // virtual: the layers above delete their way
        return true;
    }
    PLine L = CursorLine;
    const int32_t c = CursorCol;

    if (c > 1) {
        if (!ContinuesUndoRun(ugBackspaceChar))
            SaveLinesForUndo(L, L);
        FlushWorkLine();
        int32_t n = 1;
        if (HasOption(eoUnindent)
            && (SmartTabColumn(L, 1) >= c || LineText(L).empty())) {
            // In the indentation: back to the indentation of the nearest
            // less indented line above.
            int32_t v = c;
            for (PLine line = L; line; line = line->Prev) {
                v = SmartTabColumn(line, 1);
                if (v < c)
                    break;
            }
            if (v >= c)
                v = 1;
            n = c - v;
        }
        const int32_t col = c - n;
        DeleteTextAt(col, n);
        CursorCol = col;
        FinishEditCommand(ugBackspaceChar);
        if (n < ScreenCol) {
            ScreenCol -= n;
            FirstColumnChanged();
            RedrawCursorLine();
        } else {
            ScreenCol = 1;
            FirstColumnChanged();
            InvalidateRows(0, 0);
            UpdateCaret();
        }
        return true;
    }

    PLine P = L->Prev;
    if (!P)
        return true;
    FlushWorkLine();
    const int32_t lengthP = LineLength(P);
    // A refused join changes nothing and records nothing (like Del and ^T):
    // an empty undo step would make the next Undo seem to do nothing, and
    // the undo tag stays, so a run of typing goes on as one step.
    if (lengthP + LineLength(L) > MaxLineLength)
        return false;

    std::string joined = LineText(L);
    const int32_t cut = CutJoinPrefix(P, joined);
    BeginLineJoin(P, L, CursorLineNo, lengthP - cut, lengthP + 1);
    bool redrawAll = false;
    if (ScreenRow <= 1) {
        TopLine = P;
        redrawAll = true;
    } else {
        --ScreenRow;
    }
    CursorLine = P;
    --CursorLineNo;
    redrawAll = MoveLineEnd() || redrawAll;
    CompleteLineJoin(L, lengthP + 1, joined, redrawAll);
    return true;
}
