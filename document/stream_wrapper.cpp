// A text inserted at the start of an empty document and the same text fed to
// a wrapper with no head and no tail give the same lines with the same ends:
// the rewrap in place relies on it (the rewrap tests hold the two side by
// side).
#include "document/stream_wrapper.h"

#include "editor/line.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr size_t UnwrappedWidth = 250;

// How many of the N characters at P come before the first A, B or C: the
// run that can go into the line at once. One pass for all three, sixteen
// characters a step, since a large file is nearly all such runs; the last
// step overlaps the one before instead of going on byte by byte (what it
// sees again held none of the three).
size_t plainRun(const char *P, size_t N, char A, char B, char C)
{
#ifdef __SSE2__
    if (N >= 16) {
        const __m128i a = _mm_set1_epi8(A), b = _mm_set1_epi8(B), c = _mm_set1_epi8(C);
        auto hits = [&](size_t at) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(P + at));
            return unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(x, b)), _mm_cmpeq_epi8(x, c))));
        };
        for (size_t i = 0; i + 16 <= N; i += 16)
            if (const unsigned mask = hits(i))
                return i + size_t(__builtin_ctz(mask));
        if (N % 16 != 0)
            if (const unsigned mask = hits(N - 16))
                return N - 16 + size_t(__builtin_ctz(mask));
        return N;
    }
#endif
    for (size_t i = 0; i < N; ++i)
        if (P[i] == A || P[i] == B || P[i] == C)
            return i;
    return N;
}

} // namespace

TStreamWrapper::TStreamWrapper(TClient &Client, const TSettings &Settings)
    : Client(Client)
    , Margin(Settings.Margin)
    , Unwrapped(Settings.Unwrapped)
    , ExpandTabs(Settings.ExpandTabs)
    , Indent(Settings.ExpandTabs ? 0 : Settings.Indent)
    , TextCrLf(Settings.TextCrLf)
    , Head(Settings.Head)
{
    Pending.reserve(size_t(MaxLineLength) + 16);
    TextBegin.Open = true;
    TextBegin.Offset = Head.size();
}

void TStreamWrapper::Feed(std::string_view Text)
{
    if (Text.empty())
        return;
    const size_t at = Fed;
    Fed += Text.size();
    size_t k = 0;
    if (CarriageReturnWaits) {
        CarriageReturnWaits = false;
        if (Text[0] == '\n' && !isTextCrLf(TextCrLf, at - 1)) {
            EndLine();
            k = 1;
            Client.ReadUpTo(Text.data() + 1);
        } else {
            Character('\r');
        }
    }
    for (; k < Text.size(); ++k) {
        // A run of plain characters that cannot make the line wrap goes in at
        // once; line ends, TABs, indent characters and the character that
        // passes the margin take the steps one by one.
        const size_t wrapAt = Unwrapped ? UnwrappedWidth : size_t(Margin > 0 ? Margin : 1);
        if (Pending.size() < wrapAt) {
            const size_t run = plainRun(Text.data() + k, std::min(wrapAt - Pending.size(), Text.size() - k), '\r',
                                        '\t', ExpandTabs ? '\r' : char(Indent));
            if (run > 0) {
                Pending.append(Text.substr(k, run));
                Previous = static_cast<unsigned char>(Text[k + run - 1]);
                k += run - 1;
                continue;
            }
        }
        const unsigned char c = static_cast<unsigned char>(Text[k]);
        if (c == '\r') {
            if (k + 1 == Text.size()) {
                CarriageReturnWaits = true;
                return;
            }
            if (Text[k + 1] == '\n' && !isTextCrLf(TextCrLf, at + k)) {
                EndLine();
                ++k;
                Client.ReadUpTo(Text.data() + k + 1);
                continue;
            }
        }
        Character(c);
    }
}

void TStreamWrapper::Finish(uint32_t Ends, std::string_view Tail)
{
    if (CarriageReturnWaits) {
        CarriageReturnWaits = false;
        Character('\r');
    }
    TextEnd.Open = true;
    TextEnd.Offset = Head.size() + Pending.size();
    Pending.append(Tail);
    Emit(Pending, Ends);
    Pending.clear();
}

