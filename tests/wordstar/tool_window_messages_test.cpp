// The editor's side of the tool windows: the commands and replies posted to a
// document window, the launchers with stand-in windows, the chooser's fill and
// the delayed prefix help.
#include "tests/wordstar/tool_window_placeholders.h"
#include "tests/wordstar/wordstar_fixture.h"
#include "tests/support/case_names.h"

#include "document/if_conditions.h"
#include "document/partner_commands.h"
#include "frame/key_codes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the tool-window path asks of the editor: partner command codes, activation and
// focus counts, and the prefix states given to the overview. The formatter flag drives
// FormatterLinkUsable, and partnerToo also passes partner commands to the base handler.
class MessageEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    std::vector<int32_t> partnerCodes;
    int activations = 0;
    int focuses = 0;
    std::vector<int32_t> overviews;
    bool formatter = false;

    bool partnerToo = false; // the partner commands also run
    void HandlePartnerCommand(int32_t Code, int64_t Value) override
    {
        partnerCodes.push_back(Code);
        if (partnerToo)
            TestWordstarEditor::HandlePartnerCommand(Code, Value);
    }
    void ActivateWindow() override { ++activations; }
    void FocusWindow() override { ++focuses; }
    void ShowCtrlKeysOverview(int32_t PrefixState) override
    {
        overviews.push_back(PrefixState);
        TestWordstarEditor::ShowCtrlKeysOverview(PrefixState);
    }
    // The real pending prefix help, not the fixture's watched one.
    int32_t PendingPrefixHelpTicks() const override { return TWordstarEditor::PendingPrefixHelpTicks(); }
    void OpenPendingPrefixHelp() override { TWordstarEditor::OpenPendingPrefixHelp(); }
    bool FormatterLinkUsable() const override { return formatter; }
    using TestWordstarEditor::AskTxtExportOptions;
    using TestWordstarEditor::CloseToolWindows;
    using TestWordstarEditor::Launch;

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int32_t n = 1; n <= LineCount(); ++n)
            lines.push_back(GetLineTextByNumber(n));
        return lines;
    }
};

class ToolWindowTest : public WordstarTest {
protected:
    tEditorForm *form = nullptr;
    MessageEditor *e = nullptr;

    // The tool-window registry, the if-condition state, the macro list and the locate flag are
    // process-wide, so they are reset before each test. TearDown resets the registry again before
    // deleting the form.
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        ToolWindows().Reset();
        IfCondInit();
        MacroList.clear();
        LocateModeOn = false;
        form = new tEditorForm;
        setApplicationMainForm(form);
        e = MakeEditor<MessageEditor>(form);
        e->LoadSettings();
        // The list is cleared after LoadSettings, so only boxes raised by the test are counted.
        modal.messages.clear();
    }
    void TearDown() override
    {
        ToolWindows().Reset();
        setApplicationMainForm(nullptr);
        delete form;
        IfCondInit();
        MacroList.clear();
        WordstarTest::TearDown();
    }
    void Open(MessageEditor *editor, const std::string &name, const std::string &bytes)
    {
        const QString path = dir.filePath(QString::fromStdString(name));
        WriteFile(path.toStdString(), bytes);
        // The profile for the path is applied before loading; doc.ws and doc.txt are opened this
        // way.
        editor->ApplyProfile(path, false, true);
        ASSERT_TRUE(editor->LoadFromFile(path));
    }
    void Open(const std::string &name, const std::string &bytes) { Open(e, name, bytes); }
    // Through the window's own event path, as a tool window posts it.
    void Post(tEditorForm *to, int msg, WPARAM w, LPARAM l)
    {
        // The posted events are delivered at once, so the checks after each Post already see its
        // effect.
        PostMsg(to->Handle(), msg, w, l);
        QCoreApplication::sendPostedEvents();
    }
    void Post(int msg, WPARAM w, LPARAM l) { Post(form, msg, w, l); }
    void CollectDotText(const std::string &text)
    {
        // Each byte is widened through unsigned char, so bytes above 127 reach the reply as 128 to
        // 255 and not as negative values.
        for (char c : text)
            Post(umReply, rcDotTextChar, LPARAM(static_cast<unsigned char>(c)));
    }
};

} // namespace

