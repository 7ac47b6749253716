// Search again (^L): repeats the last find or replace from the cursor.
#include "editor/editor.h"

void TEditor::SearchAgain()
{
    switch (LastFindAction) {
    case faReplace: {
        const TFindReplace &r = ReplaceState;
        Replace(r.FindText, r.ReplaceText, r.Direction, foCursor, r.Scope, r.Options, r.Confirm, r.ReplaceAll);
        break;
    }
    case faFind: {
        const TFindReplace &f = FindState;
        Find(true, f.FindText, f.Direction, foCursor, f.Scope, f.Options);
        break;
    }
    case faNothing:
    case faIncSearch:
        break;
    }
}
