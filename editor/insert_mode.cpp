// ^V and Ins switch between inserting and overwriting typed characters.
#include "editor/editor.h"

void TEditor::ToggleInsertMode()
{
    SetInsertMode(!InsertMode);
}
