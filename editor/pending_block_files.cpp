// ^KR, ^KW and the find and replace dialogs wait for the file and dialog code
// they open; until it is there they do nothing.
#include "editor/editor.h"

void TEditor::ReadFileIntoText() {}
void TEditor::WriteBlockToFile() {}
void TEditor::ShowFindDialog() {}
void TEditor::ShowReplaceDialog() {}
