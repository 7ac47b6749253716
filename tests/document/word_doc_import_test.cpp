// The text of Word .DOC files: synthetic byte fixtures for every rule, and
// files written by a real word processor.
#include "document/word_doc_import.h"

#include "tests/document/word_doc_fixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace std::string_literals;

TEST(WordDocImport, RealFileIsReadThroughItsPieceTable)
{
    QFile f(QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/letter.doc"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray doc = f.readAll();
    // Today's writers put the text elsewhere than the old layout expects and
    // store it as UTF-16: the bytes at the old place are no text.
    EXPECT_FALSE(FindWordTextRange(std::string_view(doc.constData(), size_t(doc.size()))).FromHeader);
    const std::optional<std::string> text = ExtractWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->substr(0, 14), "Dear reader,\r\n");
}

TEST(WordDocImport, SignatureAndSizeThreshold)
{
    // Loading adds a NUL: a 2575-byte file gives a buffer of 2576, which is
    // not above the threshold; 2576 bytes are.
    EXPECT_FALSE(ExtractWordDocumentText(makeWordFileWithText("Hello", 1024, 2575).substr(0, 2575)));
    EXPECT_FALSE(LooksLikeWordDocument(makeWordFile(2575, 1024, 1030)));
    EXPECT_TRUE(LooksLikeWordDocument(makeWordFile(2576, 1024, 1030)));
    std::string noSignature = makeWordFileWithText("Hello");
    noSignature[1] = char(0xCE);
    EXPECT_FALSE(ExtractWordDocumentText(noSignature));
    EXPECT_FALSE(ExtractWordDocumentText(""));
    EXPECT_FALSE(ExtractWordDocumentText("\xD0"));
}

TEST(WordDocImport, TextRangeFromTheHeader)
{
    const std::string file = makeWordFileWithText("Dear reader,\rthis is\x0bWord.\r", 1500);
    const WordTextRange range = FindWordTextRange(file);
    EXPECT_TRUE(range.FromHeader);
    EXPECT_EQ(range.Start, 1500 + 512);
    EXPECT_EQ(range.Count, 27);
    EXPECT_EQ(*ExtractWordDocumentText(file), "Dear reader,\r\nthis is\r\nWord.\r\n");
}

TEST(WordDocImport, FieldsSpecialCharactersAndBreaks)
{
    const std::string text = "A\x13 PAGE \x14" "12\x15" "B\x1e" "C\xa0" "D\x07\x0c\n" "E\x0b" "F\x0e" "G";
    EXPECT_EQ(*ExtractWordDocumentText(makeWordFileWithText(text)), "A12B-C D\t\r\nE\r\nF\r\nG");
}

TEST(WordDocImport, SearchFallbackTakesTheHighestCandidateAfterZeroPadding)
{
    // fcMac - fcMin below 2: the header gives no range.
    std::string file = makeWordFile(6000, 100, 101);
    // Candidates are 5632, 5376, ... 1792: a byte that is not 0 with zeros
    // 10 and 9 bytes before it. 3072 qualifies, so does 2560; the higher wins.
    file.replace(3072, 6, "Later\r");
    file.replace(2560, 7, "Earlier");
    // 4096 holds text but no zero padding before it.
    file.replace(4080, 20, std::string(20, 'x'));
    const WordTextRange range = FindWordTextRange(file);
    EXPECT_FALSE(range.FromHeader);
    EXPECT_EQ(range.Start, 3072);
    EXPECT_EQ(range.Count, 6); // up to the first of two zero bytes
    EXPECT_EQ(*ExtractWordDocumentText(file), "Later\r\n");
}

TEST(WordDocImport, SearchFallbackWithoutMatchStartsAtTheLowestCandidate)
{
    std::string file = makeWordFile(3000, 0, 0);
    file.replace(1792, 3, "abc");
    file[1782] = 'z'; // the padding before 1792 is broken
    const WordTextRange range = FindWordTextRange(file);
    EXPECT_EQ(range.Start, 1792);
    EXPECT_EQ(range.Count, 3);
}

TEST(WordDocImport, SearchFallbackRunsToTheFileEndWithoutZeroPair)
{
    std::string file = makeWordFile(2600, 0, 1);
    file.replace(2560, 40, std::string(39, 'q') + '\0');
    const WordTextRange range = FindWordTextRange(file);
    EXPECT_EQ(range.Start, 2560);
    EXPECT_EQ(range.Count, 40);
    EXPECT_EQ(*ExtractWordDocumentText(file), std::string(39, 'q'));
}

struct CorruptCase {
    const char *name;
    std::int32_t fcMin;
    std::int32_t fcMac;
    bool fromHeader;
    std::int64_t start;
    std::int64_t count;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const CorruptCase &c, std::ostream *out) { *out << c.name; }

