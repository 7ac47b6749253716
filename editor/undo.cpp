// Undo and redo: records of replaced lines, swapped back into the text.
#include "editor/editor.h"

#include <algorithm>

void TEditor::FillRecordState(TUndo &R) const
{
    const TDocumentState &d = Doc();
    R.Modified = d.Modified;
    const TICB &block = d.Block();
    R.BlockBeginLine = block.Begin.Line ? NumberOfLineNearCursor(block.Begin.Line) : 0;
    R.BlockBeginCol = block.Begin.Col;
    R.BlockEndLine = block.End.Line ? NumberOfLineNearCursor(block.End.Line) : 0;
    R.BlockEndCol = block.End.Col;
    R.Cursor = CursorPos();
}

void TEditor::PushCursorUndo(TUndoSide Side)
{
    auto record = std::make_unique<TUndo>();
    FillRecordState(*record);
    record->LinesSaved = false;
    record->Group = ugCursorMove;
    PushUndoRecord(std::move(record), Side);
}

int32_t TEditor::SaveLinesForUndo(PLine A, PLine B)
{
    FlushWorkLine();
    auto record = NewUndoRecord();
    const int32_t count = Doc().CopyLinesInto(*record, A, B);
    const int32_t first = A ? NumberOfLineNearCursor(A) : 0;
    record->LineBefore = first > 0 ? first - 1 : 0;
    record->LineAfter = first + count;
    PushUndoRecord(std::move(record));
    return count;
}

std::unique_ptr<TUndo> TEditor::NewUndoRecord() const
{
    auto record = std::make_unique<TUndo>();
    FillRecordState(*record);
    record->LinesSaved = true;
    return record;
}

std::unique_ptr<TUndo> TEditor::NewLayoutUndoRecord() const
{
    auto record = std::make_unique<TUndo>();
    FillRecordState(*record);
    return record;
}

int32_t TEditor::TakeRemovedLines(TUndo &Record, PLine A, PLine B)
{
    int32_t count = 0;
    if (A && B && LineRangeCount(A, B) > 0) {
        Record.LineBefore = NumberOfLineNearCursor(A) - 1;
        count = Doc().MoveLinesInto(Record, A, B);
        Positions().LinesRemoved();
    } else {
        Record.LineBefore = B ? NumberOfLineNearCursor(B) : 0;
        Record.Count = 0;
    }
    return count;
}

int32_t TEditor::SaveRemovedLinesForUndo(PLine A, PLine B)
{
    FlushWorkLine();
    auto record = NewUndoRecord();
    const int32_t count = TakeRemovedLines(*record, A, B);
    PushUndoRecord(std::move(record));
    return count;
}


void TEditor::BeginJoiningUndoRecords()
{
    if (UndoJoinDepth++ == 0)
        UndoJoinHead = nullptr;
}

void TEditor::EndJoiningUndoRecords()
{
    if (UndoJoinDepth <= 0 || --UndoJoinDepth > 0)
        return;
    Doc().FoldNewestUndo(UndoJoinHead);
    UndoJoinHead = nullptr;
}

void TEditor::PushUndoRecord(std::unique_ptr<TUndo> Record, TUndoSide Side)
{
    if (UndoJoinDepth > 0 && Side == usUndo) {
        // The newest record is final now that another comes.
        const TUndoList &list = UndoList();
        if (!Doc().FoldNewestUndo(UndoJoinHead) && !list.empty() && UndoJoinHead
            && list.back().get() != UndoJoinHead)
            UndoJoinHead = list.back().get();
    }
    const bool inGroup = UndoGroupDepth > 0 && Side == usUndo;
    if (MultiStep || ReformatGroup || (inGroup && UndoGroupHasRecord))
        Record->Group = ugGroup;
    if (inGroup)
        UndoGroupHasRecord = true;
    const TUndo *pushed = Record.get();
    const std::unique_ptr<TUndo> dropped = Doc().PushRecord(Side, std::move(Record));
    if (UndoJoinDepth > 0 && Side == usUndo && !UndoJoinHead)
        UndoJoinHead = pushed;
    if (dropped && dropped.get() == UndoJoinHead)
        UndoJoinHead = nullptr;
}

void TEditor::SetUndoTag(TUndoGroup Tag)
{
    // Inside a multi-step command the group tag holds the steps together; a
    // record that belongs to the one before it keeps that tag for good, or a
    // tag set after the command would cut the command in two.
    if (MultiStep || ReformatGroup)
        return;
    if (!UndoList().empty() && UndoList().back()->Group != ugGroup)
        Doc().SetNewestUndoGroup(Tag);
}

TUndoGroup TEditor::UndoTag() const
{
    return UndoList().empty() ? ugNoGroup : UndoList().back()->Group;
}

void TEditor::SetUndoLimit(int32_t N)
{
    Doc().SetUndoLimit(N);
    StatusChanged();
}

void TEditor::ClearRedoList() { Doc().ClearRedo(); }

void TEditor::MarkSavePoint() { Doc().MarkSavePoint(); }

void TEditor::RestoreBlockFromRecord(const TUndo &R)
{
    Doc().SetBlockBegin(TLineX{LineByNumber(R.BlockBeginLine), R.BlockBeginCol});
    Doc().SetBlockEnd(TLineX{LineByNumber(R.BlockEndLine), R.BlockEndCol});
}

namespace {

bool bothEnds(const TICB &B) { return B.Begin.Line && B.End.Line; }

bool inChain(PLine L, PLine First, PLine Last)
{
    for (PLine l = First; l; l = l->Next) {
        if (l == L)
            return true;
        if (l == Last)
            break;
    }
    return false;
}

} // namespace

