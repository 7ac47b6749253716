// Spell checking: the word table and its word file, the marks of unknown
// words, ^L, learning, forgetting, importing, and the mended faults (one
// table for the program, a list that cannot be written, one code-page
// conversion).
#include "document/both_editor.h"
#include "editor/case_rules.h"
#include "frame/language_texts.h"
#include "tests/document/general_fixture.h"
#include "tests/document/wrap_fixture.h"
#include "tests/support/scripted_modal.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

// A document whose word file lies in a test folder.
class SpellEditor : public TBothEditor {
public:
    using TBothEditor::TBothEditor;
    // The path that DictionaryFileName returns; the fixture sets it for each editor, so every word
    // file lies in the test's temporary folder.
    std::string WordFile;
    // The endings are cut in this order. With "s e", "apples" loses "s" and then "e", so it is
    // learned as "appl", as the word-file tests below expect.
    std::string Endings = "s e";
    std::string DictionaryFileName() const override { return WordFile; }
    std::string SpellSuffixes() const override { return Endings; }
};

// Reads in binary, so CR bytes and code-page bytes compare exactly. A file that cannot be opened
// gives an empty string.
std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string &path, const std::string &bytes)
{
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the editor reads them.
    std::ofstream(path, std::ios::binary) << bytes;
}

class SpellCheck : public ::testing::Test {
protected:
    // Declared before wordFile, whose initializer calls dir.filePath; members are initialized in
    // declaration order.
    QTemporaryDir dir;
    // Records each message box and file dialog the editor shows, and answers them from
    // messageAnswers and fileAnswers.
    ScriptedModalDriver modal;
    // No test creates this file unless it writes one, so the first ^Q l finds no word file and
    // asks whether to create one.
    std::string wordFile = dir.filePath("dictnary.txt").toStdString();

    void SetUp() override
    {
        // There is one word table for every editor, so the words, Loaded and LoadedFile are reset
        // before and after each test; otherwise one test's words would reach the next.
        TSpellTable &table = TBothEditor::SpellWordTable();
        table.Clear();
        table.Loaded = false;
        table.LoadedFile.clear();
    }
    void TearDown() override { SetUp(); }

    // An empty file argument means the fixture's wordFile.
    std::unique_ptr<SpellEditor> editor(const std::vector<std::string> &lines, const std::string &file = {})
    {
        std::unique_ptr<SpellEditor> e(MakeShownEditor<SpellEditor>(700, 300));
        e->WordFile = file.empty() ? wordFile : file;
        std::vector<Row> rows;
        for (const std::string &line : lines)
            rows.push_back(Hard(line));
        setRows(*e, rows);
        return e;
    }

    // The columns marked unknown: "." for a plain cell, "x" for background 59.
    static std::string marks(SpellEditor &e, const std::string &text)
    {
        // Every cell starts with background 1, so only cells that CheckLineWords sets to 59 count
        // as marked.
        TColorArray colors{};
        for (auto &c : colors)
            c.Background = 1;
        e.CheckLineWords(text, colors, 1, 255, true);
        std::string out;
        // Colors are indexed from column 1, so out[0] is the mark of text[0].
        for (std::size_t c = 1; c <= text.size(); ++c)
            out += colors[c].Background == 59 ? 'x' : '.';
        return out;
    }
};

TEST(SpellTable, HashOfFirstAndThirdCharacter)
{
    EXPECT_EQ(SpellHash("apple"), 16);
    EXPECT_EQ(SpellHash("zebra"), 162);
    EXPECT_EQ(SpellHash("ab"), 170);
}

