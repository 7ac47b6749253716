// Line text kept by handles in the line storage: every text must read back
// exactly, whichever chunk or side table it landed in, after blocks were
// freed and reused, and the storage must go back to the system once the
// last text is gone. Running out of room must fail loudly and leave every
// text as it was.
#include "editor/line.h"
#include "editor/line_storage.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Text number `seed`, of `length` bytes: every byte value, NUL included.
std::string textOf(std::size_t seed, std::size_t length)
{
    std::string s(length, '\0');
    for (std::size_t j = 0; j < length; ++j)
        s[j] = char((seed * 131 + j * 7) & 0xFF);
    return s;
}

struct StorageCase {
    const char *name;
    std::size_t count;
    std::size_t (*length)(std::size_t i);  // of text i
    std::size_t freeEvery;                 // texts i % freeEvery == 0 are cleared, then given new text
    std::size_t (*newLength)(std::size_t i);
};

std::ostream &operator<<(std::ostream &out, const StorageCase &c) { return out << c.name; }

class LineStorageTable : public ::testing::TestWithParam<StorageCase> {};

TEST_P(LineStorageTable, EveryTextReadsBackAndTheStorageGoesBackWhenTheLastIsGone)
{
    const StorageCase &c = GetParam();
    const std::size_t before = LineStorageBytes();
    std::vector<std::string> expected(c.count);
    auto texts = std::make_unique<TLineText[]>(c.count);
    for (std::size_t i = 0; i < c.count; ++i) {
        expected[i] = textOf(i, c.length(i));
        texts[i] = expected[i];
    }
    auto check = [&](const char *step) {
        for (std::size_t i = 0; i < c.count; ++i) {
            if (texts[i].size() != expected[i].size() || std::string(texts[i]) != expected[i]) {
                ADD_FAILURE() << "text " << i << " of " << expected[i].size() << " bytes differs " << step;
                return;
            }
        }
    };
    check("after filling");

    for (std::size_t i = 0; i < c.count; i += c.freeEvery)
        texts[i].clear();
    for (std::size_t i = 0; i < c.count; i += c.freeEvery) {
        EXPECT_TRUE(texts[i].empty());
        expected[i] = textOf(i + c.count, c.newLength(i));
        texts[i] = expected[i];
    }
    // A text made from a piece of its own (a shorter block, and one of the
    // same size that is written in place).
    for (std::size_t i = 1; i < c.count; i += 5) {
        const std::string_view own = texts[i];
        if (own.empty())
            continue;
        if (i % 2) {
            expected[i] = expected[i].substr(1);
            texts[i] = own.substr(1);
        } else {
            expected[i] = expected[i].substr(1) + 'z';
            texts[i] = std::string(own.substr(1)) + 'z';
        }
    }
    check("after freeing and reusing");

    texts.reset();
    EXPECT_LE(LineStorageBytes(), std::max(before, 2 * (std::size_t(4) << 20)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineStorageTable,
    ::testing::Values(
        // About 13 MB of text: handles that name several chunks.
        StorageCase{"texts of every length across many chunks", 100000, [](std::size_t i) { return 1 + i % 255; },
                    3, [](std::size_t i) { return 255 - i % 255; }},
        // Longer than a line may be (a caller's fault): kept apart, by handle too.
        StorageCase{"long texts beside short ones", 1000,
                    [](std::size_t i) { return i % 3 ? std::size_t(10) : 300 + i * 23; }, 2,
                    [](std::size_t i) { return i % 4 ? 5000 + i : std::size_t(1); }},
        StorageCase{"one byte texts freed and taken again", 50000, [](std::size_t) { return std::size_t(1); }, 2,
                    [](std::size_t i) { return 1 + i % 2; }}),
    CaseName());

TEST(LineStorage, RunningOutOfRoomThrowsAndKeepsEveryText)
{
    struct Limit {
        ~Limit() { LimitLineTextChunks(0); }
    } restore;
    LimitLineTextChunks(2);
    EXPECT_EQ(LineTextLimitBytes(), 2 * (std::size_t(4) << 20));
    std::vector<TLineText> texts(40000);
    std::size_t filled = 0;
    bool threw = false;
    for (; filled < texts.size(); ++filled) {
        try {
            texts[filled] = textOf(filled, 250);
        } catch (const std::bad_alloc &) {
            threw = true;
            break;
        }
    }
    ASSERT_TRUE(threw) << "8 MB took " << filled << " texts of 250 bytes";
    EXPECT_TRUE(texts[filled].empty());
    // A line that grows past the room keeps its old text.
    ASSERT_GT(filled, 0u);
    EXPECT_THROW(texts[0] = textOf(7, 255), std::bad_alloc);
    for (std::size_t i = 0; i < filled; ++i)
        ASSERT_EQ(std::string(texts[i]), textOf(i, 250)) << "text " << i;
    // A shorter text needs no room: it stays in its block.
    texts[0] = textOf(7, 200);
    EXPECT_EQ(std::string(texts[0]), textOf(7, 200));
    // Freed room is taken again.
    texts[1].clear();
    texts[filled] = textOf(1, 250);
    EXPECT_EQ(std::string(texts[filled]), textOf(1, 250));
}

// Lines made shorter (a rewrap at a narrower margin) keep their blocks and
// give the rest back: the words that moved to new lines take that room, so
// the storage does not grow.
TEST(LineStorage, ShorterTextStaysInItsBlockAndTheRestIsTakenAgain)
{
    const std::size_t count = 60000; // about 12 MB: several chunks
    std::vector<std::string> expected(count * 2);
    std::vector<TLineText> texts(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        expected[i] = textOf(i, 200);
        texts[i] = expected[i];
    }
    const std::size_t filled = LineStorageBytes();
    for (std::size_t i = 0; i < count; ++i) {
        // Half of them from a piece of their own text, which the rest of the
        // block overlaps.
        const std::string_view own = texts[i];
        expected[i] = expected[i].substr(i % 2 ? 100 : 0, 96);
        texts[i] = own.substr(i % 2 ? 100 : 0, 96);
    }
    for (std::size_t i = count; i < 2 * count; ++i) {
        expected[i] = textOf(i, 103); // a block of the size of each rest
        texts[i] = expected[i];
    }
    EXPECT_LE(LineStorageBytes(), filled);
    for (std::size_t i = 0; i < 2 * count; ++i)
        ASSERT_EQ(std::string(texts[i]), expected[i]) << "text " << i;
}

// Freed blocks are cut to size for shorter texts when none of their own size
// is free: lines rewrapped narrower take the room wider lines gave back.
TEST(LineStorage, FreedLongerBlocksAreCutForShorterTexts)
{
    const std::size_t count = 30000; // about 6 MB: more than one chunk
    TLineText kept(textOf(0, 10)); // the storage stays in use throughout
    std::vector<TLineText> wide(count);
    for (std::size_t i = 0; i < count; ++i)
        wide[i] = textOf(i, 199);
    const std::size_t filled = LineStorageBytes();
    wide.clear();
    std::vector<std::string> expected(2 * count);
    std::vector<TLineText> narrow(2 * count);
    for (std::size_t i = 0; i < 2 * count; ++i) {
        expected[i] = textOf(i, 95);
        narrow[i] = expected[i];
    }
    EXPECT_LE(LineStorageBytes(), filled);
    for (std::size_t i = 0; i < 2 * count; ++i)
        ASSERT_EQ(std::string(narrow[i]), expected[i]) << "text " << i;
    EXPECT_EQ(std::string(kept), textOf(0, 10));
}

// Links are records' places in the range kept for them: a chain that spans
// several chunks must read back both ways after records were freed in its
// middle and new ones (taking their room) linked in, and again after the
// storage was given back and filled anew.
struct ChainCase {
    const char *name;
    std::size_t count;
    std::size_t replaceEvery;
};

std::ostream &operator<<(std::ostream &out, const ChainCase &c) { return out << c.name; }

class RecordChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RecordChain, AChainReadsBackBothWaysAfterRecordsWereReplaced)
{
    const ChainCase &c = GetParam();
    auto textFor = [](std::size_t i) { return std::to_string(i); };
    const std::size_t live = LiveLineRecords();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first chain" : "after the storage was given back");
        std::vector<TLine *> lines(c.count);
        for (std::size_t i = 0; i < c.count; ++i) {
            lines[i] = new TLine;
            lines[i]->Text = textFor(i);
            lines[i]->Flags = uint32_t(i) & lfMarkerMask;
            if (i > 0) {
                lines[i]->Prev = lines[i - 1];
                lines[i - 1]->Next = lines[i];
            }
        }
        // Replaced where they stand: the new records take the freed ones' room.
        for (std::size_t i = 1; i + 1 < c.count; i += c.replaceEvery) {
            TLine *old = lines[i];
            auto *fresh = new TLine;
            fresh->Text = textFor(i);
            fresh->Flags = old->Flags;
            fresh->Prev = old->Prev;
            fresh->Next = old->Next;
            fresh->Prev->Next = fresh;
            fresh->Next->Prev = fresh;
            delete old;
            lines[i] = fresh;
        }
        std::size_t i = 0;
        for (TLine *l = lines[0]; l; l = l->Next, ++i) {
            ASSERT_LT(i, c.count);
            ASSERT_EQ(l, lines[i]) << "forward, record " << i;
            ASSERT_EQ(l->Text, textFor(i));
            ASSERT_EQ(l->Marker(), int(i & lfMarkerMask));
        }
        EXPECT_EQ(i, c.count);
        for (TLine *l = lines.back(); l; l = l->Prev) {
            ASSERT_GT(i, 0u);
            ASSERT_EQ(l, lines[--i]) << "backward, record " << i;
        }
        EXPECT_EQ(i, 0u);
        EXPECT_EQ(lines[0]->Prev, nullptr);
        FreeLineChain(lines[0]);
        EXPECT_EQ(LiveLineRecords(), live);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordChain,
                         ::testing::Values(ChainCase{"a single record", 1, 1},
                                           ChainCase{"a few records, every second replaced", 10, 2},
                                           // 16-byte records, 4 MB chunks: about four of them.
                                           ChainCase{"a million records across chunks", 1000000, 7}),
                         CaseName());

TEST(LineStorage, FlagsAndOpenShareTheRecordWithoutTouchingEachOther)
{
    auto *l = new TLine;
    const uint32_t all = lfMarkerMask | lfInBlock | lfSoftEnd | lfForcedBreak | lfHidden | lfDetached;
    l->Flags = all;
    EXPECT_FALSE(l->Open);
    l->Open = true;
    EXPECT_EQ(l->Flags, all);
    l->Flags = 0;
    EXPECT_TRUE(l->Open);
    l->Text = "text";
    EXPECT_EQ(l->Text, "text");
    delete l;
}

} // namespace

