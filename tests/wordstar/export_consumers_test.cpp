// The exports read by the programs that read such files: the HTML rendered by
// headless Chromium, the RTF converted to text by LibreOffice. Each test is
// skipped where its program is not installed.
#include "wordstar/export_generators.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A bound against a hang only: a first start of LibreOffice on a machine
// loaded with other builds can take minutes (the other LibreOffice tests
// wait as long).
constexpr int kRunLimitMs = 300000;

QString FindProgram(const QStringList &names)
{
    for (const QString &name : names)
        if (const QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return path;
    return {};
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a program with a time limit; its standard output, or nothing when it
// failed or took too long.
std::optional<QByteArray> RunProgram(const QString &program, const QStringList &arguments, const QString &home)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(kRunLimitMs)) {
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

class Chromium {
public:
    QString program = FindProgram({"chromium", "chromium-browser", "google-chrome"});
    QTemporaryDir home;

    QStringList Common() const
    {
        // Tests run as root in CI, where Chromium needs its sandbox off.
        return {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--window-size=400,160"};
    }
    std::optional<QByteArray> Dom(const QString &page)
    {
        return RunProgram(program, Common() << "--dump-dom" << "file://" + page, home.path());
    }
    QImage Screenshot(const QString &page)
    {
        const QString png = page + ".png";
        if (!RunProgram(program, Common() << "--screenshot=" + png << "file://" + page, home.path()))
            return {};
        return QImage(png);
    }
};

TEST(ExportConsumers, ChromiumShowsTheBoldWordAndTheUmlaut)
{
    Chromium chromium;
    if (chromium.program.isEmpty())
        GTEST_SKIP() << "Chromium is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A DOS code page document: ^B around the bold word, 0x81 is u umlaut.
    ExportSource source;
    source.ansi = false;
    const std::string html = HtmlExportBytes("A \x02" "bold\x02 word\r\nM\x81ller\r\n", source);
    const QString exported = dir.filePath("export.html");
    ASSERT_TRUE(WriteBytes(exported, QByteArray::fromStdString(html)));

    const std::optional<QByteArray> dom = chromium.Dom(exported);
    ASSERT_TRUE(dom) << "chromium --dump-dom failed";
    EXPECT_TRUE(dom->contains("<b>bold</b>")) << dom->toStdString();
    EXPECT_TRUE(dom->contains("M\xC3\xBCller")) << dom->toStdString();

    // The same page written by hand in UTF-8 looks the same; without the
    // bold or with another letter it does not, so the comparison sees both.
    auto reference = [&](const char *name, const QByteArray &body) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteBytes(path, "<HTML>\r\n<meta charset=\"utf-8\">" + body + "</HTML>\r\n"));
        return chromium.Screenshot(path);
    };
    const QImage shown = chromium.Screenshot(exported);
    ASSERT_FALSE(shown.isNull());
    const QImage same = reference("same.html", "A <B>bold</B> word<br>\r\nM\xC3\xBCller<br>\r\n");
    const QImage notBold = reference("plain.html", "A bold word<br>\r\nM\xC3\xBCller<br>\r\n");
    const QImage noUmlaut = reference("u.html", "A <B>bold</B> word<br>\r\nMuller<br>\r\n");
    EXPECT_TRUE(shown == same);
    EXPECT_FALSE(shown == notBold);
    EXPECT_FALSE(shown == noUmlaut);
}

TEST(ExportConsumers, LibreOfficeReadsTheRtfText)
{
    const QString soffice = FindProgram({"soffice", "libreoffice"});
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ExportSource source;
    source.ansi = false;
    const std::string rtf = RtfExportBytes("Braces {and} back\\slash\r\nM\x81ller \x02" "fett\x02\r\n", source);
    const QString exported = dir.filePath("export.rtf");
    ASSERT_TRUE(WriteBytes(exported, QByteArray::fromStdString(rtf)));
    // A profile of its own, so that parallel runs do not meet.
    const QStringList arguments = {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless",
                                   "--convert-to", "txt:Text (encoded):UTF8", "--outdir", dir.path(), exported};
    ASSERT_TRUE(RunProgram(soffice, arguments, dir.path())) << "soffice failed";
    QFile text(dir.filePath("export.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    QByteArray bytes = text.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    bytes.replace("\r\n", "\n");
    EXPECT_EQ(bytes, QByteArray("Braces {and} back\\slash\nM\xC3\xBCller fett\n"));
}

} // namespace
