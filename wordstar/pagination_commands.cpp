// The editor's side of pages, paragraphs and the .RM margin: the walks of
// pagination.h and paragraph_numbers.h over the document's lines, with
// caches that an edit in any view or a load makes void.
#include "wordstar/wordstar_editor.h"

#include "frame/ascii_case.h"
#include "wordstar/editor_lines.h"

#include <charconv>
#include <cctype>
#include <tuple>

namespace {

// Only blanks are cut; tabs stay.
std::string_view Trimmed(std::string_view S)
{
    while (!S.empty() && S.front() == ' ')
        S.remove_prefix(1);
    while (!S.empty() && S.back() == ' ')
        S.remove_suffix(1);
    return S;
}

} // namespace

PageDefaults TWordstarEditor::DefaultsOfPages() const
{
    // Without settings these are the header defaults 66, 3, 8 and 10.
    PageDefaults defaults;
    // A zero byte of the settings file stands for the default.
    if (SettingsBook.DefaultPL())
        defaults.PageLength = SettingsBook.DefaultPL();
    if (SettingsBook.DefaultMT())
        defaults.MarginTop = SettingsBook.DefaultMT();
    if (SettingsBook.DefaultMB())
        defaults.MarginBottom = SettingsBook.DefaultMB();
    if (SettingsBook.DefaultLH())
        defaults.LineHeight = SettingsBook.DefaultLH();
    return defaults;
}

void TWordstarEditor::Paginate(PLine StopLine, int32_t TargetPage)
{
    // A change of line ends alone leaves the text's revision as it was.
    if (PageCacheLineEnds != DocumentLineRevision()) {
        // Document revision and line-end revision are both checked, the first by ::Paginate and
        // the second here.
        PageCache = PageWalkCache{};
        PageCacheLineEnds = DocumentLineRevision();
    }
    const EditorPageLines lines(*this);
    // With no StopLine the walk runs to the document's end.
    const int32_t stop = StopLine ? NumberOfLine(StopLine) : 0;
    const PaginateResult result =
        ::Paginate(lines, stop, TargetPage, TopLineNo(), Doc().Revision(), PageCache, DefaultsOfPages());
    PageState = result.State;
    PageStartLine = result.PageStartLine;
}

void TWordstarEditor::Paginate(int32_t StopLine)
{
    // A line outside the document gets a full walk through the cached Paginate instead.
    if (StopLine < 1 || StopLine > LineCount()) {
        Paginate(nullptr, 0);
        return;
    }
    PageState = PageWalkAbove(StopLine).State;
    PageStartLine = 0;
}

PageWalkState TWordstarEditor::PageWalkAbove(int32_t LineNo)
{
    // The same walk as Paginate's, stopped before LineNo, but going on from
    // what an earlier walk found above it: the status and the page colours
    // ask for every line.
    const PageDefaults defaults = DefaultsOfPages();
    // The stored walk was built from the old defaults, so any change of one of the four values
    // voids it.
    if (std::tie(defaults.PageLength, defaults.MarginTop, defaults.MarginBottom, defaults.LineHeight) !=
        std::tie(StatusPageDefaults.PageLength, StatusPageDefaults.MarginTop, StatusPageDefaults.MarginBottom,
                 StatusPageDefaults.LineHeight)) {
        StatusPageWalk.Clear();
        StatusPageDefaults = defaults;
    }
    return StatusPageWalk.Above(*this, LineNo, StartPageWalk(defaults), [this](PageWalkState &Walk, PLine L) {
        // A line that does not end a paragraph counts as a soft end.
        PlacePageLine(Walk, LineText(L), !IsParagraphEnd(L));
    });
}

bool TWordstarEditor::PaginatedPosition(int32_t &Page, int32_t &LineOnPage) const
{
    Page = PageState.Page;
    LineOnPage = PageState.LineOnPage;
    // Page stays 0 until a walk has set PageState, and then the position is reported as unknown.
    return Page > 0;
}

int32_t TWordstarEditor::ParagraphNumberAt(int32_t LineNo)
{
    return ParagraphNumberAt(TEditorPos{LineNo, 1});
}

