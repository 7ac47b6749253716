// The batch conversion run as a script would run it: a child process without
// a display, its settings folder seeded beforehand. Every run has a time
// limit and is killed beyond it, so that a run that waits becomes a failure.
#include "frame/codepages.h"
#include "wordstar/file_type_profiles.h"
#include "tests/app/program_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kRunLimitMs = 60000;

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
    }

    // The settings of an English first run, written as the program writes them.
    void seedSettings()
    {
        tDta dta;
        SetFirstRunWindow(dta, 1600, 900);
        SetDefaultSettings(dta, true, 0);
        EnsureOwnTxtFileType(dta, 0);
        dta.SetFeelingInitialised(true);
        dta.SetSaveMark(true);
        write("config/morvel/morvel.dta",
              QByteArray(reinterpret_cast<const char *>(dta.Bytes().data()), qsizetype(dta.Bytes().size())));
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
        // Without it Qt says so on stderr, which is the batch's channel.
        QDir(home.path()).mkpath("runtime");
        QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(home.path());
        process.start(programPath(), arguments);
        BatchRun result;
        result.finished = process.waitForFinished(kRunLimitMs);
        if (!result.finished) {
            process.kill();
            process.waitForFinished(5000);
        }
        result.exitCode = process.exitCode();
        result.errors = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }
};

// A WordStar file with a soft line end, a dot line, a bold pair, a soft-space
// run and a DOS umlaut (which WordStar writes as ESC, character, FS).
constexpr char kNotesBytes[] = "Hello \x8D\nWorld\r\n.PA\r\nA \x02" "bold\x02 word\r\nM\x1B\x81\x1Cller\xA0\xA0\xA0x\r\n";
const QByteArray kNotes(kNotesBytes, sizeof kNotesBytes - 1);

TEST_F(BatchProgram, ConversionsWriteTheirOutputsAndEndWithZero)
{
    seedSettings();
    write("notes.ws", kNotes);
    struct Case {
        const char *name;
        QStringList arguments;
        QString output;
        QByteArray expected;
    };
    const Case cases[] = {
        {"utf8", {"/UTF8TEXT", "notes.ws", "notes.txt"}, "notes.txt",
         "Hello World\r\nA bold word\r\nM\xC3\xBCller\tx\r\n"},
        {"ansi", {"/ANSITEXT", "notes.ws", "ansi.txt"}, "ansi.txt", "Hello World\r\nA bold word\r\nM\xFCller\tx\r\n"},
        {"oem lower case, default name", {"/oemtext", "notes.ws"}, "notes.NEW",
         "Hello World\r\nA bold word\r\nM\x81ller\tx\r\n"},
        {"quoted names", {"/ANSITEXT", "'notes.ws'", "\"quoted.txt\""}, "quoted.txt",
         "Hello World\r\nA bold word\r\nM\xFCller\tx\r\n"},
        {"html beside the input, third argument unused", {"/HTML", "notes.ws", "unused.txt"}, "notes.HTML",
         "<HTML>\r\nHello World<br>\r\nA <B>bold</B> word<br>\r\nM&uuml;ller   x<br>\r\n</HTML>\r\n"},
    };
    for (const Case &c : cases) {
        const BatchRun r = run(c.arguments);
        ASSERT_TRUE(r.finished) << c.name << ": a batch run must never wait";
        EXPECT_EQ(r.exitCode, 0) << c.name << " " << r.errors.toStdString();
        EXPECT_EQ(read(c.output), c.expected) << c.name;
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath("unused.txt")));
}

