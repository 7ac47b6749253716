// Pasted and Word line ends into CR LF text.
#include "document/line_end_conversion.h"

#include "tests/support/case_names.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace std::string_literals;

struct LineEndCase {
    const char *name;
    std::string input;
    std::string expected;
    bool changed;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const LineEndCase &c, std::ostream *out) { *out << c.name; }

class PastedLineEnds : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(PastedLineEnds, BecomeCrLfByTheFirstLineEnd)
{
    std::string buffer = GetParam().input;
    EXPECT_EQ(ConvertPastedLineEnds(buffer), GetParam().changed);
    EXPECT_EQ(buffer, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PastedLineEnds,
    ::testing::Values(
        LineEndCase{"CrOnly", "ab\rcd\r\0"s, "ab\r\ncd\r\n\0"s, true},
        LineEndCase{"LfOnly", "ab\ncd\n\0"s, "ab\r\ncd\r\n\0"s, true},
        // The first line end decides: a lone CR later is left as it is.
        LineEndCase{"CrLfFirstThenLoneCr", "ab\r\ncd\ref\0"s, "ab\r\ncd\ref\0"s, false},
        LineEndCase{"NoLineEnd", "abc\0"s, "abc\0"s, false},
        // Converted text loses its other control bytes, keeps tabs, and
        // keeps the closing NUL only in the last position.
        LineEndCase{"ControlBytesDropped", "a\x01\tb\x1b\nc\0d\0"s, "a\tb\r\ncd\0"s, true},
        LineEndCase{"CrOnlyDropsLf", "a\rb\nc\0"s, "a\r\nbc\0"s, true},
        LineEndCase{"LfFirstThenCrLf", "a\nb\r\nc\0"s, "a\r\nb\r\nc\0"s, true}),
    CaseName());

struct WordFilterCase {
    const char *name;
    std::string input;
    std::string expected;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const WordFilterCase &c, std::ostream *out) { *out << c.name; }

class WordFilter : public ::testing::TestWithParam<WordFilterCase> {};

TEST_P(WordFilter, MakesPlainLines)
{
    EXPECT_EQ(ConvertLineEnds(13, GetParam().input, true, true), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WordFilter,
    ::testing::Values(
        // A field shows its result, never its code.
        WordFilterCase{"FieldKeepsItsResult", "A\x13 HYPERLINK \"x\" \x14GPL v3.0\x15" "B", "AGPL v3.0B"},
        WordFilterCase{"FieldWithoutResultLeavesNothing", "A\x13 PAGE \x15" "B", "AB"},
        WordFilterCase{"FieldInACodeGoesWithIt", "x\x13\x13" "a\x14" "b\x15\x14" "c\x15y", "xcy"},
        WordFilterCase{"FieldInAResultShowsItsResult", "x\x13 o \x14r\x13 i \x14" "i\x15s\x15y", "xrisy"},
        WordFilterCase{"SecondSeparatorIsNoText", "a\x13" "c\x14r\x14s\x15" "b", "arsb"},
        WordFilterCase{"StrayFieldEndDropped", "a\x15" "b", "ab"},
        WordFilterCase{"StraySeparatorDropped", "a\x14" "b\x15" "c", "abc"},
        WordFilterCase{"UnendedFieldHidesTheRestOfItsParagraph", "a\x13" "bc", "a"},
        // A damaged file: a field code never spans a paragraph end, so a
        // field still in its code there ends with its paragraph.
        WordFilterCase{"UnendedFieldHidesNoFurtherParagraph", "a\x13" "bc\rd\re", "a\r\nd\r\ne"},
        WordFilterCase{"UnendedNestedFieldsEndWithTheirParagraph", "x\x13\x13" "a\x14" "b\ry", "x\r\ny"},
        WordFilterCase{"UnendedFieldEndsWithItsCell", "a\x13" "b\x07" "c\r", "a\tc\r\n"},
        WordFilterCase{"UnendedFieldEndsAtASectionBreak", "a\x13" "b\x0c" "c", "a\r\nc"},
        WordFilterCase{"SeparatorAndEndAfterAnEndedParagraphAreStray", "a\x13" "b\rc\x14" "d\x15" "e", "a\r\ncde"},
        WordFilterCase{"UnendedCodeInAResultLeavesTheOuterField", "\x13 A \x14r\x13 b\rs\x15t\x15u", "r\r\nstu"},
        // A result, unlike a code, may run over many paragraphs (a table of
        // contents).
        WordFilterCase{"ResultSpansParagraphs", "\x13 TOC \x14one\rtwo\x15z", "one\r\ntwoz"},
        WordFilterCase{"UnclosedResultKeepsTheRest", "a\x13" "c\x14" "bc", "abc"},
        WordFilterCase{"HyphenAndBlank", "a\x1e" "b\xa0" "c", "a-b c"},
        WordFilterCase{"CellIsATabLfVanishes", "a\x07\n" "b", "a\tb"},
        WordFilterCase{"PageOrSectionBreakEndsTheLine", "a\x0c" "b", "a\r\nb"},
        WordFilterCase{"ParagraphVtAndColumnBreak", "a\rb\x0b" "c\x0e" "d", "a\r\nb\r\nc\r\nd"},
        WordFilterCase{"TabAndHighBytesStay", "\t\xe4\xff\0", "\t\xe4\xff"}),
    CaseName());

TEST(LineEndConversion, WithoutWordFilterVerticalTabBreaksOnlyWhenAsked)
{
    EXPECT_EQ(ConvertLineEnds(13, "a\x0b" "b", false, true), "a\r\nb");
    EXPECT_EQ(ConvertLineEnds(13, "a\x0b" "b", false, false), "ab");
}
