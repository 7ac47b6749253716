// The editor's pages, paragraphs, contents and .RM margin over a loaded
// document, and the caches that edits must make void.
#include "frame/sibyl_form.h"
#include "tests/support/fake_clipboard.h"
#include "tests/wordstar/wordstar_fixture.h"
#include "wordstar/contents.h"

#include <QMimeData>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Tests the editor's pagination and document commands over real files written to a temporary
// folder: page and line status from Paginate, GotoPage, the page part of the caption, soft
// returns, the page cache after edits, paragraph numbers, the window margin from .RM, upward dot
// command lookups, and the contents tree and its clipboard text. ContentsEditor lets the editor
// fill a QTreeWidget it owns, so the tests can read the tree, and exposes PageCache so a test can
// clear it. The fixture's Load writes the lines with CRLF endings and builds a fresh editor, so
// each file starts with no caches while the settings carry over.
class ContentsEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    QTreeWidget tree;
    QTreeWidget *ContentsTree() override { return &tree; }
    using TWordstarEditor::PageCache;
};

class PaginationCommandsTest : public WordstarTest {
protected:
    std::unique_ptr<ContentsEditor> e;
    void SetUp() override
    {
        WordstarTest::SetUp();
        MarkEnglish();
        e.reset(MakeEditor<ContentsEditor>());
        // LoadSettings runs after MarkEnglish, so the editor reads its settings with English
        // marked.
        e->LoadSettings();
    }
    // Loads the lines as a file of the kind its extension gives.
    void Load(const char *name, const std::vector<std::string> &lines)
    {
        std::string bytes;
        for (const std::string &line : lines)
            bytes += line + "\r\n";
        const QString path = dir.filePath(name);
        WriteFile(path.toStdString(), bytes);
        // A fresh document (the settings stay as they are).
        e.reset(MakeEditor<ContentsEditor>());
        // The profile is chosen from the path before loading, so the extension decides how the
        // file is read, for example .txt against .ws.
        e->ApplyProfile(path, false, false);
        ASSERT_TRUE(e->LoadFromFile(path));
    }
    std::vector<std::string> Plain(int n)
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= n; ++i)
            lines.push_back("line " + std::to_string(i));
        return lines;
    }
    // Paginate walks up to the given line and leaves the page and the line on that page in
    // PageState.
    std::pair<int32_t, int32_t> StatusOf(int32_t lineNo)
    {
        e->Paginate(e->LineByNumber(lineNo), 0);
        return {e->PageState.Page, e->PageState.LineOnPage};
    }
};

TEST_F(PaginationCommandsTest, StatusAndPageSearchOfALoadedWordStarFile)
{
    Load("a.ws", Plain(100));
    EXPECT_EQ(StatusOf(44), std::make_pair(1, 44));
    EXPECT_EQ(StatusOf(45), std::make_pair(2, 1));
    EXPECT_EQ(StatusOf(89), std::make_pair(3, 1));
    // GotoPage(2) puts the cursor on the page's first line, 45.
    e->GotoPage(2);
    EXPECT_EQ(e->CursorLineNo, 45);
    e->GotoPage(9);
    EXPECT_EQ(e->CursorLineNo, 1) << "a page that does not exist sends the cursor to line 1";
}

TEST_F(PaginationCommandsTest, TheCaptionShowsThePageOnlyWhereItCanBeCounted)
{
    struct Row {
        const char *id;
        const char *name;
        const char *bytes;
        int32_t line; // 0: the last line
        const char *page; // the page part, null: none
    };
    std::string hundred;
    for (const std::string &line : Plain(100))
        hundred += line + "\r\n";
    const Row rows[] = {
        {"WordStar file, hard ends", "a.ws", hundred.c_str(), 45, " P2 L1 "},
        {"plain text counts no pages", "a.txt", hundred.c_str(), 45, nullptr},
        {"a soft end above the cursor", "soft.ws", ".RM 20\r\none two three four five six seven eight nine ten\r\nend\r\n", 0, nullptr},
        {"a formatted file keeps its rows", "soft.fmt", "first \x8D\nsecond\r\nthird\r\n", 3, " P1 L3 "},
    };
    for (const Row &r : rows) {
        const QString path = dir.filePath(r.name);
        WriteFile(path.toStdString(), r.bytes);
        // The caption is the window's title: the editor needs a window.
        const auto form = std::make_unique<tEditorForm>();
        auto *shown = MakeEditor<ContentsEditor>(form.get());
        shown->ApplyProfile(path, false, false);
        ASSERT_TRUE(shown->LoadFromFile(path)) << r.id;
        // A line of 0 in the table stands for LineCount, so the cursor lands on the last line.
        shown->GotoPosition(TEditorPos{r.line ? r.line : shown->LineCount(), 1});
        shown->UpdateStatusLine(true);
        const std::string caption = shown->CurrentCaption();
        // The page part is searched with its blanks, so "P2 L1" cannot match inside another
        // number.
        if (r.page)
            EXPECT_NE(caption.find(r.page), std::string::npos) << r.id << ": " << caption;
        else
            EXPECT_EQ(caption.find(" L"), std::string::npos) << r.id << ": " << caption;
    }
}

