// Paragraph reformatting: after an edit the lines of a paragraph are filled
// again up to the right margin, as one undo step that keeps the modified flag.
#include "document/wrap_editor.h"
#include "document/wrap_relayout.h"
#include "editor/undo_group.h"

#include <algorithm>

namespace {

constexpr unsigned char InTextHyphen = 0xF0;

// A reformat that has taken this many steps gives up (with a beep).
constexpr int MaxFormatPasses = 5000;

bool endsWithHyphen(std::string_view s)
{
    return !s.empty() && static_cast<unsigned char>(s.back()) == InTextHyphen;
}

// The indent characters that matter are those of the hanging indent: the
// leading run of the line up to the first blank after its first word. An
// indent character further on (a soft space between two words) is text.
size_t hangingPrefixLength(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    while (i < text.size() && text[i] != ' ')
        ++i;
    return i;
}

// 1-based position of the last indent character within the hanging prefix, 0 when none.
size_t lastIndentPosition(const std::string &text, unsigned char indent)
{
    const size_t prefix = hangingPrefixLength(text);
    for (size_t i = prefix; i > 0; --i) {
        if (static_cast<unsigned char>(text[i - 1]) == indent)
            return i;
    }
    return 0;
}

// 1-based position of the last blank at or before `from` (1-based), 0 when none.
size_t lastBlankAtOrBefore(std::string_view s, size_t from)
{
    if (from > s.size())
        from = s.size();
    for (size_t i = from; i > 0; --i) {
        if (s[i - 1] == ' ')
            return i;
    }
    return 0;
}

// A soft-ended line that is no forced break ends on the blank before the
// next line's first word; the reformat gives one to a line without it.
bool needsClosingBlank(std::string_view s, uint32_t ends)
{
    return (ends & lfSoftEnd) && !(ends & lfForcedBreak) && !s.empty() && s.size() <= 254 && s.back() != ' '
           && !endsWithHyphen(s);
}

} // namespace

void TWrapEditor::StoreParagraphLine(PLine Line, std::string S)
{
    StoreParagraphLine(Line, std::move(S), LineEndFlagsOf(Line));
}

void TWrapEditor::StoreParagraphLine(PLine Line, std::string S, uint32_t Ends)
{
    if (needsClosingBlank(S, Ends))
        S += ' ';
    const bool endChanges = LineEndFlagsOf(Line) != (Ends & (lfSoftEnd | lfForcedBreak));
    // The reformat counted the places in the paragraph and puts them back
    // on their characters once it is done.
    if (S != LineText(Line))
        ReplaceLineRec(Line, S, TLinePlaces::Put);
    else if (endChanges)
        SaveLinesForUndo(Line, Line);
    if (endChanges)
        SetLineEndFlags(Line, Ends);
}

TWrapEditor::TQuietStep TWrapEditor::QuietFormatStep(PLine L, size_t Margin, unsigned char Indent)
{
    // What the reformat below does with a line that holds its own text when
    // continuation lines are not indented: only the cases that store
    // nothing, insert or delete no line and leave the cursor alone are
    // quiet. Where the reformat would merely look, this may still answer
    // Changes; the reformat then takes the step itself.
    // This runs for every line of a long paragraph, so texts and ends are
    // read from the records (a line open for typing through LineText), as
    // IsParagraphEnd and IsForcedBreak read them.
    auto textOf = [this](PLine l) { return l->Open ? LineText(l) : l->Text.view(); };
    constexpr uint32_t endBits = lfSoftEnd | lfForcedBreak;
    const TTextRef s = textOf(L);
    const uint32_t ends = L->Flags & endBits;
    // One past the margin may stand the closing blank of a soft-ended line:
    // the line is cut after it, which leaves it as it is, and the cursor
    // after it would go down to the next line.
    const bool closedPastMargin = s.size() == Margin + 1 && s.back() == ' ' && ends == lfSoftEnd && L->Next
                                  && !(CursorLine == L && CursorCol > int32_t(s.size()));
    if ((s.size() > Margin && !closedPastMargin) || needsClosingBlank(s, ends))
        return TQuietStep::Changes;
    if (!(ends & lfSoftEnd) || !L->Next)
        return TQuietStep::Last;
    // The next line is taken with its indent characters cut.
    const PLine next = L->Next;
    const TTextRef t = textOf(next);
    if (Indent && !t.empty() && static_cast<unsigned char>(t[0]) == Indent)
        return TQuietStep::Changes;
    if (closedPastMargin)
        return t.size() + 1 >= size_t(MaxLineLength) || needsClosingBlank(t, next->Flags & endBits)
                   ? TQuietStep::Changes
                   : TQuietStep::Next;
    if (s.size() == Margin)
        return TQuietStep::Next;
    // Too short: quiet when not even the next line's first word moves up.
    if (s.size() + 1 + t.size() <= Margin || lastBlankAtOrBefore(t, Margin - s.size()) != 0
        || (ends & lfForcedBreak) || needsClosingBlank(t, next->Flags & endBits))
        return TQuietStep::Changes;
    return TQuietStep::Next;
}

