/*
 * Table tests for LineMatcher::find and cutRangeAtCursor. A LineMatcher is built from a search
 * text, an optional case-fold table and an optional word-character table, where a null pointer
 * turns that option off. find returns the 1-based column where a match starts inside a column
 * window, or 0 when there is none. cutRangeAtCursor trims a SearchRange to the part ahead of the
 * cursor in the search direction and returns whether anything is left. Each case prints as its
 * name through PrintTo, and CaseName supplies the generated test names.
 */
#include "editor/search_match.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

// ASCII letters only: enough to tell a folded comparison from a plain one.
CaseFoldTable asciiUpper()
{
    // Value-initialised, so every entry is zero before the loop fills all 256.
    CaseFoldTable t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = (i >= 'a' && i <= 'z') ? (unsigned char)(i - 32) : (unsigned char)i;
    return t;
}

std::array<bool, 256> asciiWordChars()
{
    std::array<bool, 256> w{};
    for (int i = 0; i < 256; ++i)
        w[size_t(i)] = (i >= 'a' && i <= 'z') || (i >= 'A' && i <= 'Z') || (i >= '0' && i <= '9');
    return w;
}

// Built once at namespace scope; the matchers get pointers into them, so they must outlive every
// matcher.
const CaseFoldTable kUpper = asciiUpper();
const std::array<bool, 256> kWordChars = asciiWordChars();

struct MatchCase {
    const char *name;
    std::string line;
    std::string text;
    bool ignoreCase;
    bool wordsOnly;
    // endCol is one past the last column a match may use: on "abcabc" with window 1 to 6, the
    // "abc" at column 4 would need column 6 and is cut, so only column 1 is found.
    int beginCol;
    int endCol;
    bool backward;
    // The 1-based column where the match starts, or 0 for no match.
    int expected;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const MatchCase &c, std::ostream *out) { *out << c.name; }

class LineMatcherTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LineMatcherTable, FindsTheExpectedColumn)
{
    const MatchCase &c = GetParam();
    // A null table pointer turns off case folding or the whole-word check.
    LineMatcher m(c.text, c.ignoreCase ? &kUpper : nullptr, c.wordsOnly ? kWordChars.data() : nullptr);
    EXPECT_EQ(m.find(c.line, c.beginCol, c.endCol, c.backward), c.expected) << c.name;
}

// The explicit length keeps both NULs, so the line is a, NUL, b, NUL.
const std::string kNul("a\0b\0", 4);

INSTANTIATE_TEST_SUITE_P(
    Options, LineMatcherTable,
    ::testing::Values(
        MatchCase{"forward first", "abcabc", "bc", false, false, 1, 256, false, 2},
        MatchCase{"backward last", "abcabc", "bc", false, false, 1, 256, true, 5},
        MatchCase{"case matters", "ABC abc", "abc", false, false, 1, 256, false, 5},
        MatchCase{"case ignored", "ABC abc", "abc", true, false, 1, 256, false, 1},
        MatchCase{"case ignored backward", "abc ABC", "Abc", true, false, 1, 256, true, 5},
        MatchCase{"words only skips inside", "this is", "is", false, true, 1, 256, false, 6},
        MatchCase{"words only backward skips inside", "is this", "is", false, true, 1, 256, true, 1},
        MatchCase{"words only at line end", "ab is", "is", false, true, 1, 256, false, 4},
        MatchCase{"words only at line start", "is ab", "is", false, true, 1, 256, false, 1},
        MatchCase{"words only none", "this isle", "is", false, true, 1, 256, false, 0},
        MatchCase{"words and case", "This IS", "is", true, true, 1, 256, false, 6},
        MatchCase{"begin bound", "abcabc", "abc", false, false, 2, 256, false, 4},
        MatchCase{"end bound cuts a match", "abcabc", "abc", false, false, 1, 6, false, 1},
        MatchCase{"end bound backward", "abcabc", "abc", false, false, 1, 6, true, 1},
        MatchCase{"both bounds exclude", "abcabc", "abc", false, false, 2, 6, false, 0},
        MatchCase{"exact window", "xxabcxx", "abc", false, false, 3, 6, false, 3},
        MatchCase{"window past line end", "ab", "ab", false, false, 1, 300, false, 1},
        MatchCase{"begin beyond line", "ab", "ab", false, false, 5, 300, false, 0},
        MatchCase{"empty text", "ab", "", false, false, 1, 256, false, 0},
        MatchCase{"longer than line", "ab", "abc", false, false, 1, 256, false, 0},
        MatchCase{"control A found", "a\x01z\x01", "\x01", false, false, 1, 256, false, 2},
        MatchCase{"control A backward", "a\x01z\x01", "\x01", false, false, 1, 256, true, 4},
        MatchCase{"control A not outside window", "\x01z\x01", "\x01", false, false, 2, 3, false, 0},
        MatchCase{"control A words only", "a\x01" "b", "\x01", false, true, 1, 256, false, 0},
        MatchCase{"control A as word", "a \x01 b", "\x01", false, true, 1, 256, false, 3},
        MatchCase{"NUL forward", kNul, std::string(1, '\0'), false, false, 1, 256, false, 2},
        MatchCase{"NUL backward", kNul, std::string(1, '\0'), false, false, 1, 256, true, 4},
        MatchCase{"NUL text in NUL-free line", "abc", std::string(1, '\0'), false, false, 1, 256, true, 0},
        MatchCase{"NUL words only terminates", kNul, std::string("\0b", 2), false, true, 1, 256, true, 0}),
    CaseName());

