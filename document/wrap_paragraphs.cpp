// Paragraph queries: where a paragraph starts and ends, its number, and
// character offsets inside it.
#include "document/wrap_editor.h"

// Walks back while the line above has a soft end, so the result is the first line after a
// paragraph end, or the first line of the document; a null line gives null.
PLine TWrapEditor::ParagraphStart(PLine Line)
{
    if (!Line)
        return nullptr;
    while (Line->Prev && !IsParagraphEnd(Line->Prev))
        Line = Line->Prev;
    return Line;
}

// Walks forward to the first line whose own end closes the paragraph, stopping at the last line
// even if its end is soft.
PLine TWrapEditor::ParagraphEnd(PLine Line)
{
    if (!Line)
        return nullptr;
    while (Line->Next && !IsParagraphEnd(Line))
        Line = Line->Next;
    return Line;
}

int32_t TWrapEditor::ParagraphOfLine(int32_t LineNo)
{
    uint64_t &revision = DocumentLineRevision();
    // The cache answers only for the same line number under the same line revision; a cached line
    // of zero or less never counts as a hit.
    if (LineNo == ParagraphCacheLine && ParagraphCacheLine > 0 && ParagraphCacheRevision == revision)
        return ParagraphCacheNo;
    const int32_t paragraph = ParagraphEndsWalk.Above(*this, LineNo, 1, [this](int32_t &Ends, PLine L) {
        // Each line that ends a paragraph adds one to the count the walk carries.
        if (IsParagraphEnd(L))
            ++Ends;
    });
    ParagraphCacheLine = LineNo;
    ParagraphCacheNo = paragraph;
    ParagraphCacheRevision = revision;
    return paragraph;
}

int32_t TWrapEditor::ParagraphStartLine(int32_t ParNo)
{
    if (ParNo <= 1)
        return 1;
    int32_t paragraph = 1;
    int32_t n = 1;
    for (PLine l = FirstLine(); l; l = l->Next, ++n) {
        if (paragraph == ParNo)
            return n;
        if (IsParagraphEnd(l))
            ++paragraph;
    }
    return 1;
}

int32_t TWrapEditor::OffsetInParagraphOf(PLine Line, int32_t Col)
{
    if (!Line)
        return 0;
    // Counts text characters only, leaving out each line's leading indent: column 3 after an
    // indent of 2, below a 10-character line indented by 2, gives 1 + 8 = 9.
    int32_t offset = Col - LeadingIndentCount(Line);
    for (PLine l = Line; l->Prev && !IsParagraphEnd(l->Prev);) {
        l = l->Prev;
        offset += LineLength(l) - LeadingIndentCount(l);
    }
    return offset;
}

TLineX TWrapEditor::PositionFromOffsetOf(PLine Start, int32_t Offset)
{
    PLine line = Start;
    if (!line)
        return TLineX{};
    int32_t rest = Offset;
    // Offsets count characters from 1, so an offset just past a line's last
    // character belongs to the next line of the paragraph.
    while (!IsParagraphEnd(line) && line->Next) {
        const int32_t width = LineLength(line) - LeadingIndentCount(line);
        // Mirrors the count above: offset 9 over a first width of 8 leaves 1 on the next line,
        // column 1 plus its indent.
        if (rest <= width)
            break;
        rest -= width;
        line = line->Next;
    }
    // The column is held within 1 and MaxLineLength.
    int32_t col = rest + LeadingIndentCount(line);
    if (col < 1)
        col = 1;
    if (col > MaxLineLength)
        col = MaxLineLength;
    return TLineX{line, col};
}

int32_t TWrapEditor::OffsetInParagraph(const TEditorPos &Pos)
{
    return OffsetInParagraphOf(LineNear(Pos.Line), Pos.Col);
}

TEditorPos TWrapEditor::PositionFromOffset(int32_t StartLine, int32_t Offset)
{
    PLine start = LineNear(StartLine);
    if (!start)
        return TEditorPos{StartLine, 1};
    int32_t lineNo = StartLine;
    const TLineX at = PositionFromOffsetOf(start, Offset);
    // The step count from the start line turns the found line back into a line number.
    for (PLine l = start; l && l != at.Line; l = l->Next)
        ++lineNo;
    return TEditorPos{lineNo, at.Col};
}

TEditorPos TWrapEditor::PosFromParagraphOffset(int32_t ParNo, int32_t Offset)
{
    return PositionFromOffset(ParagraphStartLine(ParNo), Offset);
}

void TWrapEditor::RedrawParagraph()
{
    PLine first = ParagraphStart(CursorLine);
    PLine last = ParagraphEnd(CursorLine);
    // The last line is drawn before the loop stops.
    for (PLine l = first; l; l = l->Next) {
        RedrawLineInView(l);
        if (l == last)
            break;
    }
}
