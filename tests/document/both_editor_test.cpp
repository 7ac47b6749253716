// The document-kinds layer in a shown editor: its keys, the marker-line print
// controls, the status caption, the timed backup copy and the commands of the
// tool windows.
#include "document/both_editor.h"
#include "document/date_text.h"
#include "document/partner_commands.h"
#include "editor/key_maps.h"
#include "frame/language_texts.h"
#include "tests/document/general_fixture.h"
#include "tests/document/wrap_fixture.h"
#include "tests/support/hand_timers.h"

#include <QDir>
#include <QFile>
#include "frame/find_dialog.h"
#include "frame/sibyl_form.h"
#include "tests/support/scripted_modal.h"
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>

namespace {

// The fill character that a tab writes. shownEditor and HostedEditor set IndentCharacter to the
// same value, so sep builds the expected gaps from it.
const char kSep = char(0xB0);

// A document whose dot commands count (a WordStar kind) unless Plain.
class DotEditor : public TBothEditor {
public:
    using TBothEditor::TBothEditor;
    // Plain makes IsPlainTextDocument report a plain-text document. Left false, the editor reads
    // dot commands such as .TB and .BA.
    bool Plain = false;
    // Undo and Redo only count their calls here, so a partner command's slider value can be
    // checked as a number of steps.
    int Undos = 0, Redos = 0;
    // The path that TranslationFileName returns. It stays empty unless a test writes a dictionary
    // file and stores its path here.
    std::string Dictionary;
    bool IsPlainTextDocument() const override { return Plain; }
    std::string TranslationFileName() const override { return Dictionary; }
    void Undo() override { ++Undos; }
    void Redo() override { ++Redos; }
    // The backup writer's thread has ended; its result is not yet collected.
    void WaitForBackupWriter() { BackupWriter.Wait(); }
};

// Each call builds a separate 700 by 400 shown editor, so loop rounds that create one per row
// carry no state over between rows.
std::unique_ptr<DotEditor> shownEditor()
{
    std::unique_ptr<DotEditor> e(MakeShownEditor<DotEditor>(700, 400));
    e->CursorBoundToText = false;
    // Matches kSep, so the tab tests can compare whole lines with sep(n).
    e->IndentCharacter = 0xB0;
    return e;
}

// An editor in a document window, whose title is the caption.
struct HostedEditor {
    // The struct owns the form. The editor pointer is only borrowed, so it is used only while the
    // HostedEditor lives.
    std::unique_ptr<tEditorForm> form{new tEditorForm};
    DotEditor *e = nullptr;
    // Waits until the form is exposed and active, so the editor truly has focus before the caption
    // tests check focus-dependent text.
    HostedEditor()
    {
        e = makeComponent<DotEditor>(form.get());
        e->ApplyFont(TestFont());
        e->IndentCharacter = 0xB0;
        form->resize(600, 300);
        form->show();
        e->setFocus();
        form->activateWindow();
        (void)QTest::qWaitForWindowExposed(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        QApplication::processEvents();
        // After pending events are handled, the real timers are stopped, so timed work advances
        // only through the test's own TimerTick calls.
        StopRealTimers(form.get());
    }
};

// FlushWorkLine comes first, so text typed into the line being edited is already in what LineText
// returns. Line numbers count from 1.
std::string lineText(TBothEditor &e, int32_t n)
{
    e.FlushWorkLine();
    return e.LineText(e.LineByNumber(n));
}

void press(TEditor &e, TCommandCode code)
{
    e.KeyPressed(code, 1);
}

void type(TEditor &e, const std::string &text)
{
    // Sends one CharTyped per byte, so the editor receives multi-byte text byte by byte.
    for (char c : text)
        e.CharTyped(c, 1);
}

// For example, sep(7) gives seven fill characters, the gap from column 3 to column 9.
std::string sep(int n) { return std::string(std::size_t(n), kSep); }

// Restores the language and the clock a test changed.
struct LanguageAndClock : ::testing::Test {
    // The global language and the date source are captured when the fixture is built. The
    // destructor puts them back even after a failed test, because these tests change both.
    int language = GetLanguage();
    std::function<TDate()> clock = TodayClock;
    ~LanguageAndClock() override
    {
        SetLanguage(language);
        TodayClock = clock;
    }
};

using BothKeys = LanguageAndClock;

TEST_F(BothKeys, CtrlQMTypesTheDateInEitherLanguageAndCtrlUBringsItAgain)
{
    // A fixed clock makes the typed date predictable. The two rows expect month-day-year with
    // dashes for language 0 and day.month.year with dots for language 1.
    TodayClock = [] { return TDate{2026, 3, 7}; };
    struct Row {
        int language;
        const char *date;
    };
    for (const Row &r : {Row{0, "03-07-2026"}, Row{1, "07.03.2026"}}) {
        SetLanguage(r.language);
        auto e = shownEditor();
        setRows(*e, {Hard("on:x")});
        // Column 4 is just before the "x", so the date lands between "on:" and "x".
        e->GotoPosition(TEditorPos{1, 4});
        PressKeys(e.get(), "^Q m");
        EXPECT_EQ(lineText(*e, 1), std::string("on:") + r.date + "x") << r.language;
        e->GotoPosition(TEditorPos{1, 1});
        // Ctrl-U at column 1 inserts the same date again, which shows that Ctrl-Q M also put the
        // date where Ctrl-U takes its text from.
        PressKeys(e.get(), "^U");
        EXPECT_EQ(lineText(*e, 1), std::string(r.date) + "on:" + r.date + "x") << r.language;
    }
}

TEST_F(BothKeys, TabGoesToTheStopsOfTheTabLineAbove)
{
    auto e = shownEditor();
    setRows(*e, {Hard(".TB 10 20"), Hard("ab")});
    e->GotoPosition(TEditorPos{2, 3});
    // From column 3 the tab fills to the stop at 10. That is seven fill characters at columns 3 to
    // 9, and "cd" then takes columns 10 and 11. The second tab fills columns 12 to 19 (eight
    // characters), so "1" stands at stop 20.
    press(*e, 9);
    type(*e, "cd");
    press(*e, 9);
    type(*e, "1");
    EXPECT_EQ(lineText(*e, 2), "ab" + sep(7) + "cd" + sep(8) + "1");
    // The status shows the stops.
    EXPECT_EQ(e->PrefixText, ".TB 10 20 ");
}

TEST_F(BothKeys, TabInPlainTextIsTheOrdinaryTab)
{
    auto e = shownEditor();
    e->Plain = true;
    setRows(*e, {Hard(".TB 10 20"), Hard("ab")});
    e->GotoPosition(TEditorPos{2, 3});
    press(*e, 9);
    // In a plain document the .TB line is not read as stops, so no fill character appears anywhere
    // in the line.
    EXPECT_EQ(lineText(*e, 2).find(kSep), std::string::npos);
}

TEST_F(BothKeys, OverwriteModeOnlyMovesToTheNextStop)
{
    auto e = shownEditor();
    setRows(*e, {Hard(".TB 5 9"), Hard("abcdefghijkl")});
    // In overwrite mode the tab only moves the cursor from column 2 to stop 5 and then to stop 9.
    // The last check confirms no character was written or replaced.
    e->SetInsertMode(false);
    e->GotoPosition(TEditorPos{2, 2});
    press(*e, 9);
    EXPECT_EQ(e->CursorCol, 5);
    press(*e, 9);
    EXPECT_EQ(e->CursorCol, 9);
    EXPECT_EQ(lineText(*e, 2), "abcdefghijkl");
}

TEST_F(BothKeys, CtrlBAlignsReformatsAndGoesBelowTheParagraph)
{
    auto e = shownEditor();
    setRows(*e, {Hard(".TB 8"), Hard(std::string("a") + kSep + "b"), Hard("next")});
    e->GotoPosition(TEditorPos{2, 1});
    PressKeys(e.get(), "^B");
    EXPECT_EQ(lineText(*e, 2), "a" + sep(6) + "b");
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 1}));
}

