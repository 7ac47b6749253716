// The document on its own, with no view: chains of lines linked in and taken
// out, texts stored, the work line opened and closed, and lookups between
// them keep the line list, its count, its texts and its numbers what a plain
// list of the same changes gives.
#include "editor/document_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The plain model: lines holds the expected records in order and texts their expected contents.
// The document is compared with it after every change.
struct DocModel {
    std::vector<PLine> lines;
    std::vector<std::string> texts;
};

// A chain of new records holding Texts, linked both ways.
std::pair<PLine, PLine> NewLineChain(const std::vector<std::string> &Texts)
{
    // first is set only by the first record, and each later record is linked to the one before it.
    // An empty Texts returns two null pointers.
    PLine first = nullptr, last = nullptr;
    for (const std::string &text : Texts) {
        auto *line = new TLine;
        line->Text.assign(text);
        line->Prev = last;
        if (last)
            last->Next = line;
        else
            first = line;
        last = line;
    }
    return {first, last};
}

::testing::AssertionResult DocumentAgrees(const TDocumentState &d, const DocModel &m, std::mt19937 &rng)
{
    // Compares the count and both ends first, then walks the chain from FirstLine checking each
    // record, its back link and its text.
    const int32_t n = int32_t(m.lines.size());
    if (d.LineCount() != n)
        return ::testing::AssertionFailure() << "LineCount " << d.LineCount() << " for " << n;
    if (d.FirstLine() != m.lines.front() || d.LastLine() != m.lines.back())
        return ::testing::AssertionFailure() << "the ends are other lines";
    PLine l = d.FirstLine();
    for (int32_t i = 0; i < n; ++i, l = l->Next) {
        if (l != m.lines[size_t(i)] || (i > 0 && l->Prev != m.lines[size_t(i - 1)]))
            return ::testing::AssertionFailure() << "line " << i + 1 << " is linked wrong";
        if (std::string(d.LineText(l)) != m.texts[size_t(i)])
            return ::testing::AssertionFailure() << "line " << i + 1 << " holds \"" << std::string(d.LineText(l))
                                                 << "\", not \"" << m.texts[size_t(i)] << "\"";
    }
    // The remembered line, when set, must be the model's line at its remembered number.
    if (d.NumberedLine() && m.lines[size_t(d.NumberedLineNo() - 1)] != d.NumberedLine())
        return ::testing::AssertionFailure() << "the remembered line is not line " << d.NumberedLineNo();
    // Far lines with a null Line are skipped; every other far line must sit at its stored number.
    for (const TDocumentState::TFarLine &far : d.FarLines())
        if (far.Line && m.lines[size_t(far.No - 1)] != far.Line)
            return ::testing::AssertionFailure() << "a far line is not line " << far.No;
    // Lookups move the remembered line: done in a shuffled order.
    std::vector<int32_t> order(size_t(n), 0);
    for (int32_t i = 0; i < n; ++i)
        order[size_t(i)] = i + 1;
    std::shuffle(order.begin(), order.end(), rng);
    for (const int32_t k : order) {
        if (d.LineByNumber(k) != m.lines[size_t(k - 1)])
            return ::testing::AssertionFailure() << "LineByNumber(" << k << ") is another line";
        // A second random line is looked up by record right after LineByNumber has moved the
        // remembered line, so both directions are checked from changing starting points.
        const int32_t j = order[size_t(rng() % order.size())];
        if (d.NumberOfLine(m.lines[size_t(j - 1)]) != j)
            return ::testing::AssertionFailure() << "NumberOfLine of line " << j << " is "
                                                 << d.NumberOfLine(m.lines[size_t(j - 1)]);
    }
    return ::testing::AssertionSuccess();
}

// Stores the open line's text back, as the editor does before it opens another.
void CloseDocumentWorkLine(TDocumentState &d)
{
    // CloseOpenLine returns the line that was open, or null when none was; only an open line gets
    // the work line's text stored back.
    if (PLine open = d.CloseOpenLine())
        d.StoreLineText(open, d.WorkLine());
}

