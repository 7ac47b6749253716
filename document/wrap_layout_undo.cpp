// The undo step of a rewrap. A rewrap moves line breaks, not text: the text
// reads as the same stream before and after it (the one GetBlockText gives
// out). So the step keeps how each line cut that stream (its wrap indent, the
// length of its text, its end) instead of copies of the lines, and taking it
// back cuts the stream of the lines as they are at the old places again,
// writing each line into a record already read (TInPlaceLines), as the
// rewrap in place does.
#include "document/wrap_editor.h"

#include "document/in_place_lines.h"
#include "document/layout_entry.h"

namespace {

// FNV-1a over the stream: the same for the same bytes however the lines cut
// them. A soft space counts as one value of its own, not as its byte, so a
// step stays valid when the document marks soft spaces with another byte.
class TStreamHash {
public:
    void Add(std::string_view Bytes, unsigned char Soft)
    {
        for (unsigned char c : Bytes)
            Hash = (Hash ^ (c == Soft && Soft != 0 ? 0x100u : c)) * 0x100000001B3ull;
        Length += Bytes.size();
    }
    uint64_t Hash = 0xCBF29CE484222325ull;
    uint64_t Length = 0;
};

// Cuts the stream as the entries say and hands each line over.
class TLayoutCutter {
public:
    TLayoutCutter(TInPlaceLines &Lines, const std::vector<uint32_t> &Entries)
        : Lines(Lines)
        , Entries(Entries)
    {
    }

    void Feed(std::string_view Piece)
    {
        Pending.append(Piece);
        for (; Next < Entries.size(); ++Next) {
            const uint32_t entry = Entries[Next];
            const size_t text = layout_entry::textOf(entry);
            if (Pending.size() - Start < text + layout_entry::endOf(entry))
                break;
            Line.assign(layout_entry::indentOf(entry), layout_entry::indentCharOf(entry));
            Line.append(Pending, Start, text);
            Lines.TakeLine(Line, layout_entry::endsOf(entry));
            Start += text + layout_entry::endOf(entry);
        }
        if (Start == Pending.size()) {
            Pending.clear();
            Start = 0;
        } else if (Start > 4096) {
            Pending.erase(0, Start);
            Start = 0;
        }
    }
    // Everything fed has gone into lines.
    bool Empty() const { return Start == Pending.size(); }

private:
    TInPlaceLines &Lines;
    const std::vector<uint32_t> &Entries;
    size_t Next = 0;
    std::string Pending;
    size_t Start = 0;
    std::string Line;
};

} // namespace

void ReplaceIndentCharInLayout(TLineLayout &Layout, unsigned char From, unsigned char To)
{
    for (uint32_t &entry : Layout.Lines)
        if (static_cast<unsigned char>(layout_entry::indentCharOf(entry)) == From)
            entry = layout_entry::withIndentChar(entry, To);
    if (Layout.Wrap && Layout.Wrap->Indent == From)
        Layout.Wrap->Indent = To;
}

bool TWrapEditor::ReadLayout(TLineLayout &Stream, const std::function<void(uint32_t, std::string_view)> &Each)
{
    FlushWorkLine();
    TStreamHash hash;
    const unsigned char soft = IndentCharPerLine() ? 0 : IndentChar(nullptr);
    std::string piece;
    for (PLine l = FirstLine(); l; l = l->Next) {
        piece.assign(LineText(l));
        const int32_t indent = CutWrapIndent(piece, l);
        const size_t text = piece.size();
        if (l->Next)
            AppendLineEnd(piece, l);
        const size_t end = piece.size() - text;
        if (!layout_entry::fits(text, size_t(indent), end))
            return false;
        const unsigned char indentChar = indent > 0 ? static_cast<unsigned char>(LineText(l)[0]) : 0;
        Each(layout_entry::pack(text, size_t(indent), indentChar, end, l->Flags), piece);
        hash.Add(piece, soft);
    }
    Stream.StreamHash = hash.Hash;
    Stream.StreamLength = hash.Length;
    return true;
}

std::unique_ptr<TLineLayout> TWrapEditor::DescribeLayout()
{
    auto layout = std::make_unique<TLineLayout>();
    layout->Lines.reserve(size_t(LineCount()));
    if (!ReadLayout(*layout, [&](uint32_t Entry, std::string_view) { layout->Lines.push_back(Entry); }))
        return nullptr;
    return layout;
}

bool TWrapEditor::LayOutLinesAs(const TLineLayout &Layout, std::unique_ptr<TLineLayout> &Was)
{
    std::unique_ptr<TLineLayout> now = DescribeLayoutForUndo();
    if (!now || !now->SameStream(Layout))
        return false;
    // A step kept as runs: the whole of it, from the wrap it names.
    TLineLayout whole;
    if (Layout.Wrap && !ExpandLayoutRuns(Layout, whole))
        return false;
    const std::vector<uint32_t> &entries = Layout.Wrap ? whole.Lines : Layout.Lines;
    TDocumentState &d = Doc();
    d.NoteBeforeChange();
    const TWholeTextChange wholeText(d);
    TRewrapPlaces places = BeginRewrap();
    DropOldLineState();
    // The layers drop what they keep about inserted text, as for a rewrap.
    TLineX none;
    InsertStreamText(std::string_view(), false, none);

    TInPlaceLines lines(*this);
    TLayoutCutter cutter(lines, entries);
    FeedLinesInPlace(lines, [&](const std::string &piece, PLine, PLine) {
        cutter.Feed(piece);
        // The records read whose text is all in lines again are free.
        if (cutter.Empty())
            lines.DropUnused();
    });
    lines.DropUnused();
    EndInPlaceLayout(places);
    // The lines broke so after the wrap the step names, but for its runs.
    LinesWrappedAt() = Layout.Wrap;
    Was = std::move(now);
    return true;
}
