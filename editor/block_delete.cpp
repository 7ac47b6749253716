// Deleting the marked block, as a stream or as a column.
#include "editor/editor.h"

#include "editor/editor_texts.h"

#include <algorithm>

bool TEditor::DeleteMarkedBlock()
{
    if (!DeleteRange(Doc().BlockInPlace()))
        return false;
    UpdateAllScrollBars();
    return true;
}

void TEditor::DeleteWholeText()
{
    const TSelectMode mode = BlockMode();
    Doc().SetBlockMode(smNonInclusiveBlock);
    SelectAll();
    DeleteMarkedBlock();
    Doc().SetBlockMode(mode);
}

bool TEditor::DeleteRange(TICB &Range)
{
    if (!BlockMarked() || IsReadOnly())
        return false;
    FlushWorkLine();
    NormalizeColumnBlock();
    PLine first = Range.Begin.Line;
    PLine last = Range.End.Line;
    const int32_t beginCol = std::clamp(Range.Begin.Col, 1, MaxLineLength);
    const int32_t endCol = Range.End.Col;
    const int32_t beginNo = NumberOfLine(first);

    if (BlockMode() == smColumnBlock) {
        SetCursorPos(TEditorPos{beginNo, beginCol});
        SaveLinesForUndo(first, last);
        ClearBlockFlags();
        const int32_t width = endCol - beginCol;
        for (PLine l = first; l; l = l->Next) {
            // As text out of each line, so that the places right of the
            // columns move left with their text.
            if (const int32_t length = LineLength(l); length >= beginCol)
                ReplaceInLine(l, beginCol, std::min(std::max(width, 0), length - beginCol + 1), {});
            if (l == last)
                break;
        }
        Range.End = Range.Begin;
        SetBlockFlags();
        LinesReplaced(first, last);
        SetModified(true);
        SetUndoTag(ugNoGroup);
        return true;
    }

    // Stream: the text before the block joins the text after it.
    std::string head = LineText(first).substr(0, size_t(std::min<int32_t>(beginCol - 1, LineLength(first))));
    head.resize(size_t(beginCol - 1), ' ');
    const std::string &endText = LineText(last);
    std::string tail = endCol - 1 < int32_t(endText.size()) ? endText.substr(size_t(std::max(endCol - 1, 0)))
                                                             : std::string();
    if (head.size() + tail.size() > size_t(MaxLineLength) && !BreaksLongLines()) {
        // Joining would push text outside the block past the line's end.
        BeepTone(100, 1000);
        ErrorMessage(LineTooLongMessage());
        return false;
    }
    const bool paragraphEnd = IsParagraphEnd(last);
    const bool forcedBreak = IsForcedBreak(last);
    PLine before = first->Prev;

    SetCursorPos(TEditorPos{beginNo, beginCol});
    auto record = NewUndoRecord();
    ClearBlockFlags();
    // The joined line goes in before the old lines leave, so the text is never empty.
    PLine joined = InsertLineAfter(last);
    Range.Begin = Range.End = TLineX{joined, CursorCol};
    // The places before the range and after it go onto the joined line, those
    // inside it to where it was: the cursors and jump-back places on the lines
    // between too, while markers and matches there leave with their text.
    const int32_t joinedSize = int32_t(head.size() + tail.size());
    const int32_t lastCol = joinedSize > MaxLineLength ? joinedSize + 1 : MaxLineLength;
    std::vector<TMovedText> pieces{{first, 1, beginCol, joined, 0}};
    if (first != last)
        pieces.push_back(TMovedText{first, beginCol, TMovedText::RestOfLine, joined, 0, beginCol, beginCol});
    if (first != last && first->Next != last)
        pieces.push_back(TMovedText::WholeLines(first->Next, last->Prev, joined, beginCol));
    pieces.push_back(TMovedText{last, first == last ? beginCol : 1, endCol, joined, 0, beginCol, beginCol});
    pieces.push_back(TMovedText{last, endCol, TMovedText::RestOfLine, joined, beginCol - endCol, beginCol, lastCol});
    TextMoved(pieces);
    TakeRemovedLines(*record, first, last);
    // The places went onto the joined line while the lines above it were
    // still there: the other views count their lines again.
    Positions().LinesMoved();
    PushUndoRecord(std::move(record));
    SetModified(true);

    CursorLine = joined;
    SetHardLineEnd(joined, paragraphEnd);
    SetForcedBreak(joined, forcedBreak);
    PLine joinedLast = joined;
    for (int32_t added = StoreLongLine(joined, head + tail); added > 0; --added)
        joinedLast = joinedLast->Next;
    if (ScreenRow == 1)
        TopLine = joined;
    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    UpdateAllScrollBars();
    if (before)
        LinesReplaced(before, joinedLast);
    SetUndoRecordLineAfter(joinedLast->Next ? NumberOfLine(joinedLast->Next) : 0);
    SetUndoTag(ugNoGroup);
    return true;
}
