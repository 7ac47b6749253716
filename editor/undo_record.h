// One undoable step: the lines a change replaced, with the cursor, block and
// modified flag as they were before it.
#pragma once

#include "editor/line.h"

#include <cstdint>
#include <deque>
#include <memory>

enum TUndoGroup : int32_t {
    ugNoGroup = 0,
    ugGroup = 1,          // undo together with the record before this one
    ugCursorMove = 2,
    ugInsertChar = 3,
    ugOverwriteChar = 4,
    ugDeleteChar = 5,
    ugBackspaceChar = 6,
    ugDeleteActLine = 7,
    ugDeleteRightWord = 8,
    ugBlockLeft = 9,
    ugBlockRight = 10,
    ugBreakLine = 11,
    ugEnter = 12,
    ugTabulator = 13,
    ugInsertLine = 14,
    ugDeleteLine = 15,
    ugReplaceLine = 16,
};

struct TUndo {
    bool LinesSaved = false;
    TUndoGroup Group = ugNoGroup;
    bool Modified = false;
    // The block before the step, with line numbers (0 = no such line).
    int32_t BlockBeginLine = 0;
    int32_t BlockBeginCol = 0;
    int32_t BlockEndLine = 0;
    int32_t BlockEndCol = 0;
    TEditorPos Cursor;
    // The saved range sits between these two lines: LineBefore is 0 when the
    // range starts the text, LineAfter is 0 (or past the end) when it ends it.
    int32_t LineBefore = 0;
    int32_t LineAfter = 0;
    // Saved line records, linked through Next; owned by the record.
    PLine FirstCopy = nullptr;
    PLine LastCopy = nullptr;
    int32_t Count = 0;

    TUndo() = default;
    TUndo(const TUndo &) = delete;
    TUndo &operator=(const TUndo &) = delete;
    ~TUndo();

    // Hands the saved lines to the caller; the record no longer owns them.
    PLine ReleaseLines();
};
using PUndo = TUndo *;

// Oldest record first, newest last.
using TUndoList = std::deque<std::unique_ptr<TUndo>>;

// Which of a document's two lists: an undo takes its record from the undo
// list and leaves the way back on the redo list, a redo the other way round.
enum TUndoSide : uint8_t { usUndo, usRedo };

// Releases the record and the lines it still owns.
void FreeUndoRecord(TUndo *Record);
