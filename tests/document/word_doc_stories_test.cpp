// Word documents that LibreOffice writes here and now, from small flat ODT
// files, read as catdoc reads them: every story of the document (footnotes,
// endnotes, headers and footers, comments, text boxes), fields and tables.
// Skipped where LibreOffice (soffice) or catdoc is not installed.
#include "document/word_doc_import.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One case of the stories test. header is placed inside the Standard master page and body inside
// office:text, and the case's name gives both its .fodt and its .doc file name, so each name must
// be unique and usable as a file name.
struct StoryCase {
    const char *name;
    const char *header; // the page's header and footer, ODF
    const char *body;   // the text, ODF
    // Each entry must equal one whole element of Lines(text), so a table row is written with its
    // cells joined by single tabs, and an empty cell shows as two tabs in a row.
    std::vector<std::string> lines;      // lines the text holds as they stand
    // Every catdoc word equal to one of these is dropped wherever it stands, so a word of the text
    // itself that matched a field code would be dropped as well.
    std::vector<std::string> fieldCode;  // words of field codes, which catdoc prints too
};

// Only the notes case's body line is required as a line. The footnote and endnote words are
// checked only through the word-by-word comparison with catdoc.
const StoryCase kCases[] = {
    {"notes", "",
     "<text:p>Main<text:note text:id=\"n1\" text:note-class=\"footnote\"><text:note-citation>1</text:note-citation>"
     "<text:note-body><text:p>Footnoteword gamma</text:p></text:note-body></text:note> text"
     "<text:note text:id=\"n2\" text:note-class=\"endnote\"><text:note-citation>i</text:note-citation>"
     "<text:note-body><text:p>Endnoteword delta</text:p></text:note-body></text:note>.</text:p>",
     {"Main text."},
     {}},
    {"headerAndFooter",
     "<style:header><text:p>Headerword alpha</text:p></style:header>"
     "<style:footer><text:p>Footerword beta <text:page-number text:select-page=\"current\">1</text:page-number></text:p>"
     "</style:footer>",
     "<text:p>Body words.</text:p>",
     {"Body words.", "Headerword alpha", "Footerword beta 1"},
     {"PAGE"}},
    {"comment", "",
     "<text:p>Annotated text.</text:p><text:p><office:annotation><dc:creator>T</dc:creator>"
     "<text:p>Commentword epsilon</text:p></office:annotation></text:p>",
     {"Annotated text.", "Commentword epsilon"},
     {}},
    {"textBoxes",
     "<style:header><text:p><draw:frame text:anchor-type=\"paragraph\" svg:width=\"5cm\" svg:height=\"1cm\" "
     "svg:x=\"8cm\" svg:y=\"0cm\"><draw:text-box><text:p>Headerboxword eta</text:p></draw:text-box></draw:frame>"
     "Head</text:p></style:header>",
     "<text:p><draw:frame text:anchor-type=\"paragraph\" svg:width=\"5cm\" svg:height=\"2cm\" svg:x=\"1cm\" "
     "svg:y=\"0cm\"><draw:text-box><text:p>Boxword zeta</text:p></draw:text-box></draw:frame>Before the box.</text:p>",
     {"Before the box.", "Boxword zeta", "Headerboxword eta"},
     {}},
    {"hyperlink", "",
     "<text:p>Link to <text:a xlink:type=\"simple\" xlink:href=\"https://example.org/x\">GPL v3.0</text:a> here.</text:p>",
     {"Link to GPL v3.0 here."},
     {"HYPERLINK", "\"https://example.org/x\""}},
    {"table", "",
     "<table:table table:name=\"T1\"><table:table-column table:number-columns-repeated=\"3\"/>"
     "<table:table-row><table:table-cell><text:p>Row 1, cell 1</text:p></table:table-cell>"
     "<table:table-cell><text:p>Row 1, cell 2</text:p></table:table-cell>"
     "<table:table-cell><text:p>Row 1, cell 3</text:p></table:table-cell></table:table-row>"
     "<table:table-row><table:table-cell><text:p>Row 2, cell 1</text:p></table:table-cell>"
     "<table:table-cell><text:p/></table:table-cell>"
     "<table:table-cell><text:p>Row 2, cell 3</text:p></table:table-cell></table:table-row></table:table>"
     "<text:p>After the table.</text:p>",
     {"Row 1, cell 1\tRow 1, cell 2\tRow 1, cell 3", "Row 2, cell 1\t\tRow 2, cell 3", "After the table."},
     {}},
    // A new section (here one of landscape pages) starts a new paragraph.
    {"sectionBreak", "",
     "<text:p>Page one.</text:p><text:p text:style-name=\"Landscape\">Landscape section.</text:p>",
     {"Page one.", "Landscape section."},
     {}},
};

