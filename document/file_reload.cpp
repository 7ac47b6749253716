// Reading the document's file again, and the workgroup poll of a view that
// waits for another editor to give the file free.
#include "document/general_editor.h"

#include "editor/file_reader.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/modal.h"

#include <QFile>
#include <QScopedValueRollback>

bool TGeneralEditor::ReloadFile()
{
    const QString name = FileName();
    // Read first: a file that is gone or unreadable leaves the text alone.
    {
        std::string probe;
        if (readWholeFile(FileNameBytes(name).toStdString(), probe).status != FileReadStatus::Ok) {
            if (!ReloadFailureReported)
                MessageBox(ReloadFailedText(fromQString(name, false)), mtWarning, mbOKOnly);
            return false;
        }
    }
    const TEditorPos pos = CursorPos();
    std::string saved;
    int32_t savedLength = 0;
    const bool hadText = GetAllText(saved, savedLength);
    const bool wasReadOnly = IsReadOnly();
    const bool wasReadOnlyByFile = ReadOnlyByFile;
    const bool wasWaiting = WaitingForFile;
    const bool wasWord = IsWordDocument();
    const bool wasModified = Modified();

    BeginUpdate();
    TWrapEditor::SetReadOnly(false);
    DeleteWholeText();
    const bool loaded = LoadFromFile(name);
    if (!loaded) {
        // The file went away between the two reads: the old text comes back.
        DeleteWholeText();
        if (hadText && savedLength > 1) {
            TLineX end;
            InsertStreamText(std::string_view(saved.data(), size_t(savedLength - 1)), false, end);
        }
        Doc().ClearUndoHistory();
        ReadOnlyByFile = wasReadOnlyByFile;
        WaitingForFile = wasWaiting;
        SetIsWordDocument(wasWord);
        SetReadOnly(wasReadOnly);
        SetModified(wasModified);
        if (!ReloadFailureReported)
            MessageBox(ReloadFailedText(fromQString(name, false)), mtWarning, mbOKOnly);
    } else {
        // Loading decided whether the file is still held elsewhere; the
        // background follows.
        SetReadOnly(IsReadOnly());
    }
    GotoPosition(pos);
    // ^QP goes back to where the reload kept the cursor, not to a place the
    // load or the keys before it left behind.
    JumpBackPos = pos;
    EndUpdate();
    return loaded;
}

bool TGeneralEditor::ReloadOverOwnChanges()
{
    // Reading the file again would throw away what was changed here.
    if (!Modified())
        return true;
    const QScopedValueRollback<bool> asking(AskingReload, true);
    return MessageBox(AskReloadText(), mtConfirmation, mbYesNo) == mrYes;
}

void TGeneralEditor::PollWorkgroupFile()
{
    // The question box's own event loop goes on ticking; a poll then would
    // ask again over the open question.
    if (AskingReload)
        return;
    const QString name = FileName();
    const bool attribute = HasReadOnlyAttr(name);
    if (!attribute && !ReleasedByThisView) {
        // The other editor gave the file free: read it again and take the
        // lock (loading does both). A failed reload keeps the view waiting
        // and is told once. Own changes the user keeps: the view takes the
        // file with its own text, to be saved over the other editor's.
        if (!ReloadOverOwnChanges()) {
            ReadOnlyByFile = false;
            WaitingForFile = false;
            SetReadOnly(false);
            SetReadOnlyAttr(name, true);
            UpdateStatusLine(true);
        } else if (ReloadFile()) {
            ReloadFailureReported = false;
            UpdateStatusLine(true);
        } else {
            ReloadFailureReported = true;
        }
    } else if (ReleasedByThisView && attribute && !LastAttrSeen) {
        // Another editor took the file after this view gave it free: from now
        // on this view waits like any other.
        ReleasedByThisView = false;
    } else if (attribute) {
        int64_t date = 0;
        if (FileModificationTime(FileNameBytes(name).toStdString(), date)) {
            if (FileDate && *FileDate != date && ReloadOverOwnChanges()) {
                if (ReloadFile())
                    ReloadFailureReported = false;
                else
                    ReloadFailureReported = true;
            }
            FileDate = date;
        }
    }
    LastAttrSeen = attribute;
}
