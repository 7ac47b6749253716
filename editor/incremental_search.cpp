// Incremental search: every typed character extends the search text and
// searches again from the current match; Backspace goes back one step.
#include "editor/editor.h"
#include "frame/codepages.h"
#include "frame/language_texts.h"

void TEditor::IncrementalSearchStep()
{
    if (IncSearchText.empty()) {
        if (LastFindAction != faIncSearch)
            SavedCaption = GetCaption();
        UnmarkBlock();
        SearchMatch = TICB{};
        RedrawAllRows();
        IncSearchPositions.clear();
    } else {
        const TEditorPos remembered = CursorPos();
        LastFindAction = faIncSearch;
        if (Find(false, IncSearchText, FindState.Direction, foCursor, fsGlobal, FindState.Options)) {
            IncSearchPositions.insert(IncSearchPositions.begin(), remembered);
        } else {
            // The longest text that was found stays, and so does its match.
            IncSearchText.pop_back();
            LastFindAction = faIncSearch;
            if (!IncSearchText.empty())
                Find(false, IncSearchText, FindState.Direction, foCursor, fsGlobal, FindState.Options);
        }
    }
    SetSearchCaption(toQString(LanguageTexts[21], false) + QStringLiteral(": ") +
                     toQString(IncSearchText, Charset() == 0));
    LastFindAction = faIncSearch;
}

bool TEditor::IncrementalSearchBackspace()
{
    if (IncSearchPositions.empty())
        return false;
    if (!IncSearchText.empty())
        IncSearchText.pop_back();
    const TEditorPos back = IncSearchPositions.front();
    IncSearchPositions.erase(IncSearchPositions.begin());
    SetCursorPos(back);
    const size_t stacked = IncSearchPositions.size();
    if (IncSearchText.empty())
        SearchMatch = TICB{};
    IncrementalSearchStep();
    // The step stacked the position it started from; that is where we are.
    if (IncSearchPositions.size() > stacked)
        IncSearchPositions.erase(IncSearchPositions.begin());
    RedrawAllRows();
    return true;
}

void TEditor::EndIncrementalSearch()
{
    LastFindAction = faNothing;
    SetSearchCaption(QString());
    IncSearchText.clear();
}

void TEditor::SetSearchCaption(const QString &Caption)
{
    if (Caption.isEmpty()) {
        IncSearchPositions.clear();
        SetCaption(SavedCaption);
    } else {
        SetCaption(Caption);
    }
}