// Lines made shorter and then longer again, as a window made narrower and
// wider again rewraps them: each longer text takes the room its shorter one
// and the rest given back left, joined, so the storage does not grow.
TEST(LineStorage, FreedBlocksSideBySideAreJoinedForLongerTexts)
{
    const std::size_t count = 100000; // about 12 MB: several chunks
    TLineText kept(textOf(0, 10));    // the storage stays in use throughout
    std::vector<TLineText> texts(count);
    for (std::size_t i = 0; i < count; ++i)
        texts[i] = textOf(i, 119);
    const std::size_t filled = LineStorageBytes();
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < count; ++i)
            texts[i] = textOf(i + 1, 79);
        for (std::size_t i = 0; i < count; ++i)
            texts[i] = textOf(i + 2, 119);
        EXPECT_LE(LineStorageBytes(), filled + 4 * LineTextHandles::ChunkBytes) << "round " << round;
    }
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(std::string(texts[i]), textOf(i + 2, 119)) << "text " << i;
    EXPECT_EQ(std::string(kept), textOf(0, 10));
}

namespace {

// A document's paragraphs as a rewrap in place keeps them: each paragraph's
// lines take its text cut at the margin, the first lines keeping their
// blocks where they can, new lines added and unused ones dropped behind.
struct RewrappedParagraphs {
    std::vector<std::string> Paragraphs;
    std::vector<std::vector<TLineText>> Lines;

