// The document's undo and redo lists: records added under the limit, taken
// back newest first. Which record goes where, and what an undo does to the
// cursor and the screen, is the editor's part.
#include "editor/document_state.h"

void TDocumentState::SetUndoLimit(int32_t N)
{
    Limit = N;
    if (N < 0)
        return;
    while (int32_t(Undos.size()) > N)
        Undos.pop_front();
    while (int32_t(Redos.size()) > N)
        Redos.pop_front();
}

std::unique_ptr<TUndo> TDocumentState::PushRecord(TUndoList &List, std::unique_ptr<TUndo> Record)
{
    List.push_back(std::move(Record));
    // With a limit of 0 nothing is kept; the lines in the record are already
    // out of the text, so dropping it frees nothing that is in use.
    if (Limit < 0 || int32_t(List.size()) <= Limit)
        return nullptr;
    std::unique_ptr<TUndo> dropped = std::move(List.front());
    List.pop_front();
    return dropped;
}

std::unique_ptr<TUndo> TDocumentState::TakeNewest(TUndoList &List)
{
    std::unique_ptr<TUndo> r = std::move(List.back());
    List.pop_back();
    return r;
}

void TDocumentState::MarkSavePoint()
{
    for (auto &r : Undos)
        r->Modified = true;
    for (auto &r : Redos)
        r->Modified = true;
}
