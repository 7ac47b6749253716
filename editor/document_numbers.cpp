// Line numbers: the list has no index, so a number is found by walking. The
// walk starts at whichever is nearest of the first line, the last line and
// the document's remembered numbered line, which follows the last lookup.
// Edits happen where the user is, so the remembered line is nearly always a
// few steps away and a lookup costs the same in a long text as in a short one.
#include "editor/document_state.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far the upkeep looks for the remembered line before it gives it up.
constexpr int32_t UpkeepReach = 64;

enum class Side { Above, Below, Unknown };

// Where Known stands next to a change between Before and After: at or above
// Before, at or below After, or out of reach. Both ways are walked in step,
// so a line right next to the change costs a step or two. Steps tells how
// far from Before (above) or After (below) it stands.
Side sideOf(PLine Known, PLine Before, PLine After, int32_t *Steps = nullptr)
{
    PLine up = Before, down = After;
    for (int32_t i = 0; (up || down) && i <= UpkeepReach; ++i) {
        if (Steps)
            *Steps = i;
        if (up == Known)
            return Side::Above;
        if (down == Known)
            return Side::Below;
        up = up ? up->Prev : nullptr;
        down = down ? down->Next : nullptr;
    }
    return Side::Unknown;
}

} // namespace

// The far lines move by Delta when they stand below the change, whose line
// above has the number BeforeNo (-1 when that number is not known: then only
// a far line next to the change can be placed). A far line that left the
// text, or that cannot be placed, is dropped.
void TDocumentState::ShiftFarLines(PLine Before, PLine After, int32_t BeforeNo, int32_t Delta)
{
    for (TFarLine &far : Far) {
        if (!far.Line)
            continue;
        bool below = false;
        if (far.Line->Flags & lfDetached) {
            far = {};
            continue;
        }
        if (BeforeNo >= 0) {
            below = far.No > BeforeNo;
        } else {
            const Side side = sideOf(far.Line, Before, After);
            if (side == Side::Unknown) {
                far = {};
                continue;
            }
            below = side == Side::Below;
        }
        if (below)
            far.No += Delta;
    }
}

void TDocumentState::RememberFar(PLine L, int32_t N) const
{
    for (TFarLine &far : Far) {
        if (far.Line == L) {
            far.No = N;
            return;
        }
    }
    Far[NextFar] = {L, N};
    NextFar = (NextFar + 1) % int(Far.size());
}

int32_t TDocumentState::KnownLineNumber(PLine L) const
{
    if (!L)
        return 0;
    if (L == FirstRecord)
        return 1;
    if (L == LastRecord)
        return RecordCount;
    if (L == Numbered.Line)
        return Numbered.No;
    for (const TFarLine &far : Far) {
        if (far.Line == L)
            return far.No;
    }
    return 0;
}

void TDocumentState::ForgetLineNumbers()
{
    Numbered = {};
    for (TFarLine &far : Far)
        far = {};
}

void TDocumentState::NoteLinesAttached(PLine Before, PLine After, int32_t Count)
{
    // The number of Before, found from the remembered line when it is near.
    int32_t beforeNo = Before ? -1 : 0;
    if (PLine known = Numbered.Line) {
        int32_t steps = 0;
        const Side side = Before ? sideOf(known, Before, After, &steps) : Side::Below;
        if (side == Side::Below) {
            if (Before)
                beforeNo = Numbered.No - steps - 1;
            Numbered.No += Count; // the new lines came in above it
        } else if (side == Side::Above) {
            beforeNo = Numbered.No + steps;
        } else {
            Numbered = {};
        }
    }
    ShiftFarLines(Before, After, beforeNo, Count);
}

void TDocumentState::NoteLinesDetached(PLine Before, PLine After, PLine First, int32_t Count)
{
    int32_t beforeNo = Before ? -1 : 0;
    PLine known = Numbered.Line;
    if (known && (known->Flags & lfDetached)) {
        // It left with the chain: its neighbour above takes over.
        int32_t index = 0;
        PLine l = First;
        while (l && l != known) {
            l = l->Next;
            ++index;
        }
        const int32_t firstNo = Numbered.No - index;
        if (!l || firstNo < 1) {
            Numbered = {};
        } else if (Before) {
            Numbered.Line = Before;
            Numbered.No = firstNo - 1;
            beforeNo = firstNo - 1;
        } else if (After) {
            Numbered.Line = After;
            Numbered.No = firstNo;
        } else {
            Numbered = {};
        }
    } else if (known) {
        int32_t steps = 0;
        const Side side = Before ? sideOf(known, Before, After, &steps) : Side::Below;
        if (side == Side::Below) {
            if (Before)
                beforeNo = Numbered.No - steps - Count - 1;
            Numbered.No -= Count;
        } else if (side == Side::Above) {
            beforeNo = Numbered.No + steps;
        } else {
            Numbered = {};
        }
    }
    ShiftFarLines(Before, After, beforeNo, -Count);
}

PLine TDocumentState::LineByNumber(int32_t N) const
{
    if (N < 1 || N > RecordCount)
        return nullptr;
    // The ends cost nothing to find; they do not take the remembered line
    // away from where the user is (a block over the whole text is looked up
    // by its ends for every undo step).
    if (N == 1)
        return FirstRecord;
    if (N == RecordCount)
        return LastRecord;
    for (const TFarLine &far : Far) {
        if (far.Line && far.No == N)
            return far.Line;
    }
    PLine from = FirstRecord;
    int32_t fromNo = 1;
    if (RecordCount - N < N - fromNo) {
        from = LastRecord;
        fromNo = RecordCount;
    }
    if (Numbered.Line && std::abs(N - Numbered.No) < std::abs(N - fromNo)) {
        from = Numbered.Line;
        fromNo = Numbered.No;
    }
    PLine l = from;
    for (; fromNo < N; ++fromNo)
        l = l->Next;
    for (; fromNo > N; --fromNo)
        l = l->Prev;
    Numbered.Line = l;
    Numbered.No = N;
    return l;
}

