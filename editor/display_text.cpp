// Document text at Qt's edge: dialogs and search fields get the 8-bit text of
// the document's code page as a QString and give it back the same way.
#include "editor/editor.h"

#include "frame/codepages_qt.h"

QString TEditor::ToDisplayText(std::string_view Text) const
{
    return toQString(Text, Charset() == 0);
}

std::string TEditor::FromDisplayText(const QString &Text) const
{
    return fromQString(Text, Charset() == 0, Unmappable::Drop);
}
