// The dot-command state of any line, walked on from the nearest state known
// above it (see TPrefixWalk): sequential questions (a paint, a walk over a
// block) each cost one line, and a key far down a long text costs no walk
// from the top.
#include "document/notm_editor.h"

void TNotMEditor::ScanDotState(PLine Line, tSteuerzeichenChars &State)
{
    if (!Line || (Line->Flags & lfDetached)) {
        BeepTone(100, 50);
        State = StartState;
        return;
    }
    // What was found belongs to the start state and prefix it began with.
    if (!(WalkStartState == StartState) || WalkPrefix != DotPrefix) {
        DotStateWalk.Clear();
        WalkStartState = StartState;
        WalkPrefix = DotPrefix;
    }
    State = DotStateWalk.Above(*this, NumberOfLine(Line) + 1, StartState, [this](tSteuerzeichenChars &S, PLine L) {
        ApplyDotLine(LineText(L), DotPrefix, S);
    });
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

void TNotMEditor::InsertStreamText(std::string_view Text, bool Mark, TLineX &EndPos)
{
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