TEST_F(ToolWindowTest, EditorCommandsTheLayerDoesNotTakeGoToThePartnerCommands)
{
    Open("doc.txt", "one\r\ntwo\r\n");
    // Codes 0 to 10 and 14 are handled by the editor layer; 11, 12, 13, 109, 300 and -1 fall
    // through to HandlePartnerCommand in the order they were sent.
    const std::vector<int64_t> codes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 109, 300, -1};
    for (int64_t code : codes)
        Post(umEditorCommand, WPARAM(code), 0);
    EXPECT_EQ(e->partnerCodes, (std::vector<int32_t>{11, 12, 13, 109, 300, -1}));
    // 9: the notice about formatted files, the one box of the run.
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.startsWith("FMT files have got fixed line breaks"));
}

TEST_F(ToolWindowTest, GotoLineStopsAtTheLastLineAndComesForward)
{
    Open("doc.txt", "one\r\ntwo\r\nthree\r\n");
    Post(umEditorCommand, ecGotoLine, 2);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 1}));
    Post(umEditorCommand, ecGotoLine, 99);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{e->LineCount(), 1}));
    EXPECT_EQ(e->activations, 2);
}

TEST_F(ToolWindowTest, MacroRecorderStartsPlaysAndStopsOnlyWhatItSays)
{
    Open("doc.txt", "\r\n");
    struct Step {
        int64_t lParam;
        bool recording;
        int activations;
    };
    // A second record while one runs keeps it running; a stop without one
    // starts nothing; only the stop leaves the window where it is.
    const std::vector<Step> steps{{1, true, 1}, {1, true, 2}, {3, false, 2}, {3, false, 2}};
    for (const Step &s : steps) {
        if (s.lParam == ecMacroRecord && e->MacroRecording) {
            char c = 'a';
            e->CharTyped(c, 1);
        }
        // Sent, not posted, so the macro state can be checked as soon as the call returns.
        SendMsg(form->Handle(), umEditorCommand, ecMacro, s.lParam);
        EXPECT_EQ(e->MacroRecording, s.recording) << s.lParam;
        EXPECT_EQ(e->activations, s.activations) << s.lParam;
        EXPECT_EQ(e->focuses, s.activations) << s.lParam;
    }
    // The stop was sent: the keystrokes are there when the call returns.
    ASSERT_EQ(MacroList.count(), 1);
    EXPECT_EQ(MacroList[0], 'a');

    MacroList.clear();
    MacroList.addChar('x');
    MacroList.addChar('y');
    // Playback types x and y after the "a" typed while recording and activates the window a third
    // time.
    Post(umEditorCommand, ecMacro, ecMacroPlay);
    EXPECT_EQ(e->GetLineTextByNumber(1), "axy");
    EXPECT_EQ(e->activations, 3);
}

TEST_F(ToolWindowTest, MacroSavedLabelsTheFunctionKeyWindowOnlyWhenThereIsOne)
{
    // Before the function key window exists the message has no effect; afterwards the label reads
    // modifier/key number/title, here "3/5/Greeting".
    Post(umEditorCommand, ecMacroSaved, 0); // never created: nothing
    ToolWindows().FunctionKeys.Install([](QWidget *owner) { return new PlaceholderFunctionKeys(owner); });
    e->ShowFunctionKeyDialog();
    auto *window = dynamic_cast<PlaceholderFunctionKeys *>(ToolWindows().FunctionKeys.Widget());
    ASSERT_NE(window, nullptr);
    MacroTitle = "Greeting";
    MacroKeyNumber = 5;
    MacroModifier = 3;
    SendMsg(form->Handle(), umEditorCommand, ecMacroSaved, 0);
    EXPECT_EQ(window->labels, std::vector<std::string>{"3/5/Greeting"});
}

namespace {

struct DotLineCase {
    // Each case gives the document, the bytes sent one by one as rcDotTextChar, the expected
    // lines, and the cursor afterwards.
    std::string name;
    std::string document;
    std::string collected;
    std::vector<std::string> lines;
    TEditorPos cursor;
};
void PrintTo(const DotLineCase &c, std::ostream *out) { *out << c.name; }

class SetDotLineTable : public ToolWindowTest, public ::testing::WithParamInterface<DotLineCase> {};

} // namespace

