// The editor's side of the line list: the document's operations (records in
// and out, a line's text) with the views told, and the numbered line
// operations that the layers above use to change lines.
#include "editor/editor.h"

#include "editor/case_rules.h"

#include <algorithm>

QPointer<TEditor> ActiveEditor;

TEditor::TEditor(QWidget *owner)
    : tEditorControl(owner)
{
    InitDocument();
}

TEditor::~TEditor()
{
    TDocumentState &d = Doc();
    if (d.OpenLine() && (d.ActiveView == this || d.Views.size() == 1))
        FlushWorkLine();
    if (d.ActiveView == this)
        d.ActiveView = nullptr;
    auto &views = d.Views;
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    if (OwnsDocument() && !views.empty()) {
        // The text outlives its first window: the next view takes it over.
        TEditor *heir = views.front();
        heir->OwnDocument = std::move(OwnDocument);
        for (TEditor *v : heir->OwnDocument->Views)
            v->MasterEditor = heir;
        heir->OwnDocument->TellViews(&TDocumentWatcher::OwnerChanged);
    }
}

void TEditor::InitDocument()
{
    OwnDocument = std::make_unique<TDocumentState>();
    MasterEditor = this;
    TDocumentState &d = *OwnDocument;
    d.Views.push_back(this);
    CursorLine = TopLine = d.FirstLine();
    CursorLineNo = CursorCol = ScreenRow = ScreenCol = 1;
    FillWordChars();
}

void TEditor::FillWordChars()
{
    for (int cs = 0; cs < 2; ++cs) {
        for (int c = 0; c < 256; ++c)
            WordChars[cs][c] = IsWordCharacter(cs != 0, static_cast<unsigned char>(c));
    }
}

void TEditor::Init()
{
    tEditorControl::Init();
    InitView();
    FillWordChars();
}

void TEditor::JoinDocumentOf(TEditor *Owner)
{
    if (!Owner || Owner->MasterEditor == MasterEditor)
        return;
    if (OwnsDocument() && OwnDocument->Views.size() == 1)
        OwnDocument.reset();
    else
        LeaveDocument();
    MasterEditor = Owner->MasterEditor;
    Doc().Views.push_back(this);
    CursorLine = Owner->CursorLine;
    CursorLineNo = Owner->CursorLineNo;
    CursorCol = Owner->CursorCol;
    TopLine = Owner->TopLine;
    ScreenRow = Owner->ScreenRow;
    ScreenCol = Owner->ScreenCol;
}

bool TEditor::LeaveDocument()
{
    if (OwnsDocument())
        return false;
    auto &views = Doc().Views;
    const bool wasActive = Doc().ActiveView == this;
    if (wasActive) {
        FlushWorkLine();
        Doc().ActiveView = nullptr;
    }
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    // A document never stays without an active view: a command that reaches
    // a remaining view before its window comes forward (a jump from the
    // contents window) would move a cursor that the activation then puts
    // back to the view's saved place. The first view takes over at that
    // place now; the current editor moves with it only from this view.
    if (wasActive && !views.empty()) {
        const QPointer<TEditor> current = ActiveEditor;
        views.front()->TakeViewState(views.front());
        if (current != this)
            ActiveEditor = current;
    }
    return true;
}

void TEditor::SetActiveView(TEditor *View)
{
    TDocumentState &d = Doc();
    if (View && d.ActiveView != View) {
        // While another view edited, this one's line numbers may have drifted:
        // the records it holds are valid, their numbers are found again.
        if (d.OpenLine() && d.OpenLine() != View->CursorLine)
            FlushWorkLine();
        if (const int32_t n = View->NumberOfLine(View->CursorLine); n > 0)
            View->CursorLineNo = n;
        View->TopLineFromCursor();
    }
    d.ActiveView = View;
    ActiveEditor = View;
}

void TEditor::SetWordWrapOn(bool On)
{
    if (Doc().WordWrapOn == On)
        return;
    Doc().WordWrapOn = On;
    InvalidateRows(0, 0);
}

void TEditor::SetRightMargin(int32_t Margin)
{
    Doc().RightMargin = Margin;
    if (Doc().WordWrapOn)
        InvalidateRows(0, 0);
}

void TEditor::SetTabSize(int32_t Size)
{
    if (Size >= 1 && Size <= 254)
        Doc().TabSize = Size;
}

// ---- Numbering ---------------------------------------------------------------

int32_t TEditor::NumberOfLineNearCursor(PLine L) const
{
    const TDocumentState &d = Doc();
    // The ends and the remembered lines are known without a walk (every
    // undo record notes the block's ends, which may lie anywhere).
    if (const int32_t known = d.KnownLineNumber(L))
        return known;
    // The cursor's number is exact only for the view that edits.
    if (L && CursorLine && (d.ActiveView == this || d.Views.size() == 1)
        && !(CursorLine->Flags & lfDetached)) {
        constexpr int Reach = 64;
        PLine up = CursorLine, down = CursorLine;
        for (int i = 0; i <= Reach && (up || down); ++i) {
            if (up == L)
                return CursorLineNo - i;
            if (down == L)
                return CursorLineNo + i;
            up = up ? up->Prev : nullptr;
            down = down ? down->Next : nullptr;
        }
    }
    return NumberOfLine(L);
}