// Letters of a Word document that code page 1252 has no form for become "?"
// in the output; the run says how many in one line and still succeeds.
TEST_F(BatchProgram, LettersLostToTheCodePageAreToldInOneLine)
{
    seedSettings();
    QFile doc(QStringLiteral(MORVEL_SOURCE_DIR "/tests/document/data/foreign.doc"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    write("foreign.doc", doc.readAll());
    const BatchRun r = run({"/UTF8TEXT", "foreign.doc", "foreign.txt"});
    ASSERT_TRUE(r.finished) << "a batch run must never wait";
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.errors, "32 characters of this Word document have no form in code page 1252 and were replaced by "
                        "\"?\".\n");
    EXPECT_EQ(read("foreign.txt"), QByteArray("????????nodejs??Word??\r\nza?\xC3\xB3?? g??l? ja??\r\n"
                                              "Gr\xC3\xBC\xC3\x9F" "e aus ????? und ?????? ?, 5 \xE2\x82\xAC ?\r\n"));
}

// Every character the file holds is text in every conversion, whatever its
// byte: the degree sign (0xB0, the byte that marks soft spaces in a document)
// and 0xFF, in plain text, WordStar and marker-line documents. Soft spaces
// are still what the format makes them.
TEST_F(BatchProgram, EveryCharacterOfTheFileIsText)
{
    seedSettings();
    const auto ansi = [](unsigned char oem) { return char(DosToAnsiTable[oem]); };
    const QByteArray degrees("It is 25\xB0" "C today. Angle 90\xB0.\r\n20\xB0\xB0\xB0 and caf\xFF\r\n");
    const QByteArray degreesUtf8("It is 25\xC2\xB0" "C today. Angle 90\xC2\xB0.\r\n20\xC2\xB0\xC2\xB0\xC2\xB0 and caf\xC3\xBF\r\n");
    const QByteArray degreesOem = [&] {
        QByteArray oem = degrees;
        for (char &c : oem)
            c = char(AnsiToDosTable[static_cast<unsigned char>(c)]);
        return oem;
    }();
    // Code page 850 in a WordStar file: the shade and the blank of 0xFF as
    // characters, soft spaces in front of the line.
    const QByteArray ws("\xA0\xA0One light shade \x1B\xB0\x1C, 90\x1B\xF8\x1C and \x1B\xFF\x1C.\r\n");
    // Code page 1252 has no light shade (a blank); the no-break space is its own.
    const QByteArray wsAnsi = QByteArray("\tOne light shade  , 90") + ansi(0xF8) + " and \xA0.\r\n";
    struct Case {
        const char *name;
        QString input;
        QByteArray file;
        QStringList arguments;
        QString output;
        QByteArray expected;
    } const cases[] = {
        {"txt ansi", "deg.txt", degrees, {"/ANSITEXT", "deg.txt", "a.out"}, "a.out", degrees},
        {"txt utf8", "deg.txt", degrees, {"/UTF8TEXT", "deg.txt", "u.out"}, "u.out", degreesUtf8},
        {"txt oem", "deg.txt", degrees, {"/OEMTEXT", "deg.txt", "o.out"}, "o.out", degreesOem},
        {"txt html", "deg.txt", degrees, {"/HTML", "deg.txt"}, "deg.HTML",
         "<HTML>\r\nIt is 25&deg;C today. Angle 90&deg;.<br>\r\n20&deg;&deg;&deg; and caf&yuml;<br>\r\n</HTML>\r\n"},
        {"ws ansi", "deg.ws", ws, {"/ANSITEXT", "deg.ws", "w.out"}, "w.out", wsAnsi},
        {"fmt ansi", "deg.fmt", ws, {"/ANSITEXT", "deg.fmt", "f.out"}, "f.out",
         QByteArray("  ") + wsAnsi.mid(1)},
        {"marker line", "mark.txt", QByteArray(".WIN\r\n~~Text 25\xB0" "C and caf\xFF\r\n"),
         {"/ANSITEXT", "mark.txt", "m.out"}, "m.out", QByteArray("\tText 25\xB0" "C and caf\xFF\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        write(c.input, c.file);
        const BatchRun r = run(c.arguments);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        EXPECT_EQ(read(c.output), c.expected);
    }
}

// The characters code page 850 has no form for become blanks in /OEMTEXT,
// and the run says how many in one line and still succeeds.
TEST_F(BatchProgram, CharactersCodePage850LacksAreToldInOneLine)
{
    seedSettings();
    write("dash.txt", "a\x96" "b\x97" "c\x85\r\n\x99\x8A\x8C \xFC\r\n");
    const BatchRun r = run({"/OEMTEXT", "dash.txt", "dash.out"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(r.errors, "6 characters of this text have no form in code page 850 and were written as blanks.\n");
    EXPECT_EQ(read("dash.out"), QByteArray("a b c \r\n    \x81\r\n"));
    write("one.txt", "a\x96" "b\r\n");
    const BatchRun one = run({"/OEMTEXT", "one.txt", "one.out"});
    EXPECT_EQ(one.errors, "1 character of this text has no form in code page 850 and was written as a blank.\n");
    write("deg.txt", "25\xB0 \xFC\r\n");
    const BatchRun none = run({"/OEMTEXT", "deg.txt", "deg.out"});
    EXPECT_TRUE(none.errors.isEmpty()) << none.errors.toStdString();
}

// A WordStar document in code page 850 with box drawing, a shade, the cent
// sign and umlauts: Unicode and code page 850 outputs carry every character
// as itself; code page 1252 lacks four of them and the run says so.
TEST_F(BatchProgram, TextLeavesWithTheDocumentsTrueCharacters)
{
    seedSettings();
    write("b.ws", "Box \x1b\xc4\x1c\x1b\xc5\x1c\x1b\xb3\x1c\x1b\xb0\x1c \x1b\xbd\x1c \x1b\x81\x1c\x1b\xe1\x1c\r\n");
    const struct {
        const char *sw;
        QByteArray expected;
        const char *told;
    } rows[] = {
        {"/UTF8TEXT", QByteArray("Box ─┼│░ ¢ üß\r\n"), ""},
        {"/OEMTEXT", QByteArray("Box \xc4\xc5\xb3\xb0 \xbd \x81\xe1\r\n"), ""},
        {"/ANSITEXT", QByteArray("Box -    \xa2 \xfc\xdf\r\n"),
         "4 characters of this text did not arrive as themselves in code page 1252 and were written as other "
         "characters or blanks.\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.sw);
        const BatchRun r = run({row.sw, "b.ws", "b.out"});
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
        EXPECT_EQ(read("b.out"), row.expected);
        EXPECT_EQ(r.errors.toStdString(), row.told);
    }
}

TEST_F(BatchProgram, FirstRunWritesTheSettingsWithoutAskingAnybody)
{
    write("a.txt", "a\r\n");
    const BatchRun r = run({"/ANSITEXT", "a.txt", "out.txt"});
    ASSERT_TRUE(r.finished) << "the first run's questions must not wait for an answer";
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(read("out.txt"), QByteArray("a\r\n"));
    EXPECT_TRUE(QFileInfo::exists(home.filePath("config/morvel/morvel.dta")));
    EXPECT_EQ(r.errors, "") << "nothing about the settings it made";
}

// A batch that fails on its first run says its failure in one line, nothing
// before it about the settings it made.
TEST_F(BatchProgram, AFirstRunThatFailsSaysOnlyTheFailure)
{
    write("a.txt", "a\r\n");
    const BatchRun r = run({"/ANSITEXT", "a.txt", "missing/out.txt"});
    ASSERT_TRUE(r.finished) << "the first run's questions must not wait for an answer";
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.errors.count('\n'), 1) << r.errors.toStdString();
    EXPECT_TRUE(r.errors.contains("missing/out.txt")) << r.errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.filePath("config/morvel/morvel.dta")));
}

TEST_F(BatchProgram, DefaultNameTakesTheFileNamesExtensionOnly)
{
    seedSettings();
    write("dir.x/plain", "x\r\n");
    const BatchRun r = run({"/ANSITEXT", "dir.x/plain"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString();
    EXPECT_EQ(read("dir.x/plain.NEW"), QByteArray("x\r\n"));
}

TEST_F(BatchProgram, FailuresEndNonZeroWithOneLine)
{
    seedSettings();
    const BatchRun missing = run({"/UTF8TEXT", "missing.ws", "out.txt"});
    ASSERT_TRUE(missing.finished) << "a batch run must never wait for an answer";
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_EQ(missing.errors, "Morvel: file missing.ws not found\n");
    EXPECT_FALSE(QFileInfo::exists(home.filePath("out.txt")));

    write("b.ws", "b\r\n");
    for (const QString sw : {"/UTF8TEXT", "/HTML"}) {
        // A folder where the output file should be.
        QDir(home.path()).mkpath(sw == "/HTML" ? "b.HTML" : "out.txt");
        const BatchRun unwritable = run({sw, "b.ws", "out.txt"});
        ASSERT_TRUE(unwritable.finished);
        EXPECT_NE(unwritable.exitCode, 0) << sw.toStdString();
        EXPECT_EQ(unwritable.errors.count('\n'), 1) << unwritable.errors.toStdString();
    }

    // A folder is no input file.
    QDir(home.path()).mkpath("folder.ws");
    const BatchRun folder = run({"/ANSITEXT", "folder.ws", "out2.txt"});
    ASSERT_TRUE(folder.finished);
    EXPECT_NE(folder.exitCode, 0);
}

TEST_F(BatchProgram, OutputsThatCannotBeWrittenSafelyAreRefusedInOneLine)
{
    seedSettings();
    write("in.txt", "text\r\n");
    ASSERT_EQ(mkfifo(QFile::encodeName(home.filePath("fifo.out")).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(home.filePath("in.HTML")).constData(), 0600), 0);
    // Inputs that an output would overwrite: the same file by its name, by a
    // default output name, through a symbolic and through a hard link.
    write("book.ws", kNotes);
    write("notes.NEW", kNotes);
    write("page.HTML", kNotes);
    ASSERT_TRUE(QFile::link("book.ws", home.filePath("link.txt")));
    ASSERT_EQ(::link(QFile::encodeName(home.filePath("book.ws")).constData(),
                     QFile::encodeName(home.filePath("hard.txt")).constData()),
              0);
    QDir(home.path()).mkpath("sub");
    struct Case {
        QStringList arguments;
        const char *says;
    };
    const Case cases[] = {
        {{"/OEMTEXT", "in.txt", "fifo.out"}, "not a regular file"},
        {{"/HTML", "in.txt"}, "not a regular file"},
        {{"/ANSITEXT", "in.txt", "/dev/null"}, "not a regular file"},
        {{"/OEMTEXT", "book.ws", "book.ws"}, "is the input file"},
        {{"/UTF8TEXT", "book.ws", "sub/../book.ws"}, "is the input file"},
        {{"/OEMTEXT", "notes.NEW"}, "is the input file"},
        {{"/HTML", "page.HTML"}, "is the input file"},
        {{"/ANSITEXT", "book.ws", "link.txt"}, "is the input file"},
        {{"/ANSITEXT", "link.txt", "book.ws"}, "is the input file"},
        {{"/UTF8TEXT", "book.ws", "hard.txt"}, "is the input file"},
    };
    for (const Case &c : cases) {
        const std::string shown = c.arguments.join(' ').toStdString();
        const BatchRun r = run(c.arguments);
        ASSERT_TRUE(r.finished) << shown << ": a FIFO must not hold the batch";
        EXPECT_EQ(r.exitCode, 1) << shown;
        EXPECT_EQ(r.errors.count('\n'), 1) << shown << ": " << r.errors.toStdString();
        EXPECT_TRUE(r.errors.contains(c.says)) << shown << ": " << r.errors.toStdString();
    }
    EXPECT_EQ(read("book.ws"), kNotes);
    EXPECT_EQ(read("notes.NEW"), kNotes);
    EXPECT_EQ(read("page.HTML"), kNotes);
}

} // namespace