TEST(SpellTable, StripLowersTheFirstLetterByCodePage850AndCutsEndingsInOrder)
{
    // The endings come from one space-separated string, and their order is kept.
    const tWoerterListe endings = SpellSuffixList("s e");
    const struct {
        const char *word, *stripped;
    } cases[] = {
        {"Houses", "hous"},          // s, then e
        {"Des", "des"},              // two characters would stay: no cut
        {"\x8Erger", "\x84rger"},    // Ä to ä in code page 850
        {"\x90t\x82s", "\x82t\x82"}, // É to é
        {"es", "es"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StripWordPrefix(c.word, endings), c.stripped) << c.word;
    // "es" leaves haus, then "s" is cut too: each ending once, in order.
    EXPECT_EQ(StripWordPrefix("Hauses", SpellSuffixList("es e 's s en em n")), "hau");
}

TEST(SpellTable, FileHoldsBucketOrderWithoutRemovedWordsAndReadsEveryLineEnd)
{
    TSpellTable table;
    // Add returns true only for a word not yet in the table; the second "apple" is refused.
    EXPECT_TRUE(table.Add("zebra"));
    EXPECT_TRUE(table.Add("apple"));
    EXPECT_TRUE(table.Add("zeal"));
    EXPECT_FALSE(table.Add("apple"));
    // 249 bytes is the longest word the table takes; 250 is refused.
    EXPECT_FALSE(table.Add(std::string(250, 'a'))); // too long to learn
    EXPECT_TRUE(table.Add(std::string(249, 'a')));
    EXPECT_TRUE(table.Remove("zeal"));
    EXPECT_FALSE(table.Contains("zeal"));
    // Words are written in bucket order, not in the order they were added, each followed by LF;
    // the removed "zeal" is left out.
    EXPECT_EQ(table.WordFileBytes(), "apple\n" + std::string(249, 'a') + "\nzebra\n");

    TSpellTable read;
    // CR LF, a lone CR and LF each end a line, and the empty line is skipped. Of five words, the
    // second "one" is no new word, so 4 are counted.
    EXPECT_EQ(read.AddWordFileBytes("one\r\ntwo\rthree\n\nfour\none"), 4);
    EXPECT_TRUE(read.Contains("three") && read.Contains("four"));
    EXPECT_EQ(read.Size(), 4u);
}

TEST_F(SpellCheck, DigitsAreNeverWordCharacters)
{
    auto e = editor({"x"});
    // The digit rule holds for both charsets.
    for (const bool ansi : {false, true}) {
        e->SetCharset(ansi);
        for (unsigned char c = '0'; c <= '9'; ++c)
            EXPECT_FALSE(e->IsSpellWordChar(c)) << c;
        EXPECT_TRUE(e->IsSpellWordChar('a'));
    }
}

TEST_F(SpellCheck, UnknownWordsAreMarkedAtTheirOwnColumns)
{
    auto e = editor({"x"});
    // The words are added straight to the shared table after checking has started.
    ASSERT_TRUE(e->SpellCheckStart());
    for (const char *word : {"see", "known", "wor"})
        TBothEditor::SpellWordTable().Add(word);
    // One-letter words are not marked. "wor" does not make "word" known. "words" loses "s" and is
    // looked up as "word", which is unknown. A word at the line end is checked too.
    const struct {
        const char *text, *marked;
    } cases[] = {
        {"a b c known", "..........."},
        {"word9 known", "xxxx......."},         // checked as "word"
        {"Known words", "......xxxxx"},         // the list holds the lower-case form
        {"see http://xyzzy.example", "........................"},
        {"see HTTP://xyzzy", "....xxxx...xxxxx"}, // case counts
        {"see https://xyzzy", "....xxxxx...xxxxx"},
        {"known lastword", "......xxxxxxxx"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(marks(*e, c.text), c.marked) << c.text;
}

// The word file is written before ^Q l so that switching on loads "known".
TEST_F(SpellCheck, PaintedLinesCarryTheMarksButTheCursorLineWaitsForAPause)
{
    auto e = editor({"known unknwn", "unknwn"});
    writeFile(wordFile, "known\n");
    PressKeys(e.get(), "^Q l");
    ASSERT_TRUE(e->SpellCheckOn());
    // Paints one whole line, as the window would, and returns the background of one column.
    const auto background = [&](int32_t lineNo, int32_t col) {
        TColorArray colors{};
        TAttributeArray attrs{};
        e->GetLineColors(e->LineByNumber(lineNo), colors, 255, 1, attrs);
        return colors[std::size_t(col)].Background;
    };
    e->GotoPosition(TEditorPos{2, 1});
    EXPECT_EQ(background(1, 7), 59);
    EXPECT_NE(background(1, 1), 59);
    // Typing on the cursor line leaves its new mark unpainted and only sets PendingRedraw.
    PressKeys(e.get(), "a");
    EXPECT_NE(background(2, 2), 59);
    EXPECT_TRUE(e->PendingRedraw);
    // Four timer ticks are enough for the pause to pass and the cursor line to be marked.
    for (int i = 0; i < 4; ++i)
        e->TimerTick();
    EXPECT_EQ(background(2, 2), 59);
    // Switching off again removes the marks from painted lines.
    PressKeys(e.get(), "^Q l");
    EXPECT_NE(background(1, 7), 59);
}

TEST_F(SpellCheck, CtrlLGoesToTheNextUnknownWordAndStaysAfterTheLast)
{
    auto e = editor({"known unknwn known", ".xx dotline", "", "known othr"});
    writeFile(wordFile, "known\n");
    PressKeys(e.get(), "^Q l");
    e->GotoPosition(TEditorPos{1, 1});
    PressKeys(e.get(), "^L");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 7}));
    PressKeys(e.get(), "^L");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{4, 7}));
    // After the last unknown word, ^L leaves the cursor where it is.
    PressKeys(e.get(), "^L");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{4, 7}));
}

