// The words of the locate window: where they occur, their colours, and the
// jumps from one occurrence to the next.
#include "document/general_editor.h"

#include "frame/beep.h"

bool LocateModeOn = false;

void TGeneralEditor::SetSearchWords(const std::string &Text)
{
    TGeneralDocument &doc = GeneralDoc();
    // The words are split at ';'; WordsHighlighted goes back to true only once ColorSearchWords
    // next colours a line.
    SplitSearchWords(doc.SearchWords, Text, ';');
    doc.WordsHighlighted = false;
}

bool TGeneralEditor::LineHasSearchWord(PLine Line, tSearchLine &Marks)
{
    // A null line is matched as empty text; characters are compared through UpCaseChar, and the
    // result also tells whether any word was found.
    return MarkSearchWords(GeneralDoc().SearchWords, Line ? std::string_view(LineText(Line)) : std::string_view(),
                           [this](char c) { return UpCaseChar(c); }, Marks);
}

void TGeneralEditor::ColorSearchWords(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol)
{
    tSearchLine marks;
    if (!LineHasSearchWord(Line, marks))
        return;
    // Only columns 1..255 are coloured; a mark picks background 14, 15 or 16 by its value mod 3,
    // so mark 4 gives 15.
    for (int32_t c = std::max(FirstCol, 1); c <= std::min(LastCol, 255); ++c)
        if (marks[std::size_t(c)] != 0)
            Colors[std::size_t(c)].Background = uint8_t(14 + marks[std::size_t(c)] % 3);
    GeneralDoc().WordsHighlighted = true;
}

bool TGeneralEditor::LocateWordsInDocument(const std::string &Text)
{
    SetSearchWords(Text);
    tSearchLine marks;
    for (PLine l = FirstLine(); l; l = l->Next)
        if (LineHasSearchWord(l, marks)) {
            // The jump starts at the cursor, not at the line found here.
            if (GeneralDoc().LocateJumpsToFirst) {
                FindMarkedWord(Text, true);
                RefreshLocateDialog();
            }
            return true;
        }
    return false;
}

void TGeneralEditor::FindMarkedWord(const std::string &Text, bool Forward)
{
    SetCursorCross(false);
    SetSearchWords(Text);
    // The setting that makes LocateWordsInDocument jump also keeps the beep silent when nothing is
    // found.
    const bool quiet = GeneralDoc().LocateJumpsToFirst;
    if (Text.empty()) {
        if (!quiet)
            BeepTone(50, 200);
        return;
    }
    FocusWindow();
    EnsureWorkLineLoaded();
    const int32_t c = CursorCol;
    int32_t lineNo = CursorLineNo;
    tSearchLine marks;
    // There is no wrap-around: the walk ends at the first or last line, with lineNo kept in step
    // with the line.
    for (PLine l = CursorLine; l; l = Forward ? l->Next : l->Prev, lineNo += Forward ? 1 : -1) {
        LineHasSearchWord(l, marks);
        const bool first = l == CursorLine;
        int32_t target = 0;
        if (Forward) {
            // Forward example: with marks on columns 5..7 and 12..13 and the cursor at 5, col
            // starts at 6, skips to 8, then finds 12.
            int32_t col = first ? c + 1 : 0;
            // The rest of the occurrence under the cursor, or one right after it.
            while (col <= 255 && marks[std::size_t(col)] != 0)
                ++col;
            for (; col <= 255 && target == 0; ++col)
                if (marks[std::size_t(col)] != 0)
                    target = col;
        } else {
            // Backward, with the same marks and the cursor at 12: the skip reaches 11, the search
            // finds 7, and the walk below moves to 5, the start of that occurrence.
            int32_t col = first ? std::min(c, 255) : 255;
            while (col >= 0 && marks[std::size_t(col)] != 0)
                --col;
            for (; col >= 1 && target == 0; --col)
                if (marks[std::size_t(col)] != 0)
                    target = col;
            while (target > 1 && marks[std::size_t(target - 1)] != 0)
                --target;
        }
        if (target != 0) {
            GotoPosition(TEditorPos{lineNo, target});
            SetCursorCross(true);
            RefreshLocateDialog();
            return;
        }
    }
    if (!quiet)
        BeepTone(50, 200);
    RefreshLocateDialog();
}
