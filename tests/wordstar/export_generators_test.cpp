// The export formats, byte in and byte out.
#include "wordstar/export_generators.h"
#include "tests/support/code_page_rows.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace std::string_literals;

// warning is whether TxtExportBytes is expected to flag the text. The bytes are expected either
// way.
struct TxtCase {
    const char *name;
    std::string text;
    ExportSource source;
    TxtExportOptions options;
    std::string expected;
    bool warning;
};

// gtest prints a failing row by its name and not as raw bytes.
void PrintTo(const TxtCase &c, std::ostream *os) { *os << c.name; }

// The seven flags in the order the rows give them: ansi, dot lines, comments, soft space to blank,
// to tilde, to tab, own format.
TxtExportOptions Opts(bool ansi, bool dots, bool comments, bool space, bool tilde, bool tab, bool own) {
    TxtExportOptions o;
    o.ExportAnsi = ansi;
    o.ExportDotCommands = dots;
    o.ExportComments = comments;
    o.SnowToSpace = space;
    o.SnowToTilde = tilde;
    o.SnowToTab = tab;
    o.ExportOwnTxt = own;
    return o;
}

// By position in these rows: whether the text is in code page 1252, the soft-space byte 0xB0, and
// whether the text already starts with a marker line. The fourth value, set only in DosFormatted,
// makes the batch output turn soft spaces into blanks.
const ExportSource Dos{false, 0xB0, false};
const ExportSource Ansi{true, 0xB0, false};
const ExportSource AnsiMarked{true, 0xB0, true};
const ExportSource DosFormatted{false, 0xB0, false, true};

class TxtExport : public testing::TestWithParam<TxtCase> {};

TEST_P(TxtExport, GivesTheBytes) {
    const TxtCase &c = GetParam();
    // The bytes and the warning flag come back together in one result.
    const TxtExportResult r = TxtExportBytes(c.text, c.source, c.options);
    EXPECT_EQ(r.bytes, c.expected);
    EXPECT_EQ(r.warning, c.warning);
}

// Headings number by level: ".1", ".2", ".1" give "1.", "1.1." and "2.". ".." comment lines follow
// the comments flag even with dot lines dropped. A run of soft bytes becomes one tab, and the
// blank option wins over tab with one blank per byte. The own format adds ".WIN" or ".IBM" and
// writes controls as '^' and a letter, without a second marker. Otherwise controls go and tabs
// stay. 0x84 and 0xE4 convert between the code pages. '~' or '^' in the text keeps the bytes but
// sets warning.
INSTANTIATE_TEST_SUITE_P(
    Table, TxtExport,
    testing::Values(
        TxtCase{"HeadingsNumbered", ".1\r\nIntro\r\n.2\r\nPart\r\n.1\r\nNext\r\n", Ansi,
                Opts(true, false, true, false, false, false, false), "1. Intro\r\n1.1. Part\r\n2. Next\r\n", false},
        TxtCase{"DotLinesKept", ".PL 66\r\na\r\n", Ansi, Opts(true, true, true, false, false, false, false),
                ".PL 66\r\na\r\n", false},
        TxtCase{"DotLinesDropped", ".PL 66\r\na\r\n", Ansi, Opts(true, false, true, false, false, false, false),
                "a\r\n", false},
        TxtCase{"CommentsDropped", "..note\r\na\r\n.PA\r\n", Ansi, Opts(true, true, false, false, false, false, false),
                "a\r\n.PA\r\n", false},
        TxtCase{"CommentsKeptWithoutDots", "..note\r\n.PA\r\n", Ansi,
                Opts(true, false, true, false, false, false, false), "..note\r\n", false},
        TxtCase{"SoftRunToOneTab", "a\xB0\xB0\xB0" "b\xB0" "c\r\n", Ansi,
                Opts(true, true, true, false, false, true, false), "a\tb\tc\r\n", false},
        TxtCase{"SoftToBlanks", "a\xB0\xB0" "b\r\n", Ansi, Opts(true, true, true, true, false, true, false),
                "a  b\r\n", false},
        TxtCase{"SoftToTilde", "a\xB0" "b\r\n", Ansi, Opts(true, true, true, false, true, false, false), "a~b\r\n",
                false},
        TxtCase{"OwnFormatAnsi", "x\x02y\x10z\r\n", Ansi, Opts(true, true, true, false, false, false, true),
                ".WIN\r\nx^By^Zz\r\n", false},
        TxtCase{"OwnFormatOem", "x\x13y\r\n", Dos, Opts(false, true, true, false, false, false, true),
                ".IBM\r\nx^Sy\r\n", false},
        TxtCase{"OwnMarkerNotTwice", ".WIN\r\nx\r\n", AnsiMarked, Opts(true, true, true, false, false, false, true),
                ".WIN\r\nx\r\n", false},
        TxtCase{"ControlsDroppedTabKept", "a\x02" "b\tc\r\n", Ansi, Opts(true, true, true, false, false, false, false),
                "ab\tc\r\n", false},
        TxtCase{"AnsiUmlautUnchanged", "\xE4\r\n", Ansi, Opts(true, true, true, false, false, false, false),
                "\xE4\r\n", false},
        TxtCase{"DosUmlautToAnsi", "\x84\r\n", Dos, Opts(true, true, true, false, false, false, false), "\xE4\r\n",
                false},
        TxtCase{"AnsiUmlautToDos", "\xE4\r\n", Ansi, Opts(false, true, true, false, false, false, false),
                "\x84\r\n", false},
        TxtCase{"DosUmlautUnchanged", "\x84\r\n", Dos, Opts(false, true, true, false, false, false, false),
                "\x84\r\n", false},
        TxtCase{"TildeWarns", "a~b\r\n", Ansi, Opts(true, true, true, false, false, false, false), "a~b\r\n", true},
        TxtCase{"CaretWarns", "a^b", Ansi, Opts(true, true, true, false, false, false, false), "a^b", true}),
    [](const testing::TestParamInfo<TxtCase> &info) { return std::string(info.param.name); });

