// Text coming into the document (files, the clipboard, drops, rewraps) is
// wrapped at the right margin as it is inserted: the stream wrapper cuts it
// into lines, and each line goes into the document here.
#include "document/wrap_editor.h"

#include "document/stream_wrapper.h"

#include <utility>

namespace {

// The lines of an insertion: the first goes into the line the text goes
// into, each further one into a line opened after the one before.
class InsertedLines : public TStreamWrapper::TClient {
public:
    InsertedLines(TWrapEditor &Editor, PLine Start)
        : Current(Start)
        , LastTouched(Start)
        , Editor(Editor)
    {
    }

    PLine Current;
    PLine LastTouched;
    TLineX TextBegin, TextEnd;

    int32_t MarginAfterLine(const std::string &Text, bool First) override
    {
        Editor.MarginFromLine(Text, First);
        return Editor.WrapMargin;
    }
    bool HardEndAfter(unsigned char Ch) override { return Editor.IsSoftLineEnd(Ch); }
    // The next line is opened first: its indent character may depend on
    // the lines before it.
    unsigned char IndentOfNextLine() override
    {
        OpenNext();
        return Editor.IndentChar(Current);
    }
    void TakeLine(std::string_view Text, uint32_t Ends) override
    {
        OpenNext();
        // The insertion puts the places on its lines when it is done.
        Editor.StoreLineThroughWorkLine(Current, Text, TLinePlaces::Put);
        Editor.SetHardLineEnd(Current, !(Ends & lfSoftEnd));
        Editor.SetForcedBreak(Current, (Ends & lfForcedBreak) != 0);
        NextOpens = true;
    }
    void ReadUpTo(const char *Next) override { Editor.ReleaseReadInput(Next); }
    void EdgeAt(bool Begin, int32_t Col) override { (Begin ? TextBegin : TextEnd) = TLineX{Current, Col}; }

private:
    void OpenNext()
    {
        if (!NextOpens)
            return;
        Current = Editor.InsertLineAfter(Current);
        LastTouched = Current;
        NextOpens = false;
    }

    TWrapEditor &Editor;
    bool NextOpens = false;
};

} // namespace

void TWrapEditor::InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos)
{
    const TTextCrLf *textCrLf = std::exchange(InsertTextCrLf, nullptr);
    CalcWindowMargin();
    UpdateRightMargin(CursorLine);
    UpdateScrollLayout();
    EndPos = TLineX{};
    const std::string_view first = Next();
    if (first.empty() || !CursorLine)
        return;
    if (BlockMode() == smColumnBlock)
        Mark = false;

    PLine startLine = CursorLine;
    const uint32_t startEnds = startLine->Flags & (lfSoftEnd | lfForcedBreak);

    EnsureWorkLineLoaded();
    std::string lineHead = WorkLine();
    std::string tail;
    const size_t cursorAt = size_t(CursorCol > 0 ? CursorCol - 1 : 0);
    if (lineHead.size() > cursorAt) {
        tail = lineHead.substr(cursorAt);
        lineHead.resize(cursorAt);
    } else {
        lineHead.append(cursorAt - lineHead.size(), ' ');
    }

    InsertedLines lines(*this, startLine);
    TStreamWrapper::TSettings settings;
    settings.Margin = WrapMargin;
    settings.Unwrapped = UnwrappedMode;
    settings.ExpandTabs = TabsExpandOnInsert();
    settings.Indent = settings.ExpandTabs ? 0 : IndentChar(startLine);
    settings.Head = lineHead;
    settings.TextCrLf = textCrLf;
    TStreamWrapper wrapper(lines, settings);
    for (std::string_view piece = first; !piece.empty(); piece = Next())
        wrapper.Feed(piece);
    // The last line joins the text that stood right of the cursor and takes
    // the line end the line had before.
    wrapper.Finish(startEnds, tail);

    EndPos = lines.TextEnd;
    if (EndPos.Col > MaxLineLength + 1)
        EndPos.Col = MaxLineLength + 1;

    if (Mark) {
        SetBlockBeginAt(lines.TextBegin.Line, lines.TextBegin.Col);
        SetBlockEndAt(EndPos.Line, EndPos.Col);
    }
    ClampBlockColumns();
    SetBlockFlags();
    if (Mark)
        SetBlockVisible(true);
    UpdateAllScrollBars();
    LinesReplaced(startLine, lines.LastTouched);
    // The cursor stays where the insertion began; reopen its line.
    CursorLine = startLine;
    InvalidateRows(0, 0);
    SetModified(true);
    if (wrapper.CutLongLine())
        BeepTone(100, 500);
}
