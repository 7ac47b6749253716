// The dictionary file on disk: found in the data folder when its name has no
// folder, read whole and handed to the byte reader.
#include "document/dictionary.h"

#include "editor/file_reader.h"
#include "frame/helpers.h"

bool LoadDictionary(TDictionaryTable &Table, const std::string &FileName, const TDictionaryProgress &Progress)
{
    Table.Clear();
    if (FileName.empty())
        return false;
    // The reader refuses what is no regular file: a folder named in the
    // settings, or a FIFO that would wait for a writer.
    std::string bytes;
    if (readWholeFile(ExpandToDataDir(FileName), bytes).status != FileReadStatus::Ok)
        return false;
    ReadDictionary(Table, bytes, Progress);
    return true;
}
