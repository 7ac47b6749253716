// The find and replace dialogs of the general editor: the word at the cursor
// as the proposed search text, and the caret notation of search texts.
#include "document/general_editor.h"

#include "document/caret_notation.h"
#include "frame/codepages_qt.h"

namespace {

// The word at the cursor as the dialogs hold texts (UTF-8); empty when the
// option is off or there is no word.
std::string ProposedSearchText(TGeneralEditor &Editor)
{
    if (!Editor.FindWordUnderCursor)
        return std::string();
    std::string word;
    if (!Editor.WordAt(Editor.CursorLine, Editor.CursorCol, word, false))
        return std::string();
    return toQString(word, true).toStdString();
}

} // namespace

void TGeneralEditor::ShowFindDialog()
{
    const std::string word = ProposedSearchText(*this);
    if (!word.empty())
        FindState.FindText = word;
    TWrapEditor::ShowFindDialog();
}

void TGeneralEditor::ShowReplaceDialog()
{
    const std::string word = ProposedSearchText(*this);
    if (!word.empty())
        ReplaceState.FindText = word;
    TWrapEditor::ShowReplaceDialog();
}

void TGeneralEditor::DecodeCaretNotation(std::string &Text)
{
    DecodeCaretText(Text);
}
