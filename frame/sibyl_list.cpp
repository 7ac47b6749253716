/*
 * Stores values in a vector in the order they are inserted. Out-of-range inserts are clamped,
 * out-of-range deletes are ignored, and searches find the first equal value.
 */
#include "frame/sibyl_list.h"

#include <algorithm>

void tSibylList::FreeItem(intptr_t item)
{
    if (OnFreeItem)
        OnFreeItem(this, item);
}

int tSibylList::Add(intptr_t item)
{
    items_.push_back(item);
    return Count() - 1;
}

void tSibylList::Insert(int index, intptr_t item)
{
    // An index below 0 inserts at the front, and one past the count appends.
    items_.insert(items_.begin() + std::clamp(index, 0, Count()), item);
}

void tSibylList::Delete(int index)
{
    if (index >= 0 && index < Count())
        items_.erase(items_.begin() + index);
}

int tSibylList::IndexOf(intptr_t item) const
{
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : int(it - items_.begin());
}

int tSibylList::Remove(intptr_t item)
{
    const int index = IndexOf(item);
    Delete(index);
    return index;
}
