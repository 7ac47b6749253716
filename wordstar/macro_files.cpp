/*
 * Finds, lists, reads, writes and deletes function-key macro files across an ordered list of
 * "f-macros" folders. SlotFilesIn scans one folder and maps each file whose name matches a slot to
 * its path. Every lookup, listing, save and delete goes through it, so names that differ only in
 * case resolve the same way everywhere. Earlier folders win when finding or listing, while saving
 * and deleting touch only the first folder.
 */
#include "wordstar/macro_files.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "editor/safe_file_writer.h"
#include "frame/files.h"
#include "frame/helpers.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// The slot files of one folder by slot, the exact names winning over names
// that differ only in case.
std::map<std::pair<int, int>, std::string> SlotFilesIn(const std::string &folder, int language)
{
    std::vector<std::string> names;
    std::error_code error;
    // Any iterator error ends the scan quietly, so a missing or unreadable folder gives an empty
    // map.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind))
            names.push_back(it->path().filename().native());
    }
    // Sorting makes the winner among case variants independent of directory order: with "F5.TXT"
    // and "f5.txt" but no "F5.txt", "F5.TXT" sorts first in byte order and is kept.
    std::sort(names.begin(), names.end());
    std::map<std::pair<int, int>, std::string> files;
    for (const std::string &name : names) {
        const std::optional<FunctionKeySlot> slot = FunctionKeySlotOfName(name, language);
        if (!slot)
            continue;
        const std::pair<int, int> key{slot->modifier, slot->number};
        const bool exact = name == FunctionKeyFileName(*slot, language);
        // An exact name replaces whichever case variant came before it.
        if (exact || !files.count(key))
            files[key] = folder + "/" + name;
    }
    return files;
}

// The first line is all a listing needs; a title is at most 255 bytes.
std::optional<std::string> ReadMacroTitle(const std::string &path)
{
    // Opened as the macro itself is: only a regular file, and a FIFO never waited on.
    FilePieces file;
    if (file.open(path).status != FileReadStatus::Ok)
        return std::nullopt;
    std::string head(512, '\0');
    std::size_t have = 0;
    // Loops because a read may return fewer bytes than asked, and stops when it returns zero or
    // less, keeping what has arrived.
    for (long n = 0; have < head.size() && (n = file.read(head.data() + have, head.size() - have)) > 0;)
        have += std::size_t(n);
    head.resize(have);
    // A first line longer than 512 bytes is cut by the read, then to 255 here.
    std::string title = ParseMacroFile(head).title;
    if (title.size() > 255)
        title.resize(255);
    return title;
}

} // namespace

// Example: a settings folder "/d" and program folders {"/p", "/d"} give {"/d/f-macros",
// "/p/f-macros"}. Empty bases and repeats are dropped, and first-seen order is kept.
std::vector<std::string> FunctionKeyMacroFolders(const std::string &settingsFolder,
                                                 const std::vector<std::string> &programFolders)
{
    std::vector<std::string> folders;
    const auto add = [&folders](const std::string &base) {
        if (base.empty())
            return;
        const std::string folder = StripTrailingSlash(base) + "/f-macros";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    add(settingsFolder);
    for (const std::string &folder : programFolders)
        add(folder);
    return folders;
}

std::vector<std::string> DefaultFunctionKeyMacroFolders()
{
    // The data folder goes in twice, and the second copy is dropped, so the list is the data
    // folder, then the program folder.
    const std::string data = GetDataDirectory();
    return FunctionKeyMacroFolders(data, {ProgramFolder(), data});
}

std::string FindMacroFileIn(const std::string &folder, FunctionKeySlot slot, int language)
{
    // Rescans the folder on every call.
    const auto files = SlotFilesIn(folder, language);
    const auto it = files.find({slot.modifier, slot.number});
    return it == files.end() ? std::string() : it->second;
}

std::string FindMacroFile(const std::vector<std::string> &folders, FunctionKeySlot slot, int language)
{
    for (const std::string &folder : folders)
        if (std::string path = FindMacroFileIn(folder, slot, language); !path.empty())
            return path;
    return std::string();
}

MacroTitles ListMacroFiles(const std::vector<std::string> &folders, int language)
{
    MacroTitles titles;
    // The later folders first, so that the first folder's files win.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        for (const auto &[key, path] : SlotFilesIn(*folder, language))
            if (std::optional<std::string> title = ReadMacroTitle(path))
                titles[std::size_t(key.first - 1)][std::size_t(key.second - 1)] = std::move(*title);
    return titles;
}

std::optional<MacroFile> ReadMacroFile(const std::string &path, std::string *Refused)
{
    std::string bytes;
    const FileReadResult read = readFileUpTo(path, bytes, kMacroFileLimit);
    // Only an unreadable file fills Refused, which may be null; every other failure returns none
    // without a message.
    if (read.status != FileReadStatus::Ok) {
        if (read.status == FileReadStatus::Unreadable && Refused)
            *Refused = FileRefusedMessage(path, read, kMacroFileLimit);
        return std::nullopt;
    }
    return ParseMacroFile(bytes);
}

bool SaveMacroFile(const std::vector<std::string> &folders, FunctionKeySlot slot, int language,
                   const std::string &title, const std::vector<int32_t> &keys)
{
    if (folders.empty())
        return false;
    const std::string &folder = folders.front();
    // Reuses an existing case-variant name in the first folder, so saving replaces it instead of
    // adding a second file for the same slot.
    std::string path = FindMacroFileIn(folder, slot, language);
    if (path.empty())
        path = folder + "/" + FunctionKeyFileName(slot, language);
    const std::string bytes = FormatMacroFile(title, keys);
    // If the first write fails, the folder is created (errors ignored) and the write is tried once
    // more.
    if (writeFileSafely(path, bytes).ok)
        return true;
    std::error_code error;
    fs::create_directories(folder, error);
    return writeFileSafely(path, bytes).ok;
}

void DeleteMacroFile(const std::vector<std::string> &folders, FunctionKeySlot slot, int language)
{
    if (folders.empty())
        return;
    // Only the first folder is touched: a file for the slot in a later folder remains and is then
    // what FindMacroFile returns.
    const std::string path = FindMacroFileIn(folders.front(), slot, language);
    std::error_code error;
    if (!path.empty())
        fs::remove(path, error);
}
