// The primitives that change text inside lines, each telling the document's
// places (positions.h) what it did: text into and out of the cursor line, a
// line's text replaced in part or whole, and a line split in two. The join is in
// line_join.cpp; lines linked in and taken out are in text_store.cpp
// (document_lines.cpp relinks them).
#include "editor/editor.h"

#include <algorithm>

bool TEditor::InsertTextAt(int32_t Col, std::string_view S)
{
    EnsureWorkLineLoaded();
    // Blanks that pad a short line out to Col are not text going in.
    const std::size_t before = std::max(WorkLine().size(), std::size_t(std::max(Col - 1, 0)));
    const bool fits = InsertInWorkLine(Col, std::string(S));
    const int32_t added = int32_t(WorkLine().size()) - int32_t(before);
    if (added > 0)
        Positions().TextChanged(CursorLine, Col, added, 1);
    return fits;
}

void TEditor::DeleteTextAt(int32_t Col, int32_t Count)
{
    EnsureWorkLineLoaded();
    Positions().TextChanged(CursorLine, Col, -Count, Col);
    DeleteInWorkLine(Col, Count);
}

void TEditor::StoreInsertedText(std::string S, int32_t Col, int32_t Count)
{
    PLine L = CursorLine;
    const int32_t length = int32_t(S.size());
    if (length > MaxLineLength && BreaksLongLines()) {
        // The places move along the long text first; the break carries them
        // onto the lines it makes.
        Positions().TextChanged(L, Col, Count, 1, length);
        StoreLongLine(L, std::move(S));
        return;
    }
    if (length > MaxLineLength) {
        StoreLongLine(L, std::move(S));
    } else {
        EnsureWorkLineLoaded();
        WorkLine().swap(S);
    }
    Positions().TextChanged(L, Col, Count, 1);
}

int32_t TEditor::ReplaceInLine(PLine L, int32_t Col, int32_t Count, std::string_view S)
{
    std::string text = LineText(L);
    text.replace(std::size_t(Col - 1), std::size_t(Count), S);
    // The places behind the replaced text move with that text: a longer text
    // goes in behind the old one's last character but one, a shorter one
    // leaves out the old one's tail. They move once the line holds its new
    // text, so that an end at the line's end is kept to the new length; a
    // text past a line's limit is broken into lines after they moved along
    // it, and the break carries them onto its lines.
    const int32_t length = int32_t(S.size());
    const int32_t newLength = int32_t(text.size());
    const int32_t lastCol = BreaksLongLines() ? std::max(newLength, MaxLineLength) : MaxLineLength;
    const bool fits = newLength <= MaxLineLength;
    int32_t added = fits ? StoreLongLine(L, std::move(text)) : 0;
    if (length > Count)
        Positions().TextChanged(L, Col + Count - 1, length - Count, Col, lastCol);
    else if (length < Count)
        Positions().TextChanged(L, Col + length, length - Count, Col, lastCol);
    if (!fits)
        added = StoreLongLine(L, std::move(text));
    return added;
}

std::string TEditor::BeginLineSplit(int32_t Col)
{
    // A cursor beyond the end leaves no tail.
    EnsureWorkLineLoaded();
    std::string &work = WorkLine();
    std::string tail;
    if (int32_t(work.size()) >= Col) {
        tail = work.substr(std::size_t(Col - 1));
        work.resize(std::size_t(Col - 1));
    }
    FlushWorkLine();
    return tail;
}

PLine TEditor::CompleteLineSplit(PLine L, int32_t Col, const std::string &Tail, int32_t IndentCol)
{
    PLine N = InsertLineAfter(L);
    StoreLineThroughWorkLine(N, std::string(std::size_t(IndentCol - 1), ' ') + Tail, TLinePlaces::Put);
    Positions().LineSplit(L, Col, N, (IndentCol - 1) - (Col - 1), false);
    return N;
}

int32_t TEditor::ReplaceLineAt(int32_t N, std::string S, int32_t Col, int32_t Count)
{
    if (IsReadOnly())
        return -1;
    FlushWorkLine();
    PLine line = LineByNumber(N);
    if (!line)
        return -1;
    ReplaceLineRec(line, std::move(S), TLinePlaces::Put);
    Positions().TextChanged(line, Col, Count, Col);
    return N;
}

void TEditor::PlacesFollowNewText(PLine L, std::string_view Old)
{
    // The change is what lies between the longest start and then the longest
    // end the two texts share. Where that is ambiguous (a blank put into a
    // run of blanks) it is taken as late as it can be: a place on a blank
    // that stays a blank before it keeps its column.
    const std::string_view now = LineText(L);
    const std::size_t shorter = std::min(Old.size(), now.size());
    std::size_t same = 0;
    while (same < shorter && Old[same] == now[same])
        ++same;
    std::size_t tail = 0;
    while (tail < shorter - same && Old[Old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    Positions().LineReplaced(L, int32_t(same) + 1, int32_t(Old.size() - same - tail),
                             int32_t(now.size() - same - tail));
}

int32_t TEditor::InsertCutLineAt(int32_t N, std::string S, int32_t FromCol)
{
    const int32_t done = InsertLineAt(N, std::move(S));
    if (done == N && N > 1)
        Positions().LineSplit(LineByNumber(N - 1), FromCol, LineByNumber(N), -(FromCol - 1), true);
    return done;
}
