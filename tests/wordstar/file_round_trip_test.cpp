// Files opened, edited and saved by the WordStar editor as a writer works
// with them: the bytes on disk afterwards, byte for byte.
#include "tests/support/justified_wordstar.h"
#include "tests/support/key_script.h"
#include "tests/wordstar/tool_window_placeholders.h"
#include "tests/wordstar/wordstar_fixture.h"

#include "document/wordstar_reader.h"
#include "document/wordstar_writer.h"
#include "frame/files.h"
#include "wordstar/batch_convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Strings = std::vector<std::string>;

std::string words(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " word" : "word") + std::to_string(10 + i);
    return text;
}

class FileRoundTripTest : public WordstarTest {
protected:
    std::unique_ptr<TestWordstarEditor> e;

    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor());
        e->LoadSettings();
        modal.messages.clear(); // the notice of a first run
    }
    void TearDown() override
    {
        e.reset();
        WordstarTest::TearDown();
    }
    void Open(const QString &path)
    {
        e->PrepareOpen();
        e->OpenDocument(path, true, false);
    }
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= e->LineCount(); ++n)
            lines.push_back(e->GetLineTextByNumber(n));
        return lines;
    }
    void Choose(const QString &name) { modal.fileAnswers.push_back(FileDialogAnswer{name, 0}); }
};

