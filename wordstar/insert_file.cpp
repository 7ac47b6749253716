// ^KR: a text file read in at the cursor, chosen in the open dialog of the
// document types.
#include "wordstar/wordstar_editor.h"

#include "frame/codepages_qt.h"
#include "frame/language_texts.h"

#include <QFileInfo>

void TWordstarEditor::ReadFileIntoText()
{
    QString name;
    const QString title = QString::fromUtf8(Language == 1 ? "Textdatei einf\xC3\xBCgen" : "insert text file");
    if (!ExecuteOpenDialog(name, title))
        return;
    // The in-line file name of a macro offers it next time.
    BlockFileName = name;
    const QFileInfo file(name);
    if (file.exists() && file.isFile()) {
        InsertFile(name);
        return;
    }
    std::string text = LanguageTexts[172];
    const std::size_t at = text.find("%s");
    const std::string shown = fromQString(file.fileName(), false);
    if (at != std::string::npos)
        text.replace(at, 2, shown);
    ErrorMessage(text + ".");
}
