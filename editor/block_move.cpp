// Moving the block to the cursor (^KV). A stream block keeps its line
// records: the lines between its first and last line are relinked after the
// cursor line, and only the three lines at the seams get new texts. A move
// that would push any line past 255 characters is refused with the signal
// and the message, and changes nothing, unless the layers above break such
// lines (StoreLongLine). Every place on the seams goes with the piece of
// text it stands on; those on the relinked lines keep them.
#include "editor/editor.h"
#include "editor/editor_texts.h"
#include "editor/undo_group.h"

#include <algorithm>

namespace {

std::string Slice(const std::string &text, int32_t fromCol, int32_t toCol)
{
    // Columns fromCol .. toCol - 1, as far as the text reaches.
    const size_t from = size_t(std::max(fromCol, 1) - 1);
    const size_t to = std::min(size_t(std::max(toCol, 1) - 1), text.size());
    return from < to ? text.substr(from, to - from) : std::string();
}

std::string Tail(const std::string &text, int32_t fromCol)
{
    const size_t from = size_t(std::max(fromCol, 1) - 1);
    return from < text.size() ? text.substr(from) : std::string();
}

} // namespace

std::string TEditor::MovedPiece(const std::string &Text, int32_t FromCol, PLine Source)
{
    std::string piece = Tail(Text, FromCol);
    // A continuation indent exists only at a line's start.
    if (FromCol <= 1)
        CutWrapIndent(piece, Source);
    return piece;
}

void TEditor::MoveBlock()
{
    if (IsReadOnly() || !BlockReadyToCopy())
        return;
    if (BlockMode() == smColumnBlock)
        MoveColumnBlock();
    else
        MoveStreamBlock();
}

void TEditor::MoveColumnBlock()
{
    FlushWorkLine();
    // A column block marked right to left covers the columns between its ends.
    NormalizeColumnBlock();
    const TICB b = Block();
    const int32_t firstNo = NumberOfLineNearCursor(b.Begin.Line);
    const int32_t lastNo = NumberOfLineNearCursor(b.End.Line);
    const int32_t B = b.Begin.Col;
    const int32_t E = b.End.Col;
    int32_t n = CursorLineNo;
    int32_t c = CursorCol;
    const bool onBlockLines = n >= firstNo && n <= lastNo;
    if (onBlockLines && c >= B && c < E)
        return; // the cursor stands in the block: nothing to move
    std::string text;
    if (!BlockTextWithoutNul(text))
        return;
    // Refused before the block goes: the lines it lands on are written anew.
    if (!RoomForInsertedText(text)) {
        ErrorMessage(OutOfMemoryMessage());
        return;
    }
    AutoSaveTick();
    // The text right of the block on its own lines shifts left when the
    // block leaves.
    if (onBlockLines && c >= E)
        c -= E - B;
    BeginUpdate();
    {
        // Deleting the block and putting it in again are one undo step.
        TUndoGroupScope group(*this);
        DeleteBlock();
        SetCursorPos(TEditorPos{n, std::clamp(c, 1, MaxLineLength)});
        InsertColumnText(text);
    }
    ClearRedoList();
    const TICB moved = Block();
    if (moved.Begin.Line)
        SetCursorPos(TEditorPos{NumberOfLineNearCursor(moved.Begin.Line), moved.Begin.Col});
    EndUpdate();
    RedrawAllRows();
}