TEST_F(PaginationCommandsTest, SoftLineEndsOfTheFileReachTheWalk)
{
    // 0x8D 0x0A is WordStar's soft return; a formatted file keeps its rows,
    // so "first" ends soft and takes the soft height.
    const QString path = dir.filePath("soft.fmt");
    WriteFile(path.toStdString(), ".SH 20\r\n.HH 30\r\nfirst \x8D\nsecond\r\nthird\r\n");
    e->ApplyProfile(path, false, false);
    ASSERT_TRUE(e->LoadFromFile(path));
    // Six lines, because the trailing CRLF leaves an empty last line.
    ASSERT_EQ(e->LineCount(), 6);
    std::string lines;
    for (int32_t n = 1; n <= e->LineCount(); ++n)
        lines += e->GetLineTextByNumber(n) + (e->IsParagraphEndAt(n) ? "|" : "~");
    e->Paginate(nullptr, 0);
    // The page's first hard height (10, before .HH), then soft 20, hard 30,
    // hard 30 and the empty last line 10.
    EXPECT_EQ(lines, ".SH 20|.HH 30|first ~second|third||");
    EXPECT_EQ(e->PageState.Position, 10 + 20 + 30 + 30 + 10);
}

TEST_F(PaginationCommandsTest, CacheNeverOutlivesAnEditAboveOrAtTheTopLine)
{
    // The fixed seed keeps the 20 rounds the same from run to run, and the random .PA and .LH
    // lines move where pages break.
    std::mt19937 random(21);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::string> lines = Plain(150);
        lines[size_t(random() % 150)] = ".PA";
        lines[size_t(random() % 150)] = ".LH 12";
        Load("r.ws", lines);
        const int32_t top = int32_t(random() % 140) + 1;
        e->TopLine = e->LineByNumber(top);
        const int32_t stop = top + int32_t(random() % 10);
        // This walk fills the cache for the current text before the edit.
        e->Paginate(e->LineByNumber(stop), 0);
        // An edit at the top line: the cached state belongs to another text.
        e->DeleteLineAt(top);
        // The top is clamped, because deleting the last line can leave top past LineCount.
        e->TopLine = e->LineByNumber(std::min(top, e->LineCount()));
        e->Paginate(e->LineByNumber(stop), 0);
        // The state after the edit is kept, the cache is then cleared and a fresh walk must give
        // an equal state; a stale cache would make them differ.
        const tUmbruch cached = e->PageState;
        e->PageCache = PageWalkCache{};
        e->Paginate(e->LineByNumber(stop), 0);
        EXPECT_EQ(cached, e->PageState) << "round " << round << " top " << top;
    }
}

TEST_F(PaginationCommandsTest, ParagraphNumbersFollowEdits)
{
    Load("p.ws", {"one", "two", ".EP OFF", "three", ".EP ON", "four"});
    // One and two are paragraphs 1 and 2. Three is not counted between .EP OFF and .EP ON, so four
    // is paragraph 3.
    EXPECT_EQ(e->ParagraphNumberAt({6, 1}), 3) << ".EP OFF stops the count";
    EXPECT_EQ(e->FindParagraphLine(3).Line, 4) << "the paragraph start still counts";
    e->InsertLineAt(1, "zero");
    EXPECT_EQ(e->ParagraphNumberAt({6, 1}), 4) << "a paragraph inserted above";
    e->GotoParagraph(2);
    EXPECT_EQ(e->CursorLineNo, 2);
    e->GotoParagraph(99);
    EXPECT_EQ(e->CursorLineNo, 1);
    EXPECT_EQ(e->FindParagraphLine(99).Line, 0);
}

TEST_F(PaginationCommandsTest, PlainTextHasNoParagraphNumbers)
{
    Load("p.txt", {"one", "two"});
    EXPECT_EQ(e->ParagraphNumberAt({2, 1}), 0);
    e->GotoParagraph(2);
    EXPECT_EQ(e->CursorLineNo, 2);
}

