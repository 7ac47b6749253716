// TRelayoutPlaces: lines laid out again with their characters in order (a
// paragraph filled again after an edit, the whole text wrapped at a new
// margin, a line broken at words past 255 characters), and every place the
// document keeps in them carried across.
//
// The places: every view's cursor, search match and jump-back place, the
// block's two ends and the markers (as TPositions moves them for the other
// primitives, positions.h). Before the lines change, each place on them is
// counted in the lines' character stream: the number of stream line ends
// before it and the character after the last of them. Afterwards the same
// count is looked up in the new lines, so a place stays on its character
// however the lines broke, and whichever line records went or came.
//
// How a line reads as part of the stream is the layer's business (a wrap
// indent is layout, not text; a soft line end may stand for a blank): it says
// so through TRelayoutStream, so this file knows nothing of paragraphs.
#pragma once

#include "editor/line.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TEditor;

class TRelayoutStream {
public:
    // Leading columns of Line that are layout, not text (a wrap indent).
    virtual int32_t LayoutColumns(PLine Line) = 0;
    // Whether the stream has a line end after Line.
    virtual bool EndsStreamLine(PLine Line) = 0;
    // What the stream holds between Line and the line after it, as the lines
    // stand before the relayout: by default a CR LF where a stream line ends
    // and nothing elsewhere (the lines' texts run on).
    virtual void AppendBetween(PLine Line, std::string &Out);
    // Whether a CR LF inside a line's text ends a stream line too (the
    // relayout makes it a line end).
    virtual bool TextLineEnds() { return false; }

protected:
    ~TRelayoutStream() = default;
};

class TRelayoutPlaces {
public:
    // A place that the document holds by number, outside the lines (the
    // cursor or a block end kept in an undo record): the line it lies on now
    // and its column, and where the number and column it comes out at go.
    struct THeldPlace {
        PLine Line;
        int32_t Col;
        int32_t *LineNoOut;
        int32_t *ColOut;
    };

    // Counts every place on the lines First..Last (the range holds whole
    // stream lines). The cursors of the other views are places (but the
    // active view's, as for TPositions); the cursor of the editing view is
    // one only with CarryEditingCursor (a command that lays lines out as the
    // user types puts its cursor itself), and it then jumps to its
    // character (SetCursorPos). A null Last stands for the line where
    // First's stream line ends, looked for only when a place may lie there.
    // The Held places are carried too, when they lie on First..Last.
    TRelayoutPlaces(TEditor &Editing, TRelayoutStream &Stream, PLine First, PLine Last,
                    bool CarryEditingCursor, std::span<const THeldPlace> Held = {});

    // The lines were laid out again; the range is now First..Last, First
    // being line number FirstNo, and Stream reads them as the constructor's
    // read the old ones. Every counted place is put back on its character;
    // the block's columns and flags are the caller's to repair.
    void Restore(TRelayoutStream &Stream, PLine First, PLine Last, int32_t FirstNo);

    // Whether no place was on the lines; whether a block end was.
    bool Empty() const { return Places.empty(); }
    bool HasBlockEnd() const { return BlockEnds > 0; }

private:
    // A place counted in the stream: line ends before it, and the character
    // after the last of them (from 1; past a line's text it runs on).
    struct TCount {
        int32_t LineEnds = 0;
        int64_t Offset = 0;
    };
    enum class TKind { EditingCursor, Cursor, JumpBack, MatchBegin, MatchLast, BlockBegin, BlockEnd, Marker, Held };
    struct TPlace {
        TKind Kind;
        TEditor *View; // the view it belongs to (cursor, jump-back place, match)
        int Marker;    // 1..10 for a marker; the index in Held of a held place
        TCount At;
        // Where it came out: the line, its number and the column.
        PLine Line = nullptr;
        int32_t LineNo = 0;
        int32_t Col = 0;
    };

    // Calls Visit(Line, Col, Kind, View, Marker) for every place that may lie
    // on First..Last: any line for the views' places and the block's ends,
    // the range's own lines for the markers.
    template <class F>
    void ForEachPlace(PLine First, PLine Last, bool CarryEditingCursor, F &&Visit) const;
    // Counts the places that lie on First..Last in the stream.
    void Count(TRelayoutStream &Stream, PLine First, PLine Last, bool CarryEditingCursor);
    void Find(TRelayoutStream &Stream, TPlace &Place, PLine First, int32_t FirstNo);

    TEditor &Editing;
    std::vector<THeldPlace> Held;
    std::vector<TPlace> Places;
    int BlockEnds = 0;
    // Restore's walk: the line it stands on and what lies before it.
    PLine WalkLine = nullptr;
    int32_t WalkLineNo = 0;
    int32_t WalkEnds = 0;
    int64_t WalkBase = 0;
};
