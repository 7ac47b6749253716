// Commands that the key maps reach but that are not built yet. Each body does
// nothing; a command's real body replaces its line here when it is built.
#include "editor/editor.h"

void TEditor::InsertLineBreak() { }
void TEditor::DeleteLine() { }
void TEditor::DeleteToLineEnd() { }
void TEditor::DeleteWord() { }
void TEditor::DeleteWordLeft() { }
void TEditor::TabKey() { }
void TEditor::BackTab() { }
void TEditor::DeleteChar() { }
void TEditor::BackspaceKey() { }
void TEditor::EnterKey() { }
void TEditor::ToggleInsertMode() { }
void TEditor::ClipboardCut() { }
void TEditor::ClipboardCopy() { }
bool TEditor::ClipboardPaste() { return false; }
void TEditor::InsertText(std::string_view, bool) { }
bool TEditor::InsertFile(const QString &) { return false; }
void TEditor::CursorDown() { }
void TEditor::CursorUp() { }
void TEditor::CursorRight() { }
void TEditor::CursorLeft() { }
void TEditor::CursorLineStart() { }
void TEditor::CursorLineEnd() { }
void TEditor::CursorPageDown() { }
void TEditor::CursorPageUp() { }
void TEditor::ScrollUp() { }
void TEditor::ScrollDown() { }
void TEditor::CursorWordRight() { }
void TEditor::CursorWordLeft() { }
void TEditor::CursorTextStart() { }
void TEditor::CursorTextEnd() { }
void TEditor::CursorWindowTop() { }
void TEditor::CursorWindowBottom() { }
void TEditor::BlockCursorLeft() { }
void TEditor::BlockCursorRight() { }
void TEditor::BlockCursorUp() { }
void TEditor::BlockCursorDown() { }
void TEditor::BlockCursorPageUp() { }
void TEditor::BlockCursorPageDown() { }
void TEditor::BlockCursorLineStart() { }
void TEditor::BlockCursorLineEnd() { }
void TEditor::BlockCursorWordLeft() { }
void TEditor::BlockCursorWordRight() { }
void TEditor::BlockCursorTextStart() { }
void TEditor::BlockCursorTextEnd() { }
void TEditor::BlockCursorWindowTop() { }
void TEditor::BlockCursorWindowBottom() { }
void TEditor::GotoPosition(const TEditorPos &) { }
bool TEditor::SetMarker(int, const TEditorPos &) { return false; }
bool TEditor::GotoMarker(int) { return false; }
bool TEditor::ClearMarker(int) { return false; }
bool TEditor::ClearAllMarkers() { return false; }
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
