// Hooks on lines that the word-wrap and document layers fill.
#include "editor/editor.h"

// Defaults that leave every line alike: each is a paragraph end, visible and searched, none a
// forced break, and no prefix or indent is cut.
void TEditor::InheritLineEnd(PLine) {}
void TEditor::SetHardLineEnd(PLine, bool) {}
bool TEditor::IsParagraphEnd(PLine) { return true; }
void TEditor::SetForcedBreak(PLine, bool) {}
bool TEditor::IsForcedBreak(PLine) { return false; }
int32_t TEditor::CutJoinPrefix(PLine, std::string &) { return 0; }
int32_t TEditor::CutWrapIndent(std::string &, PLine) { return 0; }
bool TEditor::LineInSearch(PLine) { return true; }
bool TEditor::IsLineVisible(PLine) { return true; }

// No other layout is taken: false.
bool TEditor::LayOutLinesAs(const TLineLayout &, std::unique_ptr<TLineLayout> &) { return false; }
