// The emphasis items: a print-control code at the cursor, or around the
// marked block, closed at each paragraph end inside it and opened again at
// the next paragraph's start.
#include "wordstar/wordstar_editor.h"

#include <string_view>

namespace {

struct TEmphasis {
    TMenuCommand item;
    std::string_view wordStar; // the control bytes of a WordStar document
    std::string_view other;    // '^' and the letter elsewhere
    bool paired;               // opened and closed around a block
};

constexpr TEmphasis kEmphases[] = {
    {mcAlternateFont, "\x01", "^A", true},
    {mcBold, "\x02", "^B", true},
    {mcUnderline, "\x13", "^S", true},
    {mcItalic, "\x19", "^Y", true},
    {mcBoldItalic, "\x02\x19", "^B^Y", true},
    {mcSuperscript, "\x14", "^T", true},
    {mcSubscript, "\x16", "^V", false},
    {mcCentered, "\x0B", "^K", false},
    {mcRight, "\x10", "^Z", false},
};

// A line of text: more than one character and no dot line.
bool IsTextLine(std::string_view Text)
{
    return Text.size() > 1 && Text[0] != '.';
}

} // namespace

void TWordstarEditor::InsertEmphasis(TMenuCommand Item)
{
    const TEmphasis *emphasis = nullptr;
    for (const TEmphasis &e : kEmphases)
        if (e.item == Item)
            emphasis = &e;
    if (!emphasis || IsReadOnly())
        return;
    const std::string code(IsWordStarKind() ? emphasis->wordStar : emphasis->other);
    const int32_t length = int32_t(code.size());

    // The codes go in as they are, also in overwrite mode (typed over the
    // text they would destroy it), and never in place of the block.
    const TEditOpt options = GetEditOptions();
    const bool insertMode = InsertMode;
    InsertMode = true;
    const auto typeCode = [this, &code] {
        for (const char c : code)
            PutChar(c, static_cast<unsigned char>(c) < 32);
    };
    const auto typeAt = [this, &typeCode](PLine Line, int32_t Col) {
        GotoPosition(TEditorPos{NumberOfLine(Line), Col});
        typeCode();
    };

    TEditorPos begin{}, end{};
    const bool block = BlockMarked() && BlockBeginPos(begin) && BlockEndPos(end);
    if (!emphasis->paired || !block) {
        SetEditOptions(options & ~eoOverwriteBlock);
        if (code == "\x0B")
            GotoPosition(TEditorPos{CursorLineNo, 1});
        typeCode();
    } else {
        SetEditOptions((options | eoPersistentBlocks) & ~eoOverwriteBlock);
        FlushWorkLine();
        PLine first = LineByNumber(begin.Line);
        PLine last = LineByNumber(end.Line);
        typeAt(first, begin.Col);
        PLine endLine = last;
        int32_t endCol = end.Col;
        bool endMoved = false;
        bool openedOnLast = false;
        if (first == last) {
            endCol += length;
        } else if (ParagraphStart(first) != ParagraphStart(last)) {
            if (end.Col <= 1) {
                // Back to the last paragraph end with text above the end line,
                // but never above the block's first line.
                for (PLine l = last->Prev; l; l = l->Prev) {
                    if (IsTextLine(std::string_view(LineText(l))) && !(l->Flags & lfSoftEnd)) {
                        endLine = l;
                        endMoved = true;
                        break;
                    }
                    if (l == first)
                        break;
                }
            }
            for (PLine l = first; l; l = l->Next) {
                if (IsTextLine(std::string_view(LineText(l)))) {
                    if (l != first && ParagraphStart(l) == l) {
                        typeAt(l, 1);
                        openedOnLast = l == endLine;
                    }
                    if (l != endLine && !(l->Flags & lfSoftEnd))
                        typeAt(l, LineLength(l) + 1);
                }
                if (l == endLine)
                    break;
            }
            if (openedOnLast && !endMoved)
                endCol += length;
        }
        if (endMoved)
            endCol = LineLength(endLine) + 1;
        typeAt(endLine, endCol);
        HideBlock();
    }
    SetEditOptions(options);
    InsertMode = insertMode;
}
