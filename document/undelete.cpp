// The delete buffer of the view and ^U, which puts its entries back: a whole
// line above the cursor line or into it, other text at the cursor.
#include "document/general_editor.h"

#include "document/punctuation.h"
#include "editor/editor_texts.h"

void TGeneralEditor::ContinueDeleteSeries(TCommandCode Code)
{
    DeleteBuffer.KeyStarts(Code);
}

void TGeneralEditor::PushDeleted(const std::string &Text)
{
    DeleteBuffer.Push(TDeleteEntry{Text, NextEntryIsLine, NextEntryHardEnd});
}

std::string TGeneralEditor::PeekDeleted()
{
    const TDeleteEntry *entry = DeleteBuffer.Peek();
    if (!entry) {
        NextEntryHardEnd = false;
        NextEntryEndAbove = {};
        return {};
    }
    NextEntryIsLine = entry->WholeLine;
    NextEntryHardEnd = entry->ParagraphEnd;
    NextEntryEndAbove = entry->EndAbove;
    return entry->Text;
}

void TGeneralEditor::PopDeleted()
{
    DeleteBuffer.Pop();
}

void TGeneralEditor::ClearDeleteBuffer()
{
    DeleteBuffer.Clear();
}

void TGeneralEditor::Undelete()
{
    if (IsReadOnly())
        return;
    FlushWorkLine();
    const int32_t rotation = DeleteBuffer.UndeleteIndex;
    std::string text = PeekDeleted();
    const int32_t lineNo = CursorLineNo;
    const int32_t c = CursorCol;
    PLine line = CursorLine;
    std::string s = LineText(line);

    // Nothing is cut to make room: the entry stays where ^U finds it again.
    auto refuse = [&] {
        DeleteBuffer.UndeleteIndex = rotation;
        BeepTone(400, 20);
        ErrorMessage(LineTooLongMessage());
    };

    if (NextEntryIsLine && c <= 1) {
        // Put back where ^Y took it, the line gives the line above back the
        // soft end that ^Y made the paragraph's end.
        const TEndMovedUp endAbove = NextEntryEndAbove;
        PLine above = line->Prev;
        const bool endBack = endAbove.Moved && above && endAbove.Above == above && endAbove.Below == line
                             && IsParagraphEnd(above);
        InsertLineAt(lineNo, text);
        PLine inserted = LineByNumber(lineNo);
        SetHardLineEnd(inserted, NextEntryHardEnd);
        if (endBack) {
            std::string aboveText = LineText(above);
            if (endAbove.LostBlank && (aboveText.empty() || aboveText.back() != ' '))
                aboveText += ' ';
            SetMultiStep(true);
            ReplaceLineAt(lineNo - 1, aboveText);
            SetHardLineEnd(above, false);
            SetMultiStep(false);
        }
        SetCursorPos(TEditorPos{lineNo, c});
        Invalidate();
        return;
    }

    if (NextEntryIsLine) {
        std::string head = s.substr(0, std::min(s.size(), std::size_t(c - 1)));
        if (s.size() < std::size_t(c - 1))
            head += ' ';
        const std::string rest = s.size() >= std::size_t(c) ? s.substr(std::size_t(c - 1)) : std::string();
        if (head.size() + text.size() > std::size_t(MaxLineLength)) {
            refuse();
            return;
        }
        const bool formerEnd = IsParagraphEnd(line);
        // The rest goes to a line of its own first, so that the places in it
        // (the block's ends too) go along before the line is shortened.
        SetMultiStep(false);
        InsertCutLineAt(lineNo + 1, rest, c);
        SetMultiStep(true);
        ReplaceLineAt(lineNo, head + text);
        PLine restLine = LineByNumber(lineNo + 1);
        SetHardLineEnd(restLine, formerEnd);
        SetHardLineEnd(line, NextEntryHardEnd);
        SetMultiStep(false);
        SetCursorPos(TEditorPos{lineNo, c});
        Invalidate();
        return;
    }

    if (text.empty())
        return;
    if (!s.empty() && s.size() < std::size_t(c))
        s += ' ';
    if (GeneralDoc().DeleteWordMode == 2 && std::size_t(c) <= s.size() && IsPunctuationMark(s[std::size_t(c - 1)]) &&
        text.back() == ' ') {
        text.pop_back();
        if (c > 1 && s[std::size_t(c - 2)] != ' ')
            text.insert(0, 1, ' ');
    }
    const std::size_t at = std::min(s.size(), std::size_t(c - 1));
    if (s.size() + text.size() > std::size_t(MaxLineLength)) {
        refuse();
        return;
    }
    s.insert(at, text);
    ReplaceLineAt(lineNo, s, int32_t(at) + 1, int32_t(text.size()));
    SetCursorPos(TEditorPos{lineNo, c});
    RedrawCursorLine();
    FormatParagraph(CursorLineNo);
}