// Opened and saved without an edit, again and again: the file gets CR LF
// line ends once and then stays as it is.
TEST_F(FileRoundTripTest, OpenAndSaveKeepsTheBytes)
{
    const std::string x255(255, 'x');
    // A formatted line of 255 bytes with blanks; a long dot line as the
    // writer breaks it (after a blank, so the reader joins it as it was).
    const std::string line255 = words(36) + " abc";
    ASSERT_EQ(line255.size(), 255u);
    const std::string dotLine = ".HE " + words(35) + " \x8D\n" + words(20) + "\r\n";
    // Lines of 300 bytes with a run of more than a piece without blanks, as
    // a file may bring them: the first save cuts them as the writer does,
    // and every later one keeps that.
    const std::string run300 = std::string(300, 'x') + "\r\n";
    const std::string wordRun300 = "ab " + std::string(297, 'x') + "\r\n";
    const std::string comment300 = ".. " + std::string(297, 'x') + "\r\n";
    const std::string header300 = ".HE " + std::string(296, 'x') + "\r\n";
    // 600 blanks: seven pieces of 79 cut after a blank, then the rest.
    const std::string blanks600 = std::string(600, ' ') + "\r\n";
    std::string blanks600Saved;
    for (int piece = 0; piece < 7; ++piece)
        blanks600Saved += std::string(79, ' ') + "\x8D\n";
    blanks600Saved += std::string(600 - 7 * 79, ' ') + "\r\n";
    auto written = [](const std::string &text, bool formatted = false) {
        WsWriteOptions options;
        options.unwrapped = formatted;
        return WriteWordStar(text, options).bytes;
    };
    std::string degreeLines = "It is 25\xB0" "C today. Angle 90\xB0.\r\n" + std::string(300, '\xB0') + "\r\n";
    for (int i = 0; i < 40; ++i)
        degreeLines += "x\xB0 \xB0\xFF";
    degreeLines += "\r\n" + std::string(300, '\xFF') + "\r\n";
    // A soft space before a shade and a blank of code page 850.
    const std::string wsDegrees = "\xA0\xA0One light shade \x1B\xB0\x1C here \x1B\xFF\x1C.\r\n";
    // Files the first save did not settle: the second save wrote other bytes
    // (or the words ran together). w000 to w039: 40 words of four letters.
    std::string w40;
    for (int i = 0; i < 40; ++i)
        w40 += (i ? " w0" : "w0") + std::string(i < 10 ? "0" : "") + std::to_string(i);
    std::string softAt76 = w40;
    softAt76.insert(76, "\xA0");
    std::string softAt76Text = softAt76;
    softAt76Text[76] = '\xB0';
    const std::string isV = "One more line of words that runs on past the break column, it isV\xA0WordStar text\r\n";
    std::string isVText = isV;
    isVText[isVText.find('\xA0')] = '\xB0';
    const std::string x252(252, 'x');
    const std::string crLf = "\x1B\r\x1C\x1B\n\x1C";
    struct Case {
        const char *name;
        std::string file;
        std::string saved; // after the first save and every later one
    } const cases[] = {
        // The margin .RM states, with blanks after its number.
        {"rm.ws", ".RM 60 \r\n" + w40 + "\r\n", written(".RM 60\r\n" + w40 + "\r\n")},
        {"rm2.ws", ".rm 60  \r\n" + w40 + "\r\n", written(".rm 60\r\n" + w40 + "\r\n")},
        // A run without blanks that its closing blanks take past 255.
        {"run255.ws", x255 + " \r\n", x255 + " \r\n"},
        {"run252.ws", x252 + "    \r\n", x252 + " \x8D\n   \r\n"},
        // A soft space right after a letter near the break column stays
        // between its words.
        {"softspace.ws", softAt76 + "\r\n", written(softAt76Text + "\r\n")},
        {"isv.ws", isV, written(isVText)},
        // A hard line of blanks that reaches the break column.
        {"blanks77.ws", std::string(77, ' ') + "\r\n", std::string(77, ' ') + "\r\n"},
        {"blanks79.ws", std::string(79, ' ') + "\r\n", std::string(79, ' ') + "\r\n"},
        // An escaped CR or LF is a character of the text.
        {"esccr.ws", "A\x1B\r\x1C" "B\r\n", "A\x1B\r\x1C" "B\r\n"},
        {"esclf.ws", "A\x1B\n\x1C" "B\r\n", "A\x1B\n\x1C" "B\r\n"},
        {"wordesccr.ws", "word \x1B\r\x1C\r\n", "word \x1B\r\x1C\r\n"},
        // So are such a CR and LF in a row: at the start or the end of a
        // line, twice in one, before a line end, closing the file.
        {"esccrlf.ws", "A" + crLf + "B\r\n", "A" + crLf + "B\r\n"},
        {"esccrlf-start.ws", crLf + "B\r\n", crLf + "B\r\n"},
        {"esccrlf-end.ws", "A" + crLf + "\r\nB\r\n", "A" + crLf + "\r\nB\r\n"},
        {"esccrlf-two.ws", "A" + crLf + "B" + crLf + "C\r\n", "A" + crLf + "B" + crLf + "C\r\n"},
        {"esccrlf-last.ws", "A" + crLf, "A" + crLf},
        {"esccrlf.fmt", "A" + crLf + "B\r\n", "A" + crLf + "B\r\n"},
        {"lf.ws", "one\ntwo\nthree\n", "one\r\ntwo\r\nthree\r\n"},
        {"cr.ws", "one\rtwo\rthree", "one\r\ntwo\r\nthree"},
        {"lf.fmt", "one\ntwo\n", "one\r\ntwo\r\n"},
        {"cr.fmt", "one\rtwo\r", "one\r\ntwo\r\n"},
        {"soft.ws", "Gr\x1B\x81\x1C\x1B\xE1\x1C" "e \x8D\nwelt\n", "Gr\x1B\x81\x1C\x1B\xE1\x1C" "e welt\r\n"},
        {"soft.fmt", "Gr\x1B\x81\x1C" "e \x8D\rwelt\r", "Gr\x1B\x81\x1C" "e \x8D\nwelt\r\n"},
        {"long.fmt", x255 + "\r\n", x255 + "\r\n"},
        {"words.fmt", line255 + "\r\n", line255 + "\r\n"},
        {"long.ws", x255 + "\r\n", x255 + "\r\n"},
        {"dot.ws", dotLine, dotLine},
        {"run300.ws", run300, written(run300)},
        {"wordrun300.ws", wordRun300, written(wordRun300)},
        {"comment300.ws", comment300, written(comment300)},
        {"header300.ws", header300, written(header300)},
        {"run300.fmt", run300, written(run300, true)},
        {"comment300.fmt", comment300, written(comment300, true)},
        {"lf.txt", "one\ntwo\n", "one\r\ntwo\r\n"},
        // An ESC that no FS closes is a character of the text, written back
        // escaped; a soft return without its line end joins and keeps the
        // byte after it.
        {"esc.ws", "Before \x1B after\r\nLine two \x1B\r\nLine three\r\n",
         "Before \x1B\x1B\x1C after\r\nLine two \x1B\x1B\x1C\r\nLine three\r\n"},
        {"esc.fmt", "Before \x1B after\r\n", "Before \x1B\x1B\x1C after\r\n"},
        {"softreturn.ws", "CR\x8Dwithout\r\n", "CR without\r\n"},
        {"softreturn.fmt", "CR\x8Dwithout\r\n", "CR \x8D\nwithout\r\n"},
        // A paragraph of blanks longer than the break column keeps them all.
        {"blanks600.ws", blanks600, blanks600Saved},
        // A file the editor did not write: a hard line longer than the break
        // column comes back soft-returned, and a paragraph broken at other
        // columns is broken anew; WordStar 4's word-end bits and the ^Z bytes
        // that fill the last block go; a text file's TAB becomes blanks and
        // its lines longer than 255 stay whole.
        {"hardline.ws", words(12) + "\r\n", words(11) + " \x8D\nword21\r\n"},
        {"narrow.ws", "word10 word11 \x8D\nword12 word13 word14 \x8D\nword15\r\n", "word10 word11 word12 word13 word14 word15\r\n"},
        {"wordends.ws", "Th\xE5 quic\xEB brow\xEE\r\n", "The quick brown\r\n"},
        {"padded.ws", std::string("Text\r\n") + std::string(8, '\x1A'), "Text\r\n"},
        // A blank at the end of a paragraph whose last line would reach the
        // break column without it stays: the next save would break the line.
        {"trailing.ws", words(11) + "ab \r\n", words(11) + "ab \r\n"},
        {"tab.txt", "a\tb\r\n" + words(45) + "\r\n", "a       b\r\n" + words(45) + "\r\n"},
        // Every character is text, the byte soft spaces are marked with in
        // the lines too: runs longer than a line is wide (continuation lines
        // start with them), after a blank, and 0xFF.
        {"degrees.txt", degreeLines, degreeLines},
        {"degrees.ws", wsDegrees, wsDegrees},
        {"degrees.fmt", wsDegrees, wsDegrees},
        {"marker.txt", ".WIN\r\n" + degreeLines, ".WIN\r\n" + degreeLines},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Fixture(c.name, c.file);
        for (int round = 1; round <= 3; ++round) {
            Open(path);
            EXPECT_TRUE(e->Save());
            EXPECT_EQ(Bytes(c.name), c.saved) << "save " << round;
        }
    }
    EXPECT_TRUE(modal.messages.empty());
}

