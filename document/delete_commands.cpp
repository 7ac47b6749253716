// ^Y, ^QY and ^T: each keeps what it deletes in the delete buffer before the
// layers below delete it.
#include "document/general_editor.h"

#include "document/punctuation.h"

void TGeneralEditor::DeleteLine()
{
    if (IsReadOnly()) {
        TWrapEditor::DeleteLine();
        return;
    }
    FlushWorkLine();
    NextEntryIsLine = true;
    NextEntryHardEnd = IsParagraphEnd(CursorLine);
    PLine above = CursorLine->Prev;
    const bool aboveSoft = above && !IsParagraphEnd(above);
    const std::size_t aboveLength = above ? LineText(above).size() : 0;
    PushDeleted(LineText(CursorLine));
    TWrapEditor::DeleteLine();
    // The layer below moves the paragraph's end up a line: the entry keeps
    // that, so that ^U at the place gives back the soft end too.
    if (aboveSoft && CursorLine && CursorLine->Prev == above && IsParagraphEnd(above)) {
        FlushWorkLine();
        if (TDeleteEntry *entry = DeleteBuffer.Newest())
            entry->EndAbove = TEndMovedUp{true, LineText(above).size() < aboveLength, above, CursorLine};
    }
}

void TGeneralEditor::DeleteToLineEnd()
{
    if (IsReadOnly())
        return;
    FlushWorkLine();
    const std::string &s = LineText(CursorLine);
    NextEntryIsLine = false;
    PushDeleted(std::size_t(CursorCol) <= s.size() ? s.substr(std::size_t(CursorCol - 1)) : std::string());
    TWrapEditor::DeleteToLineEnd();
    CheckWrap(false);
}

void TGeneralEditor::DeleteWord()
{
    if (IsReadOnly())
        return;
    if (FormatParagraph(CursorLineNo))
        return;
    if (DeleteAtSoftLineEnd())
        return;
    FlushWorkLine();
    const std::string s = LineText(CursorLine);
    const int32_t L = int32_t(s.size());
    const int32_t c = CursorCol;
    const int32_t m = GeneralDoc().DeleteWordMode;
    const unsigned char indent = IndentChar(CursorLine);
    auto at = [&](int32_t col) { return col >= 1 && col <= L ? s[std::size_t(col - 1)] : ' '; };
    auto blank = [&](int32_t col) {
        const unsigned char ch = static_cast<unsigned char>(at(col));
        return ch == ' ' || (indent != 0 && ch == indent);
    };

    // Behind the text the next line comes up; there is no word to keep.
    if (L > 0 && L < c) {
        if (c == L + 1 && CursorLine->Next && LineLength(CursorLine->Next) > 0)
            SetCursorPos(TEditorPos{CursorLineNo, c + 1});
        TEditor::DeleteChar();
        return;
    }
    // A punctuation mark before a blank goes alone, so that the word before
    // it can take another.
    if (m == 2 && c > 1 && c < L && IsPunctuationMark(at(c)) && blank(c + 1) &&
        static_cast<unsigned char>(at(c - 1)) != indent) {
        TEditor::DeleteChar();
        SetCursorPos(TEditorPos{CursorLineNo, c + 1});
        return;
    }

    int32_t e = c;
    bool blankFix = false;
    if (c >= L) {
        e = L;
    } else {
        for (;;) {
            ++e;
            if (e >= L || (m > 0 && IsPunctuationMark(at(e))) || blank(e) != blank(e + 1))
                break;
        }
        // A punctuation mark stays with the text before it, except the last
        // character of the line, which goes with the word.
        if (e >= L) {
            e = L;
        } else if (m > 0 && IsPunctuationMark(at(e))) {
            --e;
            blankFix = m == 2;
        } else if (blank(e + 1)) {
            ++e;
        }
    }

    std::string copied = e >= c ? s.substr(std::size_t(c - 1), std::size_t(e - c + 1)) : std::string();
    WordDeleteCount = e - c + 1;
    TWrapEditor::DeleteWord();
    WordDeleteCount = 0;
    if (blankFix && c > 1 && blank(c - 1)) {
        SetCursorPos(TEditorPos{CursorLineNo, c - 1});
        SetMultiStep(true);
        TEditor::DeleteChar();
        SetMultiStep(false);
        copied += ' ';
    }
    NextEntryIsLine = false;
    PushDeleted(copied);
    CheckWrap(false);
}
