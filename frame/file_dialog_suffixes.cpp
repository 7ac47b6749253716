/*
 * Keeps a save dialog's file extension in step with its chosen filter. Two pure string functions
 * do the renaming, and a handler on Qt's filterSelected signal applies them to a live dialog.
 */
#include "frame/file_dialog_suffixes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString WithDefaultSuffix(const QString &Name, const QString &Suffix)
{
    // A dot anywhere in the file-name part counts as an extension, so "notes.v2" gets nothing
    // added. Dots in folder names do not count.
    if (Suffix.isEmpty() || Name.isEmpty() || QFileInfo(Name).fileName().contains('.'))
        return Name;
    return Name + '.' + Suffix;
}

QString WithFilterSuffix(const QString &Name, const QStringList &Suffixes, const QString &Suffix)
{
    const QString current = QFileInfo(Name).suffix();
    if (current.isEmpty() || !Suffixes.contains(current, Qt::CaseInsensitive))
        return Name;
    // The dot is kept and only what follows it is swapped. For example, "a.TXT" with Suffixes
    // {txt, md} and Suffix md gives "a.md".
    return Name.left(Name.size() - current.size()) + Suffix;
}

void FollowFilterSuffixes(QFileDialog &Dialog, const QStringList &Filters, const QStringList &Suffixes)
{
    // Filters and Suffixes are copied into the handler, and the dialog is its context object, so
    // the connection ends with the dialog.
    QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog, [&Dialog, Filters, Suffixes](const QString &filter) {
        const qsizetype chosen = Filters.indexOf(filter);
        if (chosen < 0 || chosen >= Suffixes.size())
            return;
        const QString &suffix = Suffixes[chosen];
        Dialog.setDefaultSuffix(suffix);
        // The name typed or proposed, with the new default suffix when it
        // has no extension of its own.
        const QString name = Dialog.selectedFiles().value(0);
        if (name.isEmpty() || QFileInfo(name).isDir())
            return;
        const QString renamed = WithFilterSuffix(name, Suffixes, suffix);
        if (renamed == name)
            return;
        const QFileInfo info(renamed);
        // When the renamed file lies in the folder the dialog shows, only its file name is passed.
        // Otherwise the full path is passed.
        Dialog.selectFile(info.absolutePath() == Dialog.directory().absolutePath() ? info.fileName() : renamed);
    });
}