TEST_F(BothKeys, SpellAndTranslationSwitchesAreSharedByTheViews)
{
    ScriptedModalDriver modal; // answers Yes to a new word list
    QTemporaryDir dir;
    auto e = shownEditor();
    e->Dictionary = dir.filePath("trans.txt").toStdString();
    // A one-entry dictionary file gives translation something to load. The scripted driver answers
    // Yes when a new word list is offered.
    std::ofstream(e->Dictionary) << "x~ y\n";
    setRows(*e, {Hard("x")});
    PressKeys(e.get(), "^Q l");
    EXPECT_TRUE(e->SpellCheckOn());
    PressKeys(e.get(), "^O t");
    EXPECT_TRUE(e->TranslationOn());
    // Pressing both switches a second time turns both off again, so each key combination toggles
    // its switch.
    PressKeys(e.get(), "^Q l ^O t");
    EXPECT_FALSE(e->SpellCheckOn());
    EXPECT_FALSE(e->TranslationOn());
}

TEST(BothMargin, UnwrappedDocumentsReachPastTheWindowAndInsertedTextTakesTheMarginAgain)
{
    auto e = shownEditor();
    setRows(*e, {Hard("x")});
    // Unwrapped mode alone makes MarginBeyondWindow true.
    e->UnwrappedMode = true;
    EXPECT_TRUE(e->MarginBeyondWindow());
    e->UnwrappedMode = false;
    // MarginLine is set by hand so the test can see InsertText clear it after text containing ".AW
    // OFF" is inserted.
    e->MarginLine = e->CursorLine;
    e->InsertText(".AW OFF\r\nmore", false);
    EXPECT_EQ(e->MarginLine, nullptr);
}

