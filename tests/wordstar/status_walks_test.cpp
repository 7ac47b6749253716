// The figures of the status text (paragraph, page and line, the right margin,
// whether a paragraph above ends soft) come from walks that go on from what
// an earlier walk found. After any edit they must equal a count from line 1.
#include "tests/support/key_table.h"
#include "tests/wordstar/wordstar_fixture.h"
#include "document/dot_command_switch.h"
#include "wordstar/editor_lines.h"

#include <memory>
#include <random>

namespace {

// Walks that keep a mark every few lines, so that a short text has many.
class WalkEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    using TWordstarEditor::DefaultsOfPages;
    // Replaces all five walks with fresh ones built with 3, so the 120-line test text carries many
    // marks and an edit often lands between two of them; the test calls it after the file is
    // loaded.
    void KeepMarksClose()
    {
        MarginSwitchWalk = TPrefixWalk<int8_t>(3);
        SoftEndWalk = TPrefixWalk<bool>(3);
        ParagraphEndsWalk = TPrefixWalk<int32_t>(3);
        ParagraphCountWalk = TPrefixWalk<ParagraphCount>(3);
        StatusPageWalk = TPrefixWalk<PageWalkState>(3);
    }
};

// The figures for one line, as the editor gives them and as counted afresh.
struct Figures {
    int32_t Paragraph = 0, Page = 0, LineOnPage = 0, Margin = 0;
    bool NoSoftEnd = false;
    tSteuerzeichenChars DotState; // after the line
    // The defaulted comparison goes field by field, DotState included, so one differing figure
    // fails the check.
    bool operator==(const Figures &) const = default;
};

// Lets a failed ASSERT_EQ print both sides as readable figures instead of bytes.
std::ostream &operator<<(std::ostream &Out, const Figures &F)
{
    Out << "dot state " << F.DotState.SoftSpace << F.DotState.PrinterControl << F.DotState.Marker << " if "
        << F.DotState.If.level << ", ";
    return Out << "paragraph " << F.Paragraph << " page " << F.Page << ":" << F.LineOnPage << " margin " << F.Margin
               << (F.NoSoftEnd ? " no soft end" : " soft end");
}

// Takes every figure from the editor's own walks, which may go on from state an earlier call left,
// so this must agree with Counted after any edit.
Figures Walked(WalkEditor &E, int32_t LineNo)
{
    Figures f;
    f.Paragraph = E.IsPlainTextDocument() ? E.ParagraphOfLine(LineNo) : E.ParagraphNumberAt(LineNo);
    TBothEditor &both = E;
    // Page and line on page are read from PageState right after Paginate, and the margin from
    // WrapMargin right after UpdateRightMargin; each read depends on the call before it.
    both.Paginate(LineNo);
    f.Page = E.PageState.Page;
    f.LineOnPage = E.PageState.LineOnPage;
    E.UpdateRightMargin(E.LineByNumber(LineNo));
    f.Margin = E.WrapMargin;
    f.NoSoftEnd = E.NoSoftEndUpTo(LineNo);
    // Line LineCount()+1 has no line here, and DotState then stays default, as Counted leaves it.
    if (const PLine line = E.LineByNumber(LineNo))
        E.ScanDotState(line, f.DotState);
    return f;
}

