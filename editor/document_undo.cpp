// The document's undo and redo lists: records added under the limit, taken
// back newest first, and line records moved between the text and a record.
// Which record goes where, and what an undo does to the cursor, the block and
// the screen, is the editor's part.
#include "editor/document_state.h"

#include <algorithm>
#include <climits>
#include <vector>

void TDocumentState::SetUndoLimit(int32_t N)
{
    Limit = N;
    if (N < 0)
        return;
    while (int32_t(Undos.size()) > N)
        Undos.pop_front();
    while (int32_t(Redos.size()) > N)
        Redos.pop_front();
}

std::unique_ptr<TUndo> TDocumentState::PushRecord(TUndoList &List, std::unique_ptr<TUndo> Record)
{
    List.push_back(std::move(Record));
    // With a limit of 0 nothing is kept; the lines in the record are already
    // out of the text, so dropping it frees nothing that is in use.
    if (Limit < 0 || int32_t(List.size()) <= Limit)
        return nullptr;
    std::unique_ptr<TUndo> dropped = std::move(List.front());
    List.pop_front();
    return dropped;
}

namespace {

// Folds Newer into Older, both final, when Newer's saved lines begin inside
// or right after the lines that Older's change left. Older then restores
// what both replaced: its own lines and those of Newer's that lay beyond
// its range. False (nothing changed) when they do not fit together.
bool foldUndoRecord(TUndo &Older, TUndo &Newer)
{
    if (!Older.LinesSaved || !Newer.LinesSaved || Older.LineAfter < 0 || Newer.LineAfter < 0)
        return false;
    // A range whose line after is 0 runs through the last line.
    constexpr int32_t toEnd = INT32_MAX / 4;
    const int32_t a = Older.LineBefore + 1;
    const int32_t e1 = Older.LineAfter > 0 ? Older.LineAfter : toEnd;
    const int32_t c = Newer.LineBefore + 1;
    const int32_t d = c + Newer.Count - 1;
    const int32_t e2 = Newer.LineAfter > 0 ? Newer.LineAfter : toEnd;
    if (c < a || c > e1 || e1 < a || e2 < c)
        return false;
    // Newer's copies of lines inside Older's range are Older's new lines:
    // Older holds what they were before.
    const int32_t covered = std::clamp(std::min(d, e1 - 1) - c + 1, 0, Newer.Count);
    PLine keep = Newer.FirstCopy;
    for (int32_t k = 0; k < covered && keep; ++k)
        keep = keep->Next;
    if (keep) {
        PLine dropLast = keep->Prev;
        keep->Prev = Older.LastCopy;
        if (Older.LastCopy)
            Older.LastCopy->Next = keep;
        else
            Older.FirstCopy = keep;
        Older.LastCopy = Newer.LastCopy;
        Older.Count += Newer.Count - covered;
        if (dropLast)
            dropLast->Next = nullptr;
        else
            Newer.FirstCopy = nullptr;
        Newer.LastCopy = dropLast;
        Newer.Count = covered;
    }
    // Lines after Newer's old range moved by what its change added.
    Older.LineAfter = Older.LineAfter == 0 || Newer.LineAfter == 0 ? 0 : std::max(e2, e1 + (e2 - d - 1));
    return true;
}

} // namespace

bool TDocumentState::FoldNewestUndo(const TUndo *Older)
{
    // No record to fold into (a join that pushed at most one): the common case.
    if (!Older)
        return false;
    if (Undos.size() < 2 || Undos[Undos.size() - 2].get() != Older
        || !foldUndoRecord(*Undos[Undos.size() - 2], *Undos.back()))
        return false;
    Undos.pop_back();
    return true;
}

std::unique_ptr<TUndo> TDocumentState::TakeNewest(TUndoList &List)
{
    std::unique_ptr<TUndo> r = std::move(List.back());
    List.pop_back();
    return r;
}

void TDocumentState::SetNewestUndoGroup(TUndoGroup Group)
{
    if (!Undos.empty())
        Undos.back()->Group = Group;
}

void TDocumentState::SetNewestUndoLineAfter(int32_t N)
{
    if (!Undos.empty())
        Undos.back()->LineAfter = N;
}

void TDocumentState::WidenNewestUndo(int32_t Added)
{
    if (!Undos.empty() && Undos.back()->LinesSaved && Undos.back()->LineAfter > 0)
        Undos.back()->LineAfter += Added;
}

void TDocumentState::MarkSavePoint()
{
    for (auto &r : Undos)
        r->Modified = true;
    for (auto &r : Redos)
        r->Modified = true;
}