TEST(BothMargin, TheNearestSwitchingDotLineAboveDecides)
{
    struct Case {
        const char *id;
        bool plain, wrapOffByDefault;
        std::vector<const char *> above; // the lines above the cursor line
        bool atWindow;                   // else the margin is 250
    };
    // In each row the cursor line comes last. A table entry with atWindow true expects WrapMargin
    // to become WindowMargin (70), and false expects 250.
    const Case rows[] = {
        {"no dot line: on", false, false, {"text", "more"}, true},
        {".BA switches off", false, false, {"text", ".BA", "more"}, false},
        {"the nearer .BE wins over .BA", false, false, {"x", ".BA", ".BE", "more"}, true},
        {"the nearer .AW OFF wins over .BE", false, false, {"x", ".BE", ".aw off"}, false},
        {"the first line never switches", false, false, {".BA", "text"}, true},
        {"two characters are too short", false, false, {"x", ".B", "text"}, true},
        {"other dot commands do not switch", false, false, {"x", ".BA", ".RM 60", ".TB 5"}, false},
        {"plain text off by default", true, true, {"text", "more"}, false},
        {"plain text: .BE switches on", true, true, {"x", ".BE"}, true},
        {"plain text on unless off by default", true, false, {"text"}, true},
    };
    for (const Case &r : rows) {
        auto e = shownEditor();
        e->Plain = r.plain;
        // The default is set before the text, and the ASSERT confirms it held before the margin is
        // computed.
        e->SetDotWrapMode(r.wrapOffByDefault);
        ASSERT_EQ(e->DotWrapMode(), r.wrapOffByDefault) << r.id;
        std::vector<Row> lines;
        for (const char *text : r.above)
            lines.push_back(Hard(text));
        lines.push_back(Hard("cursor line"));
        setRows(*e, lines);
        e->WindowMargin = 70;
        // WrapMargin is zeroed so each row's result must come from UpdateRightMargin, not from an
        // earlier value.
        e->WrapMargin = 0;
        e->UpdateRightMargin(e->LineByNumber(int32_t(lines.size())));
        EXPECT_EQ(e->WrapMargin, r.atWindow ? 70 : 250) << r.id;
    }
}

TEST(BothColours, AHeadingsTextIsColouredWhereverItsDotLineStands)
{
    struct Case {
        const char *id;
        std::vector<Row> rows;
        std::vector<bool> heading; // per line: the heading colour at column 1
    };
    // Each bool tells whether that line number should get the heading colour at column 1, for
    // example true for "Intro" under ".1" but false for the ".1" line itself.
    const Case cases[] = {
        {"the text below a .2 line",
         {Hard(".1"), Hard("Intro"), Hard(".2"), Soft("Book "), Hard("one"), Hard("body")},
         {false, true, false, true, true, false}},
        {"a title line", {Hard(".TI"), Hard("Top"), Hard("")}, {false, true, false}},
        {"a dot line in the same paragraph", {Soft(".3"), Hard("Deep"), Hard("body")}, {false, true, false}},
        {"an empty line ends the heading", {Hard(".1"), Hard(""), Hard("text")}, {false, false, false}},
        {"other dot lines are no headings", {Hard(".PL 60"), Hard("text"), Hard("..1"), Hard("note")},
         {false, false, false, false}},
    };
    for (const Case &c : cases) {
        auto e = shownEditor();
        setRows(*e, c.rows);
        for (std::size_t i = 0; i < c.heading.size(); ++i) {
            const int32_t n = int32_t(i + 1);
            // Both arrays start zeroed, so an entry GetLineColors leaves untouched cannot match
            // the heading colour by chance.
            TColorArray colours{};
            TAttributeArray attrs{};
            e->GetLineColors(e->LineByNumber(n), colours, 10, 1, attrs);
            EXPECT_EQ(colours[1].Text == 54, c.heading[i]) << c.id << ", line " << n;
            // IsHeadingParagraph is asked only about text lines, those neither empty nor starting
            // with a dot. Dot lines and empty lines are checked only through their colour.
            const bool text = !c.rows[i].text.empty() && c.rows[i].text[0] != '.';
            if (text) {
                EXPECT_EQ(e->IsHeadingParagraph(e->LineByNumber(n)), c.heading[i]) << c.id << ", line " << n;
            }
        }
    }
}