void TStreamWrapper::EndLine()
{
    // A line end is never part of the line, so it never makes it wrap.
    if (!Pending.empty())
        Margin = Client.MarginAfterLine(Pending, First);
    const bool hard = Client.HardEndAfter(Previous);
    Emit(Pending, hard ? 0u : uint32_t(lfSoftEnd));
    First = false;
    Pending.clear();
    IndentWidth = 0;
    Previous = '\n';
    if (!ExpandTabs)
        Indent = Client.IndentOfNextLine();
}

void TStreamWrapper::Character(unsigned char C)
{
    Pending += char(C);
    if (C == '\t') {
        if (ExpandTabs) {
            Pending.back() = ' ';
            while (Pending.size() % 8 != 0)
                Pending += ' ';
        } else if (Previous == '\t') {
            Pending.insert(Pending.size() - 1, 1, ' ');
        }
    } else if (!ExpandTabs && C == Indent && int32_t(Pending.size()) < Margin) {
        IndentWidth = Pending.size();
    }
    Previous = C;

    const size_t margin = size_t(Margin > 0 ? Margin : 1);
    if (!Unwrapped && Pending.size() > margin) {
        // The next line must not start with an indent character of the
        // text: leaving the editor, a continuation line loses its leading
        // ones as the indent the wrap put there, and the words around it
        // would run together.
        const bool indents = !ExpandTabs && Indent != 0;
        // A blank that takes the line past the margin waits for what
        // follows it, which decides whether the line may break after it.
        if (indents && C == ' ')
            return;
        auto startsIndent = [&](size_t At) {
            return indents && At < Pending.size() && static_cast<unsigned char>(Pending[At]) == Indent;
        };
        size_t blank = Pending.rfind(' ');
        while (blank != std::string::npos && startsIndent(blank + 1))
            blank = blank == 0 ? std::string::npos : Pending.rfind(' ', blank - 1);
        if (blank != std::string::npos) {
            Rest.assign(Pending, blank + 1);
            Pending.resize(blank + 1);
            Emit(Pending, lfSoftEnd);
            Pending.assign(IndentWidth, char(Indent));
            Pending += Rest;
        } else {
            size_t cut = margin;
            while (cut > 1 && startsIndent(cut))
                --cut;
            if (startsIndent(cut)) {
                // The run reaches back to the line's first character, so no
                // cut before it keeps it off the next line: the line goes
                // on past the margin to the run's end, as closing blanks do.
                if (C == Indent)
                    return;
                cut = margin;
                while (startsIndent(cut))
                    ++cut;
            }
            Rest.assign(Pending, cut);
            Pending.resize(cut);
            Emit(Pending, lfSoftEnd | lfForcedBreak);
            Pending.assign(Rest);
        }
        First = false;
    } else if (Unwrapped && Pending.size() > UnwrappedWidth) {
        Emit(Pending, lfSoftEnd | lfForcedBreak);
        Pending.clear();
        CutLong = true;
        First = false;
    }
}

void TStreamWrapper::Emit(std::string_view Text, uint32_t Ends)
{
    // The head was measured against no margin: the line it joins may come
    // out longer than a line can be, and is cut like any other.
    if (!Head.empty()) {
        Composed.assign(Head).append(Text);
        Head.clear();
        Text = Composed;
    }
    while (Text.size() > size_t(MaxLineLength)) {
        size_t cut = Unwrapped ? UnwrappedWidth + 1 : size_t(MaxLineLength);
        bool forced = true;
        if (!Unwrapped) {
            const size_t blank = Text.rfind(' ', size_t(MaxLineLength) - 1);
            if (blank != std::string_view::npos) {
                cut = blank + 1;
                forced = false;
            }
        } else {
            CutLong = true;
        }
        Client.TakeLine(Text.substr(0, cut), lfSoftEnd | (forced ? uint32_t(lfForcedBreak) : 0u));
        Place(TextBegin, true, cut, false);
        Place(TextEnd, false, cut, false);
        Text.remove_prefix(cut);
    }
    Client.TakeLine(Text, Ends & (lfSoftEnd | lfForcedBreak));
    Place(TextBegin, true, Text.size(), true);
    Place(TextEnd, false, Text.size(), true);
}

void TStreamWrapper::Place(TEdge &Edge, bool Begin, size_t Cut, bool Last)
{
    if (!Edge.Open)
        return;
    if (Last || Edge.Offset < Cut) {
        Edge.Open = false;
        Client.EdgeAt(Begin, int32_t(Edge.Offset) + 1);
    } else {
        Edge.Offset -= Cut;
    }
}
