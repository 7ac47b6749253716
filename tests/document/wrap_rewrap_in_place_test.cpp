// Rewrapping in place against rebuilding the document through the stream
// insertion: over many seeded random documents the two give the same lines,
// line ends, markers, block, cursor and state, at one margin after another.
#include "document/both_editor.h"
#include "document/stream_wrapper.h"
#include "tests/document/wrap_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <sstream>

namespace {

constexpr unsigned char Indent = 0xB0;
constexpr unsigned char InTextHyphen = 0xF0;

// The word-wrap editor with the hooks the layers above fill, played by the
// test: ".W+" and ".W-" lines switch wrapping at the window on and off, and
// in unwrapped mode a line ending in a blank or 0xF0 continues (soft).
class ReflowEditor : public FixedMarginEditor {
public:
    bool ExpandTabs = false;
    bool ExpandTabsOnInsert() override { return ExpandTabs; }
    bool IsSoftLineEnd(unsigned char Ch) override
    {
        return !(UnwrappedMode && (Ch == ' ' || Ch == InTextHyphen));
    }
    void MarginFromLine(const std::string &Text, bool First) override
    {
        if (Text.rfind(".W+", 0) == 0)
            WrapMargin = FixedMargin;
        else if (Text.rfind(".W-", 0) == 0 && !First)
            WrapMargin = 250;
    }
};

// A WordStar-kind document whose dot commands switch wrapping at the window.
class DotReflowEditor : public TBothEditor {
public:
    int32_t FixedWindow = 40;
    bool IsPlainTextDocument() const override { return false; }
    void CalcWindowMargin() override { WindowMargin = FixedWindow; }
};

struct DocumentSpec {
    std::vector<Row> rows;
    std::vector<std::pair<int, TEditorPos>> markers;
    bool block = false;
    bool columnBlock = false;
    bool blockVisible = true;
    TEditorPos blockBegin, blockEnd;
    TEditorPos cursor{1, 1};
    bool unwrapped = false;
    unsigned char indent = 0;
    bool expandTabs = false;
    bool modified = false;
    bool readOnly = false;
    std::vector<int32_t> margins;
};

std::string randomLine(std::mt19937 &rng, unsigned char indent)
{
    static const char *words[] = {"a", "an", "the", "Wort", "paragraphs", "x", "editor", "wrap", "Kapit\xE4n"};
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    std::string s;
    if (chance(10))
        return s;
    if (chance(8))
        return std::string(chance(50) ? ".W+" : ".W-") + (chance(50) ? " note" : "");
    if (indent && chance(25))
        s.append(1 + rng() % 4, char(indent));
    if (chance(10))
        s.append(1 + rng() % 3, ' ');
    const size_t want = chance(15) ? 150 + rng() % 106 : rng() % 90;
    while (s.size() < want) {
        if (chance(6)) {
            s.append(20 + rng() % 60, 'z'); // a word longer than some margins
        } else if (chance(4)) {
            s += '\t';
        } else if (chance(3)) {
            s += char(indent ? indent : '-');
        } else if (chance(2)) {
            s += chance(50) ? '\r' : '\n';
        } else {
            s += words[rng() % (sizeof words / sizeof *words)];
        }
        if (s.size() < want)
            s.append(chance(12) ? 2 : 1, ' ');
    }
    if (s.size() > size_t(MaxLineLength))
        s.resize(size_t(MaxLineLength));
    if (chance(10) && !s.empty())
        s.back() = char(InTextHyphen);
    return s;
}

DocumentSpec randomDocument(uint32_t seed)
{
    std::mt19937 rng(seed);
    auto chance = [&](int percent) { return int(rng() % 100) < percent; };
    DocumentSpec d;
    d.unwrapped = chance(20);
    d.indent = chance(50) ? Indent : 0;
    d.expandTabs = chance(30);
    d.modified = chance(50);
    d.readOnly = chance(10);
    const int count = 1 + int(rng() % 30);
    for (int i = 0; i < count; ++i) {
        Row r{randomLine(rng, d.indent)};
        const int end = int(rng() % 10);
        r.soft = end >= 4;
        r.forced = end >= 8;
        if (r.soft && !r.forced && chance(70) && !r.text.empty() && r.text.size() < size_t(MaxLineLength)
            && r.text.back() != ' ')
            r.text += ' ';
        d.rows.push_back(r);
    }
    auto position = [&] {
        const int32_t line = 1 + int32_t(rng() % d.rows.size());
        const int32_t length = int32_t(d.rows[size_t(line - 1)].text.size());
        return TEditorPos{line, std::min<int32_t>(1 + int32_t(rng() % uint32_t(length + 4)), MaxLineLength)};
    };
    for (int m = 0; m < 10; ++m) {
        if (chance(15))
            d.markers.emplace_back(m, position());
    }
    if (chance(60)) {
        d.block = true;
        d.columnBlock = chance(20);
        d.blockVisible = chance(80);
        d.blockBegin = position();
        d.blockEnd = position();
        if (d.blockEnd.Line < d.blockBegin.Line
            || (d.blockEnd.Line == d.blockBegin.Line && d.blockEnd.Col < d.blockBegin.Col))
            std::swap(d.blockBegin, d.blockEnd);
        if (d.columnBlock && d.blockEnd.Col < d.blockBegin.Col)
            std::swap(d.blockBegin.Col, d.blockEnd.Col);
    }
    d.cursor = position();
    static const int32_t margins[] = {8, 12, 20, 33, 40, 72, 100, 250};
    for (int i = 0; i < 3; ++i)
        d.margins.push_back(margins[rng() % (sizeof margins / sizeof *margins)]);
    return d;
}

template <class Editor>
void applyDocument(Editor &e, const DocumentSpec &d)
{
    e.Doc().ReadOnly = false;
    e.UnwrappedMode = d.unwrapped;
    e.IndentCharacter = d.indent;
    e.ClearAllMarkers();
    setRows(e, d.rows);
    for (const auto &[m, pos] : d.markers)
        e.SetMarker(m, pos);
    if (d.block) {
        e.Doc().SetBlockMode(d.columnBlock ? smColumnBlock : smNonInclusiveBlock);
        e.SetBlock(TICB{TLineX{e.LineByNumber(d.blockBegin.Line), d.blockBegin.Col},
                        TLineX{e.LineByNumber(d.blockEnd.Line), d.blockEnd.Col}});
        e.SetBlockFlags();
        e.Doc().SetBlockVisible(d.blockVisible);
    } else {
        e.Doc().SetBlockMode(smNonInclusiveBlock);
    }
    e.SetCursorPos(d.cursor);
    e.SetModified(d.modified);
    e.Doc().ReadOnly = d.readOnly;
}

// Everything a rewrap may change, in a form that compares and prints.
std::string snapshot(TWrapEditor &e)
{
    e.FlushWorkLine();
    std::ostringstream out;
    int32_t n = 0;
    for (PLine l = e.FirstLine(); l; l = l->Next) {
        Row r{e.LineText(l), !e.IsParagraphEnd(l), !e.IsParagraphEnd(l) && e.IsForcedBreak(l)};
        out << ++n << ' ' << r << " flags " << std::hex << l->Flags << std::dec << '\n';
    }
    for (int m = 0; m < 10; ++m) {
        TEditorPos pos;
        if (e.MarkerPosition(m, pos))
            out << "marker " << m << " at " << pos.Line << ',' << pos.Col << '\n';
    }
    const TICB b = e.GetBlock();
    out << "block " << e.NumberOfLine(b.Begin.Line) << ',' << b.Begin.Col << " .. " << e.NumberOfLine(b.End.Line)
        << ',' << b.End.Col << " mode " << e.BlockMode() << " visible " << e.BlockVisible() << '\n';
    out << "cursor " << e.CursorLineNo << ',' << e.CursorCol << " row " << e.ScreenRow << " col " << e.ScreenCol
        << " top " << e.NumberOfLine(e.TopLine) << '\n';
    out << "modified " << e.Modified() << " read-only " << e.Doc().ReadOnly << " undo " << e.UndoList().size()
        << " redo " << e.RedoList().size() << " margin " << e.WrapMargin << " lines " << e.LineCount() << '\n';
    return out.str();
}

std::string beepsOf(const BeepRecorder &beeps)
{
    std::ostringstream out;
    for (const auto &[frequency, duration] : beeps.beeps)
        out << frequency << '/' << duration << ' ';
    return out.str();
}

// Rewraps both editors at each margin of the document, in place and by
// rebuilding, and compares after every step.
template <class Editor, class SetMargin>
void compareRewraps(Editor &inPlace, Editor &rebuilt, const DocumentSpec &d, SetMargin setMargin)
{
    for (int32_t margin : d.margins) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        setMargin(inPlace, margin);
        setMargin(rebuilt, margin);
        std::string beepsInPlace, beepsRebuilt;
        {
            BeepRecorder beeps;
            ASSERT_TRUE(inPlace.RewrapInPlace());
            beepsInPlace = beepsOf(beeps);
        }
        {
            BeepRecorder beeps;
            rebuilt.RebuildAll();
            beepsRebuilt = beepsOf(beeps);
        }
        ASSERT_EQ(snapshot(inPlace), snapshot(rebuilt));
        EXPECT_EQ(beepsInPlace, beepsRebuilt);
        ASSERT_TRUE(CheckEditorInvariants(inPlace));
        ASSERT_TRUE(CheckEditorInvariants(rebuilt));
    }
}

} // namespace

