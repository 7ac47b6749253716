// The text tools: line-end conversions, the questionable hard return, the
// count, the unused-character list, the replace scope, the scroll-bar rule
// and the page-break colours.
#include "tests/wordstar/dispatch_fixture.h"

#include "frame/find_dialog.h"

#include <QImage>
#include <QTest>

namespace {

// Each test rebuilds its document through Doc, so no line text, line-end state, modified flag or
// undo entry carries over from an earlier test or an earlier table row.
class TextToolsTest : public DispatchTest {
protected:
    // A WordStar document with these lines; "~" at a line's end makes it soft.
    void Doc(const std::vector<std::string> &lines)
    {
        // Open with empty content, then delete the last line until one is left; the first given
        // line replaces that line and the others are appended, so the result has exactly as many
        // lines as the list.
        Open("doc.ws", "");
        while (e->LineCount() > 1)
            e->DeleteLineAt(e->LineCount());
        // A line is soft only if it ends in "~", so an empty line is always hard. For example,
        // "already soft~" is stored as "already soft" with a soft end.
        const auto soft = [](const std::string &line) { return !line.empty() && line.back() == '~'; };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string &line = lines[i];
            const std::string text = soft(line) ? line.substr(0, line.size() - 1) : line;
            if (i == 0)
                e->ReplaceLineAt(1, text);
            else
                e->AddLine(text);
        }
        // The line ends are set in a second pass, after every line exists, so each 1-based number
        // refers to a line that is already there.
        for (std::size_t i = 0; i < lines.size(); ++i)
            e->SetHardLineEnd(e->LineByNumber(int32_t(i + 1)), !soft(lines[i]));
        // Reset the cursor, the modified flag and the undo history so the checks see only the
        // test's own changes; the checks at 81 and 115 depend on this.
        e->SetCursorPos(TEditorPos{1, 1});
        e->SetModified(false);
        e->Doc().ClearUndoHistory();
    }
    // True when line n ends in a soft return, that is, it is not a paragraph end.
    bool Soft(int32_t n) { return !e->IsParagraphEnd(e->LineByNumber(n)); }
    void Mark(TEditorPos from, TEditorPos to, bool column = false)
    {
        e->SetBlockMode(column ? smColumnBlock : smNonInclusiveBlock);
        e->MarkBlockBegin(from);
        e->MarkBlockEnd(to);
        e->SetBlockVisible(true);
    }
    std::string LastMessage() const
    {
        // Returns an empty string when no box was shown, so the substring checks never index an
        // empty vector.
        return modal.messages.empty() ? std::string() : modal.messages.back().text.toStdString();
    }
};

TEST_F(TextToolsTest, HardToSoftKeepsTheEndsThatMeanSomething)
{
    struct Row {
        const char *line;
        bool softAfter;
    };
    // softAfter is the state each line should have after one conversion. No answer is queued for
    // its question, yet the lines change.
    const std::vector<Row> rows = {
        {"Note:", false},          // punctuation of the keep set
        {"bold\x02", false},       // ^B
        {"before empty", false},   // the next line is empty
        {"", false},               // empty lines stay as they are
        {"plain word", true},      // running text
        {"already soft~", true},   // stays soft
        {"more text", false},      // the next line is a dot command
        {".PA", false},            // dot lines are not touched
        {"before a dot line", false},
        {".CP 3", false},
        {"last line", false},      // nothing follows to continue into
    };
    std::vector<std::string> lines;
    for (const Row &row : rows)
        lines.push_back(row.line);
    Doc(lines);
    // Put one entry on the undo list after Doc has cleared it, so the empty list checked below
    // shows that the conversion removed it.
    e->PushCursorUndo();
    e->HardToSoftReturns();
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_EQ(LastMessage(), "Do you really want to change a lot of Hardreturns to Softreturns?");
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Soft(int32_t(i + 1)), rows[i].softAfter) << rows[i].line;
    EXPECT_TRUE(e->Modified());
    EXPECT_TRUE(e->UndoList().empty()) << "no undo may run over changed line ends";

    // A reformat of the paragraph before the dot line leaves the dot
    // command in column 1 of its own line.
    e->GotoPosition(TEditorPos{7, 1});
    e->FormatToParagraphEnd();
    // Every line is searched because the reformat can change how many lines come before the dot
    // command.
    bool found = false;
    for (int32_t n = 1; n <= e->LineCount(); ++n)
        found |= e->GetLineTextByNumber(n) == ".CP 3";
    EXPECT_TRUE(found);
}

