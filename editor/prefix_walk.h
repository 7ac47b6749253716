// What a walk from the first line found above a line, kept at lines along the
// way: the next walk goes on from the nearest kept line above its goal that
// no change has reached since, so a key at the end of a long text does not
// walk the whole text again.
#pragma once

#include "editor/editor.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

template <class State>
class TPrefixWalk {
public:
    // Spacing: how many lines apart the walk keeps what it found.
    explicit TPrefixWalk(int32_t Spacing = 512) : spacing(Spacing) {}

    // The state after Step(State &, PLine) took lines 1 .. LineNo - 1 (all of
    // them when LineNo is past the end), starting from Start.
    template <class Step>
    State Above(const TEditor &Editor, int32_t LineNo, const State &Start, Step &&TakeLine)
    {
        const TDocumentState &d = Editor.Doc();
        // A walk ends a run of changes: the next change looks for its line.
        d.NoteWalkFromTop();
        const int32_t target = std::clamp(LineNo - 1, 0, d.LineCount());
        // The nearest mark on the spacing at or above the goal that is still
        // true, or the last goal when it is nearer.
        auto it = std::upper_bound(marks.begin(), marks.end(), target,
                                   [](int32_t T, const Mark &M) { return T < M.Count; });
        while (it != marks.begin() && !stillTrue(d, *(it - 1)))
            it = marks.erase(it - 1);
        const Mark *from = it != marks.begin() ? &*(it - 1) : nullptr;
        if (goal && goal->Count <= target && (!from || goal->Count > from->Count)) {
            if (stillTrue(d, *goal))
                from = &*goal;
            else
                goal.reset();
        }
        State state = Start;
        PLine line = d.FirstLine();
        int32_t count = 0;
        if (from) {
            state = from->S;
            line = from->Last->Next;
            count = from->Count;
        }
        // Past the open line (whose text changes unnoted) nothing is kept.
        bool keep = true;
        PLine last = from ? from->Last : nullptr;
        for (; line && count < target; line = line->Next) {
            if (line == d.OpenLine())
                keep = false;
            TakeLine(state, line);
            ++count;
            last = line;
            if (keep && count % spacing == 0)
                it = marks.insert(it, Mark{line, count, d.LatestChangeSerial(), state}) + 1;
        }
        if (keep && last)
            goal = Mark{last, count, d.LatestChangeSerial(), state};
        return state;
    }

    void Clear()
    {
        marks.clear();
        goal.reset();
    }

private:
    struct Mark {
        PLine Last;     // the last line taken
        int32_t Count;  // lines taken
        uint64_t Serial;
        State S;
    };
    // True when no change reached its lines since it was made; it is then
    // made as of now, so that it stays true while the changes go on below.
    static bool stillTrue(const TDocumentState &d, Mark &M)
    {
        if (d.ChangedAbove(M.Serial, M.Count) || (M.Last->Flags & lfDetached))
            return false;
        M.Serial = d.LatestChangeSerial();
        return true;
    }

    int32_t spacing;
    std::vector<Mark> marks;   // on the spacing, by Count
    std::optional<Mark> goal;  // where the last walk ended
};
