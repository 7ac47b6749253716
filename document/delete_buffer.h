// The delete buffer: what a run of deletions removed, for ^U to put back.
//
// A "series" is a run of keys that each pushed or read an entry with no
// other command between them. The first push of a new series empties the
// buffer, so the buffer holds exactly the last series; repeated reads rotate
// through it from the newest entry to the oldest and start over.
#pragma once

#include "editor/command_codes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

// ^Y of a paragraph's last line below a line that ended softly moves the
// paragraph's end up onto that line (which loses the blank its soft end
// kept). The place is known by the records of the lines above and below it,
// which are only compared, never read: a record that left the text cannot be
// the live line it is compared with unless its memory came back as one.
struct TEndMovedUp {
    bool Moved = false;
    bool LostBlank = false;
    const void *Above = nullptr;
    const void *Below = nullptr;
};

struct TDeleteEntry {
    std::string Text;
    bool WholeLine = false;    // a whole line was deleted (^Y)
    bool ParagraphEnd = false; // that line ended a paragraph
    TEndMovedUp EndAbove = {}; // what the deletion did to the line above
};

class TDeleteBuffer {
public:
    // Key codes the series step knows.
    static constexpr int32_t CtrlAloneCode = kCtrlAlone;
    static constexpr int32_t ShiftAloneCode = kShiftAlone;
    static constexpr int32_t UndeleteCode = Ctrl('U');

    // Runs for every key before it is dispatched: a key after one that
    // neither pushed nor read finishes the series, and so does every ^U. The
    // Ctrl and Shift keys alone give no command and leave the flags alone.
    void KeyStarts(int32_t Code);

    // A new newest entry; starts a new buffer when no series is running.
    void Push(TDeleteEntry Entry);
    // The entry the next ^U inserts (an empty one when there is none), and
    // the rotation moves on. Nothing when the buffer is empty.
    const TDeleteEntry *Peek();
    void Pop();
    void Clear();
    // The entry pushed last (nullptr when there is none).
    TDeleteEntry *Newest() { return Entries.empty() ? nullptr : &Entries.front(); }
    // Every From in the entries' texts becomes To.
    void ReplaceByte(char From, char To);
    void ForEachText(const std::function<void(std::string_view)> &Each) const;

    bool Empty() const { return Entries.empty(); }
    std::size_t Size() const { return Entries.size(); }

    int32_t SeriesCount = 0;  // entries pushed in the running series
    int32_t SeriesLength = 0; // entries of the last finished series
    int32_t UndeleteIndex = 0; // 0 = the newest entry is read next
    bool PushedThisKey = false;
    bool PeekedThisKey = false;

private:
    std::deque<TDeleteEntry> Entries; // front = newest
    TDeleteEntry Missing;             // what an index past the entries reads
};