// Builds one flat ODT document. The Standard master page uses the portrait layout pm1, whose
// header and footer styles accompany the case's header. The Landscape paragraph style breaks the
// page and switches to the Landscape master page with layout pm2, which is the style the
// sectionBreak body names.
std::string FlatOdt(const StoryCase &c)
{
    // The opening literal is wrapped in std::string so that + c.header, a const char*, appends
    // text instead of adding pointers.
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
               "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
               "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
               "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
               "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
               "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
               "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.2\" "
               "office:mimetype=\"application/vnd.oasis.opendocument.text\">"
               "<office:automatic-styles><style:style style:name=\"Landscape\" style:family=\"paragraph\" "
               "style:master-page-name=\"Landscape\"><style:paragraph-properties fo:break-before=\"page\"/>"
               "</style:style><style:page-layout style:name=\"pm1\"><style:page-layout-properties "
               "fo:page-width=\"21cm\" fo:page-height=\"29.7cm\"/><style:header-style/><style:footer-style/>"
               "</style:page-layout><style:page-layout style:name=\"pm2\"><style:page-layout-properties "
               "fo:page-width=\"29.7cm\" fo:page-height=\"21cm\" style:print-orientation=\"landscape\"/>"
               "</style:page-layout></office:automatic-styles>"
               "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"pm1\">")
           + c.header
           + "</style:master-page><style:master-page style:name=\"Landscape\" style:page-layout-name=\"pm2\"/>"
             "</office:master-styles><office:body><office:text>"
           + c.body
           + "</office:text></office:body></office:document>\n";
}

// Splits on any whitespace, so tabs, line ends and runs of blanks play no part in the word
// comparison; an empty or all-blank text gives an empty vector.
std::vector<std::string> Words(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// Splits on '\n' only and drops every '\r' wherever it stands: "a\r\nb" gives {"a", "b"}, while a
// lone "a\rb" gives {"ab"}.
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // The rest is pushed even when empty, so text ending in '\n' gets a last empty entry and an
    // empty text gives one empty line.
    out.push_back(line);
    return out;
}

// Runs catdoc on the .doc and asks for code page 1252 output, so its bytes are comparable with the
// import's. Gives nullopt if catdoc does not finish within 30 s, crashes or exits nonzero;
// otherwise gives its whole standard output.
std::optional<std::string> CatdocText(const QString &catdoc, const QString &docPath)
{
    QProcess p;
    p.start(catdoc, {QStringLiteral("-w"), QStringLiteral("-dcp1252"), docPath});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput().toStdString();
}

// Writes each case as a flat ODT file into Dir and has LibreOffice make a
// .doc of each beside it, in one run: LibreOffice's start is the slow part.
void MakeWordFiles(const QString &soffice, const QTemporaryDir &dir, const std::vector<StoryCase> &cases)
{
    // Full paths of the written sources, passed together to one conversion run.
    QStringList sources;
    for (const StoryCase &c : cases) {
        sources << dir.filePath(QLatin1String(c.name) + QStringLiteral(".fodt"));
        QFile f(sources.back());
        // An ASSERT in this void helper returns only from the helper; callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const std::string xml = FlatOdt(c);
        f.write(xml.data(), qint64(xml.size()));
    }
    QProcess convert;
    convert.setProgram(soffice);
    // The user installation is a file URL to a profile folder inside dir, so the run gets a
    // profile of its own. With --outdir set to dir, each X.fodt becomes X.doc beside it, which the
    // tests rely on when they open the converted files.
    convert.setArguments(QStringList{QStringLiteral("-env:UserInstallation=")
                                         + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("doc"),
                                     QStringLiteral("--outdir"), dir.path()}
                         + sources);
    convert.start();
    // Five minutes for the whole batch. The wait is also false when soffice could not be started.
    ASSERT_TRUE(convert.waitForFinished(300000));
    // On failure the converter's error output is shown with the exit code.
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
}

