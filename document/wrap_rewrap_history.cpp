// What a rewrap does with the undo history. A new margin (a font, a window
// width) moves line breaks, not text: the history stays, behind one step that
// lays the lines out as they broke before, so that the older steps find their
// lines again. The step keeps where the lines broke, not their text
// (wrap_layout_undo.cpp).
//
// The records of cursor moves on top of the history hold no lines, only
// places: they are carried to the characters they stood on, as the views'
// cursors are, and stay on top, with the step (when one is needed) below
// them. So rewraps with nothing but cursor moves between them (a window
// resized again and again while the cursor wanders) share one step: it still
// gives back the lines the older steps know.
#include "document/wrap_editor.h"

#include <algorithm>

namespace {

// How many of the newest records only move the cursor.
size_t movesOnTop(const TUndoList &List)
{
    size_t n = 0;
    while (n < List.size()) {
        const TUndo &r = *List[List.size() - 1 - n];
        if (r.LinesSaved || r.Layout || r.Group != ugCursorMove)
            break;
        ++n;
    }
    return n;
}

// The cursor, block and modified flag of From, for a step that comes before it.
void copyRecordState(const TUndo &From, TUndo &To)
{
    To.Modified = From.Modified;
    To.BlockBeginLine = From.BlockBeginLine;
    To.BlockBeginCol = From.BlockBeginCol;
    To.BlockEndLine = From.BlockEndLine;
    To.BlockEndCol = From.BlockEndCol;
    To.Cursor = From.Cursor;
}

} // namespace

std::vector<TRelayoutPlaces::THeldPlace> TWrapEditor::PlacesOfMoves(TUndoList &Records, size_t From)
{
    struct TWanted {
        int32_t *LineNo;
        int32_t *Col;
    };
    std::vector<TWanted> wanted;
    for (size_t i = From; i < Records.size(); ++i) {
        TUndo &r = *Records[i];
        wanted.push_back(TWanted{&r.Cursor.Line, &r.Cursor.Col});
        if (r.BlockBeginLine > 0)
            wanted.push_back(TWanted{&r.BlockBeginLine, &r.BlockBeginCol});
        if (r.BlockEndLine > 0)
            wanted.push_back(TWanted{&r.BlockEndLine, &r.BlockEndCol});
    }
    std::stable_sort(wanted.begin(), wanted.end(),
                     [](const TWanted &a, const TWanted &b) { return *a.LineNo < *b.LineNo; });
    // One walk finds their lines; a number past the text has none and stays.
    FlushWorkLine();
    std::vector<TRelayoutPlaces::THeldPlace> held;
    PLine line = FirstLine();
    int32_t lineNo = 1;
    for (const TWanted &w : wanted) {
        if (*w.LineNo < 1)
            continue;
        while (line && lineNo < *w.LineNo) {
            line = line->Next;
            ++lineNo;
        }
        if (!line)
            break;
        held.push_back(TRelayoutPlaces::THeldPlace{line, *w.Col, w.LineNo, w.Col});
    }
    return held;
}

TWrapEditor::TRewrapHistory TWrapEditor::SetHistoryAsideForRewrap()
{
    TRewrapHistory h;
    const TUndoList &list = UndoList();
    if (list.empty())
        return h;
    h.Moves = movesOnTop(list);
    const TUndo *below = h.Moves < list.size() ? list[list.size() - 1 - h.Moves].get() : nullptr;
    if (below && below->Layout) {
        TLineLayout now;
        h.StepThere = ReadLayout(now, [](uint32_t, std::string_view) {}) && now.SameStream(*below->Layout);
    }
    if (!h.StepThere) {
        h.NewStep = NewLayoutUndoRecord();
        // Below the moves, the step is taken back after them: the cursor and
        // block come back as they were before the first move.
        if (h.Moves > 0)
            copyRecordState(*list[list.size() - h.Moves], *h.NewStep);
        h.Before = DescribeLayoutForUndo();
    }
    h.Records = Doc().SetUndoHistoryAside();
    h.Held = PlacesOfMoves(h.Records, h.Records.size() - h.Moves);
    return h;
}

void TWrapEditor::PutHistoryBackAfterRewrap(TRewrapHistory &History)
{
    TUndoList &records = History.Records;
    if (records.empty())
        return;
    // Without a step (a line too long to describe) the history is gone with
    // the old lines.
    if (!History.StepThere && !History.Before)
        return;
    // The moves are on their characters again; the records below them need
    // the lines the step gives back. Which, and are they the lines now?
    const size_t firstMove = records.size() - History.Moves;
    const TLineLayout &stepLines = History.StepThere ? *records[firstMove - 1]->Layout : *History.Before;
    TLineLayout after;
    size_t line = 0;
    bool same = true;
    const bool read = ReadLayout(after, [&](uint32_t Entry, std::string_view) {
        same = same && line < stepLines.Lines.size() && stepLines.Lines[line] == Entry;
        ++line;
    });
    // A rewrap that changed the text itself (TABs made blanks) leaves no way
    // back either: no step could cut it at the old places again.
    if (!read || !after.SameStream(stepLines))
        return;
    // A step kept as runs gives back the lines this rewrap made when it
    // names the same wrap and no run.
    if (stepLines.Wrap)
        same = stepLines.Runs.empty() && LinesWrappedAt() == stepLines.Wrap;
    else
        same = same && line == stepLines.Lines.size();
    if (History.StepThere && same) {
        // Back at the breaks the step gives back (the window's old width):
        // there is nothing left for it to do.
        records.erase(records.begin() + std::ptrdiff_t(firstMove - 1));
    } else if (!History.StepThere && !same) {
        History.NewStep->Layout = std::move(History.Before);
        if (History.Moves == 0) {
            Doc().PutUndoHistoryBack(std::move(records));
            PushUndoRecord(std::move(History.NewStep));
            return;
        }
        records.insert(records.begin() + std::ptrdiff_t(firstMove), std::move(History.NewStep));
        const int32_t limit = Doc().UndoLimit();
        while (limit >= 0 && records.size() > size_t(limit))
            records.pop_front();
    }
    Doc().PutUndoHistoryBack(std::move(records));
}