TEST_F(TextToolsTest, ConversionsNeedAYesAndWorkOnTheBlockLines)
{
    Doc({"one~", "two~", "three~", "four"});
    modal.messageAnswers.push_back(mrNo);
    e->SoftToHardReturns();
    EXPECT_TRUE(Soft(1));
    EXPECT_FALSE(e->Modified());

    Mark({2, 1}, {3, 2});
    e->SoftToHardReturns();
    EXPECT_EQ(LastMessage(), "Do you really want to change all Softreturns in Hardreturns (undo not possible)?");
    EXPECT_TRUE(Soft(1));
    EXPECT_FALSE(Soft(2));
    EXPECT_FALSE(Soft(3));
    EXPECT_TRUE(e->Modified());

    Doc({"one", "two"});
    e->HardToSoftReturns();
    e->HardToSoftReturns();
    EXPECT_TRUE(Soft(1));
    // "one." ends in a kept punctuation mark and "two" is the last line, so no end changes.
    Doc({"one.", "two"});
    e->HardToSoftReturns();
    EXPECT_FALSE(e->Modified()) << "nothing changed, nothing to save";
}

TEST_F(TextToolsTest, QuestionableHardReturn)
{
    struct Row {
        const char *id;
        std::vector<std::string> lines;
        // The cursor lands just past the end of the line found, for example column 13 after the 12
        // characters of "no stop here". A cursor still at {1, 1} means nothing was found.
        TEditorPos expected; // the cursor starts at line 1, column 1
    };
    const Row rows[] = {
        {"plain hit", {"start", "no stop here", "next line"}, {2, 13}},
        {"stops pass", {"start.", "sentence.", "question?", "call!", "list:", "next"}, {1, 1}},
        {"next empty or dot", {"x.", "line", "", "line", ".PA", "end"}, {1, 1}},
        {"last line", {"x.", "last"}, {1, 1}},
        {"soft ends pass", {"x.", "soft~", "text"}, {1, 1}},
        {"switched off by .BA", {"x.", ".BA", "no stop", "text", ".BE", "again", "more"}, {6, 6}},
        {"after the cursor line", {"no stop", "text."}, {1, 1}},
    };
    for (const Row &row : rows) {
        Doc(row.lines);
        e->GotoPosition(TEditorPos{1, 1});
        e->GotoQuestionableHardReturn();
        EXPECT_EQ(e->CursorPos(), row.expected) << row.id;
    }
}

TEST_F(TextToolsTest, CountingDocumentBlocksAndSoftSpaces)
{
    Doc({"ab cd", "ef", ".PA", "abcdef ghi", "12 34"});
    // The indent character of the line is used as the soft space. When it is 0 there is none, and
    // the last check is skipped.
    const char soft = char(e->IndentChar(e->LineByNumber(1)));
    struct Row {
        const char *id;
        TEditorPos from, to;
        bool block, column;
        const char *start;
    };
    const Row rows[] = {
        {"document", {}, {}, false, false, "Document has got 22 characters, 7 words."},
        {"stream block from column 5", {1, 5}, {2, 3}, true, false, "Marked block has got 3 characters, 2 words."},
        {"word cut by the block's begin", {4, 3}, {4, 7}, true, false,
         "Marked block has got 4 characters, 1 words."},
        {"column block", {4, 2}, {5, 4}, true, true, "Marked block has got 4 characters, 2 words."},
    };
    for (const Row &row : rows) {
        e->SetBlockVisible(false);
        if (row.block)
            Mark(row.from, row.to, row.column);
        e->CountCharsAndWords();
        // Only the text before the first newline is compared; the page estimates follow it.
        EXPECT_EQ(LastMessage().substr(0, LastMessage().find('\n')), row.start) << row.id;
    }
    if (soft != 0) {
        // Two soft spaces between "a" and "b" count as no characters but still separate the two
        // words.
        Doc({std::string("a") + soft + soft + "b"});
        e->CountCharsAndWords();
        EXPECT_EQ(LastMessage().substr(0, LastMessage().find('\n')), "Document has got 2 characters, 2 words.");
    }
}

