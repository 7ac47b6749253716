// A file dropped on the document window: inserted where it fell in the text,
// opened when it fell outside the text or while the program still starts.
#include "wordstar/wordstar_editor.h"

#include "frame/sibyl_form.h"

#include <QCursor>

namespace {
// Ticks of the editor timer before a drop counts as one into the text: a
// file dropped on the program's icon arrives while it starts.
constexpr int32_t kStartingTicks = 6;
} // namespace

QPoint TWordstarEditor::DropPoint() const
{
    if (Form)
        return Form->DropPosition;
    return mapFromGlobal(QCursor::pos());
}

void TWordstarEditor::FileDropped(const QString &FileName)
{
    FileDroppedAt(FileName, DropPoint());
}

void TWordstarEditor::FileDroppedAt(const QString &FileName, QPoint At)
{
    const bool outsideText = At.x() < 1 || At.y() < 1 || At.x() > width() || At.y() > height();
    if (outsideText || TickCount < kStartingTicks) {
        if (!AskSaveAndPrepare())
            return;
        Master()->OpenDocument(FileName, true, false);
        FileDroppedEarly = true;
        return;
    }
    DroppedFileName = FileName;
    DragDrop(nullptr, At.x(), At.y());
}
