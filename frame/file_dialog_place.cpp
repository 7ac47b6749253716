/*
 * Chooses where Qt's file dialog starts and translates names between a real folder and a symlink
 * to it. The constructor starts from the nearest folder Qt can read. Only for an existing folder
 * whose name is not valid UTF-8 does it make a private temporary folder holding a link to it.
 * Shown and Chosen then swap the folder prefix for the link prefix and back. The temporary folder
 * lives exactly as long as this object.
 */
#include "frame/file_dialog_place.h"

#include "frame/files.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

FileDialogPlace::FileDialogPlace(const QString &Folder)
{
    const QString folder = Folder.isEmpty() ? Folder : QDir::cleanPath(Folder);
    start_ = FileDialogFolder(folder);
    const QByteArray bytes = FileNameBytes(folder);
    struct stat info;
    // Without a link, start_ stays whatever FileDialogFolder gave, and Shown and Chosen return
    // names unchanged.
    if (folder.isEmpty() || start_.toUtf8() == bytes || ::stat(bytes.constData(), &info) != 0
        || !S_ISDIR(info.st_mode))
        return;
    auto links = std::make_unique<QTemporaryDir>();
    if (!links->isValid())
        return;
    // The link bears the folder's own name as far as it reads (the bytes Qt
    // cannot read shown as replacement characters), so the user sees where
    // the dialog is.
    const qsizetype slash = bytes.lastIndexOf('/');
    QString name = QFile::decodeName(bytes.mid(slash + 1));
    if (name.isEmpty() || name == "." || name == "..")
        name = "folder";
    const QString link = links->path() + '/' + name;
    // When symlink fails, the local QTemporaryDir is destroyed on return and the object acts as if
    // no link had been made.
    if (::symlink(bytes.constData(), QFile::encodeName(link).constData()) != 0)
        return;
    folder_ = folder;
    link_ = link;
    start_ = link;
    links_ = std::move(links);
}

QString FileDialogPlace::Shown(const QString &Name) const
{
    if (link_.isEmpty())
        return Name;
    if (Name == folder_)
        return link_;
    // Checking for folder_ plus '/' keeps "/a/bc" from matching the folder "/a/b".
    if (Name.startsWith(folder_ + '/'))
        return link_ + Name.mid(folder_.size());
    return Name;
}

QString FileDialogPlace::Chosen(const QString &Name) const
{
    if (link_.isEmpty())
        return Name;
    if (Name == link_)
        return folder_;
    if (Name.startsWith(link_ + '/'))
        return folder_ + Name.mid(link_.size());
    return Name;
}