TEST(LineMatcher, WholeWordReadsTheRealTextOutsideTheWindow)
{
    // The window starts inside a word: the occurrence at its left edge has a
    // word character before it in the line, so it is not a whole word.
    LineMatcher m("is", nullptr, kWordChars.data());
    // The window starts at column 3, inside "this": the "is" there follows an h and is rejected,
    // so the one at column 6 is found; in "th is" the blank before column 4 makes that "is" a
    // whole word.
    EXPECT_EQ(m.find("this is", 3, 256, false), 6);
    EXPECT_EQ(m.find("th is", 3, 256, false), 4);
}

TEST(LineMatcher, EveryOccurrenceRejectedStillEnds)
{
    // Every "aa" in this line has an a beside it, so the whole-word check rejects all of them;
    // find must still finish and return 0 in both directions.
    std::string line(255, 'a');
    LineMatcher m("aa", nullptr, kWordChars.data());
    EXPECT_EQ(m.find(line, 1, 256, false), 0);
    EXPECT_EQ(m.find(line, 1, 256, true), 0);
}

struct CutCase {
    const char *name;
    // Fields in the order beginLine, beginCol, endLine, endCol, as the checks below read them.
    SearchRange range;
    int line;
    int col;
    bool backward;
    bool remains;
    SearchRange expected;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const CutCase &c, std::ostream *out) { *out << c.name; }

class CutRangeTable : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutRangeTable, CutsAtTheCursor)
{
    const CutCase &c = GetParam();
    SearchRange r = c.range;
    ASSERT_EQ(cutRangeAtCursor(r, c.line, c.col, c.backward), c.remains) << c.name;
    // When nothing remains, the range's contents are not checked.
    if (c.remains) {
        EXPECT_EQ(r.beginLine, c.expected.beginLine) << c.name;
        EXPECT_EQ(r.beginCol, c.expected.beginCol) << c.name;
        EXPECT_EQ(r.endLine, c.expected.endLine) << c.name;
        EXPECT_EQ(r.endCol, c.expected.endCol) << c.name;
    }
}

// Forward, a cursor on the begin line to the right of beginCol moves the begin up to it, for
// example 3,5 becomes 3,7; a cursor at or past the end leaves nothing. Backward works the other
// way round: the end moves back to the cursor, for example 8,4 becomes 6,9, and a cursor before
// the begin leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Cursor, CutRangeTable,
    ::testing::Values(
        CutCase{"forward above range", {3, 5, 8, 4}, 1, 9, false, true, {3, 5, 8, 4}},
        CutCase{"forward on begin line left", {3, 5, 8, 4}, 3, 2, false, true, {3, 5, 8, 4}},
        CutCase{"forward on begin line right", {3, 5, 8, 4}, 3, 7, false, true, {3, 7, 8, 4}},
        CutCase{"forward inside", {3, 5, 8, 4}, 5, 1, false, true, {5, 1, 8, 4}},
        CutCase{"forward at end column", {3, 5, 8, 4}, 8, 4, false, false, {}},
        CutCase{"forward below", {3, 5, 8, 4}, 9, 1, false, false, {}},
        CutCase{"backward below range", {3, 5, 8, 4}, 10, 1, true, true, {3, 5, 8, 4}},
        CutCase{"backward on end line left", {3, 5, 8, 4}, 8, 2, true, true, {3, 5, 8, 2}},
        CutCase{"backward inside", {3, 5, 8, 4}, 6, 9, true, true, {3, 5, 6, 9}},
        CutCase{"backward before begin column", {3, 5, 8, 4}, 3, 4, true, false, {}},
        CutCase{"backward above", {3, 5, 8, 4}, 2, 40, true, false, {}}),
    CaseName());

} // namespace
