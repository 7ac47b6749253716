// The timed backup copy, taken without holding the window: the text is
// copied a few thousand lines per step between events and written to disk on
// a thread of its own, byte for byte what GetAllText gives when it began. A
// change of the text while the copy is taken drops the copy (nothing is
// written, the last backup file stays as it was), so the key that made the
// change costs no more than without a copy under way; the countdown takes a
// new copy at the next pause of the keys. A copy finished on request (tests,
// the window closing) takes the rest at once.
#include "document/both_editor.h"

#include "document/soft_byte.h"
#include "frame/files.h"
#include "frame/language_texts.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// The copy is a text file: its soft spaces are the byte a save of a text file
// writes for them, whatever byte marks them in the lines meanwhile.
void SoftSpacesAsSaved(std::string &Piece, unsigned char Mark)
{
    if (Mark != 0 && Mark != StoredSoftByte)
        std::replace(Piece.begin(), Piece.end(), char(Mark), char(StoredSoftByte));
}

} // namespace

bool TBothEditor::WriteBackup()
{
    StartBackup();
    return FinishBackup();
}

void TBothEditor::StartBackup()
{
    if (BackupInProgress())
        return;
    TDocumentState &d = Doc();
    // Another view of the text is taking its own copy: this one is taken at once.
    if (d.BeforeChange) {
        std::string buffer;
        int32_t length = 0;
        if (!GetAllText(buffer, length) || length < 1)
            return;
        buffer.resize(std::size_t(length - 1));
        SoftSpacesAsSaved(buffer, LineMarkByte());
        BackupCopy.Bytes = buffer.size();
        BackupCopy.Text.push_back(std::move(buffer));
        BackupCopy.Path = BackupPath(FileNameBytes(FileName()).toStdString(), BackupFileName, GetDataDirectory());
        BackupTextTaken();
        return;
    }
    // The open line is stored first, as GetAllText does: from here on any
    // typing opens a line again, which counts as a change.
    FlushWorkLine();
    ResetBackupCopy();
    BackupCopy.Taking = true;
    BackupCopy.Path = BackupPath(FileNameBytes(FileName()).toStdString(), BackupFileName, GetDataDirectory());
    BackupCopy.Doc = &d;
    BackupCopy.Revision = d.Revision();
    ArmBackupWarning(d);
    BackupStep();
}

void TBothEditor::ArmBackupWarning(TDocumentState &d)
{
    // The view may leave the text (to join another's) while the warning stays
    // with it; a closed view is never called.
    d.BeforeChange = [self = QPointer<TBothEditor>(this), doc = &d] {
        if (self)
            self->DropBackupCopy(doc);
    };
}

void TBothEditor::DropBackupCopy(const TDocumentState *Changed)
{
    // Called as the warning of a change: it is off from here on. The copy
    // is of the text that changed also when the view has left it since: a
    // copy restarted on the new text no longer answers to this warning.
    if (!BackupCopy.Taking || BackupCopy.Doc != Changed)
        return;
    BackupWriter.Discard(std::move(BackupCopy.Text));
    ResetBackupCopy();
    Backup.CopyDropped();
}

void TBothEditor::ResetBackupCopy()
{
    // A step already queued stays the only one: a copy started before it
    // runs must not get a second chain of steps.
    const bool queued = BackupCopy.StepQueued;
    BackupCopy = TBackupCopy{};
    BackupCopy.StepQueued = queued;
}

void TBothEditor::QueueBackupStep()
{
    if (BackupCopy.StepQueued || !BackupCopy.Taking)
        return;
    BackupCopy.StepQueued = true;
    QTimer::singleShot(0, this, [this] {
        BackupCopy.StepQueued = false;
        if (BackupCopy.Taking)
            BackupStep();
    });
}