TEST_F(SpellCheck, LearnedWordsAreWrittenInBucketOrderAndForgottenOnesLeftOut)
{
    auto e = editor({"Zebra apples 1", "cherry"});
    // The empty messageAnswers accepts the create question, and checking goes on.
    PressKeys(e.get(), "^Q l");
    ASSERT_EQ(modal.messages.size(), 1u); // no word file yet: start a new one?
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Spell checking file not found. Create a new one?");
    e->GotoPosition(TEditorPos{1, 3});
    PressKeys(e.get(), "^Q o");
    EXPECT_FALSE(TBothEditor::SpellWordTable().Contains("cherry")); // below the cursor line
    e->GotoPosition(TEditorPos{1, 3});
    // Forgets "Zebra", the word under column 3, again.
    e->ForgetWordAtCursor();
    PressKeys(e.get(), "^Q l");
    // The file holds "appl" ("apples" with "s" and "e" cut). "1" is no word, because digits never
    // are.
    EXPECT_EQ(fileBytes(wordFile), "appl\n");
    e->LearnWords(false); // switches checking on again
    EXPECT_TRUE(e->SpellCheckOn());
    PressKeys(e.get(), "^Q l");
    // "cherry" and "zebra" are learned this time; bucket order puts "cherry" before "zebra".
    EXPECT_EQ(fileBytes(wordFile), "appl\ncherry\nzebra\n");
}

