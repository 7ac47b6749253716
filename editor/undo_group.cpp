/*
 * Nested scopes share one depth counter on the editor; only the outermost scope sets, and finally
 * clears, the has-record flag.
 */
#include "editor/undo_group.h"

TUndoGroupScope::TUndoGroupScope(TEditor &Editor, bool Continues)
    : Owner(Editor)
{
    if (Owner.UndoGroupDepth++ == 0)
        Owner.UndoGroupHasRecord = Continues;
    else if (Continues)
        Owner.UndoGroupHasRecord = true;
}

TUndoGroupScope::~TUndoGroupScope()
{
    if (--Owner.UndoGroupDepth == 0)
        Owner.UndoGroupHasRecord = false;
}