TEST_P(SetDotLineTable, ReplacesTheValueOrAddsAFirstLine)
{
    const DotLineCase &c = GetParam();
    Open("doc.ws", c.document);
    // The cursor starts on the last line, so the case with nothing collected can show that it does
    // not move.
    e->GotoPosition(TEditorPos{e->LineCount(), 1});
    CollectDotText(c.collected);
    Post(umReply, rcSetDotLine, 0);
    EXPECT_EQ(e->Lines(), c.lines);
    EXPECT_EQ(e->CursorPos(), c.cursor);
    EXPECT_TRUE(e->ReplyDotText.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetDotLineTable,
    ::testing::Values(
        DotLineCase{"MatchAmongTheTopDotLines", ".PL 66\r\n.MT 3\r\ntext", ".MT",
                    {".PL 66", ".MT", "text"}, {2, 4}},
        DotLineCase{"MatchIgnoresTheLineCase", ".pl 66\r\ntext", ".PL", {".pl", "text"}, {1, 4}},
        DotLineCase{"NoMatchGivesANewFirstLine", ".MT 3\r\ntext", ".PL", {".PL", ".MT 3", "text"}, {1, 4}},
        DotLineCase{"TheFirstLineAfterTheDotLinesIsSearched", ".MT 3\r\nTEXT here\r\nTEXT", "TEXT",
                    {".MT 3", "TEXT", "TEXT"}, {2, 5}},
        DotLineCase{"NothingBelowItIs", ".MT 3\r\nabc\r\n.PL 60", ".PL",
                    {".PL", ".MT 3", "abc", ".PL 60"}, {1, 4}},
        DotLineCase{"NothingCollectedChangesNothing", "first\r\nsecond", "", {"first", "second"}, {2, 1}}),
    CaseName());

TEST_F(ToolWindowTest, RepliesTypeEnterActivateAndStopTheCountdowns)
{
    Open("doc.txt", "ab\r\n");
    e->GotoPosition(TEditorPos{1, 3});
    // 'c' + 0x100 types only 'c'. The trailing CRLF of the file leaves an empty third line.
    Post(umReply, rcTypeChar, 'c' + 0x100); // the low byte only
    Post(umReply, rcEnter, 0);
    Post(umReply, rcTypeChar, 'd');
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"abc", "d", ""}));

    // The formatter answer sets the countdown to -1, and the hand-over reply clears the pending
    // flag.
    e->FormatterCountdown = 12;
    e->HandOverPending = true;
    Post(umReply, rcFormatterAnswer, 0);
    Post(umReply, rcHandOverDone, 0);
    EXPECT_EQ(e->FormatterCountdown, -1);
    EXPECT_FALSE(e->HandOverPending);

    Post(umReply, rcActivate, 0);
    Post(umReply, 7, 0); // no such code
    EXPECT_EQ(e->activations, 1);

    // The prefix bytes are buffered in ReplyPrefixText; rcShowPrefixText moves them to PrefixText
    // and empties the buffer.
    for (char c : std::string("-Q..."))
        Post(umReply, rcPrefixTextChar, c);
    Post(umReply, rcShowPrefixText, 0);
    EXPECT_EQ(e->PrefixText, "-Q...");
    EXPECT_TRUE(e->ReplyPrefixText.empty());
}

TEST_F(ToolWindowTest, ParagraphStartReplyBreaksOrEmptiesTheFirstLine)
{
    Open("doc.txt", "x\r\nhead line\r\n");
    e->GotoPosition(TEditorPos{2, 5});
    // With value 1, the cursor's line "head line" is left empty.
    Post(umReply, rcParagraphStart, 1);
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"x", "", ""}));
}

TEST_F(ToolWindowTest, StartupParagraphJumpArmsTheCrossAndTheSecondActivation)
{
    Open("doc.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
    Post(umReply, rcGotoParagraph, 3);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 1}));
    EXPECT_TRUE(e->CtrlAlone);
    EXPECT_EQ(e->CtrlAloneTicks, 0);
    EXPECT_EQ(e->ActivationCountdown, 2);
    EXPECT_EQ(e->activations, 1);
    EXPECT_EQ(e->focuses, 1);
}

