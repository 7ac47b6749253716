// Rewrapping the whole document at the current margin. The lines are reflowed
// where they are (wrap_rewrap_in_place.cpp); where that cannot be done, all
// text goes out joined and comes back in wrapped. Either way cursor, block
// and markers stay on the same text.
#include "document/wrap_editor.h"

TWrapEditor::TLoadedWrap TWrapEditor::CurrentWrapMargins()
{
    // The margins as a rewrap takes them at the document's start; the view's
    // own margins stay as they are.
    const int32_t windowMargin = WindowMargin;
    const int32_t wrapMargin = WrapMargin;
    CalcWindowMargin();
    UpdateRightMargin(FirstLine());
    const TLoadedWrap now{Doc().Revision(), WindowMargin, WrapMargin};
    WindowMargin = windowMargin;
    WrapMargin = wrapMargin;
    return now;
}

void TWrapEditor::RewrapAll()
{
    if (LoadedWrap.Revision != 0) {
        const TLoadedWrap loaded = LoadedWrap;
        ForgetLoadedWrap();
        const TLoadedWrap now = CurrentWrapMargins();
        if (loaded.Revision == now.Revision && loaded.WindowMargin == now.WindowMargin
            && loaded.WrapMargin == now.WrapMargin)
            return;
    }
    // The history stays across the new line breaks (wrap_rewrap_history.cpp).
    TRewrapHistory history = SetHistoryAsideForRewrap();
    if (!RewrapInPlace(history.Held))
        RebuildAll(history.Held);
    PutHistoryBackAfterRewrap(history);
}

bool TWrapEditor::IndentCharPerLine() { return false; }

void TWrapEditor::RebuildAll(std::span<const TRelayoutPlaces::THeldPlace> Held)
{
    TDocumentState &d = Doc();
    std::string buffer;
    int32_t length = 0;
    TTextCrLf textCrLf;
    {
        const NotedTextCrLf noted(*this, textCrLf);
        if (!GetAllText(buffer, length) || length < 1)
            return;
    }
    TRewrapPlaces places = BeginRewrap(Held);
    // The stream insertion asks each line for its indent: no one wrap to
    // name.
    LinesWrappedAt().reset();
    d.SetBlockVisible(true);
    TICB all;
    all.Begin = TLineX{FirstLine(), 1};
    all.End = TLineX{LastLine(), LineLength(LastLine()) + 1};
    d.SetBlock(all);
    if (all.Begin.Line != all.End.Line || all.End.Col > 1)
        DeleteRange(d.BlockInPlace());
    // The old lines are no longer wanted by anyone: free them before the new
    // ones are made, so that a large document is never held twice.
    DropOldLineState();
    BeforeReinsertText(buffer, length);
    TLineX end;
    if (length > 1) {
        ReadOnceInput readOnce(*this, buffer);
        InsertTextCrLf = &textCrLf;
        InsertStreamText(std::string_view(buffer.data(), size_t(length - 1)), false, end);
        InsertTextCrLf = nullptr;
    }
    std::string().swap(buffer);
    d.ReadOnly = places.ReadOnly;
    RestoreRewrapPlaces(places);
}

TWrapEditor::TRewrapPlaces TWrapEditor::BeginRewrap(std::span<const TRelayoutPlaces::THeldPlace> Held)
{
    TDocumentState &d = Doc();
    TRewrapPlaces places = RememberRewrapPlaces(Held);
    // Everything goes as a stream, whatever kind of block is marked.
    d.SetBlockMode(smNonInclusiveBlock);
    // The lines a block move came from are gone with the old lines.
    ForgetLastMovedBlock();
    BeginUpdate();
    places.ReadOnly = d.ReadOnly;
    d.ReadOnly = false;
    return places;
}

void TWrapEditor::DropOldLineState()
{
    Doc().ClearUndoHistory();
    ClearBlockFlags();
    Doc().SetBlock(TICB{});
    SetCursorPos(TEditorPos{1, 1});
}
