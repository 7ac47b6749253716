// The work line: the one open line, edited in place while the cursor is on it.
#include "editor/editor.h"

#include <functional>

namespace {

// Whether Text lies inside Owner's bytes (pointers compared as the standard
// allows for unrelated objects).
bool viewsInto(std::string_view Text, std::string_view Owner)
{
    if (Text.empty() || Owner.empty())
        return false;
    const std::less_equal<const char *> atOrBefore;
    return atOrBefore(Owner.data(), Text.data()) && atOrBefore(Text.data(), Owner.data() + Owner.size());
}

} // namespace

void TEditor::LoadWorkLine()
{
    TDocumentState &d = Doc();
    if (d.OpenLine() && d.OpenLine() != CursorLine)
        FlushWorkLine();
    d.OpenWorkLine(CursorLine);
}

void TEditor::StoreWorkLine() { CloseWorkLine(true); }

void TEditor::CloseWorkLine(bool TrimTrailingBlanks)
{
    TDocumentState &d = Doc();
    PLine line = d.CloseOpenLine();
    if (!line)
        return;
    std::string &w = d.WorkLine();
    size_t end = w.size();
    while (TrimTrailingBlanks && end > 0 && w[end - 1] == ' ')
        --end;
    w.resize(end);
    // The edits made in the work line moved the places already.
    SetLineText(line, w, TLinePlaces::Put);
}

void TEditor::FlushWorkLine()
{
    TDocumentState &d = Doc();
    if (!d.OpenLine()) {
        d.SetWorkLineLoaded(false);
        return;
    }
    // The open line may belong to another view's cursor: store it as itself.
    PLine saved = CursorLine;
    CursorLine = d.OpenLine();
    StoreWorkLine();
    CursorLine = saved;
}

void TEditor::StoreLineThroughWorkLine(PLine L, std::string_view S, TLinePlaces Places)
{
    S = S.substr(0, MaxLineLength);
    // S may be a view into L's own text or the work line, which loading the
    // work line frees or overwrites: such text is copied first. Other text
    // (a whole file being read, say) goes in without a copy of its own.
    std::string copy;
    if (viewsInto(S, L && !L->Open ? std::string_view(L->Text) : std::string_view())
        || viewsInto(S, Doc().WorkLine())) {
        copy.assign(S);
        S = copy;
    }
    FlushWorkLine();
    // The places follow what the line holds once the layers' rules made it.
    std::string old;
    if (Places == TLinePlaces::Follow && L)
        old.assign(LineText(L));
    PLine saved = CursorLine;
    CursorLine = L;
    LoadWorkLine();
    WorkLine().assign(S);
    StoreWorkLine();
    CursorLine = saved;
    if (Places == TLinePlaces::Follow && L)
        PlacesFollowNewText(L, old);
}

bool TEditor::InsertInWorkLine(int32_t Col, std::string S)
{
    if (S.empty() || Col < 1)
        return true;
    EnsureWorkLineLoaded();
    std::string &w = WorkLine();
    if (int32_t(w.size()) < Col - 1)
        w.append(size_t(Col - 1) - w.size(), ' ');
    bool fits = int32_t(w.size() + S.size()) <= MaxLineLength;
    if (!fits) {
        // Existing text is never pushed out: insert only what fits.
        size_t room = MaxLineLength - std::min<size_t>(w.size(), MaxLineLength);
        S.resize(std::min(S.size(), room));
    }
    if (!S.empty()) {
        w.insert(size_t(Col - 1), S);
        SetModified(true);
    }
    return fits;
}

bool TEditor::OverwriteInWorkLine(int32_t Col, std::string S)
{
    if (S.empty() || Col < 1 || Col > MaxLineLength)
        return Col <= MaxLineLength;
    EnsureWorkLineLoaded();
    std::string &w = WorkLine();
    if (int32_t(w.size()) < Col - 1)
        w.append(size_t(Col - 1) - w.size(), ' ');
    bool fits = Col + int32_t(S.size()) - 1 <= MaxLineLength;
    if (!fits)
        S.resize(size_t(MaxLineLength + 1 - Col));
    size_t at = size_t(Col - 1);
    size_t overlap = std::min(S.size(), w.size() - at);
    w.replace(at, overlap, S, 0, overlap);
    w.append(S, overlap);
    SetModified(true);
    return fits;
}

bool TEditor::DeleteInWorkLine(int32_t Col, int32_t Count)
{
    if (Count <= 0 || Col < 1)
        return true;
    EnsureWorkLineLoaded();
    std::string &w = WorkLine();
    if (int32_t(w.size()) < Col)
        return true;
    w.erase(size_t(Col - 1), size_t(Count));
    SetModified(true);
    return true;
}
