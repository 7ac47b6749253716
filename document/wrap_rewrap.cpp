// Rewrapping the whole document at the current margin: all text goes out
// joined and comes back in wrapped, with cursor and block on the same text.
#include "document/wrap_editor.h"

namespace {

struct ParagraphPlace {
    bool set = false;
    int32_t paragraph = 0;
    int32_t offset = 0;
};

} // namespace

void TWrapEditor::RewrapAll()
{
    TDocumentState &d = Doc();
    const TSelectMode savedMode = d.BlockMode;
    d.BlockMode = smNonInclusiveBlock;
    std::string buffer;
    int32_t length = 0;
    if (!GetAllText(buffer, length) || length < 1) {
        d.BlockMode = savedMode;
        return;
    }
    const bool wasModified = Modified();
    auto placeOf = [&](PLine line, int32_t col) {
        ParagraphPlace place;
        if (!line)
            return place;
        place.set = true;
        place.paragraph = ParagraphOfLine(line == CursorLine ? CursorLineNo : NumberOfLine(line));
        place.offset = OffsetInParagraphOf(line, col);
        // The text comes back as GetBlockText gave it out, which adds a blank
        // after a soft line that does not end with one: count those blanks too.
        for (PLine l = line->Prev; l && !IsParagraphEnd(l); l = l->Prev) {
            if (SoftEndAddsBlank(l))
                ++place.offset;
        }
        return place;
    };
    const ParagraphPlace cursor = placeOf(CursorLine, CursorCol);
    const TICB oldBlock = d.Block;
    const ParagraphPlace blockBegin = placeOf(oldBlock.Begin.Line, oldBlock.Begin.Col);
    const ParagraphPlace blockEnd = placeOf(oldBlock.End.Line, oldBlock.End.Col);
    const bool wasVisible = d.BlockVisible;
    // The lines a block move came from are gone with the old lines.
    ForgetLastMovedBlock();

    BeginUpdate();
    const bool readOnly = d.ReadOnly;
    d.ReadOnly = false;
    d.BlockVisible = true;
    TICB all;
    all.Begin = TLineX{FirstLine(), 1};
    all.End = TLineX{LastLine(), LineLength(LastLine()) + 1};
    d.Block = all;
    if (all.Begin.Line != all.End.Line || all.End.Col > 1)
        DeleteRange(d.Block);
    // The old lines are no longer wanted by anyone: free them before the new
    // ones are made, so that a large document is never held twice.
    UndoList().clear();
    RedoList().clear();
    ClearBlockFlags();
    d.Block = TICB{};
    SetCursorPos(TEditorPos{1, 1});
    BeforeReinsertText(buffer, length);
    TLineX end;
    if (length > 1) {
        ReadOnceInput readOnce(*this, buffer);
        InsertStreamText(std::string_view(buffer.data(), size_t(length - 1)), false, end);
    }
    std::string().swap(buffer);
    d.ReadOnly = readOnly;

    const TEditorPos at = PosFromParagraphOffset(cursor.paragraph, cursor.offset);
    SetCursorPos(at);
    UndoList().clear();
    RedoList().clear();
    d.BlockMode = savedMode;
    TICB block;
    auto restore = [&](const ParagraphPlace &place) {
        if (!place.set)
            return TLineX{};
        const TEditorPos pos = PosFromParagraphOffset(place.paragraph, place.offset);
        return TLineX{LineByNumber(pos.Line), pos.Col};
    };
    block.Begin = restore(blockBegin);
    block.End = restore(blockEnd);
    ClearBlockFlags();
    d.Block = block;
    d.BlockVisible = wasVisible;
    SetBlockFlags();
    EndUpdate();
    SetModified(wasModified);
}