// After a swap of lines the flags are right for the block as it was (Before)
// on every line that stayed, and the new lines (NewFirst..NewLast) carry none.
// When each block end either stayed on its line or left with the old lines
// and came back on one of the new ones, every line that stayed keeps its place
// relative to the block, so only the new lines need their flags: an undo of
// typing inside a block over the whole text costs the lines it swaps, not the
// block. Any other change of the block ends is set the long way.
void TEditor::BlockFlagsAfterSwap(const TICB &Before, PLine NewFirst, PLine NewLast)
{
    const TICB &after = Block();
    auto sameEnd = [&](PLine was, PLine now) {
        if (was == now)
            return true;
        return was && now && (was->Flags & lfDetached) && NewFirst && inChain(now, NewFirst, NewLast);
    };
    const bool flagsBefore = bothEnds(Before);
    if (flagsBefore == bothEnds(after)
        && (!flagsBefore || (sameEnd(Before.Begin.Line, after.Begin.Line) && sameEnd(Before.End.Line, after.End.Line)))) {
        if (NewFirst)
            RepairBlockFlags(NewFirst, NewLast);
        return;
    }
    if (flagsBefore && !(Before.Begin.Line->Flags & lfDetached) && !(Before.End.Line->Flags & lfDetached)) {
        for (PLine l = Before.Begin.Line; l; l = l->Next) {
            l->Flags &= ~lfInBlock;
            if (l == Before.End.Line)
                break;
        }
    } else if (flagsBefore) {
        // An end left with the old lines: where the flags began or ended is
        // gone, so all of them go.
        for (PLine l = Doc().FirstLine(); l; l = l->Next)
            l->Flags &= ~lfInBlock;
    }
    SetBlockFlags();
}

bool TEditor::UndoStep(TUndoSide From)
{
    const TUndoSide to = From == usUndo ? usRedo : usUndo;
    TDocumentState &d = Doc();
    std::unique_ptr<TUndo> r = d.TakeNewest(From);
    TICB blockBefore = d.Block();
    PLine attachedFirst = nullptr;
    PLine attachedLast = nullptr;

    if (r->LinesSaved) {
        auto redo = NewUndoRecord();
        redo->LineBefore = r->LineBefore;
        // The block is restored from the record below; its ends may lie in
        // the lines that are about to leave.
        d.UnsetBlockEnds();
        const TDocumentState::TLinesSwapped swap = d.SwapLinesWith(*r, *redo);
        if (swap.Removed)
            Positions().LinesRemoved();
        attachedFirst = swap.First;
        attachedLast = swap.Last;
        LinesReplaced(swap.Before, swap.After);
        redo->LineAfter = swap.After ? NumberOfLine(swap.After) : 0;
        PushUndoRecord(std::move(redo), to);
    } else if (r->Layout) {
        auto back = NewLayoutUndoRecord();
        // The relayout keeps the places in the text, not the lists: they
        // stay as they are around it.
        TDocumentState::THistory history = d.SetWholeHistoryAside();
        const bool laidOut = LayOutLinesAs(*r->Layout, back->Layout);
        d.PutWholeHistoryBack(std::move(history));
        if (!laidOut) {
            // The text does not read as the step left it: neither this step
            // nor any before it would find its lines again.
            d.ClearUndoHistory();
            StatusChanged();
            return false;
        }
        // The lines the block stood on may be gone: it is taken as it is now.
        blockBefore = d.Block();
        PushUndoRecord(std::move(back), to);
    } else {
        PushCursorUndo(to);
    }

    RestoreBlockFromRecord(*r);
    BlockFlagsAfterSwap(blockBefore, attachedFirst, attachedLast);
    SetModified(r->Modified);
    TEditorPos pos = r->Cursor;
    pos.Line = std::clamp(pos.Line, 1, d.LineCount());
    pos.Col = std::clamp(pos.Col, 1, MaxLineLength);
    // The cursor line may have moved: find it again by number.
    CursorLineNo = std::clamp(CursorLineNo, 1, d.LineCount());
    CursorLine = LineByNumber(CursorLineNo);
    SetCursorPos(pos);
    return true;
}

namespace {

// The newest record of List belongs to the one before it: one undo or redo
// took both, and the way back takes both again.
void joinNewest(const TUndoList &List)
{
    if (!List.empty())
        List.back()->Group = ugGroup;
}

} // namespace

void TEditor::Undo()
{
    if (IsReadOnly())
        return;
    if (UndoList().empty()) {
        StatusChanged();
        return;
    }
    FlushWorkLine();
    const bool groups = HasOption(eoUndoGroups);
    // What one undo takes back, one redo does again.
    for (bool joined = false;; joined = true) {
        AutoSaveTick();
        const TUndoGroup g = UndoList().back()->Group;
        if (!UndoStep(usUndo))
            break;
        if (joined)
            joinNewest(RedoList());
        if (UndoList().empty())
            break;
        if (g == ugGroup)
            continue;
        if (groups && g != ugNoGroup && UndoList().back()->Group == g)
            continue;
        break;
    }
    InvalidateRows(0, 0);
    UpdateAllScrollBars();
}

void TEditor::Redo()
{
    if (IsReadOnly())
        return;
    if (RedoList().empty()) {
        StatusChanged();
        return;
    }
    FlushWorkLine();
    // All that one undo took back, and the way back is one undo again.
    for (bool joined = false;; joined = true) {
        AutoSaveTick();
        const TUndoGroup g = RedoList().back()->Group;
        if (!UndoStep(usRedo))
            break;
        if (joined)
            joinNewest(UndoList());
        if (RedoList().empty() || g != ugGroup)
            break;
    }
    InvalidateRows(0, 0);
    UpdateAllScrollBars();
}