Figures Counted(WalkEditor &E, int32_t LineNo)
{
    Figures f;
    const EditorPageLines lines(E);
    if (E.IsPlainTextDocument()) {
        f.Paragraph = 1;
        for (int32_t n = 1; n < LineNo; ++n)
            f.Paragraph += E.IsParagraphEnd(E.LineByNumber(n)) ? 1 : 0;
    } else {
        f.Paragraph = ParagraphNumberAtLine(lines, LineNo);
    }
    PageWalkCache none;
    const PaginateResult pages = ::Paginate(lines, LineNo, 0, 0, 0, none, E.DefaultsOfPages());
    f.Page = pages.State.Page;
    f.LineOnPage = pages.State.LineOnPage;
    bool on = !(E.IsPlainTextDocument() && E.DotWrapMode());
    for (int32_t n = LineNo <= E.LineCount() ? LineNo - 1 : 0; n >= 2; --n) {
        const std::string text = E.LineText(E.LineByNumber(n));
        if (text.size() > 2 && DotCommandSwitch(text, true)) {
            on = true;
            break;
        }
        if (text.size() > 2 && DotCommandSwitch(text, false)) {
            on = false;
            break;
        }
    }
    f.Margin = on ? E.WindowMargin : 250;
    // True only while every line from 1 up to the asked one, clipped at the last line, ends a
    // paragraph.
    f.NoSoftEnd = true;
    for (int32_t n = 1; n <= LineNo && n <= E.LineCount(); ++n)
        f.NoSoftEnd = f.NoSoftEnd && E.IsParagraphEnd(E.LineByNumber(n));
    if (LineNo <= E.LineCount()) {
        f.DotState = E.StartState;
        for (int32_t n = 1; n <= LineNo; ++n)
            ApplyDotLine(E.LineText(E.LineByNumber(n)), E.DotPrefix, f.DotState);
    }
    return f;
}

class StatusWalksTest : public WordstarTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(StatusWalksTest, FiguresEqualACountFromTheTopAfterRandomEdits)
{
    MarkEnglish();
    std::string bytes;
    const char *kinds[] = {"text of a line", "", ".BE", ".BA", ".EP OFF", ".EP ON", ".PA", ".PL 20", ".LH 12",
                           ".SC *", ".IC @", ".IF 1", ".EF"};
    // A fixed seed makes a failing step and key come back on every run.
    std::mt19937 random(34);
    for (int i = 0; i < 120; ++i)
        bytes += std::string(kinds[random() % 9 == 0 ? 1 + random() % 12 : 0]) + " " + std::to_string(i) + "\r\n";
    const QString path = dir.filePath(GetParam());
    WriteFile(path.toStdString(), bytes);
    std::unique_ptr<WalkEditor> e(MakeEditor<WalkEditor>());
    e->LoadSettings();
    e->ApplyProfile(path, false, false);
    ASSERT_TRUE(e->LoadFromFile(path));
    e->KeepMarksClose();

    const char *edits[] = {"\"x\"", "<Enter>", "<BS>", "<Del>", "^Y", "\".BE\"", "\".BA\"", "\".EP OFF\"", "\".SC +\"", "\".IF 0\"", "\".EF\"",
                           "\"a long run of words that goes past the margin and wraps into the next line \"",
                           "<Up>", "<Down>", "<Home>", "<End>", "\".PA\" <Enter>", "^B",
                           "^QC <Enter> \"at the end\" <Enter> \"x\""};
    for (int step = 0; step < 400; ++step) {
        const std::string key = edits[random() % std::size(edits)];
        // One step in four first jumps to a random line and a column from 1 to 20.
        if (random() % 4 == 0)
            e->GotoPosition(TEditorPos{int32_t(1 + random() % e->LineCount()), int32_t(1 + random() % 20)});
        keytable::PlayKeys(*e, key);
        // The cursor line first, as the status asks, then lines anywhere.
        std::vector<int32_t> asked = {e->CursorLineNo, e->LineCount(), 1, e->LineCount() + 1};
        for (int i = 0; i < 3; ++i)
            asked.push_back(int32_t(1 + random() % e->LineCount()));
        for (const int32_t lineNo : asked)
            ASSERT_EQ(Walked(*e, lineNo), Counted(*e, lineNo)) << "step " << step << " key " << key << " line "
                                                                << lineNo;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StatusWalksTest, ::testing::Values("a.ws", "a.txt", "a.fmt"),
                         [](const ::testing::TestParamInfo<const char *> &Info) {
                             std::string name = Info.param;
                             // Names each case by the extension, "a.ws" giving "ws".
                             return name.substr(2);
                         });

} // namespace
