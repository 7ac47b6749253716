// Loading, saving, reloading and closing with the workgroup lock, and the
// read-only background.
#include "document/general_editor.h"

#include "editor/editor_texts.h"

#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/modal.h"

#include <cstring>

namespace {

// Names reach the file and lock functions as the bytes FileNameBytes gives.
std::string localName(const QString &name)
{
    return FileNameBytes(name).toStdString();
}

// File names in messages are in the text's code page (1252).
std::string nameForMessage(const QString &name)
{
    return fromQString(name, false);
}

// Compares absolute names, so a relative and an absolute spelling of one file count as the same.
bool sameFile(const QString &a, const QString &b)
{
    return AbsoluteFileName(a) == AbsoluteFileName(b);
}

} // namespace

// At this level workgroup mode is off, and every lock step in loading, saving, closing and
// releasing is skipped.
bool TGeneralEditor::IsWorkgroupMode() { return false; }

void TGeneralEditor::DocumentReset() {}

void TGeneralEditor::SetLineEndFormat(tFileReturnType Format) { GeneralDoc().FileReturnType = Format; }

TGeneralEditor::tFileReturnType TGeneralEditor::LineEndFormat() const { return GeneralDoc().FileReturnType; }

bool TGeneralEditor::IsWordDocument() const { return GeneralDoc().WordDocument; }

void TGeneralEditor::SetIsWordDocument(bool Value) { GeneralDoc().WordDocument = Value; }

bool TGeneralEditor::HasReadOnlyAttr(const QString &Name) { return ::HasReadOnlyAttr(localName(Name)); }

// With On, the answer is true when this document's lock is already on Name or is taken now;
// otherwise the user is told and the answer is false. Without On, the answer is false when no lock
// of this document is on Name, and otherwise it is the result of Unlock.
bool TGeneralEditor::SetReadOnlyAttr(const QString &Name, bool On)
{
    TWorkgroupLock &lock = GeneralDoc().WorkgroupLock;
    if (On) {
        if (lock.IsLockOn(localName(Name)))
            return true;
        if (lock.Lock(localName(Name)))
            return true;
        ReportLockFailure(Name, lock.Error);
        return false;
    }
    // Only a lock this document took is given free: another editor's stays.
    if (!lock.IsLockOn(localName(Name)))
        return false;
    return lock.Unlock();
}

void TGeneralEditor::ReportLockFailure(const QString &Name, int Error)
{
    // An error of 0 leaves the parenthesised reason out; any other value adds its strerror text.
    MessageBox(LockFailedText(nameForMessage(Name), Error ? std::strerror(Error) : std::string()), mtWarning,
               mbOKOnly);
}

std::string TGeneralEditor::WriteProtectedText() { return "The file is write-protected !"; }

std::string TGeneralEditor::DocReadOnlyText() { return "This editor can only read and not write MS DOC files."; }

std::string TGeneralEditor::LockFailedText(const std::string &FileName, const std::string &Reason)
{
    return "The file could not be locked for the workgroup: " + FileName + (Reason.empty() ? "" : " (" + Reason + ")")
           + ". Other editors are not kept from changing it.";
}

std::string TGeneralEditor::ReloadFailedText(const std::string &FileName)
{
    return "The file could not be read again: " + FileName + ". The text stays as it was.";
}

std::string TGeneralEditor::ReplacedCharactersText(std::size_t Count)
{
    const std::string n = std::to_string(Count);
    // Count 1 gives "1 character ... was replaced"; 3 gives "3 characters ... were replaced".
    return Count == 1 ? n + " character of this Word document has no form in code page 1252 and was replaced by \"?\"."
                      : n + " characters of this Word document have no form in code page 1252 and were replaced by "
                            "\"?\".";
}

std::string TGeneralEditor::NoOemFormText(std::size_t Count)
{
    return CodePageLossMessage(CodePageLoss{Count, false}, true);
}

void TGeneralEditor::SetReadOnly(bool Value)
{
    TWrapEditor::SetReadOnly(Value);
    // Every view of the document shows that it cannot be changed.
    Doc().TellViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::ReadOnly);
    // With an empty view list the colour is set here directly; otherwise the colour follows from
    // the SettingChanged notice.
    if (ViewList().empty())
        SetPaletteColor(1, Value ? ReadOnlyBackground : NormalBackground);
}

void TGeneralEditor::SettingChanged(TDocumentSetting What)
{
    TWrapEditor::SettingChanged(What);
    if (What == TDocumentSetting::ReadOnly)
        SetPaletteColor(1, Doc().ReadOnly ? ReadOnlyBackground : NormalBackground);
}