// body is the expected text between the "<HTML>" line and "</HTML>", which the test adds around
// it.
struct HtmlCase {
    const char *name;
    std::string text;
    ExportSource source;
    std::string body;
};

void PrintTo(const HtmlCase &c, std::ostream *os) { *os << c.name; }

class HtmlExport : public testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlExport, GivesTheBytes) {
    const HtmlCase &c = GetParam();
    EXPECT_EQ(HtmlExportBytes(c.text, c.source), "<HTML>\r\n" + c.body + "</HTML>\r\n");
}

// Emphasis codes become tags. Any still open are closed at the line end in the order they were
// opened. ".." lines pass as raw HTML ended with "\n" and no <br>, while other dot lines are
// hidden. Characters get named entities where these exist and numeric references otherwise, in
// both code pages. Controls other than tab become numeric references. The soft byte, whichever the
// source names, shows as a blank. A last line without CR LF gets no <br>.
INSTANTIATE_TEST_SUITE_P(
    Table, HtmlExport,
    testing::Values(HtmlCase{"Bold", "a \x02" "b\x02 c\r\n", Dos, "a <B>b</B> c<br>\r\n"},
                    HtmlCase{"UnderlineItalicClosedAtLineEnd", "\x13u\x19i\r\n", Dos, "<U>u<I>i</U></I><br>\r\n"},
                    HtmlCase{"RawLine", "..<p>\r\nx\r\n", Dos, "<p>\nx<br>\r\n"},
                    HtmlCase{"Entities", "M\x81ller & <b>\r\n", Dos, "M&uuml;ller &amp; &lt;b&gt;<br>\r\n"},
                    HtmlCase{"AnsiEntityCase", "\xC6\xE6\r\n", Ansi, "&AElig;&aelig;<br>\r\n"},
                    HtmlCase{"DosEntityCase", "\x92\r\n", Dos, "&AElig;<br>\r\n"},
                    HtmlCase{"NumericReference", "\x80\r\n", Ansi, "&#8364;<br>\r\n"},
                    HtmlCase{"DosNumericReference", "\xD5\r\n", Dos, "&#8364;<br>\r\n"},
                    HtmlCase{"BoxDrawing", "\xC9\xCD\xBB\r\n", Dos, "+-&#9559;<br>\r\n"},
                    HtmlCase{"Headings", ".1\r\nIntro\r\n.2\r\nPart\r\n", Dos,
                             "<h1>1. Intro</h1><br>\r\n<h2>1.1. Part</h2><br>\r\n"},
                    HtmlCase{"DotLinesHidden", ".PL 66\r\na\r\n", Dos, "a<br>\r\n"},
                    HtmlCase{"ControlBytesAsReferences", "a\0b\x01\x04\x7F\tc\r\n"s, Dos,
                             "a&#0;b&#1;&#4;&#127;\tc<br>\r\n"},
                    HtmlCase{"SoftSpaceBlank", "a\xB0" "b\r\n", Dos, "a b<br>\r\n"},
                    HtmlCase{"MarkerDocument", ".WIN\r\na^Bb^B ^Xc\r\n", AnsiMarked, "a<B>b</B> c<br>\r\n"},
                    HtmlCase{"DotAndCaretInsideALine", "a.b^c\r\n.x\r\nd", Dos, "a.b^c<br>\r\nd"},
                    HtmlCase{"ControlsInsideARun", "ab\x13" "cd\x13" "ef\r\n", Dos, "ab<U>cd</U>ef<br>\r\n"},
                    HtmlCase{"RawLineWithText", "..<p>x</p>\r\ny\r\n", Dos, "<p>x</p>\ny<br>\r\n"},
                    HtmlCase{"MarkerCaretInsideARun", ".WIN\r\nab^Bcd^Bef\r\n", AnsiMarked,
                             "ab<B>cd</B>ef<br>\r\n"},
                    HtmlCase{"PrintableSoftCharacter", "a~b\r\n", ExportSource{false, '~', false, false},
                             "a b<br>\r\n"}),
    [](const testing::TestParamInfo<HtmlCase> &info) { return std::string(info.param.name); });

