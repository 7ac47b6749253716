// Pages counted from the layout dot commands, over documents built in memory.
#include "wordstar/pagination.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Lines are numbered from 1, hence the n - 1 indexes. While soft is empty every line reports a
// hard end; a test that fills soft needs one entry per text line.
class Lines : public PageLineSource {
public:
    std::vector<std::string> text;
    std::vector<bool> soft;
    int32_t LineCount() const override { return int32_t(text.size()); }
    std::string_view LineText(int32_t n) const override { return text[size_t(n - 1)]; }
    bool HasSoftEnd(int32_t n) const override { return !soft.empty() && soft[size_t(n - 1)]; }
    Lines &Add(const std::string &line, int count = 1) {
        for (int i = 0; i < count; ++i)
            text.push_back(line);
        return *this;
    }
};

PaginateResult Walk(const Lines &l, int32_t stop, int32_t target = 0) {
    PageWalkCache cache;
    return Paginate(l, stop, target, 1, 1, cache, PageDefaults{});
}

struct StatusCase {
    const char *name;
    Lines doc;
    int32_t line;
    int32_t page;
    int32_t lineOnPage;
};

// Makes failure messages show the row's name instead of the whole document.
void PrintTo(const StatusCase &c, std::ostream *os) { *os << c.name; }

class PageStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(PageStatus, PageAndLineOfALine) {
    const StatusCase &c = GetParam();
    const tUmbruch s = Walk(c.doc, c.line).State;
    EXPECT_EQ(s.Page, c.page);
    EXPECT_EQ(s.LineOnPage, c.lineOnPage);
}

Lines Plain(int n) { return Lines().Add("text", n); }

INSTANTIATE_TEST_SUITE_P(
    Table, PageStatus,
    testing::Values(StatusCase{"LastOfFirstPage", Plain(100), 44, 1, 44},
                    StatusCase{"AfterOverflow", Plain(100), 45, 2, 1},
                    StatusCase{"ThirdPage", Plain(100), 89, 3, 1},
                    StatusCase{"PageBreakFirst", Lines().Add(".PA").Add("text", 3), 2, 2, 1},
                    StatusCase{"NoEmptyPageAfterBreak", Lines().Add("text", 44).Add(".PA").Add("text", 3), 47, 2, 2},
                    StatusCase{"PageNumberSet", Lines().Add("text", 88).Add(".PN 10").Add("text", 50), 90, 10, 1},
                    StatusCase{"PageNumberCountsOn", Lines().Add("text", 88).Add(".PN 10").Add("text", 50), 135, 11, 2},
                    StatusCase{"ConditionalBreak", Lines().Add("text", 40).Add(".CP 5").Add("text", 5), 42, 2, 1},
                    StatusCase{"ConditionalNoBreak", Lines().Add("text", 40).Add(".CP 4").Add("text", 5), 42, 1, 41},
                    StatusCase{"HeightBeforeText", Lines().Add(".LH 20").Add("text", 30), 24, 2, 1},
                    StatusCase{"HeightAfterText", Lines().Add("text").Add(".LH 20").Add("text", 30), 24, 1, 23},
                    StatusCase{"PageLengthInches", Lines().Add(".PL 5.5\"").Add(".MB 0").Add(".MT 0").Add("text", 60),
                               31, 2, 1},
                    StatusCase{"HugeValuesSaturate",
                               Lines().Add(".PL 2147483647").Add(".MT -2147483647").Add(".CP 2147483647").Add("t", 3),
                               6, 2, 3}),
    [](const testing::TestParamInfo<StatusCase> &info) { return std::string(info.param.name); });

TEST(PageSearch, FirstLineOfAPage) {
    EXPECT_EQ(Walk(Plain(100), 0, 2).PageStartLine, 45);
    EXPECT_EQ(Walk(Plain(100), 0, 9).PageStartLine, 0);
    const Lines numbered = Lines().Add("text", 88).Add(".PN 10").Add("text", 50);
    EXPECT_EQ(Walk(numbered, 0, 4).PageStartLine, 0) << "page 4 is never reached";
}

// Walking line by line from a moving top line and jumping straight to a line
// give the same state, also after the document changed under the cache.
TEST(PageCache, CachedWalksAgreeWithFullWalks) {
    // A fixed seed makes every round repeat the same documents and steps.
    std::mt19937 random(21);
    const char *kinds[] = {"text", "", ".PA", ".CP 3", ".LH 12", ".PL 30", ".MT 2", ".PN 7", ".HH 9", ".EH 4"};
    for (int round = 0; round < 200; ++round) {
        Lines doc;
        const int n = 20 + int(random() % 300);
        for (int i = 0; i < n; ++i) {
            // Three lines in four are plain text; the rest are drawn from the kinds (an empty line
            // or a dot command), and about one line in three gets a soft end.
            doc.Add(random() % 4 ? "text" : kinds[random() % 10]);
            doc.soft.push_back(random() % 3 == 0);
        }
        PageWalkCache cache;
        uint64_t revision = 1;
        int32_t top = 1;
        for (int step = 0; step < 20; ++step) {
            // The top either moves 1 to 100 lines down, as when scrolling, or jumps to any line,
            // and is then held at the last line.
            top = random() % 2 ? top + int32_t(random() % 100) + 1 : int32_t(random() % n) + 1;
            if (top > n)
                top = n;
            // Both vectors lose the same index, so soft stays aligned with text. The revision
            // rises with every edit and goes to both walks, and the top is clamped if the last
            // line was erased.
            if (random() % 5 == 0) { // an edit: the top line goes
                doc.text.erase(doc.text.begin() + (top - 1));
                doc.soft.erase(doc.soft.begin() + (top - 1));
                ++revision;
                if (top > doc.LineCount())
                    top = doc.LineCount();
            }
            const int32_t stop = top + int32_t(random() % 60);
            PageWalkCache fresh;
            const PaginateResult cached = Paginate(doc, stop, 0, top, revision, cache, PageDefaults{});
            const PaginateResult full = Paginate(doc, stop, 0, 1, revision, fresh, PageDefaults{});
            ASSERT_EQ(cached.State, full.State) << "round " << round << " step " << step;
        }
    }
}

} // namespace
