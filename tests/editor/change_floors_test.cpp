// The change floors say, for any earlier serial, the highest line a later
// change reached: a brute-force record of every change must agree, also once
// old floors are forgotten.
#include "editor/editor.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(ChangeFloors, AgreeWithEveryChangeRecorded)
{
    TDocumentState d;
    struct Change {
        uint64_t serial;
        int32_t from;
    };
    std::vector<Change> all;
    std::vector<uint64_t> asked = {d.TakeChangeSerial()};
    std::mt19937 random(7);
    for (int i = 0; i < 6000; ++i) {
        // Mostly near the end, as typing is, now and then anywhere.
        const int32_t from = random() % 8 == 0 ? int32_t(1 + random() % 1000) : int32_t(900 + random() % 100);
        d.NoteChangeFrom(from);
        all.push_back({d.LatestChangeSerial(), from});
        if (random() % 50 == 0)
            asked.push_back(d.TakeChangeSerial());
    }
    for (const uint64_t serial : asked) {
        int32_t lowest = INT32_MAX;
        for (const Change &c : all)
            if (c.serial > serial)
                lowest = std::min(lowest, c.from);
        for (const int32_t count : {1, 500, 899, 950, 999, 1000, 5000}) {
            // Forgetting may only ever say "changed".
            if (lowest <= count) {
                EXPECT_TRUE(d.ChangedAbove(serial, count)) << serial << " " << count;
            } else if (serial >= d.ForgottenSerial()) {
                EXPECT_FALSE(d.ChangedAbove(serial, count)) << serial << " " << count;
            }
        }
    }
    EXPECT_FALSE(d.ChangedAbove(d.TakeChangeSerial(), 1)) << "nothing changed since the latest serial";
    TDocumentState other;
    EXPECT_TRUE(other.ChangedAbove(d.TakeChangeSerial(), 1)) << "a serial of another document says nothing";
}

} // namespace