TEST_F(TextToolsTest, CountMessageInBothLanguages)
{
    // The page counts are the character count divided by 2000, 2500 and 3000, with one decimal:
    // 4000 gives 2.0, 1.6 and 1.3.
    EXPECT_EQ(TWordstarEditor::CountMessage(false, false, 4000, 600, 0),
              "Document has got 4000 characters, 600 words.\n\n"
              "2000 letters per page: 2.0 pages\n"
              "2500 letters per page: 1.6 pages\n"
              "3000 letters per page: 1.3 pages");
    EXPECT_EQ(TWordstarEditor::CountMessage(true, true, 4000, 600, 1),
              "Markierter Block mit derzeit aktiven If-Bedingungen hat 4000 Zeichen, 600 W\xF6rter.\n\n"
              "2000 Zeichen pro Seite: 2.0 Seiten\n"
              "2500 Zeichen pro Seite: 1.6 Seiten\n"
              "3000 Zeichen pro Seite: 1.3 Seiten");
}

TEST_F(TextToolsTest, UnusedCharacters)
{
    std::string all;
    for (int c = 32; c <= 255; ++c)
        all += char(c);
    Doc({all, "Second paragraph"});
    EXPECT_EQ(e->UnusedSpecialChars(), "");
    e->GotoPosition(TEditorPos{2, 4});
    e->InsertUnusedCharsList();
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{all, "..Unused special characters: ", "..",
                                                     "Second paragraph"}));
    EXPECT_TRUE(e->Modified());

    // Comment lines and NUL count as nothing; overwrite mode inserts too.
    Doc({std::string("abc\0", 4), "..xyz"});
    e->SetInsertMode(false);
    e->InsertUnusedCharsList();
    const std::vector<std::string> lines = e->Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "..Unused special characters: ");
    std::string listed;
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(lines[i].substr(0, 2), "..");
        EXPECT_EQ(lines[i].size(), i < 4 ? 61u : 2u + 221u - 3u * 59u);
        listed += lines[i].substr(2);
    }
    EXPECT_EQ(listed.size(), 221u);
    EXPECT_EQ(listed.find_first_of("abc"), std::string::npos);
    EXPECT_NE(listed.find('x'), std::string::npos);
    EXPECT_EQ(lines[5], std::string("abc\0", 4));
}

TEST_F(TextToolsTest, ReplaceInDotLinesOnlyLeavesRunningTextAlone)
{
    Doc({"foo in text", ".XX foo", "more foo"});
    // With the flag set, only the ".XX" dot line has "foo" replaced; "foo" in running text stays.
    e->ReplaceInDotLinesOnly = true;
    e->Replace("foo", "bar", fdForward, foEntireScope, fsGlobal, 0, false, true);
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"foo in text", ".XX bar", "more foo"}));
    e->GotoPosition(TEditorPos{1, 1});
    EXPECT_TRUE(e->Find(false, "foo", fdForward, foEntireScope, fsGlobal, 0));
    EXPECT_EQ(e->CursorLineNo, 1) << "a Find after it searches every line";

    // With the flag cleared, the same call reaches every line.
    e->ReplaceInDotLinesOnly = false;
    e->Replace("foo", "baz", fdForward, foEntireScope, fsGlobal, 0, false, true);
    EXPECT_EQ(e->Lines(), (std::vector<std::string>{"baz in text", ".XX bar", "more baz"}));
}

TEST_F(TextToolsTest, ReplaceDialogNamesTheScope)
{
    TReplaceDialog dialog;
    // The title follows the flag; the second call is made with the flag cleared and language 1.
    e->ReplaceInDotLinesOnly = true;
    e->PrepareReplaceDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Replace text in dot commands only");
    e->ReplaceInDotLinesOnly = false;
    SetLanguage(1);
    e->PrepareReplaceDialog(dialog);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Text in Flie\xC3\x9Ftext austauschen"));
}

