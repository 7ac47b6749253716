// The help list of the program run, read from the formatter's folder once.
#include "wordstar/dot_help.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "frame/helpers.h"

namespace {

DotHelpList LoadedHelp;
bool HelpLoaded = false;

} // namespace

const DotHelpList &DotCommandHelp(const std::string &FormatterPath, int Language, std::string *Refused)
{
    if (HelpLoaded || FormatterPath.empty() || FormatterPath == "NO")
        return LoadedHelp;
    HelpLoaded = true;
    if (FormatterPath.find('/') == std::string::npos)
        return LoadedHelp;
    const std::string name =
        PathDirectory(FormatterPath) + (Language == 1 ? "/dothelpg.txt" : "/dothelpe.txt");
    // Only a regular file of help-file size: a FIFO would hold the window at
    // the first hover, a link to a device would fill the memory.
    std::string bytes;
    const FileReadResult read = readFileUpTo(name, bytes, kHelpFileLimit);
    if (read.status == FileReadStatus::Ok)
        LoadedHelp = ParseDotHelp(bytes);
    else if (read.status == FileReadStatus::Unreadable && Refused)
        *Refused = FileRefusedMessage(name, read, kHelpFileLimit);
    return LoadedHelp;
}

void ResetDotCommandHelp()
{
    LoadedHelp.clear();
    HelpLoaded = false;
}