// A window being resized asks for a rewrap at every step: the text is
// rewrapped by the timer's tick once a tick passes without a new request,
// never at the resize itself, and not in the timer's first second.
TEST(BothMargin, AResizeIsRewrappedByTheTickOnceTheResizingStops)
{
    HostedEditor h;
    DotEditor &e = *h.e;
    std::vector<Row> paragraph;
    for (int i = 0; i < 30; ++i)
        paragraph.push_back(Soft("words that wrap at the window's edge "));
    paragraph.push_back(Hard("end."));
    setRows(e, paragraph);
    // One tick before the snapshot, so the later "first second" check starts from a known timer
    // state.
    e.TimerTick();
    // A soft, unforced row passes if it holds at most margin + 1 characters. With margin 40, a
    // 41-character row passes and a 42-character row fails.
    const auto wrappedAt = [&e](int32_t margin) {
        for (const Row &r : rows(e))
            if (r.soft && !r.forced && int32_t(r.text.size()) > margin + 1)
                return false;
        return true;
    };
    const auto resizeTo = [&](int width) {
        h.form->resize(width, 300);
        QApplication::processEvents();
    };
    // Both the rows and the plain text are kept. The rows show whether a rewrap happened, and the
    // text shows that a rewrap changed only line breaks.
    const std::vector<Row> before = rows(e);
    const std::string text = allText(e);
    resizeTo(500);
    EXPECT_EQ(rows(e), before) << "not at the resize";
    EXPECT_TRUE(e.RewrapRequested);
    e.TimerTick();
    EXPECT_EQ(rows(e), before) << "not in the timer's first second";
    // Ticks until TickCount is 4, past the first-second hold, so a later wait comes only from a
    // fresh resize request.
    while (e.TickCount < 4)
        e.TimerTick();
    // Two steps of the drag within one tick: the rewrap waits.
    const int32_t margin = e.WindowMargin;
    // Two resizes with no tick between them. The first tick afterwards still sees a fresh request
    // and waits, and the second tick rewraps.
    resizeTo(450);
    resizeTo(400);
    ASSERT_NE(e.WindowMargin, margin);
    e.TimerTick();
    EXPECT_EQ(rows(e), before);
    e.TimerTick();
    EXPECT_FALSE(e.RewrapRequested);
    EXPECT_NE(rows(e), before);
    EXPECT_TRUE(wrappedAt(e.WindowMargin));
    EXPECT_EQ(allText(e), text);
    // One more step: the next tick completes it.
    const std::vector<Row> narrow = rows(e);
    // Widening after a completed rewrap needs only one tick, because no second resize follows
    // within that tick.
    resizeTo(700);
    EXPECT_EQ(rows(e), narrow);
    e.TimerTick();
    EXPECT_NE(rows(e), narrow);
    EXPECT_TRUE(wrappedAt(e.WindowMargin));
    EXPECT_EQ(allText(e), text);
}

TEST(MarkerLine, PrintControlPairsGoTogether)
{
    struct Row {
        const char *id;
        bool marker;
        bool backspace;
        int32_t col;
        std::string expected;
    };
    // On "a^Bb" in marker-line mode, "^B" acts as one pair: Del on "^" (column 2) or Backspace
    // after "B" (column 4) removes both characters. Del on "B" removes only "B", and Backspace
    // after "^" removes only "^". Without marker-line mode, Del at column 2 removes just "^".
    const Row rows[] = {
        {"Del on the marker", true, false, 2, "ab"},
        {"Backspace after the letter", true, true, 4, "ab"},
        {"Del on the letter", true, false, 3, "a^b"},
        {"Backspace after the marker", true, true, 3, "aBb"},
        {"no marker line: one character", false, false, 2, "aBb"},
    };
    for (const Row &r : rows) {
        auto e = shownEditor();
        e->MarkerLineMode = r.marker;
        setRows(*e, {Hard("a^Bb")});
        e->GotoPosition(TEditorPos{1, r.col});
        if (r.backspace)
            e->BackspaceKey();
        else
            e->DeleteChar();
        EXPECT_EQ(lineText(*e, 1), r.expected) << r.id;
    }
}

TEST(BothCaption, ShowsThePrefixTextThenTheStatus)
{
    ScriptedModalDriver modal;
    HostedEditor h;
    DotEditor *e = h.e;
    setRows(*e, {Hard("one"), Hard("two")});
    // After the prefix key alone, the caption shows the pending prefix rather than the position.
    PressKeys(e, "^K");
    EXPECT_EQ(e->CurrentCaption(), "Ctrl-K...");
    PressKeys(e, "h ^X");
    e->UpdateStatusLine(true);
    EXPECT_EQ(e->CurrentCaption().rfind("(1,2) Par 2 ", 0), 0u) << e->CurrentCaption();
}

// A command that moves the cursor while another window holds the focus (the
// find dialog closing, the Ctrl command overview running a command): the
// caption's paragraph waits for the focus, and comes right with the first
// timer tick after it, without a key.
TEST(BothCaption, TheParagraphFollowsACommandRunFromAnotherWindow)
{
    const std::vector<std::pair<const char *, std::function<void(DotEditor &, QWidget &)>>> commands{
        {"find dialog",
         [](DotEditor &e, QWidget &other) {
             ScriptedModalDriver modal;
             // The scripted answer moves focus to the other widget, enters "three" and confirms.
             // The search then moves the cursor while the editor lacks focus.
             modal.dialogAnswers.push_back([&other](QDialog &d) {
                 other.setFocus();
                 auto &dialog = static_cast<TFindDialog &>(d);
                 dialog.SetFindText(QStringLiteral("three"));
                 return int(mrOK);
             });
             e.ShowFindDialog();
             other.setFocus(); // the window comes back later than the search
         }},
        {"overview command", [](DotEditor &e, QWidget &) { e.GotoPosition(TEditorPos{3, 6}); }},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        HostedEditor h;
        DotEditor *e = h.e;
        QLineEdit *other = new QLineEdit(h.form.get());
        other->show();
        setRows(*e, {Hard("one"), Hard(""), Hard("three")});
        e->UpdateStatusLine(true);
        // Before the command the caption ends with the program's name. The final check expects the
        // same ending once focus returns.
        ASSERT_EQ(e->CurrentCaption(), "(1,1) Par 1 Morvel");
        other->setFocus();
        command(*e, *other);
        // Guards the premise: if the editor had focus, the test would not cover the case it is
        // named for.
        ASSERT_FALSE(e->hasFocus());
        e->TimerTick();
        e->TimerTick();
        EXPECT_EQ(e->CurrentCaption().rfind("(6,3) Par ", 0), 0u) << e->CurrentCaption();
        e->setFocus();
        ASSERT_TRUE(e->hasFocus());
        e->TimerTick();
        e->TimerTick();
        EXPECT_EQ(e->CurrentCaption(), "(6,3) Par 3 Morvel");
    }
}

