// One undoable step: the lines a change replaced, with the cursor, block and
// modified flag as they were before it.
#pragma once

#include "editor/line.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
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

    // Where the lines broke as the layer's own wrap of the text at Wrap
    // breaks it (the margins and settings it took, as the layer keeps them),
    // but for a few runs of lines (an edit's paragraph), the step keeps only
    // those runs: Lines then holds their entries, run after run. Taking the
    // step back wraps the text at Wrap again and puts the runs in. So a
    // rewrap after an edit costs the step what the edit changed, not the
    // whole text.
    struct TWrapAt {
        int32_t WindowMargin = 0;
        int32_t WrapMargin = 0;
        bool Unwrapped = false;
        bool ExpandTabs = false;
        unsigned char Indent = 0;
        bool operator==(const TWrapAt &) const = default;
    };
    // A run: Count lines of the wrap from its line From on (0-based) are
    // Entries lines of Lines instead.
    struct TRun {
        uint32_t From = 0;
        uint32_t Count = 0;
        uint32_t Entries = 0;
    };
    std::optional<TWrapAt> Wrap;
    std::vector<TRun> Runs;
    // The whole layout the runs and the wrap make: its number of lines and
    // a hash of their entries, to be sure the wrap comes out as it did.
    uint64_t EntryCount = 0;
    uint64_t EntriesHash = 0;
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
