// The dictionary file on disk: found in the data folder when its name has no
// folder, read whole and handed to the byte reader.
#include "document/dictionary.h"

#include "frame/helpers.h"

#include <fstream>
#include <iterator>

bool LoadDictionary(TDictionaryTable &Table, const std::string &FileName, const TDictionaryProgress &Progress)
{
    Table.Clear();
    if (FileName.empty())
        return false;
    std::ifstream file(ExpandToDataDir(FileName), std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return false;
    ReadDictionary(Table, bytes, Progress);
    return true;
}