// The words of a WordStar file as the reader gives them: what stands
// between blanks, soft spaces and line ends.
Strings WordsOf(const std::string &file)
{
    const std::string text = ReadWordStar(file, {}).text;
    Strings out;
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == '\xB0' || c == '\r' || c == '\n') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

// Files of shapes whose second save wrote other bytes than the first, or
// whose words ran together: opened, saved twice and opened again, in the
// window as it opens, in the narrowest one (40 columns) and in one wider
// than the widest line, each save writes the bytes of the first and keeps
// every word.
TEST_F(FileRoundTripTest, EveryShapeSettlesAtTheFirstSaveAndKeepsItsWords)
{
    std::string wxyz;
    for (int i = 0; i < 9; ++i)
        wxyz += "wxyz ";
    std::string wd40 = "Intro words here: ";
    std::string w40;
    for (int i = 0; i < 40; ++i) {
        const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
        wd40 += (i ? "\xA0wd" : "wd") + n;
        w40 += (i ? " w0" : "w0") + n;
    }
    struct Case {
        const char *name;
        std::string file;
    } const cases[] = {
        {"blanks-soft.ws", std::string(77, ' ') + "\xA0"},
        {"esclf-soft.ws", std::string(32, 'x') + " \x8A\xA0" + std::string(43, 'x')},
        {"esclf-soft2.ws", std::string(60, 'x') + " \x1B\n\x1C\xA0" + std::string(15, 'x') + "\r\n"},
        {"cut-soft.ws", "x \x1F\x1F\x8D\xA0y\r\n"},
        {"wrap-soft.ws", wxyz + "isV\xA0WordStar text\r\n"},
        {"wide-soft.ws", std::string(250, 'x') + "\xA0x"},
        {"soft-words.ws", wd40 + "\r\n"},
        {"escdot.ws", "\x1B.\x1C  " + std::string(74, 'x') + std::string(50, ' ') + "\r"},
        {"aw-on.ws", "Title\r\n.AW ON \r\n" + w40 + "\r\n"},
        {"aw-on2.ws", "Title\r\n.aw on  \r\n" + w40 + "\r\n"},
        {"aw-1.ws", "Title\r\n.AW 1 \r\n" + w40 + "\r\n"},
        {"esccrlf.ws", "A\x1B\r\x1C\x1B\n\x1C" "B\r\n"},
        {"esccrlf-start.ws", "\x1B\r\x1C\x1B\n\x1C" "B\r\n"},
        {"esccrlf-end.ws", "A\x1B\r\x1C\x1B\n\x1C\r\nB\r\n"},
        {"esccrlf-two.ws", "A\x1B\r\x1C\x1B\n\x1C" "B\x1B\r\x1C\x1B\n\x1C" "C\r\n"},
        {"esccrlf-run.ws", std::string(70, 'x') + " \x1B\r\x1C\x1B\n\x1C" + std::string(20, 'y') + "\r\n"},
        {"esccrlf-cut.ws", std::string(77, 'x') + "\x1B\r\x1C\x1B\n\x1C" + std::string(20, 'y') + "\r\n"},
        {"dot-soft.ws", ".\xA0" + std::string(250, 'x') + " \r"},
        {"dot-blank.ws", ". " + std::string(250, 'x') + " \r"},
    };
    for (const int width : {0, 100, 4000}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (width == 0 ? "" : width < 1000 ? " in a narrow window" : " in a wide window"));
            const QString path = Fixture(c.name, c.file);
            const Strings words = WordsOf(c.file);
            std::string first;
            for (int round = 1; round <= 3; ++round) {
                Open(path);
                if (width > 0) {
                    e->resize(width, 400);
                    e->RewrapAll();
                    if (width < 1000) {
                        ASSERT_EQ(e->WindowMargin, 40);
                    }
                }
                for (int save = 1; save <= 2; ++save) {
                    EXPECT_TRUE(e->Save());
                    const std::string saved = Bytes(c.name);
                    if (first.empty())
                        first = saved;
                    EXPECT_EQ(saved, first) << "round " << round << ", save " << save;
                    EXPECT_EQ(WordsOf(saved), words) << "round " << round << ", save " << save;
                }
            }
        }
    }
    EXPECT_TRUE(modal.messages.empty());
}

