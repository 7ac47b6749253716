// How each change of the text moves the places a document keeps (positions.h).
#include "editor/positions.h"

#include "editor/editor.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A column on a line where Delta characters went in (Delta > 0) or out
// (Delta < 0) at Col: columns right of the change move, columns inside a
// deleted piece go to its start, never left of MinCol.
int32_t ShiftedColumn(int32_t Pos, int32_t Col, int32_t Delta, int32_t MinCol, int32_t LastCol)
{
    if (Delta >= 0)
        return Pos > Col ? std::min(Pos + Delta, LastCol + 1) : Pos;
    if (Pos <= Col)
        return Pos;
    return std::max({Pos + Delta, Col, MinCol});
}

// The text of From from FromCol on went to To, Shift columns further on: the
// marker and the search matches there go along. The block has rules of its
// own, and the cursors and jump-back places stay on their lines.
void MoveMarkersAndMatches(TDocumentState &d, PLine From, int32_t FromCol, PLine To, int32_t Shift,
                           int32_t MinCol)
{
    if (!From || !To || From == To)
        return;
    auto moved = [&](int32_t col) { return std::clamp(std::max(col + Shift, MinCol), 1, MaxLineLength); };
    // A line holds one marker: one that would land on a line with its own
    // stays where it was (and leaves with its line, as markers do).
    if (const int m = From->Marker(); m >= 1 && m <= 10 && To->Marker() == 0
                                      && d.MarkerCol(m) >= FromCol) {
        d.TakeMarker(From);
        d.PutMarker(m, To, moved(d.MarkerCol(m)));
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

// The lines of the whole-line pieces that hold a cursor or a jump-back place,
// each with its piece. The walk over a piece's lines looks each up among the
// handful of such places (the cursors of the view that edits and of the
// active one are their commands' to put), and is left out when there is
// none. Markers and search matches on those lines leave with them: their
// text is gone, and a marker brought along could push a kept one off the
// line it lands on.
class TWholeLinePlaces {
public:
    TWholeLinePlaces(const TDocumentState &d, const TEditor &Editing, const std::vector<TMovedText> &Pieces)
    {
        if (std::none_of(Pieces.begin(), Pieces.end(), [](const TMovedText &p) { return p.FromLast; }))
            return;
        std::vector<PLine> placed;
        for (const TEditor *view : d.Views) {
            if (view->SavedCursorLine)
                placed.push_back(view->SavedCursorLine);
            if (view != &Editing && view != d.ActiveView && view->CursorLine)
                placed.push_back(view->CursorLine);
        }
        if (placed.empty())
            return;
        std::sort(placed.begin(), placed.end(), std::less<PLine>());
        for (const TMovedText &piece : Pieces) {
            if (!piece.FromLast)
                continue;
            for (PLine l = piece.From; l; l = l->Next) {
                if (std::binary_search(placed.begin(), placed.end(), l, std::less<PLine>()))
                    Lines.push_back({l, &piece});
                if (l == piece.FromLast)
                    break;
            }
        }
    }

    const TMovedText *PieceOf(PLine L) const
    {
        for (const auto &[line, piece] : Lines)
            if (line == L)
                return piece;
        return nullptr;
    }

    std::vector<std::pair<PLine, const TMovedText *>> Lines;
};

} // namespace

void TPositions::TextChanged(PLine L, int32_t Col, int32_t Delta, int32_t MinCol, int32_t LastCol)
{
    if (!L || Delta == 0)
        return;
    TDocumentState &d = Editing.Doc();
    auto shifted = [&](int32_t pos) { return ShiftedColumn(pos, Col, Delta, MinCol, LastCol); };
    if (const int m = L->Marker(); m >= 1 && m <= 10)
        d.SetMarkerCol(m, std::clamp(shifted(d.MarkerCol(m)), 1, LastCol));
    for (TEditor *view : d.Views) {
        TICB &match = view->SearchMatch;
        if (match.Begin.Line == L) {
            match.Begin.Col = std::clamp(shifted(match.Begin.Col), 1, LastCol);
            match.End.Col = std::clamp(shifted(match.End.Col), match.Begin.Col, LastCol + 1);
        }
        // The editing view's own jump-back place is a place like any other:
        // its command puts only its cursor.
        if (view->SavedCursorLine == L)
            view->SavedCol = std::clamp(shifted(view->SavedCol), 1, LastCol);
        if (view->CursorLine == L && view != &Editing && view != d.ActiveView)
            view->CursorCol = std::clamp(shifted(view->CursorCol), 1, LastCol);
    }

    // Without a block end there is nothing to move or to keep inside its line.
    TICB &block = d.BlockInPlace();
    if (d.BlockMode() != smNonInclusiveBlock || (!block.Begin.Line && !block.End.Line))
        return;
    const TICBPosition p = Editing.PositionInBlock(L, Col);
    if (p & ipBeforeICBFirst)
        block.Begin.Col = std::max(block.Begin.Col + Delta, MinCol);
    if (p & ipBeforeICBLast)
        block.End.Col = std::max(block.End.Col + Delta, MinCol);
    if (LastCol <= MaxLineLength)
        Editing.ClampBlockColumns();
}

void TPositions::LineReplaced(PLine L, int32_t Col, int32_t Removed, int32_t Added)
{
    if (!L || (Removed == 0 && Added == 0))
        return;
    TDocumentState &d = Editing.Doc();
    const int32_t before = Col - 1; // the characters kept in front
    const int32_t delta = Added - Removed;
    // Columns up to Kept stay; a column after the replaced characters moves
    // with them, one on them keeps its column within the new ones.
    auto follow = [&](int32_t c, int32_t Kept, int32_t Most) {
        if (c <= Kept)
            return c;
        if (c > before + Removed)
            return std::clamp(c + delta, 1, Most);
        return std::min(c, before + Added + 1);
    };
    auto place = [&](int32_t c) { return follow(c, before, MaxLineLength); };
    // An end stands after the last character it takes in: one right after
    // the kept characters stays there.
    auto end = [&](int32_t c) { return follow(c, Col, MaxBlockEndCol); };
    if (const int m = L->Marker(); m >= 1 && m <= 10)
        d.SetMarkerCol(m, place(d.MarkerCol(m)));
    for (TEditor *view : d.Views) {
        TICB &match = view->SearchMatch;
        if (match.Begin.Line == L) {
            const int32_t begin = place(match.Begin.Col);
            match.End.Col = std::clamp(end(match.End.Col), begin, MaxBlockEndCol);
            match.Begin.Col = begin;
        }
        if (view->SavedCursorLine == L)
            view->SavedCol = place(view->SavedCol);
        if (view->CursorLine == L && view != &Editing && view != d.ActiveView)
            view->CursorCol = place(view->CursorCol);
    }

    TICB &block = d.BlockInPlace();
    if (d.BlockMode() != smNonInclusiveBlock || (block.Begin.Line != L && block.End.Line != L))
        return;
    if (block.Begin.Line == L && block.Begin.Col > Col)
        block.Begin.Col = place(block.Begin.Col);
    if (block.End.Line == L)
        block.End.Col = end(block.End.Col);
    Editing.ClampBlockColumns();
}

void TPositions::LineSplit(PLine L, int32_t Col, PLine N, int32_t Shift, bool CarryCut)
{
    TDocumentState &d = Editing.Doc();
    MoveMarkersAndMatches(d, L, Col, N, Shift, 1);
    TICB &block = d.BlockInPlace();
    const bool stream = d.BlockMode() == smNonInclusiveBlock;
    if (CarryCut) {
        if (!stream || (block.Begin.Line != L && block.End.Line != L))
            return;
        for (TLineX *end : {&block.Begin, &block.End}) {
            if (end->Line == L && end->Col >= Col)
                *end = TLineX{N, end->Col + Shift};
        }
        Editing.RepairBlockFlags(L, N);
        Editing.ClampBlockColumns();
        return;
    }

    const TICBPosition p = Editing.PositionInBlock(L, Col);
    const uint32_t inBlock = L->Flags & lfInBlock;
    if (stream) {
        if (p & ipBeforeICBFirst) {
            N->Flags |= inBlock;
            L->Flags &= ~lfInBlock;
            block.Begin.Line = N;
            block.Begin.Col += Shift;
        }
        if (p & ipBeforeICBLast) {
            N->Flags |= inBlock;
            block.End.Line = N;
            block.End.Col += Shift;
        }
        if (p & (ipAfterICBFirst | ipWithinICB))
            N->Flags |= inBlock;
        if (p & ipAfterICBLast)
            N->Flags &= ~lfInBlock;
        Editing.ClampBlockColumns();
    } else if ((p & (ipBeforeICBFirst | ipAfterICBFirst | ipWithinICB))
               && !(p & (ipBeforeICBLast | ipAfterICBLast))) {
        N->Flags |= inBlock;
    }
}

void TPositions::LinesJoined(PLine Lower, PLine Upper, int32_t Shift, int32_t MinCol)
{
    TDocumentState &d = Editing.Doc();
    MoveMarkersAndMatches(d, Lower, 1, Upper, Shift, MinCol);
    // Other views' cursors and every jump-back place on Lower go along too,
    // rather than to whatever line takes Lower's number once it is gone.
    auto moved = [&](int32_t col) { return std::clamp(std::max(col + Shift, MinCol), 1, MaxLineLength); };
    for (TEditor *view : d.Views) {
        if (view->SavedCursorLine == Lower) {
            view->SavedCursorLine = Upper;
            view->SavedCol = moved(view->SavedCol);
            --view->SavedCursorLineNo;
        }
        if (view->CursorLine == Lower && view != &Editing && view != d.ActiveView) {
            view->CursorLine = Upper;
            view->CursorCol = moved(view->CursorCol);
            --view->CursorLineNo;
            // Its window keeps its top line; one that began at Lower begins
            // at Upper once Lower is gone.
            if (view->TopLine != Lower && view->ScreenRow > 1)
                --view->ScreenRow;
        }
    }
    const TICBPosition p = Editing.PositionInBlock(Lower, 0);
    TICB &block = d.BlockInPlace();
    const bool stream = d.BlockMode() == smNonInclusiveBlock;
    if (p & (ipBeforeICBFirst | ipAfterICBFirst)) {
        block.Begin.Line = Upper;
        if (stream)
            block.Begin.Col = std::max(block.Begin.Col + Shift, MinCol);
    }
    if (p & (ipBeforeICBLast | ipAfterICBLast)) {
        block.End.Line = Upper;
        if (stream)
            block.End.Col = std::max(block.End.Col + Shift, MinCol);
    }
    if (Lower->Flags & lfInBlock)
        Upper->Flags |= lfInBlock;
    // The join clamps the columns once the joined text is in place.
}

PLine TPositions::LineLeaving(PLine L)
{
    TDocumentState &d = Editing.Doc();
    TICB &block = d.BlockInPlace();
    const bool stream = d.BlockMode() == smNonInclusiveBlock;
    PLine next = L->Next;
    PLine target = nullptr;
    const bool beganHere = block.Begin.Line == L;
    if (beganHere) {
        block.Begin.Line = target = next;
        if (stream)
            block.Begin.Col = 1;
    }
    if (block.End.Line == L) {
        if (next) {
            block.End.Line = target = next;
            if (stream)
                block.End.Col = 1;
        } else {
            block.End.Line = target = L->Prev;
            if (stream)
                block.End.Col = MaxLineLength;
        }
    }
    if (beganHere && !block.Begin.Line)
        block.End.Line = target = nullptr;
    return target;
}

void TPositions::LinesRemoved()
{
    TDocumentState &d = Editing.Doc();
    // A block end inside the removed lines: the primitives move the ends
    // first; when one did not, the block is dropped rather than left dangling.
    TICB &block = d.BlockInPlace();
    const bool lost = (block.Begin.Line && (block.Begin.Line->Flags & lfDetached))
        || (block.End.Line && (block.End.Line->Flags & lfDetached));
    if (lost) {
        block.Begin.Line = block.End.Line = nullptr;
        for (PLine l = d.FirstLine(); l; l = l->Next)
            l->Flags &= ~lfInBlock;
    }
    d.TellViews(&TDocumentWatcher::ForgetDetachedLines);
}

void TPositions::LinesMoved()
{
    for (TEditor *view : Editing.Doc().Views) {
        if (view != &Editing) {
            view->RenumberViewLines();
            continue;
        }
        // The command puts its own cursor (and so its window).
        if (view->SavedCursorLine)
            view->SavedCursorLineNo = view->NumberOfLine(view->SavedCursorLine);
        if (view->SavedTopLine)
            view->SavedTopLineNo = view->NumberOfLine(view->SavedTopLine);
    }
}

void TPositions::TextMoved(const std::vector<TMovedText> &Pieces)
{
    TDocumentState &d = Editing.Doc();
    const TWholeLinePlaces whole(d, Editing, Pieces);
    // The piece that took the text at line, col along; whole lines only count
    // for the places that go with them (cursors, jump-back places).
    auto pieceIn = [&](PLine line, int32_t col) -> const TMovedText * {
        if (!line)
            return nullptr;
        for (const TMovedText &piece : Pieces)
            if (!piece.FromLast && piece.From == line && col >= piece.FromCol && col < piece.ToCol)
                return &piece;
        return nullptr;
    };
    auto pieceOf = [&](PLine line, int32_t col) -> const TMovedText * {
        const TMovedText *piece = pieceIn(line, col);
        return piece ? piece : whole.PieceOf(line);
    };
    auto moved = [](const TMovedText &piece, int32_t col) {
        return std::clamp(col + piece.Shift, piece.MinCol, std::max(piece.LastCol, piece.MinCol));
    };

    // Markers: off every line they leave first, so that two swapped lines'
    // markers both find their place. A line holds one: one that would land
    // on a line keeping its own stays where it was.
    struct TMarkerMove {
        int Marker;
        PLine From;
        PLine To;
        int32_t Col;
    };
    std::vector<TMarkerMove> markers;
    auto takeMarker = [&](PLine line, const TMovedText &piece) {
        const int m = line ? line->Marker() : 0;
        if (m < 1 || m > 10 || pieceIn(line, d.MarkerCol(m)) != &piece)
            return;
        markers.push_back(TMarkerMove{m, line, piece.To, moved(piece, d.MarkerCol(m))});
        d.TakeMarker(line);
    };
    for (const TMovedText &piece : Pieces) {
        if (!piece.FromLast)
            takeMarker(piece.From, piece);
    }
    for (const TMarkerMove &move : markers) {
        PLine at = move.To->Marker() == 0 ? move.To : move.From;
        if (at->Marker() != 0)
            continue; // both lines hold another marker now: this one goes
        d.PutMarker(move.Marker, at, at == move.To ? move.Col : d.MarkerCol(move.Marker));
    }

    for (TEditor *view : d.Views) {
        TICB &match = view->SearchMatch;
        if (match.Begin.Line) {
            const int32_t last = std::max(match.End.Col - 1, match.Begin.Col);
            const TMovedText *begin = pieceIn(match.Begin.Line, match.Begin.Col);
            const TMovedText *end = pieceIn(match.End.Line, last);
            if (begin && begin == end) {
                const int32_t length = match.End.Col - match.Begin.Col;
                match.Begin = TLineX{begin->To, moved(*begin, match.Begin.Col)};
                match.End = TLineX{begin->To,
                                   std::min(match.Begin.Col + length, std::max(begin->LastCol + 1, MaxBlockEndCol))};
            } else if (begin || end) {
                match = TICB{};
            }
        }
        if (const TMovedText *piece = pieceOf(view->SavedCursorLine, view->SavedCol)) {
            view->SavedCursorLine = piece->To;
            view->SavedCursorLineNo = view->NumberOfLine(piece->To);
            view->SavedCol = moved(*piece, view->SavedCol);
        }
        if (view == &Editing || view == d.ActiveView)
            continue;
        if (const TMovedText *piece = pieceOf(view->CursorLine, view->CursorCol)) {
            view->CursorLine = piece->To;
            view->CursorLineNo = view->NumberOfLine(piece->To);
            view->CursorCol = moved(*piece, view->CursorCol);
            view->TopLineFromCursor();
        }
    }
}