bool TGeneralEditor::LoadFromFile(const QString &FileName)
{
    // The Word flag and counter are cleared before the base load, so the values read after it
    // belong to this load alone.
    DocumentReset();
    LoadedFromWord = false;
    WordCharactersReplaced = 0;
    if (!TWrapEditor::LoadFromFile(FileName))
        return false;
    FileDate.reset();
    ReleasedByThisView = false;
    const QString name = this->FileName();
    const bool attribute = HasReadOnlyAttr(name);
    // A Word document and a file with the read-only attribute both open read-only; only the
    // attribute makes the view wait.
    ReadOnlyByFile = attribute || LoadedFromWord;
    SetIsWordDocument(LoadedFromWord);
    // A Word document is read-only for good; only a lock is waited for.
    WaitingForFile = attribute && !LoadedFromWord;
    if (ReadOnlyByFile) {
        // The current colour is kept as the normal one unless it already is the read-only colour,
        // so a second load does not save the read-only colour as normal.
        if (GetPaletteColor(1) != ReadOnlyBackground)
            NormalBackground = GetPaletteColor(1);
        SetReadOnly(true);
    } else if (IsWorkgroupMode()) {
        // In workgroup mode a writable file is locked as soon as it is loaded.
        SetReadOnlyAttr(name, true);
    }
    // The starting point for the poll's comparison of the attribute seen last.
    LastAttrSeen = IsReadOnly();
    SetLineEndFormat(fr_PC);
    FileDate.reset();
    ResetIdleCounter(icLoadSave);
    ColorLocateEdit();
    // The text shows "?" for them, and a copy saved from it keeps the "?":
    // the user learns that letters were lost before working with it.
    if (LoadedFromWord && WordCharactersReplaced > 0)
        MessageBox(ReplacedCharactersText(WordCharactersReplaced), mtWarning, mbOKOnly);
    return true;
}

bool TGeneralEditor::Save()
{
    const bool wasModified = Modified();
    const bool saved = TWrapEditor::Save();
    // A failed save puts the modified flag back as it was, and the file date is dropped either
    // way.
    if (!saved)
        SetModified(wasModified);
    FileDate.reset();
    ResetIdleCounter(icLoadSave);
    return saved;
}

bool TGeneralEditor::SaveToFile(const QString &FileName)
{
    // Only a write over the document's own file is refused while read-only; saving under another
    // name goes ahead.
    if (IsReadOnly() && sameFile(FileName, this->FileName())) {
        MessageBox(IsWordDocument() ? DocReadOnlyText() : WriteProtectedText(), mtError, mbOKOnly);
        return false;
    }
    TWorkgroupLock &lock = GeneralDoc().WorkgroupLock;
    // The lock check is on the target name, so the lock is lifted for the write and taken again
    // afterwards, whatever the outcome of the save.
    if (IsWorkgroupMode() && !ReadOnlyByFile && lock.IsLockOn(localName(FileName))) {
        // The view's own lock: open it for the write and take it again.
        lock.Unlock();
        const bool saved = TWrapEditor::SaveToFile(FileName);
        SetReadOnlyAttr(FileName, true);
        return saved;
    }
    return TWrapEditor::SaveToFile(FileName);
}

bool TGeneralEditor::SaveAs(const QString &Name)
{
    const QString oldName = FileName();
    bool gaveLockFree = false;
    // The lock on the old name is given free before saving. The new file is written as plain text,
    // not as a Word document.
    if (IsWorkgroupMode() && !ReadOnlyByFile)
        gaveLockFree = SetReadOnlyAttr(oldName, false);
    const bool wasWord = IsWordDocument();
    SetIsWordDocument(false);
    const bool saved = SaveToFile(Name);
    if (saved) {
        ResetFileState();
        return true;
    }
    // On failure the old lock comes back only if it was given free here, and the Word flag is
    // restored.
    if (gaveLockFree)
        SetReadOnlyAttr(oldName, true);
    SetIsWordDocument(wasWord);
    return false;
}

void TGeneralEditor::ResetFileState()
{
    // After a save under a new name the view is writable and no longer waits, like a freshly named
    // file.
    DocumentReset();
    SetLineEndFormat(fr_PC);
    ResetIdleCounter(icLoadSave);
    FileDate.reset();
    ReleasedByThisView = false;
    WaitingForFile = false;
    SetReadOnly(false);
    ReadOnlyByFile = false;
    SetIsWordDocument(false);
}

bool TGeneralEditor::CanCloseDocument()
{
    if (!TWrapEditor::CanCloseDocument())
        return false;
    // The lock belongs to the document: it goes when its last view closes.
    if (IsWorkgroupMode() && !ReadOnlyByFile && ViewList().size() <= 1)
        SetReadOnlyAttr(FileName(), false);
    return true;
}

void TGeneralEditor::ReleaseFile()
{
    if (!IsWorkgroupMode() || IsReadOnly())
        return;
    // Changes that cannot be saved are not given away to the next reload.
    if (Modified() && !Save())
        return;
    SetReadOnly(true);
    SetReadOnlyAttr(FileName(), false);
    UpdateStatusLine(true);
    ReleasedByThisView = true;
    ReadOnlyByFile = true;
    WaitingForFile = true;
}
