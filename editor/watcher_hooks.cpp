// What any view does when its document tells it what happened. The layers
// above override the hooks whose news touch state of their own.
#include "editor/editor.h"

void TEditor::RowsChanged(int32_t FromRow, int32_t ToRow)
{
    InvalidateCells(FromRow, ToRow, 0, 0);
}

void TEditor::LineChanged(PLine Line)
{
    if (RowOfLine(Line) > 0)
        RedrawLineInView(Line);
}

void TEditor::ExtentChanged()
{
    UpdateScrollBars();
}

void TEditor::TextReloaded() {}

void TEditor::SettingChanged(TDocumentSetting) {}

void TEditor::FontChosen(const QFont &Font)
{
    ApplyFont(Font);
}

void TEditor::FontEntryChosen(int32_t) {}

void TEditor::OtherWindowResized(const QWidget &) {}

void TEditor::OwnerChanged() {}
