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

    const std::string tail = BeginLineSplit(c);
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

    // The block, the markers and the matches follow the text that moved to
    // the new line.
    PLine N = CompleteLineSplit(L, c, tail, indentCol);

    bool redrawAll = blockDeleted;
    if (!Enter) {
        // The cursor stays; at the end of the line it goes to the line end.
        if (tail.empty())
            redrawAll = MoveLineEnd() || redrawAll;
        if (ScreenRow >= Rows() && Rows() > 1) {
            --ScreenRow;
            TopLine = TopLine->Next ? PLine(TopLine->Next) : TopLine;
            redrawAll = true;
        }
        SetUndoRecordLineAfter(N->Next ? lineNo + 2 : 0);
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
            TopLine = TopLine->Next ? PLine(TopLine->Next) : TopLine;
            redrawAll = true;
        } else {
            ++ScreenRow;
        }
        redrawAll = FirstColumnChanged() || redrawAll;
        SetUndoRecordLineAfter(N->Next ? lineNo + 2 : 0);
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