int32_t TDocumentState::NumberOfLine(PLine L) const
{
    if (!L || (L->Flags & lfDetached))
        return 0;
    if (const int32_t known = KnownLineNumber(L))
        return known;
    // Walk from both ends and from both sides of the remembered line at once:
    // the first walker to meet L has taken the shortest way.
    PLine fromFirst = FirstRecord, fromLast = LastRecord;
    PLine up = Numbered.Line, down = Numbered.Line;
    const int32_t known = Numbered.No;
    for (int32_t i = 1; fromFirst || fromLast || up || down; ++i) {
        fromFirst = fromFirst ? fromFirst->Next : nullptr;
        fromLast = fromLast ? fromLast->Prev : nullptr;
        up = up ? up->Prev : nullptr;
        down = down ? down->Next : nullptr;
        int32_t n = 0;
        if (fromFirst == L)
            n = 1 + i;
        else if (fromLast == L)
            n = RecordCount - i;
        else if (up == L)
            n = known - i;
        else if (down == L)
            n = known + i;
        if (n > 0) {
            // Found from an end, far from the remembered line: that one stays
            // where the user works, and this one is kept as a far line.
            if (Numbered.Line && (L == fromFirst || L == fromLast) && i > UpkeepReach) {
                RememberFar(L, n);
            } else {
                Numbered.Line = L;
                Numbered.No = n;
            }
            return n;
        }
        // Between them the walkers from the ends have seen every line.
        if (i > RecordCount)
            break;
    }
    return 0;
}

// ---- Change floors ---------------------------------------------------------
// The floors form a staircase: a change that reaches higher than earlier ones
// makes them say nothing more, so they go, and the first floor after a serial
// is the highest line any later change reached.

namespace {

// How many floors are kept; older ones are forgotten (their walks start over).
constexpr std::size_t MaxChangeFloors = 4096;

} // namespace

void TDocumentState::NoteChangeFrom(int32_t FromLine)
{
    FromLine = std::max(FromLine, 1);
    // Nobody kept a serial since the last change, which reached as high:
    // this one tells nobody anything more.
    if (!SerialTaken && !ChangeFloors.empty() && ChangeFloors.back().FromLine <= FromLine &&
        ChangeFloors.back().Serial == ChangeSerial)
        return;
    SerialTaken = false;
    ++ChangeSerial;
    while (!ChangeFloors.empty() && ChangeFloors.back().FromLine >= FromLine)
        ChangeFloors.pop_back();
    ChangeFloors.push_back({ChangeSerial, FromLine});
    if (ChangeFloors.size() > MaxChangeFloors) {
        OldestSerial = ChangeFloors.front().Serial;
        ChangeFloors.pop_front();
    }
}

void TDocumentState::NoteLineChanged(PLine L, int32_t Below)
{
    // The reformat's step at a line looks at the line and the next one.
    if (L && !(L->Flags & lfDetached)) {
        UnsettleLine(L->Prev);
        UnsettleLine(L);
    }
    if (WholeTextChanging)
        return;
    // Records outside the list (undo copies, lines being built) change
    // nothing any walk has seen.
    if (!L || (L->Flags & lfDetached))
        return;
    if (!SerialTaken && !ChangeFloors.empty() && ChangeFloors.back().FromLine == 1 &&
        ChangeFloors.back().Serial == ChangeSerial)
        return; // as in NoteChangeFrom, whatever line L is
    // Lines built one after another far from any known number (a load, a
    // rewrap) would each look in vain: after a miss, most changes count as
    // line 1 at once, and only every so often one looks again.
    if (NumberMisses % UpkeepReach != 0) {
        ++NumberMisses;
        NoteChangeFrom(1);
        return;
    }
    // Up and down in step: a line just above the last one (Enter at the end
    // of the text) finds its number below it at once.
    PLine up = L, down = L->Next;
    for (int32_t steps = 0; (up || down) && steps <= UpkeepReach; ++steps) {
        if (const int32_t known = KnownLineNumber(up)) {
            NumberMisses = 0;
            NoteChangeFrom(known + steps + Below);
            return;
        }
        if (const int32_t known = KnownLineNumber(down)) {
            NumberMisses = 0;
            NoteChangeFrom(known - steps - 1 + Below);
            return;
        }
        if (up && !up->Prev)
            return;
        up = up ? up->Prev : nullptr;
        down = down ? down->Next : nullptr;
    }
    ++NumberMisses;
    NoteChangeFrom(1);
}

bool TDocumentState::ChangedAbove(uint64_t Serial, int32_t Count) const
{
    if (Serial > ChangeSerial || Serial < OldestSerial)
        return true;
    const auto later = std::upper_bound(ChangeFloors.begin(), ChangeFloors.end(), Serial,
                                        [](uint64_t S, const TChangeFloor &F) { return S < F.Serial; });
    return later != ChangeFloors.end() && later->FromLine <= Count;
}

TWholeTextChange::TWholeTextChange(TDocumentState &d)
    : doc(d)
{
    doc.NoteChangeFrom(1);
    doc.SettledRun = {};
    ++doc.WholeTextChanging;
}

TWholeTextChange::~TWholeTextChange()
{
    --doc.WholeTextChanging;
    doc.NoteChangeFrom(1);
    doc.SettledRun = {};
}
