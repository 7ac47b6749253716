// The batch conversion inside the test process: what a child process cannot
// show (the clipboard, the message seam, the arguments left to a normal start).
#include "tests/support/fake_clipboard.h"
#include "tests/support/justified_wordstar.h"
#include "tests/wordstar/wordstar_fixture.h"
#include "wordstar/batch_convert.h"

#include "editor/safe_file_writer.h"
#include "frame/files.h"

#include <QMimeData>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <sys/resource.h>

namespace {

class BatchConvertTest : public WordstarTest {
protected:
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
    }
    QString Path(const char *name) const { return dir.filePath(name); }
    // Names and contents as the system has them, also names that are no UTF-8.
    std::string Raw(const std::string &name) const { return dir.path().toStdString() + "/" + name; }
    QString Argument(const std::string &name) const { return FileNameFromBytes(QByteArray::fromStdString(Raw(name))); }
    static std::string RawBytes(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<missing>");
    }
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(dir.path().toStdString()))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(BatchConvertTest, OtherSwitchesAndALoneSwitchLeaveTheCommandLineToTheStart)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    WriteFile(Path("a.ws").toStdString(), "a\r\n");
    struct Case {
        const char *name;
        QStringList arguments;
    };
    const Case cases[] = {
        {"unknown switch", {"morvel", "/XYZ", Path("a.ws")}},
        {"switch alone", {"morvel", "/HTML"}},
        {"file first", {"morvel", Path("a.ws"), "/HTML"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BatchConvert(e.get(), c.arguments), BatchOutcome::NotBatch) << c.name;
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_FALSE(QFileInfo::exists(Path("a.HTML")));
}

TEST_F(BatchConvertTest, MissingInputIsSaidThroughTheMessageSeamBeforeTheSettingsAreRead)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    EXPECT_EQ(BatchConvert(e.get(), {"morvel", "/OEMTEXT", "missing.ws"}), BatchOutcome::Failed);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "Morvel: file missing.ws not found");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SettingsFile())));
}

TEST_F(BatchConvertTest, ClipPutsTheTextOnTheClipboardInEveryFormat)
{
    FakeClipboard clipboard;
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    // A WordStar file: the umlaut is ESC, character, FS; ^B marks bold.
    WriteFile(Path("c.ws").toStdString(), "M\x1B\x81\x1Cller \x02" "fett\x02\r\n");
    EXPECT_EQ(BatchConvert(e.get(), {"morvel", "/CLIP", Path("c.ws")}), BatchOutcome::Succeeded);
    ASSERT_TRUE(clipboard.data);
    EXPECT_EQ(clipboard.data->text(), QString::fromUtf8("M\xC3\xBCller fett\r\n"));
    EXPECT_TRUE(clipboard.data->hasFormat("cf_morvel_oem") || clipboard.data->hasFormat("cf_morvel_ansi"));
    ASSERT_TRUE(clipboard.data->hasFormat("text/rtf"));
    EXPECT_TRUE(clipboard.data->data("text/rtf").contains("\\b ")) << clipboard.data->data("text/rtf").toStdString();
    // (The first run's notice about the new settings file is no failure.)
    for (const MessageRequest &m : modal.messages)
        EXPECT_NE(m.type, mtError) << m.text.toStdString();
}

// The plain text of /CLIP that other programs read has the document's own
// characters: box drawing, a shade and the cent sign of code page 850 too.
TEST_F(BatchConvertTest, ClipOffersTheDocumentsTrueCharacters)
{
    FakeClipboard clipboard;
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    WriteFile(Path("b.ws").toStdString(),
              "Box \x1b\xc4\x1c\x1b\xc5\x1c\x1b\xb3\x1c\x1b\xb0\x1c \x1b\xbd\x1c \x1b\x81\x1c\x1b\xe1\x1c\r\n");
    EXPECT_EQ(BatchConvert(e.get(), {"morvel", "/CLIP", Path("b.ws")}), BatchOutcome::Succeeded);
    ASSERT_TRUE(clipboard.data);
    EXPECT_EQ(clipboard.data->text().toStdString(), "Box ─┼│░ ¢ üß\r\n");
}