TWrapEditor::TQuietWalk TWrapEditor::PassSettledLines(PLine &L, int32_t &LineNo, int &Passes, size_t Margin,
                                                       unsigned char Indent)
{
    TDocumentState &d = Doc();
    TDocumentState::TSettledRun &run = d.SettledRun;
    // The lines this walk found settled, one after another: they become the
    // document's run when the walk ends the paragraph or gives up.
    PLine first = nullptr;
    PLine last = nullptr;
    int32_t lines = 0;
    auto forget = [&] {
        for (PLine l = first; l; l = l->Next) {
            d.UnsettleLine(l);
            if (l == last)
                break;
        }
        first = last = nullptr;
        lines = 0;
    };
    auto keep = [&](bool EndsParagraph) {
        if (first)
            run = TDocumentState::TSettledRun{first, last, lines, EndsParagraph, int32_t(Margin), Indent};
    };
    for (;;) {
        // Every step over the run is quiet, unless this view's cursor stands
        // on it (a line may send the cursor after its end down).
        if (L == run.First && L && run.Margin == int32_t(Margin) && run.Indent == Indent
            && !(CursorLine && (CursorLine->Flags & lfSettled))) {
            // The steps are counted, not taken.
            const TDocumentState::TSettledRun found = run;
            const int32_t moves = found.EndsParagraph ? found.Lines - 1 : found.Lines;
            if (!first)
                first = found.First;
            last = found.Last;
            lines += found.Lines;
            if (Passes + moves > MaxFormatPasses) {
                // The limit falls inside the run.
                Passes = MaxFormatPasses + 1;
                keep(found.EndsParagraph);
                return TQuietWalk::Stopped;
            }
            Passes += moves;
            LineNo += moves;
            if (found.EndsParagraph) {
                L = found.Last;
                keep(true);
                return TQuietWalk::Last;
            }
            L = found.Last->Next;
            continue;
        }
        const TQuietStep step = QuietFormatStep(L, Margin, Indent);
        if (step == TQuietStep::Changes) {
            forget();
            return TQuietWalk::Changes;
        }
        // A line open for typing changes unseen: neither it nor the line
        // before it belongs to a run.
        if (L->Open || (L->Next && L->Next->Open)) {
            forget();
        } else {
            L->Flags |= lfSettled;
            if (!first)
                first = L;
            last = L;
            ++lines;
        }
        if (step == TQuietStep::Last) {
            keep(true);
            return TQuietWalk::Last;
        }
        L = L->Next;
        ++LineNo;
        if (++Passes > MaxFormatPasses) {
            keep(false);
            return TQuietWalk::Stopped;
        }
    }
}

void TWrapEditor::CursorToNextLine(int32_t Col)
{
    FlushWorkLine();
    const int32_t savedStep = StepCount;
    StepCount = 1;
    bool scrolled = MoveDown();
    StepCount = savedStep;
    if (Col < 1)
        Col = 1;
    if (Col > MaxLineLength)
        Col = MaxLineLength;
    const int32_t shift = Col - CursorCol;
    CursorCol = Col;
    ScreenCol += shift;
    if (ScreenCol < 1 || ScreenCol > Cols()) {
        ScreenCol = std::min(Col, Cols());
        scrolled = true;
    }
    (void)scrolled;
}

