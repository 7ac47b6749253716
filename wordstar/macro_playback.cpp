// Function-key macros: the file of a key, looked for in the user's own macro
// folder and then beside the program, played as a keystroke macro.
#include "wordstar/wordstar_editor.h"

#include "editor/file_reader.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "wordstar/function_key_macros.h"

#include <QFile>

#include <algorithm>

std::vector<std::string> TWordstarEditor::MacroFolders() const
{
    std::vector<std::string> folders;
    const auto add = [&folders](const std::string &base) {
        if (base.empty())
            return;
        const std::string folder = StripTrailingSlash(base) + "/f-macros";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    add(SettingsFolder());
    for (const std::string &folder : ProgramFolders())
        add(folder);
    return folders;
}

void TWordstarEditor::RunFunctionKeyMacro(TCommandCode Code)
{
    // The name comes from the key alone (a fixed prefix and a number), so
    // it always names a file inside the macro folder.
    const std::optional<std::string> name = FunctionKeyMacroName(Code, Language);
    if (!name)
        return;
    for (const std::string &folder : MacroFolders()) {
        const QString path = FileNameFromBytes(QByteArray::fromStdString(folder + "/" + *name));
        if (PlayMacroFile(path))
            return;
    }
}

bool TWordstarEditor::PlayMacroFile(const QString &FileName)
{
    std::string bytes;
    if (readWholeFile(FileNameBytes(FileName).toStdString(), bytes).status != FileReadStatus::Ok)
        return false;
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