TEST_F(PaginationCommandsTest, WindowMarginFollowsRmInFormattedDocuments)
{
    struct Case {
        const char *name;
        std::vector<std::string> lines;
        int32_t margin;
    };
    // .RM 20 and .RM 300 lie outside the accepted range and are passed over, so the earlier .RM 60
    // counts. With no .RM the margin is 78.
    const Case cases[] = {
        {"rm 60", {".RM 60", "text"}, 60},
        {"out of range passed over", {".RM 60", ".RM 20", ".RM 300", "text"}, 60},
        {"none", {"text"}, 78},
    };
    for (const Case &c : cases) {
        Load("m.fmt", c.lines);
        ASSERT_TRUE(e->UnwrappedMode);
        e->GotoPosition({e->LineCount(), 1});
        e->CalcWindowMargin();
        EXPECT_EQ(e->WindowMargin, c.margin) << c.name;
    }
    // Profile 1, which the .txt file takes here, is set to text without wrap; that gives a margin
    // of 250 whatever .RM says.
    SettingsBook.Profile(1).SetFileFormat(ffAsciiNoWrap);
    Load("m.txt", {".RM 60", "text"});
    e->CalcWindowMargin();
    EXPECT_EQ(e->WindowMargin, 250) << "text without wrap";
}

TEST_F(PaginationCommandsTest, DotCommandValueSearchesUpwardForEitherName)
{
    Load("d.ws", {".BW 120", ".BS 7", ".rm 70", "x", "y"});
    e->GotoPosition({5, 1});
    EXPECT_EQ(e->FindDotCommandValue('B', 'W', 100, 0, 0), 120);
    EXPECT_EQ(e->FindDotCommandValue('R', 'M', 0, 'S', 'B'), 70) << "the nearest of .RM and .BS";
    // No .XX line exists, so the default 5 comes back.
    EXPECT_EQ(e->FindDotCommandValue('X', 'X', 5, 0, 0), 5);
}

TEST_F(PaginationCommandsTest, ContentsTreeWithPlaceholdersAndItsData)
{
    // .1 and .3 with no .2 between them make a placeholder at level 2. .CN 5 makes the next
    // chapter 5, and the final .2 has no text after it.
    Load("c.ws", {".1", "A", ".3", "B", "", ".CN 5", ".1", "C", ".2"});
    e->GotoPosition({4, 1});
    e->FillContents(true, true);
    QTreeWidget &tree = e->tree;
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    QTreeWidgetItem *a = tree.topLevelItem(0);
    EXPECT_EQ(a->text(0), "1. A");
    EXPECT_EQ(a->data(0, Qt::UserRole).toInt(), 2);
    ASSERT_EQ(a->childCount(), 1);
    // The placeholder stands in for the missing level 2, and its number becomes 0 in "1.0.1.".
    EXPECT_EQ(a->child(0)->text(0), "???????????");
    ASSERT_EQ(a->child(0)->childCount(), 1);
    EXPECT_EQ(a->child(0)->child(0)->text(0), "1.0.1. B");
    EXPECT_EQ(tree.topLevelItem(1)->text(0), "5. C");
    ASSERT_EQ(tree.topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), "5.1. ") << "a heading as the last line";
    ASSERT_TRUE(tree.currentItem());
    EXPECT_EQ(tree.currentItem()->text(0), "1.0.1. B") << "the chapter that holds the cursor";
    EXPECT_TRUE(e->ContentsFilled);
}

TEST_F(PaginationCommandsTest, ContentsTreeOfManyNestedHeadingsHoldsEachAtItsLevelInTextOrder)
{
    // Mostly nested headings, now and then one level skipped (a placeholder).
    std::mt19937 random(45);
    std::vector<std::string> lines;
    std::vector<int> levels;
    size_t placeholders = 0;
    int previous = 0;
    for (int i = 1; i <= 3000; ++i) {
        // A level is at most the previous one plus 2, so at most one level is skipped and each
        // skip adds exactly one placeholder. Going from level 1 straight to level 6 after a reset
        // is not possible.
        const int level = std::min({1 + int(random() % 6), previous + 2, 6});
        placeholders += size_t(std::max(0, level - previous - 1));
        levels.push_back(level);
        lines.push_back("." + std::to_string(level));
        lines.push_back("H" + std::to_string(i));
        previous = level;
    }
    ASSERT_GT(placeholders, 100u);
    Load("many.ws", lines);
    e->FillContents(false, true);

    const std::string unknown = "???????????";
    // The number of dots is the level: "1.0.1." has three.
    const auto components = [](const std::string &number) {
        return int(std::count(number.begin(), number.end(), '.'));
    };
    size_t nodes = 0, heading = 0;
    for (QTreeWidgetItemIterator it(&e->tree); *it; ++it, ++nodes) {
        QTreeWidgetItem *node = *it;
        int depth = 1;
        for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
            ++depth;
        const std::string text = node->text(0).toStdString();
        if (text == unknown) {
            EXPECT_GT(node->childCount(), 0) << "a placeholder stands above a heading, node " << nodes;
            continue;
        }
        ASSERT_LT(heading, levels.size());
        const std::string number = text.substr(0, text.find(' '));
        EXPECT_EQ(text.substr(number.size()), " H" + std::to_string(heading + 1)) << "in the text's order";
        EXPECT_EQ(depth, levels[heading]) << text;
        EXPECT_EQ(components(number), levels[heading]) << text;
        // Heading k, counted from 0, has its dot line at 2k + 1 and its text at 2k + 2, which is
        // the line stored in UserRole.
        EXPECT_EQ(node->data(0, Qt::UserRole).toInt(), int(2 * heading + 2)) << text;
        if (QTreeWidgetItem *parent = node->parent(); parent && parent->text(0).toStdString() != unknown) {
            const std::string above = parent->text(0).toStdString();
            const std::string parentNumber = above.substr(0, above.find(' '));
            // rfind with position 0 is a prefix test: a child's number starts with its parent's
            // number and adds exactly one component.
            EXPECT_EQ(number.rfind(parentNumber, 0), 0u) << text << " under " << above;
            EXPECT_EQ(components(number), components(parentNumber) + 1) << text << " under " << above;
        }
        ++heading;
    }
    EXPECT_EQ(heading, levels.size());
    // Every node is either a heading or one of the counted placeholders, so nothing is dropped and
    // nothing is doubled.
    EXPECT_EQ(nodes, levels.size() + placeholders);
}

