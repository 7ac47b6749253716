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
void TEditor::ReadFileIntoText() { }
void TEditor::WriteBlockToFile() { }
