// Key tables on the word-wrap editor: a file's bytes in, keys as a user types
// them, the saved bytes out. Each row is a fault once seen in a real window;
// the margin is the one every text has today (250).
#include "wrap_fixture.h"

#include "tests/support/fake_clipboard.h"
#include "tests/support/key_script.h"
#include "tests/support/scripted_modal.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct WrapKeyCase {
    const char *name;
    std::string file;
    std::string keys;
    std::string saved;
};

// Words "w001 w002 ..." up to `count`, joined by blanks.
std::string Words(int first, int count)
{
    std::string s;
    for (int i = first; i < first + count; ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "word%03d", i);
        if (!s.empty())
            s += ' ';
        s += word;
    }
    return s;
}

std::string EditFile(const std::string &bytes, const std::string &keys, int32_t margin = 250)
{
    ScriptedModalDriver modal;
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.txt");
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    auto e = makeWrapEditor(margin);
    e->VisibleRows = 40; // a window of fixed size, as if shown
    e->VisibleCols = 80;
    EXPECT_TRUE(e->LoadFromFile(path));
    PlayKeys(*e, keys);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll().toStdString();
}

std::string Replaced(std::string s, const std::string &from, const std::string &to)
{
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

} // namespace

TEST(WrapKeys, Table)
{
    // 45 words of 7 letters: the first screen line holds 31 of them and is
    // 248 characters long with its closing blank.
    const std::string paragraph = Words(1, 45) + ".";
    const std::string longLine = Words(1, 40); // 319 characters
    const WrapKeyCase cases[] = {
        {"unindent of long lines keeps their text", " the quick brown fox\r\n jumps over the dog\r\nx\r\n",
         "^KB ^X ^X ^KK ^KU ^KS", "the quick brown fox\r\njumps over the dog\r\nx\r\n"},
        {"Tab in a full screen line keeps the blank at its end", paragraph + "\r\n", "^F ^F ^F ^F ^F ^F ^F ^F ^F ^F ^F Tab ^KS",
         Replaced(paragraph, "word012", "        word012") + "\r\n"},
        {"^Y on the last screen line ends the paragraph there", "first\r\n" + longLine + "\r\nlast\r\n",
         "^X ^X ^Y ^KS", "first\r\n" + Words(1, 31) + "\r\nlast\r\n"},
        {"^QC goes behind typed blanks", "", "'abc  ' ^QR ^QC 'X' ^KS", "abc  X"},
    };
    for (const WrapKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditFile(c.file, c.keys), c.saved);
    }
}

// A line of 250 characters is an ordinary full screen line. A command whose
// result would pass 255 characters breaks it at a word and completes: no
// character is lost, nothing is refused.
TEST(WrapKeys, CommandsAtTheLineLimitBreakTheLine)
{
    const std::string full = Words(1, 31) + " ab";  // 250 characters
    const std::string other = Words(41, 31) + " cd"; // 250 characters
    const std::string word(249, 'a');
    const WrapKeyCase cases[] = {
        {"^KV of a word into a full line", "alphabet\r\n" + full + "\r\n", "^KB ^QD ^KK ^X ^KV ^KS",
         "\r\nword001 alphabetword002" + full.substr(15) + "\r\n"},
        {"^KY across two full paragraphs", full + "\r\n" + other + "\r\n", "^QD Left ^KB ^X ^QS Right ^KK ^KY ^KS",
         full.substr(0, 249) + other.substr(1) + "\r\n"},
        {"column ^KC into a full line", "uvwxyz\r\n" + full + "\r\n", "^KN ^KB ^QD ^KK ^X ^KC ^KS",
         "uvwxyz\r\nword00uvwxyz" + full.substr(6) + "\r\n"},
        {"Backspace at column 1 of a continuation line", word + " bbbbbbbbbbbb tail\r\n", "^X BS ^KS",
         word + "bbbbbbbbbbbb tail\r\n"},
    };
    for (const WrapKeyCase &c : cases) {
        SCOPED_TRACE(c.name);
        BeepCounter beeps;
        EXPECT_EQ(EditFile(c.file, c.keys), c.saved);
    }
}

