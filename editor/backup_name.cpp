#include "editor/backup_name.h"

QString BackupFileName(const QString &fileName, bool appendBak)
{
    if (appendBak)
        return fileName + QStringLiteral(".BAK");
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype nameStart = slash + 1;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Dots in the folder part, and the dot that starts a hidden file's name, are no extension.
    if (dot <= nameStart)
        return fileName + QStringLiteral(".BAK");
    return fileName.left(dot) + QStringLiteral(".BAK");
}