// An escaped CR right before an escaped LF: the line holds both as
// characters, in the window as it opens, after rewraps in a wide and a
// narrow one, and put into another document with ^KR; every save writes
// both escaped.
TEST_F(FileRoundTripTest, AnEscapedCrBeforeAnEscapedLfStaysInItsLine)
{
    const std::string crLf = "\x1B\r\x1C\x1B\n\x1C";
    struct Case {
        const char *name;
        std::string file;
        Strings lines;
    } const cases[] = {
        {"pair.ws", "A" + crLf + "B\r\n", {"A\r\nB", ""}},
        {"pair-start.ws", crLf + "B\r\n", {"\r\nB", ""}},
        {"pair-end.ws", "A" + crLf + "\r\nB\r\n", {"A\r\n", "B", ""}},
        {"pair-two.ws", "A" + crLf + "B" + crLf + "C\r\n", {"A\r\nB\r\nC", ""}},
        {"pair-last.ws", "A" + crLf, {"A\r\n"}},
        {"pair.fmt", "A" + crLf + "B\r\n", {"A\r\nB", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Fixture(c.name, c.file);
        Open(path);
        EXPECT_EQ(Lines(), c.lines);
        for (const int width : {4000, 300}) {
            e->resize(width, 400);
            e->RewrapAll();
            EXPECT_EQ(Lines(), c.lines) << "rewrapped in a window " << width << " wide";
        }
        EXPECT_TRUE(e->Save());
        EXPECT_EQ(Bytes(c.name), c.file);
        Open(path);
        EXPECT_EQ(Lines(), c.lines) << "opened again";
    }

    // ^KR: the file goes in at the cursor, at the start of the document.
    Open(Fixture("into.ws", "Start\r\n"));
    Choose(Fixture("pair.ws", "A" + crLf + "B\r\n"));
    PlayKeys(*e, "^KR");
    EXPECT_EQ(Lines(), (Strings{"A\r\nB", "Start", ""}));
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("into.ws"), "A" + crLf + "B\r\nStart\r\n");
    EXPECT_TRUE(modal.messages.empty());
}

// A text line of degree signs longer than the window is wide: its
// continuation lines begin with them. A rewrap (a resize) and a save leave
// it as it was, and the saved document is not modified.
TEST_F(FileRoundTripTest, DegreeSignsAtTheStartOfContinuationLinesStay)
{
    const std::string file = std::string(70, '\xB0') + "\r\n" + std::string(300, '\xB0') + "\r\n";
    Open(Fixture("deg.txt", file));
    for (const int width : {300, 500, 900}) {
        SCOPED_TRACE(width);
        e->resize(width, 400);
        e->RewrapAll();
        EXPECT_TRUE(e->Save());
        EXPECT_EQ(Bytes("deg.txt"), file);
        e->RewrapAll();
        EXPECT_FALSE(e->Modified());
    }
}

// Text that brings the byte the document marks soft spaces with (here the
// character map, which holds every byte from 127 up) comes in as text, and
// the soft spaces the document had stay soft spaces, through undo as well.
TEST_F(FileRoundTripTest, TextWithTheSoftSpaceByteKeepsBoth)
{
    const std::string file = "\xA0\xA0Indented words\r\n";
    Open(Fixture("map.ws", file));
    PlayKeys(*e, "^OJ");
    EXPECT_TRUE(e->Save());
    const std::string saved = Bytes("map.ws");
    EXPECT_NE(saved.find("\x1B\xB0\x1C\x1B\xB1\x1C"), std::string::npos) << saved;
    ASSERT_GE(saved.size(), file.size());
    EXPECT_EQ(saved.substr(saved.size() - file.size()), file);
    e->Undo();
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("map.ws"), file);
    EXPECT_TRUE(modal.messages.empty());
}

