// The RTF of a document as a real reader sees it: LibreOffice converts it to
// text, which must be the document's text. Skipped where LibreOffice is not
// installed.
#include "document/rtf_generator.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(RtfInLibreOffice, ConvertsToTheDocumentsText)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // Code page 850: umlauts, a bold word, underline, a soft-space indent, a
    // dot line, and RTF's own syntax characters as text.
    const std::string document = ".HE Header line\r\n"
                                 "Gr\x81\xE1" "e aus K\x94ln, \x02" "fett\x02 und \x13unter\x13.\r\n"
                                 "\xB0\xB0\xB0" "Einger\x81" "ckt\r\n"
                                 "Pfad C:\\temp\\neu {nicht} \\par kein Absatz\r\n";
    const std::string rtf = BlockToRtf(document, RtfOptions{});
    const QString rtfPath = dir.filePath(QStringLiteral("doc.rtf"));
    {
        QFile f(rtfPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf.data(), qint64(rtf.size()));
    }
    QProcess process;
    process.setProgram(soffice);
    process.setArguments({QStringLiteral("-env:UserInstallation=")
                              + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                          QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir.path(), rtfPath});
    process.start();
    ASSERT_TRUE(process.waitForFinished(180000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QFile out(dir.filePath(QStringLiteral("doc.txt")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly)) << process.readAllStandardOutput().toStdString();
    QString text = QString::fromUtf8(out.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(text.toStdString(), "Gr\u00FC\u00DFe aus K\u00F6ln, fett und unter.\n"
                                  "\tEinger\u00FCckt\n"
                                  "Pfad C:\\temp\\neu {nicht} \\par kein Absatz\n");
}

} // namespace
