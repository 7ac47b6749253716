// Commands that the key maps reach but that are not built yet. Each body does
// nothing; a command's real body replaces its line here when it is built.
#include "editor/editor.h"

void TEditor::ReadFileIntoText() { }
void TEditor::WriteBlockToFile() { }