TEST_F(PaginationCommandsTest, ContentsOnTheClipboardKeepUmlautsOnce)
{
    FakeClipboard clipboard;
    Load("c.txt", {".1", "Gr\xF6\xDF" "e", ".2", "Teil"});
    // Charset 1 means the file's bytes are read in a code page, not UTF-8.
    ASSERT_EQ(e->Charset(), 1);
    e->FillContents(false, false);
    ASSERT_TRUE(clipboard.data);
    // The clipboard text holds each umlaut once as its Unicode character, with CRLF line ends and
    // indented numbering.
    EXPECT_EQ(clipboard.data->text(), QString::fromUtf8("1. Gr\xC3\xB6\xC3\x9F" "e\r\n1.1. Teil\r\n"));
}

TEST_F(PaginationCommandsTest, ConditionErrorsOfTheContentsAreShownOnce)
{
    FakeClipboard clipboard;
    std::vector<std::string> lines;
    // The 22 nested .IF lines are more than the conditions allow; the check expects the resulting
    // "nested" message to appear only once.
    for (int i = 0; i < 22; ++i)
        lines.push_back(".IF X");
    lines.push_back(".1");
    lines.push_back("A");
    Load("e.ws", lines);
    e->FillContents(false, false);
    size_t errors = 0;
    for (const MessageRequest &m : modal.messages)
        errors += m.text.contains("nested");
    EXPECT_EQ(errors, 1u);
}

TEST(Contents, CountersOfCnLgAndConditions)
{
    // Lines is a minimal PageLineSource over a vector, with line numbers starting at 1 and no soft
    // ends, so BuildContents can be tested without an editor.
    struct Lines : PageLineSource {
        std::vector<std::string> text;
        int32_t LineCount() const override { return int32_t(text.size()); }
        std::string_view LineText(int32_t n) const override { return text[size_t(n - 1)]; }
        bool HasSoftEnd(int32_t) const override { return false; }
    };
    struct Case {
        const char *name;
        std::vector<std::string> lines;
        std::string first;
    };
    // .LG 5 counts on to 6. .P# 2.3 sets the deeper levels. .CN works even inside a false .IF
    // branch, whose headings are left out. An oversized value saturates at 2147483647.
    const Case cases[] = {
        {"cn sets", {".CN 5", ".1", "A"}, "5."},
        {"lg counts on", {".LG 5", ".1", "A"}, "6."},
        {"p# sets deeper levels", {".P# 2.3", ".2", "A"}, "2.3."},
        {"cn in a false branch still counts", {".IF NEVERSET", ".CN 7", ".EN", ".1", "A"}, "7."},
        {"heading in a false branch not listed", {".IF NEVERSET", ".1", "x", ".EN", ".1", "A"}, "1."},
        {"huge numbers saturate", {".LG 99999999999", ".1", "A"}, "2147483647."},
    };
    for (const Case &c : cases) {
        Lines lines;
        lines.text = c.lines;
        const ContentsResult r = BuildContents(lines, ContentsOptions{});
        ASSERT_FALSE(r.nodes.empty()) << c.name;
        // The last node is the heading under test, because the headings in the false branches are
        // not listed.
        EXPECT_EQ(r.nodes.back().number, c.first) << c.name;
    }
}

} // namespace
