// The consistency check of a document and its views. The key dispatch runs it
// after every key in checked builds (debug and sanitizer builds, and so every
// test run), so a command that leaves a pointer into a freed line, a block end
// out of the text or a wrong line count is caught at the key that did it, not
// at the crash much later. Tests and the fuzz target call it directly.
#include "editor/editor.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <algorithm>
#include <functional>
#include <vector>
#include <unordered_set>

#ifdef MORVEL_CHECK_INVARIANTS
bool TEditor::InvariantChecksOn = true;
#else
bool TEditor::InvariantChecksOn = false;
#endif

namespace {

// Line numbers of the line records the check asks about (block ends, cursor
// and top lines, remembered lines), found in its one walk of the text. A map
// of every line would cost more than most keys it checks.
class LineIndex {
public:
    void Want(const TLine *Line)
    {
        if (Line)
            Numbers.push_back(Entry{Line, 0});
    }
    void Ready()
    {
        std::sort(Numbers.begin(), Numbers.end(), Before);
        Numbers.erase(std::unique(Numbers.begin(), Numbers.end(),
                                  [](const Entry &a, const Entry &b) { return a.Line == b.Line; }),
                      Numbers.end());
    }
    // The first number a record is met at counts (a broken list may lead
    // the walk past it again).
    void Met(const TLine *Line, int32_t No)
    {
        const auto it = std::lower_bound(Numbers.begin(), Numbers.end(), Entry{Line, 0}, Before);
        if (it != Numbers.end() && it->Line == Line && it->No == 0)
            it->No = No;
    }
    std::size_t count(const TLine *Line) const { return at(Line) > 0 ? 1 : 0; }
    int32_t at(const TLine *Line) const
    {
        const auto it = std::lower_bound(Numbers.begin(), Numbers.end(), Entry{Line, 0}, Before);
        return it != Numbers.end() && it->Line == Line ? it->No : 0;
    }

private:
    struct Entry {
        const TLine *Line;
        int32_t No;
    };
    static bool Before(const Entry &a, const Entry &b) { return std::less<const TLine *>()(a.Line, b.Line); }
    std::vector<Entry> Numbers;
};

void CheckLinePointer(std::ostringstream &err, const LineIndex &lines, const TLine *line, const char *what)
{
    if (line && !lines.count(line))
        err << what << " is not in the text; ";
}

} // namespace

