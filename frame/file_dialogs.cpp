/*
 * Runs the editor's open and save dialogs through the modal driver. Execute turns the
 * pipe-separated filter string and the 1-based index into a FileDialogRequest and hands it to
 * modalDriver(). An accepted name and filter are written back into the object. A cancelled dialog,
 * or a name refused for its length, leaves the object unchanged.
 */
#include "frame/file_dialogs.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/modal.h"

QString tSibOpenDialog::GetFileName() const
{
    return fileName_;
}

void tSibOpenDialog::SetFileName(const QString &name)
{
    fileName_ = name;
}

void tSibOpenDialog::AddFilter(const QString &description, const QString &mask)
{
    // The separator goes in only between pairs, so the filter never starts with '|'.
    if (!Filter.isEmpty())
        Filter += '|';
    Filter += description + '|' + mask;
}

QStringList QtNameFilters(const QString &filter)
{
    QStringList result;
    const QStringList parts = filter.split('|');
    // Parts are read two at a time, so a trailing description without a mask is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks;
        for (QString mask : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            mask = mask.trimmed();
            masks << (mask == "*.*" ? QStringLiteral("*") : mask);
        }
        result << parts[i] + " (" + masks.join(' ') + ")";
    }
    return result;
}

bool FileNameLengthAccepted(const QString &name)
{
    // Length is counted in code points through toUcs4, so a character outside the BMP counts once,
    // not twice.
    if (name.toUcs4().size() <= kMaxFileNameLength)
        return true;
    // Any Language value other than 1 gets the English text.
    const QString text = Language == 1
        ? QStringLiteral("Der Dateiname ist zu lang (mehr als %1 Zeichen):\n%2")
        : QStringLiteral("The file name is too long (more than %1 characters):\n%2");
    MessageBox(fromQString(text.arg(kMaxFileNameLength).arg(name), false), mtError, mbOKOnly);
    return false;
}

bool tSibOpenDialog::Execute()
{
    FileDialogRequest request;
    request.save = IsSave();
    request.title = Title;
    request.directory = InitialDir;
    request.fileName = fileName_;
    request.filters = QtNameFilters(Filter);
    // The driver counts filters from 0, and a FilterIndex of 0 or less becomes the first filter.
    // One is added back when the answer is stored.
    request.filterIndex = std::max(0, FilterIndex - 1);
    request.defaultSuffix = DefaultExt;
    request.confirmOverwrite = false;
    const FileDialogAnswer answer = modalDriver().fileDialog(request);
    // An empty name means cancelled: fileName_ and FilterIndex keep their values.
    if (answer.fileName.isEmpty())
        return false;
    if (!FileNameLengthAccepted(answer.fileName))
        return false;
    fileName_ = answer.fileName;
    FilterIndex = answer.filterIndex + 1;
    return true;
}

std::unique_ptr<tSibOpenDialog> CreateOpenDialog(QObject *)
{
    return std::make_unique<tSibOpenDialog>();
}

std::unique_ptr<tSibSaveDialog> CreateSaveDialog(QObject *)
{
    return std::make_unique<tSibSaveDialog>();
}
