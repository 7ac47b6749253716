// Positions that refer to a line move with its text. Four primitives change
// text inside lines: inserting into a line, deleting from it, splitting it and
// joining two lines. Each tells MoveTextPositions / MoveLinePositions what it
// did, and these move every position kept by line record: the markers, every
// view's search match, and the cursor column of every view that is not the
// one editing (the editing view moves its own cursor; a view whose cursor
// line leaves the text finds its place again by number, ForgetDetachedLines,
// so that its window stays in one piece). The block ends
// keep their own rules (ShiftBlockEndsOnLine, MoveBlockEndsToJoinedLine, the
// line break), which call these too, so a command that moves the block moves
// everything else with it and cannot forget one.
#include "editor/editor.h"

#include <algorithm>

namespace {

// A column on a line where Delta characters went in (Delta > 0) or out
// (Delta < 0) at Col: columns right of the change move, columns inside a
// deleted piece go to its start, never left of MinCol.
int32_t ShiftedColumn(int32_t Pos, int32_t Col, int32_t Delta, int32_t MinCol)
{
    if (Delta >= 0)
        return Pos > Col ? std::min(Pos + Delta, MaxBlockEndCol) : Pos;
    if (Pos <= Col)
        return Pos;
    return std::max({Pos + Delta, Col, MinCol});
}

} // namespace

void TEditor::MoveTextPositions(PLine L, int32_t Col, int32_t Delta, int32_t MinCol)
{
    if (!L || Delta == 0)
        return;
    TDocumentState &d = Doc();
    if (const int m = L->Marker(); m >= 1 && m <= 10) {
        int32_t &col = d.MarkerCols[std::size_t(m)];
        col = std::clamp(ShiftedColumn(col, Col, Delta, MinCol), 1, MaxLineLength);
    }
    for (TEditor *view : d.Views) {
        TICB &match = view->SearchMatch;
        if (match.Begin.Line == L) {
            match.Begin.Col = std::clamp(ShiftedColumn(match.Begin.Col, Col, Delta, MinCol), 1, MaxLineLength);
            match.End.Col = std::clamp(ShiftedColumn(match.End.Col, Col, Delta, MinCol), match.Begin.Col,
                                       MaxBlockEndCol);
        }
        if (view == this)
            continue;
        if (view->SavedCursorLine == L)
            view->SavedCol = std::clamp(ShiftedColumn(view->SavedCol, Col, Delta, MinCol), 1, MaxLineLength);
        if (view->CursorLine == L && view != d.ActiveView)
            view->CursorCol = std::clamp(ShiftedColumn(view->CursorCol, Col, Delta, MinCol), 1, MaxLineLength);
    }
}

void TEditor::MoveLinePositions(PLine From, int32_t FromCol, PLine To, int32_t Shift, int32_t MinCol)
{
    if (!From || !To || From == To)
        return;
    TDocumentState &d = Doc();
    auto moved = [&](int32_t col) { return std::clamp(std::max(col + Shift, MinCol), 1, MaxLineLength); };
    // A line holds one marker: one that would land on a line with its own
    // stays where it was (and leaves with its line, as markers do).
    if (const int m = From->Marker(); m >= 1 && m <= 10 && To->Marker() == 0
                                      && d.MarkerCols[std::size_t(m)] >= FromCol) {
        From->Flags &= ~uint32_t(lfMarkerMask);
        To->Flags = (To->Flags & ~uint32_t(lfMarkerMask)) | uint32_t(m);
        d.MarkerCols[std::size_t(m)] = moved(d.MarkerCols[std::size_t(m)]);
    }
    for (TEditor *view : d.Views) {
        TICB &match = view->SearchMatch;
        if (match.Begin.Line == From && match.Begin.Col >= FromCol) {
            const int32_t length = std::max(match.End.Col - match.Begin.Col, 0);
            match.Begin = TLineX{To, moved(match.Begin.Col)};
            match.End = TLineX{To, std::min(match.Begin.Col + length, MaxBlockEndCol)};
        } else if (match.Begin.Line == From && match.End.Col > FromCol) {
            // The split went through the match: what is left of it stays.
            match.End.Col = FromCol;
        }
    }
}
