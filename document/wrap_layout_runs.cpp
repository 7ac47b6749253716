// The undo step of a rewrap kept as runs. Before a rewrap nearly every line
// breaks where the wrap the lines last came out of (a load, the rewrap
// before) broke it: only the edits since then broke a paragraph or two
// otherwise. So the step keeps that wrap's settings and the runs of lines
// that break otherwise, found by wrapping the text at those settings beside
// the lines as they are, without a line made. Taking the step back wraps the
// text so again and puts the runs in (wrap_layout_undo.cpp). A window resized
// again and again with a word typed before each resize keeps a few entries a
// resize, not one for every line of the text.
#include "document/wrap_editor.h"

#include "document/layout_entry.h"
#include "document/stream_wrapper.h"

#include <deque>
#include <utility>

namespace {

// The entries the wrap at At gives the stream fed to it, line after line, as
// the rewrap in place would make the lines: margins, line ends and indent
// asked of the editor as it asks them. The editor's margins are At's while it
// works.
class TWrapEntries final : public TStreamWrapper::TClient {
public:
    TWrapEntries(TWrapEditor &Editor, const TLineLayout::TWrapAt &At, std::function<void(uint32_t)> Each)
        : Editor(Editor)
        , Each(std::move(Each))
        , KeptWindowMargin(std::exchange(Editor.WindowMargin, At.WindowMargin))
        , KeptWrapMargin(std::exchange(Editor.WrapMargin, At.WrapMargin))
        , IndentChar(Editor.IndentChar(nullptr) != 0 ? Editor.IndentChar(Editor.FirstLine()) : 0)
        , Unwrapped(At.Unwrapped)
        , Wrapper(*this, settingsOf(At))
    {
    }
    ~TWrapEntries() override
    {
        Editor.WindowMargin = KeptWindowMargin;
        Editor.WrapMargin = KeptWrapMargin;
    }
    TWrapEntries(const TWrapEntries &) = delete;
    TWrapEntries &operator=(const TWrapEntries &) = delete;

    void Feed(std::string_view Piece) { Wrapper.Feed(Piece); }
    void Finish(uint32_t LastEnds)
    {
        Wrapper.Finish(LastEnds);
        if (HavePending)
            Emit(true);
    }
    // Every line fitted an entry.
    bool Fits() const { return AllFit; }

    int32_t MarginAfterLine(const std::string &Text, bool First) override
    {
        Editor.MarginFromLine(Text, First);
        return Editor.WrapMargin;
    }
    bool HardEndAfter(unsigned char Ch) override { return Editor.IsSoftLineEnd(Ch); }
    unsigned char IndentOfNextLine() override { return Editor.IndentChar(Editor.FirstLine()); }
    // A line's end in the stream depends on whether another line follows:
    // each line is told once the next one is there.
    void TakeLine(std::string_view Text, uint32_t Ends) override
    {
        if (HavePending)
            Emit(false);
        Pending.assign(Text);
        PendingEnds = Ends;
        HavePending = true;
    }

private:
    static TStreamWrapper::TSettings settingsOf(const TLineLayout::TWrapAt &At)
    {
        TStreamWrapper::TSettings settings;
        settings.Margin = At.WrapMargin;
        settings.Unwrapped = At.Unwrapped;
        settings.ExpandTabs = At.ExpandTabs;
        settings.Indent = At.Indent;
        return settings;
    }

    // The entry the line would get (as ReadLayout reads a line).
    void Emit(bool Last)
    {
        HavePending = false;
        const bool continuation = PreviousSoft;
        PreviousSoft = (PendingEnds & lfSoftEnd) != 0;
        size_t indent = 0;
        if (!Unwrapped && IndentChar != 0 && continuation)
            while (indent < Pending.size() && static_cast<unsigned char>(Pending[indent]) == IndentChar)
                ++indent;
        const size_t text = Pending.size() - indent;
        size_t end = 0;
        if (!Last) {
            if (!(PendingEnds & lfSoftEnd)) {
                end = 2;
            } else if (!(PendingEnds & lfForcedBreak)) {
                const bool blank = Pending.empty()
                                   || (Pending.back() != ' ' && static_cast<unsigned char>(Pending.back()) != 0xF0);
                end = (blank ? 1 : 0) + (Unwrapped ? 2 : 0);
            }
        }
        if (!layout_entry::fits(text, indent, end)) {
            AllFit = false;
            return;
        }
        const unsigned char indentChar = indent > 0 ? static_cast<unsigned char>(Pending[0]) : 0;
        Each(layout_entry::pack(text, indent, indentChar, end, PendingEnds));
    }