TTextRef TEditor::LineText(PLine L) const
{
    // A line that is not open is read without going through the document.
    if (L && !L->Open)
        return L->Text.view();
    return Doc().LineText(L);
}

std::string TEditor::GetLineTextByNumber(int32_t N) const { return LineText(LineByNumber(N)); }

// ---- Records in and out of the list -------------------------------------------

void TEditor::AttachLines(PLine After, PLine First, PLine Last, int32_t Count)
{
    Doc().AttachLines(After, First, Last, Count);
}

void TEditor::MoveLines(PLine First, PLine Last, PLine After)
{
    bool topMoved = false;
    for (PLine l = First; l; l = l->Next) {
        topMoved = topMoved || l == TopLine;
        if (l == Last)
            break;
    }
    const int32_t count = LineRangeCount(First, Last);
    Doc().DetachLines(First, Last);
    Doc().AttachLines(After, First, Last, count);
    Positions().LinesMoved();
    // This view's window stood on the lines that moved: it follows the cursor.
    if (topMoved)
        TopLineFromCursor();
}

PLine TEditor::DetachLines(PLine A, PLine B)
{
    Doc().DetachLines(A, B);
    Positions().LinesRemoved();
    return A;
}

PLine TEditor::InsertLineAfter(PLine L)
{
    PLine line = Doc().InsertLineAfter(L);
    SetModified(true);
    return line;
}

PLine TEditor::DeleteLineRecord(PLine L, bool *Deleted)
{
    if (Deleted)
        *Deleted = false;
    if (!L || LineCount() <= 1 || (L->Flags & lfDetached))
        return nullptr;
    PLine prev = L->Prev;
    PLine moved = Positions().LineLeaving(L);
    DetachLines(L, L);
    delete L;
    if (moved) {
        RepairBlockFlags(moved, moved);
        ClampBlockColumns();
    }
    SetModified(true);
    if (Deleted)
        *Deleted = true;
    return prev;
}

void TEditor::LinkLines(PLine A, PLine B) { Doc().LinkLines(A, B); }

void TEditor::SetLineText(PLine L, std::string_view S, TLinePlaces Places)
{
    if (!L)
        return;
    std::string old;
    std::string copy;
    if (Places == TLinePlaces::Follow) {
        // An open line's text is the work line's: it is put back first, or
        // the record would hold two texts (S may be a view of it).
        if (L->Open) {
            copy.assign(S);
            S = copy;
            FlushWorkLine();
        }
        old.assign(LineText(L));
    }
    Doc().StoreLineText(L, S);
    if (IsLineVisible(L))
        L->Flags &= ~lfHidden;
    else
        L->Flags |= lfHidden;
    if (Places == TLinePlaces::Follow)
        PlacesFollowNewText(L, old);
}

// ---- Numbered line operations ---------------------------------------------------

int32_t TEditor::InsertLineAt(int32_t N, std::string S)
{
    if (IsReadOnly())
        return -1;
    AutoSaveTick();
    FlushWorkLine();
    if (N < 1)
        N = 1;
    PLine prev;
    if (N <= LineCount()) {
        prev = N == 1 ? nullptr : LineByNumber(N - 1);
    } else {
        N = LineCount() + 1;
        prev = LastLine();
    }
    if (prev)
        SaveLinesForUndo(prev, prev);
    else
        SaveRemovedLinesForUndo(nullptr, nullptr);

    PLine line = InsertLineAfter(prev);
    // A record just made: no place is on it yet.
    StoreLineThroughWorkLine(line, std::move(S), TLinePlaces::Put);

    // Keep the window steady.
    if (CursorLineNo >= N) {
        int32_t above = CursorLineNo - ScreenRow; // the line above the first row
        if (above < N) {
            if (N == above + 1)
                TopLine = line;
            if (ScreenRow < Rows()) {
                ++ScreenRow;
            } else {
                --CursorLineNo;
                CursorLine = CursorLine->Prev;
                if (!PersistentBlocks())
                    UnmarkBlock();
            }
        }
        ++CursorLineNo;
    }

    // Only the new line can carry a wrong block flag.
    RepairBlockFlags(line, line);
    UpdateAllScrollBars();
    if (prev)
        LinesReplaced(prev, line);
    SetUndoRecordLineAfter(line->Next ? N + 1 : 0);
    SetUndoTag(ugInsertLine);
    ClearRedoList();
    InvalidateRows(0, 0);
    return N;
}