TEST(WrapRewrapInPlace, GivesWhatRebuildingGivesOnRandomDocuments)
{
    std::unique_ptr<ReflowEditor> inPlace(makeComponent<ReflowEditor>());
    std::unique_ptr<ReflowEditor> rebuilt(makeComponent<ReflowEditor>());
    inPlace->resize(800, 600);
    rebuilt->resize(800, 600);
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const DocumentSpec d = randomDocument(seed);
        for (ReflowEditor *e : {inPlace.get(), rebuilt.get()}) {
            e->ExpandTabs = d.expandTabs;
            applyDocument(*e, d);
        }
        ASSERT_EQ(snapshot(*inPlace), snapshot(*rebuilt));
        compareRewraps(*inPlace, *rebuilt, d, [](ReflowEditor &e, int32_t margin) { e.FixedMargin = margin; });
        if (HasFatalFailure())
            return;
    }
}

// The undo step of the rewraps after an edit, over random documents: one
// undo gives back the lines and their ends as the edit left them, one redo
// the rewrapped lines. Only a rewrap that changed the text
// itself (TABs made blanks, indent characters taken for wrap indent) leaves
// no history.
TEST(WrapRewrapInPlace, AnUndoAfterRewrapsGivesBackTheLines)
{
    std::unique_ptr<ReflowEditor> e(makeComponent<ReflowEditor>());
    e->resize(800, 600);
    // Markers are left out: a line holds one, so a rewrap that brings two
    // onto one line keeps one of them.
    const auto lines = [&e] { return rows(*e); };
    int undone = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        DocumentSpec d = randomDocument(seed);
        // A key is typed first: the document must take it as a key would.
        d.readOnly = false;
        d.block = false;
        e->ExpandTabs = d.expandTabs;
        e->FixedMargin = 20;
        applyDocument(*e, d);
        char typed = 'q';
        e->CharTyped(typed, 1);
        const std::vector<Row> edited = lines();
        const size_t steps = e->UndoList().size();
        ASSERT_GT(steps, 0u);
        const std::string text = allText(*e);
        for (int32_t margin : d.margins) {
            e->FixedMargin = margin;
            e->RewrapAll();
        }
        const std::vector<Row> rewrapped = lines();
        ASSERT_TRUE(CheckEditorInvariants(*e));
        if (e->UndoList().empty()) {
            EXPECT_NE(allText(*e), text) << "the history went, yet the text stayed";
            continue;
        }
        if (e->UndoList().size() == steps) {
            EXPECT_EQ(rewrapped, edited) << "no step, yet the lines changed";
            continue;
        }
        ASSERT_EQ(e->UndoList().size(), steps + 1);
        e->Undo();
        EXPECT_EQ(lines(), edited);
        ASSERT_TRUE(CheckEditorInvariants(*e));
        e->Redo();
        EXPECT_EQ(lines(), rewrapped);
        ASSERT_TRUE(CheckEditorInvariants(*e));
        ++undone;
        if (HasFailure())
            return;
    }
    EXPECT_GT(undone, 100);
}

