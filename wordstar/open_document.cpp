// Opening a document: the profile of its type applied before the text is
// read, the open dialog with one filter per profile, ^KO, the open dialog of
// the start, and emptying the document before another one comes in.
#include "wordstar/wordstar_editor.h"

#include "frame/codepages_qt.h"
#include "frame/file_dialogs.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "wordstar/document_file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QUtf8StringView>

namespace {

// Descriptions in the settings are UTF-8 as written by the program; older
// records may hold the Windows code page.
QString settingsText(const std::string &text)
{
    if (QUtf8StringView(text).isValidUtf8())
        return QString::fromUtf8(text);
    return toQString(text, false);
}

} // namespace

void TWordstarEditor::LoadIntoEditor(const QString &Name, bool ForceOwnTxt)
{
    StartState.SoftSpace = '~';
    StartState.PrinterControl = '^';
    ApplyProfile(Name, ForceOwnTxt, true);
    SelectProfileFont();
    ApplyProfileGeometry();
}

void TWordstarEditor::OpenDocument(const QString &Name, bool Load, bool ForceOwnTxt)
{
    LoadIntoEditor(Name, ForceOwnTxt);
    SaveSettings(true);
    if (Load) {
        const bool loaded = LoadFromFile(Name);
        // The text is not that of the name the document still carries: the
        // next save must ask where it goes, not write over that file.
        if (!loaded && LastFileRead.status == FileReadStatus::Unreadable)
            SetUntitled(true);
    } else {
        SetFileName(QFileInfo(Name).absoluteFilePath());
        if (SettingsBook.Extensions(ProfileIndex()).find("T&V") != std::string::npos) {
            InsertLineAt(1, ".WIN");
            GotoPosition(TEditorPos{2, 1});
        }
        ResetFileState();
        Doc().ClearUndoHistory();
        // Nothing of that name has been written by this document: saving
        // asks for the name (and about a file that has it already).
        SetUntitled(true);
        SetModified(false);
        MarkSavePoint();
        RedrawAllRows();
    }
    // Items come and go with the profile and the document's kind.
    if (!RebuildMenusIfShapeChanged())
        UpdateStatusLine(true);
}

bool TWordstarEditor::ExecuteOpenDialog(QString &Name, const QString &Title)
{
    const OpenDialogFilters filters = BuildOpenDialogFilters(SettingsBook, Language);
    std::unique_ptr<tSibOpenDialog> dialog = CreateOpenDialog(this);
    dialog->Title = Title;
    for (const DialogFilter &filter : filters.filters)
        dialog->AddFilter(settingsText(filter.description), QString::fromLatin1(filter.masks));
    dialog->FilterIndex = filters.preselected + 1;
    const std::string folder = SettingsBook.LastDirectory();
    if (!folder.empty())
        dialog->InitialDir = FileNameFromBytes(QByteArray::fromStdString(folder));
    const bool chosen = dialog->Execute();
    if (chosen)
        Name = dialog->FileName();
    dialog.reset();
    BringWindowForward();
    return chosen;
}

void TWordstarEditor::OpenWithDialog()
{
    QString name;
    const QString title = QString::fromUtf8(Language == 1 ? "Textdatei \xC3\xB6" "ffnen" : "open text file");
    if (!ExecuteOpenDialog(name, title))
        return;
    if (!AskSaveAndPrepare())
        return;
    Master()->OpenDocument(name, true, false);
}

void TWordstarEditor::OpenAtStartup()
{
    QString name;
    const QString title = QString::fromUtf8(Language == 1 ? "Textdatei \xC3\xB6" "ffnen" : "open text file");
    const bool chosen = ExecuteOpenDialog(name, title);
    PrepareOpen();
    if (chosen)
        Master()->OpenDocument(name, true, false);
    else
        Master()->NewDocument(0);
    BringWindowForward();
}

bool TWordstarEditor::AskSaveAndPrepare()
{
    if (!CanCloseDocument())
        return false;
    PrepareOpen();
    return true;
}

void TWordstarEditor::PrepareOpen()
{
    SetReadOnly(false);
    BeginUpdate();
    // The whole text goes, whatever block mode the user works in.
    const TSelectMode mode = BlockMode();
    if (mode != smNonInclusiveBlock)
        SetBlockMode(smNonInclusiveBlock);
    SelectAll();
    DeleteMarkedBlock();
    UnmarkBlock();
    if (mode != smNonInclusiveBlock)
        SetBlockMode(mode);
    GotoPosition(TEditorPos{1, 1});
    Doc().ClearUndoHistory();
    EndUpdate();
}