TEST_F(ToolWindowTest, PageJumpNeedsTheFormatterAndUnwrappedText)
{
    Open("doc.txt", std::string(200, '\n'));
    e->UnwrappedMode = true;
    e->GotoPosition(TEditorPos{1, 1});
    // Without a usable formatter link the page jump leaves the cursor where it is but still
    // activates the window.
    Post(umReply, rcGotoPage, 2);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
    EXPECT_EQ(e->activations, 1);
    e->formatter = true;
    Post(umReply, rcGotoPage, 2);
    EXPECT_GT(e->CursorPos().Line, 1);
    EXPECT_EQ(e->activations, 2);
}

TEST_F(ToolWindowTest, CtrlCommandRunsThroughTheWordStarMap)
{
    Open("doc.txt", "one\r\ntwo\r\nthree\r\n");
    // The prefix state and the Ctrl letter run the same command as typing ^QC, and no prefix is
    // left shown afterwards.
    Post(umCtrlCommand, kcCtrl + 'C', pfCtrlQ); // ^QC: the end of the text
    EXPECT_EQ(e->CursorPos().Line, e->LineCount());
    EXPECT_EQ(e->activations, 1);
    EXPECT_FALSE(e->PrefixShown);
}

TEST_F(ToolWindowTest, AMessageToAWindowClosedBeforeTheLoopRunsIsDropped)
{
    auto *other = new tEditorForm;
    auto *view = MakeEditor<MessageEditor>(other);
    Open(view, "doc.txt", "one\r\ntwo\r\n");
    PostMsg(other->Handle(), umEditorCommand, ecGotoLine, 2);
    PostMsg(other->Handle(), umReply, rcTypeChar, 'x');
    // The form is deleted while both messages are still queued; reaching SUCCEED shows they were
    // dropped without touching the deleted editor.
    delete other;
    QCoreApplication::sendPostedEvents();
    SUCCEED();

    // A page window gone before its number arrived: the cursor stays.
    Open("doc.txt", std::string(200, '\n'));
    e->UnwrappedMode = true;
    ToolWindows().Page.Install([](QWidget *owner) { return new PlaceholderNumber(owner, ecGotoPage); });
    e->ShowPageDialog();
    auto *page = dynamic_cast<PlaceholderNumber *>(ToolWindows().Page.Widget());
    ASSERT_NE(page, nullptr);
    page->position = 2;
    e->GotoPosition(TEditorPos{1, 1});
    // The page number is read from the window when the message is handled, so deleting the window
    // first leaves the cursor at {1, 1}.
    PostMsg(form->Handle(), umEditorCommand, ecGotoPage, 0);
    delete page;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{1, 1}));
}

TEST_F(ToolWindowTest, ParagraphNumberMovesEveryViewOfItsDocumentAndNoOther)
{
    Open("doc.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
    // A second view of the same document, plus an editor on another file, to check which views a
    // paragraph number moves.
    TWordstarEditor *second = e->OpenAdditionalView();
    auto *otherForm = new tEditorForm;
    auto *other = MakeEditor<MessageEditor>(otherForm);
    Open(other, "other.txt", "a\r\nb\r\nc\r\nd\r\n");

    ToolWindows().Paragraph.Install([](QWidget *owner) { return new PlaceholderNumber(owner, ecGotoParagraph); });
    e->ShowParagraphDialog();
    auto *window = dynamic_cast<PlaceholderNumber *>(ToolWindows().Paragraph.Widget());
    ASSERT_NE(window, nullptr);
    // The window is bound to the document's MasterEditor. Its maximum is the paragraph number of
    // the last line, with a "max N" label, and it is focused once.
    EXPECT_EQ(window->BoundDocument(), e->MasterEditor);
    EXPECT_EQ(window->maximum, e->ParagraphNumberOfLine(e->LastLine()));
    EXPECT_EQ(window->label, "max " + QString::number(window->maximum));
    EXPECT_EQ(window->focused, 1);

    // The user's choice is posted, so the posted events have to be delivered before the cursors
    // are checked.
    window->UserChanges(3);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{3, 1}));
    EXPECT_EQ(second->CursorPos(), (TEditorPos{3, 1}));
    EXPECT_EQ(other->CursorPos(), (TEditorPos{1, 1}));
    delete otherForm;
    delete second->Form;
}