TEST(WrapRewrapInPlace, GivesWhatRebuildingGivesWithDotCommandMargins)
{
    std::unique_ptr<DotReflowEditor> inPlace(makeComponent<DotReflowEditor>());
    std::unique_ptr<DotReflowEditor> rebuilt(makeComponent<DotReflowEditor>());
    inPlace->resize(800, 600);
    rebuilt->resize(800, 600);
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        DocumentSpec d = randomDocument(seed);
        // The switches of the dot layout instead of the test's own.
        static const char *switches[] = {".AW OFF", ".aw on", ".BE", ".BA", ".BD", ".AW 1"};
        uint32_t k = seed;
        for (Row &r : d.rows) {
            if (r.text.rfind(".W", 0) == 0)
                r.text = switches[k++ % 6];
        }
        for (DotReflowEditor *e : {inPlace.get(), rebuilt.get()})
            applyDocument(*e, d);
        ASSERT_EQ(snapshot(*inPlace), snapshot(*rebuilt));
        compareRewraps(*inPlace, *rebuilt, d,
                       [](DotReflowEditor &e, int32_t margin) { e.FixedWindow = std::max(margin, 20); });
        if (HasFatalFailure())
            return;
    }
}

// Where the indent character follows the dot commands line by line, the
// document is rebuilt instead; the text stays the same.
TEST(WrapRewrapInPlace, LineDependentIndentFallsBackToRebuilding)
{
    std::unique_ptr<DotReflowEditor> e(makeComponent<DotReflowEditor>());
    e->resize(800, 600);
    e->IndentCharacter = Indent;
    setRows(*e, {Soft("one two three "), Soft("four five "), Hard("six")});
    const std::string before = allText(*e);
    e->MarkerLineMode = true;
    EXPECT_FALSE(e->RewrapInPlace());
    e->FixedWindow = 20;
    e->RewrapAll();
    EXPECT_EQ(allText(*e), before);
    EXPECT_EQ(rows(*e), (std::vector<Row>{Soft("one two three four "), Hard("five six")}));
    e->MarkerLineMode = false;
    EXPECT_TRUE(e->RewrapInPlace());
}

