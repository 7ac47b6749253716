// The document's file name, memory code page, status hooks and the
// automatic save by edit count.
#include "editor/editor.h"

#include "frame/files.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

void TEditor::SetFileName(const QString &Name)
{
    if (Name != FileName())
        FileNameChanged(FileName(), Name);
    Doc().FileName = Name;
}

// Window lists and task bars show the document's name and the program's.
void TEditor::FileNameChanged(const QString &, const QString &NewName)
{
    const QString shown = QString::fromUtf8(FileNameBytes(QFileInfo(NewName).fileName()));
    SetCaption(shown.isEmpty() ? ProgramTitle() : shown + QStringLiteral(" - ") + ProgramTitle());
}

QString TEditor::ProgramTitle()
{
    return QStringLiteral("Morvel");
}

void TEditor::ShowStatusText(const QString &) {}

void TEditor::PrepareOpenDialog(FileDialogRequest &) {}

void TEditor::PrepareSaveDialog(FileDialogRequest &) {}

// Code page 850 text is shown through its own conversion to Unicode, so any
// fixed-pitch font serves; the cell grid needs one.
void TEditor::SetCharset(bool Value)
{
    QFont font = CanvasFont();
    if (!Value) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSize(12);
    SetCanvasFont(font);
    Doc().Charset = Value ? 1 : 0;
}

void TEditor::SetAutoSaveInterval(int32_t N)
{
    AutoSaveInterval = N;
    AutoSaveCountdown = N;
}

// Counts one edit; with the option on and an interval set, every (N + 1)-th
// edit saves a titled document.
void TEditor::AutoSaveTick()
{
    if (!HasOption(eoAutoSave) || AutoSaveInterval <= 0)
        return;
    if (AutoSaveCountdown > 0) {
        --AutoSaveCountdown;
        return;
    }
    if (!Untitled())
        Save();
    AutoSaveCountdown = AutoSaveInterval;
}