std::string TEditor::InvariantProblems() const
{
    const TDocumentState &d = Doc();
    std::ostringstream err;
    if (!d.FirstLine() || !d.LastLine())
        return "no first or last line";
    if (d.FirstLine()->Prev)
        err << "first line has a predecessor; ";
    if (d.LastLine()->Next)
        err << "last line has a successor; ";

    // The line list: links both ways, the count, the one open line.
    LineIndex lines;
    lines.Want(d.NumberedLine());
    for (const TDocumentState::TFarLine &far : d.FarLines())
        lines.Want(far.Line);
    lines.Want(d.OpenLine());
    lines.Want(d.Block().Begin.Line);
    lines.Want(d.Block().End.Line);
    for (const TEditor *v : d.Views) {
        for (const TLine *l : {v->CursorLine, v->TopLine, v->SavedCursorLine, v->SavedTopLine,
                               v->SearchMatch.Begin.Line, v->SearchMatch.End.Line})
            lines.Want(l);
    }
    lines.Ready();
    int32_t count = 0;
    int openLines = 0;
    int markerCount[11] = {};
    const TLine *prev = nullptr;
    for (const TLine *l = d.FirstLine(); l; l = l->Next) {
        ++count;
        if (l->Prev != prev)
            err << "line " << count << ": Prev link broken; ";
        if (l->Flags & lfDetached)
            err << "line " << count << ": marked detached but in the list; ";
        if (l->Open) {
            ++openLines;
            if (l != d.OpenLine())
                err << "line " << count << ": open but not the document's open line; ";
            if (!l->Text.empty())
                err << "line " << count << ": open line keeps text of its own; ";
        }
        if (l == d.NumberedLine() && count != d.NumberedLineNo())
            err << "line " << count << " is remembered as number " << d.NumberedLineNo() << "; ";
        for (const TDocumentState::TFarLine &far : d.FarLines()) {
            if (l == far.Line && count != far.No)
                err << "line " << count << " is remembered far as number " << far.No << "; ";
        }
        if (LineText(const_cast<TLine *>(l)).size() > std::size_t(MaxLineLength))
            err << "line " << count << ": longer than " << MaxLineLength << "; ";
        if (const int m = l->Marker(); m >= 1 && m <= 10)
            ++markerCount[m];
        else if (m != 0)
            err << "line " << count << ": marker bits " << m << "; ";
        lines.Met(l, count);
        prev = l;
        if (count > d.LineCount() + 1)
            break;
    }
    if (prev != d.LastLine())
        err << "walking Next does not end at LastLine; ";
    if (count != d.LineCount())
        err << "LineCount " << d.LineCount() << " but " << count << " lines; ";
    if (d.LineCount() < 1)
        err << "no line; ";
    if (openLines > 1)
        err << openLines << " open lines; ";
    if (d.NumberedLine() && !lines.count(d.NumberedLine()))
        err << "the remembered numbered line is not in the text; ";
    for (const TDocumentState::TFarLine &far : d.FarLines()) {
        if (far.Line && !lines.count(far.Line))
            err << "a remembered far line is not in the text; ";
    }
    if (d.OpenLine() && !lines.count(d.OpenLine()))
        err << "the open line is not in the text; ";
    if (d.OpenLine() && !d.OpenLine()->Open)
        err << "the open line is not marked open; ";
    if (d.OpenLine() && !d.WorkLineLoaded())
        err << "a line is open but the work line is not loaded; ";
    if (d.WorkLine().size() > std::size_t(MaxLineLength))
        err << "work line too long; ";

    // Markers: each on one line at most, its column a column (0: none kept;
    // the jump then goes to the line's start).
    for (int m = 1; m <= 10; ++m) {
        if (markerCount[m] > 1)
            err << "marker " << m - 1 << " on " << markerCount[m] << " lines; ";
        if (markerCount[m] == 1 && (d.MarkerCol(m) < 0 || d.MarkerCol(m) > MaxLineLength))
            err << "marker " << m - 1 << " at column " << d.MarkerCol(m) << "; ";
    }

    // Block ends lie in the text, in order, and exactly their lines carry the flag.
    const TICB &b = d.Block();
    CheckLinePointer(err, lines, b.Begin.Line, "the block begin");
    CheckLinePointer(err, lines, b.End.Line, "the block end");
    const bool both = b.Begin.Line && b.End.Line && lines.count(b.Begin.Line) && lines.count(b.End.Line);
    if (both && lines.at(b.End.Line) < lines.at(b.Begin.Line))
        err << "block end before its begin; ";
    if (both && b.Begin.Line == b.End.Line && b.Begin.Col > b.End.Col)
        err << "block begin column right of its end column on one line; ";
    if (b.Begin.Line && (b.Begin.Col < 1 || b.Begin.Col > MaxBlockEndCol))
        err << "block begin column " << b.Begin.Col << "; ";
    if (b.End.Line && (b.End.Col < 1 || b.End.Col > MaxBlockEndCol))
        err << "block end column " << b.End.Col << "; ";
    {
        bool inside = false;
        int32_t number = 0;
        for (const TLine *l = d.FirstLine(); l; l = l->Next) {
            ++number;
            if (both && l == b.Begin.Line)
                inside = true;
            const bool flagged = (l->Flags & lfInBlock) != 0;
            if (flagged != (both && inside)) {
                err << "line " << number << ": in-block flag " << flagged << " but in block " << (both && inside)
                    << "; ";
                break;
            }
            if (both && l == b.End.Line)
                inside = false;
        }
    }

    // Every view points into the text; the editing view knows its numbers.
    std::unordered_set<const TEditor *> seen;
    for (const TEditor *v : d.Views) {
        if (!seen.insert(v).second)
            err << "a view twice in the list; ";
        if (&v->Doc() != &d)
            err << "a view of another document in the list; ";
        if (!lines.count(v->CursorLine))
            err << "a view's cursor line is not in the text; ";
        if (!lines.count(v->TopLine))
            err << "a view's top line is not in the text; ";
        CheckLinePointer(err, lines, v->SavedCursorLine, "a view's saved cursor line");
        CheckLinePointer(err, lines, v->SavedTopLine, "a view's saved top line");
        CheckLinePointer(err, lines, v->SearchMatch.Begin.Line, "a view's search match");
        CheckLinePointer(err, lines, v->SearchMatch.End.Line, "the end of a view's search match");
        if (v->SearchMatch.Begin.Line && v->SearchMatch.End.Line != v->SearchMatch.Begin.Line)
            err << "a view's search match spans lines; ";
        if (v->SearchMatch.Begin.Line && (v->SearchMatch.Begin.Col < 1 || v->SearchMatch.Begin.Col > MaxLineLength
                                          || v->SearchMatch.End.Col < v->SearchMatch.Begin.Col
                                          || v->SearchMatch.End.Col > MaxBlockEndCol))
            err << "a view's search match at columns " << v->SearchMatch.Begin.Col << ".."
                << v->SearchMatch.End.Col << "; ";
        if (v->CursorCol < 1 || v->CursorCol > MaxLineLength)
            err << "cursor column " << v->CursorCol << "; ";
        const bool editing = d.ActiveView ? d.ActiveView == v : d.Views.size() == 1;
        if (editing && lines.count(v->CursorLine)) {
            if (lines.at(v->CursorLine) != v->CursorLineNo)
                err << "cursor line number " << v->CursorLineNo << " but the line is number "
                    << lines.at(v->CursorLine) << "; ";
            if (v->ScreenRow < 1 || v->ScreenRow > v->Rows())
                err << "window row " << v->ScreenRow << "; ";
            if (v->ScreenCol < 1 || v->ScreenCol > v->Cols())
                err << "window column " << v->ScreenCol << "; ";
            const TLine *top = v->CursorLine;
            for (int32_t i = 1; i < v->ScreenRow && top; ++i)
                top = top->Prev;
            if (top != v->TopLine)
                err << "top line is not " << v->ScreenRow - 1 << " lines above the cursor; ";
            if (d.OpenLine() && d.OpenLine() != v->CursorLine)
                err << "the open line is not the editing view's cursor line; ";
        }
    }
    return err.str();
}

void TEditor::CheckInvariants(const char *Where) const
{
    if (!InvariantChecksOn)
        return;
    const std::string problems = InvariantProblems();
    if (problems.empty())
        return;
    // A broken document must not go on to be saved: stop here, loudly.
    std::fprintf(stderr, "editor invariants broken after %s: %s\n", Where ? Where : "a command", problems.c_str());
    std::abort();
}