// Under the offscreen platform the program's own clipboard is all there is:
// the text would vanish with the run, so the run says so and fails.
TEST_F(BatchConvertTest, ClipWithoutADisplaySaysOneLineAndFails)
{
    ASSERT_EQ(clipboardBackend().reach(), ClipboardReach::NoDisplay);
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    WriteFile(Path("c.ws").toStdString(), "text\r\n");
    testing::internal::CaptureStderr();
    const BatchOutcome outcome = BatchConvert(e.get(), {"morvel", "/clip", Path("c.ws")});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(outcome, BatchOutcome::Failed);
    EXPECT_EQ(exitCodeFor(outcome), 1);
    EXPECT_EQ(said.rfind("morvel: /CLIP needs a display", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(modal.messages.empty());
    // A missing input is still the input's fault, told as before.
    testing::internal::CaptureStderr();
    EXPECT_EQ(BatchConvert(e.get(), {"morvel", "/CLIP", Path("none.ws")}), BatchOutcome::Failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_NE(modal.messages[0].text.indexOf("none.ws"), -1);
}

TEST_F(BatchConvertTest, OutputNames)
{
    struct Case {
        const char *input, *extension, *expected;
    };
    const Case cases[] = {
        {"a.ws", "NEW", "a.NEW"},
        {"dir/a.b.ws", "HTML", "dir/a.b.HTML"},
        {"dir.x/plain", "NEW", "dir.x/plain.NEW"},
        {"plain", "NEW", "plain.NEW"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BatchOutputName(c.input, c.extension), c.expected) << c.input;
    EXPECT_EQ(BatchArgument("'in.ws'"), "in.ws");
    EXPECT_EQ(BatchArgument("\"in.ws\""), "in.ws");
    EXPECT_EQ(BatchArgument("'a'"), "'a'");
}

// The text goes out whole (a NUL byte is text), formatted soft spaces as
// blanks, and under the name the input's bytes make, also when they are no UTF-8.
TEST_F(BatchConvertTest, OutputsKeepTheWholeTextAndTheNamesBytes)
{
    const std::string nulText("before NUL\0after NUL\r\n", 22);
    struct Case {
        const char *sw;
        std::string input, bytes, output;
        bool outputArgument; // the output named on the command line
        std::string expected; // the output's bytes, or for HTML a part of them
    } const cases[] = {
        {"/ANSITEXT", "n_\xE4.txt", nulText, "n_\xE4.NEW", false, nulText},
        {"/UTF8TEXT", "u_\xE4.txt", std::string("a\0\xFC\r\n", 5), "out_\xE4.txt", true,
         std::string("a\0\xC3\xBC\r\n", 6)},
        {"/OEMTEXT", "f_\xE4.fmt", "\xA0\xA0x\xA0y\r\n", "f_\xE4.NEW", false, "  x y\r\n"},
        {"/ANSITEXT", "w_\xE4.ws", "\xA0\xA0x\r\n", "w_\xE4.NEW", false, "\tx\r\n"},
        // Justified WordStar 4: the padding between words is no text.
        {"/OEMTEXT", "j_\xE4.ws", justified_wordstar::Paragraph(), "j_\xE4.NEW", false,
         justified_wordstar::ParagraphText() + std::string("\r\n")},
        {"/OEMTEXT", "k_\xE4.ws", justified_wordstar::IndentedParagraph(), "k_\xE4.NEW", false,
         "\t" + std::string(justified_wordstar::IndentedParagraphText()) + "\r\n"},
        // An escaped CR right before an escaped LF, two characters of a
        // WordStar line: in a text file they are the CR LF that ends one.
        {"/UTF8TEXT", "p_\xE4.ws", "A\x1B\r\x1C\x1B\n\x1C" "B\r\n", "p_\xE4.NEW", false, "A\r\nB\r\n"},
        {"/HTML", "h_\xE4.txt", nulText, "h_\xE4.HTML", false, "after NUL"},
    };
    std::set<std::string> expectedNames;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sw + std::string(" ") + c.input);
        std::unique_ptr<TestWordstarEditor> e(MakeEditor()); // a batch run has one
        WriteFile(Raw(c.input), c.bytes);
        QStringList arguments{"morvel", c.sw, Argument(c.input)};
        if (c.outputArgument)
            arguments << Argument(c.output);
        EXPECT_EQ(BatchConvert(e.get(), arguments), BatchOutcome::Succeeded);
        const std::string written = RawBytes(Raw(c.output));
        if (std::string(c.sw) == "/HTML") {
            EXPECT_NE(written.find(c.expected), std::string::npos) << written;
        } else {
            EXPECT_EQ(written, c.expected);
        }
        expectedNames.insert(c.input);
        expectedNames.insert(c.output);
    }
    expectedNames.insert("data");
    expectedNames.insert("program");
    EXPECT_EQ(Names(), expectedNames);
}

// On a full disk (here: past the file-size limit) a batch output or an
// export fails and leaves the old file of that name as it was.
TEST_F(BatchConvertTest, AFailedWriteLeavesTheOldOutputWhole)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings(); // the settings file is there before the limit
    std::string text;
    while (text.size() < 20000)
        text += "Line of text with \xFC and more.\r\n";
    WriteFile(Raw("big.txt"), text);
    const std::string old = "old output\r\n";
    for (const char *name : {"big.NEW", "big.HTML", "export.txt", "export.html", "export.rtf"})
        WriteFile(Raw(name), old);
    const std::set<std::string> before = Names();

    ignoreFileSizeSignal();
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<BatchOutcome> outcomes;
    for (const char *sw : {"/ANSITEXT", "/UTF8TEXT", "/OEMTEXT", "/HTML"})
        outcomes.push_back(BatchConvert(e.get(), {"morvel", sw, Argument("big.txt")}));
    // The batch takes the text without keeping it in the document.
    ASSERT_TRUE(e->LoadFromFile(Argument("big.txt")));
    std::string buffer;
    int32_t length = 0;
    const bool got = e->GetAllText(buffer, length);
    const bool txt = e->ExportTxt(Argument("export.txt"), buffer, length);
    const bool html = e->ExportHtml(Argument("export.html"), buffer, length);
    const bool rtf = e->ExportRtf(Argument("export.rtf"), buffer, length);
    ::setrlimit(RLIMIT_FSIZE, &saved);

    ASSERT_TRUE(got);
    for (const BatchOutcome outcome : outcomes)
        EXPECT_EQ(outcome, BatchOutcome::Failed);
    EXPECT_FALSE(txt);
    EXPECT_FALSE(html);
    EXPECT_FALSE(rtf);
    for (const char *name : {"big.NEW", "big.HTML", "export.txt", "export.html", "export.rtf"})
        EXPECT_EQ(RawBytes(Raw(name)), old) << name;
    EXPECT_EQ(Names(), before); // nothing half-written left beside them
}

// The batch takes a file's text without building the document's lines only
// where the lines would give it back unchanged: then both loads give the same
// text. Random texts that wrap, indent with soft spaces, break words by force,
// hold TABs, blanks before soft spaces or dot lines that switch wrapping;
// documents with a code-page marker line, whose .SC lines choose the soft
// space of the lines below them.
TEST_F(BatchConvertTest, TextOnlyLoadGivesWhatTheLinesGiveBack)
{
    struct Kind {
        const char *name;
        // A text whose lines could lose a soft space at the start of a
        // continuation line: it must take the lines' way.
        std::string hazard;
        char soft;
        // Common pieces first, the rest now and then.
        std::vector<std::string> pieces;
        bool markerLine = false; // every text begins with .IBM or .WIN
    };
    std::string hazard, markerHazard;
    for (int i = 0; i < 120; ++i) {
        hazard += "ab \xB0";
        markerHazard += "ab x";
    }
    const Kind kinds[] = {
        {"t.txt", hazard, '\xB0',
         {"a", "word", " ", "  ", "\r\n", "word ", " a", "\xB0", ".", "\r\n", "\xB0\xB0", "~", "\r\n.AW OFF\r\n",
          "\r\n.AW ON\r\n", "\t", std::string(70, 'x'), std::string(300, 'y'), "\r", "\n", std::string(1, '\0')}},
        {"t.ws", "\xA0" + hazard, '\xB0',
         {"a", "word", " ", "  ", "\r\n", "word ", " a", "\xA0", ".", "\r\n", "\xA0\xA0", "\r\n.AW OFF\r\n",
          "\r\n.AW ON\r\n", "\t", std::string(70, 'x'), std::string(300, 'y'), " \x8D\x0A", " \x8D\x0A"}},
        {"m.txt", ".IBM\r\n.SC x\r\n" + markerHazard, 'x',
         {"a", "word", " ", "  ", "\r\n", "word ", " a", "~", ".", "\r\n", "~~", "x", " x", "\r\n.SC x\r\n",
          "\r\n.sc ~\r\n", "\r\n.AW OFF\r\n", "\r\n.AW ON\r\n", "\t", std::string(70, 'z'),
          std::string(300, 'y'), "\r", "\n"},
         true},
    };
    std::mt19937 random(34);
    for (const Kind &kind : kinds) {
        int taken = 0, declined = 0;
        for (int round = 0; round < 200; ++round) {
            std::string bytes = kind.markerLine ? (random() % 2 ? ".IBM\r\n" : ".WIN\r\n")
                                                : (random() % 8 == 0 ? ".WIN\r\n" : "");
            const size_t count = 1 + random() % 120;
            for (size_t i = 0; i < count; ++i) {
                const size_t pick = random() % 16 != 0 ? random() % 10 : random() % kind.pieces.size();
                bytes += kind.pieces[pick];
            }
            if (round == 0)
                bytes = kind.hazard;
            SCOPED_TRACE(testing::PrintToString(bytes));
            WriteFile(Raw(kind.name), bytes);
            std::unique_ptr<TestWordstarEditor> lines(MakeEditor()), textOnly(MakeEditor());
            for (TestWordstarEditor *e : {lines.get(), textOnly.get()}) {
                e->BatchRun = true;
                e->LoadSettings();
                e->ApplyProfile(Argument(kind.name), false, false);
            }
            ASSERT_TRUE(lines->LoadFromFile(Argument(kind.name)));
            std::string whole;
            int32_t length = 0;
            lines->GetAllText(whole, length);
            whole.resize(length > 0 ? size_t(length - 1) : 0);
            std::string text;
            textOnly->TextOnlyTarget = &text;
            ASSERT_TRUE(textOnly->LoadFromFile(Argument(kind.name)));
            textOnly->TextOnlyTarget = nullptr;
            if (round == 0) {
                // A plain text's 176 is a character, and a soft space that a
                // wrap would put at the start of a continuation line stays on
                // the line before: nothing of them is lost. A WordStar file's
                // soft spaces after a blank pad a justified line and go.
                if (std::string(kind.name) != "t.ws")
                    EXPECT_EQ(std::count(whole.begin(), whole.end(), kind.soft),
                              std::count(bytes.begin(), bytes.end(), kind.soft));
                else
                    EXPECT_LT(std::count(whole.begin(), whole.end(), kind.soft), 120) << kind.name;
            }
            if (!textOnly->TextOnlyLoaded) {
                ++declined;
                continue;
            }
            ++taken;
            EXPECT_EQ(text, whole);
        }
        // Both ways were gone.
        EXPECT_GT(taken, 20) << kind.name;
        EXPECT_GT(declined, 20) << kind.name;
    }
}

// The export command writes what follows a NUL byte too.
TEST_F(BatchConvertTest, ExportsGoOnAfterANulByte)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    const std::string buffer("before\0after\r\n\0", 16);
    ASSERT_TRUE(e->ExportTxt(Argument("e.txt"), buffer, int32_t(buffer.size())));
    ASSERT_TRUE(e->ExportHtml(Argument("e.html"), buffer, int32_t(buffer.size())));
    EXPECT_EQ(RawBytes(Raw("e.txt")), "beforeafter\r\n");
    EXPECT_NE(RawBytes(Raw("e.html")).find("after"), std::string::npos);
}

} // namespace
