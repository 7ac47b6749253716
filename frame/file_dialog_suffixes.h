// The extension of a name chosen in a save dialog follows the filter chosen
// with it: a name typed without one gets the filter's, and choosing another
// filter gives the name proposed the new filter's extension.
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;

// Name with "." and Suffix appended when its file name holds no dot, as a
// save dialog adds its default suffix; an empty Suffix adds nothing.
QString WithDefaultSuffix(const QString &Name, const QString &Suffix);
// Name with its extension replaced by Suffix when that extension is one of
// Suffixes (in any case); a name with another extension, or none, stays.
QString WithFilterSuffix(const QString &Name, const QStringList &Suffixes, const QString &Suffix);
// Qt's dialog: each filter the user chooses (Filters[i], as the dialog
// shows them) makes Suffixes[i] the default suffix and the extension of the
// name in the dialog.
void FollowFilterSuffixes(QFileDialog &Dialog, const QStringList &Filters, const QStringList &Suffixes);
