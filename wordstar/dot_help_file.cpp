// The help list of the program run, read from the formatter's folder once.
#include "wordstar/dot_help.h"

#include "frame/helpers.h"

#include <QFile>

namespace {

DotHelpList LoadedHelp;
bool HelpLoaded = false;

} // namespace

const DotHelpList &DotCommandHelp(const std::string &FormatterPath, int Language)
{
    if (HelpLoaded || FormatterPath.empty() || FormatterPath == "NO")
        return LoadedHelp;
    HelpLoaded = true;
    if (FormatterPath.find('/') == std::string::npos)
        return LoadedHelp;
    const std::string name =
        PathDirectory(FormatterPath) + (Language == 1 ? "/dothelpg.txt" : "/dothelpe.txt");
    QFile file(QFile::decodeName(QByteArray::fromStdString(name)));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        LoadedHelp = ParseDotHelp(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
    return LoadedHelp;
}

void ResetDotCommandHelp()
{
    LoadedHelp.clear();
    HelpLoaded = false;
}
