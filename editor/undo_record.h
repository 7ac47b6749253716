// One undoable step: the lines a change replaced, with the cursor, block and
// modified flag as they were before it.
#pragma once

#include "editor/line.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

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

// How the lines of the whole text broke before a step that laid them out
// anew without changing the text they read as (a rewrap at a new margin).
// Such a step keeps this instead of copies of the lines: a few bytes a line,
// read back by the layer that lays lines out (TEditor::LayOutLinesAs).
struct TLineLayout {
    // One entry a line, first line first, packed by the layer that made it.
    std::vector<uint32_t> Lines;
    // The text the lines read as, that the entries cut up again: its length
    // and a hash of it. The layout fits only that text.
    uint64_t StreamLength = 0;
    uint64_t StreamHash = 0;

    bool SameStream(const TLineLayout &Other) const
    {
        return StreamLength == Other.StreamLength && StreamHash == Other.StreamHash;
    }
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
    // Instead of saved lines: the whole text's lines as they broke before a
    // step that only laid them out anew (LinesSaved is false then).
    std::unique_ptr<TLineLayout> Layout;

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
