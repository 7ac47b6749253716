// Several windows on one document: each view keeps its own cursor and window
// position, and only the active view holds the open work line. Switching
// views closes the work line in the old one and restores the new one's place.
#include "editor/editor.h"

#include "editor/view_geometry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

int32_t TEditor::OtherViewCount() const
{
    // While Busy is set, as it is across the new window's show and resize in ShareDocumentOf, the
    // count reads -1 instead of the number of other views.
    if (Busy)
        return -1;
    return int32_t(ViewList().size()) - 1;
}

int32_t TEditor::TopLineNo() const
{
    return CursorLineNo - ScreenRow + 1;
}

void TEditor::CopyViewLines(const TEditor *Source)
{
    // Only line pointers, the line number and the screen row are copied; the column is set later
    // from the saved state.
    CursorLine = Source->CursorLine;
    CursorLineNo = Source->CursorLineNo;
    TopLine = Source->TopLine;
    ScreenRow = Source->ScreenRow;
}

void TEditor::ShareDocumentOf(TEditor *NewView)
{
    // The new view first joins the master's document, then takes this view's lines; SaveViewState
    // then flushes this view's work line and records its place for RestoreViewState to read.
    NewView->JoinDocumentOf(MasterEditor);
    NewView->CopyViewLines(this);
    SaveViewState();

    QWidget *own = window();
    QWidget *other = NewView->window();
    NewView->BeginUpdate();
    NewView->Busy = true;
    other->setWindowState(Qt::WindowNoState);
    other->show();
    other->resize(own->size());
    NewView->Busy = false;
    NewView->EndUpdate();

    const QScreen *screen = own->screen() ? own->screen() : QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const QRect source(own->pos(), own->size());
    // The place comes from this window's rectangle, the screen size (1024x768 when no screen is
    // known) and the current number of views.
    other->move(SecondWindowPosition(source, screenSize, int(ViewList().size())));

    other->raise();
    other->activateWindow();
    NewView->RestoreViewState(this);
}

void TEditor::SaveViewState()
{
    // Only the active view has live state to record; for any other view the earlier saved values
    // stay.
    if (ActiveView() != this)
        return;
    FlushWorkLine();
    SavedCursorLine = CursorLine;
    SavedCursorLineNo = CursorLineNo;
    SavedCol = CursorCol;
    SavedScreenRow = ScreenRow;
    SavedTopLine = TopLine;
    SavedTopLineNo = TopLineNo();
    FocusLost();
}

void TEditor::RestoreViewState(TEditor *Source)
{
    SetFocus();
    TakeViewState(Source);
}

void TEditor::TakeViewState(TEditor *Source)
{
    BeginUpdate();
    // From the text start, since lines may have come and gone through other views.
    CursorLine = FirstLine();
    CursorLineNo = 1;
    TopLine = FirstLine();
    ScreenRow = 1;
    CursorCol = 1;
    ScreenCol = 1;

    int32_t line = Source->SavedCursorLine ? NumberOfLine(Source->SavedCursorLine) : 0;
    if (line < 1)
        line = std::clamp(Source->SavedCursorLineNo, 1, LineCount());
    const int32_t col = std::clamp(Source->SavedCol, 1, MaxLineLength);
    SetCursorPos(MakePosition(line, col));

    // The saved top line, as near as the text and the window allow.
    const int32_t rows = Rows();
    int32_t top = Source->SavedTopLineNo > 0 ? Source->SavedTopLineNo : TopLineNo();
    // The top is clamped so the cursor stays in the window: cursor on 50 with 20 rows allows
    // 31..50, so a saved top of 10 becomes 31.
    top = std::clamp(top, std::max(1, CursorLineNo - rows + 1), CursorLineNo);
    TopLine = LineByNumber(top);
    ScreenRow = CursorLineNo - top + 1;

    SavedCol = 0;
    ValidateViewPointers();
    EnsureWorkLineLoaded();
    SetActiveView(this);
    EndUpdate();
    UpdateCaret();
}

void TEditor::ValidateViewPointers()
{
    // A pointer that is no longer in the text falls back to the first line.
    if (NumberOfLine(CursorLine) == 0) {
        CursorLine = FirstLine();
        CursorLineNo = 1;
        ScreenRow = 1;
    }
    if (NumberOfLine(TopLine) == 0)
        TopLine = FirstLine();
}

void TEditor::ActivateView()
{
    TEditor *active = ActiveView();
    if (active == this)
        return;
    // With no active view there is nothing to save.
    if (active)
        active->SaveViewState();
    RestoreViewState(this);
}

void TEditor::MouseDownChanged(bool Down)
{
    tEditorControl::MouseDownChanged(Down);
    if (Down && ActiveView() != this)
        ActivateView();
}

void TEditor::FocusWindow()
{
    TEditor *active = ActiveView();
    if (active && active != this)
        active->SaveViewState();
    tEditorControl::FocusWindow();
    // If the base focus handling has not already made this view active, it restores its own saved
    // place.
    if (ActiveView() != this)
        RestoreViewState(this);
}

bool TEditor::RemoveFromViews()
{
    SaveViewState();
    // The state is saved in every case; the owning view and a last remaining view stay, returning
    // false.
    if (OwnsDocument() || ViewList().size() <= 1)
        return false;
    return LeaveDocument();
}

void TEditor::CloseAllViews()
{
    const std::vector<TEditor *> views = ViewList();
    // The list is copied first, and closing runs from the last view down to the second, so
    // views[0] stays open.
    for (std::size_t i = views.size(); i-- > 1;)
        views[i]->CloseWindow();
}
