// Paragraph numbers, paragraph starts and the .RM margin.
#include "wordstar/paragraph_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NumberedLines : public PageLineSource {
public:
    std::vector<std::string> text;
    std::vector<bool> soft;
    NumberedLines(std::initializer_list<std::string> lines, std::vector<bool> softEnds = {}) : text(lines), soft(softEnds) {}
    int32_t LineCount() const override { return int32_t(text.size()); }
    std::string_view LineText(int32_t n) const override { return text[size_t(n - 1)]; }
    // Lines beyond the flag vector count as hard ends, so most cases can leave the flags out.
    bool HasSoftEnd(int32_t n) const override { return size_t(n - 1) < soft.size() && soft[size_t(n - 1)]; }
};

TEST(ParagraphNumber, CountsHardTextLinesWhileNumberingIsOn) {
    // Both the lowercase ".ep" and the argument "ein" turn the numbering back on, so "d" becomes
    // paragraph 4.
    const NumberedLines doc({"a", "b", ".EP OFF", "c", ".ep ein", "d", "e"});
    EXPECT_EQ(ParagraphNumberAtLine(doc, 1), 1);
    EXPECT_EQ(ParagraphNumberAtLine(doc, 3), 3);
    EXPECT_EQ(ParagraphNumberAtLine(doc, 5), 3) << ".EP OFF stops the number";
    EXPECT_EQ(ParagraphNumberAtLine(doc, 7), 4);
    EXPECT_EQ(FindParagraphLine(doc, 3), 4) << "the paragraph start still counts";
}

TEST(ParagraphNumber, SoftEndsJoinLinesAndEmptyLinesDoNotCount) {
    // "a1" ends soft and joins "a2" into paragraph 1. The empty line is not counted, so "b" is
    // paragraph 2.
    const NumberedLines doc({"a1", "a2", "", "b"}, {true, false, false, false});
    EXPECT_EQ(ParagraphNumberAtLine(doc, 4), 2);
    EXPECT_EQ(FindParagraphLine(doc, 1), 1);
    EXPECT_EQ(FindParagraphLine(doc, 2), 4);
}

TEST(ParagraphNumber, CacheFollowsTheDocumentRevision) {
    NumberedLines doc({"a", "b", "c"});
    ParagraphNumberCache cache;
    EXPECT_EQ(CachedParagraphNumberAtLine(doc, 3, 1, cache), 3);
    doc.text.insert(doc.text.begin(), "new");
    // The new revision, 2, makes the cache count again instead of reusing the result stored for
    // revision 1.
    EXPECT_EQ(CachedParagraphNumberAtLine(doc, 3, 2, cache), 3) << "line 3 is now 'b'";
    EXPECT_EQ(CachedParagraphNumberAtLine(doc, 4, 2, cache), 4);
}

TEST(ParagraphStart, ZeroBeyondAndDotParagraphs) {
    const NumberedLines doc({".PL 66", "a", "b"});
    EXPECT_EQ(FindParagraphLine(doc, 0), 1);
    EXPECT_EQ(FindParagraphLine(doc, 1), 2) << "a dot paragraph is not counted";
    EXPECT_EQ(FindParagraphLine(doc, 3), 0);
    EXPECT_EQ(FindParagraphLine(NumberedLines({"a"}), 0), 0) << "the first line already ends paragraph 1";
}

TEST(RightMargin, NearestValidRmAbove) {
    struct Case {
        NumberedLines doc;
        int32_t line;
        int32_t margin;
    };
    // The margin comes from the nearest valid .RM above the line. 20, 300 and "x" are skipped, 250
    // is accepted, an .RM below the line is not seen and the default is 78.
    const Case cases[] = {
        {NumberedLines({".RM 60", "a"}), 2, 60},
        {NumberedLines({".RM 60", ".RM 20", "a"}), 3, 60},
        {NumberedLines({".RM 60", ".rm 300", "a"}), 3, 60},
        {NumberedLines({"a", "b"}), 2, 78},
        {NumberedLines({"a", ".RM 60"}), 2, 78},
        {NumberedLines({".RM 250", ".RM x", "a"}), 3, 250},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FindRightMarginCommand(c.doc, c.line), c.margin) << c.doc.text.back();
}

} // namespace