TEST_F(ToolWindowTest, ClosingThePageWindowLeavesTheParagraphWindowRegistered)
{
    Open("doc.txt", "one\r\ntwo\r\n");
    e->UnwrappedMode = true;
    int made = 0;
    ToolWindows().Page.Install([&made](QWidget *owner) { ++made; return new PlaceholderNumber(owner, ecGotoPage); });
    ToolWindows().Paragraph.Install(
        [&made](QWidget *owner) { ++made; return new PlaceholderNumber(owner, ecGotoParagraph); });
    e->ShowPageDialog();
    e->ShowParagraphDialog();
    QWidget *paragraph = ToolWindows().Paragraph.Widget();
    // Deleting the page window unregisters only Page. The paragraph window is shown again as the
    // same widget (made stays at 2), while a new page window is built (made becomes 3).
    delete ToolWindows().Page.Widget();
    EXPECT_FALSE(ToolWindows().Page.Exists());
    EXPECT_TRUE(ToolWindows().Paragraph.Exists());
    e->ShowParagraphDialog();
    EXPECT_EQ(ToolWindows().Paragraph.Widget(), paragraph);
    EXPECT_EQ(made, 2);
    e->ShowPageDialog();
    EXPECT_EQ(made, 3);
}

TEST_F(ToolWindowTest, PageWindowOnlyForUnwrappedText)
{
    Open("doc.txt", "one\r\n");
    int made = 0;
    ToolWindows().Page.Install([&made](QWidget *owner) { ++made; return new PlaceholderNumber(owner, ecGotoPage); });
    e->UnwrappedMode = false;
    // In wrapped text the launcher shows a box and never calls the factory.
    e->Launch(TWordstarEditor::lnPageDialog);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(modal.messages[0].text, "page dialog only available for formatted files");
    EXPECT_EQ(made, 0);

    // In unwrapped text the window gets the last page and the cursor's.
    Open("doc.txt", std::string(200, '\n'));
    e->UnwrappedMode = true;
    // With the cursor on the last of 200 lines, the window's position equals its maximum, which is
    // above 1.
    e->GotoPosition(TEditorPos{e->LineCount(), 1});
    e->ShowPageDialog();
    auto *page = dynamic_cast<PlaceholderNumber *>(ToolWindows().Page.Widget());
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->maximum, 1);
    EXPECT_EQ(page->position, page->maximum);
    EXPECT_EQ(page->BoundDocument(), e->MasterEditor);
}

TEST_F(ToolWindowTest, ContentsRefillOnlyWhenAskedOrNotYetFilled)
{
    Open("doc.ws", ".1\r\nFirst\r\n\r\n.2\r\nSecond\r\n");
    ToolWindows().Contents.Install([](QWidget *owner) { return new PlaceholderContents(owner); });
    const auto tree = [] { return ToolWindows().Contents.Get()->ContentsTree(); };
    // Counts every item in the tree; the two headings .1 and .2 give 2.
    const auto nodes = [&tree] {
        int n = 0;
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            ++n;
        return n;
    };
    // The first request fills the list; a repeat only shows it. lnContentsWindow2 and
    // ecRefreshContents fill it each time.
    e->Launch(TWordstarEditor::lnContentsWindow);   // ^OC: fills the first time
    ASSERT_NE(ToolWindows().Contents.Widget(), nullptr);
    EXPECT_EQ(ToolWindows().Contents.Widget()->windowTitle(), "Contents of doc.ws");
    EXPECT_EQ(nodes(), 2);
    tree()->clear();
    e->Launch(TWordstarEditor::lnContentsWindow);   // ^OC again: only shown
    EXPECT_EQ(nodes(), 0);
    for (int i = 0; i < 2; ++i) {                   // ^OI: every time
        tree()->clear();
        e->Launch(TWordstarEditor::lnContentsWindow2);
        EXPECT_EQ(nodes(), 2) << i;
    }
    tree()->clear();
    Post(umEditorCommand, ecRefreshContents, 0);
    EXPECT_EQ(nodes(), 2);

    // Closing the document's window closes the window and forgets the fill.
    EXPECT_TRUE(ToolWindows().Contents.Widget()->isVisible());
    e->CloseToolWindows();
    EXPECT_FALSE(ToolWindows().Contents.Widget()->isVisible());
    EXPECT_FALSE(e->ContentsFilled);
}

