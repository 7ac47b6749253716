// TPositions: every place a document keeps in its text, and how a change of
// the text moves them.
//
// The places: the cursor of every view but the one that edits (its command
// puts its own cursor), the block's two ends, the markers, every view's search
// match and every view's jump-back place. Each names a line record and a
// column, so a change moves only the places on the lines it touched.
//
// Nothing but the document's primitives calls these (editor.h, "Primitives":
// insert text in a line, delete text from it, replace a line's text whole,
// split a line, join two lines, insert lines, remove lines; a text inserted
// as a stream is one of the first or a split), so no command moves a place
// by hand. Inserting lines moves
// nothing: every place keeps its line record. A line that leaves the text
// loses its places (LineLeaving, LinesRemoved) unless the command says where
// its text went first: a deleted stream block sends the places on its lines
// to where it was, and the cursors and jump-back places on the whole lines
// between its first and last too (TextMoved).
//
// The stream block keeps its rules: text that goes in at its begin goes into
// it, text at its end stays out (the end is exclusive). A column block is a
// set of columns and keeps them; only its lines follow a split or a join.
#pragma once

#include "editor/line.h"

#include <cstdint>
#include <limits>
#include <vector>

class TEditor;

// A piece of a line's text that a command moved elsewhere: columns FromCol
// up to ToCol (exclusive) of From went to To, Shift columns further on,
// never left of MinCol nor right of LastCol. With FromLast set, the piece is
// the lines From through FromLast whole (WholeLines).
struct TMovedText {
    PLine From;
    int32_t FromCol;
    int32_t ToCol; // RestOfLine: to the line's end and past it
    PLine To;
    int32_t Shift;
    int32_t MinCol = 1;
    int32_t LastCol = MaxLineLength;
    PLine FromLast = nullptr;

    static constexpr int32_t RestOfLine = std::numeric_limits<int32_t>::max();

    // The lines First through Last went to column Col of To, the cursors and
    // jump-back places on them with it; their markers and matches leave with
    // their text (the lines a stream block's delete takes out between its
    // first and last line). One piece however many lines it names.
    static TMovedText WholeLines(PLine First, PLine Last, PLine To, int32_t Col)
    {
        return TMovedText{First, 1, RestOfLine, To, 0, Col, Col, Last};
    }
};

class TPositions {
public:
    // Editing: the view whose command changes the text.
    explicit TPositions(TEditor &Editing) : Editing(Editing) {}

    // Delta characters went into L at Col (Delta > 0), or the characters
    // from Col on went out (Delta < 0): places right of Col move along,
    // places in the deleted piece go to its start, none left of MinCol.
    // Places go no further right than LastCol: a line is about to be broken
    // at words (StoreLongLine) when it holds more than a line may, and its
    // places are then carried onto the lines it is broken into.
    void TextChanged(PLine L, int32_t Col, int32_t Delta, int32_t MinCol, int32_t LastCol = MaxLineLength);
    // Removed characters of L from Col on gave way to Added others (a line's
    // text replaced whole: the change is the part between what the old and
    // the new text share at their start and at their end). A place stands on
    // a character: on one before Col it stays, on one after the replaced
    // ones (or past the line's end) it moves with it, on a replaced one it
    // keeps its column within the new ones (a place past them goes to the
    // first character after them). The block's ends keep its rules: text
    // that goes in at its begin goes into it, text at its end stays out, and
    // an end right after the replaced characters stays right after their
    // replacement. A column block keeps its columns.
    void LineReplaced(PLine L, int32_t Col, int32_t Removed, int32_t Added);
    // The text of L from Col on went to the new line N after it, Shift
    // columns further on; the cursors and jump-back places of the views keep
    // their line. A block end at Col itself stays on L (a line break
    // typed at the block's begin goes into the block); with CarryCut it
    // goes along, as it does where a cut puts back a deleted line end.
    void LineSplit(PLine L, int32_t Col, PLine N, int32_t Shift, bool CarryCut);
    // Lower is being joined onto the end of Upper, its text Shift columns
    // further on (never left of MinCol); Lower leaves the text next. Its
    // places go along, other views' cursors and every jump-back place too.
    void LinesJoined(PLine Lower, PLine Upper, int32_t Shift, int32_t MinCol);
    // L is about to leave the text: block ends on it go to the start of the
    // next line, or to the end of the line before when L is the last.
    // Answers the line an end went to (its block flag wants repair once L
    // is gone), or null.
    PLine LineLeaving(PLine L);
    // Lines left the text (flagged lfDetached): a block with an end among
    // them is dropped, and every view finds its places again.
    void LinesRemoved();
    // Lines were linked in elsewhere, their records whole: the places on
    // them stay; every view finds its line numbers again.
    void LinesMoved();
    // Pieces of lines moved at once (a block moved within the text or
    // deleted), before the lines get their new texts or leave: each place in
    // a piece goes with it, the others stay. A match the move cuts apart is
    // no match any more. The block and the editing view's cursor are the
    // command's to put. The lines of a whole-line piece are looked through
    // once, for those that hold a cursor or a jump-back place, when there is
    // one.
    void TextMoved(const std::vector<TMovedText> &Pieces);

private:
    TEditor &Editing;
};
