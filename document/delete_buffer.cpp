/*
 * Keeps the entries of the last deletion series in a deque, newest in front. KeyStarts runs before
 * each key and uses the flags set by Push and Peek to decide whether the series ends. Peek rotates
 * UndeleteIndex over the finished series length.
 */
#include "document/delete_buffer.h"
#include <algorithm>

void TDeleteBuffer::KeyStarts(int32_t Code)
{
    // A key after one that neither pushed nor peeked, and every ^U, moves SeriesCount into
    // SeriesLength and resets it to 0, so the next Push empties the buffer.
    const bool finishes = (Code != CtrlAloneCode && !PushedThisKey && !PeekedThisKey) || Code == UndeleteCode;
    if (finishes && SeriesCount > 0) {
        SeriesLength = SeriesCount;
        SeriesCount = 0;
    }
    // Only real command keys reset the flags, so a lone Ctrl or Shift between two deletions keeps
    // the series running.
    if (Code != CtrlAloneCode && Code != ShiftAloneCode) {
        PushedThisKey = false;
        PeekedThisKey = false;
    }
}

void TDeleteBuffer::Push(TDeleteEntry Entry)
{
    if (SeriesCount == 0)
        Entries.clear();
    Entries.push_front(std::move(Entry));
    PushedThisKey = true;
    ++SeriesCount;
    UndeleteIndex = 0;
}

const TDeleteEntry *TDeleteBuffer::Peek()
{
    if (Entries.empty())
        return nullptr;
    const TDeleteEntry *entry = &Missing;
    // An index past the entries reads the empty Missing entry.
    if (UndeleteIndex >= 0 && std::size_t(UndeleteIndex) < Entries.size())
        entry = &Entries[std::size_t(UndeleteIndex)];
    ++UndeleteIndex;
    // Wraps after SeriesLength reads: with SeriesLength 3 the index runs 0, 1, 2, 0. With
    // SeriesLength 0 it stays at 0.
    if (UndeleteIndex >= SeriesLength)
        UndeleteIndex = 0;
    PeekedThisKey = true;
    return entry;
}

void TDeleteBuffer::Pop()
{
    if (!Entries.empty())
        Entries.pop_front();
}

void TDeleteBuffer::Clear()
{
    Entries.clear();
    UndeleteIndex = 0;
}

void TDeleteBuffer::ReplaceByte(char From, char To)
{
    for (TDeleteEntry &entry : Entries)
        std::replace(entry.Text.begin(), entry.Text.end(), From, To);
}

void TDeleteBuffer::ForEachText(const std::function<void(std::string_view)> &Each) const
{
    for (const TDeleteEntry &entry : Entries)
        Each(entry.Text);
}
