// What this layer does for the hooks that later layers fill: the status
// line and the popup menu. Each does what an editor without those layers
// should do, which mostly is nothing.
#include "document/general_editor.h"

#include "frame/colors.h"

#include <QLineEdit>

void TGeneralEditor::ShowPopupMenu(const QPoint &ScreenPoint)
{
    // Not exec(): a click may rebuild the menus, and a menu must not be freed
    // while its own event loop runs.
    if (PopupMenu)
        PopupMenu->popup(ScreenPoint);
}

// The locate window's edit turns pale red while its words occur nowhere.
void TGeneralEditor::ColorLocateEdit()
{
    QLineEdit *edit = LocateDialogEdit();
    if (!edit)
        return;
    const std::string text = FromDisplayText(edit->text());
    constexpr TColor white = 16777215;
    constexpr TColor red = 255;
    TColor colour = white;
    if (!text.empty() && !LocateWordsInDocument(text))
        colour = MixColors(MixColors(red, white), white);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    edit->setPalette(palette);
}
