// ^KR and ^KW wait for the file code they use; until it is there they do
// nothing.
#include "editor/editor.h"

void TEditor::ReadFileIntoText() {}
void TEditor::WriteBlockToFile() {}