TEST_F(TextToolsTest, HorizontalScrollBarRule)
{
    // The 200-character line is wider than the window, so there is something to scroll to
    // sideways.
    Doc({std::string(200, 'x')});
    const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
    struct Row {
        const char *id;
        bool unwrapped;
        bool sideways;
        int32_t profile;
        bool shown;
    };
    // Profile value 1 always shows the bar. Value 2 shows it only in unwrapped mode or when the
    // view is scrolled sideways (cursor column 150, screen column 40).
    const Row rows[] = {
        {"unwrapped", true, false, 2, true},
        {"scrolled sideways", false, true, 2, true},
        {"always", false, false, 1, true},
        {"never", false, false, 2, false},
    };
    for (const Row &row : rows) {
        e->UnwrappedMode = row.unwrapped;
        p.SetHorizontalScrollBar(row.profile);
        e->CursorCol = row.sideways ? 150 : 1;
        e->ScreenCol = row.sideways ? 40 : 1;
        EXPECT_EQ(e->MarginBeyondWindow(), row.shown) << row.id;
    }
    e->UnwrappedMode = false;
    e->CursorCol = e->ScreenCol = 1;
    // With value 0 the decision falls back to the TBothEditor rule.
    p.SetHorizontalScrollBar(0);
    EXPECT_EQ(e->MarginBeyondWindow(), e->TBothEditor::MarginBeyondWindow());
}

TEST_F(TextToolsTest, PageBreakColours)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 100; ++i)
        lines.push_back("line " + std::to_string(i));
    Doc(lines);
    e->UnwrappedMode = true;
    e->HighlightSetA |= (1u << 7);
    e->HighlightSetA &= ~(1u << 8);
    const auto background = [&](int32_t n) {
        TColorArray colors{};
        TAttributeArray attrs{};
        e->GetLineColors(e->LineByNumber(n), colors, 80, 1, attrs);
        return int(colors[1].Background);
    };
    EXPECT_EQ(background(1), 32);
    EXPECT_EQ(background(2), 60);
    EXPECT_EQ(background(45), 32);
    EXPECT_EQ(background(46), 60);

    // Shaded down each page: further from the window colour line by line.
    e->HighlightSetA |= (1u << 8);
    const QColor window = e->GetPaletteColor(60);
    int previous = -1;
    for (const int32_t n : {2, 10, 20, 40}) {
        EXPECT_EQ(background(n), 31);
        const QColor c = e->GetPaletteColor(31);
        const int distance = std::abs(c.red() - window.red()) + std::abs(c.green() - window.green()) +
                             std::abs(c.blue() - window.blue());
        EXPECT_GE(distance, previous) << n;
        previous = distance;
    }
    EXPECT_GT(previous, 0);

    // Margins that leave no room on the page shade nothing.
    Doc({".PL 11", ".MT 3", ".MB 8", "text", "more"});
    e->UnwrappedMode = true;
    EXPECT_EQ(background(4), 31);
    EXPECT_EQ(e->GetPaletteColor(31), e->GetPaletteColor(60));
    // The window is shown and grabbed so that a real paint runs with this page layout.
    e->resize(300, 120);
    e->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
    EXPECT_FALSE(e->grab().toImage().isNull()) << "the window paints";
}

TEST_F(TextToolsTest, ReformatStepsOverATableRow)
{
    Doc({"x"});
    const char soft = char(e->IndentChar(e->LineByNumber(1)));
    ASSERT_NE(soft, 0);
    // The row is built from the \xB3 and \xBA bytes and soft spaces only, with no letter.
    const std::string row = std::string("\xB3") + soft + soft + "\xBA" + soft + "\xB3";
    Doc({row, "text that~", "wraps"});
    e->FormatToParagraphEnd();
    EXPECT_EQ(e->CursorPos(), (TEditorPos{2, 1}));
    EXPECT_EQ(e->GetLineTextByNumber(1), row);
    EXPECT_EQ(e->LineCount(), 3);

    // A row with a letter is text and is reformatted.
    Doc({std::string("\xB3") + soft + "a" + soft + "\xB3~", "b"});
    // Here the row's soft end joins it with "b", leaving one line.
    e->FormatToParagraphEnd();
    EXPECT_EQ(e->LineCount(), 1);
}

} // namespace
