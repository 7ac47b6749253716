// Rewrapping the whole document at the current margin. The lines are reflowed
// where they are (wrap_rewrap_in_place.cpp); where that cannot be done, all
// text goes out joined and comes back in wrapped. Either way cursor, block
// and markers stay on the same text.
#include "document/wrap_editor.h"

void TWrapEditor::RewrapAll()
{
    if (!RewrapInPlace())
        RebuildAll();
}

bool TWrapEditor::IndentCharPerLine() { return false; }

void TWrapEditor::RebuildAll()
{
    TDocumentState &d = Doc();
    std::string buffer;
    int32_t length = 0;
    if (!GetAllText(buffer, length) || length < 1)
        return;
    const TRewrapPlaces places = RememberRewrapPlaces();
    // Everything goes as a stream, whatever kind of block is marked.
    d.BlockMode = smNonInclusiveBlock;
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
    RestoreRewrapPlaces(places);
}
