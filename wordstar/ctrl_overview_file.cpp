// ^OA: the Ctrl command overview written as a file. The program's own folder
// is not writable on an installed system, so the file goes to the settings
// folder, and the message names it with its folder.
#include "wordstar/wordstar_editor.h"

#include "editor/safe_file_writer.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "wordstar/ctrl_commands.h"

#include <QFile>

#include <filesystem>

void TWordstarEditor::SaveCtrlCommandsToFile()
{
    const bool wordStar = SettingsBook.FormatterPath() != "NO";
    const std::string folder = StripTrailingSlash(SettingsFolder());
    const std::string path = folder + "/" + std::string(CtrlOverviewFileName(wordStar));
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!writeFileSafely(path, CtrlOverviewFileBytes(wordStar, Language)).ok) {
        MessageBox(Lang("Datei konnte nicht geschrieben werden", "file write error"), mtError, mbOKOnly);
        return;
    }
    const std::string name = fromQString(QFile::decodeName(QByteArray::fromStdString(path)), false);
    MessageBox(Lang("Strng-Befehle \xDC" "bersicht wurde gespeichert in Datei ", "Ctrl Command overview written to ") +
                   name,
               mtInformation, mbOKOnly);
}