// Braces and the backslash must come out escaped. Twenty thousand bold codes must leave no NUL
// byte in the output, and it must still end with the closing brace.
TEST(RtfExport, EscapesBracesAndGrowsForManyAttributes) {
    std::string text = "{a}\\\r\n";
    for (int i = 0; i < 10000; ++i)
        text += "\x02x\x02";
    text += "\r\n";
    const std::string rtf = RtfExportBytes(text, Dos);
    EXPECT_NE(rtf.find("\\{a\\}\\\\"), std::string::npos);
    EXPECT_EQ(rtf.find('\0'), std::string::npos);
    EXPECT_EQ(rtf.back(), '}');
}

// kind is the code page of the output: OEM, ANSI or UTF-8.
struct BatchCase {
    const char *name;
    ExportSource source;
    BatchTextKind kind;
    std::string text;
    std::string expected;
};

void PrintTo(const BatchCase &c, std::ostream *os) { *os << c.name; }

class BatchText : public testing::TestWithParam<BatchCase> {};

TEST_P(BatchText, ConvertsOnce) {
    const BatchCase &c = GetParam();
    EXPECT_EQ(BatchTextBytes(c.text, c.source, c.kind), c.expected);
}

// Each source code page is converted once into the chosen kind. Dot lines and control codes are
// dropped. A run of soft spaces becomes one tab, but a formatted source gives one blank per soft
// byte. The NUL rows give their lengths explicitly, since the literals hold a '\0' that would end
// them early.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchText,
    testing::Values(BatchCase{"DosToOem", Dos, BatchTextKind::Oem, "M\x81ller\r\n", "M\x81ller\r\n"},
                    BatchCase{"DosToAnsi", Dos, BatchTextKind::Ansi, "M\x81ller\r\n", "M\xFCller\r\n"},
                    BatchCase{"DosToUtf8", Dos, BatchTextKind::Utf8, "M\x81ller\r\n", "M\xC3\xBCller\r\n"},
                    BatchCase{"AnsiToOem", Ansi, BatchTextKind::Oem, "M\xFCller\r\n", "M\x81ller\r\n"},
                    BatchCase{"AnsiToUtf8", Ansi, BatchTextKind::Utf8, "M\xFCller\r\n", "M\xC3\xBCller\r\n"},
                    BatchCase{"DotLinesAndControlsGone", Dos, BatchTextKind::Ansi, ".PL 66\r\na\x02" "b\x02\r\n",
                              "ab\r\n"},
                    BatchCase{"SoftSpaceRunsAreATab", Dos, BatchTextKind::Ansi, "\xB0\xB0x\xB0y\r\n", "\tx\ty\r\n"},
                    BatchCase{"FormattedSoftSpacesAreBlanks", DosFormatted, BatchTextKind::Ansi,
                              "\xB0\xB0x\xB0y\r\n", "  x y\r\n"},
                    BatchCase{"NulIsText", Ansi, BatchTextKind::Oem, std::string("before\0after \xFC\r\n", 16),
                              std::string("before\0after \x81\r\n", 16)},
                    BatchCase{"NulIsTextInUtf8", Ansi, BatchTextKind::Utf8, std::string("a\0\xFC", 3),
                              std::string("a\0\xC3\xBC", 4)}),
    [](const testing::TestParamInfo<BatchCase> &info) { return std::string(info.param.name); });