// A paragraph of nothing but blanks (or blanks and soft spaces) longer than
// the break column: every open and save without an edit keeps its blanks,
// in the file and in the batch's text of it, and the file settles at once.
TEST_F(FileRoundTripTest, AParagraphOfBlanksKeepsThemAtEverySave)
{
    std::string mixed;
    for (int i = 0; i < 130; ++i)
        mixed += " \xA0";
    struct Case {
        const char *name;
        std::string file;
        long blanks;
    } const cases[] = {
        {"blanks.ws", std::string(600, ' ') + "\r\n", 600},
        {"mixed.ws", mixed + "\r\n", 130},
    };
    auto blanksIn = [](const std::string &bytes) { return long(std::count(bytes.begin(), bytes.end(), ' ')); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Fixture(c.name, c.file);
        std::string first;
        for (int round = 1; round <= 3; ++round) {
            Open(path);
            EXPECT_TRUE(e->Save());
            const std::string saved = Bytes(c.name);
            if (round == 1)
                first = saved;
            EXPECT_EQ(saved, first) << "save " << round;
            EXPECT_EQ(blanksIn(saved), c.blanks) << "save " << round;
            std::unique_ptr<TestWordstarEditor> batch(MakeEditor());
            ASSERT_EQ(BatchConvert(batch.get(), {"morvel", "/OEMTEXT", path, Path("batch.txt")}),
                      BatchOutcome::Succeeded);
            EXPECT_EQ(blanksIn(Bytes("batch.txt")), c.blanks) << "save " << round;
        }
    }
    EXPECT_TRUE(modal.messages.empty());
}

