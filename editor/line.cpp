#include "editor/line.h"

void FreeLineChain(TLine *First)
{
    while (First) {
        TLine *next = First->Next;
        delete First;
        First = next;
    }
}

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
    if (LineRangeCount(A, B) <= 0)
        return 0;
    int32_t n = 0;
    for (PLine l = A;; l = l->Next) {
        l->Flags &= (lfSoftEnd | lfForcedBreak);
        ++n;
        if (l == B)
            break;
    }
    return n;
}
