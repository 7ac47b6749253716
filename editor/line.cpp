/*
 * Takes and returns line records through the line storage, and keeps each line's hidden
 * printer-control characters in a side table keyed by the record's address, so that a record
 * itself stays 16 bytes. The free functions walk the Next and Prev links to free chains, count
 * ranges, clear range flags and measure how scattered the texts lie in memory.
 */
#include "editor/line.h"

#include "editor/line_storage.h"

#include <unordered_map>

namespace {

std::unordered_map<const TLine *, THiddenCharList> &hiddenChars()
{
    // The table is allocated once and never destroyed, so TLine destructors that run during
    // program exit still find it.
    static auto *table = new std::unordered_map<const TLine *, THiddenCharList>;
    return *table;
}

} // namespace

void *TLine::operator new(std::size_t Size) { return AllocateLineRecord(Size); }

void TLine::operator delete(void *Record, std::size_t Size) { FreeLineRecord(Record, Size); }

TLine::~TLine()
{
    // Most lines have no hidden characters, so the erase is skipped while the table is empty.
    if (!hiddenChars().empty())
        hiddenChars().erase(this);
}

THiddenCharList *HiddenCharsOf(const TLine *L)
{
    auto &table = hiddenChars();
    if (table.empty())
        return nullptr;
    const auto it = table.find(L);
    return it == table.end() ? nullptr : &it->second;
}

// A line that has no entry yet gets an empty list, created on first use.
THiddenCharList &SetHiddenChars(TLine *L) { return hiddenChars()[L]; }

void ResetHiddenChars(TLine *L)
{
    if (!hiddenChars().empty())
        hiddenChars().erase(L);
}

void FreeLineChain(TLine *First)
{
    while (First) {
        TLine *next = First->Next;
        delete First;
        First = next;
    }
}

// The count includes both ends. For example, A itself gives 1, the line after A gives 2, and the
// line just before A gives -2, because the backward walk starts counting at A.
int32_t LineRangeCount(PLine A, PLine B)
{
    if (!A || !B)
        return 0;
    int32_t n = 1;
    for (PLine l = A; l; l = l->Next, ++n) {
        if (l == B)
            return n;
    }
    n = 1;
    for (PLine l = A; l; l = l->Prev, ++n) {
        if (l == B)
            return -n;
    }
    return 0;
}

int32_t ClearRangeLineFlags(PLine A, PLine B)
{
    // B lying before A, or not linked to A, leaves every flag unchanged.
    if (LineRangeCount(A, B) <= 0)
        return 0;
    int32_t n = 0;
    for (PLine l = A;; l = l->Next) {
        // A settled mark stays: a change to the line must still find it.
        l->Flags &= (lfSoftEnd | lfForcedBreak | lfSettled);
        ++n;
        if (l == B)
            break;
    }
    return n;
}

std::size_t TextsOutOfOrder(const TLine *First)
{
    std::size_t jumps = 0;
    const char *end = nullptr;
    for (const TLine *l = First; l; l = l->Next) {
        if (l->Text.empty())
            continue;
        // A text block holds its length before the text.
        const char *start = l->Text.data() - 1;
        // A text counts as in order when it starts at or up to 64 bytes past the end of the text
        // before it. A text that starts earlier, or further on, counts as a jump.
        if (end && (start < end || start - end > 64))
            ++jumps;
        end = l->Text.data() + l->Text.size();
    }
    return jumps;
}
