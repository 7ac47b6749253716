// Backspace in wrapped text. At the start of a continuation line it deletes
// what the soft end stands for (the indent and the separating blank), so the
// two words meet. When the two lines would not fit into one, only the first
// word of the line moves up and the rest stays on a line of its own.
#include "document/wrap_editor.h"

#include "editor/editor_texts.h"

void TWrapEditor::BackspaceKey()
{
    if (IsReadOnly() || !CursorLine)
        return;
    if (OverwriteBlock() && BlockMarked()) {
        TEditor::BackspaceKey(); // deletes the block, through DeleteBlock
        CheckWrap(false);
        return;
    }
    // Every step after the first one is undone together with it.
    bool recorded = false;
    const int32_t indent = LeadingIndentCount(CursorLine);
    if (indent > 0 && CursorCol <= indent + 1) {
        ReplaceLineRec(CursorLine, LineText(CursorLine).substr(size_t(indent)));
        SetCursorPos(TEditorPos{CursorLineNo, 1});
        recorded = true;
        SetMultiStep(true);
    }

    PLine line = CursorLine;
    PLine prev = line->Prev;
    const uint32_t ends = LineEndFlagsOf(line);
    const bool prevSoftBlank
        = prev && !IsParagraphEnd(prev) && !LineText(prev).empty() && LineText(prev).back() == ' ';
    const int32_t lineNo = CursorLineNo;

    if (!DeleteCharLeft()) {
        RescueFirstWord(recorded);
        return;
    }
    if (CursorLineNo == lineNo - 1) {
        // The joined line ends where the line that came up ended.
        SetLineEndFlags(CursorLine, ends);
        RedrawLineInView(CursorLine);
        if (prevSoftBlank) {
            SetMultiStep(true);
            TEditor::DeleteCharLeft();
        }
    }
    SetMultiStep(false);
    CheckWrap(false);
}

void TWrapEditor::RescueFirstWord(bool Recorded)
{
    BeepTone(2000, 50);
    PLine line = CursorLine;
    PLine prev = line ? line->Prev : nullptr;
    if (!prev) {
        SetMultiStep(false);
        return;
    }
    std::string prevText = LineText(prev);
    const bool prevBlank = !prevText.empty() && prevText.back() == ' ';
    const int32_t prevLength = int32_t(prevText.size()) - (prevBlank ? 1 : 0);
    const std::string &text = LineText(line);
    const size_t blank = text.find(' ');
    const int32_t firstBlank = blank == std::string::npos ? 0 : int32_t(blank) + 1;
    // Without a blank as much moves up as fills the line above to 250; a
    // line above that holds that much already leaves nothing to move.
    const int32_t col = firstBlank > 0 ? firstBlank : 250 - prevLength;
    if (col < 1 || prevLength + col - 1 > MaxLineLength) {
        // Not even the first word fits up there: the two lines stay, and
        // Backspace deletes what stands between the words, the blank of the
        // soft end (or, at a forced break, the last character above); the
        // words then meet across a forced break.
        SetMultiStep(Recorded);
        SaveLinesForUndo(prev, prev);
        SetMultiStep(false);
        if (!prevText.empty() && (prevBlank || IsForcedBreak(prev)))
            prevText.pop_back();
        StoreLineThroughWorkLine(prev, std::move(prevText));
        SetLineEndFlags(prev, lfSoftEnd | lfForcedBreak);
        SetModified(true);
        ClearRedoList();
        RedrawLineInView(prev);
        FormatParagraph(NumberOfLineNearCursor(ParagraphStart(CursorLine)));
        return;
    }

    if (prevBlank) {
        prevText.pop_back();
        ReplaceLineRec(prev, prevText);
        Recorded = true;
    }
    SetMultiStep(Recorded);
    SetCursorPos(TEditorPos{CursorLineNo, col});
    InsertLineBreak();
    SetMultiStep(true);
    SetHardLineEnd(CursorLine, false);
    SetCursorPos(TEditorPos{CursorLineNo, 1});
    const int32_t lineNo = CursorLineNo;
    if (!DeleteCharLeft() || CursorLineNo != lineNo - 1) {
        SetMultiStep(false);
        ErrorMessage(LineTooLongMessage());
    } else {
        // The rest of the line follows without a line end of its own; it
        // starts with its blank (or there was none), so the join adds none.
        SetLineEndFlags(CursorLine, lfSoftEnd | lfForcedBreak);
        RedrawLineInView(CursorLine);
        SetMultiStep(false);
    }
    BeepTone(2500, 50);
    FormatParagraph(NumberOfLineNearCursor(ParagraphStart(CursorLine)));
}