// Justified paragraphs of WordStar 4: the window shows the words without the
// padding between them, continuation lines take the first line's indent (no
// stair case), and an edit, its undo and ^KS write the paragraph without
// padding inside a line.
TEST_F(FileRoundTripTest, JustifiedParagraphsLoseTheirPadding)
{
    struct Case {
        const char *name;
        std::string file;
        std::string text; // the paragraph's words
        size_t indent;    // soft spaces that start the paragraph
    } const cases[] = {
        {"justified.ws", justified_wordstar::Paragraph(), justified_wordstar::ParagraphText(), 0},
        {"indented.ws", justified_wordstar::IndentedParagraph(), justified_wordstar::IndentedParagraphText(), 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.file.size(), 128u);
        Open(Fixture(c.name, c.file));
        const std::string indent(c.indent, '\xB0');
        std::string joined;
        for (const std::string &line : Lines()) {
            const size_t lead = line.find_first_not_of('\xB0');
            if (lead == std::string::npos)
                continue;
            EXPECT_EQ(lead, c.indent) << line;
            EXPECT_EQ(line.find('\xB0', lead), std::string::npos) << line;
            joined += line.substr(lead);
        }
        while (!joined.empty() && joined.back() == ' ')
            joined.pop_back();
        EXPECT_EQ(joined, c.text);
        PlayKeys(*e, "'x'");
        e->Undo();
        PlayKeys(*e, "^KS");
        const std::string saved = Bytes(c.name);
        EXPECT_EQ(saved, WriteWordStar(indent + c.text + "\r\n", {}).bytes);
        // Soft spaces only where a line of the file starts.
        for (size_t at = 0; at < saved.size();) {
            const size_t end = std::min(saved.find('\n', at), saved.size());
            const std::string line = saved.substr(at, end - at);
            EXPECT_EQ(line.find('\xA0', std::min(line.find_first_not_of('\xA0'), line.size())), std::string::npos)
                << line;
            at = end + 1;
        }
        EXPECT_LT(saved.size(), c.file.size());
    }
    EXPECT_TRUE(modal.messages.empty());
}

// A document larger than the pieces a save streams in (a few MB) is saved
// byte for byte, wherever the pieces end.
TEST_F(FileRoundTripTest, ALargeDocumentIsSavedByteForByte)
{
    std::string text;
    for (int i = 0; text.size() < (size_t(5) << 20); ++i)
        text += std::string(i % 7 == 0 ? "\xB0\xB0\xB0" : "") + words(5 + i % 40)
                + (i % 5 == 0 ? " Gr\x81\xE1" "e" : "") + (i % 11 == 0 ? "\r\n.PA" : "") + "\r\n";
    for (const bool formatted : {false, true}) {
        const std::string name = formatted ? "big.fmt" : "big.ws";
        SCOPED_TRACE(name);
        WsWriteOptions options;
        options.unwrapped = formatted;
        const std::string file = WriteWordStar(text, options).bytes;
        Open(Fixture(name, file));
        EXPECT_TRUE(e->Save());
        const std::string saved = Bytes(name);
        EXPECT_EQ(saved.size(), file.size());
        EXPECT_TRUE(saved == file); // not printed: megabytes
    }
    EXPECT_TRUE(modal.messages.empty());
}

// "morvel /.ws readme": the document is a WordStar document until it is
// saved under another name, so ^KS writes it back as one.
TEST_F(FileRoundTripTest, AForcedExtensionChoosesTheWriterToo)
{
    auto *form = new tEditorForm;
    setApplicationMainForm(form);
    e.reset(MakeEditor(form));
    e->spyStartup = false;
    e->LoadSettings();
    modal.messages.clear();
    // Soft spaces, escaped umlauts and a soft return, as WordStar writes them.
    const std::string text = "\xB0\xB0Gr\x81\xE1" "e " + words(12);
    const std::string file = WriteWordStar(text + "\r\n", {}).bytes;
    ASSERT_NE(file.find("\x1B\x81\x1C"), std::string::npos);
    ASSERT_NE(file.find("\x8D\n"), std::string::npos);
    const QString readme = Fixture("readme", file);
    e->StartupArguments = {"/.ws", readme};
    e->ProcessStartupCommandLine();
    ASSERT_EQ(e->ProfileIndex(), 2);
    EXPECT_EQ(Lines().front().substr(0, 7), "\xB0\xB0Gr\x81\xE1" "e");
    PlayKeys(*e, "'x' BS ^KS");
    EXPECT_EQ(Bytes("readme"), file);
    // Saved under another name, the document takes that name's type.
    PlayKeys(*e, "^QC 'x'");
    Choose(Path("readme.txt"));
    EXPECT_TRUE(e->SaveAs());
    EXPECT_EQ(e->ProfileIndex(), 1);
    EXPECT_EQ(Bytes("readme.txt"), "\xB0\xB0Gr\xFC\xDF" "e " + words(12) + "\r\nx");
    e.reset();
    setApplicationMainForm(nullptr);
    delete form;
}