class CorruptOffsets : public ::testing::TestWithParam<CorruptCase> {};

// Offsets read from the file never lead outside it: a range that starts
// outside the file is searched for instead, one that ends outside is cut.
TEST_P(CorruptOffsets, StayInsideTheFile)
{
    std::string file = makeWordFile(4000, GetParam().fcMin, GetParam().fcMac);
    file.replace(2560, 4, "text");
    const WordTextRange range = FindWordTextRange(file);
    EXPECT_EQ(range.FromHeader, GetParam().fromHeader);
    EXPECT_EQ(range.Start, GetParam().start);
    EXPECT_EQ(range.Count, GetParam().count);
    EXPECT_GE(range.Start, 0);
    EXPECT_LE(range.Start + range.Count, std::int64_t(file.size()));
    EXPECT_TRUE(ExtractWordDocumentText(file).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, CorruptOffsets,
    ::testing::Values(CorruptCase{"NegativeStart", -600, 100, false, 2560, 4},
                      CorruptCase{"HugeStart", 0x7FFFFFF0, 0x7FFFFFFF, false, 2560, 4},
                      CorruptCase{"StartPastTheEnd", 3488, 3600, false, 2560, 4},
                      CorruptCase{"EndBeforeStart", 2048, 100, false, 2560, 4},
                      CorruptCase{"EndPastTheEnd", 2048, 0x7FFFFFFF, true, 2560, 1440},
                      CorruptCase{"FullRangeOverflows", INT32_MIN, INT32_MAX, false, 2560, 4},
                      CorruptCase{"LastByte", 3487, 3600, true, 3999, 1}),
    [](const ::testing::TestParamInfo<CorruptCase> &info) { return std::string(info.param.name); });

// Files written by LibreOffice's "MS Word 97" export, committed with the text
// they hold (tests/document/data/*.doc and *.txt).
class RealWordFile : public ::testing::TestWithParam<const char *> {};

namespace {

QByteArray readData(const QString &name)
{
    QFile f(QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The text as catdoc prints it in code page 1252, with CR LF line ends.
std::optional<std::string> catdocText(const QString &docPath)
{
    const QString catdoc = QStandardPaths::findExecutable(QStringLiteral("catdoc"));
    if (catdoc.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(catdoc, {QStringLiteral("-w"), QStringLiteral("-dcp1252"), docPath});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    std::string out;
    for (char c : p.readAllStandardOutput().toStdString()) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

std::string withoutTrailingLineEnds(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

} // namespace

TEST_P(RealWordFile, TextIsTheTextItHolds)
{
    const QString base = QString::fromLatin1(GetParam());
    const QByteArray doc = readData(base + QStringLiteral(".doc"));
    const QByteArray expected = readData(base + QStringLiteral(".txt"));
    ASSERT_FALSE(doc.isEmpty());
    ASSERT_FALSE(expected.isEmpty());
    const std::optional<std::string> text = ExtractWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(withoutTrailingLineEnds(*text), withoutTrailingLineEnds(expected.toStdString()));
}

// Word writes the separator lines of footnotes and endnotes into the header
// story: a line of one control character each, which is no text. Here one
// of the header story's empty paragraphs (after the footer's page number
// field) is made such a line.
TEST(WordDocImport, NoteSeparatorLineLeavesNoEmptyLine)
{
    QByteArray doc = readData(QStringLiteral("stories.doc"));
    const QByteArray expected = readData(QStringLiteral("stories.txt"));
    const QByteArray paragraphs("\x15\0\r\0\r\0\r\0", 8);
    const qsizetype at = doc.indexOf(paragraphs);
    ASSERT_GE(at, 0);
    ASSERT_EQ(doc.indexOf(paragraphs, at + 1), -1);
    doc[at + 4] = '\x03';
    const std::optional<std::string> text = ExtractWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, expected.toStdString());
}

namespace {

// Doc with the UTF-16 unit of the text Unit places after the only place of
// Text replaced by Replacement.
QByteArray withUnit(QByteArray doc, const QString &text, qsizetype unit, char16_t replacement)
{
    const QByteArray pattern(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    const qsizetype at = doc.indexOf(pattern);
    EXPECT_GE(at, 0) << text.toStdString();
    EXPECT_EQ(doc.indexOf(pattern, at + 1), -1) << text.toStdString();
    if (at < 0)
        return doc;
    doc[at + unit * 2] = char(replacement & 0xFF);
    doc[at + unit * 2 + 1] = char(replacement >> 8);
    return doc;
}

std::optional<WordDocumentText> readText(const QByteArray &doc)
{
    return ReadWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
}

} // namespace

// Each character that code page 1252 has no form for shows as one "?" and is
// counted; a "?" of the text itself is not, nor is a character the text does
// not show (a field's code).
TEST(WordDocImport, CharactersWithoutAFormInTheCodePageAreCounted)
{
    const std::optional<WordDocumentText> foreign = readText(readData(QStringLiteral("foreign.doc")));
    ASSERT_TRUE(foreign.has_value());
    // 12 Chinese, 8 Polish, 5 Greek and 6 Cyrillic letters, one emoji (two
    // UTF-16 units, one character).
    EXPECT_EQ(foreign->Replaced, 32u);
    EXPECT_EQ(foreign->Text, readData(QStringLiteral("foreign.txt")).toStdString());
    EXPECT_EQ(readText(readData(QStringLiteral("letter.doc")))->Replaced, 0u);

    const QByteArray fields = readData(QStringLiteral("fields.doc"));
    const std::string expected = readData(QStringLiteral("fields.txt")).toStdString();
    // "Page \x13 PAGE \x141\x15 of": a letter in the code, then in the result.
    const std::optional<WordDocumentText> inCode = readText(withUnit(fields, QStringLiteral("Page \x13 PAGE"), 8, u'\u4E2D'));
    ASSERT_TRUE(inCode.has_value());
    EXPECT_EQ(inCode->Text, expected);
    EXPECT_EQ(inCode->Replaced, 0u);
    const std::optional<WordDocumentText> inResult = readText(withUnit(fields, QStringLiteral("\x14" "1\x15 of"), 1, u'\u4E2D'));
    ASSERT_TRUE(inResult.has_value());
    EXPECT_EQ(inResult->Text, "Page ? of the report\r\n" + expected.substr(expected.find('\n') + 1));
    EXPECT_EQ(inResult->Replaced, 1u);
}

// Text bound for code page 850, where a lost letter is a blank: the letters
// without a form become the character asked for, a "?" of the text stays.
TEST(WordDocImport, CharactersWithoutAFormMayBecomeAnotherCharacter)
{
    const QByteArray doc = readData(QStringLiteral("foreign.doc"));
    const std::optional<WordDocumentText> text =
        ReadWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())), ' ');
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->Replaced, 32u);
    EXPECT_EQ(text->Text, "        nodejs  Word  \r\n"
                          "za \xF3   g  l  ja  \r\n"
                          "Gr\xFC\xDF" "e aus       und         , 5 \x80 ?\r\n");
}

// A damaged table: a field start in a cell with no end after it hides the
// rest of that cell, not the cells and paragraphs behind it.
TEST(WordDocImport, UnendedFieldInATableCellEndsWithTheCell)
{
    const QByteArray doc = withUnit(readData(QStringLiteral("stories.doc")), QStringLiteral("Row 1, cell 1"), 5, 0x13);
    std::string expected = readData(QStringLiteral("stories.txt")).toStdString();
    const size_t cell = expected.find("Row 1, cell 1\t");
    ASSERT_NE(cell, std::string::npos);
    expected.replace(cell, 14, "Row 1\t");
    const std::optional<WordDocumentText> text = readText(doc);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->Text, expected);
}

// catdoc prints the code of a field before its result, which this import
// leaves out, and lays out the rows of a table with an empty cell
// differently, so the files with a field or a table are compared with
// their text only.
class RealWordFileWithoutFields : public RealWordFile {};

TEST_P(RealWordFileWithoutFields, TextIsWhatCatdocExtracts)
{
    const QString base = QString::fromLatin1(GetParam());
    const std::optional<std::string> reference =
        catdocText(QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/") + base + QStringLiteral(".doc"));
    if (!reference)
        GTEST_SKIP() << "catdoc is not installed";
    const QByteArray doc = readData(base + QStringLiteral(".doc"));
    const std::optional<std::string> text = ExtractWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(withoutTrailingLineEnds(*text), withoutTrailingLineEnds(*reference));
}

// stories: a footnote, an endnote, a header with a text box, a footer with a
// page number, a comment, a text box, a link and a table with an empty cell.
// foreign: Chinese, Polish, Greek and Cyrillic letters and an emoji, which
// code page 1252 has no form for; unended_field: made by changing the comma
// of its second paragraph into a field start (0x13), a damaged file.
INSTANTIATE_TEST_SUITE_P(LibreOffice, RealWordFile,
                         ::testing::Values("letter", "umlauts", "fields", "stories", "foreign", "unended_field"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
INSTANTIATE_TEST_SUITE_P(LibreOffice, RealWordFileWithoutFields, ::testing::Values("letter", "umlauts"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
