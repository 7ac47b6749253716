// A view's life: its defaults, the work of its first show and the question
// before its window closes.
#include "editor/editor.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/modal.h"
#include "frame/sibyl_form.h"

#include <QTimer>

// Busy and Initialising stay set while the view takes its defaults: the WordStar map, insert mode,
// an underline cursor and black on white. Both flags are cleared at the end.
void TEditor::InitView()
{
    Busy = true;
    Initialising = true;
    RedrawPending = CaretSuspended = RightButtonDown = DraggedOver = false;
    CharCellWidth = 0;
    SavedCol = 0;
    LastClientSize = QSize(-1, -1);
    SetScrollBars(3);

    CreateCaret();
    AutoScrollTimer.setSingleShot(true);
    connect(&AutoScrollTimer, &QTimer::timeout, this, [this] { AutoScrollStep(); });

    MarginLeft = 3;
    MarginTop = 3;
    // The right and bottom margins reserve the scroll bar's width plus the same gap of 3 used on
    // the left and top.
    MarginRight = VScrollBarWidth() + 3;
    MarginBottom = VScrollBarWidth() + 3;
    VisibleRows = VisibleCols = 0;

    KeystrokeMap = kmWordStar;
    InsertMode = true;
    StepCount = 1;
    PendingPrefix = 0;
    FocusState = 0;

    tEditorControl::SetPenColor(Qt::black);
    ControlColor = Qt::white;
    InitPalette();
    CursorShape = csUnderline;

    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setMouseTracking(false);
    Busy = false;
    Initialising = false;
}

void TEditor::SetupShow()
{
    tEditorControl::SetupShow();
    Busy = true;
    // A CharCellWidth still at 0 from InitView means that no font has been applied yet. The
    // default screen font is applied here so that RecalcMetrics has cell sizes to work with.
    if (CharCellWidth <= 0)
        ApplyFont(DefaultScreenFont());
    LastClientSize = size();
    RecalcMetrics();
    setCursor(Qt::IBeamCursor);
    UpdateCaretShape(CursorShape);
    SetActiveView(this);
    Busy = false;
    // Redraws once the window is up.
    if (Form) {
        PostMsg(Form->Handle(), umRedraw, 2, 0);
    } else {
        QTimer::singleShot(0, this, [this] {
            TLMessage msg{umRedraw, 2, 0, 0};
            UserMessage0(msg);
        });
    }
    RedrawPending = true;
}

bool TEditor::CanCloseWindow()
{
    return CanCloseDocument();
}

bool TEditor::CanCloseDocument()
{
    // An unmodified document closes without asking. Otherwise Yes closes only if Save succeeds, No
    // closes without saving, and any other answer keeps the window open.
    if (!Modified())
        return true;
    // An untitled document with no file name is named by its caption.
    const QString name = Untitled() && FileName().isEmpty() ? GetCaption() : FileName();
    std::string text = LanguageTexts[171];
    // Only the first "%s" in the text is replaced by the name; a text without one is shown as it
    // is.
    const auto at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, fromQString(name, false));
    switch (AskUser(text, mtInformation, mbYesNoCancel)) {
    case mrYes:
        return Save();
    case mrNo:
        return true;
    default:
        return false;
    }
}
