// The status text in the caption and the automatic backup copy.
#include "document/both_editor.h"
#include "document/editor_timer.h"
#include "frame/input_activity.h"

#include "document/status_text.h"
#include "frame/files.h"
#include "frame/language_texts.h"

#include <QFile>
#include <QFileInfo>

bool TBothEditor::UpdateStatusLineText(bool Force)
{
    if (LastFindAction == faIncSearch && !IncSearchText.empty())
        return false;
    if (PrefixShown) {
        const QString prefix = QString::fromLatin1(PrefixText.data(), qsizetype(PrefixText.size()));
        if (GetCaption() != prefix)
            SetCaption(prefix);
        // The status comes back with the next key, whatever moved.
        StatusLine = -1;
        return true;
    }
    // The paragraph is counted only while the view has the focus (or the page
    // dialog shows it): one left behind while a dialog or a tool window held
    // the focus is counted at the first update after the focus came back.
    const bool counting = hasFocus() || PageDialogShown();
    const bool paragraphBehind = counting && StatusParagraphLine != CursorLineNo;
    if (!Force && !paragraphBehind && CursorLineNo == StatusLine && CursorCol == StatusCol
        && Modified() == StatusModified)
        return false;
    if (!Force && window()->isMinimized())
        return false;
    TStatusParts p;
    p.Col = CursorCol;
    p.Line = CursorLineNo;
    p.Modified = Modified();
    p.ReadOnly = IsReadOnly();
    if ((Force || CursorLineNo != StatusLine || paragraphBehind) && (counting || StatusParagraph == 0)) {
        StatusParagraphNumber = ParagraphNumberAt(CursorLineNo);
        StatusParagraph = StatusParagraphNumber != 0 ? StatusParagraphNumber : ParagraphOfLine(CursorLineNo);
        StatusParagraphLine = counting ? CursorLineNo : 0;
    }
    p.Paragraph = StatusParagraph;
    // Pages are counted only where the lines above the cursor are the ones
    // that will be printed: unwrapped, or no paragraph broken by a soft end.
    // Both walks start at the top, so like the paragraph they are redone when
    // the line changes, not for every typed character.
    if (Force || CursorLineNo != StatusLine) {
        StatusPageLine = 0;
        if (!IsPlainTextDocument() && (UnwrappedMode || NoSoftEndUpTo(CursorLineNo))) {
            Paginate(CursorLineNo);
            int32_t page = 0, lineOnPage = 0;
            if (PaginatedPosition(page, lineOnPage)) {
                StatusPageLine = lineOnPage;
                if (page != StatusPage) {
                    StatusPage = page;
                    PageChanged();
                }
            }
        }
    }
    if (StatusPageLine > 0) {
        p.Page = StatusPage;
        p.PageLine = StatusPageLine;
    }
    p.ColumnMode = BlockMode() == smColumnBlock;
    if (SumValid)
        p.Sum = SumText;
    // Window lists and task bars need a name even before the document has one.
    p.FileName = FileName().isEmpty() ? AppName : QFile::decodeName(FileNameBytes(FileName())).toStdString();
    const auto &views = ViewList();
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i] == this)
            p.ViewNumber = int32_t(i + 1);
    p.German = GetLanguage() == 1;
    const QString caption = QString::fromStdString(BuildStatusText(p));
    if (GetCaption() != caption)
        SetCaption(caption);
    StatusLine = CursorLineNo;
    StatusCol = CursorCol;
    StatusModified = Modified();
    return true;
}

bool TBothEditor::NoSoftEndUpTo(int32_t LineNo) const
{
    return !SoftEndWalk.Above(*this, LineNo + 1, false, [](bool &Soft, PLine L) {
        Soft = Soft || (L->Flags & lfSoftEnd);
    });
}

void TBothEditor::UpdateCaption()
{
    std::string caption = QFileInfo(FileName()).fileName().toStdString() + " - " + AppName;
    const auto &views = ViewList();
    for (std::size_t i = 1; i < views.size(); ++i)
        if (views[i] == this)
            caption += " (" + std::to_string(i + 1) + ")";
    const QString text = QString::fromStdString(caption);
    if (GetCaption() != text)
        SetCaption(text);
}

std::string TBothEditor::CurrentCaption() const { return GetCaption().toStdString(); }

void TBothEditor::CharTyped(char &Ch, uint8_t RepeatCount)
{
    TNotMEditor::CharTyped(Ch, RepeatCount);
    Backup.ChangedSinceBackup = true;
}

bool TBothEditor::Save()
{
    const bool saved = TNotMEditor::Save();
    Backup.Saved();
    return saved;
}

void TBothEditor::TimerTick()
{
    TNotMEditor::TimerTick();
    // The error box of a failing write runs its own event loop, in which
    // this timer keeps ticking: those ticks leave the backup alone.
    // A copy under way goes on (its steps also come between events) and
    // reports its end; the next one counts from then.
    if (BackupCopy.Taking)
        BackupStep();
    BackupWritten();
    if (!WritingBackup && !BackupInProgress()
        && Backup.Tick(Modified(), IdleTicks[icKey], BackupAfter, BackupIdle) && BackupActive)
        StartBackup();
    if (CursorLine != MarginLine) {
        MarginLine = CursorLine;
        UpdateRightMargin(CursorLine);
    }
    if (PendingRedraw && IdleTicks[icTyped] >= 4) {
        PendingRedraw = false;
        RedrawAllRows();
    }
    // A backup copy or a redraw still to come keeps the timer from resting.
    if ((BackupActive && Modified() && Backup.ChangedSinceBackup) || PendingRedraw || BackupInProgress())
        KeepAwakeThisTick(GeneralTimer);
}