// Paragraphs that come out as they were keep their line records, so that
// other views and anything else holding a line stay where they were.
TEST(WrapRewrapInPlace, UnchangedParagraphsKeepTheirLines)
{
    auto e = makeWrapEditor(20);
    std::unique_ptr<FixedMarginEditor> other(makeComponent<FixedMarginEditor>());
    other->JoinDocumentOf(e.get());
    setRows(*e, {Soft("short lines that "), Soft("wrap here "), Hard("end."), Hard(""),
                 Soft("a paragraph that is a bit "), Hard("stays."), Hard("last")});
    std::vector<PLine> before;
    for (PLine l = e->FirstLine(); l; l = l->Next)
        before.push_back(l);
    other->SetCursorPos(TEditorPos{6, 3});
    e->SetActiveView(e.get());

    e->FixedMargin = 30;
    e->RewrapAll();

    EXPECT_EQ(rows(*e), (std::vector<Row>{Soft("short lines that wrap here "), Hard("end."), Hard(""),
                                          Soft("a paragraph that is a bit "), Hard("stays."), Hard("last")}));
    std::vector<PLine> after;
    for (PLine l = e->FirstLine(); l; l = l->Next)
        after.push_back(l);
    // The first paragraph took its first two records; the rest stayed.
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(std::vector<PLine>(after.begin() + 2, after.end()), std::vector<PLine>(before.begin() + 3, before.end()));
    EXPECT_EQ(other->CursorLine, before[5]);
    EXPECT_EQ(other->CursorLineNo, 5);
    EXPECT_TRUE(CheckEditorInvariants(*e));
    other->SetActiveView(other.get());
    EXPECT_TRUE(CheckEditorInvariants(*other));
}

// A rewrap used to lose every marker with the lines it rebuilt; markers now
// stay on their characters, however the paragraph is cut.
TEST(WrapRewrapInPlace, MarkersStayOnTheirCharacters)
{
    auto e = makeWrapEditor(20);
    setRows(*e, {Soft("The quick brown fox "), Soft("jumps over the lazy "), Hard("dog."), Hard("Next one.")});
    ASSERT_TRUE(e->SetMarker(1, TEditorPos{2, 7}));  // the "o" of "over"
    ASSERT_TRUE(e->SetMarker(7, TEditorPos{4, 6}));  // the "o" of "one"
    auto charAt = [&](int marker) {
        TEditorPos pos;
        if (!e->MarkerPosition(marker, pos))
            return std::string("none");
        return e->LineText(e->LineByNumber(pos.Line)).substr(size_t(pos.Col - 1), 4);
    };
    ASSERT_EQ(charAt(1), "over");
    for (int32_t margin : {12, 45, 8, 250}) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        for (bool inPlace : {true, false}) {
            e->FixedMargin = margin;
            if (inPlace)
                e->RewrapAll();
            else
                e->RebuildAll();
            EXPECT_EQ(charAt(1), "over");
            EXPECT_EQ(charAt(7), "one.");
            EXPECT_TRUE(CheckEditorInvariants(*e));
        }
    }
}

