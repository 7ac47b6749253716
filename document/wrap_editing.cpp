// The editing commands that must know where paragraphs end: breaking a line
// hands its end kind to the new line, Delete at a soft end moves on instead
// of joining what belongs together anyway, and the cursor keeps to the text.
#include "document/wrap_editor.h"

#include <algorithm>

namespace {

constexpr uint32_t LineEndFlags = lfSoftEnd | lfForcedBreak;

} // namespace

void TWrapEditor::SetLineEndFlags(PLine Line, uint32_t Ends)
{
    if (!Line)
        return;
    Doc().NoteBeforeChange();
    Line->Flags = (Line->Flags & ~LineEndFlags) | (Ends & LineEndFlags);
    Doc().NoteLineChanged(Line);
    InvalidateParagraphCache();
}

uint32_t TWrapEditor::LineEndFlagsOf(PLine Line) const
{
    return Line ? Line->Flags & LineEndFlags : 0;
}

void TWrapEditor::EnterKey()
{
    if (IsReadOnly())
        return;
    // A block that Enter overwrites goes first, so that the end kind handed
    // on below is that of the line the break really splits.
    const bool blockDeleted = OverwriteBlock() && BlockMarked() && DeleteMarkedBlock();
    const uint32_t ends = LineEndFlagsOf(CursorLine);
    const bool afterLineStart = CursorCol > 1;
    const int32_t linesBefore = LineCount();
    TEditor::EnterKey();
    if (LineCount() == linesBefore || !CursorLine || !CursorLine->Prev)
        return;
    // The text before the break ends its paragraph; the text after it ends
    // the way the whole line did.
    SetLineEndFlags(CursorLine->Prev, 0);
    SetLineEndFlags(CursorLine, ends);
    if (blockDeleted) {
        InvalidateRows(0, 0);
    } else {
        RedrawLineInView(CursorLine->Prev);
        RedrawLineInView(CursorLine);
    }
    if (afterLineStart)
        FormatParagraph(CursorLineNo);
}

void TWrapEditor::InsertLineBreak()
{
    if (IsReadOnly())
        return;
    PLine line = CursorLine;
    const uint32_t ends = LineEndFlagsOf(line);
    const int32_t linesBefore = LineCount();
    TEditor::InsertLineBreak();
    if (LineCount() == linesBefore || !line || !line->Next)
        return;
    SetLineEndFlags(line, 0);
    SetLineEndFlags(line->Next, ends);
    InvalidateRows(0, 0);
}

void TWrapEditor::DeleteLine()
{
    PLine line = CursorLine;
    PLine prev = line ? line->Prev : nullptr;
    // ^Y on the last line of a paragraph: the line above now ends the
    // paragraph, so that what is saved is what the screen shows (kept soft,
    // it would join the next paragraph on disk).
    const bool endMoves = !IsReadOnly() && prev && line->Next && IsParagraphEnd(line) && !IsParagraphEnd(prev);
    const int32_t linesBefore = LineCount();
    TEditor::DeleteLine();
    if (!endMoves || LineCount() == linesBefore)
        return;
    // Recorded as part of the same undo step (the group tag joins it).
    SetMultiStep(true);
    SaveLinesForUndo(prev, prev);
    SetMultiStep(false);
    std::string text = LineText(prev);
    // The blank a soft end keeps stands for the line end; a hard end needs none.
    if (!IsForcedBreak(prev) && !text.empty() && text.back() == ' ')
        text.pop_back();
    StoreLineThroughWorkLine(prev, std::move(text));
    SetLineEndFlags(prev, 0);
    RedrawLineInView(prev);
}

bool TWrapEditor::DeleteAtSoftLineEnd()
{
    PLine line = CursorLine;
    if (!line || IsParagraphEnd(line) || !line->Next)
        return false;
    const std::string &text = LineText(line);
    if (text.empty()) {
        // An empty line inside a paragraph holds nothing worth keeping.
        DeleteLineAt(CursorLineNo);
        return true;
    }
    const int32_t length = int32_t(text.size());
    int32_t col = CursorCol;
    // Blanks up to the end are the separator the soft end stands for: the
    // character Delete reaches next is the next line's first one.
    if (col <= length
        && std::all_of(text.begin() + (col - 1), text.end(), [](char ch) { return ch == ' '; }))
        col = length + 1;
    if (col <= length)
        return false;
    const int32_t target = LeadingIndentCount(line->Next) + 1;
    const bool scrolled = SetCursorPos(TEditorPos{CursorLineNo + 1, std::min(target, MaxLineLength)});
    if (scrolled)
        InvalidateRows(0, 0);
    UpdateCaret();
    return true;
}

void TWrapEditor::DeleteChar()
{
    if (IsReadOnly())
        return;
    // A pending reformat runs first; when it moved lines, what stands at the
    // cursor now is not what the user aimed at, so nothing more is deleted.
    if (FormatParagraph(CursorLineNo))
        return;
    if (!DeleteAtSoftLineEnd())
        TEditor::DeleteChar();
    CheckWrap(false);
}

void TWrapEditor::DeleteWord()
{
    if (IsReadOnly())
        return;
    if (FormatParagraph(CursorLineNo))
        return;
    if (!DeleteAtSoftLineEnd())
        TEditor::DeleteWord();
}

void TWrapEditor::DeleteWordLeft()
{
    if (IsReadOnly())
        return;
    const int32_t indent = LeadingIndentCount(CursorLine);
    if (indent > 0 && CursorCol <= indent + 1)
        BackspaceKey();
    else
        TEditor::DeleteWordLeft();
    CheckWrap(false);
}

void TWrapEditor::CursorRight()
{
    if (!CursorBoundToText || !CursorLine || CursorCol <= LineLength(CursorLine)) {
        TEditor::CursorRight();
        return;
    }
    if (!CursorLine->Next)
        return;
    BeginCursorCommand();
    bool scrolled = MoveOneLine(true);
    scrolled = MoveLineStart() || scrolled;
    EndCursorCommand(scrolled);
}

void TWrapEditor::CursorLeft()
{
    if (!CursorBoundToText || !CursorLine || CursorCol > 1 || !CursorLine->Prev) {
        TEditor::CursorLeft();
        return;
    }
    BeginCursorCommand();
    bool scrolled = MoveOneLine(false);
    // Just after the text: behind a soft end that is after the closing
    // blank, the same place in the text as the next line's start.
    const int32_t length = LineLength(CursorLine);
    const int32_t col = std::min(length + 1, MaxLineLength);
    scrolled = SetCursorPos(TEditorPos{CursorLineNo, col}) || scrolled;
    EndCursorCommand(scrolled);
}
