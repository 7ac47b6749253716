// Function-key macros: the file of a key, looked for in the user's own macro
// folder and then beside the program, played as a keystroke macro.
#include "wordstar/wordstar_editor.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "wordstar/macro_files.h"

#include <QFile>


std::vector<std::string> TWordstarEditor::MacroFolders() const
{
    return FunctionKeyMacroFolders(SettingsFolder(), ProgramFolders());
}

void TWordstarEditor::RunFunctionKeyMacro(TCommandCode Code)
{
    // The file is looked for by the key's own name (a fixed prefix and a
    // number) among the folder's files, so it always lies inside the folder.
    const std::optional<FunctionKeySlot> slot = FunctionKeySlotOfCode(Code);
    if (!slot)
        return;
    for (const std::string &folder : MacroFolders()) {
        const std::string path = FindMacroFileIn(folder, *slot, Language);
        if (!path.empty() && PlayMacroFile(FileNameFromBytes(QByteArray::fromStdString(path))))
            return;
    }
}

bool TWordstarEditor::PlayMacroFile(const QString &FileName)
{
    std::string bytes;
    const std::string path = FileNameBytes(FileName).toStdString();
    const FileReadResult read = readFileUpTo(path, bytes, kMacroFileLimit);
    if (read.status != FileReadStatus::Ok) {
        // A macro file that is there but no regular file, or too large, is
        // named; a missing one lets the caller look further.
        if (read.status == FileReadStatus::Unreadable)
            ErrorMessage(FileRefusedMessage(path, read, kMacroFileLimit));
        return false;
    }
    // The document's list holds a recording in progress (or the macro that
    // is playing): a function key then plays nothing rather than wipe it.
    if (MacroRecording || MacroPlaying)
        return true;
    const MacroFile file = ParseMacroFile(bytes);
    auto &list = Doc().KeystrokeList;
    if (!list)
        list = std::make_unique<std::vector<int32_t>>();
    *list = file.keys;
    PlayMacro();
    return true;
}