namespace {

class CollectedLines : public TStreamWrapper::TClient {
public:
    std::vector<Row> lines;
    int32_t MarginAfterLine(const std::string &, bool) override { return 16; }
    bool HardEndAfter(unsigned char Ch) override { return Ch != '-'; }
    unsigned char IndentOfNextLine() override { return Indent; }
    void TakeLine(std::string_view Text, uint32_t Ends) override
    {
        lines.push_back(Row{std::string(Text), (Ends & lfSoftEnd) != 0, (Ends & lfForcedBreak) != 0});
    }
    // Where the fed text begins and ends: line index and column.
    std::vector<std::pair<size_t, int32_t>> edges;
    void EdgeAt(bool, int32_t Col) override { edges.emplace_back(lines.size() - 1, Col); }
};

} // namespace

// A stream comes in pieces as the lines are read: wherever it is cut, also
// between the CR and the LF of a line end, the lines are the same, with the
// text of the line around it (head and tail) or without.
TEST(WrapRewrapInPlace, StreamCutIntoAnyPiecesWrapsAlike)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        std::string text;
        const size_t length = rng() % 700;
        static const char alphabet[] = {'a', 'b', ' ', ' ', '\r', '\n', '\t', char(Indent), '-', 'x'};
        for (size_t i = 0; i < length; ++i)
            text += alphabet[rng() % sizeof alphabet];
        TStreamWrapper::TSettings settings;
        settings.Margin = int32_t(5 + rng() % 40);
        settings.Unwrapped = rng() % 4 == 0;
        settings.ExpandTabs = rng() % 2 == 0;
        settings.Indent = Indent;
        std::mt19937 sides{uint32_t(round)};
        const std::string head = sides() % 2 ? std::string() : std::string(sides() % 256, 'h').replace(0, 1, " ");
        const std::string tail = sides() % 2 ? std::string() : std::string(sides() % 256, 't').replace(0, 1, " ");
        settings.Head = head;

        CollectedLines whole;
        TStreamWrapper all(whole, settings);
        all.Feed(text);
        all.Finish(lfSoftEnd, tail);

        CollectedLines pieces;
        TStreamWrapper cut(pieces, settings);
        for (size_t at = 0; at < text.size();) {
            const size_t size = std::min(text.size() - at, size_t(rng() % 12));
            cut.Feed(std::string_view(text).substr(at, size));
            at += size;
        }
        cut.Finish(lfSoftEnd, tail);
        EXPECT_EQ(pieces.lines, whole.lines);
        EXPECT_EQ(pieces.edges, whole.edges);
        ASSERT_EQ(whole.edges.size(), 2u);
        EXPECT_EQ(cut.CutLongLine(), all.CutLongLine());
    }
}

// In unwrapped mode every line that is no forced break is a line of its own
// in the text; a rewrap that turns its soft ends hard used to count the
// places by paragraph and put cursor and block on other text.
TEST(WrapRewrapInPlace, UnwrappedLinesKeepCursorBlockAndMarkersOnTheirText)
{
    auto e = makeWrapEditor(20);
    e->UnwrappedMode = true;
    setRows(*e, {Soft("first soft "), Soft("second "), Hard("third"), Forced(std::string(251, 'x')), Hard("yy tail")});
    e->SetCursorPos(TEditorPos{5, 4}); // the "t" of "tail"
    ASSERT_TRUE(e->SetMarker(3, TEditorPos{3, 2})); // the "h" of "third"
    e->SetBlock(TICB{TLineX{e->LineByNumber(2), 1}, TLineX{e->LineByNumber(5), 3}});
    e->SetBlockFlags();
    std::string blockBefore;
    int32_t length = 0;
    ASSERT_TRUE(e->GetBlockText(blockBefore, length));
    const std::string before = allText(*e);

    BeepRecorder beeps;
    e->RewrapAll();

    EXPECT_EQ(rows(*e), (std::vector<Row>{Hard("first soft "), Hard("second "), Hard("third"),
                                          Forced(std::string(251, 'x')), Hard("yy tail")}));
    EXPECT_EQ(allText(*e), before);
    EXPECT_EQ(e->CursorPos(), (TEditorPos{5, 4}));
    TEditorPos marker;
    ASSERT_TRUE(e->MarkerPosition(3, marker));
    EXPECT_EQ(marker, (TEditorPos{3, 2}));
    std::string blockAfter;
    ASSERT_TRUE(e->GetBlockText(blockAfter, length));
    EXPECT_EQ(blockAfter, blockBefore);
    EXPECT_TRUE(CheckEditorInvariants(*e));
}

