// Indent characters at the start of continuation lines.
#include "document/wrap_editor.h"

unsigned char TWrapEditor::IndentChar(PLine)
{
    return IndentCharacter;
}

int32_t TWrapEditor::CutJoinPrefix(PLine Line, std::string &S)
{
    const unsigned char indent = IndentChar(Line);
    // Zero means the lines have no indent character, so nothing is cut and the result is 0.
    if (indent == 0)
        return 0;
    size_t n = 0;
    while (n < S.size() && static_cast<unsigned char>(S[n]) == indent)
        ++n;
    // Removes only the leading run, returning its length: with indent '.', "..ab" becomes "ab" and
    // gives 2; an empty string gives 0.
    S.erase(0, n);
    return int32_t(n);
}

int32_t TWrapEditor::CutWrapIndent(std::string &S, PLine Line)
{
    // Unwrapped mode and paragraph-opening lines keep their leading characters.
    if (UnwrappedMode || IndentChar(nullptr) == 0 || !IsContinuationLine(Line))
        return 0;
    return CutJoinPrefix(Line, S);
}

bool TWrapEditor::IsContinuationLine(PLine Line)
{
    // A null line, or one with no previous line, never counts as a continuation.
    return Line && Line->Prev && !IsParagraphEnd(Line->Prev);
}

int32_t TWrapEditor::LeadingIndentCount(PLine Line)
{
    // Unlike CutWrapIndent, this counts even in unwrapped mode and leaves the text unchanged.
    if (IndentChar(nullptr) == 0 || !IsContinuationLine(Line))
        return 0;
    const unsigned char indent = IndentChar(Line);
    const std::string &text = LineText(Line);
    int32_t n = 0;
    while (n < int32_t(text.size()) && static_cast<unsigned char>(text[size_t(n)]) == indent)
        ++n;
    return n;
}