namespace {

// setNames are written to ConditionVars from index 0. items is the expected list length, checked
// the names that stay ticked, errorBoxes the boxes per showing, and hint whether a tooltip is
// expected.
struct ChooserCase {
    std::string name;
    std::string document;
    std::vector<std::string> setNames;
    int items;
    std::vector<std::string> checked;
    size_t errorBoxes;
    bool hint;
};
void PrintTo(const ChooserCase &c, std::ostream *out) { *out << c.name; }

// Builds n blocks of the form ".IF Cn", "x", ".EN", giving names C1 to Cn.
std::string ManyConditions(int n)
{
    std::string text;
    for (int i = 1; i <= n; ++i)
        text += ".IF C" + std::to_string(i) + "\r\nx\r\n.EN\r\n";
    return text;
}

class ChooserTable : public ToolWindowTest, public ::testing::WithParamInterface<ChooserCase> {};

} // namespace

TEST_P(ChooserTable, ListsTheNamesMet)
{
    const ChooserCase &c = GetParam();
    Open("doc.ws", c.document);
    for (size_t i = 0; i < c.setNames.size(); ++i)
        ConditionVars[i] = c.setNames[i];
    ToolWindows().Conditions.Install([](QWidget *owner) { return new PlaceholderConditions(owner); });
    QListWidget *list = nullptr;
    for (int run = 0; run < 2; ++run) { // a second showing refills, it does not add
        e->Launch(TWordstarEditor::lnConditionChooser);
        list = ToolWindows().Conditions.Get()->ConditionList();
        ASSERT_EQ(list->count(), c.items) << run;
    }
    std::vector<std::string> checked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            checked.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(checked, c.checked);
    // The list is shown twice, so each faulty line adds one box per showing.
    EXPECT_EQ(modal.messages.size(), 2 * c.errorBoxes);
    for (const MessageRequest &m : modal.messages)
        EXPECT_EQ(m.text, "a .IF command is missing (too much .END commands)");
    EXPECT_EQ(!list->toolTip().isEmpty(), c.hint);
    ASSERT_NE(ConditionNamesMet, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserTable,
    ::testing::Values(
        ChooserCase{"ThreeNames", ".IF A\r\nx\r\n.EL\r\ny\r\n.EN\r\n.IF B|C\r\nz\r\n.EN\r\n", {}, 3, {}, 0, false},
        ChooserCase{"SetNamesStayChecked", ".IF A\r\n.EN\r\n.IF B\r\n.EN\r\n", {"B"}, 2, {"B"}, 0, false},
        ChooserCase{"AFaultyLineIsReportedAndTheListFilled", ".IF A\r\n.EN\r\n.IF B\r\n.EN\r\n.EN\r\n", {}, 2, {},
                    1, false},
        ChooserCase{"ThirtyAtMost", ManyConditions(35), {}, 30, {}, 0, false},
        ChooserCase{"NoNamesGivesTheHint", "plain text\r\n", {}, 0, {}, 0, true}),
    CaseName());

TEST_F(ToolWindowTest, ChooserHintGoesWhenNamesCome)
{
    ToolWindows().Conditions.Install([](QWidget *owner) { return new PlaceholderConditions(owner); });
    Open("doc.ws", "plain\r\n");
    e->ShowIfConditionsDialog();
    QListWidget *list = ToolWindows().Conditions.Get()->ConditionList();
    // With no names in the text the list carries the hint as its tooltip; after a document with
    // .IF A the tooltip is empty.
    EXPECT_TRUE(list->toolTip().startsWith("If the text contains if conditions"));
    Open("doc.ws", ".IF A\r\n.EN\r\n");
    ConditionNamesMet.reset(); // the chooser's close drops the names met
    e->ShowIfConditionsDialog();
    EXPECT_TRUE(list->toolTip().isEmpty());
}

TEST_F(ToolWindowTest, DelayedPrefixHelpAsksForTheOverviewAfterTheDelay)
{
    Open("doc.txt", "text\r\n");
    ToolWindows().CtrlOverview.Install([](QWidget *owner) { return new PlaceholderOverview(owner); });
    const int delay = e->Profile().PrefixHelpDelay();
    ASSERT_GT(delay, 0);
    // Ctrl+J opens it at the one-letter commands.
    TCommandCode key = kcCtrl + 'J';
    // Ctrl+J asks for the overview at once with prefix state 0.
    e->KeyPressed(key, 1);
    EXPECT_EQ(e->overviews, (std::vector<int32_t>{0}));
    key = kcCtrl + 'K';
    e->KeyPressed(key, 1);
    // Nothing is asked during the first delay ticks. The tick after them asks for the ^K overview,
    // and a further tick does not ask again.
    for (int tick = 1; tick <= delay; ++tick) {
        e->TimerTick();
        EXPECT_EQ(e->overviews.size(), 1u) << tick;
    }
    e->TimerTick();
    e->TimerTick(); // asked once
    EXPECT_EQ(e->overviews, (std::vector<int32_t>{0, pfCtrlK}));
    auto *overview = dynamic_cast<PlaceholderOverview *>(ToolWindows().CtrlOverview.Widget());
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->prefixes, (std::vector<int32_t>{0, pfCtrlK}));
}