void TEditor::MoveStreamBlock()
{
    FlushWorkLine();
    const TICB &b = Block();
    PLine Bl = b.Begin.Line;
    PLine El = b.End.Line;
    const int32_t B = b.Begin.Col;
    const int32_t E = b.End.Col;
    PLine C = CursorLine;
    const int32_t cNo = CursorLineNo;
    const int32_t bNo = NumberOfLineNearCursor(Bl);
    const int32_t eNo = bNo + (Bl == El ? 0 : LineRangeCount(Bl, El) - 1);
    const std::string cText = LineText(C);
    const int32_t c = std::min(CursorCol, int32_t(cText.size()) + 1);

    enum { Nothing, CursorLeftOfBlock, CursorRightOfBlock, CursorElsewhere } kind = Nothing;
    if (cNo < bNo || cNo > eNo)
        kind = CursorElsewhere;
    else if (C == Bl && c < B)
        kind = CursorLeftOfBlock;
    else if (C == El && c > E)
        kind = CursorRightOfBlock;
    if (kind == Nothing)
        return;

    const std::string blText = LineText(Bl);
    const std::string elText = LineText(El);
    // New texts of the lines at the seams, decided before anything changes,
    // and where the pieces of text that move go.
    std::string newC, newBl, newEl;
    TICB after;
    std::vector<TMovedText> pieces;
    constexpr int32_t rest = TMovedText::RestOfLine;
    auto piece = [&](PLine from, int32_t fromCol, int32_t toCol, PLine to, int32_t shift, int32_t minCol = 1) {
        pieces.push_back(TMovedText{from, fromCol, toCol, to, shift, minCol});
    };
    auto size = [](const std::string &text) { return int32_t(text.size()); };
    switch (kind) {
    case CursorLeftOfBlock: {
        const std::string moved = Slice(blText, c, B);
        const int32_t m = size(moved);
        if (Bl == El) {
            const int32_t k = size(Slice(blText, B, E));
            newBl = Slice(blText, 1, c) + Slice(blText, B, E) + moved + Tail(blText, E);
            after = TICB{{Bl, c}, {El, E - m}};
            piece(Bl, B, E, Bl, c - B);
            piece(Bl, c, B, Bl, k);
            piece(Bl, E, rest, Bl, c + k + m - E);
        } else {
            newBl = Slice(blText, 1, c) + Tail(blText, B);
            newEl = Slice(elText, 1, E) + moved + Tail(elText, E);
            after = TICB{{Bl, c}, {El, E}};
            piece(Bl, B, rest, Bl, c - B);
            piece(Bl, c, B, El, E - c);
            piece(El, E, rest, El, m);
        }
        break;
    }
    case CursorRightOfBlock: {
        const std::string moved = Slice(elText, E, c);
        const int32_t m = size(moved);
        if (Bl == El) {
            const int32_t k = size(Slice(blText, B, E));
            newBl = Slice(blText, 1, B) + moved + Slice(blText, B, E) + Tail(blText, c);
            after = TICB{{Bl, B + m}, {El, E + m}};
            piece(Bl, E, c, Bl, B - E);
            piece(Bl, B, E, Bl, m);
            piece(Bl, c, rest, Bl, B + m + k - c);
        } else {
            newBl = Slice(blText, 1, B) + moved + Tail(blText, B);
            newEl = Slice(elText, 1, E) + Tail(elText, c);
            after = TICB{{Bl, B + m}, {El, E}};
            piece(Bl, B, rest, Bl, m);
            piece(El, E, c, Bl, B - E);
            piece(El, c, rest, El, E - c);
        }
        break;
    }
    case CursorElsewhere:
        if (Bl == El) {
            std::string moved = Slice(blText, B, E);
            const int32_t whole = size(moved);
            if (B <= 1)
                CutWrapIndent(moved, Bl);
            const int32_t cut = whole - size(moved);
            newC = Slice(cText, 1, c) + moved + Tail(cText, c);
            newBl = Slice(blText, 1, B) + Tail(blText, E);
            after = TICB{{C, c}, {C, c + int32_t(moved.size())}};
            piece(Bl, B, E, C, c - B - cut, c);
            piece(C, c, rest, C, size(moved));
            piece(Bl, E, rest, Bl, B - E);
        } else {
            const std::string fromBl = MovedPiece(blText, B, Bl);
            const std::string fromEl = MovedPiece(elText, E, El);
            const std::string fromC = MovedPiece(cText, c, C);
            newC = Slice(cText, 1, c) + fromBl;
            newBl = Slice(blText, 1, B) + fromEl;
            newEl = Slice(elText, 1, E) + fromC;
            after = TICB{{C, c}, {El, E}};
            // A wrap indent cut off a piece's start leaves its places at the
            // piece's new start.
            piece(Bl, B, rest, C, c - B - (size(Tail(blText, B)) - size(fromBl)), c);
            piece(El, E, rest, Bl, B - E - (size(Tail(elText, E)) - size(fromEl)), B);
            piece(C, c, rest, El, E - c - (size(Tail(cText, c)) - size(fromC)), E);
        }
        break;
    case Nothing:
        break;
    }
    // A seam line past 255 characters is broken after the places moved
    // along it (StoreLongLine), so they may stand that far right until then.
    for (TMovedText &p : pieces) {
        const std::string &text = kind == CursorElsewhere && p.To == C ? newC : p.To == Bl ? newBl : newEl;
        if (size(text) > MaxLineLength)
            p.LastCol = size(text) + 1;
    }
    if (!BreaksLongLines()) {
        for (const std::string *t : {&newC, &newBl, &newEl})
            if (int32_t(t->size()) > MaxLineLength) {
                RefuseLongLine();
                return;
            }
    }

    AutoSaveTick();
    const bool cursorAbove = cNo < bNo;
    PLine rangeFirst = kind == CursorElsewhere && cursorAbove ? C : Bl;
    PLine rangeLast = kind == CursorElsewhere && !cursorAbove ? C : El;
    SaveLinesForUndo(rangeFirst, rangeLast);
    ClearBlockFlags();

    int32_t newCursorNo = cNo;
    if (kind == CursorElsewhere && Bl != El) {
        // Bl's successors through El go behind the cursor line.
        PLine first = Bl->Next;
        const int32_t count = LineRangeCount(first, El);
        MoveLines(first, El, C);
        if (!cursorAbove)
            newCursorNo = cNo - count;
    }
    TextMoved(pieces);
    // A seam line that grows too long is broken into lines where the
    // layers above allow it (refused above otherwise); the block's ends,
    // counted in the seam's whole text, go onto the lines it is broken into.
    SetBlock(after);
    int32_t added = 0;
    if (kind == CursorElsewhere)
        added += StoreLongLine(C, std::move(newC));
    added += StoreLongLine(Bl, std::move(newBl));
    if (Bl != El)
        added += StoreLongLine(El, std::move(newEl));

    ClampBlockColumns();
    SetBlockFlags();
    SetBlockVisible(true);
    SetModified(true);
    // After relinking, the range ends with the line that now stands last.
    PLine changedLast = rangeLast;
    if (kind == CursorElsewhere && Bl != El)
        changedLast = cursorAbove ? Bl : El;
    LinesReplaced(rangeFirst, changedLast);
    ClearRedoList();
    CursorLine = C;
    CursorLineNo = added > 0 ? NumberOfLine(C) : newCursorNo;
    const int32_t beginNo = b.Begin.Line == C ? CursorLineNo : NumberOfLineNearCursor(b.Begin.Line);
    SetCursorPos(TEditorPos{beginNo, b.Begin.Col});
    SetUndoTag(ugNoGroup);
    UpdateAllScrollBars();
    RedrawAllRows();
}