    explicit RewrappedParagraphs(std::size_t Count)
        : Paragraphs(Count)
        , Lines(Count)
    {
        // Lines of 28 to 90 bytes, as in a plain document of prose.
        for (std::size_t i = 0; i < Count; ++i)
            Paragraphs[i] = textOf(i, 28 + (i * 37) % 63);
    }

    // Kept: a line that comes out as it was keeps its text, which is only
    // settled, as the editor's rewrap does; else every line is written anew.
    void wrap(std::size_t Margin, bool Kept = false)
    {
        for (std::size_t i = 0; i < Paragraphs.size(); ++i) {
            const std::string_view text = Paragraphs[i];
            std::vector<TLineText> &lines = Lines[i];
            const std::size_t count = (text.size() + Margin - 1) / Margin;
            if (lines.size() < count)
                lines.resize(count);
            for (std::size_t k = 0; k < count; ++k) {
                const std::string_view piece = text.substr(k * Margin, Margin);
                if (Kept && std::string_view(lines[k]) == piece)
                    lines[k].settle();
                else
                    lines[k] = piece;
            }
            lines.resize(count);
        }
    }

    bool readsBack() const
    {
        for (std::size_t i = 0; i < Paragraphs.size(); ++i) {
            std::string joined;
            for (const TLineText &line : Lines[i])
                joined += std::string_view(line);
            if (joined != Paragraphs[i])
                return false;
        }
        return true;
    }
};

} // namespace