TEST_F(ToolWindowTest, UnregisteredWindowsLeaveTheCommandsAsTheyWere)
{
    Open("doc.txt", "text\r\n");
    // Unwrapped mode keeps the page launcher from refusing with a box. With no factories
    // installed, each launcher leaves no text, box, dialog, partner or page window behind.
    e->UnwrappedMode = true;
    for (auto what : {TWordstarEditor::lnMacroWindow, TWordstarEditor::lnCtrlOverview,
                      TWordstarEditor::lnParagraphDialog, TWordstarEditor::lnPageDialog,
                      TWordstarEditor::lnContentsWindow, TWordstarEditor::lnContentsWindow2,
                      TWordstarEditor::lnConditionChooser, TWordstarEditor::lnSettingsDialog,
                      TWordstarEditor::lnUndoSlider, TWordstarEditor::lnTranslationDialog})
        e->Launch(what);
    e->ShowLocateDialog();
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"text", ""}));
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_TRUE(modal.dialogs.empty());
    EXPECT_EQ(e->PartnerWindow(), nullptr);
    EXPECT_FALSE(e->PageDialogShown());
}

TEST_F(ToolWindowTest, ModalWindowsGetTheirValuesAndRunThroughTheDriver)
{
    Open("doc.txt", "text\r\n");
    ToolWindows().UndoSlider.Install([](QWidget *owner) { return new PlaceholderUndo(owner); });
    ToolWindows().Settings.Install([](QWidget *owner) { return new PlaceholderSettings(owner); });
    ToolWindows().TxtExport.Install([](QWidget *owner) { return new PlaceholderExport(owner); });
    char c = 'x';
    e->CharTyped(c, 1);
    // Each modal window is run through the modal driver, which records its title, and activates
    // the editor afterwards; the undo window gets the undo count after one typed character.
    e->Launch(TWordstarEditor::lnUndoSlider);
    EXPECT_EQ(dynamic_cast<PlaceholderUndo *>(ToolWindows().UndoSlider.Widget())->count, e->UndoCount());
    e->Launch(TWordstarEditor::lnSettingsDialog);
    EXPECT_EQ(dynamic_cast<PlaceholderSettings *>(ToolWindows().Settings.Widget())->profile, e->ProfileIndex());
    EXPECT_EQ(modal.dialogs, (std::vector<QString>{"Undo", "Settings"}));
    EXPECT_EQ(e->activations, 2);

    // The export options: Cancel is no choice, OK hands the window's over.
    TxtExportOptions options;
    options.SnowToTab = true;
    // No answer is queued, so the dialog is not accepted and the call returns false; the window
    // still received the preset, including SnowToTab.
    EXPECT_FALSE(e->AskTxtExportOptions(options));
    auto *exportWindow = dynamic_cast<PlaceholderExport *>(ToolWindows().TxtExport.Widget());
    ASSERT_NE(exportWindow, nullptr);
    EXPECT_TRUE(exportWindow->preset.SnowToTab);
    exportWindow->chosen.ExportAnsi = false;
    modal.dialogAnswers.push_back([](QDialog &) { return int(QDialog::Accepted); });
    EXPECT_TRUE(e->AskTxtExportOptions(options));
    EXPECT_FALSE(options.ExportAnsi);
}

