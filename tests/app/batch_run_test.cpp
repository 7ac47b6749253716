// The batch conversion run as a script would run it: a child process without
// a display, its settings folder seeded by a first run.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString programPath()
{
    return QFileInfo(QCoreApplication::applicationDirPath() + "/../app/morvel").absoluteFilePath();
}

struct BatchRun {
    int exitCode = -1;
    bool finished = false;
    QString errors;
};

class BatchProgram : public testing::Test {
protected:
    QTemporaryDir home;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QFileInfo::exists(programPath())) << programPath().toStdString();
        // The first run writes the settings; every later run reads them.
        write("seed.ws", "seed\r\n");
        ASSERT_EQ(run({"/OEMTEXT", "seed.ws"}).exitCode, 0);
        ASSERT_TRUE(QFileInfo::exists(home.filePath("config/morvel/morvel.dta")));
    }

    void write(const QString &name, const QByteArray &bytes)
    {
        QDir(home.path()).mkpath(QFileInfo(home.filePath(name)).path());
        QFile f(home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray read(const QString &name)
    {
        QFile f(home.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    BatchRun run(const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.remove("MORVEL_MODAL_SCRIPT");
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("HOME", home.path());
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.path());
        process.start(programPath(), arguments);
        BatchRun result;
        result.finished = process.waitForFinished(60000);
        if (!result.finished)
            process.kill();
        result.exitCode = process.exitCode();
        result.errors = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
};

TEST_F(BatchProgram, TextConversionsWriteTheirCodePage)
{
    write("notes.ws", "Hello\r\n.PA\r\nWorld\r\n");
    struct Case {
        QStringList arguments;
        QString output;
        QByteArray expected;
    };
    const Case cases[] = {
        {{"/UTF8TEXT", "notes.ws", "notes.txt"}, "notes.txt", "Hello\r\nWorld\r\n"},
        {{"/ANSITEXT", "notes.ws", "ansi.txt"}, "ansi.txt", "Hello\r\nWorld\r\n"},
        {{"/oemtext", "notes.ws"}, "notes.NEW", "Hello\r\nWorld\r\n"},
    };
    for (const Case &c : cases) {
        const BatchRun r = run(c.arguments);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0) << c.arguments.join(' ').toStdString() << r.errors.toStdString();
        EXPECT_EQ(read(c.output), c.expected) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(BatchProgram, HtmlGoesBesideTheInputWhateverTheThirdArgument)
{
    write("a.ws", "a & b\r\n");
    const BatchRun r = run({"/HTML", "a.ws", "out.txt"});
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(read("a.HTML"), QByteArray("<HTML>\r\na &amp; b<br>\r\n</HTML>\r\n"));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("out.txt")));
}

TEST_F(BatchProgram, DefaultNameTakesTheFileNamesExtensionOnly)
{
    write("dir.x/plain", "x\r\n");
    EXPECT_EQ(run({"/ANSITEXT", "dir.x/plain"}).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(home.filePath("dir.x/plain.NEW")));
}

TEST_F(BatchProgram, FailuresEndNonZero)
{
    const BatchRun missing = run({"/UTF8TEXT", "missing.ws", "out.txt"});
    ASSERT_TRUE(missing.finished) << "a batch run must never wait for an answer";
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_EQ(missing.errors.count("Morvel: file missing.ws not found"), 1) << missing.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.filePath("out.txt")));

    write("b.ws", "b\r\n");
    const BatchRun unwritable = run({"/UTF8TEXT", "b.ws", "no/such/folder/out.txt"});
    ASSERT_TRUE(unwritable.finished);
    EXPECT_NE(unwritable.exitCode, 0);
}

} // namespace