TEST(BothCaption, TheSumShows)
{
    HostedEditor h;
    DotEditor *e = h.e;
    setRows(*e, {Hard("12"), Hard("30")});
    // Sets the sum and marks it valid by hand. The caption must then contain the Ctrl-U hint with
    // that value.
    e->SumText = "42";
    e->SumValid = true;
    e->UpdateStatusLine(true);
    EXPECT_NE(e->CurrentCaption().find("(^U = 42) "), std::string::npos) << e->CurrentCaption();
}

TEST(BothCaption, AnUntitledDocumentShowsTheProgramName)
{
    HostedEditor h;
    DotEditor *e = h.e;
    setRows(*e, {Hard("one")});
    e->UpdateStatusLine(true);
    EXPECT_EQ(e->CurrentCaption(), "(1,1) Par 1 Morvel");
}

struct BothBackup : ::testing::Test {
    QTemporaryDir dir;
    ScriptedModalDriver modal;
    std::string folder() const { return dir.path().toStdString() + "/"; }

    std::unique_ptr<DotEditor> editorWith(const std::string &text)
    {
        std::ofstream(folder() + "doc.txt", std::ios::binary) << text;
        auto e = shownEditor();
        // Short thresholds, so a few ticks after one edit are enough to start a copy in these
        // tests.
        e->BackupAfter = 1;
        e->BackupIdle = 0;
        EXPECT_TRUE(e->LoadFromFile(dir.filePath("doc.txt")));
        e->GotoPosition(TEditorPos{1, int32_t(text.size()) + 1});
        // The counts start here, whatever the load took.
        e->Backup = TBackupCountdown{};
        return e;
    }
    // Ticks until the copy is under way.
    static void startCopy(TBothEditor &e)
    {
        // Ticks at most ten times and stops as soon as a copy is under way. It can return with no
        // copy started, so callers assert on BackupInProgress.
        for (int i = 0; i < 10 && !e.BackupInProgress(); ++i)
            e.TimerTick();
    }
    static void ticks(TBothEditor &e, int n)
    {
        for (int i = 0; i < n; ++i)
            e.TimerTick();
    }
    // Reads the whole file as bytes. A missing file gives an empty string.
    static std::string read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(BothBackup, TypedTextIsCopiedBesideTheDocumentAfterThePause)
{
    auto e = editorWith("story");
    type(*e, " goes on");
    ticks(*e, 6);
    EXPECT_TRUE(e->FinishBackup());
    // The copy is written as temp_bk.txt in the document's folder and holds the whole text.
    EXPECT_EQ(read(folder() + "temp_bk.txt"), "story goes on");
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(BothBackup, DigitsAloneAreNotWorthACopy)
{
    auto e = editorWith("12");
    // The text "123" contains only digits, and no copy is written even after six ticks.
    type(*e, "3");
    ticks(*e, 6);
    EXPECT_TRUE(e->FinishBackup());
    EXPECT_FALSE(QFile::exists(dir.filePath("temp_bk.txt")));
}

// The failure is told once, whether the write ends before the next tick
// (which reports it) or is still under way when the window finishes it.
TEST_F(BothBackup, AFailingWriteShowsOneErrorPerPeriod)
{
    // A folder with the backup file's name makes every write fail, in both rounds.
    std::filesystem::create_directory(folder() + "temp_bk.txt");
    for (const bool endedBeforeTheTick : {true, false}) {
        SCOPED_TRACE(endedBeforeTheTick ? "told by the tick" : "told by the finish");
        modal.messages.clear();
        auto e = editorWith("story");
        type(*e, "!");
        startCopy(*e);
        ASSERT_TRUE(e->BackupInProgress());
        if (endedBeforeTheTick) {
            // Waits for the writer thread to end, so the next single tick finds the result and
            // reports it.
            e->WaitForBackupWriter();
            ticks(*e, 1);
            EXPECT_FALSE(e->BackupInProgress());
            EXPECT_TRUE(e->FinishBackup()) << "nothing left to tell";
        } else {
            // When the finish itself has to report the failure, it returns false.
            EXPECT_FALSE(e->FinishBackup());
        }
        ASSERT_EQ(modal.messages.size(), 1u);
        EXPECT_TRUE(modal.messages[0].text.contains("temp_bk.txt")) << modal.messages[0].text.toStdString();
        // The count started again before the box: the next ticks stay quiet.
        type(*e, "!");
        // Three ticks after another edit bring no second message, because the count restarted when
        // the failure was reported.
        ticks(*e, 3);
        e->FinishBackup();
        EXPECT_EQ(modal.messages.size(), 1u);
    }
}

TEST_F(BothBackup, ASaveStartsThePeriodAgain)
{
    auto e = editorWith("story");
    type(*e, " one");
    // Three ticks into the period, the save restarts the count. Four ticks after the save are not
    // enough, and the fifth writes "story one two".
    ticks(*e, 3);
    ASSERT_TRUE(e->Save());
    type(*e, " two");
    ticks(*e, 4);
    e->FinishBackup();
    EXPECT_FALSE(QFile::exists(dir.filePath("temp_bk.txt")));
    ticks(*e, 1);
    e->FinishBackup();
    EXPECT_EQ(read(folder() + "temp_bk.txt"), "story one two");
}

// The text as the backup copy must hold it: what GetAllText gives.
std::string allText(TBothEditor &e)
{
    // GetAllText's length counts one trailing character that is dropped here. A failed call or a
    // length below 1 gives an empty string.
    std::string buffer;
    int32_t length = 0;
    if (!e.GetAllText(buffer, length) || length < 1)
        return {};
    return buffer.substr(0, std::size_t(length - 1));
}

// A text of hard and soft line ends (a paragraph longer than the window
// wraps), taken two lines per step.
const std::string kLongStory = "first line\r\n\r\n"
                               + std::string("words that run on and on and wrap in the window ") + "and on and on "
                               + "until the paragraph is much longer than one line of the window can show, "
                               + "and yet more words\r\nlast but one\r\nend";

// A change while the copy is taken drops it: the last backup file stays as
// it was, and the next pause of the keys (not a whole period) takes a new
// copy, of the changed text. Without a change the copy holds the text as it
// was when it began.
TEST_F(BothBackup, AChangeWhileTheCopyIsTakenDropsItUntilTheNextPause)
{
    struct Case {
        const char *what;
        std::function<void(DotEditor &)> edit;
    };
    const std::vector<Case> cases = {
        {"nothing", [](DotEditor &) {}},
        {"typed at the end", [](DotEditor &e) { type(e, "XYZ"); }},
        {"a line split at the top", [](DotEditor &e) {
             e.GotoPosition(TEditorPos{1, 3});
             press(e, VK_RETURN);
         }},
        {"lines joined", [](DotEditor &e) {
             e.GotoPosition(TEditorPos{2, 1});
             press(e, VK_BACK);
             e.GotoPosition(TEditorPos{e.LineCount(), 1});
             press(e, VK_BACK);
         }},
    };
    for (const Case &c : cases) {
        // Seeds an older backup, so a dropped copy (file unchanged) can be told apart from a
        // written one.
        std::ofstream(folder() + "temp_bk.txt", std::ios::binary) << "the last copy";
        auto e = editorWith(kLongStory);
        // Two lines per step, so the copy of this several-line text takes several steps and an
        // edit can fall between them.
        e->BackupStepLines = 2;
        e->GotoPosition(TEditorPos{e->LineCount(), e->LineLength(e->LastLine()) + 1});
        type(*e, "!");
        // The expected text is taken after the change and before the copy starts, because a
        // finished copy holds the text as it was at its start.
        const std::string expected = allText(*e);
        ASSERT_GT(e->LineCount(), 5) << "the text spans several steps";
        startCopy(*e);
        EXPECT_TRUE(e->BackupInProgress()) << c.what;
        // From here on a new copy waits a whole period unless one was dropped.
        e->BackupAfter = 1000;
        c.edit(*e);
        // With no edit the copy completes, and the file holds the text from the start of the copy.
        if (c.what == std::string("nothing")) {
            EXPECT_TRUE(e->FinishBackup());
            EXPECT_EQ(read(folder() + "temp_bk.txt"), expected);
            continue;
        }
        EXPECT_FALSE(e->BackupInProgress()) << c.what << ": dropped at the change";
        EXPECT_TRUE(e->FinishBackup()) << c.what;
        EXPECT_EQ(read(folder() + "temp_bk.txt"), "the last copy") << c.what;
        const std::string changed = allText(*e);
        ASSERT_NE(changed, expected) << c.what;
        startCopy(*e);
        EXPECT_TRUE(e->BackupInProgress()) << c.what << ": taken again at the next pause";
        EXPECT_TRUE(e->FinishBackup()) << c.what;
        EXPECT_FALSE(e->BackupInProgress()) << c.what;
        EXPECT_EQ(read(folder() + "temp_bk.txt"), changed) << c.what;
    }
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(BothBackup, ADroppedCopyIsTakenAgainOnlyAfterThePauseOfTheKeys)
{
    // The seeded text shows whether the dropped copy left the file alone.
    std::ofstream(folder() + "temp_bk.txt", std::ios::binary) << "the last copy";
    auto e = editorWith(kLongStory);
    e->BackupStepLines = 1;
    type(*e, "!");
    startCopy(*e);
    ASSERT_TRUE(e->BackupInProgress());
    e->BackupAfter = 1000;
    // A pause of one unit. In the lines below, four ticks fall short of it and the fifth starts
    // the new copy.
    e->BackupIdle = 1;
    press(*e, VK_RETURN);
    ASSERT_FALSE(e->BackupInProgress());
    // A pause of one second: four ticks are not yet past it.
    ticks(*e, 4);
    EXPECT_FALSE(e->BackupInProgress());
    EXPECT_EQ(read(folder() + "temp_bk.txt"), "the last copy");
    ticks(*e, 1);
    EXPECT_TRUE(e->BackupInProgress());
    const std::string changed = allText(*e);
    EXPECT_TRUE(e->FinishBackup());
    EXPECT_EQ(read(folder() + "temp_bk.txt"), changed);
    // Written: the next copy waits for a change and the whole period again.
    type(*e, "?");
    ticks(*e, 10);
    EXPECT_FALSE(e->BackupInProgress());
    EXPECT_EQ(read(folder() + "temp_bk.txt"), changed);
}

// Edits of the common kinds, moves and steps of the copy in seeded random
// order (the same every run): whatever comes first, the backup file holds a
// text as it was at the start of a copy (or the last one, of a copy
// dropped), never a mix; after a pause it holds the text as it is.
TEST_F(BothBackup, NoEditBetweenTheStepsReachesTheCopy)
{
    std::vector<int32_t> keys;
    // Looks up the WordStar key code of each named command that has no prefix key, keeping the
    // first match per name.
    for (const char *name : {"EnterKey", "BackspaceKey", "DeleteChar", "TabKey", "DeleteLine", "DeleteWord",
                             "InsertLineBreak", "DeleteWordLeft", "DeleteToLineEnd", "MarkBlockBegin",
                             "MarkBlockEnd", "MoveBlock", "CopyBlock", "DeleteBlock", "IndentBlock", "CursorDown",
                             "CursorUp", "CursorWordRight"})
        for (const KeyBinding &b : KeyBindings(kmWordStar))
            if (b.prefix == 0 && b.command && std::string_view(b.command) == name) {
                keys.push_back(b.code);
                break;
            }
    // At least 15 of the 18 names must be found, so the random keys cover most edit kinds.
    ASSERT_GE(keys.size(), 15u);
    // A fixed seed makes the sequence of edits, moves and ticks the same on every run.
    std::mt19937 random(34);
    for (int round = 0; round < 24; ++round) {
        std::ofstream(folder() + "temp_bk.txt", std::ios::binary) << "the last copy";
        auto e = editorWith(kLongStory);
        e->KeystrokeMap = kmWordStar;
        // The step size cycles through 1, 2 and 3 lines across the rounds.
        e->BackupStepLines = 1 + round % 3;
        e->GotoPosition(TEditorPos{int32_t(1 + random() % e->LineCount()), int32_t(1 + random() % 12)});
        type(*e, "!");
        // Every text the backup file may legitimately hold: the seeded old copy and each text read
        // when a copy could start.
        std::set<std::string> started = {"the last copy", allText(*e)};
        startCopy(*e);
        ASSERT_TRUE(e->BackupInProgress()) << round;
        for (int k = 0; k < 10; ++k) {
            switch (random() % 4) {
            case 0:
                type(*e, "ab ");
                break;
            case 1: {
                // The pending prefix is cleared, so a random key is never taken as the second key
                // of a prefixed command.
                e->PendingPrefix = 0;
                TCommandCode code = keys[random() % keys.size()];
                e->KeyPressed(code, 1);
                break;
            }
            case 2:
                e->GotoPosition(TEditorPos{int32_t(1 + random() % e->LineCount()), int32_t(1 + random() % 40)});
                break;
            default:
                // Read while no copy is under way (a tick may start one), or
                // while one is: then no line is open and reading changes nothing.
                started.insert(allText(*e));
                e->TimerTick();
                break;
            }
        }
        EXPECT_TRUE(e->FinishBackup()) << round;
        // The file must equal exactly one recorded text. A mix of two texts would match none.
        EXPECT_EQ(started.count(read(folder() + "temp_bk.txt")), 1u) << round;
        // A typed key and a pause: the copy holds the text as it is.
        type(*e, "z");
        const std::string last = allText(*e);
        // One typed key and eight ticks: the copy holds the text as it is now.
        ticks(*e, 8);
        EXPECT_TRUE(e->FinishBackup()) << round;
        EXPECT_EQ(read(folder() + "temp_bk.txt"), last) << round;
    }
    EXPECT_TRUE(modal.messages.empty());
}

TEST_F(BothBackup, TheStepsAloneFinishTheCopy)
{
    auto e = editorWith(kLongStory);
    e->BackupStepLines = 1;
    type(*e, "!");
    const std::string expected = allText(*e);
    startCopy(*e);
    // Each tick (and each pass of the event loop) copies a step.
    for (int i = 0; i < 100 && e->BackupInProgress(); ++i) {
        e->TimerTick();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(e->FinishBackup());
    EXPECT_EQ(read(folder() + "temp_bk.txt"), expected);
}

TEST_F(BothBackup, ClosingTheWindowDropsACopyBeingTakenAndWaitsForOneBeingWritten)
{
    std::ofstream(folder() + "temp_bk.txt", std::ios::binary) << "the last copy";
    {
        // The editor is destroyed while the copy is still being taken in steps, so the older file
        // stays as it was.
        auto e = editorWith(kLongStory);
        e->BackupStepLines = 1;
        type(*e, "!");
        startCopy(*e);
        ASSERT_TRUE(e->BackupInProgress());
    }
    EXPECT_EQ(read(folder() + "temp_bk.txt"), "the last copy");
    std::string expected;
    {
        // With the default step size the copy has reached its writer thread by now. Destruction
        // waits for it, so the file holds the whole text.
        auto e = editorWith(kLongStory);
        type(*e, "?");
        expected = allText(*e);
        startCopy(*e);
        ASSERT_TRUE(e->BackupInProgress()) << "written on its thread";
    }
    EXPECT_EQ(read(folder() + "temp_bk.txt"), expected);
    // Only doc.txt and temp_bk.txt remain, so the write left no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

TEST(PartnerCommands, UndoSliderSteps)
{
    struct Row {
        int64_t value;
        int undos, redos;
    };
    // A slider value of 10000 means no change. 9997 asks for three undos, and 10002 for two redos.
    for (const Row &r : {Row{10000, 0, 0}, Row{9997, 3, 0}, Row{10002, 0, 2}}) {
        auto e = shownEditor();
        e->HandlePartnerCommand(pcUndoRedo, r.value);
        EXPECT_EQ(e->Undos, r.undos) << r.value;
        EXPECT_EQ(e->Redos, r.redos) << r.value;
    }
}

TEST(PartnerCommands, TranslationGoesOntoTheDeleteBuffer)
{
    HostedEditor h;
    DotEditor *e = h.e;
    setRows(*e, {Hard("x")});
    // The translation is set in a global that the command reads. The caption then shows it as the
    // Ctrl-U text.
    TranslationResult = "house";
    e->HandlePartnerCommand(pcTranslation, 0);
    EXPECT_EQ(e->CurrentCaption(), "^U = house");
    e->GotoPosition(TEditorPos{1, 1});
    // Ctrl-U at column 1 inserts the translation before "x", giving "housex".
    PressKeys(e, "^U");
    EXPECT_EQ(lineText(*e, 1), "housex");
}

TEST(PartnerCommands, TheTranslationComesInTheDocumentsCodePage)
{
    // The translation window hands its entry in the dictionary's code page 850.
    for (const auto &[ansi, inserted] : {std::pair{true, "Geb\xE4ude x"}, std::pair{false, "Geb\x84ude x"}}) {
        HostedEditor h;
        DotEditor *e = h.e;
        // The caption is the same for both charsets. Only the inserted byte depends on SetCharset.
        e->SetCharset(ansi);
        setRows(*e, {Hard("x")});
        TranslationResult = "Geb\x84ude ";
        e->HandlePartnerCommand(pcTranslation, 0);
        EXPECT_EQ(e->CurrentCaption(), "^U = Geb\xC3\xA4ude ") << ansi;
        e->GotoPosition(TEditorPos{1, 1});
        PressKeys(e, "^U");
        EXPECT_EQ(lineText(*e, 1), inserted) << ansi;
    }
}

TEST(PartnerCommands, LocateRepliesOnlyWithAPartner)
{
    struct Row {
        const char *id;
        std::string words;
        bool partner;
        std::vector<int32_t> reply; // empty: nothing posted
    };
    // Each reply is the triple PostToPartner receives. Found words and empty words give 1 as the
    // last value, and words not found give 2.
    const Row rows[] = {
        {"found", "fox", true, {1031, 1, 1}},
        {"not found", "wolf", true, {1031, 1, 2}},
        {"empty", "", true, {1031, 1, 1}},
        {"no partner", "fox", false, {}},
    };
    for (const Row &r : rows) {
        auto e = shownEditor();
        setRows(*e, {Hard("the quick fox")});
        std::vector<int32_t> posted;
        // With no PostToPartner set, the command posts nothing and the vector stays empty.
        if (r.partner)
            e->PostToPartner = [&](int32_t a, int32_t b, int32_t c) { posted = {a, b, c}; };
        LocateString = r.words;
        e->HandlePartnerCommand(pcLocateWords, 0);
        EXPECT_EQ(posted, r.reply) << r.id;
    }
}

TEST(PartnerCommands, UnknownCodesAreIgnored)
{
    auto e = shownEditor();
    setRows(*e, {Hard("x")});
    const std::string caption = e->CurrentCaption();
    // Neither an unknown large code nor the code just below pcProgressText changes the caption,
    // the text or the undo counts.
    e->HandlePartnerCommand(4711, 1);
    e->HandlePartnerCommand(pcProgressText - 1, 1);
    EXPECT_EQ(e->CurrentCaption(), caption);
    EXPECT_EQ(lineText(*e, 1), "x");
    EXPECT_EQ(e->Undos + e->Redos, 0);
}

} // namespace
