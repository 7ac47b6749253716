// Breaking a line: ^N keeps the cursor where it is, Enter goes on to the new
// line and, with automatic indentation, lines it up under the text above.
#include "editor/editor.h"

void TEditor::InsertLineBreak()
{
    BreakLine(false);
}

void TEditor::EnterKey()
{
    BreakLine(true);
}

void TEditor::BreakLine(bool Enter)
{
    if (!BeginEditCommand())
        return;
    const bool blockDeleted = Enter && OverwriteBlock() && DeleteMarkedBlock();

    PLine L = CursorLine;
    const int32_t c = CursorCol;
    const int32_t lineNo = CursorLineNo;
    SaveLinesForUndo(L, L);

    // Cut the line at the cursor; a cursor beyond the end leaves no tail.
    EnsureWorkLineLoaded();
    std::string &work = WorkLine();
    std::string tail;
    if (int32_t(work.size()) >= c) {
        tail = work.substr(std::size_t(c - 1));
        work.resize(std::size_t(c - 1));
    }
    FlushWorkLine();
    const bool lineEmpty = LineText(L).empty();

    const bool indent = Enter && HasOption(eoAutoIndent);
    int32_t indentCol = 1;
    if (indent) {
        indentCol = c;
        if (!lineEmpty) {
            const std::string &text = LineText(L);
            std::size_t k = 0;
            while (k < text.size() && text[k] == ' ')
                ++k;
            indentCol = int32_t(k) + 1;
        }
    }

    PLine N = InsertLineAfter(L);
    StoreLineThroughWorkLine(N, std::string(std::size_t(indentCol - 1), ' ') + tail);

    // The block, the markers and the matches follow the text that moved to
    // the new line.
    MoveLinePositions(L, c, N, (indentCol - 1) - (c - 1), 1);
    const TICBPosition p = PositionInBlock(L, c);
    const uint32_t inBlock = L->Flags & lfInBlock;
    TICB &block = Block();
    if (BlockMode() == smNonInclusiveBlock) {
        const int32_t shift = (indentCol - 1) - (c - 1);
        if (p & ipBeforeICBFirst) {
            N->Flags |= inBlock;
            L->Flags &= ~lfInBlock;
            block.Begin.Line = N;
            block.Begin.Col += shift;
        }
        if (p & ipBeforeICBLast) {
            N->Flags |= inBlock;
            block.End.Line = N;
            block.End.Col += shift;
        }
        if (p & (ipAfterICBFirst | ipWithinICB))
            N->Flags |= inBlock;
        if (p & ipAfterICBLast)
            N->Flags &= ~lfInBlock;
        ClampBlockColumns();
    } else if ((p & (ipBeforeICBFirst | ipAfterICBFirst | ipWithinICB))
               && !(p & (ipBeforeICBLast | ipAfterICBLast))) {
        N->Flags |= inBlock;
    }

    bool redrawAll = blockDeleted;
    if (!Enter) {
        // The cursor stays; at the end of the line it goes to the line end.
        if (tail.empty())
            redrawAll = MoveLineEnd() || redrawAll;
        if (ScreenRow >= Rows() && Rows() > 1) {
            --ScreenRow;
            TopLine = TopLine->Next ? TopLine->Next : TopLine;
            redrawAll = true;
        }
        SetUndoRecordLineAfter(N->Next ? lineNo + 2 : 0, UndoList());
        LinesReplaced(L, N);
    } else {
        int32_t col = 1;
        if (indent)
            col = SmartTabColumn(lineEmpty ? N : L, 1);
        CursorLine = N;
        CursorLineNo = lineNo + 1;
        CursorCol = col;
        ScreenCol = std::min(col, Cols());
        LinesReplaced(L, N);
        if (ScreenRow >= Rows()) {
            TopLine = TopLine->Next ? TopLine->Next : TopLine;
            redrawAll = true;
        } else {
            ++ScreenRow;
        }
        redrawAll = FirstColumnChanged() || redrawAll;
        SetUndoRecordLineAfter(N->Next ? lineNo + 2 : 0, UndoList());
    }
    SetModified(true);
    FinishEditCommand(Enter ? ugEnter : ugBreakLine);
    if (redrawAll)
        InvalidateRows(0, 0);
    else
        InvalidateRows(Enter ? ScreenRow - 1 : ScreenRow, Rows());
    UpdateAllScrollBars();
    UpdateCaret();
}
