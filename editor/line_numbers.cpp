// Line numbers: the list has no index, so a number is found by walking. The
// walk starts at whichever is nearest of the first line, the last line and
// the document's remembered numbered line, which follows the last lookup.
// Edits happen where the user is, so the remembered line is nearly always a
// few steps away and a lookup costs the same in a long text as in a short one.
#include "editor/line_numbers.h"

#include "editor/editor.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How far the upkeep looks for the remembered line before it gives it up.
constexpr int32_t UpkeepReach = 64;

void forget(TDocumentState &d)
{
    d.NumberedLine = nullptr;
    d.NumberedLineNo = 0;
}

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

// The far lines move by Delta when they stand below the change, whose line
// above has the number BeforeNo (-1 when that number is not known: then only
// a far line next to the change can be placed). A far line that left the
// text, or that cannot be placed, is dropped.
void shiftFarLines(TDocumentState &d, PLine Before, PLine After, int32_t BeforeNo, int32_t Delta)
{
    for (TDocumentState::TFarLine &far : d.FarLines) {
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

void rememberFar(const TDocumentState &d, PLine L, int32_t N)
{
    for (TDocumentState::TFarLine &far : d.FarLines) {
        if (far.Line == L) {
            far.No = N;
            return;
        }
    }
    d.FarLines[d.NextFarLine] = {L, N};
    d.NextFarLine = (d.NextFarLine + 1) % int(std::size(d.FarLines));
}

} // namespace

int32_t KnownLineNumber(const TDocumentState &d, PLine L)
{
    if (!L)
        return 0;
    if (L == d.FirstLine)
        return 1;
    if (L == d.LastLine)
        return d.LineCount;
    if (L == d.NumberedLine)
        return d.NumberedLineNo;
    for (const TDocumentState::TFarLine &far : d.FarLines) {
        if (far.Line == L)
            return far.No;
    }
    return 0;
}

void ForgetLineNumbers(TDocumentState &d)
{
    forget(d);
    for (TDocumentState::TFarLine &far : d.FarLines)
        far = {};
}

void NoteLinesAttached(TDocumentState &d, PLine Before, PLine After, int32_t Count)
{
    // The number of Before, found from the remembered line when it is near.
    int32_t beforeNo = Before ? -1 : 0;
    if (PLine known = d.NumberedLine) {
        int32_t steps = 0;
        const Side side = Before ? sideOf(known, Before, After, &steps) : Side::Below;
        if (side == Side::Below) {
            if (Before)
                beforeNo = d.NumberedLineNo - steps - 1;
            d.NumberedLineNo += Count; // the new lines came in above it
        } else if (side == Side::Above) {
            beforeNo = d.NumberedLineNo + steps;
        } else {
            forget(d);
        }
    }
    shiftFarLines(d, Before, After, beforeNo, Count);
}

void NoteLinesDetached(TDocumentState &d, PLine Before, PLine After, PLine First, int32_t Count)
{
    int32_t beforeNo = Before ? -1 : 0;
    PLine known = d.NumberedLine;
    if (known && (known->Flags & lfDetached)) {
        // It left with the chain: its neighbour above takes over.
        int32_t index = 0;
        PLine l = First;
        while (l && l != known) {
            l = l->Next;
            ++index;
        }
        const int32_t firstNo = d.NumberedLineNo - index;
        if (!l || firstNo < 1) {
            forget(d);
        } else if (Before) {
            d.NumberedLine = Before;
            d.NumberedLineNo = firstNo - 1;
            beforeNo = firstNo - 1;
        } else if (After) {
            d.NumberedLine = After;
            d.NumberedLineNo = firstNo;
        } else {
            forget(d);
        }
    } else if (known) {
        int32_t steps = 0;
        const Side side = Before ? sideOf(known, Before, After, &steps) : Side::Below;
        if (side == Side::Below) {
            if (Before)
                beforeNo = d.NumberedLineNo - steps - Count - 1;
            d.NumberedLineNo -= Count;
        } else if (side == Side::Above) {
            beforeNo = d.NumberedLineNo + steps;
        } else {
            forget(d);
        }
    }
    shiftFarLines(d, Before, After, beforeNo, -Count);
}

PLine TEditor::LineByNumber(int32_t N) const
{
    const TDocumentState &d = Doc();
    if (N < 1 || N > d.LineCount)
        return nullptr;
    // The ends cost nothing to find; they do not take the remembered line
    // away from where the user is (a block over the whole text is looked up
    // by its ends for every undo step).
    if (N == 1)
        return d.FirstLine;
    if (N == d.LineCount)
        return d.LastLine;
    for (const TDocumentState::TFarLine &far : d.FarLines) {
        if (far.Line && far.No == N)
            return far.Line;
    }
    PLine from = d.FirstLine;
    int32_t fromNo = 1;
    if (d.LineCount - N < N - fromNo) {
        from = d.LastLine;
        fromNo = d.LineCount;
    }
    if (d.NumberedLine && std::abs(N - d.NumberedLineNo) < std::abs(N - fromNo)) {
        from = d.NumberedLine;
        fromNo = d.NumberedLineNo;
    }
    PLine l = from;
    for (; fromNo < N; ++fromNo)
        l = l->Next;
    for (; fromNo > N; --fromNo)
        l = l->Prev;
    d.NumberedLine = l;
    d.NumberedLineNo = N;
    return l;
}

int32_t TEditor::NumberOfLine(PLine L) const
{
    const TDocumentState &d = Doc();
    if (!L || (L->Flags & lfDetached))
        return 0;
    if (const int32_t known = KnownLineNumber(d, L))
        return known;
    // Walk from both ends and from both sides of the remembered line at once:
    // the first walker to meet L has taken the shortest way.
    PLine fromFirst = d.FirstLine, fromLast = d.LastLine;
    PLine up = d.NumberedLine, down = d.NumberedLine;
    const int32_t known = d.NumberedLineNo;
    for (int32_t i = 1; fromFirst || fromLast || up || down; ++i) {
        fromFirst = fromFirst ? fromFirst->Next : nullptr;
        fromLast = fromLast ? fromLast->Prev : nullptr;
        up = up ? up->Prev : nullptr;
        down = down ? down->Next : nullptr;
        int32_t n = 0;
        if (fromFirst == L)
            n = 1 + i;
        else if (fromLast == L)
            n = d.LineCount - i;
        else if (up == L)
            n = known - i;
        else if (down == L)
            n = known + i;
        if (n > 0) {
            // Found from an end, far from the remembered line: that one stays
            // where the user works, and this one is kept as a far line.
            if (d.NumberedLine && (L == fromFirst || L == fromLast) && i > UpkeepReach) {
                rememberFar(d, L, n);
            } else {
                d.NumberedLine = L;
                d.NumberedLineNo = n;
            }
            return n;
        }
        // Between them the walkers from the ends have seen every line.
        if (i > d.LineCount)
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

void NoteChangeFrom(TDocumentState &d, int32_t FromLine)
{
    FromLine = std::max(FromLine, 1);
    // Nobody kept a serial since the last change, which reached as high:
    // this one tells nobody anything more.
    if (!d.SerialTaken && !d.ChangeFloors.empty() && d.ChangeFloors.back().FromLine <= FromLine &&
        d.ChangeFloors.back().Serial == d.ChangeSerial)
        return;
    d.SerialTaken = false;
    ++d.ChangeSerial;
    while (!d.ChangeFloors.empty() && d.ChangeFloors.back().FromLine >= FromLine)
        d.ChangeFloors.pop_back();
    d.ChangeFloors.push_back({d.ChangeSerial, FromLine});
    if (d.ChangeFloors.size() > MaxChangeFloors) {
        d.ForgottenSerial = d.ChangeFloors.front().Serial;
        d.ChangeFloors.pop_front();
    }
}

void NoteLineChanged(TDocumentState &d, PLine L, int32_t Below)
{
    if (d.WholeTextChanging)
        return;
    // Records outside the list (undo copies, lines being built) change
    // nothing any walk has seen.
    if (!L || (L->Flags & lfDetached))
        return;
    if (!d.SerialTaken && !d.ChangeFloors.empty() && d.ChangeFloors.back().FromLine == 1 &&
        d.ChangeFloors.back().Serial == d.ChangeSerial)
        return; // as in NoteChangeFrom, whatever line L is
    // Lines built one after another far from any known number (a load, a
    // rewrap) would each look in vain: after a miss, most changes count as
    // line 1 at once, and only every so often one looks again.
    if (d.NumberMisses % UpkeepReach != 0) {
        ++d.NumberMisses;
        NoteChangeFrom(d, 1);
        return;
    }
    // Up and down in step: a line just above the last one (Enter at the end
    // of the text) finds its number below it at once.
    PLine up = L, down = L->Next;
    for (int32_t steps = 0; (up || down) && steps <= UpkeepReach; ++steps) {
        if (const int32_t known = KnownLineNumber(d, up)) {
            d.NumberMisses = 0;
            NoteChangeFrom(d, known + steps + Below);
            return;
        }
        if (const int32_t known = KnownLineNumber(d, down)) {
            d.NumberMisses = 0;
            NoteChangeFrom(d, known - steps - 1 + Below);
            return;
        }
        if (up && !up->Prev)
            return;
        up = up ? up->Prev : nullptr;
        down = down ? down->Next : nullptr;
    }
    ++d.NumberMisses;
    NoteChangeFrom(d, 1);
}

uint64_t ChangeSerialOf(const TDocumentState &d)
{
    d.SerialTaken = true;
    return d.ChangeSerial;
}

bool ChangedAbove(const TDocumentState &d, uint64_t Serial, int32_t Count)
{
    if (Serial > d.ChangeSerial || Serial < d.ForgottenSerial)
        return true;
    const auto later = std::upper_bound(d.ChangeFloors.begin(), d.ChangeFloors.end(), Serial,
                                        [](uint64_t S, const TDocumentState::TChangeFloor &F) { return S < F.Serial; });
    return later != d.ChangeFloors.end() && later->FromLine <= Count;
}

TWholeTextChange::TWholeTextChange(TDocumentState &d)
    : doc(d)
{
    NoteChangeFrom(doc, 1);
    ++doc.WholeTextChanging;
}

TWholeTextChange::~TWholeTextChange()
{
    --doc.WholeTextChanging;
    NoteChangeFrom(doc, 1);
}
