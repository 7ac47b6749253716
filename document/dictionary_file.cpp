// The dictionary file on disk: found in the data folder when its name has no
// folder, read whole and handed to the byte reader.
#include "document/dictionary.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "frame/helpers.h"

bool LoadDictionary(TDictionaryTable &Table, const std::string &FileName, const TDictionaryProgress &Progress,
                    std::string *Refused)
{
    Table.Clear();
    if (FileName.empty())
        return false;
    // The reader refuses what is no regular file: a folder named in the
    // settings, a FIFO that would wait for a writer, a link to a device.
    std::string bytes;
    const std::string path = ExpandToDataDir(FileName);
    const FileReadResult read = readFileUpTo(path, bytes, kDictionaryFileLimit);
    if (read.status != FileReadStatus::Ok) {
        if (read.status == FileReadStatus::Unreadable && Refused)
            *Refused = FileRefusedMessage(path, read, kDictionaryFileLimit);
        return false;
    }
    ReadDictionary(Table, bytes, Progress);
    return true;
}
