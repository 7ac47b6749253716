// The function-key macro files on disk: the folders they are kept in, the
// one look-up that finds a key's file whatever the case of its name (used by
// the macro list, the recorder and playback alike), and reading, writing and
// deleting them. Folder and file names are the file system's bytes.
#pragma once

#include "wordstar/function_key_macros.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The "f-macros" folder of the settings folder first (where new files go),
// then those beside the program; each folder once.
std::vector<std::string> FunctionKeyMacroFolders(const std::string &settingsFolder,
                                                 const std::vector<std::string> &programFolders);
// The folders of this program run: the data directory's, then the program's.
std::vector<std::string> DefaultFunctionKeyMacroFolders();

// The path of the slot's file in the folder: the exact name when it is
// there, else the first name (in sorted order) that differs only in case;
// empty when the folder holds none.
std::string FindMacroFileIn(const std::string &folder, FunctionKeySlot slot, int language);
// The same in the first folder that holds one.
std::string FindMacroFile(const std::vector<std::string> &folders, FunctionKeySlot slot, int language);

// The title of every slot that has a file (its first line), by modifier
// 1..4 and number 1..12 (indexes from 0); one scan per folder.
using MacroTitles = std::array<std::array<std::optional<std::string>, 12>, 4>;
MacroTitles ListMacroFiles(const std::vector<std::string> &folders, int language);

// The macro of a file; none when it cannot be read. A file that is there
// but refused (no regular file, larger than a macro file may be) sets
// Refused to the message that says so.
std::optional<MacroFile> ReadMacroFile(const std::string &path, std::string *Refused = nullptr);

// Writes the slot's file into the first folder: over the file the look-up
// finds there, else under the slot's own name. A folder that is missing is
// made. False when the file could not be written completely (what was on
// disk then stays).
bool SaveMacroFile(const std::vector<std::string> &folders, FunctionKeySlot slot, int language,
                   const std::string &title, const std::vector<int32_t> &keys);
// Removes the slot's file from the first folder (a file beside the program
// stays); a missing file is no error.
void DeleteMacroFile(const std::vector<std::string> &folders, FunctionKeySlot slot, int language);