// A document just read from a file is wrapped already: a rewrap at the same
// margins (a font that fits as many columns, chosen again after the load)
// keeps its lines, which is what wrapping them again gives; at another
// margin, or once the text changed, the rewrap wraps.
TEST(WrapRewrapInPlace, ALoadedDocumentIsWhatARewrapAtItsMarginsGives)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("loaded.ws");
    auto write = [&](const std::string &bytes) {
        std::ofstream(name.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
    };
    auto load = [&](int32_t window) {
        std::unique_ptr<DotReflowEditor> e(makeComponent<DotReflowEditor>());
        e->resize(800, 600);
        e->FixedWindow = window;
        EXPECT_TRUE(e->LoadFromFile(name));
        return e;
    };
    auto linesOf = [](TWrapEditor &e) {
        e.FlushWorkLine();
        std::ostringstream out;
        for (PLine l = e.FirstLine(); l; l = l->Next)
            out << Row{e.LineText(l), !e.IsParagraphEnd(l), !e.IsParagraphEnd(l) && e.IsForcedBreak(l)} << '\n';
        return out.str();
    };
    int kept = 0;
    for (uint32_t run = 0; run < 600; ++run) {
        // Each document twice: as made, and with its TABs made blanks.
        const uint32_t seed = 1 + run / 2;
        SCOPED_TRACE(testing::Message() << "seed " << seed << (run % 2 ? " without TABs" : ""));
        const DocumentSpec d = randomDocument(seed);
        static const char *switches[] = {".AW OFF", ".aw on", ".BE", ".BA", ".BD", ".AW 1"};
        std::string bytes;
        uint32_t k = seed;
        for (const Row &r : d.rows)
            bytes += (r.text.rfind(".W", 0) == 0 ? std::string(switches[k++ % 6]) : r.text) + "\r\n";
        if (run % 2)
            std::replace(bytes.begin(), bytes.end(), '\t', ' ');
        write(bytes);
        const int32_t window = std::max(d.margins[0], 20);
        auto loaded = load(window);
        auto rewrapped = load(window);
        ASSERT_TRUE(rewrapped->RewrapInPlace());
        const uint64_t revision = loaded->Doc().Revision();
        loaded->RewrapAll();
        // Where reading expanded TABs, the lines are wrapped again.
        const bool tabs = bytes.find('\t') != std::string::npos;
        EXPECT_EQ(loaded->Doc().Revision() == revision, !tabs);
        kept += !tabs;
        ASSERT_EQ(linesOf(*loaded), linesOf(*rewrapped));
        EXPECT_EQ(loaded->CursorPos(), rewrapped->CursorPos());
        EXPECT_EQ(loaded->Modified(), rewrapped->Modified());
        ASSERT_TRUE(CheckEditorInvariants(*loaded));
    }
    EXPECT_GT(kept, 300);
    // Another margin after the load wraps again.
    write("one two three four five six seven eight nine ten eleven twelve\r\n");
    auto narrower = load(40);
    narrower->FixedWindow = 20;
    narrower->RewrapAll();
    EXPECT_EQ(rows(*narrower), (std::vector<Row>{Soft("one two three four "), Soft("five six seven eight "),
                                                 Soft("nine ten eleven "), Hard("twelve"), Hard("")}));
    // So does a change of the text after the load.
    auto changed = load(40);
    changed->ReplaceLineAt(1, "one two three four five six seven eight nine ten eleven twelve thirteen");
    changed->RewrapAll();
    EXPECT_EQ(rows(*changed), (std::vector<Row>{Soft("one two three four five six seven eight "),
                                                Soft("nine ten eleven twelve thirteen nine ten "),
                                                Hard("eleven twelve"), Hard("")}));
}
