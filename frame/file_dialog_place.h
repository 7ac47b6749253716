// Where Qt's file dialog shows a folder. Qt reads folder names only as
// UTF-8, so it can neither enter nor list a folder whose name holds other
// bytes; such a folder is shown through a link to it whose name Qt can
// read, kept in a private temporary folder while the dialog is open.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class FileDialogPlace {
public:
    // Folder as FileNameFromBytes gives it; empty lets Qt choose.
    explicit FileDialogPlace(const QString &Folder);
    // The folder to start the dialog in.
    QString Start() const { return start_; }
    // A name the dialog gave back, under the real folder's own bytes (as
    // FileNameFromBytes keeps them) when it was chosen through the link.
    QString Chosen(const QString &Name) const;
    // The other way: a name in the real folder as the dialog reaches it.
    QString Shown(const QString &Name) const;

private:
    QString start_;
    QString folder_;
    QString link_;
    std::unique_ptr<QTemporaryDir> links_;
};