TEST(WordDocStories, EveryStoryFieldResultAndTableCellAsCatdocReadsThem)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString catdoc = QStandardPaths::findExecutable(QStringLiteral("catdoc"));
    // Both tools are needed: soffice makes the files and catdoc is the reference reading.
    if (soffice.isEmpty() || catdoc.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) or catdoc is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // kCases is copied into a vector because MakeWordFiles takes one. If that helper asserted, the
    // test ends here.
    ASSERT_NO_FATAL_FAILURE(MakeWordFiles(soffice, dir, std::vector<StoryCase>(std::begin(kCases), std::end(kCases))));

    for (const StoryCase &c : kCases) {
        // Every failure inside the loop is labelled with the case's name.
        SCOPED_TRACE(c.name);
        const QString docPath = dir.filePath(QLatin1String(c.name) + QStringLiteral(".doc"));
        QFile f(docPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray doc = f.readAll();
        const std::optional<std::string> text =
            ExtractWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
        ASSERT_TRUE(text.has_value());
        const std::optional<std::string> reference = CatdocText(catdoc, docPath);
        ASSERT_TRUE(reference.has_value());
        // catdoc prints a field's code before its result; the import shows
        // the result alone.
        std::vector<std::string> expected;
        // Keeps catdoc's words in order, without the case's field-code words, so only field
        // results remain.
        for (const std::string &w : Words(*reference))
            if (std::find(c.fieldCode.begin(), c.fieldCode.end(), w) == c.fieldCode.end())
                expected.push_back(w);
        // The whole word sequence must match in order, so the import must emit the stories in the
        // order catdoc prints them. The import's text is printed on mismatch.
        EXPECT_EQ(Words(*text), expected) << *text;
        const std::vector<std::string> lines = Lines(*text);
        // Each required line must appear somewhere among the import's lines, in any order.
        for (const std::string &line : c.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << "missing line: " << line << "\n" << *text;
    }
}

// Letters that code page 1252 has no form for each become one "?" (an emoji
// too, two UTF-16 units in the file), and are counted; a "?" of the text
// itself is no such letter.
TEST(WordDocStories, LettersWithoutAFormInTheCodePageAreCounted)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // Only soffice is needed here; the count is checked against fixed expectations, not against
    // catdoc.
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The body is UTF-8 inside the ODT. The second paragraph ends with a literal "?" that must
    // come through and must not be counted as replaced.
    const StoryCase foreign{"foreign", "",
                            "<text:p>\xE8\xBF\x99\xE6\x98\xAF\xE4\xB8\x80\xE4\xB8\xAA\xE7\x94\xA8\xE6\x9D\xA5"
                            "\xE6\xB5\x8B\xE8\xAF\x95nodejs\xE8\xA7\xA3\xE6\x9E\x90Word\xE6\x96\x87\xE6\xA1\xA3</text:p>"
                            "<text:p>za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 M\xC3\xBCller \xF0\x9F\x98\x80 "
                            "\xCE\x91\xCE\xB8 \xD0\x9C\xD0\xBE, 5 \xE2\x82\xAC?</text:p>",
                            {},
                            {}};
    // A braced list of one case converts to the vector the helper takes.
    ASSERT_NO_FATAL_FAILURE(MakeWordFiles(soffice, dir, {foreign}));
    QFile f(dir.filePath(QStringLiteral("foreign.doc")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray doc = f.readAll();
    // Unlike ExtractWordDocumentText, this reading also gives the number of replaced letters in
    // Replaced.
    const std::optional<WordDocumentText> text =
        ReadWordDocumentText(std::string_view(doc.constData(), size_t(doc.size())));
    ASSERT_TRUE(text.has_value());
    // at() throws when the text has too few lines, so a missing paragraph fails the test instead
    // of reading out of range.
    EXPECT_EQ(Lines(text->Text).at(0), "????????nodejs??Word??");
    EXPECT_EQ(Lines(text->Text).at(1), "za?\xF3?? M\xFCller ? ?? ??, 5 \x80?");
    // 12 Chinese letters, 3 Polish, the emoji, 2 Greek and 2 Cyrillic.
    EXPECT_EQ(text->Replaced, 20u);
}

} // namespace