// The NUL in the middle must reach the file, so the write takes the whole length. A folder path
// and a path under a missing folder both report failure.
TEST(WriteWholeFile, WritesAndReportsFailure) {
    QTemporaryDir dir;
    const std::string name = dir.filePath("out.txt").toStdString();
    ASSERT_TRUE(WriteWholeFile(name, std::string_view("a\0b", 3)));
    QFile f(QString::fromStdString(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\0b", 3));
    // A folder cannot be written as a file, even by root.
    EXPECT_FALSE(WriteWholeFile(dir.path().toStdString(), "x"));
    EXPECT_FALSE(WriteWholeFile(dir.filePath("missing/out.txt").toStdString(), "x"));
}

TEST(WriteHtmlExport, WholeFilesInPiecesAsTheBytesSay) {
    // More than two of the pieces the file is written in.
    std::string text;
    // The loop stops above 5 MiB of text. The entities and tags grow it, so the file is expected
    // to pass 8 MiB.
    while (text.size() < (5u << 20))
        text += "M\x81ller & <b>\x02" "fett\x02\r\n.1\r\nKapitel\r\n..<p>\r\n";
    QTemporaryDir dir;
    const std::string name = dir.filePath("out.html").toStdString();
    ASSERT_TRUE(WriteHtmlExport(name, text, Dos));
    QFile f(QString::fromStdString(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string written = f.readAll().toStdString();
    EXPECT_GT(written.size(), 8u << 20);
    // The file is compared with the whole-text generator, so joining the pieces must give the same
    // bytes as one pass.
    EXPECT_TRUE(written == HtmlExportBytes(text, Dos));
    EXPECT_FALSE(WriteHtmlExport(dir.path().toStdString(), text, Dos));
}

TEST(WriteBatchText, WholeFilesInPiecesAsTheBytesSay) {
    // More than two of the pieces the UTF-8 file is written in, with a
    // two-byte character across each piece's end.
    std::string text;
    // The loop stops above 2.5 MiB of text. Each line holds 0x81, which is two bytes in UTF-8.
    while (text.size() < (5u << 19))
        text += "M\x81ller \xB0\xB0x \x02" "fett\x02.\r\n.PA\r\n";
    ExportSource source;
    source.ansi = false;
    for (const BatchTextKind kind : {BatchTextKind::Utf8, BatchTextKind::Oem, BatchTextKind::Ansi}) {
        QTemporaryDir dir;
        const std::string name = dir.filePath("out.txt").toStdString();
        // Each write is given its own copy, so text stays the untouched source for the comparison.
        std::string copy = text;
        ASSERT_TRUE(WriteBatchText(name, copy, source, kind));
        QFile f(QString::fromStdString(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().toStdString() == BatchTextBytes(text, source, kind)) << int(kind);
        std::string again = text;
        EXPECT_FALSE(WriteBatchText(dir.path().toStdString(), again, source, kind)) << int(kind);
    }
}

} // namespace

namespace {

// A soft-space byte that none of the rows holds.
const ExportSource DosMarkedApart{false, 0x1E, false, false};
// The same soft-space byte 0x1E for the 1252 side.
const ExportSource AnsiMarkedApart{true, 0x1E, false, false};

// expected is the UpperHalf row as it should arrive in the target kind, without the line end the
// test adds.
struct CharacterCase {
    const char *name;
    ExportSource source;
    BatchTextKind kind;
    std::string expected;
    std::size_t lost; // characters that did not arrive as themselves
    bool changed;     // some became another character (not only blanks)
};

void PrintTo(const CharacterCase &c, std::ostream *os) { *os << c.name; }

class BatchCharacters : public testing::TestWithParam<CharacterCase> {};

} // namespace

// CodePageLoss collects how many characters did not arrive as themselves and whether any became
// another character. The same row is then written with WriteBatchText, and the file and its count
// must agree with the in-memory result.
TEST_P(BatchCharacters, EveryUpperByteArrivesAsItsCharacterOrIsTold) {
    const CharacterCase &c = GetParam();
    const std::string text = UpperHalf + "\r\n";
    CodePageLoss loss;
    EXPECT_EQ(BatchTextBytes(text, c.source, c.kind, &loss), c.expected + "\r\n");
    EXPECT_EQ(loss.count, c.lost);
    EXPECT_EQ(loss.changed, c.changed);
    // The file written says the same.
    QTemporaryDir dir;
    const std::string name = dir.filePath("out.txt").toStdString();
    std::string copy = text;
    CodePageLoss written;
    ASSERT_TRUE(WriteBatchText(name, copy, c.source, c.kind, &written));
    QFile f(QString::fromStdString(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), c.expected + "\r\n");
    // Only the count is checked for the written file. changed is checked on the in-memory result
    // alone.
    EXPECT_EQ(written.count, c.lost);
}

// Converting to UTF-8, or into the code page the text is already in, loses nothing. Converting
// between 850 and 1252 loses 30 characters each way, and some of them become other characters, so
// changed is true.
INSTANTIATE_TEST_SUITE_P(
    Table, BatchCharacters,
    testing::Values(
        CharacterCase{"DosToUtf8", DosMarkedApart, BatchTextKind::Utf8, Cp850Upper, 0, false},
        CharacterCase{"AnsiToUtf8", AnsiMarkedApart, BatchTextKind::Utf8, Cp1252Upper, 0, false},
        CharacterCase{"DosToOemKeepsEveryByte", DosMarkedApart, BatchTextKind::Oem, UpperHalf, 0, false},
        CharacterCase{"AnsiToAnsiKeepsEveryByte", AnsiMarkedApart, BatchTextKind::Ansi, UpperHalf, 0, false},
        // What 1252 lacks (box drawing, shades, the black square, the double
        // low line) is a blank, the horizontal lines a "-".
        CharacterCase{"DosToAnsi", DosMarkedApart, BatchTextKind::Ansi,
                      "\xC7\xFC\xE9\xE2\xE4\xE0\xE5\xE7\xEA\xEB\xE8\xEF\xEE\xEC\xC4\xC5\xC9\xE6\xC6\xF4\xF6\xF2\xFB"
                      "\xF9\xFF\xD6\xDC\xF8\xA3\xD8\xD7\x83\xE1\xED\xF3\xFA\xF1\xD1\xAA\xBA\xBF\xAE\xAC\xBD\xBC\xA1"
                      "\xAB\xBB\x20\x20\x20\x20\x20\xC1\xC2\xC0\xA9\x20\x20\x20\x20\xA2\xA5\x20\x20\x20\x20\x20\x2D"
                      "\x20\xE3\xC3\x20\x20\x20\x20\x20\x2D\x20\xA4\xF0\xD0\xCA\xCB\xC8\x80\xCD\xCE\xCF\x20\x20\x20"
                      "\x20\xA6\xCC\x20\xD3\xDF\xD4\xD2\xF5\xD5\xB5\xFE\xDE\xDA\xDB\xD9\xFD\xDD\xAF\xB4\xAD\xB1\x20"
                      "\xBE\xB6\xA7\xF7\xB8\xB0\xA8\xB7\xB9\xB3\xB2\x20\xA0",
                      30, true},
        // What 850 lacks is a blank, the typographic quotes plain ones; the
        // five undefined bytes are no characters and become blanks too.
        CharacterCase{"AnsiToOem", AnsiMarkedApart, BatchTextKind::Oem,
                      "\xD5\x20\x27\x9F\x22\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20\x20\x27\x27\x22\x22\x20\x20"
                      "\x20\x20\x20\x20\x20\x20\x20\x20\x20\xFF\xAD\xBD\x9C\xCF\xBE\xDD\xF5\xF9\xB8\xA6\xAE\xAA\xF0"
                      "\xA9\xEE\xF8\xF1\xFD\xFC\xEF\xE6\xF4\xFA\xF7\xFB\xA7\xAF\xAC\xAB\xF3\xA8\xB7\xB5\xB6\xC7\x8E"
                      "\x8F\x92\x80\xD4\x90\xD2\xD3\xDE\xD6\xD7\xD8\xD1\xA5\xE3\xE0\xE2\xE5\x99\x9E\x9D\xEB\xE9\xEA"
                      "\x9A\xED\xE8\xE1\x85\xA0\x83\xC6\x84\x86\x91\x87\x8A\x82\x88\x89\x8D\xA1\x8C\x8B\xD0\xA4\x95"
                      "\xA2\x93\xE4\x94\xF6\x9B\x97\xA3\x96\x81\xEC\xE7\x98",
                      30, true}),
    [](const testing::TestParamInfo<CharacterCase> &info) { return std::string(info.param.name); });
