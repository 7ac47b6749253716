// Checks of the document's line list and of every view's window state, for
// use after each step of an editor test:
//     EXPECT_TRUE(CheckEditorInvariants(editor));
#pragma once

#include "editor/editor.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

inline ::testing::AssertionResult CheckEditorInvariants(const TEditor &editor)
{
    const TDocumentState &d = editor.Doc();
    std::ostringstream err;
    if (!d.FirstLine || !d.LastLine)
        return ::testing::AssertionFailure() << "no first or last line";
    if (d.FirstLine->Prev)
        err << "first line has a predecessor; ";
    if (d.LastLine->Next)
        err << "last line has a successor; ";

    std::set<const TLine *> lines;
    int count = 0;
    int openLines = 0;
    const TLine *prev = nullptr;
    for (const TLine *l = d.FirstLine; l; l = l->Next) {
        ++count;
        if (l->Prev != prev)
            err << "line " << count << ": Prev link broken; ";
        if (l->Flags & lfDetached)
            err << "line " << count << ": marked detached but in the list; ";
        if (l->Open) {
            ++openLines;
            if (l != d.OpenLine)
                err << "line " << count << ": open but not the document's open line; ";
            if (!l->Text.empty())
                err << "line " << count << ": open line keeps text of its own; ";
        }
        if (l == d.NumberedLine && count != d.NumberedLineNo)
            err << "line " << count << " is remembered as number " << d.NumberedLineNo << "; ";
        if (int(editor.LineText(const_cast<TLine *>(l)).size()) > MaxLineLength)
            err << "line " << count << ": longer than " << MaxLineLength << "; ";
        lines.insert(l);
        prev = l;
        if (count > d.LineCount + 1)
            break;
    }
    if (prev != d.LastLine)
        err << "walking Next does not end at LastLine; ";
    if (count != d.LineCount)
        err << "LineCount " << d.LineCount << " but " << count << " lines; ";
    if (d.LineCount < 1)
        err << "no line; ";
    if (openLines > 1)
        err << openLines << " open lines; ";
    if (d.NumberedLine && !lines.count(d.NumberedLine))
        err << "the remembered numbered line is not in the list; ";
    if (d.OpenLine && !lines.count(d.OpenLine))
        err << "the open line is not in the list; ";
    if (d.WorkLine.size() > size_t(MaxLineLength))
        err << "work line too long; ";

    // Block ends lie in the text, in order, and exactly their lines carry the flag.
    const TICB &b = d.Block;
    if (b.Begin.Line && !lines.count(b.Begin.Line))
        err << "block begin not in the text; ";
    if (b.End.Line && !lines.count(b.End.Line))
        err << "block end not in the text; ";
    bool inside = false;
    bool sawEnd = false;
    int number = 0;
    for (const TLine *l = d.FirstLine; l; l = l->Next) {
        ++number;
        const bool both = b.Begin.Line && b.End.Line;
        if (both && l == b.Begin.Line)
            inside = true;
        if (both && l == b.End.Line && !inside)
            err << "block end before its begin; ";
        const bool flagged = (l->Flags & lfInBlock) != 0;
        if (flagged != (both && inside))
            err << "line " << number << ": in-block flag " << flagged << " but in block " << (both && inside) << "; ";
        if (both && l == b.End.Line) {
            inside = false;
            sawEnd = true;
        }
    }
    if (b.Begin.Line && b.End.Line && !sawEnd)
        err << "block end not reached from its begin; ";
    if (b.Begin.Line && b.Begin.Line == b.End.Line && b.Begin.Col > b.End.Col)
        err << "block begin column right of its end column on one line; ";
    if (b.Begin.Line && (b.Begin.Col < 1 || b.Begin.Col > MaxLineLength + 1))
        err << "block begin column " << b.Begin.Col << "; ";
    if (b.End.Line && (b.End.Col < 1 || b.End.Col > MaxLineLength + 1))
        err << "block end column " << b.End.Col << "; ";

    // Every view points into the text; the editing view knows its numbers.
    for (const TEditor *v : d.Views) {
        if (&v->Doc() != &d)
            err << "a view of another document in the list; ";
        if (!lines.count(v->CursorLine))
            err << "a view's cursor line is not in the text; ";
        if (!lines.count(v->TopLine))
            err << "a view's top line is not in the text; ";
        if (v->SavedCursorLine && !lines.count(v->SavedCursorLine))
            err << "a view's saved cursor line is not in the text; ";
        if (v->SavedTopLine && !lines.count(v->SavedTopLine))
            err << "a view's saved top line is not in the text; ";
        if (v->CursorCol < 1 || v->CursorCol > MaxLineLength)
            err << "cursor column " << v->CursorCol << "; ";
        const bool editing = d.ActiveView ? d.ActiveView == v : d.Views.size() == 1;
        if (editing && lines.count(v->CursorLine)) {
            if (v->NumberOfLine(v->CursorLine) != v->CursorLineNo)
                err << "cursor line number " << v->CursorLineNo << " but the line is number "
                    << v->NumberOfLine(v->CursorLine) << "; ";
            if (v->ScreenRow < 1 || v->ScreenRow > v->Rows())
                err << "window row " << v->ScreenRow << "; ";
            if (v->ScreenCol < 1 || v->ScreenCol > v->Cols())
                err << "window column " << v->ScreenCol << "; ";
            const TLine *top = v->CursorLine;
            for (int i = 1; i < v->ScreenRow && top; ++i)
                top = top->Prev;
            if (top != v->TopLine)
                err << "top line is not " << v->ScreenRow - 1 << " lines above the cursor; ";
        }
    }
    const std::string problems = err.str();
    if (!problems.empty())
        return ::testing::AssertionFailure() << problems;
    return ::testing::AssertionSuccess();
}
