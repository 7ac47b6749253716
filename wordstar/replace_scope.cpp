// Replacing only in dot lines (^QN) or only in running text (^QA): the scope
// holds while a replace runs; a Find always searches every line.
#include "wordstar/wordstar_editor.h"

#include "frame/codepages_qt.h"
#include "frame/find_dialog.h"
#include "frame/language_texts.h"

bool TWordstarEditor::LineInSearch(PLine Line)
{
    // With the filter off, as during a Find, the base class decides.
    if (!ScopeFilterOn)
        return TBothEditor::LineInSearch(Line);
    const std::string_view text = LineText(Line);
    // A dot line needs at least two characters, so a lone "." counts as running text.
    const bool dotLine = text.size() >= 2 && text[0] == '.';
    // With ReplaceInDotLinesOnly set only dot lines are searched, otherwise only running-text
    // lines.
    return dotLine == ReplaceInDotLinesOnly;
}

bool TWordstarEditor::Replace(const std::string &FindText, const std::string &ReplaceText, TFindDirection Direction,
                              TFindOrigin Origin, TFindScope Scope, TFindOptions Options, bool Confirm,
                              bool ReplaceAll)
{
    // The filter is on only for the span of the base Replace call, which is what keeps Find
    // unfiltered.
    ScopeFilterOn = true;
    const bool result =
        TBothEditor::Replace(FindText, ReplaceText, Direction, Origin, Scope, Options, Confirm, ReplaceAll);
    ScopeFilterOn = false;
    return result;
}

void TWordstarEditor::PrepareReplaceDialog(TReplaceDialog &Dialog)
{
    TBothEditor::PrepareReplaceDialog(Dialog);
    // The title names the scope in force, in German when Language is 1 and in English otherwise.
    Dialog.setWindowTitle(toQString(ReplaceInDotLinesOnly
                                        ? (Language == 1 ? "Text nur in Punktbefehlen austauschen"
                                                         : "Replace text in dot commands only")
                                        : (Language == 1 ? "Text in Flie\xDF" "text austauschen"
                                                         : "Replace text in running text"),
                                    false));
}