// A line of the user's list that the table cannot hold as a word (250 bytes
// and more) is no reason to lose it: it goes back into the file as it was.
TEST_F(SpellCheck, LinesTooLongForAWordAreWrittenBackAsTheyWere)
{
    // b250 and c300 are too long to be words (c300 also ends in a byte above 127); d249 is just
    // short enough.
    const std::string b250(250, 'b'), c300 = std::string(299, 'c') + "\xE4", d249(249, 'd');
    // The file mixes CR LF and LF line ends.
    writeFile(wordFile, "zebra\r\n" + b250 + "\r\napple\n" + c300 + "\n" + d249 + "\n");
    auto e = editor({"lemon"});
    // Loads the file and learns "lemon" from the document.
    e->LearnWords(false);
    ASSERT_TRUE(e->SpellCheckOn());
    EXPECT_TRUE(TBothEditor::SpellWordTable().Contains(d249));
    PressKeys(e.get(), "^Q l");
    // The table's words come first, in bucket order ("lemon" after "zebra"). The lines kept whole
    // follow in file order, with LF ends.
    EXPECT_EQ(fileBytes(wordFile), "apple\n" + d249 + "\nzebra\nlemon\n" + b250 + "\n" + c300 + "\n");
    // The file existed, so there was no create question, and writing raised no error.
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(SpellCheck, DecliningANewWordFileLeavesCheckingOff)
{
    auto e = editor({"x"});
    // The create question is answered No.
    modal.messageAnswers = {mrNo};
    PressKeys(e.get(), "^Q l");
    EXPECT_FALSE(e->SpellCheckOn());
    // LearnWords(true) asks nothing more here: the count stays at the one question.
    e->LearnWords(true);
    EXPECT_EQ(modal.messages.size(), 1u);
}

TEST_F(SpellCheck, AViewSwitchingOnKeepsTheWordsAnotherViewLearned)
{
    writeFile(wordFile, "lemon\n");
    auto first = editor({"zebra"});
    auto second = editor({"zebra lemon"});
    // The first view loads "lemon" from the file and learns "zebra".
    first->LearnWords(false);
    // The second view's switch-on finds the shared table already loaded and must not read the file
    // over it, or "zebra" would be lost.
    PressKeys(second.get(), "^Q l");
    EXPECT_TRUE(TBothEditor::SpellWordTable().Contains("zebra"));
    EXPECT_EQ(marks(*second, "zebra lemon"), "...........");
    PressKeys(second.get(), "^Q l");
    EXPECT_EQ(fileBytes(wordFile), "zebra\nlemon\n");
    // The first view was switched on by LearnWords; switching it off raises no message, because
    // the list is already written.
    PressKeys(first.get(), "^Q l");
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(SpellCheck, AListThatCannotBeWrittenIsReportedAndWrittenAtTheNextStop)
{
    // This folder does not exist yet, so writing the word file into it fails.
    const std::string folder = dir.filePath("later").toStdString();
    const std::string file = folder + "/dictnary.txt";
    auto e = editor({"zebra"}, file);
    // On (the create question is accepted), learn "zebra", off; the stop tries to write the list
    // and fails.
    PressKeys(e.get(), "^Q l ^Q o ^Q l");
    ASSERT_EQ(modal.messages.size(), 2u); // the new-file question, then the error
    EXPECT_EQ(modal.messages[1].text.toStdString(), "Error writing " + file);
    // Changed stays set, so the list is still owed to the file.
    EXPECT_TRUE(TBothEditor::SpellWordTable().Changed);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // On and off again; the stop writes the list now, and no new message appears.
    PressKeys(e.get(), "^Q l ^Q l");
    EXPECT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(fileBytes(file), "zebra\n");
    EXPECT_FALSE(TBothEditor::SpellWordTable().Changed);
}

TEST_F(SpellCheck, ClosingTheWindowTriesAgainAListAStopCouldNotWrite)
{
    const std::string folder = dir.filePath("later").toStdString();
    const std::string file = folder + "/dictnary.txt";
    auto e = editor({"zebra"}, file);
    PressKeys(e.get(), "^Q l ^Q o ^Q l");
    ASSERT_EQ(modal.messages.size(), 2u);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // CanCloseWindow writes the list the failed stop left changed, and allows the close.
    EXPECT_TRUE(e->CanCloseWindow());
    EXPECT_EQ(fileBytes(file), "zebra\n");
    EXPECT_FALSE(TBothEditor::SpellWordTable().Changed);
}

// A word file that is there but cannot be read is no missing one: offering a
// new list would replace it, and every word in it, at the next stop.
TEST_F(SpellCheck, AWordFileThatCannotBeReadIsReportedAndNeverReplaced)
{
    // Makes a folder at the word file's path, so the file exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(wordFile)));
    auto e = editor({"zebra"});
    // Even a Yes prepared for a create question changes nothing: that question is never asked.
    modal.messageAnswers = {mrYes};
    PressKeys(e.get(), "^Q l");
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text.toStdString(), "Error reading " + wordFile + ": a folder");
    EXPECT_FALSE(e->SpellCheckOn());
    // Loaded stays false, so a later switch-on tries to read the file again.
    EXPECT_FALSE(TBothEditor::SpellWordTable().Loaded);
}

TEST_F(SpellCheck, AWordOfAWindowsDocumentIsConvertedOnceAndStoredAs850)
{
    auto e = editor({"B\xE4r"});
    // SetCharset(true) is the Windows charset, where byte E4 is this letter.
    e->SetCharset(true);
    e->LearnWords(false);
    // The word is stored in its code-page 850 form, lower case.
    EXPECT_TRUE(TBothEditor::SpellWordTable().Contains("b\x84r"));
    // Both spellings in the document are found, so each word is converted once before lookup and
    // not twice.
    EXPECT_EQ(marks(*e, "B\xE4r b\xE4r"), ".......");
    e->SpellCheckStop();
    EXPECT_EQ(fileBytes(wordFile), "b\x84r\n");
    // Read back from the file, the word is found again.
    TBothEditor::SpellWordTable().Loaded = false;
    ASSERT_TRUE(e->SpellCheckStart());
    // "en" is not one of the endings "s e", so "Bären" stays unknown.
    EXPECT_EQ(marks(*e, "B\xE4ren"), "xxxxx");
    EXPECT_EQ(marks(*e, "B\xE4r"), "...");
}

TEST_F(SpellCheck, ClosingTheWindowWritesTheChangedList)
{
    auto e = editor({"zebra"});
    e->LearnWords(false);
    // Closing writes the learned word and leaves checking off.
    EXPECT_TRUE(e->CanCloseWindow());
    EXPECT_EQ(fileBytes(wordFile), "zebra\n");
    EXPECT_FALSE(e->SpellCheckOn());
}

TEST_F(SpellCheck, ImportingADctFileCountsItsNewWords)
{
    const std::string dct = dir.filePath("words.DCT").toStdString();
    // The DCT file holds "apple" twice and "zebra", which the word file already has.
    writeFile(dct, "apple\r\nzebra\r\napple\r\n");
    writeFile(wordFile, "zebra\n");
    auto e = editor({"apple"});
    modal.fileAnswers = {FileDialogAnswer{QString::fromStdString(dct), 0}};
    e->ImportDictionary();
    ASSERT_EQ(modal.fileDialogs.size(), 1u);
    EXPECT_EQ(modal.fileDialogs[0].title, "import Morvel DCT-file");
    EXPECT_EQ(modal.fileDialogs[0].filters, QStringList{"dictionary file (*.DCT *.dct)"});
    EXPECT_EQ(modal.fileDialogs[0].defaultSuffix, "DCT");
    ASSERT_EQ(modal.messages.size(), 1u);
    // Only "apple" is new: "zebra" is known and the second "apple" repeats the first.
    EXPECT_EQ(modal.messages[0].text, "1 new words found.");
    // A successful import also switches checking on.
    EXPECT_TRUE(e->SpellCheckOn());
    modal.fileAnswers = {FileDialogAnswer{dir.filePath("gone.DCT"), 0}};
    e->ImportDictionary();
    ASSERT_EQ(modal.messages.size(), 2u);
    EXPECT_EQ(modal.messages[1].text, "dictionary file not found");
    // A folder (or a FIFO) chosen is no word file either, and is named as such.
    const QString folder = dir.filePath("folder.DCT");
    ASSERT_TRUE(QDir().mkpath(folder));
    modal.fileAnswers = {FileDialogAnswer{folder, 0}};
    e->ImportDictionary();
    ASSERT_EQ(modal.messages.size(), 3u);
    EXPECT_EQ(modal.messages[2].text, "Error reading " + folder + ": a folder");
    e->SpellCheckStop();
    // Stopping writes the imported word together with the old one.
    EXPECT_EQ(fileBytes(wordFile), "apple\nzebra\n");
}

} // namespace