// The type a forced extension gave the document holds also when a second
// view opens on it and when the settings dialog makes every view take its
// profile again: ^KS still writes WordStar.
TEST_F(FileRoundTripTest, AForcedExtensionOutlivesASecondViewAndTheSettingsDialog)
{
    const std::string text = "\xB0\xB0Gr\x81\xE1" "e " + words(12);
    const std::string file = WriteWordStar(text + "\r\n", {}).bytes;
    const std::function<void(TestWordstarEditor &)> reapply[] = {
        [](TestWordstarEditor &editor) { editor.OpenAdditionalView(); },
        [](TestWordstarEditor &editor) {
            ToolWindows().Settings.Install([](QWidget *owner) { return new PlaceholderSettings(owner); });
            editor.ShowSettingsDialog();
        },
    };
    for (const auto &action : reapply) {
        auto *form = new tEditorForm;
        setApplicationMainForm(form);
        e.reset(MakeEditor(form));
        e->spyStartup = false;
        e->LoadSettings();
        const QString readme = Fixture("readme", file);
        e->StartupArguments = {"/.ws", readme};
        e->ProcessStartupCommandLine();
        ASSERT_EQ(e->ProfileIndex(), 2);
        action(*e);
        EXPECT_EQ(e->ProfileIndex(), 2);
        PlayKeys(*e, "'x' BS ^KS");
        EXPECT_EQ(Bytes("readme"), file);
        ToolWindows().Reset();
        e.reset();
        setApplicationMainForm(nullptr);
        delete form;
    }
}

// A new document saved under a name of another type is written as that type
// and goes on as one.
TEST_F(FileRoundTripTest, AnUntitledDocumentTakesTheTypeOfTheNameItIsSavedUnder)
{
    e->OpenDocument(Path("NEWTEXT1.WS"), false, false);
    ASSERT_EQ(e->ProfileIndex(), 2);
    e->ReplaceLineAt(1, "M\x81ller");
    e->SetModified(true);
    Choose(Path("notes.txt"));
    EXPECT_TRUE(e->Save());
    EXPECT_EQ(Bytes("notes.txt"), "M\xFCller");
    EXPECT_EQ(e->ProfileIndex(), 1);
    EXPECT_EQ(e->Charset(), 1);
    PlayKeys(*e, "^QC ' \xFC' ^KS");
    EXPECT_EQ(Bytes("notes.txt"), "M\xFCller \xFC");
}

