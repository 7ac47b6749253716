// Commands that the key maps reach but that are not built yet. Each body does
// nothing; a command's real body replaces its line here when it is built.
#include "editor/editor.h"

bool TEditor::InsertFile(const QString &) { return false; }
void TEditor::MarkBlockBegin(const TEditorPos &) { }
void TEditor::MarkBlockEnd(const TEditorPos &) { }
bool TEditor::BlockBeginPos(TEditorPos &) { return false; }
bool TEditor::BlockEndPos(TEditorPos &) { return false; }
void TEditor::MarkCurrentLine(const TEditorPos &) { }
void TEditor::MarkCurrentWord(const TEditorPos &) { }
void TEditor::SelectAll() { }
void TEditor::UnmarkBlockAndRedraw() { }
void TEditor::HideBlock() { }
void TEditor::ShowBlock() { }
void TEditor::ToggleBlockMode() { }
void TEditor::ReadFileIntoText() { }
void TEditor::WriteBlockToFile() { }
void TEditor::UnindentBlock() { }
void TEditor::IndentBlock() { }
void TEditor::CopyBlock() { }
void TEditor::CopyBlockToEditor(TEditor *) { }
void TEditor::MoveBlock() { }
void TEditor::DeleteBlock() { }
void TEditor::BlockToUpperCase() { }
void TEditor::BlockToLowerCase() { }
void TEditor::WordToUpperCase() { }
void TEditor::WordToLowerCase() { }
void TEditor::ToggleCharCase() { }
void TEditor::ShowFindDialog() { }
void TEditor::ShowReplaceDialog() { }
void TEditor::SearchAgain() { }
void TEditor::IncrementalSearchStep() { }
void TEditor::ToggleMacroRecording() { }
void TEditor::PlayMacro() { }
void TEditor::SetSearchCaption(const QString &) { }
