// ^KM: the comment prefix ".." put before or taken from the lines of the
// block. The lines are those from the block's first line up to the line
// before its last one (a block within one line: that line).
#include "document/general_editor.h"

void TGeneralEditor::ToggleCommentPrefix()
{
    if (IsReadOnly() || !BlockMarked() || BlockMode() != smNonInclusiveBlock || CommentPrefix.empty())
        return;
    FlushWorkLine();
    const TICB block = GetBlock();
    const int32_t first = NumberOfLine(block.Begin.Line);
    int32_t last = NumberOfLine(block.End.Line);
    if (first < 1 || last < 1)
        return;
    if (last > first)
        --last;
    const PLine firstLine = block.Begin.Line;
    PLine lastLine = firstLine;
    for (int32_t n = first; n < last && lastLine->Next; ++n)
        lastLine = lastLine->Next;

    auto hasPrefix = [&](PLine l) { return LineText(l).compare(0, CommentPrefix.size(), CommentPrefix) == 0; };
    int32_t with = 0;
    int32_t without = 0;
    for (PLine l = firstLine;; l = l->Next) {
        (hasPrefix(l) ? with : without) += 1;
        if (l == lastLine)
            break;
    }
    const bool add = with < without;
    if (add) {
        // A line with no room for the prefix would lose its end: the whole
        // toggle is refused rather than done for some lines only.
        for (PLine l = firstLine;; l = l->Next) {
            if (!hasPrefix(l) && LineText(l).size() + CommentPrefix.size() > std::size_t(MaxLineLength)) {
                BeepTone(500, 50);
                return;
            }
            if (l == lastLine)
                break;
        }
    }
    AutoSaveTick();
    // One record holds all the lines: one undo step takes the toggle back.
    SaveLinesForUndo(firstLine, lastLine);
    for (PLine l = firstLine;; l = l->Next) {
        const std::string text = LineText(l);
        if (add && !hasPrefix(l))
            StoreLineThroughWorkLine(l, CommentPrefix + text);
        else if (!add && hasPrefix(l))
            StoreLineThroughWorkLine(l, text.substr(CommentPrefix.size()));
        if (l == lastLine)
            break;
    }
    ClampBlockColumns();
    FinishEditCommand(ugReplaceLine);
    SetModified(true);
    RedrawAllRows();
}