bool TWrapEditor::FormatParagraph(int32_t LineNo)
{
    if (NoReformat)
        return false;
    // Every line the reformat changes is undone with the command before it,
    // and the lines it walks through make one record, not one each.
    TUndoGroupScope group(*this, true);
    TUndoJoinScope joined(*this);
    const bool wasModified = Modified();
    CalcWindowMargin();
    PLine L = LineNear(LineNo);
    if (!L)
        return false;
    UpdateRightMargin(L);
    ReformatGroup = true;
    bool updating = false;
    bool linesChanged = false;
    auto beginLineChange = [&] {
        if (!updating) {
            BeginUpdate();
            updating = true;
        }
        linesChanged = true;
    };
    auto finish = [&](bool result) {
        ReformatGroup = false;
        return result;
    };

    const unsigned char anyIndent = IndentChar(nullptr);
    const TICB block = GetBlock();
    // The walk back to the paragraph's start grows with the paragraph, so a
    // key in a long one is only as dear as the lines it rewraps when no
    // indent and no block asks for the start: P is then left empty, which
    // stands for a line before L, and no line the reformat reaches is P.
    PLine P = !L->Prev || IsParagraphEnd(L->Prev) ? L : nullptr;
    if (!P && (anyIndent || block.Begin.Line || block.End.Line))
        P = ParagraphStart(L);

    // An indent that leaves less than 20 columns for text is given up. Only
    // the indent characters themselves go; the text around them stays.
    if (L == P && !IsParagraphEnd(L) && anyIndent) {
        const unsigned char indent = IndentChar(L);
        const std::string &text = LineText(L);
        const size_t last = lastIndentPosition(text, indent);
        if (last > 0 && int32_t(last) >= WrapMargin - 20) {
            std::string kept;
            for (size_t i = 0; i < text.size(); ++i) {
                if (i >= last || static_cast<unsigned char>(text[i]) != indent)
                    kept += text[i];
            }
            ReplaceLineRec(L, kept);
            BeepTone(400, 20);
            return finish(false);
        }
    }

    // Blanks at the end of a soft-ended line stay: they are text the user
    // typed (two after a full stop), and the line-end blank is one of them.

    // The places in the paragraph (other views' cursors, every view's match
    // and jump-back place, block ends, markers) are counted in its text from
    // its first line on, or from L where the lines before stay as they are,
    // and put back on their characters afterwards. The cursor of this view
    // follows the typing: it keeps its line unless that line joins the one
    // above or is cut before the cursor.
    PLine first = P ? P : L;
    int32_t firstNo = LineNo;
    for (PLine l = L; l != first; l = l->Prev)
        --firstNo;
    TParagraphStream stream(*this);
    // The paragraph's end is looked for only when a place may lie in it.
    TRelayoutPlaces places(*this, stream, first, nullptr, false);

    UpdateRightMargin(L);
    UpdateScrollLayout();
    const size_t margin = size_t(WrapMargin > 1 ? WrapMargin : 1);

    // The indent of continuation lines follows the first line's hanging indent.
    int32_t indentCount = 0;
    std::string indentString;
    if (anyIndent) {
        const unsigned char indent = IndentChar(P);
        const std::string &first = LineText(P);
        const size_t last = lastIndentPosition(first, indent);
        for (size_t k = 0; k < last; ++k) {
            if (static_cast<unsigned char>(first[k]) >= 32)
                ++indentCount;
        }
        indentString.assign(size_t(indentCount), char(indent));
    }

    std::string S = LineText(L);
    bool done = false;
    int passes = 0;
    while (LineNo <= LineCount() && !done) {
        if (++passes > MaxFormatPasses) {
            BeepTone(100, 200);
            break;
        }
        if (anyIndent && !S.empty() && L != P) {
            CutJoinPrefix(L, S);
            S = indentString + S;
        }

        // Once the wrap has settled, the lines that follow are only looked
        // at: a line that keeps its text and its end, with the next line as
        // it stands, is passed over without copying or storing anything, and
        // the lines an earlier reformat found so, unchanged since, are not
        // even looked at. In a long paragraph that is all but the few lines
        // after the edit.
        if ((!anyIndent || indentCount == 0) && !IndentCharPerLine() && S == LineText(L)) {
            const TQuietWalk walk = PassSettledLines(L, LineNo, passes, margin, anyIndent);
            if (walk == TQuietWalk::Stopped) {
                BeepTone(100, 200);
                break;
            }
            if (walk == TQuietWalk::Last) {
                done = true;
                continue;
            }
            S = LineText(L);
        }

        if (S.size() < margin) {
            if (IsParagraphEnd(L) || L == LastLine()) {
                done = true;
                if (anyIndent)
                    StoreParagraphLine(L, S);
            } else {
                PLine next = L->Next;
                std::string T = LineText(next);
                CutJoinPrefix(L, T);
                if (S.size() + 1 + T.size() <= margin) {
                    // The whole next line joins; the joined line is not filled
                    // further in this pass.
                    // An in-text hyphen at the end stays: it is a character
                    // of the text (the word is written with it on disk).
                    std::string J = S;
                    // A cursor on the joined line goes along with its text.
                    const bool cursorJoins = CursorLine == next;
                    const int32_t joinCol = int32_t(J.size()) + CursorCol
                                            - int32_t(LineText(next).size() - T.size());
                    J += T;
                    beginLineChange();
                    // The joined line takes the next line's end, stored with
                    // its text so that undo gives back the end it had.
                    StoreParagraphLine(L, J, LineEndFlagsOf(next));
                    DeleteLineAt(LineNo + 1);
                    if (cursorJoins)
                        SetCursorPos(TEditorPos{LineNo, std::clamp(joinCol, 1, MaxLineLength)});
                    L = L->Next;
                    ++LineNo;
                    if (!L)
                        break;
                    S = LineText(L);
                } else {
                    // Words move up from the next line.
                    const size_t room = margin - S.size();
                    size_t i = lastBlankAtOrBefore(T, room);
                    std::string moved;
                    std::string rest;
                    const bool hardCut = i == 0 && IsForcedBreak(L);
                    if (hardCut) {
                        i = room;
                        moved = T.substr(0, i);
                        rest = T.substr(i);
                    } else {
                        // The words move up with the blank after them: it
                        // becomes the closing blank of this line, and a
                        // second blank before it (two after a full stop)
                        // stays text instead of being dropped.
                        moved = T.substr(0, i);
                        rest = T.substr(i);
                    }
                    std::string joined = S;
                    joined += moved;
                    // The blank at i is dropped from the next line, so the line
                    // must end on one: past a forced break the words would
                    // otherwise run together, also when none moved up.
                    uint32_t ends = LineEndFlagsOf(L);
                    if (!hardCut && i > 0)
                        ends &= ~uint32_t(lfForcedBreak);
                    StoreParagraphLine(L, joined, ends);
                    L = next;
                    ++LineNo;
                    S = rest;
                    StoreParagraphLine(L, S);
                }
            }
        } else if (S.size() > margin) {
            // Too long: break at the last blank that fits, or hard at the margin.
            size_t i = lastBlankAtOrBefore(S, margin + 1);
            const bool forced = i == 0;
            if (forced)
                i = margin;
            const bool wasForced = IsForcedBreak(L);
            std::string head = S.substr(0, i);
            std::string rest = S.substr(i);
            // After the line is split the cursor follows its text.
            const bool cursorFollows = CursorLine == L && CursorCol > int32_t(i);
            const int32_t followCol = CursorCol - int32_t(i) + indentCount;
            if (IsParagraphEnd(L)) {
                if (rest.empty() && indentCount > 0)
                    rest = indentString;
                StoreParagraphLine(L, head, lfSoftEnd | (forced ? uint32_t(lfForcedBreak) : 0u));
                beginLineChange();
                InsertLineAt(LineNo + 1, rest);
                L = L->Next;
                ++LineNo;
                SetHardLineEnd(L, true);
                SetForcedBreak(L, false);
                S = rest;
            } else {
                StoreParagraphLine(L, head,
                                   (LineEndFlagsOf(L) & ~uint32_t(lfForcedBreak))
                                       | (forced ? uint32_t(lfForcedBreak) : 0u));
                L = L->Next;
                ++LineNo;
                std::string T = LineText(L);
                CutJoinPrefix(L, T);
                if (rest.size() + 1 + T.size() >= size_t(MaxLineLength)) {
                    // The carried-over rest gets a line of its own.
                    beginLineChange();
                    StoreParagraphLine(L, T);
                    InsertLineAt(LineNo, rest);
                    L = L->Prev;
                    SetHardLineEnd(L, false);
                    SetForcedBreak(L, wasForced);
                    S = rest;
                } else {
                    S = rest + T;
                    StoreParagraphLine(L, S);
                }
            }
            if (cursorFollows && CursorLine && CursorLine->Next == L)
                CursorToNextLine(followCol);
        } else {
            // Exactly full.
            if (IsParagraphEnd(L) || L == LastLine()) {
                done = true;
                if (anyIndent)
                    StoreParagraphLine(L, S);
            } else {
                if (anyIndent)
                    StoreParagraphLine(L, S);
                L = L->Next;
                ++LineNo;
                S = LineText(L);
            }
        }
        // Done when the walk has left the paragraph.
        if (!done && L && L != P && IsParagraphEnd(L->Prev))
            done = true;
    }

    if (!IsParagraphEnd(LastLine()))
        SetHardLineEnd(LastLine(), true);

    if (!places.Empty()) {
        // The ends come back inside the paragraph; a join may have pushed
        // one onto the line after it. Only those lines change flags.
        PLine last = ParagraphEnd(first);
        const TICB moved = GetBlock();
        PLine flagsLast = last;
        if (last && last->Next && (moved.Begin.Line == last->Next || moved.End.Line == last->Next))
            flagsLast = last->Next;
        places.Restore(stream, first, last, firstNo);
        if (places.HasBlockEnd()) {
            ClampBlockColumns();
            RepairBlockFlags(first, flagsLast);
        }
    }

    if (updating)
        EndUpdate();
    else
        InvalidateRows(0, 0);
    SetModified(wasModified);
    ReformatPending = false;
    ReformatGroup = false;
    return linesChanged;
}

void TWrapEditor::CheckWrap(bool Typing)
{
    if (NoReformat)
        return;
    if (ReformatPastWindowOnly) {
        if ((Typing && CursorCol > WindowMargin) || LineLength(CursorLine) > 250)
            FormatParagraph(CursorLineNo);
        return;
    }
    if (DelayedReformat) {
        if (Typing && CursorCol > WindowMargin)
            FormatParagraph(CursorLineNo);
        else
            ReformatPending = true;
        return;
    }
    FormatParagraph(CursorLineNo);
}
