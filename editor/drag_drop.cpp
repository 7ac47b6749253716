// Dragging the block with the right mouse button: the target view follows
// the mouse with its cursor, the source moves or copies the block when the
// drop is done. While the drag runs the block also lies in a clipping file in
// the user's private folder, removed when the drag ends. Files dropped from
// outside insert their text, their name or their full path.
#include "editor/editor.h"

#include "editor/clipping_file.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

namespace {

const char *const kBlockMimeType = "application/x-morvel-block";

} // namespace

bool TEditor::DoStartDrag()
{
    std::string buffer;
    int32_t length = 0;
    if (!BlockMarked() || !GetBlockText(buffer, length) || buffer.empty())
        return false;
    DragText = buffer;
    if (!DragText.empty() && DragText.back() == '\0')
        DragText.pop_back();
    const std::string folder = ClippingFolder();
    // The document's name as the system's bytes: its extension goes into the
    // clipping file's name unchanged.
    const std::string name = ClippingFileName(FileNameBytes(FileName()).toStdString(), DragText.data(),
                                              int(DragText.size()));
    // Written as a file of its name's type is, so that whoever reads it by
    // that type (another run of the program too) reads the text in its code
    // page and with its soft spaces as such.
    const std::string bytes =
        FileFormOfBuffer(FileNameFromBytes(QByteArray::fromStdString(folder + name)), buffer, length);
    ClippingFile.clear();
    if (!folder.empty() && WriteClippingFile(folder + name, bytes.data(), bytes.size()))
        ClippingFile = folder + name;
    else
        ErrorMessage(LanguageTexts[180] + ": " + folder + name);
    return true;
}

QMimeData *TEditor::BlockDragData()
{
    auto *mime = new QMimeData;
    AddBlockDragFormats(*mime, DragText);
    mime->setData(kBlockMimeType, QByteArray());
    if (!ClippingFile.empty()) {
        // Percent-encoded from the bytes: a receiver finds the very file even
        // where the folder's name is not UTF-8.
        const QByteArray path = QByteArray::fromStdString(ClippingFile).toPercentEncoding("/");
        mime->setUrls({QUrl::fromEncoded("file://" + path)});
    }
    return mime;
}

void TEditor::AddBlockDragFormats(QMimeData &Data, std::string_view Text)
{
    Data.setText(ToDisplayText(Text));
}

bool TEditor::CarriesDraggedBlock(const QMimeData &) { return false; }

void TEditor::TakeDraggedBlock(const QMimeData &) {}

void TEditor::DragDropBlock(const QMimeData &Data, int X, int Y)
{
    if (IsReadOnly())
        return;
    // The cursor goes to the drop point as for a block of this program; the
    // block marked here stays marked.
    const TEditorPos pos = DropTextPos(X, Y, true);
    BeginUpdate();
    const TEditOpt saved = GetEditOptions();
    SetEditOptions(saved | eoPersistentBlocks);
    FlushWorkLine();
    SetCursorPos(pos);
    SetEditOptions(saved);
    EndUpdate();
    TakeDraggedBlock(Data);
}