// Text written under a name of another code page is converted into it, and a
// file read in comes from its own code page; soft spaces stay soft spaces.
TEST_F(FileRoundTripTest, FilesOfAnotherTypeAreWrittenAndReadInTheirCodePage)
{
    const std::string crLf = "\x1B\r\x1C\x1B\n\x1C";
    struct Case {
        const char *id;
        const char *document;
        std::string documentBytes;
        std::string keys;       // the command, with the other file chosen in its dialog
        const char *other;
        std::string otherBytes; // before the command (read by ^KR)
        std::string expected;   // the other file afterwards (^KA, ^KW) ...
        Strings lines;          // ... or the document's lines (^KR)
    } const cases[] = {
        {"^KA .ws to .txt", "a.ws", "\xA0J\x1B\x81\x1Crgen\r\n", "^KA", "a.txt", "", "\xB0J\xFCrgen\r\n", {}},
        {"^KA .txt to .ws", "b.txt", "J\xFCrgen\r\n", "^KA", "b.ws", "", "J\x1B\x81\x1Crgen\r\n", {}},
        {"^KW .ws to .txt", "c.ws", "J\x1B\x81\x1Crgen\r\n", "^QR ^KB ^QC ^KK ^KW", "block.txt", "", "J\xFCrgen\r\n",
         {}},
        {"^KW .txt to .ws", "d.txt", "J\xFCrgen\r\n", "^QR ^KB ^QC ^KK ^KW", "block.ws", "",
         "J\x1B\x81\x1Crgen\r\n", {}},
        // An escaped CR right before an escaped LF: two characters of a
        // WordStar line, the line end of a text file.
        {"^KW .ws to .ws", "h.ws", "A" + crLf + "B\r\n", "^QR ^KB ^QC ^KK ^KW", "block2.ws", "", "A" + crLf + "B\r\n",
         {}},
        {"^KA .ws to .ws", "i.ws", "A" + crLf + "B\r\n", "^KA", "i2.ws", "", "A" + crLf + "B\r\n", {}},
        {"^KA .ws to .txt", "j.ws", "A" + crLf + "B\r\n", "^KA", "j.txt", "", "A\r\nB\r\n", {}},
        {"^KR .txt into .ws", "e.ws", "x\r\n", "^KR", "part.txt", "Gr\xFC\xDF" "e\r\n", "",
         {"Gr\x81\xE1" "e", "x", ""}},
        {"^KR .ws into .txt", "f.txt", "x\r\n", "^KR", "part.ws", "Gr\x1B\x81\x1C\x1B\xE1\x1C" "e\r\n", "",
         {"Gr\xFC\xDF" "e", "x", ""}},
        {"^KR .txt into .txt", "g.txt", "x\r\n", "^KR", "part2.txt", "Gr\xFC\xDF" "e\r\n", "",
         {"Gr\xFC\xDF" "e", "x", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        Open(Fixture(c.document, c.documentBytes));
        if (!c.otherBytes.empty())
            Fixture(c.other, c.otherBytes);
        Choose(Path(c.other));
        PlayKeys(*e, c.keys);
        if (c.lines.empty()) {
            EXPECT_EQ(Bytes(c.other), c.expected);
        } else {
            EXPECT_EQ(Lines(), c.lines);
        }
        EXPECT_EQ(Bytes(c.document), c.documentBytes);
    }
    EXPECT_TRUE(modal.messages.empty());
}

// Code page 850 has no form for some characters of code page 1252: a text
// written in 850 gets blanks for them, as the conversion has it, and the
// user is told how many, once for the save, in the language of the program.
TEST_F(FileRoundTripTest, CharactersCodePage850LacksAreToldOnce)
{
    struct Case {
        const char *other;
        std::string expected;
    } const cases[] = {
        {"dash.ws", "a b c\r\n    \x1B\x81\x1C\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.other);
        Open(Fixture("dash.txt", "a\x96" "b\x97" "c\x85\r\n\x99\x8A\x8C \xFC\r\n"));
        modal.messages.clear();
        Choose(Path(c.other));
        PlayKeys(*e, "^KA");
        EXPECT_EQ(Bytes(c.other), c.expected);
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_EQ(modal.messages[0].text,
                  QStringLiteral("6 characters of this text have no form in code page 850 and were written as blanks."));
        // Nothing lost, nothing said.
        modal.messages.clear();
        PlayKeys(*e, "^KS");
        EXPECT_TRUE(modal.messages.empty());
    }
}

// After ^KA to a text file the document goes on in that file's code page:
// what is typed afterwards is saved in it too, not in a second one.
TEST_F(FileRoundTripTest, SaveAsGoesOnInTheNewCodePage)
{
    Open(Fixture("j.ws", "J\x1B\x81\x1Crgen\r\n"));
    Choose(Path("j.txt"));
    PlayKeys(*e, "^KA");
    ASSERT_EQ(e->FileName(), Path("j.txt"));
    EXPECT_EQ(e->Charset(), 1);
    EXPECT_EQ(Lines(), (Strings{"J\xFCrgen", ""}));
    PlayKeys(*e, "^QC ' \xFC' ^KS");
    EXPECT_EQ(Bytes("j.txt"), "J\xFCrgen\r\n \xFC");
}

} // namespace
