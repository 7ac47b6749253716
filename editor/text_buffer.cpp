// Text buffers: lines joined by CR LF, closed by one NUL byte.
#include "editor/editor.h"

// Copies document text into NUL-closed buffers whose lines are joined by CR LF. GetLineSegment
// cuts columns from one line, padding with blanks. BlockToBuffer walks a range from its begin line
// to its end line, either taking the same columns from each line or streaming from the begin
// column to the end column. GetBlockText feeds it the document's block, and GetAllText briefly
// makes the whole text the block, restoring the block and its mode afterwards.
std::string TEditor::GetLineSegment(PLine L, int32_t Col, int32_t Count)
{
    if (!L || Col < 1)
        return {};
    std::string text = LineText(L);
    const size_t from = size_t(Col - 1);
    if (Count < 0)
        return from < text.size() ? text.substr(from) : std::string();
    // A short line is padded to MaxLineLength, so a segment past its end comes back full width:
    // Col 5 and Count 3 on a 4-character line give three blanks.
    if (int32_t(text.size()) < Col + Count - 1 && text.size() < size_t(MaxLineLength))
        text.resize(MaxLineLength, ' ');
    return from < text.size() ? text.substr(from, size_t(Count)) : std::string();
}

namespace {
bool reachesForward(PLine from, PLine to)
{
    for (PLine l = from; l; l = l->Next) {
        if (l == to)
            return true;
    }
    return false;
}
} // namespace

bool TEditor::BlockToBuffer(TICB &Range, std::string &Buffer, TSelectMode Mode, int32_t &Length)
{
    Buffer.clear();
    PLine first = Range.Begin.Line;
    PLine last = Range.End.Line;
    if (!first || !last) {
        Length = -1;
        return false;
    }
    if (first == last) {
        Length = Range.End.Col - Range.Begin.Col;
        if (Length < 1)
            return false;
        Buffer = GetLineSegment(first, Range.Begin.Col, Length);
        Buffer.push_back('\0');
        Length = int32_t(Buffer.size());
        return true;
    }
    // An end line that cannot be reached by following Next from the begin line yields false and an
    // empty buffer.
    if (!reachesForward(first, last))
        return false;
    if (Mode == smColumnBlock) {
        const int32_t width = Range.End.Col - Range.Begin.Col;
        for (PLine l = first;; l = l->Next) {
            if (width > 0)
                Buffer += GetLineSegment(l, Range.Begin.Col, width);
            if (l == last)
                break;
            Buffer += "\r\n";
        }
    } else {
        const int32_t firstLen = LineLength(first);
        // Range is a reference, so this clamp also moves the caller's begin column to just behind
        // the line's text.
        if (Range.Begin.Col > firstLen + 1)
            Range.Begin.Col = firstLen + 1;
        Buffer += GetLineSegment(first, Range.Begin.Col, -1);
        for (PLine l = first->Next;; l = l->Next) {
            Buffer += "\r\n";
            FlushTextOut(Buffer);
            if (l == last)
                break;
            Buffer += LineText(l);
        }
        std::string tail = LineText(last).substr(
            0, size_t(std::max(0, std::min<int32_t>(Range.End.Col - 1, LineLength(last)))));
        // The last line gives End.Col - 1 characters, padded with blanks when it is shorter.
        if (int32_t(tail.size()) < Range.End.Col - 1)
            tail.resize(size_t(Range.End.Col - 1), ' ');
        Buffer += tail;
    }
    Buffer.push_back('\0');
    // Length counts the closing NUL.
    Length = int32_t(Buffer.size());
    return true;
}

bool TEditor::GetBlockText(std::string &Buffer, int32_t &Length)
{
    NormalizeColumnBlock();
    return BlockToBuffer(Doc().BlockInPlace(), Buffer, BlockMode(), Length);
}

bool TEditor::GetAllText(std::string &Buffer, int32_t &Length)
{
    TDocumentState &d = Doc();
    const TICB savedBlock = d.Block();
    const TSelectMode savedMode = d.BlockMode();
    d.SetBlock(TICB{TLineX{d.FirstLine(), 1}, TLineX{d.LastLine(), LineLength(d.LastLine()) + 1}});
    d.SetBlockMode(smNonInclusiveBlock);
    bool ok = GetBlockText(Buffer, Length);
    d.SetBlock(savedBlock);
    d.SetBlockMode(savedMode);
    return ok;
}