void TEditor::StartBlockDrag()
{
    Dragging = true;
    if (!DoStartDrag()) {
        Dragging = false;
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(BlockDragData());
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    auto *target = qobject_cast<TEditor *>(drag->target());
    const QPoint at = target ? mapFromGlobal(target->mapToGlobal(target->LastDropPoint))
                             : QPoint();
    DoEndDrag(target ? static_cast<QWidget *>(target) : drag->target(), at.x(), at.y());
    Dragging = false;
}

TEditorPos TEditor::DropTextPos(int X, int Y, bool LimitToLine) const
{
    const TEditorPos cell = PixelToTextPos(QPoint(X, Y));
    int32_t row = std::clamp(cell.Line, 1, Rows());
    int32_t col = std::clamp(cell.Col, 1, Cols());
    if (!LimitToLine && col > 1)
        --col;
    const int32_t line = std::min(TopLineNo() + row - 1, LineCount());
    col = FirstVisibleCol() + col - 1;
    if (LimitToLine)
        col = std::min(col, LineLength(LineByNumber(line)) + 1);
    return MakePosition(line, std::clamp(col, 1, MaxLineLength));
}

bool TEditor::DragOver(QObject *Source, int X, int Y)
{
    DraggedOver = true;
    if (IsReadOnly())
        return false;
    const bool accept = X > 0 && X <= width() && Y > 0 && Y <= height();
    if (ActiveView() != this)
        ActivateView();
    if (!accept)
        return false;
    DragCopies = (LastMouseShift & ssMouseCommand) || Source != this;
    FlushWorkLine();
    SetCursorPos(DropTextPos(X, Y, false));
    const QPoint cell = TextPosToPixel(ScreenRow, ScreenCol);
    DropMark = QRect(cell.x() - 1, cell.y() - LineHeight, 1, LineHeight);
    InvalidateRows(0, 0);
    UpdateCaret();
    return true;
}

void TEditor::DragDrop(QObject *Source, int X, int Y)
{
    const TEditorPos pos = DropTextPos(X, Y, true);
    BeginUpdate();
    const TEditOpt saved = GetEditOptions();
    SetEditOptions(saved | eoPersistentBlocks);
    FlushWorkLine();
    SetCursorPos(pos);
    if (!Source) {
        // A file from outside the program.
        UnmarkBlock();
        LastMouseShift = CurrentKeyboardShift();
        const bool shift = LastMouseShift & ssShift;
        const bool command = LastMouseShift & ssMouseCommand;
        const std::string full = DroppedFileName.toStdString();
        if (shift && !command) {
            const auto slash = full.find_last_of('/');
            const std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
            if (!name.empty()) {
                const std::string text = fromQString(QString::fromStdString(name), Charset() == 0);
                MakeRoomForText(text);
                InsertText(text, MarkInsertedBlock());
            }
        } else if (shift && command) {
            if (!full.empty()) {
                const std::string text = fromQString(DroppedFileName, Charset() == 0);
                MakeRoomForText(text);
                InsertText(text, MarkInsertedBlock());
            }
        } else {
            InsertFile(DroppedFileName);
        }
    }
    SetEditOptions(saved);
    EndUpdate();
}

void TEditor::DoEndDrag(QObject *Target, int X, int Y)
{
    if (Target && DraggedOver) {
        auto *editor = qobject_cast<TEditor *>(Target);
        if (editor == this) {
            FlushWorkLine();
            const TEditorPos pos = DropTextPos(X, Y, true);
            if (!TextPosInBlock(pos, false)) {
                if (LastMouseShift & ssMouseCommand)
                    CopyBlock();
                else
                    MoveBlock();
            }
        } else if (editor) {
            CopyBlockToEditor(editor);
        }
    } else if (Target && !DraggedOver) {
        MouseUp(mbRight, RightButtonShift, X, Y);
    }
    RemoveClippingFile();
}

TShiftState TEditor::CurrentKeyboardShift() const
{
    return shiftStateFrom(QGuiApplication::queryKeyboardModifiers(), Qt::NoButton);
}

void TEditor::RemoveClippingFile()
{
    if (ClippingFile.empty())
        return;
    RemoveClippingFileSoon(ClippingFile);
    ClippingFile.clear();
}

// ---- Qt's side ---------------------------------------------------------------

void TEditor::dragEnterEvent(QDragEnterEvent *e)
{
    // A block of this program's windows, or one of another run of it; files
    // from outside go to the document window.
    const bool block = qobject_cast<TEditor *>(e->source()) ? e->mimeData()->hasFormat(kBlockMimeType)
                                                            : CarriesDraggedBlock(*e->mimeData());
    if (!block) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
}

void TEditor::dragMoveEvent(QDragMoveEvent *e)
{
    QObject *source = e->source();
    const QPoint p = e->position().toPoint();
    LastMouseShift = shiftStateFrom(e->modifiers(), e->buttons());
    if (auto *from = qobject_cast<TEditor *>(source))
        from->LastMouseShift = LastMouseShift;
    if (!DragOver(source, p.x(), p.y())) {
        e->ignore();
        return;
    }
    e->setDropAction(DragCopies ? Qt::CopyAction : Qt::MoveAction);
    e->accept();
}

void TEditor::dropEvent(QDropEvent *e)
{
    const QPoint p = e->position().toPoint();
    LastDropPoint = p;
    if (qobject_cast<TEditor *>(e->source())) {
        DragDrop(e->source(), p.x(), p.y());
        e->setDropAction(DragCopies ? Qt::CopyAction : Qt::MoveAction);
    } else {
        // Another run's block: this side inserts it, and the other keeps it.
        DragDropBlock(*e->mimeData(), p.x(), p.y());
        e->setDropAction(Qt::CopyAction);
    }
    e->accept();
}
