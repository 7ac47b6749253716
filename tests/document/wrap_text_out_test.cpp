/*
 * Checks how the wrapping editor joins its rows back into one text. GetAllText returns the text
 * with a trailing NUL, and its length includes that NUL. Depending on UnwrappedMode, a soft row
 * end disappears, becomes a blank, or becomes CR LF, and hard ends become CR LF. Continuation
 * indents are dropped, and an empty document gives no text. Rows are built with the Forced, Soft
 * and Hard helpers and loaded with setRows.
 */
#include "wrap_fixture.h"

#include <gtest/gtest.h>

TEST(WrapTextOut, SoftEndsAreJoinedAgain)
{
    struct Case {
        const char *name;
        std::vector<Row> text;
        bool unwrapped;
        std::string joined;
    };
    const Case cases[] = {
        {"forced break", {Forced("abc"), Hard("def")}, false, "abcdef"},
        {"forced break, unwrapped", {Forced("abc"), Hard("def")}, true, "abcdef"},
        {"soft with blank", {Soft("abc "), Hard("def")}, false, "abc def"},
        {"soft with blank, unwrapped", {Soft("abc "), Hard("def")}, true, "abc \r\ndef"},
        {"soft, other last character", {Soft("abc"), Hard("def")}, false, "abc def"},
        {"soft, other last character, unwrapped", {Soft("abc"), Hard("def")}, true, "abc \r\ndef"},
        {"soft, in-text hyphen", {Soft("Tren\xF0"), Hard("nung")}, false, "Tren\xF0nung"},
        {"soft, in-text hyphen, unwrapped", {Soft("Tren\xF0"), Hard("nung")}, true, "Tren\xF0\r\nnung"},
        {"hard", {Hard("abc"), Hard("def")}, false, "abc\r\ndef"},
        {"hard, unwrapped", {Hard("abc"), Hard("def")}, true, "abc\r\ndef"},
        {"nothing after the last line", {Hard("abc"), Hard("")}, false, "abc\r\n"},
        {"a soft last line adds nothing", {Hard("abc"), Soft("def ")}, false, "abc\r\ndef "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh editor with margin 20 for each case, so no state carries over between cases.
        auto e = makeWrapEditor(20);
        e->UnwrappedMode = c.unwrapped;
        setRows(*e, c.text);
        std::string buffer;
        int32_t length = 0;
        ASSERT_TRUE(e->GetAllText(buffer, length));
        // The length counts the terminating NUL too: for "abcdef" the buffer holds 7 bytes and the
        // length is 7.
        EXPECT_EQ(length, int32_t(buffer.size()));
        EXPECT_EQ(buffer, c.joined + std::string(1, '\0'));
    }
}

TEST(WrapTextOut, ContinuationIndentIsLeftOut)
{
    auto e = makeWrapEditor(20);
    e->IndentCharacter = 0xB0;
    // The continuation rows carry two indent characters, which are dropped. The first row's indent
    // and the indent of the row after a hard end are kept.
    setRows(*e, {Soft("\xB0" "a) one "), Soft("\xB0\xB0two "), Hard("\xB0\xB0three"), Hard("\xB0last")});
    EXPECT_EQ(allText(*e), "\xB0" "a) one two three\r\n\xB0last");
}

TEST(WrapTextOut, EmptyDocumentGivesNoText)
{
    auto e = makeWrapEditor(20);
    std::string buffer;
    // Starts at -5 so the test shows GetAllText writes zero rather than leaving the value
    // untouched.
    int32_t length = -5;
    EXPECT_FALSE(e->GetAllText(buffer, length));
    EXPECT_EQ(length, 0);
}