TEST_F(ToolWindowTest, LocateWindowBecomesThePartnerAndGivesItsEdit)
{
    // The locate window becomes the partner window, but its edit is returned only while
    // LocateModeOn is set and the window exists.
    ToolWindows().Locate.Install([](QWidget *owner) { return new PlaceholderLocate(owner); });
    e->ShowLocateDialog();
    auto *locate = dynamic_cast<PlaceholderLocate *>(ToolWindows().Locate.Widget());
    ASSERT_NE(locate, nullptr);
    EXPECT_EQ(e->PartnerWindow(), locate);
    EXPECT_EQ(e->LocateDialogEdit(), nullptr); // until the window says it is open
    LocateModeOn = true;
    EXPECT_EQ(e->LocateDialogEdit(), &locate->edit);
    delete locate;
    EXPECT_EQ(e->LocateDialogEdit(), nullptr);
    // LocateModeOn is process-wide, so it is cleared before the next test.
    LocateModeOn = false;
}

TEST_F(ToolWindowTest, TranslationWindowLoadsItsWordFileOnce)
{
    ToolWindows().Translation.Install([](QWidget *owner) { return new PlaceholderTranslation(owner); });
    SettingsBook.Profile(e->ProfileIndex()).SetDialogTranslationFile("words.dct");
    // Two showings load the profile's translation file only once.
    e->ShowTranslationDialog();
    e->ShowTranslationDialog();
    auto *window = dynamic_cast<PlaceholderTranslation *>(ToolWindows().Translation.Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->fileName, "words.dct");
    EXPECT_EQ(window->loads, 1);
}

TEST_F(ToolWindowTest, UndoSliderHoldsOnlyTheMainViewAndLetsItPaintEachTick)
{
    Open("doc.txt", "text\r\n");
    TWordstarEditor *second = e->OpenAdditionalView();
    // partnerToo lets the base handler act on the slider commands as well as recording them.
    e->partnerToo = true;
    // Starting the slider sets UndoSliderMoving and holds updates on the main view only
    // (UpdateCount 1). Timer ticks leave both counts as they are, and the end message releases the
    // hold.
    SendMsg(form->Handle(), umEditorCommand, pcSliderStart, 0);
    EXPECT_TRUE(UndoSliderMoving);
    EXPECT_EQ(e->UpdateCount, 1);
    for (int tick = 2; tick <= 4; ++tick) {
        e->WordstarTimerWork(tick);
        second->WordstarTimerWork(tick);
    }
    EXPECT_EQ(e->UpdateCount, 1);
    EXPECT_EQ(second->UpdateCount, 0);
    SendMsg(form->Handle(), umEditorCommand, pcSliderEnd, 0);
    EXPECT_FALSE(UndoSliderMoving);
    EXPECT_EQ(e->UpdateCount, 0);
    EXPECT_EQ(second->UpdateCount, 0);
    delete second->Form;
}

TEST_F(ToolWindowTest, ParagraphWindowFollowsTheCursorWhileShown)
{
    Open("doc.txt", "one\r\ntwo\r\nthree\r\nfour\r\n");
    ToolWindows().Paragraph.Install([](QWidget *owner) { return new PlaceholderNumber(owner, ecGotoParagraph); });
    e->ShowParagraphDialog();
    auto *window = dynamic_cast<PlaceholderNumber *>(ToolWindows().Paragraph.Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->position, 1);
    e->GotoPosition(TEditorPos{3, 1});
    // While the paragraph window is visible, a status-line update sets its position to the
    // cursor's paragraph; once hidden it keeps the old value.
    e->UpdateStatusLine(true);
    EXPECT_EQ(window->position, 3);
    window->hide(); // closed: no longer followed
    e->GotoPosition(TEditorPos{2, 1});
    e->UpdateStatusLine(true);
    EXPECT_EQ(window->position, 3);
}
