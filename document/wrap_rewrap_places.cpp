// Where cursor, block and markers stand across a rewrap. A place is counted
// in the text stream that GetBlockText gives out (line ends as CR LF, soft
// line ends joined, the wrap indent of continuation lines left out): the
// number of CR LF before it and the character after the last of them. A
// rewrap makes other lines of the same stream, so the place is found again
// in them: in unwrapped mode, where every line that is no forced break ends
// in CR LF, as much as in paragraphs, and also after a CR LF that stood
// inside a line's text (a line end once the text is wrapped again).
#include "document/wrap_editor.h"

#include <algorithm>
#include <cstring>

namespace {

// The stream's counters: CR LF pairs passed, characters after the last one,
// and whether what was passed ends with a CR that the next byte may pair.
struct StreamCount {
    int32_t LineEnds = 0;
    int64_t Since = 0;
    bool CarriageReturn = false;

    void Pass(std::string_view Text)
    {
        if (Text.empty())
            return;
        size_t from = 0;
        if (CarriageReturn && Text[0] == '\n') {
            ++LineEnds;
            Since = 0; // the CR counted as a character was a line end
            from = 1;
        }
        CarriageReturn = false;
        for (size_t k = from; k < Text.size();) {
            const void *hit = std::memchr(Text.data() + k, '\r', Text.size() - k);
            if (!hit)
                break;
            const size_t r = size_t(static_cast<const char *>(hit) - Text.data());
            if (r + 1 < Text.size() && Text[r + 1] == '\n') {
                ++LineEnds;
                Since = 0;
                from = r + 2;
            } else if (r + 1 == Text.size()) {
                CarriageReturn = true;
            }
            k = r + 1;
        }
        Since += int64_t(Text.size() - from);
    }
};

} // namespace

bool TWrapEditor::EndsStreamLine(PLine Line)
{
    return Line && Line->Next && (IsParagraphEnd(Line) || (UnwrappedMode && !IsForcedBreak(Line)));
}

TWrapEditor::TRewrapPlaces TWrapEditor::RememberRewrapPlaces()
{
    TDocumentState &d = Doc();
    FlushWorkLine();
    TRewrapPlaces places;
    places.Modified = Modified();
    places.BlockVisible = d.BlockVisible;
    places.BlockMode = d.BlockMode;

    struct Wanted {
        PLine Line;
        int32_t Col;
        TStreamPlace *Place;
    };
    std::vector<Wanted> wanted;
    auto want = [&](PLine line, int32_t col, TStreamPlace &place) {
        if (line)
            wanted.push_back(Wanted{line, col, &place});
    };
    want(CursorLine, CursorCol, places.Cursor);
    want(d.Block.Begin.Line, d.Block.Begin.Col, places.BlockBegin);
    want(d.Block.End.Line, d.Block.End.Col, places.BlockEnd);
    // A marker belongs to a character of the text as much as the cursor does:
    // a new window width must not take it away.
    for (PLine l = FirstLine(); l; l = l->Next) {
        if (const int m = l->Marker(); m >= 1 && m <= int(places.Markers.size()))
            want(l, d.MarkerCols[size_t(m)], places.Markers[size_t(m - 1)]);
    }

    // One walk over the stream, without making it. Line text is copied only
    // where a wrap indent may have to be cut from it.
    const bool mayCut = !UnwrappedMode && IndentChar(nullptr) != 0;
    StreamCount count;
    std::string piece;
    std::string lineEnd;
    size_t found = 0;
    for (PLine l = FirstLine(); l && found < wanted.size(); l = l->Next) {
        std::string_view text = LineText(l);
        int32_t cut = 0;
        if (mayCut) {
            piece.assign(text);
            cut = CutWrapIndent(piece, l);
            text = piece;
        }
        for (Wanted &w : wanted) {
            if (w.Line != l)
                continue;
            const int64_t index = int64_t(w.Col) - 1 - cut;
            const size_t inText = size_t(std::clamp<int64_t>(index, 0, int64_t(text.size())));
            StreamCount at = count;
            at.Pass(text.substr(0, inText));
            w.Place->Set = true;
            w.Place->LineEnds = at.LineEnds;
            w.Place->Offset = at.Since + (index - int64_t(inText)) + 1;
            ++found;
        }
        count.Pass(text);
        if (l->Next) {
            lineEnd.clear();
            AppendLineEnd(lineEnd, l);
            count.Pass(lineEnd);
        }
    }
    return places;
}

TEditorPos TWrapEditor::PositionOfStreamPlace(const TStreamPlace &Place)
{
    PLine line = FirstLine();
    int32_t lineNo = 1;
    // A rewrapped text has its CR LF only between its lines.
    for (int32_t ends = 0; ends < Place.LineEnds && line; line = line->Next, ++lineNo) {
        if (EndsStreamLine(line))
            ++ends;
    }
    if (!line) {
        line = FirstLine();
        lineNo = 1;
    }
    std::string piece;
    auto widthOf = [&](PLine l, int32_t &cut) {
        piece.assign(LineText(l));
        cut = CutWrapIndent(piece, l);
        return int64_t(piece.size());
    };
    // Offsets count characters from 1, so an offset just past a line's last
    // character belongs to the next line of the stream line.
    int64_t rest = Place.Offset;
    int32_t cut = 0;
    int64_t width = widthOf(line, cut);
    while (!EndsStreamLine(line) && line->Next && rest > width) {
        rest -= width;
        line = line->Next;
        ++lineNo;
        width = widthOf(line, cut);
    }
    const int64_t col = std::clamp<int64_t>(rest + cut, 1, MaxLineLength);
    return TEditorPos{lineNo, int32_t(col)};
}

void TWrapEditor::RestoreRewrapPlaces(const TRewrapPlaces &Places)
{
    TDocumentState &d = Doc();
    SetCursorPos(PositionOfStreamPlace(Places.Cursor));
    UndoList().clear();
    RedoList().clear();
    d.BlockMode = Places.BlockMode;
    TEditorPos begin, end;
    TICB block;
    if (Places.BlockBegin.Set) {
        begin = PositionOfStreamPlace(Places.BlockBegin);
        block.Begin = TLineX{LineByNumber(begin.Line), begin.Col};
    }
    if (Places.BlockEnd.Set) {
        end = PositionOfStreamPlace(Places.BlockEnd);
        // An end that stood past its line's text may come out before the
        // begin: the block is then empty at its begin.
        if (Places.BlockBegin.Set
            && (end.Line < begin.Line || (end.Line == begin.Line && end.Col < begin.Col)))
            end = begin;
        block.End = TLineX{LineByNumber(end.Line), end.Col};
    }
    ClearBlockFlags();
    d.Block = block;
    d.BlockVisible = Places.BlockVisible;
    SetBlockFlags();
    for (int m = 0; m < int(Places.Markers.size()); ++m) {
        if (Places.Markers[size_t(m)].Set)
            SetMarker(m, PositionOfStreamPlace(Places.Markers[size_t(m)]));
    }
    EndUpdate();
    SetModified(Places.Modified);
}