// A window made narrower and wider again and again: joining the blocks the
// rewraps free looks at a few free blocks for each paragraph, as many in a
// document four times as large, and no more after ten rewraps than after
// the first few (the work is counted, not timed: the free blocks looked at).
TEST(LineStorage, RewrapsLookAtAFewFreeBlocksPerParagraph)
{
    TLineText kept(textOf(0, 10)); // the storage stays in use throughout
    std::vector<double> most;      // per paragraph, in the costliest rewrap
    for (const std::size_t count : {std::size_t(60000), std::size_t(240000)}) {
        SCOPED_TRACE(std::to_string(count) + " paragraphs");
        RewrappedParagraphs text(count);
        text.wrap(65);
        std::vector<std::size_t> visits;
        for (int resize = 0; resize < 10; ++resize) {
            const std::size_t before = LineTextFreeBlockVisits();
            text.wrap(resize % 2 == 0 ? 40 : 65);
            visits.push_back(LineTextFreeBlockVisits() - before);
        }
        std::string seen;
        for (const std::size_t v : visits)
            seen += " " + std::to_string(v);
        SCOPED_TRACE("free blocks looked at in each rewrap:" + seen);
        most.push_back(double(*std::max_element(visits.begin(), visits.end())) / double(count));
        EXPECT_LE(most.back(), 3.0);
        // The last narrower and wider against the second pair (the first
        // starts from the lines as loaded).
        EXPECT_LE(visits[8] + visits[9], (visits[2] + visits[3]) * 3 / 2);
        EXPECT_TRUE(text.readsBack());
    }
    EXPECT_LE(most[1], 1.5 * most[0]) << "per paragraph: " << most[0] << " and four times the text " << most[1];
    EXPECT_EQ(std::string(kept), textOf(0, 10));
}

// A window made narrower and wider again and again: the texts of lines that
// follow each other stay close together in memory, in order, so that a
// rewrap walking the lines reads and writes memory in order instead of all
// over the storage (which made each rewrap slower than the one before).
TEST(LineStorage, RewrapsKeepTheTextsOfFollowingLinesInOrder)
{
    TLineText kept(textOf(0, 10)); // the storage stays in use throughout
    for (const bool unchangedKept : {false, true}) {
        SCOPED_TRACE(unchangedKept ? "lines that come out as they were keep their text" : "every line written anew");
        RewrappedParagraphs text(60000);
        text.wrap(65);
        for (int resize = 0; resize < 10; ++resize)
            text.wrap(resize % 2 == 0 ? 40 : 65, unchangedKept);
        // Lines whose text lies before that of the line above, or far after it.
        std::size_t lines = 0;
        std::size_t apart = 0;
        const char *above = nullptr;
        for (const std::vector<TLineText> &paragraph : text.Lines) {
            for (const TLineText &line : paragraph) {
                const char *here = std::string_view(line).data();
                if (above && (here < above || here - above > 256))
                    ++apart;
                above = here;
                ++lines;
            }
        }
        EXPECT_LE(apart, lines / 10) << apart << " of " << lines << " lines lie apart from the line above";
        EXPECT_TRUE(text.readsBack());
    }
    EXPECT_EQ(std::string(kept), textOf(0, 10));
}