void TWordstarEditor::GotoPage(int32_t N)
{
    Paginate(nullptr, N);
    GotoPosition(TEditorPos{std::max<int32_t>(PageStartLine, 1), 1});
    SetCursorCross(true);
}

int32_t TWordstarEditor::ParagraphNumberAt(const TEditorPos &Pos)
{
    if (IsPlainTextDocument())
        return 0;
    // Capping at LineCount() + 1 lets a position past the end count every line.
    const ParagraphCount count = ParagraphCountWalk.Above(*this, std::min(Pos.Line, LineCount() + 1),
                                                          ParagraphCount{}, [this](ParagraphCount &Count, PLine L) {
                                                              CountParagraphLine(Count, LineText(L), !IsParagraphEnd(L));
                                                          });
    return count.Number;
}

int32_t TWordstarEditor::ParagraphNumberOfLine(PLine Line)
{
    // The last line is numbered by LineCount() rather than looked up.
    const int32_t lineNo = Line == LastLine() ? LineCount() : NumberOfLine(Line);
    if (IsPlainTextDocument())
        return ParagraphOfLine(lineNo);
    return ParagraphNumberAt(TEditorPos{lineNo, 1});
}

TEditorPos TWordstarEditor::FindParagraphLine(int32_t N)
{
    return TEditorPos{::FindParagraphLine(EditorPageLines(*this), N), 1};
}

void TWordstarEditor::GotoParagraph(int32_t N)
{
    const int32_t line = IsPlainTextDocument() ? ParagraphStartLine(N) : FindParagraphLine(N).Line;
    GotoPosition(TEditorPos{std::max<int32_t>(line, 1), 1});
    SetCursorCross(true);
}

int32_t TWordstarEditor::FindDotCommandValue(char A2, char A3, int32_t Default, char B3, char B2)
{
    // The search starts above the cursor line and moves upward, so the nearest matching command
    // wins.
    for (PLine line = CursorLine ? CursorLine->Prev : nullptr; line; line = line->Prev) {
        const std::string_view text = LineText(line);
        if (text.size() < 3 || text[0] != '.')
            continue;
        const char c2 = UpCaseAscii(text[1]), c3 = UpCaseAscii(text[2]);
        // A zero B2 turns off the second command pair.
        if (!(c2 == A2 && c3 == A3) && !(B2 && c2 == B2 && c3 == B3))
            continue;
        const std::string_view value = Trimmed(text.substr(3, 199));
        int32_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The value must be one whole integer. ".PL 72" gives 72, while ".PL 72x" or an empty
        // value is passed over and the search goes on upward.
        if (error == std::errc() && end == value.data() + value.size() && !value.empty())
            return number;
    }
    return Default;
}

int32_t TWordstarEditor::FindRightMarginCommand(PLine Line)
{
    // With no line, the search covers every line of the document.
    return ::FindRightMarginCommand(EditorPageLines(*this), Line ? NumberOfLine(Line) : LineCount() + 1);
}

void TWordstarEditor::CalcWindowMargin()
{
    const int format = Profile().FileFormat();
    // No-wrap formats, or an invalid profile index, get the fixed margin 250.
    if (!tDta::ValidProfileIndex(ProfileIndex()) || format == ffAsciiNoWrap || format == ffAsciiNoWrapOtherCP)
        WindowMargin = 250;
    else if (UnwrappedMode)
        WindowMargin = FindRightMarginCommand(CursorLine);
    else
        TBothEditor::CalcWindowMargin();
}

bool TWordstarEditor::IsSoftLineEnd(unsigned char Ch)
{
    // In a formatted document a line that ends in a blank or an in-text
    // hyphen goes on in the next line.
    if (UnwrappedMode && (Ch == ' ' || Ch == 0xF0))
        return false;
    return true;
}

void TWordstarEditor::RewrapAll()
{
    TBothEditor::RewrapAll();
    // Rewrapping moves line breaks, so a walk state kept for a line number no longer fits.
    PageCache = PageWalkCache{};
}