void TBothEditor::BackupStep()
{
    TDocumentState &d = Doc();
    // The text was replaced or changed where no warning came (a document of
    // another view taken over): the copy starts again from the top, so it
    // never mixes two texts.
    if (&d != BackupCopy.Doc || d.Revision() != BackupCopy.Revision) {
        if (BackupCopy.Doc == &d)
            d.BeforeChange = nullptr;
        else if (d.BeforeChange) {
            // The view joined a text another view is copying: that copy stands.
            ResetBackupCopy();
            return;
        }
        FlushWorkLine();
        BackupCopy.Text.clear();
        BackupCopy.Bytes = 0;
        BackupCopy.NextLine = 1;
        BackupCopy.Doc = &d;
        BackupCopy.Revision = d.Revision();
        ArmBackupWarning(d);
    }
    // Reading the lines changes nothing; the warning stays off while they are read.
    auto warning = std::exchange(d.BeforeChange, nullptr);
    const int32_t count = LineCount();
    const int32_t from = std::clamp(BackupCopy.NextLine, 1, count);
    const int64_t to = int64_t(from) + std::max(BackupStepLines, int32_t(1));
    const bool last = to > count;
    const TICB savedBlock = d.Block();
    const TSelectMode savedMode = d.BlockMode();
    d.SetBlockBegin(TLineX{LineByNumber(from), 1});
    // Up to the start of the next step's first line: joined, the pieces are the whole text.
    d.SetBlockEnd(last ? TLineX{d.LastLine(), LineLength(d.LastLine()) + 1} : TLineX{LineByNumber(int32_t(to)), 1});
    d.SetBlockMode(smNonInclusiveBlock);
    // No line is open here (opening one is a change); the reading leaves
    // the work line's state as it found it.
    const bool workLineLoaded = d.WorkLineLoaded();
    std::string piece;
    int32_t length = 0;
    const bool got = GetBlockText(piece, length);
    if (!d.OpenLine())
        d.SetWorkLineLoaded(workLineLoaded);
    if (got && length > 0) {
        piece.resize(std::min(piece.size(), std::size_t(length - 1)));
        SoftSpacesAsSaved(piece, LineMarkByte());
        BackupCopy.Bytes += piece.size();
        BackupCopy.Text.push_back(std::move(piece));
    }
    d.SetBlock(savedBlock);
    d.SetBlockMode(savedMode);
    BackupCopy.Revision = d.Revision();
    if (!last) {
        BackupCopy.NextLine = int32_t(to);
        d.BeforeChange = std::move(warning);
        QueueBackupStep();
        return;
    }
    BackupCopy.Taking = false;
    BackupTextTaken();
}

void TBothEditor::TakeBackupRest()
{
    if (BackupCopy.Doc != &Doc())
        return;
    while (BackupCopy.Taking) {
        BackupStep();
        if (BackupCopy.Taking)
            Doc().BeforeChange = nullptr;
    }
}

void TBothEditor::BackupTextTaken()
{
    std::vector<std::string> text = std::move(BackupCopy.Text);
    std::string path = std::move(BackupCopy.Path);
    const std::size_t bytes = BackupCopy.Bytes;
    ResetBackupCopy();
    // Only a short text needs a look at its letters.
    if (bytes < 100) {
        std::string whole;
        for (const std::string &piece : text)
            whole += piece;
        if (!BackupWorthWriting(whole))
            return;
    }
    // The end of the write is reported from the window's own thread.
    BackupWriter.Start(std::move(path), std::move(text), [this] {
        QMetaObject::invokeMethod(this, [this] { BackupWritten(); }, Qt::QueuedConnection);
    });
}

bool TBothEditor::BackupWritten()
{
    if (!BackupWriter.Pending() || !BackupWriter.Done())
        return true;
    if (BackupWriter.Collect())
        return true;
    // The error box runs its own event loop, whose timer ticks leave the
    // backup alone.
    WritingBackup = true;
    ErrorMessage(LanguageTexts[173] + ": " + BackupWriter.Path());
    WritingBackup = false;
    return false;
}

bool TBothEditor::FinishBackup()
{
    if (BackupCopy.Taking && BackupCopy.Doc != &Doc())
        BackupStep(); // the view joined another text: its copy starts again
    if (BackupCopy.Taking) {
        Doc().BeforeChange = nullptr;
        TakeBackupRest();
    }
    if (!BackupWriter.Pending())
        return true;
    BackupWriter.Wait();
    return BackupWritten();
}

void TBothEditor::StopBackupCopy()
{
    if (!BackupCopy.Taking)
        return;
    if (BackupCopy.Doc == &Doc())
        Doc().BeforeChange = nullptr;
    ResetBackupCopy();
}
