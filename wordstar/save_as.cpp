// ^KA: the document saved under a new name and opened again under it, so
// that the new name's file type (reader, code page, wrap) applies at once.
#include "wordstar/wordstar_editor.h"

#include "frame/codepages_qt.h"
#include "frame/file_dialogs.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "wordstar/document_file_names.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Anything of that name, also a dangling link, counts as there.
bool nameTaken(const QString &name)
{
    // lstat looks at a link itself instead of following it, so a link whose target is gone still
    // succeeds and the name counts as taken.
    struct stat info;
    return ::lstat(FileNameBytes(name).constData(), &info) == 0;
}

} // namespace

// Returns true only when the file was written under the chosen name; a cancelled dialog, a "No" to
// overwriting or a failed save all return false and leave the document under its old name.
bool TWordstarEditor::SaveAs()
{
    // A document that is or was a Word document is offered the plain filters whatever its
    // profile's format says.
    const bool fromWord = IsWordDocument() || LoadedFromWord;
    SaveAsKind kind = SaveAsKind::Plain;
    if (!fromWord) {
        // Formats other than the two WordStar ones leave the kind at Plain.
        const uint8_t format = Profile().FileFormat();
        if (format == ffWordStar)
            kind = SaveAsKind::WordStar;
        else if (format == ffWordStarFormatted)
            kind = SaveAsKind::WordStarFormatted;
    }
    // The filters and the default extension depend on the kind, the unwrapped mode and the
    // language together.
    const SaveAsChoice choice = SaveAsFilters(kind, UnwrappedMode, Language);
    std::unique_ptr<tSibSaveDialog> dialog = CreateSaveDialog(this);
    dialog->Title = QString::fromUtf8(Language == 1 ? "Datei unter anderem Namen sichern"
                                                    : "Save file with a new name");
    for (const DialogFilter &filter : choice.filters)
        dialog->AddFilter(QString::fromUtf8(filter.description), QString::fromLatin1(filter.masks));
    dialog->DefaultExt = QString::fromLatin1(choice.defaultExtension);
    // The proposal starts from the current name's bytes, so names that are not valid text survive
    // the round trip through std::string.
    const std::string proposal = SaveAsProposal(FileNameBytes(FileName()).toStdString(), choice.defaultExtension,
                                                fromWord, SettingsBook.LastDirectory());
    dialog->SetFileName(FileNameFromBytes(QByteArray::fromStdString(proposal)));
    // The settings' last folder wins over the document's own folder; with neither, the dialog's
    // own start folder stays.
    const std::string lastFolder = SettingsBook.LastDirectory();
    if (!lastFolder.empty())
        dialog->InitialDir = FileNameFromBytes(QByteArray::fromStdString(lastFolder));
    else if (!FileName().isEmpty())
        dialog->InitialDir = QFileInfo(FileName()).absolutePath();
    const bool chosen = dialog->Execute();
    // Made absolute so that the existence check, the save and the reopen all use the same name.
    const QString name = chosen ? QFileInfo(dialog->FileName()).absoluteFilePath() : QString();
    // The dialog is destroyed here, before any message box or save; its name has already been
    // copied into name.
    dialog.reset();
    bool saved = false;
    if (chosen) {
        bool go = true;
        // The question is asked only for an existing name; a new name goes straight to the save.
        if (nameTaken(name)) {
            const std::string shown = fromQString(name, false);
            const std::string question =
                Language == 1 ? "Die Datei " + shown + " existiert bereits. Soll sie \xFC" "berschrieben werden?"
                              : "The file " + shown + " already exists. Do you want to overwrite this file?";
            // Any answer but Yes, such as a box closed without an answer, keeps go false, and
            // nothing is written.
            go = MessageBox(question, mtConfirmation, mbYesNo) == mrYes;
        }
        if (go)
            saved = TBothEditor::SaveAs(name);
        // Reopening follows only a save that succeeded, so a failed save keeps the old name,
        // reader and flags.
        if (saved)
            ReopenUnderSavedName(name);
    }
    // Runs on every path, cancelled or not.
    BringWindowForward();
    return saved;
}

void TWordstarEditor::ReopenUnderSavedName(const QString &Name)
{
    // Only what is safely on disk is given up for the new name.
    TWordstarEditor *master = Master();
    // The text now matches the file on disk, so the modified mark is dropped before the document
    // is opened again from it.
    master->SetModified(false);
    master->PrepareOpen();
    // The profile is chosen by the new name; formats up to ffWordStarFormatted (the two WordStar
    // values of the enum) switch the charset off.
    if (SettingsBook.Profile(ProfileOfName(Name)).FileFormat() <= ffWordStarFormatted)
        master->SetCharset(false);
    // The read-only and Word marks belonged to the old file; the new one is this program's own
    // save.
    master->SetReadOnly(false);
    master->LoadedFromWord = false;
    master->SetIsWordDocument(false);
    // Opened on the master editor, so every editor sharing the document follows the new name.
    master->OpenDocument(Name, true, false);
}
