// A command whose result passes 255 characters in a line: the line is broken
// at a word, as typing would break it, so the command completes and no
// character is lost. The paragraph is filled again by the command's reformat.
// The places on the line (moved along the long text by the primitive that
// made it) go onto the lines it is broken into.
#include "document/wrap_editor.h"
#include "editor/relayout.h"

#include <algorithm>
#include <string_view>

namespace {

// The long text is one run of characters over the lines it is broken into:
// no indent, nothing between them, the run ends with the last of them.
class TLongLineStream final : public TRelayoutStream {
public:
    PLine Last = nullptr;
    int32_t LayoutColumns(PLine) override { return 0; }
    bool EndsStreamLine(PLine Line) override { return Line == Last; }
};

} // namespace

int32_t TWrapEditor::StoreLongLine(PLine L, std::string S)
{
    if (int32_t(S.size()) <= MaxLineLength || !L)
        return TEditor::StoreLongLine(L, std::move(S));
    const uint32_t ends = LineEndFlagsOf(L);
    const int32_t lineNo = NumberOfLineNearCursor(L);
    const size_t margin = size_t(UnwrappedMode ? 250 : std::clamp(WrapMargin, 1, 250));
    // The places on L stand in S already (TPositions::TextChanged with the
    // long text's columns); the break carries them onto the new lines.
    TLongLineStream stream;
    TRelayoutPlaces places(*this, stream, L, L, false);
    int32_t added = 0;
    PLine current = L;
    // Pieces are cut off the front of a view of what is left, so a long text
    // breaks in linear time.
    std::string_view rest = S;
    while (rest.size() > size_t(MaxLineLength)) {
        // At the last blank within the margin (the blank stays as the soft
        // end's closing blank), else a forced break at the margin.
        size_t cut = margin;
        bool forced = true;
        const size_t blank = UnwrappedMode ? std::string_view::npos : rest.rfind(' ', margin);
        if (blank != std::string_view::npos && blank > 0) {
            cut = blank + 1;
            forced = false;
        }
        StoreLineThroughWorkLine(current, rest.substr(0, cut), TLinePlaces::Put);
        SetLineEndFlags(current, lfSoftEnd | (forced ? lfForcedBreak : 0u));
        rest.remove_prefix(cut);
        current = InsertLineAfter(current);
        ++added;
    }
    StoreLineThroughWorkLine(current, rest, TLinePlaces::Put);
    SetLineEndFlags(current, ends);
    stream.Last = current;
    places.Restore(stream, L, current, lineNo);
    if (places.HasBlockEnd())
        ClampBlockColumns();
    // The new lines lie in the block exactly when the line they came from
    // continues it, or when an end came onto them.
    if (added > 0)
        RepairBlockFlags(L, current);
    if (LongLinesBroken)
        LongLinesBroken->push_back(L);

    // The caller's undo record now covers the added lines too, and the
    // cursor below them keeps its line.
    Doc().WidenNewestUndo(added);
    if (CursorLineNo > lineNo)
        CursorLineNo += added;
    InvalidateParagraphCache();
    LinesReplaced(L, current);
    UpdateAllScrollBars();
    InvalidateRows(0, 0);
    return added;
}
