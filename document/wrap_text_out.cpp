// Text leaving the editor (blocks, the clipboard, saving): soft line ends are
// joined again, so that paragraphs come out whole.
#include "document/wrap_editor.h"

#include "editor/bulk_memory.h"

// What follows a line of the text, by its end:
//   soft, forced break        nothing            (unwrapped: nothing)
//   soft, ends with a blank   nothing            (unwrapped: CR LF)
//   soft, ends with 0xF0      nothing            (unwrapped: CR LF)
//   soft, other last char     a blank            (unwrapped: blank, CR LF)
//   hard                      CR LF
// The in-text hyphen 0xF0 marks a word broken at the line end: a blank after
// it would split the word in two each time the text went out and came back
// (every rewrap), so it joins like a blank-ended line.
bool TWrapEditor::SoftEndAddsBlank(PLine Line)
{
    if (IsParagraphEnd(Line) || IsForcedBreak(Line))
        return false;
    const std::string &text = LineText(Line);
    return text.empty() || (text.back() != ' ' && static_cast<unsigned char>(text.back()) != 0xF0);
}

void TWrapEditor::AppendLineEnd(std::string &Out, PLine Line)
{
    if (IsParagraphEnd(Line)) {
        Out += "\r\n";
        return;
    }
    if (IsForcedBreak(Line))
        return;
    if (SoftEndAddsBlank(Line))
        Out += ' ';
    if (UnwrappedMode)
        Out += "\r\n";
}

bool TWrapEditor::GetBlockText(std::string &Buffer, int32_t &Length)
{
    Buffer.clear();
    Length = -1;
    NormalizeColumnBlock();
    const TICB &range = Block();
    if (!range.Begin.Line || !range.End.Line)
        return false;
    FlushWorkLine();
    const bool column = BlockMode() == smColumnBlock;

    if (range.Begin.Line == range.End.Line) {
        const int32_t count = range.End.Col - range.Begin.Col;
        if (count < 1) {
            Length = count < 0 ? -1 : 0;
            return false;
        }
        Buffer = GetLineSegment(range.Begin.Line, range.Begin.Col, count);
        if (range.Begin.Col == 1)
            CutWrapIndent(Buffer, range.Begin.Line);
        if (TextOutCrLf)
            noteTextCrLf(Buffer, TextOutBefore, TextOutEndsCr, *TextOutCrLf);
        Buffer += '\0';
        Length = int32_t(Buffer.size());
        return true;
    }
    if (LineRangeCount(range.Begin.Line, range.End.Line) <= 0)
        return false;
    if (!column && range.Begin.Col > LineLength(range.Begin.Line) + 1)
        Doc().SetBlockBegin(TLineX{range.Begin.Line, LineLength(range.Begin.Line) + 1});

    // One pass to size the buffer, so that saving a large document needs a
    // single allocation.
    // A streamed text (saving) needs no more than a piece.
    size_t estimate = 1;
    for (PLine l = range.Begin.Line;; l = l->Next) {
        estimate += size_t(LineLength(l)) + 3;
        if (l == range.End.Line || (TextOutSink && estimate > TextOutPieceBytes))
            break;
    }
    if (TextOutSink)
        estimate = TextOutPieceBytes + 2 * size_t(MaxLineLength) + 8;
    Buffer.reserve(estimate);
    AdviseLargeBuffer(Buffer);
    const int32_t width = range.End.Col - range.Begin.Col;
    std::string piece;
    for (PLine l = range.Begin.Line;; l = l->Next) {
        const bool last = l == range.End.Line;
        int32_t from = 1;
        if (column) {
            piece = GetLineSegment(l, range.Begin.Col, width < 0 ? 0 : width);
            from = range.Begin.Col;
        } else if (l == range.Begin.Line) {
            piece = GetLineSegment(l, range.Begin.Col, -1);
            from = range.Begin.Col;
        } else if (last) {
            piece = GetLineSegment(l, 1, range.End.Col - 1);
        } else {
            piece = LineText(l);
        }
        if (from == 1)
            CutWrapIndent(piece, l);
        if (TextOutCrLf)
            noteTextCrLf(piece, TextOutBefore + Buffer.size(), Buffer.empty() ? TextOutEndsCr : Buffer.back() == '\r',
                         *TextOutCrLf);
        Buffer += piece;
        if (last)
            break;
        AppendLineEnd(Buffer, l);
        FlushTextOut(Buffer);
    }
    Buffer += '\0';
    Length = int32_t(Buffer.size());
    return true;
}
