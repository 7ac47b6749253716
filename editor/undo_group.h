// An undo group as a scoped object: every undo record that a command pushes
// while the group lives, after the group's first one, is undone together
// with the one before it, so the whole command is one undo step. The group
// ends when the object goes out of scope, on every path out of the command,
// so no early return can leave later commands glued to this one.
//
//     TUndoGroupScope group(*this);   // first record: the command's own
//     DeleteBlock();                   // records ...
//     InsertColumnText(text);          // ... all undone with the first
//
// Groups nest: an inner group adds to the outer one. A group opened after the
// command already made its first record passes Continues = true.
#pragma once

#include "editor/editor.h"

class TUndoGroupScope {
public:
    explicit TUndoGroupScope(TEditor &Editor, bool Continues = false);
    ~TUndoGroupScope();
    TUndoGroupScope(const TUndoGroupScope &) = delete;
    TUndoGroupScope &operator=(const TUndoGroupScope &) = delete;

private:
    TEditor &Owner;
};

// Joins the undo records pushed while it lives, where their lines meet (see
// TEditor::BeginJoiningUndoRecords).
class TUndoJoinScope {
public:
    explicit TUndoJoinScope(TEditor &Editor)
        : Owner(Editor)
    {
        Owner.BeginJoiningUndoRecords();
    }
    ~TUndoJoinScope() { Owner.EndJoiningUndoRecords(); }
    TUndoJoinScope(const TUndoJoinScope &) = delete;
    TUndoJoinScope &operator=(const TUndoJoinScope &) = delete;

private:
    TEditor &Owner;
};
