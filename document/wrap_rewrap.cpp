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
    // A new margin (a font, a window width) moves line breaks, not text: the
    // history stays, behind one step that lays the lines out as they broke
    // before, so that the older steps find their lines again. The step keeps
    // where the lines broke, not their text; and rewraps that follow it with
    // nothing between them (a window resized again and again) need no step
    // of their own: it still gives back the lines the older steps know.
    TDocumentState &d = Doc();
    TUndoList history;
    std::unique_ptr<TUndo> step;
    std::unique_ptr<TLineLayout> before;
    bool stepThere = false;
    if (!UndoList().empty()) {
        const TUndo &newest = *UndoList().back();
        if (newest.Layout) {
            TLineLayout now;
            stepThere = ReadLayout(now, [](uint32_t) {}) && now.SameStream(*newest.Layout);
        }
        if (!stepThere) {
            step = NewLayoutUndoRecord();
            before = DescribeLayout();
        }
        history = d.SetUndoHistoryAside();
    }
    if (!RewrapInPlace())
        RebuildAll();
    // Without a step (a line too long to describe) the history is gone with
    // the old lines.
    if (!stepThere && !before)
        return;
    // The lines the step gives back, and whether they are the lines now.
    const TLineLayout &stepLines = stepThere ? *history.back()->Layout : *before;
    TLineLayout after;
    size_t line = 0;
    bool same = true;
    const bool read = ReadLayout(after, [&](uint32_t Entry) {
        same = same && line < stepLines.Lines.size() && stepLines.Lines[line] == Entry;
        ++line;
    });
    // A rewrap that changed the text itself (TABs made blanks) leaves no
    // way back either: no step could cut it at the old places again.
    if (!read || !after.SameStream(stepLines))
        return;
    same = same && line == stepLines.Lines.size();
    d.PutUndoHistoryBack(std::move(history));
    // Back at the breaks the step gives back (the window's old width): there
    // is nothing left for it to do.
    if (stepThere && same)
        d.TakeNewest(usUndo);
    if (stepThere || same)
        return;
    step->Layout = std::move(before);
    PushUndoRecord(std::move(step));
}

bool TWrapEditor::IndentCharPerLine() { return false; }

void TWrapEditor::RebuildAll()
{
    TDocumentState &d = Doc();
    std::string buffer;
    int32_t length = 0;
    if (!GetAllText(buffer, length) || length < 1)
        return;
    TRewrapPlaces places = BeginRewrap();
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
        InsertStreamText(std::string_view(buffer.data(), size_t(length - 1)), false, end);
    }
    std::string().swap(buffer);
    d.ReadOnly = places.ReadOnly;
    RestoreRewrapPlaces(places);
}

TWrapEditor::TRewrapPlaces TWrapEditor::BeginRewrap()
{
    TDocumentState &d = Doc();
    TRewrapPlaces places = RememberRewrapPlaces();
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
