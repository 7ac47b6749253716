// The dot-command state of any line, walked from the nearest state known:
// the last answer, the state at the window's top line, or the document start.
// Sequential questions (a paint, a walk over a block) each cost one line.
#include "document/notm_editor.h"

int32_t TNotMEditor::OpenLineNo() const
{
    const PLine open = Doc().OpenLine;
    if (!open)
        return 0;
    const TEditor *active = ActiveView();
    if (active && active->CursorLine == open)
        return active->CursorLineNo;
    return NumberOfLine(open);
}

bool TNotMEditor::Usable(const TRememberedState &R, bool AfterLine) const
{
    if (R.LineNo < 1 || R.Revision != Doc().Revision)
        return false;
    const int32_t open = OpenLineNo();
    return open == 0 || (AfterLine ? open > R.LineNo : open >= R.LineNo);
}

void TNotMEditor::ScanDotState(PLine Line, tSteuerzeichenChars &State)
{
    if (!Line || (Line->Flags & lfDetached)) {
        BeepTone(100, 50);
        State = StartState;
        return;
    }
    if (StreamScan(Line, State))
        return;
    const int32_t n = NumberOfLine(Line);
    if (Usable(LastState, true) && LastState.LineNo == n) {
        State = LastState.State;
        return;
    }

    // The start nearest above the line: the state at the start of `from`.
    int32_t from = 1;
    tSteuerzeichenChars state = StartState;
    if (Usable(ScanCache, false) && ScanCache.LineNo <= n && ScanCache.LineNo > from) {
        from = ScanCache.LineNo;
        state = ScanCache.State;
    }
    if (Usable(LastState, true) && LastState.LineNo < n && LastState.LineNo + 1 > from) {
        from = LastState.LineNo + 1;
        state = LastState.State;
    }
    PLine l = Line;
    for (int32_t k = n; k > from && l; --k)
        l = l->Prev;
    const int32_t top = TopLineNo();
    tSteuerzeichenChars before = state;
    for (int32_t k = from; l; ++k, l = l->Next) {
        if (k == top)
            ScanCache = TRememberedState{k, Doc().Revision, state};
        if (l == Line)
            before = state;
        ApplyDotLine(LineText(l), DotPrefix, state);
        if (l == Line)
            break;
    }
    LastState = TRememberedState{n, Doc().Revision, state};
    if (StreamState.Active && Line->Prev) {
        // The next line of the stream starts from here.
        StreamState.Line = Line->Prev;
        StreamState.State = before;
    }
    State = state;
}

bool TNotMEditor::StreamScan(PLine Line, tSteuerzeichenChars &State)
{
    if (!StreamState.Active || !StreamState.Line || (StreamState.Line->Flags & lfDetached) || !Line->Prev)
        return false;
    tSteuerzeichenChars state = StreamState.State;
    if (Line->Prev != StreamState.Line) {
        // One line further down: the line above is final now.
        if (Line->Prev->Prev != StreamState.Line)
            return false;
        ApplyDotLine(LineText(Line->Prev), DotPrefix, state);
        StreamState.Line = Line->Prev;
        StreamState.State = state;
    }
    ApplyDotLine(LineText(Line), DotPrefix, state);
    State = state;
    return true;
}

int32_t TNotMEditor::DotState(PLine Line)
{
    tSteuerzeichenChars s;
    ScanDotState(Line, s);
    return s.If.level;
}

char TNotMEditor::DotStateChar(PLine Line, int N)
{
    tSteuerzeichenChars s;
    ScanDotState(Line, s);
    switch (N) {
    case 1: return s.SoftSpace;
    case 2: return s.PrinterControl;
    default: return s.Marker;
    }
}

bool TNotMEditor::DotLineActive(PLine Line)
{
    tSteuerzeichenChars s;
    ScanDotState(Line, s);
    return IfStateVisible(s.If);
}

void TNotMEditor::RememberIcChar(PLine Line)
{
    LineIcChar = DotStateChar(Line, 3);
}

void TNotMEditor::DocumentReset()
{
    TGeneralLanguageEditor::DocumentReset();
    ScanCache = TRememberedState{};
    LastState = TRememberedState{};
}

void TNotMEditor::ResetDotStateCache()
{
    ScanCache = TRememberedState{};
    LastState = TRememberedState{};
    RedrawAllRows();
}

void TNotMEditor::InsertStreamText(std::string_view Text, bool Mark, TLineX &EndPos)
{
    ScanCache = TRememberedState{};
    struct StreamScope {
        TStreamState &S;
        explicit StreamScope(TStreamState &S)
            : S(S)
        {
            S = TStreamState{};
            S.Active = true;
        }
        ~StreamScope() { S = TStreamState{}; }
        StreamScope(const StreamScope &) = delete;
        StreamScope &operator=(const StreamScope &) = delete;
    } scope(StreamState);
    TGeneralLanguageEditor::InsertStreamText(Text, Mark, EndPos);
}

void TNotMEditor::LoadWorkLine()
{
    TGeneralLanguageEditor::LoadWorkLine();
    LoadedStateLine = IsStateCommandLine(WorkLine(), DotPrefix);
}

void TNotMEditor::StoreWorkLine()
{
    PLine stored = Doc().OpenLine;
    const bool wasCommand = LoadedStateLine;
    TGeneralLanguageEditor::StoreWorkLine();
    LoadedStateLine = false;
    // A command written or taken away changes the lines below it.
    if (stored && (wasCommand || IsStateCommandLine(LineText(stored), DotPrefix)))
        RedrawAllRows();
}