int32_t TEditor::DeleteLineAt(int32_t N)
{
    if (IsReadOnly())
        return -1;
    FlushWorkLine();
    if (N < 1 || N > LineCount())
        return -1;
    AutoSaveTick();
    PLine repairFrom = nullptr;
    PLine repairTo = nullptr;

    if (LineCount() == 1) {
        PLine only = FirstLine();
        SaveLinesForUndo(only, only);
        StoreLineThroughWorkLine(only, {});
        CursorLine = TopLine = only;
        CursorLineNo = ScreenRow = 1;
        CursorCol = ScreenCol = 1;
        UnmarkBlock();
    } else {
        PLine line = LineByNumber(N);
        PLine next = line->Next;
        SaveLinesForUndo(line->Prev ? PLine(line->Prev) : line, line);
        SetUndoRecordLineAfter(N);

        // The block ends leave the line as it goes; only its neighbours can
        // need other block flags afterwards.
        repairFrom = line->Prev ? PLine(line->Prev) : next;
        repairTo = next ? next : PLine(line->Prev);

        bool wasCursorLine = N == CursorLineNo;
        DeleteLineRecord(line);
        SetWorkLineLoaded(false);
        if (wasCursorLine) {
            if (next) {
                CursorLine = next;
            } else {
                CursorLine = LastLine();
                CursorLineNo = LineCount();
                if (ScreenRow > 1)
                    --ScreenRow;
            }
        } else if (N < CursorLineNo) {
            if (N > CursorLineNo - ScreenRow)
                --ScreenRow;
            --CursorLineNo;
        }
        TopLineFromCursor();
    }

    ClampBlockColumns();
    RepairBlockFlags(repairFrom, repairTo);
    SetModified(true);
    SetUndoTag(ugDeleteLine);
    ClearRedoList();
    UpdateAllScrollBars();
    InvalidateRows(0, 0);
    return N;
}

int32_t TEditor::ReplaceLineAt(int32_t N, std::string S)
{
    if (IsReadOnly())
        return -1;
    FlushWorkLine();
    PLine line = LineByNumber(N);
    if (!line)
        return -1;
    ReplaceLineRec(line, std::move(S));
    return N;
}

void TEditor::ReplaceLineRec(PLine L, std::string S, TLinePlaces Places)
{
    if (IsReadOnly() || !L || (L->Flags & lfDetached))
        return;
    FlushWorkLine();
    AutoSaveTick();
    SaveLinesForUndo(L, L);
    SetUndoTag(ugReplaceLine);
    StoreLineThroughWorkLine(L, std::move(S), Places);
    ClampBlockColumns();
    ClearRedoList();
    SetModified(true);
    for (TEditor *view : ViewList())
        view->RedrawLineInView(L);
}

// ---- Tab column and whole words ---------------------------------------------------

int32_t TEditor::SmartTabColumn(PLine L, int32_t C)
{
    FlushWorkLine();
    const int32_t tab = GetTabSize();
    if (tab <= 0)
        return 1;
    std::string ref = "!";
    for (PLine l = L; l; l = l->Prev) {
        if (!LineText(l).empty()) {
            ref = LineText(l);
            break;
        }
    }
    const int32_t len = int32_t(ref.size());
    int32_t result;
    if (C <= 1) {
        if (ref[0] != ' ') {
            result = 1;
        } else {
            int32_t i = 0;
            while (i < len && ref[i] == ' ')
                ++i;
            result = i + 1; // length + 1 when only blanks
        }
    } else if (len >= C) {
        int32_t i = C - 2; // 0-based cursor column
        while (i < len && ref[i] != ' ')
            ++i;
        while (i < len && ref[i] == ' ')
            ++i;
        result = i + 1;
    } else {
        result = ((C - 2) / tab + 1) * tab + 1;
    }
    return std::min(result, MaxLineLength);
}

bool TEditor::IsWholeWord(PLine L, int32_t &Pos, std::string_view S) const
{
    if (Pos == 0)
        return false;
    const std::string &text = LineText(L);
    const auto &word = WordChars[Charset() ? 1 : 0];
    const int32_t len = int32_t(text.size());
    if (Pos > 1 && Pos - 2 < len && word[static_cast<unsigned char>(text[Pos - 2])]) {
        Pos = -Pos;
        return false;
    }
    const int32_t last = Pos + int32_t(S.size()) - 1;
    if (last >= len)
        return true;
    if (!word[static_cast<unsigned char>(text[last])])
        return true;
    Pos = -Pos;
    return false;
}

// ---- Update counter -------------------------------------------------------------

void TEditor::BeginUpdate() { ++UpdateCount; }

void TEditor::EndUpdate()
{
    if (--UpdateCount > 0)
        return;
    UpdateCount = 0;
    InvalidateRows(0, 0);
    UpdateAllScrollBars();
}