int32_t TDocumentState::CopyLinesInto(TUndo &R, PLine A, PLine B) const
{
    PLine last = nullptr;
    int32_t count = 0;
    for (PLine l = A; l; l = l->Next) {
        auto *copy = new TLine;
        copy->Text = l->Text;
        copy->Flags = CopiedLineFlags(l->Flags) | lfDetached;
        copy->Prev = last;
        if (last)
            last->Next = copy;
        else
            R.FirstCopy = copy;
        last = copy;
        ++count;
        if (l == B)
            break;
    }
    R.LastCopy = last;
    R.Count = count;
    return count;
}

namespace {

// Lines that leave for a record keep only the flags a copy keeps; answers
// how many they are.
int32_t markLeft(PLine First)
{
    int32_t count = 0;
    for (PLine l = First; l; l = l->Next) {
        l->Flags = CopiedLineFlags(l->Flags) | lfDetached;
        ResetHiddenChars(l);
        ++count;
    }
    return count;
}

} // namespace

int32_t TDocumentState::MoveLinesInto(TUndo &R, PLine A, PLine B)
{
    DetachLines(A, B);
    R.Count = markLeft(A);
    R.FirstCopy = A;
    R.LastCopy = B;
    return R.Count;
}

namespace {

// Markers belong to places in the text, not to line copies: a marker on a
// replaced line (OldFirst, OldCount lines) moves to the line that takes its
// place among the new ones.
void transferMarkers(PLine OldFirst, int32_t OldCount, PLine NewFirst, int32_t NewCount)
{
    PLine oldLast = OldFirst;
    for (int32_t i = 1; oldLast && i < OldCount; ++i)
        oldLast = oldLast->Next;
    PLine outside = oldLast && oldLast->Next ? oldLast->Next : (OldFirst ? OldFirst->Prev : nullptr);
    std::vector<PLine> fresh;
    fresh.reserve(size_t(NewCount));
    for (PLine l = NewFirst; l && int32_t(fresh.size()) < NewCount; l = l->Next)
        fresh.push_back(l);
    int32_t i = 0;
    for (PLine l = OldFirst; l && i < OldCount; l = l->Next, ++i) {
        const uint32_t marker = l->Flags & lfMarkerMask;
        if (!marker)
            continue;
        PLine target = fresh.empty() ? nullptr : fresh[size_t(std::min<int32_t>(i, NewCount - 1))];
        if (!target)
            target = outside; // no line takes the place: a neighbour keeps the marker
        if (target)
            target->Flags = (target->Flags & ~lfMarkerMask) | marker;
    }
}

} // namespace

TDocumentState::TLinesSwapped TDocumentState::SwapLinesWith(TUndo &R, TUndo &Into)
{
    TLinesSwapped swap;
    swap.Before = R.LineBefore >= 1 ? LineByNumber(std::min(R.LineBefore, LineCount())) : nullptr;
    swap.After = (R.LineAfter >= 1 && R.LineAfter <= LineCount()) ? LineByNumber(R.LineAfter) : nullptr;
    if (R.LineAfter <= R.LineBefore)
        swap.After = nullptr; // a record that no longer fits: the range runs to the end

    // New lines go in first, so the list is never empty in between.
    const int32_t newCount = R.Count;
    PLine newFirst = R.FirstCopy;
    PLine newLast = R.LastCopy;
    R.ReleaseLines();
    if (newFirst)
        AttachLines(swap.Before, newFirst, newLast, newCount);

    PLine oldFirst = newLast ? PLine(newLast->Next) : (swap.Before ? PLine(swap.Before->Next) : FirstLine());
    PLine oldLast = swap.After ? PLine(swap.After->Prev) : LastLine();
    const bool haveOld = oldFirst && oldFirst != swap.After;
    int32_t freshCount = newCount;
    if (haveOld && !newFirst && oldFirst == FirstLine() && oldLast == LastLine()) {
        // Never leave the text without a line.
        auto *blank = new TLine;
        AttachLines(swap.Before, blank, blank, 1);
        newFirst = newLast = blank;
        freshCount = 1;
    }
    int32_t oldCount = 0;
    if (haveOld) {
        oldCount = LineRangeCount(oldFirst, oldLast);
        transferMarkers(oldFirst, oldCount, newFirst, newFirst ? freshCount : 0);
        DetachLines(oldFirst, oldLast);
        markLeft(oldFirst);
        Into.FirstCopy = oldFirst;
        Into.LastCopy = oldLast;
        swap.Removed = true;
    }
    Into.Count = oldCount;
    if (newFirst) {
        swap.First = newFirst;
        swap.Last = newLast;
    }
    return swap;
}
