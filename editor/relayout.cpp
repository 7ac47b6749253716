// Places carried across lines laid out again (relayout.h).
#include "editor/relayout.h"

#include "editor/editor.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// The stream's counters: line ends (CR LF) passed, characters after the last
// one, and whether what was passed ends with a CR that the next byte may pair.
struct TStreamCount {
    int32_t LineEnds = 0;
    int64_t Since = 0;
    bool CarriageReturn = false;

    void Pass(std::string_view Text, bool LineEndsInText)
    {
        if (Text.empty())
            return;
        if (!LineEndsInText) {
            CarriageReturn = false;
            Since += int64_t(Text.size());
            return;
        }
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

void TRelayoutStream::AppendBetween(PLine Line, std::string &Out)
{
    if (EndsStreamLine(Line))
        Out += "\r\n";
}

template <class F>
void TRelayoutPlaces::ForEachPlace(PLine First, PLine Last, bool CarryEditingCursor, F &&Visit) const
{
    const TDocumentState &d = Editing.Doc();
    auto want = [&](PLine line, int32_t col, TKind kind, TEditor *view, int marker) {
        if (line)
            Visit(line, col, kind, view, marker);
    };
    if (CarryEditingCursor)
        want(Editing.CursorLine, Editing.CursorCol, TKind::EditingCursor, &Editing, 0);
    for (TEditor *view : d.Views) {
        if (view != &Editing && view != d.ActiveView)
            want(view->CursorLine, view->CursorCol, TKind::Cursor, view, 0);
        want(view->SavedCursorLine, view->SavedCol, TKind::JumpBack, view, 0);
        const TICB &match = view->SearchMatch;
        if (match.Begin.Line) {
            want(match.Begin.Line, match.Begin.Col, TKind::MatchBegin, view, 0);
            if (match.End.Col > match.Begin.Col)
                want(match.End.Line, match.End.Col - 1, TKind::MatchLast, view, 0);
        }
    }
    want(d.Block().Begin.Line, d.Block().Begin.Col, TKind::BlockBegin, nullptr, 0);
    want(d.Block().End.Line, d.Block().End.Col, TKind::BlockEnd, nullptr, 0);
    for (size_t h = 0; h < Held.size(); ++h)
        want(Held[h].Line, Held[h].Col, TKind::Held, nullptr, int(h));

    // A marker belongs to a character of the text as much as the cursor does.
    if (!d.MarkersEverPut())
        return;
    for (PLine l = First; l; l = l->Next) {
        if (const int m = l->Marker(); m >= 1 && m <= 10)
            want(l, d.MarkerCol(m), TKind::Marker, nullptr, m);
        if (l == Last)
            break;
    }
}

TRelayoutPlaces::TRelayoutPlaces(TEditor &Editing, TRelayoutStream &Stream, PLine First, PLine Last,
                                 bool CarryEditingCursor, std::span<const THeldPlace> Held)
    : Editing(Editing)
    , Held(Held.begin(), Held.end())
{
    // A paragraph filled again after a key has, as a rule, no place at all
    // that could lie on it: then nothing is counted and no text is read, and
    // where no marker was ever put not even the lines are walked.
    auto streamLineEnd = [&] {
        PLine l = First;
        while (l && l->Next && !Stream.EndsStreamLine(l))
            l = l->Next;
        return l;
    };
    if (!Last && Editing.Doc().MarkersEverPut())
        Last = streamLineEnd();
    bool any = false;
    ForEachPlace(First, Last, CarryEditingCursor, [&](PLine, int32_t, TKind, TEditor *, int) { any = true; });
    if (any) {
        if (!Last)
            Last = streamLineEnd();
        Count(Stream, First, Last, CarryEditingCursor);
    }
}

void TRelayoutPlaces::Count(TRelayoutStream &Stream, PLine First, PLine Last, bool CarryEditingCursor)
{
    // The places that may lie in the range, each with its line and column.
    struct TWanted {
        PLine Line;
        int32_t Col;
        TPlace Place;
    };
    std::vector<TWanted> wanted;
    ForEachPlace(First, Last, CarryEditingCursor, [&](PLine line, int32_t col, TKind kind, TEditor *view, int marker) {
        wanted.push_back(TWanted{line, col, TPlace{kind, view, marker, {}}});
    });

    // The places by their line (and in the order above on one line), so
    // that a line's places are found without a look at every place: the
    // undo records' may be many.
    const std::less<PLine> lineOrder;
    std::vector<std::pair<PLine, size_t>> byLine;
    byLine.reserve(wanted.size());
    for (size_t w = 0; w < wanted.size(); ++w)
        byLine.emplace_back(wanted[w].Line, w);
    std::sort(byLine.begin(), byLine.end(), [&](const auto &a, const auto &b) {
        return a.first != b.first ? lineOrder(a.first, b.first) : a.second < b.second;
    });

    // One walk over the range, without making its stream, as far as the
    // last place on it.
    const bool lineEndsInText = Stream.TextLineEnds();
    TStreamCount count;
    std::string between;
    size_t found = 0;
    for (PLine l = First; l && found < wanted.size(); l = l->Next) {
        const std::string_view line = Editing.LineText(l);
        const int32_t cut = std::min(Stream.LayoutColumns(l), int32_t(line.size()));
        const std::string_view text = line.substr(size_t(std::max(cut, 0)));
        auto on = std::lower_bound(byLine.begin(), byLine.end(), l,
                                   [&](const auto &entry, PLine key) { return lineOrder(entry.first, key); });
        for (; on != byLine.end() && on->first == l; ++on) {
            const size_t w = on->second;
            const int64_t at = int64_t(wanted[w].Col) - 1 - cut;
            const size_t inText = size_t(std::clamp<int64_t>(at, 0, int64_t(text.size())));
            TStreamCount before = count;
            before.Pass(text.substr(0, inText), lineEndsInText);
            TPlace place = wanted[w].Place;
            place.At = TCount{before.LineEnds, before.Since + (at - int64_t(inText)) + 1};
            if (place.Kind == TKind::BlockBegin || place.Kind == TKind::BlockEnd)
                ++BlockEnds;
            Places.push_back(place);
            ++found;
        }
        count.Pass(text, lineEndsInText);
        if (l == Last)
            break;
        if (l->Next) {
            between.clear();
            Stream.AppendBetween(l, between);
            count.Pass(between, true);
        }
    }
}

void TRelayoutPlaces::Find(TRelayoutStream &Stream, TPlace &Place, PLine First, int32_t FirstNo)
{
    // To the stream line of the place; one beyond the text's last falls back
    // to the first.
    while (WalkLine && WalkEnds < Place.At.LineEnds) {
        if (Stream.EndsStreamLine(WalkLine)) {
            ++WalkEnds;
            WalkBase = 0;
        }
        WalkLine = WalkLine->Next;
        ++WalkLineNo;
    }
    PLine line = WalkLine;
    int32_t lineNo = WalkLineNo;
    int64_t base = WalkBase;
    if (!line) {
        line = First;
        lineNo = FirstNo;
        base = 0;
    }
    // Offsets count characters from 1, so an offset just past a line's last
    // character belongs to the next line of the stream line.
    auto widthOf = [&](PLine l, int32_t &cut) {
        const int32_t length = Editing.LineLength(l);
        cut = std::min(Stream.LayoutColumns(l), length);
        return int64_t(length - cut);
    };
    int32_t cut = 0;
    int64_t width = widthOf(line, cut);
    while (!Stream.EndsStreamLine(line) && line->Next && Place.At.Offset - base > width) {
        base += width;
        line = line->Next;
        ++lineNo;
        width = widthOf(line, cut);
    }
    Place.Line = line;
    Place.LineNo = lineNo;
    Place.Col = int32_t(std::clamp<int64_t>(Place.At.Offset - base + cut, 1, MaxLineLength));
    if (WalkLine) {
        WalkLine = line;
        WalkLineNo = lineNo;
        WalkBase = base;
    }
}

void TRelayoutPlaces::Restore(TRelayoutStream &Stream, PLine First, PLine Last, int32_t FirstNo)
{
    if (!First || Places.empty())
        return;
    TDocumentState &d = Editing.Doc();
    std::stable_sort(Places.begin(), Places.end(), [](const TPlace &a, const TPlace &b) {
        return a.At.LineEnds != b.At.LineEnds ? a.At.LineEnds < b.At.LineEnds : a.At.Offset < b.At.Offset;
    });
    WalkLine = First;
    WalkLineNo = FirstNo;
    WalkEnds = 0;
    WalkBase = 0;
    for (TPlace &place : Places)
        Find(Stream, place, First, FirstNo);

    // Markers: off the lines they were on (those that are still in the text
    // lie in the new range), then onto the lines their characters are on; a
    // line holds one, the later marker wins.
    uint32_t carried = 0;
    for (const TPlace &place : Places)
        if (place.Kind == TKind::Marker)
            carried |= 1u << place.Marker;
    if (carried) {
        for (PLine l = First; l; l = l->Next) {
            if (const int m = l->Marker(); m >= 1 && m <= 10 && (carried & (1u << m)))
                d.TakeMarker(l);
            if (l == Last)
                break;
        }
    }
    for (int m = 1; m <= 10; ++m) {
        for (const TPlace &place : Places) {
            if (place.Kind != TKind::Marker || place.Marker != m)
                continue;
            d.PutMarker(m, place.Line, place.Col);
        }
    }

    const TPlace *begin = nullptr;
    const TPlace *end = nullptr;
    const TPlace *editing = nullptr;
    for (const TPlace &place : Places) {
        TEditor *view = place.View;
        switch (place.Kind) {
        case TKind::EditingCursor:
            editing = &place;
            break;
        case TKind::Cursor:
            view->CursorLine = place.Line;
            view->CursorLineNo = place.LineNo;
            view->CursorCol = place.Col;
            view->TopLineFromCursor();
            break;
        case TKind::JumpBack:
            view->SavedCursorLine = place.Line;
            view->SavedCursorLineNo = place.LineNo;
            view->SavedCol = place.Col;
            break;
        case TKind::MatchBegin:
            view->SearchMatch.Begin = TLineX{place.Line, place.Col};
            view->SearchMatch.End = TLineX{place.Line, place.Col};
            break;
        case TKind::BlockBegin:
            begin = &place;
            break;
        case TKind::BlockEnd:
            end = &place;
            break;
        case TKind::Held:
            *Held[size_t(place.Marker)].LineNoOut = place.LineNo;
            *Held[size_t(place.Marker)].ColOut = place.Col;
            break;
        case TKind::MatchLast:
        case TKind::Marker:
            break;
        }
    }
    // A match ends after its last character; one that now runs over a line
    // end is no match any more.
    for (const TPlace &place : Places) {
        if (place.Kind != TKind::MatchLast)
            continue;
        TICB &match = place.View->SearchMatch;
        if (match.Begin.Line == place.Line && place.Col >= match.Begin.Col)
            match.End = TLineX{place.Line, place.Col + 1};
        else
            match = TICB{};
    }
    // An end that stood past its line's text may come out before the begin:
    // the block is then empty at its begin.
    if (begin)
        d.SetBlockBegin(TLineX{begin->Line, begin->Col});
    if (end) {
        const TPlace *at = end;
        if (begin && (end->LineNo < begin->LineNo || (end->LineNo == begin->LineNo && end->Col < begin->Col)))
            at = begin;
        d.SetBlockEnd(TLineX{at->Line, at->Col});
    }
    if (editing)
        Editing.SetCursorPos(TEditorPos{editing->LineNo, editing->Col});
}
