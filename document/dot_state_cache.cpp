// The dot-command state of any line, walked on from the nearest state known
// above it (see TPrefixWalk): sequential questions (a paint, a walk over a
// block) each cost one line, and a key far down a long text costs no walk
// from the top.
#include "document/notm_editor.h"

#include <utility>

void TNotMEditor::ScanDotState(PLine Line, tSteuerzeichenChars &State)
{
    if (!Line || (Line->Flags & lfDetached)) {
        BeepTone(100, 50);
        State = StartState;
        return;
    }
    if (StreamScan(Line, State))
        return;
    // What was found belongs to the start state and prefix it began with.
    if (!(WalkStartState == StartState) || WalkPrefix != DotPrefix) {
        DotStateWalk.Clear();
        WalkStartState = StartState;
        WalkPrefix = DotPrefix;
    }
    const tSteuerzeichenChars before =
        DotStateWalk.Above(*this, NumberOfLine(Line), StartState, [this](tSteuerzeichenChars &S, PLine L) {
            ApplyDotLine(LineText(L), DotPrefix, S);
        });
    State = before;
    ApplyDotLine(LineText(Line), DotPrefix, State);
    if (StreamState.Active && Line->Prev) {
        // The next line of the stream starts from here.
        StreamState.Line = Line->Prev;
        StreamState.State = before;
    }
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
    DotStateWalk.Clear();
}

void TNotMEditor::ResetDotStateCache()
{
    DotStateWalk.Clear();
    RedrawAllRows();
}

void TNotMEditor::InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos)
{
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
    TGeneralLanguageEditor::InsertStreamPieces(Next, Mark, EndPos);
}

void TNotMEditor::ShowLoadedStart()
{
    // The paint asks for the state of the top rows; the stream's own state,
    // at the line being filled far below, stays for the lines still to come.
    const TStreamState stream = std::exchange(StreamState, TStreamState{});
    TGeneralLanguageEditor::ShowLoadedStart();
    StreamState = stream;
}

void TNotMEditor::LoadWorkLine()
{
    TGeneralLanguageEditor::LoadWorkLine();
    LoadedStateLine = IsStateCommandLine(WorkLine(), DotPrefix);
}

void TNotMEditor::StoreWorkLine()
{
    PLine stored = Doc().OpenLine();
    const bool wasCommand = LoadedStateLine;
    TGeneralLanguageEditor::StoreWorkLine();
    LoadedStateLine = false;
    // A command written or taken away changes the lines below it.
    if (stored && (wasCommand || IsStateCommandLine(LineText(stored), DotPrefix)))
        RedrawAllRows();
}
