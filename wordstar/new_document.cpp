// A new document named "NEWTEXT"n (German "NEUTEXT"n) after the profile it
// is made for.
#include "wordstar/wordstar_editor.h"

#include "frame/files.h"
#include "frame/language_texts.h"
#include "wordstar/document_file_names.h"

#include <QDir>
#include <QFile>

#include <filesystem>

void TWordstarEditor::NewDocument(uint8_t ProfileNo)
{
    const FirstExtension type = NewDocumentExtension(SettingsBook, ProfileNo);
    // The user's last folder stays as it is: it is a setting of its own. A
    // folder that is gone gives way to the working folder.
    std::string folder = SettingsBook.LastDirectory();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(std::filesystem::path(folder), error))
        folder = FileNameBytes(QDir::currentPath()).toStdString();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const std::string name = NewDocumentName(folder, Language, type.extension, [](const std::string &candidate) {
        std::error_code failed;
        return std::filesystem::exists(std::filesystem::path(candidate), failed);
    });
    OpenDocument(FileNameFromBytes(QByteArray::fromStdString(name)), false, type.ownTxt);
}
