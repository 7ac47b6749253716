// ^QT deletes up to the next punctuation mark, across the soft line ends of
// the paragraph, and keeps what it deleted as one delete-buffer entry.
#include "document/general_editor.h"
#include "document/punctuation.h"
#include "editor/undo_group.h"

#include <algorithm>

namespace {

// An entry holds at most a line; a longer sentence is kept as its first
// characters and "***", added once.
void appendDeleted(std::string &A, bool &Cut, std::string Piece)
{
    if (Cut)
        return;
    if (!A.empty() && A.back() != ' ')
        Piece.insert(0, 1, ' ');
    if (A.size() + Piece.size() <= std::size_t(MaxLineLength)) {
        A += Piece;
        return;
    }
    const std::size_t room = MaxLineLength - 3;
    if (A.size() > room)
        A.resize(room);
    A += Piece.substr(0, room - A.size());
    A += "***";
    Cut = true;
}

} // namespace

void TGeneralEditor::DeleteToSentenceEnd()
{
    if (IsReadOnly())
        return;
    // One undo takes the whole sentence back, over all the joined lines.
    TUndoGroupScope group(*this);
    // The paragraph is not rewrapped under the joins; the check at the end
    // does it once.
    const bool heldReformat = NoReformat;
    NoReformat = true;
    std::string deleted;
    bool cut = false;
    for (;;) {
        FlushWorkLine();
        const std::string s = LineText(CursorLine);
        const int32_t L = int32_t(s.size());
        const int32_t c = CursorCol;
        int32_t k = 0;
        for (int32_t i = c + 1; i <= L; ++i) {
            if (IsPunctuationMark(s[std::size_t(i - 1)])) {
                k = i;
                break;
            }
        }
        if (k > 0) {
            appendDeleted(deleted, cut, s.substr(std::size_t(c - 1), std::size_t(k - c)));
            WordDeleteCount = k - c;
            TEditor::DeleteWord();
            WordDeleteCount = 0;
            break;
        }
        if (!CursorLine->Next || IsParagraphEnd(CursorLine))
            break;
        if (c <= L)
            appendDeleted(deleted, cut, s.substr(std::size_t(c - 1)));
        const int32_t lines = LineCount();
        TEditor::DeleteToLineEnd();
        SetMultiStep(true);
        TEditor::DeleteChar();
        SetMultiStep(false);
        // A join refused (the line would be too long) ends the sentence here.
        if (LineCount() == lines)
            break;
    }
    NextEntryIsLine = false;
    PushDeleted(deleted);
    NoReformat = heldReformat;
    CheckWrap(false);
}
