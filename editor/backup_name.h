// The name under which saving keeps the previous version of a file.
#pragma once

#include <QString>

// With `appendBak` the whole name gets ".BAK" appended (notes.txt.BAK);
// otherwise the name's last extension is replaced (notes.txt -> notes.BAK,
// a.b.txt -> a.b.BAK, README -> README.BAK), in the same folder. A leading dot
// marks a hidden file, not an extension: .profile -> .profile.BAK.
QString BackupFileName(const QString &fileName, bool appendBak);
