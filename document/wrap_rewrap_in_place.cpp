// Rewrapping in place: the document's lines are read front to back as the
// text stream that GetBlockText would give out, the stream is wrapped by the
// wrapper the stream insertion uses (TStreamWrapper), and each new line goes into a
// line record that has already been read. A paragraph that comes out as it
// was keeps its records untouched; one that grows gets records inserted, one
// that shrinks gives the rest back. So neither a copy of the whole text nor a
// second set of records is ever made.
#include "document/wrap_editor.h"

#include "document/in_place_lines.h"
#include "document/stream_wrapper.h"

bool TWrapEditor::RewrapInPlace(std::span<const TRelayoutPlaces::THeldPlace> Held)
{
    TDocumentState &d = Doc();
    FlushWorkLine();
    // Line ends change below before any line is stored.
    d.NoteBeforeChange();
    // No text: nothing to wrap, as GetAllText has nothing to give.
    if (LineCount() == 1 && LineLength(FirstLine()) == 0)
        return true;
    // The stream insertion asks each new line for its indent character while
    // the lines above it are already new; in place they are not all new yet.
    if (IndentChar(nullptr) != 0 && IndentCharPerLine())
        return false;
    const TWholeTextChange wholeText(d);

    TRewrapPlaces places = BeginRewrap(Held);
    DropOldLineState();
    // The stream insertion's set-up without text: the margins as an insertion
    // at the document's start takes them, and the layers drop what they keep
    // about inserted text.
    TLineX none;
    InsertStreamText(std::string_view(), false, none);

    // The last line keeps its end, as the stream insertion's last line takes
    // the end of the line the text went into.
    const uint32_t lastEnds = LineEndFlagsOf(LastLine());
    TStreamWrapper::TSettings settings;
    settings.Margin = WrapMargin;
    settings.Unwrapped = UnwrappedMode;
    settings.ExpandTabs = TabsExpandOnInsert();
    settings.Indent = settings.ExpandTabs ? 0 : IndentChar(CursorLine);
    LinesWrappedAt() = TLineLayout::TWrapAt{WindowMargin, WrapMargin, settings.Unwrapped, settings.ExpandTabs,
                                            settings.Indent};
    TInPlaceLines lines(*this);
    TTextCrLf textCrLf;
    settings.TextCrLf = &textCrLf;
    TStreamWrapper wrapper(lines, settings);

    FeedLinesInPlace(
        lines,
        [&](const std::string &piece, PLine l, PLine after) {
            const bool paragraphEnds = after && (IsParagraphEnd(l) || (UnwrappedMode && !IsForcedBreak(l)));
            wrapper.Feed(piece);
            // At a line end of the stream nothing is pending: the paragraph's
            // unused records go now, so the next paragraph starts in its own.
            if (paragraphEnds)
                lines.DropUnused();
        },
        &textCrLf);
    wrapper.Finish(lastEnds);
    lines.DropUnused();
    if (wrapper.CutLongLine())
        BeepTone(100, 500);
    EndInPlaceLayout(places);
    return true;
}

void TWrapEditor::EndInPlaceLayout(TRewrapPlaces &Places)
{
    TDocumentState &d = Doc();
    d.ReadOnly = Places.ReadOnly;
    d.Touch();
    InvalidateParagraphCache();
    // The other views keep their lines; their numbers are found again.
    for (TEditor *view : ViewList())
        if (view != this)
            view->RenumberViewLines();
    UpdateAllScrollBars();
    LinesReplaced(FirstLine(), LastLine());
    InvalidateRows(0, 0);
    SetModified(true);
    RestoreRewrapPlaces(Places);
}

void TWrapEditor::FeedLinesInPlace(TInPlaceLines &Lines,
                                   const std::function<void(const std::string &Piece, PLine Line, PLine After)> &Feed,
                                   TTextCrLf *TextCrLf)
{
    size_t streamAt = 0;   // where the next line's piece stands in the stream
    bool crBefore = false; // the stream so far ends with a CR of a line
    auto streamOf = [&](PLine l, std::string &out) {
        out.assign(LineText(l));
        CutWrapIndent(out, l);
        if (TextCrLf)
            noteTextCrLf(out, streamAt, crBefore, *TextCrLf);
        if (l->Next)
            AppendLineEnd(out, l);
        streamAt += out.size();
        if (!out.empty())
            crBefore = out.back() == '\r';
    };
    std::string piece;
    std::string following;
    streamOf(FirstLine(), piece);
    for (PLine l = FirstLine(); l;) {
        PLine after = l->Next;
        // Read before l is fed and may take a new line: whether `after`
        // continues a paragraph depends on l's end as it was.
        if (after)
            streamOf(after, following);
        Lines.Unread = after;
        Feed(piece, l, after);
        piece.swap(following);
        l = after;
    }
}