TEST(Document, ListTextsAndNumbersFollowEveryChangeWithoutAView)
{
    TDocumentState d;
    // A new document holds one empty line, so the model starts with that record and an empty text.
    DocModel m{{d.FirstLine()}, {""}};
    std::mt19937 rng(11);
    int serial = 0;
    auto texts = [&](int count) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i)
            out.push_back("t" + std::to_string(++serial));
        return out;
    };
    // Enough lines for far lines: lookups far from the remembered one.
    {
        // 300 lines are appended after the last line, so that later lookups can lie far from the
        // remembered one.
        const std::vector<std::string> first = texts(300);
        const auto [a, b] = NewLineChain(first);
        d.AttachLines(m.lines.back(), a, b, int32_t(first.size()));
        for (PLine l = a;; l = l->Next) {
            m.lines.push_back(l);
            if (l == b)
                break;
        }
        m.texts.insert(m.texts.end(), first.begin(), first.end());
    }
    ASSERT_TRUE(DocumentAgrees(d, m, rng));
    for (int step = 0; step < 400; ++step) {
        const int32_t n = int32_t(m.lines.size());
        // at is a 0-based index into the model, so its line number is at + 1.
        const int32_t at = int32_t(rng() % uint32_t(n));
        switch (rng() % 6) {
        case 0: { // a chain linked in after line `at` or at the start
            // About one chain in eight goes before the first line, which AttachLines receives as a
            // null predecessor.
            const bool atStart = rng() % 8 == 0;
            const std::vector<std::string> chain = texts(1 + int(rng() % 4));
            const auto [a, b] = NewLineChain(chain);
            d.AttachLines(atStart ? nullptr : m.lines[size_t(at)], a, b, int32_t(chain.size()));
            const size_t pos = atStart ? 0 : size_t(at) + 1;
            std::vector<PLine> records;
            for (PLine l = a;; l = l->Next) {
                records.push_back(l);
                if (l == b)
                    break;
            }
            m.lines.insert(m.lines.begin() + std::ptrdiff_t(pos), records.begin(), records.end());
            m.texts.insert(m.texts.begin() + std::ptrdiff_t(pos), chain.begin(), chain.end());
            break;
        }
        case 1: { // lines `at`.. taken out; the open line leaves with its text
            // The range is cut so that it ends at the last line, and a removal of every line is
            // skipped, so the document is never left empty.
            const int32_t count = std::min(1 + int32_t(rng() % 4), n - at);
            if (count >= n)
                break;
            PLine chain = d.DetachLines(m.lines[size_t(at)], m.lines[size_t(at + count - 1)]);
            PLine l = chain;
            for (int32_t i = 0; i < count; ++i, l = l->Next) {
                // Each detached record must carry lfDetached, must not be open and must still hold
                // the model's text; the chain ends in null after count records and has number 0.
                ASSERT_TRUE(l->Flags & lfDetached);
                ASSERT_FALSE(l->Open);
                ASSERT_EQ(std::string(l->Text.view()), m.texts[size_t(at + i)]) << "step " << step;
            }
            ASSERT_EQ(l, nullptr);
            ASSERT_EQ(d.NumberOfLine(chain), 0);
            // The detached chain now belongs to the test, which frees it.
            FreeLineChain(chain);
            m.lines.erase(m.lines.begin() + at, m.lines.begin() + at + count);
            m.texts.erase(m.texts.begin() + at, m.texts.begin() + at + count);
            break;
        }
        case 2: // a new text for a line that is not open
            // Skipped for the open line, whose current text lives in the work line.
            if (m.lines[size_t(at)] != d.OpenLine()) {
                m.texts[size_t(at)] = texts(1).front();
                d.StoreLineText(m.lines[size_t(at)], m.texts[size_t(at)]);
            }
            break;
        case 3: // typing into line `at`
            // Another open line is closed first, storing its text, before this one is opened.
            if (d.OpenLine() != m.lines[size_t(at)])
                CloseDocumentWorkLine(d);
            d.OpenWorkLine(m.lines[size_t(at)]);
            ASSERT_EQ(d.OpenLine(), m.lines[size_t(at)]);
            ASSERT_TRUE(d.WorkLineLoaded());
            // A character is appended only below MaxLineLength, so the model never holds an
            // over-long line.
            if (m.texts[size_t(at)].size() < std::size_t(MaxLineLength)) {
                d.WorkLine() += 'x';
                m.texts[size_t(at)] += 'x';
            }
            break;
        case 4:
            CloseDocumentWorkLine(d);
            ASSERT_EQ(d.OpenLine(), nullptr);
            ASSERT_FALSE(d.WorkLineLoaded());
            break;
        default: // a lookup moves the remembered line
            ASSERT_EQ(d.LineByNumber(at + 1), m.lines[size_t(at)]);
            break;
        }
        ASSERT_TRUE(DocumentAgrees(d, m, rng)) << "step " << step;
    }
}

// Linking in, storing a text and taking a line out each change Revision; a lookup must leave it as
// it was.
TEST(Document, EveryChangeOfTheListMovesTheRevisionOn)
{
    TDocumentState d;
    uint64_t last = d.Revision();
    auto movedOn = [&] {
        const bool moved = d.Revision() != last;
        last = d.Revision();
        return moved;
    };
    PLine second = d.InsertLineAfter(d.FirstLine());
    EXPECT_TRUE(movedOn()) << "linked in";
    d.StoreLineText(second, "text");
    EXPECT_TRUE(movedOn()) << "stored";
    FreeLineChain(d.DetachLines(second, second));
    EXPECT_TRUE(movedOn()) << "taken out";
    EXPECT_EQ(d.LineByNumber(1), d.FirstLine());
    EXPECT_FALSE(movedOn()) << "a lookup changes nothing";
}

TEST(Document, AMarkerSetOnALineLeavesItsOldLineAndPushesOutTheOneThere)
{
    TDocumentState d;
    PLine first = d.FirstLine();
    PLine second = d.InsertLineAfter(first);
    // Marker 3 is set on the first line and marker 5 on the second; then marker 3 moves to the
    // second line.
    d.SetMarker(3, first, 4);
    d.SetMarker(5, second, 1);
    d.SetMarker(3, second, 7);
    EXPECT_EQ(d.FindMarkerLine(3), second);
    EXPECT_EQ(d.MarkerCol(3), 7);
    // Moving marker 3 clears it from the first line and pushes marker 5 off the second. TakeMarker
    // returns the line's marker and clears it, so a second call gives 0.
    EXPECT_EQ(first->Marker(), 0);
    EXPECT_EQ(d.FindMarkerLine(5), nullptr);
    EXPECT_EQ(d.TakeMarker(second), 3);
    EXPECT_EQ(d.TakeMarker(second), 0);
}

} // namespace