    TWrapEditor &Editor;
    std::function<void(uint32_t)> Each;
    const int32_t KeptWindowMargin;
    const int32_t KeptWrapMargin;
    const unsigned char IndentChar;
    const bool Unwrapped;
    TStreamWrapper Wrapper;
    std::string Pending;
    uint32_t PendingEnds = 0;
    bool HavePending = false;
    bool PreviousSoft = false;
    bool AllFit = true;
};

// Lines the layout has (Actual) beside the lines the wrap makes (Wrapped),
// both cutting the same stream: where they cut it alike they are left out,
// where they do not, the layout's lines become a run in place of the wrap's.
// Each side is compared as far as the other has come, so neither is held.
class TRunFinder {
public:
    explicit TRunFinder(TLineLayout &Out)
        : Out(Out)
    {
    }
    void Actual(uint32_t Entry)
    {
        ActualLines.push_back(Entry);
        Compare();
    }
    void Wrapped(uint32_t Entry)
    {
        WrappedLines.push_back(Entry);
        Compare();
    }
    // The rest on either side is one run; true when both cut a stream of
    // the same length.
    bool Finish()
    {
        while (!ActualLines.empty())
            TakeActual();
        while (!WrappedLines.empty())
            TakeWrapped();
        return ActualAt == WrappedAt;
    }

private:
    void Compare()
    {
        while (!ActualLines.empty() && !WrappedLines.empty()) {
            const uint32_t actual = ActualLines.front();
            if (ActualAt == WrappedAt && actual == WrappedLines.front()) {
                InRun = false;
                ActualAt += layout_entry::streamBytes(actual);
                WrappedAt = ActualAt;
                ActualLines.pop_front();
                WrappedLines.pop_front();
                ++Index;
            } else if (ActualAt <= WrappedAt) {
                TakeActual();
            } else {
                TakeWrapped();
            }
        }
    }
    void Open()
    {
        if (!InRun)
            Out.Runs.push_back(TLineLayout::TRun{Index, 0, 0});
        InRun = true;
    }
    void TakeActual()
    {
        Open();
        Out.Lines.push_back(ActualLines.front());
        ++Out.Runs.back().Entries;
        ActualAt += layout_entry::streamBytes(ActualLines.front());
        ActualLines.pop_front();
    }
    void TakeWrapped()
    {
        Open();
        ++Out.Runs.back().Count;
        WrappedAt += layout_entry::streamBytes(WrappedLines.front());
        WrappedLines.pop_front();
        ++Index;
    }

    TLineLayout &Out;
    std::deque<uint32_t> ActualLines;
    std::deque<uint32_t> WrappedLines;
    uint64_t ActualAt = 0;
    uint64_t WrappedAt = 0;
    uint32_t Index = 0;
    bool InRun = false;
};

} // namespace

std::unique_ptr<TLineLayout> TWrapEditor::DescribeLayoutForUndo()
{
    const std::optional<TLineLayout::TWrapAt> at = LinesWrappedAt();
    if (!at || IndentCharPerLine())
        return DescribeLayout();
    auto layout = std::make_unique<TLineLayout>();
    layout->Wrap = *at;
    TRunFinder runs(*layout);
    layout_entry::TEntriesHash entries;
    bool fit = true;
    {
        TWrapEntries wrap(*this, *at, [&](uint32_t Entry) { runs.Wrapped(Entry); });
        const bool read = ReadLayout(*layout, [&](uint32_t Entry, std::string_view Piece) {
            entries.Add(Entry);
            runs.Actual(Entry);
            wrap.Feed(Piece);
        });
        if (!read)
            return nullptr;
        wrap.Finish(LineEndFlagsOf(LastLine()));
        fit = wrap.Fits();
    }
    // Where the wrap does not cut the text as the lines do nearly all the
    // way (its text would differ: TABs made blanks), the runs are the lines.
    if (!runs.Finish() || !fit || layout->Lines.size() + 3 * layout->Runs.size() >= entries.Count)
        return DescribeLayout();
    layout->EntryCount = entries.Count;
    layout->EntriesHash = entries.Hash;
    layout->Lines.shrink_to_fit();
    layout->Runs.shrink_to_fit();
    return layout;
}

bool TWrapEditor::ExpandLayoutRuns(const TLineLayout &Runs, TLineLayout &Whole)
{
    if (!Runs.Wrap)
        return false;
    Whole.Lines.clear();
    Whole.Lines.reserve(size_t(Runs.EntryCount));
    size_t run = 0;
    size_t taken = 0;
    uint32_t index = 0;
    uint32_t skip = 0;
    bool fits = true;
    // The runs that begin at the wrap's line `index` go in before it.
    auto putRuns = [&] {
        while (skip == 0 && run < Runs.Runs.size() && Runs.Runs[run].From == index) {
            const TLineLayout::TRun &r = Runs.Runs[run++];
            if (r.Entries > Runs.Lines.size() - taken) {
                fits = false;
                return;
            }
            Whole.Lines.insert(Whole.Lines.end(), Runs.Lines.begin() + std::ptrdiff_t(taken),
                               Runs.Lines.begin() + std::ptrdiff_t(taken + r.Entries));
            taken += r.Entries;
            skip = r.Count;
        }
    };
    TLineLayout stream;
    {
        TWrapEntries wrap(*this, *Runs.Wrap, [&](uint32_t Entry) {
            putRuns();
            if (skip > 0)
                --skip;
            else
                Whole.Lines.push_back(Entry);
            ++index;
        });
        if (!ReadLayout(stream, [&](uint32_t, std::string_view Piece) { wrap.Feed(Piece); }))
            return false;
        wrap.Finish(LineEndFlagsOf(LastLine()));
        fits = fits && wrap.Fits();
    }
    putRuns();
    layout_entry::TEntriesHash entries;
    for (uint32_t entry : Whole.Lines)
        entries.Add(entry);
    Whole.StreamLength = stream.StreamLength;
    Whole.StreamHash = stream.StreamHash;
    return fits && run == Runs.Runs.size() && skip == 0 && taken == Runs.Lines.size()
           && entries.Count == Runs.EntryCount && entries.Hash == Runs.EntriesHash && stream.SameStream(Runs);
}
