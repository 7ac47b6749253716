// The RTF of a document as a real reader sees it: LibreOffice converts it to
// text, which must be the document's text. Skipped where LibreOffice is not
// installed.
#include "document/rtf_generator.h"
#include "frame/codepages.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

QString SofficePath()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

void WriteFile(const QString &Path, const std::string &Bytes)
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes.data(), qint64(Bytes.size()));
}

// LibreOffice converts every file of Paths to UTF-8 text beside it, in one
// run (its start is the slow part).
void ConvertToText(const QTemporaryDir &Dir, const QStringList &Paths)
{
    QProcess process;
    process.setProgram(SofficePath());
    process.setArguments(QStringList{QStringLiteral("-env:UserInstallation=")
                                         + QUrl::fromLocalFile(Dir.filePath(QStringLiteral("profile"))).toString(),
                                     QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                     QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), Dir.path()}
                         + Paths);
    process.start();
    ASSERT_TRUE(process.waitForFinished(300000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// The converted text with LF line ends, without the byte-order mark.
QString ConvertedText(const QString &Path)
{
    QFile out(Path);
    if (!out.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing>");
    QString text = QString::fromUtf8(out.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

TEST(RtfInLibreOffice, ConvertsToTheDocumentsText)
{
    if (SofficePath().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Code page 850: umlauts, a bold word, underline, a soft-space indent, a
    // dot line, and RTF's own syntax characters as text.
    const std::string document = ".HE Header line\r\n"
                                 "Gr\x81\xE1" "e aus K\x94ln, \x02" "fett\x02 und \x13unter\x13.\r\n"
                                 "\xB0\xB0\xB0" "Einger\x81" "ckt\r\n"
                                 "Pfad C:\\temp\\neu {nicht} \\par kein Absatz\r\n";
    const QString rtfPath = dir.filePath(QStringLiteral("doc.rtf"));
    WriteFile(rtfPath, BlockToRtf(document, RtfOptions{}));
    ConvertToText(dir, {rtfPath});
    const QString text = ConvertedText(dir.filePath(QStringLiteral("doc.txt")));
    EXPECT_EQ(text.toStdString(), "Gr\u00FC\u00DFe aus K\u00F6ln, fett und unter.\n"
                                  "\tEinger\u00FCckt\n"
                                  "Pfad C:\\temp\\neu {nicht} \\par kein Absatz\n");
}

// A random document of code page 850 and the text a reader must show for it:
// print controls left open at paragraph ends, control bytes (NUL among
// them, kept in the RTF, shown as nothing), soft-space indents and tab stops,
// RTF's syntax characters, dot lines.
struct GeneratedDocument {
    std::string bytes;
    QString text;
};

GeneratedDocument Generate(std::mt19937 &random)
{
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    static const char *const kWords[] = {"Wort", "text", "a", "C:\\x", "{b}", "Gr\x81\xE1" "e", "K\x94ln", "\x8E" "rger", "99"};
    static const unsigned char kAttributes[] = {0x02, 0x13, 0x19, 0x14, 0x16, 0x10, 0x0B};
    static const unsigned char kControls[] = {0x00, 0x01, 0x04, 0x06, 0x1F};
    GeneratedDocument document;
    const int paragraphs = 1 + pick(6);
    for (int p = 0; p < paragraphs; ++p) {
        if (pick(5) == 0)
            document.bytes += pick(2) ? ".PA\r\n" : ".TS 5\r\n";
        const int tokens = pick(12);
        // A run of soft spaces is one tab when something follows it.
        if (tokens > 0 && pick(3) == 0) {
            document.bytes.append(size_t(1 + pick(4)), '\xB0');
            document.text += '\t';
        }
        // LibreOffice takes a control byte in superscript or subscript text
        // for a note's mark and shows a "0" (a quirk of its own model, in
        // which these bytes stand for fields and notes): control bytes come
        // only in text of the base line.
        bool superscript = false, subscript = false;
        for (int t = 0; t < tokens; ++t) {
            switch (pick(6)) {
            case 0: {
                const unsigned char attribute = kAttributes[pick(sizeof kAttributes)];
                superscript ^= attribute == 0x14;
                subscript ^= attribute == 0x16;
                document.bytes += char(attribute);
                break;
            }
            case 1:
                if (!superscript && !subscript)
                    document.bytes += char(kControls[pick(sizeof kControls)]);
                break;
            case 2:
                // A soft-space run or a TAB between words: a tab either way.
                if (pick(2) && (document.bytes.empty() || document.bytes.back() != '\xB0')) {
                    document.bytes.append(size_t(1 + pick(3)), '\xB0');
                } else {
                    document.bytes += '\t';
                }
                document.text += '\t';
                [[fallthrough]];
            default: {
                const std::string word = kWords[pick(std::size(kWords))];
                document.bytes += word + " ";
                for (unsigned char c : word)
                    document.text += QChar(cp850ToUnicode(c));
                document.text += ' ';
            }
            }
        }
        document.bytes += "\r\n";
        document.text += '\n';
    }
    return document;
}

TEST(RtfInLibreOffice, GeneratedDocumentsKeepTheirTextAndParagraphs)
{
    if (SofficePath().isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(26);
    std::vector<GeneratedDocument> documents;
    // An open superscript lost its text and its paragraph end.
    documents.push_back({"a\x14" "b\r\nc\r\n", "ab\nc\n"});
    while (documents.size() < 60)
        documents.push_back(Generate(random));
    QStringList paths;
    for (size_t k = 0; k < documents.size(); ++k) {
        paths << dir.filePath(QStringLiteral("doc%1.rtf").arg(k));
        WriteFile(paths.back(), BlockToRtf(documents[k].bytes, RtfOptions{}));
    }
    ConvertToText(dir, paths);
    for (size_t k = 0; k < documents.size(); ++k) {
        QString text = ConvertedText(dir.filePath(QStringLiteral("doc%1.txt").arg(k)));
        QString expected = documents[k].text;
        // The last paragraph end is the end of the file either way.
        while (text.endsWith('\n'))
            text.chop(1);
        while (expected.endsWith('\n'))
            expected.chop(1);
        EXPECT_EQ(text.toStdString(), expected.toStdString())
            << "document " << k << ": " << QByteArray::fromStdString(documents[k].bytes).toHex(' ').toStdString();
    }
}

} // namespace