// The lines such a break adds lie in the block exactly when the line they
// came from continues it.
TEST(WrapKeys, LinesALineLimitBreakAddsCarryTheBlockFlag)
{
    struct Case {
        const char *name;
        int32_t beginLine, beginCol, endLine, endCol;
    };
    // "before", then 240 x, a blank and 10 b, then "after": a Tab at the
    // start of the long line breaks it after its blank.
    const Case cases[] = {
        {"block across the whole line", 1, 2, 3, 3},
        {"block ending before the break", 1, 2, 2, 5},
        {"block beginning before the break", 2, 3, 3, 2},
        {"block in the line", 2, 3, 2, 5},
        {"block before the line", 1, 1, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeWrapEditor(250);
        setRows(*e, {Hard("before"), Hard(std::string(240, 'x') + " " + std::string(10, 'b')), Hard("after")});
        auto line = [&](int32_t n) {
            PLine l = e->FirstLine();
            while (--n > 0)
                l = l->Next;
            return l;
        };
        e->SetBlock(TICB{TLineX{line(c.beginLine), c.beginCol}, TLineX{line(c.endLine), c.endCol}});
        e->SetBlockFlags();
        e->SetCursorPos(TEditorPos{2, 1});
        TCommandCode tab = 9;
        e->KeyPressed(tab, 1);
        EXPECT_EQ(e->LineCount(), 4);
        EXPECT_EQ(e->InvariantProblems(), "");
    }
}

TEST(WrapKeys, ReplaceAllInAFullLineReplacesEveryOccurrence)
{
    ScriptedModalDriver modal;
    auto e = makeWrapEditor(250);
    std::string xs;
    for (int i = 0; i < 120; ++i)
        xs += i ? " x" : "x";
    setRows(*e, {Hard(xs), Hard("end")});
    EXPECT_TRUE(e->Replace("x", "xyz", fdForward, foEntireScope, fsGlobal, 0, false, true));
    std::string expected;
    for (int i = 0; i < 120; ++i)
        expected += i ? " xyz" : "xyz";
    EXPECT_EQ(allText(*e), expected + "\r\nend");
    EXPECT_EQ(e->ReplaceCount, 120);
    EXPECT_EQ(e->ReplaceSkipped, 0);
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_TRUE(CheckEditorInvariants(*e));
    e->Undo();
    EXPECT_EQ(allText(*e), xs + "\r\nend");
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// Replace all breaks a line that would pass 255 characters and then fills
// the paragraph again, as typing does: the piece cut off joins the words
// after it instead of staying a short line in the middle of the paragraph.
// Each paragraph is filled, not only the one the cursor ends in, and one
// undo gives back the text as it was.
TEST(WrapKeys, ReplaceAllFillsTheParagraphsItBroke)
{
    ScriptedModalDriver modal;
    auto e = makeWrapEditor(250);
    std::string xs, xyzs, words;
    for (int i = 0; i < 10; ++i) {
        xs += "x ";
        xyzs += "xyz ";
    }
    for (int i = 0; i < 25; ++i)
        words += "abcdefgh ";
    const std::vector<Row> before = {Soft(xs + words), Hard("tail one two"), Soft(xs + words), Hard("end")};
    setRows(*e, before);
    EXPECT_TRUE(e->Replace("x", "xyz", fdForward, foEntireScope, fsGlobal, 0, false, true));
    EXPECT_EQ(e->ReplaceCount, 20);
    const std::string head = (xyzs + words).substr(0, 247);
    const std::vector<Row> after = {Soft(head), Hard("abcdefgh abcdefgh tail one two"), Soft(head),
                                    Hard("abcdefgh abcdefgh end")};
    EXPECT_EQ(rows(*e), after);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    e->Undo();
    EXPECT_EQ(rows(*e), before);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// A word broken at the in-text hyphen keeps the hyphen when its paragraph
// is filled again: it is a character of the text.
TEST(WrapKeys, InTextHyphenAtAForcedBreakSurvivesAReflow)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Forced("abcdefghijklmnopqr\xF0"), Hard("stuvwxyz tail")});
    const std::string before = allText(*e);
    e->SetCursorPos(TEditorPos{2, 10});
    PlayKeys(*e, "Del");
    EXPECT_EQ(allText(*e), "abcdefghijklmnopqr\xF0stuvwxyz ail");
    e->SetCursorPos(TEditorPos{1, 3});
    PlayKeys(*e, "Del");
    EXPECT_EQ(allText(*e), "abdefghijklmnopqr\xF0stuvwxyz ail");
    EXPECT_TRUE(CheckEditorInvariants(*e));
    (void)before;
}

// Text from other programs ends its lines with LF or CR alone; pasted, it
// becomes lines like a loaded file's.
TEST(WrapKeys, PastedLineEndsSplitTheText)
{
    for (const char *clip : {"one\ntwo\n", "one\rtwo\r", "one\r\ntwo\r\n"}) {
        SCOPED_TRACE(testing::Message() << "line ends " << (clip[3] == '\n' ? "LF" : clip[4] == '\n' ? "CR LF" : "CR"));
        FakeClipboard clipboard;
        auto *data = new QMimeData;
        data->setText(QString::fromLatin1(clip));
        clipboard.replace(data);
        auto e = makeWrapEditor(250);
        setRows(*e, {Hard("end")});
        PlayKeys(*e, "S-Ins");
        EXPECT_EQ(allText(*e), "one\r\ntwo\r\nend");
        EXPECT_TRUE(CheckEditorInvariants(*e));
    }
}
