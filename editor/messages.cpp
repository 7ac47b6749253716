// Errors and questions of the editor: a modal box through the program's one
// message routine, after which the view takes the focus back. The replace
// question stands next to the match.
#include "editor/editor.h"

#include "editor/editor_texts.h"
#include "editor/view_geometry.h"
#include "frame/caption_text.h"
#include "frame/component.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"
#include "frame/sibyl_dialog.h"

#include <QScreen>

#include <memory>
#include <utility>

// The box takes the focus while it is open, so SetFocus hands it back to the view afterwards;
// SetFocus swallows that one request if a key code was just delivered.
void TEditor::ErrorMessage(const std::string &Text)
{
    MessageBox(Text, mtError, mbOKOnly);
    SetFocus();
}

void TEditor::TellCodePageLoss(const CodePageLoss &Loss, bool ToOem)
{
    // A loss of zero characters shows no box.
    if (Loss.count == 0)
        return;
    MessageBox(CodePageLossMessage(Loss, ToOem), mtWarning, mbOKOnly);
    SetFocus();
}

void TEditor::AddConversionLoss(const CodePageLoss &Loss, bool ToOem)
{
    if (Loss.count == 0)
        return;
    // Losses pile up in ConversionLoss until TellConversionLoss reports them in one box; the
    // direction kept is that of the last conversion that lost anything.
    ConversionLoss += Loss;
    ConversionLossToOem = ToOem;
}

void TEditor::TellConversionLoss()
{
    // std::exchange empties the sum before it is told, so each loss is reported only once, and an
    // empty sum shows nothing.
    TellCodePageLoss(std::exchange(ConversionLoss, CodePageLoss{}), ConversionLossToOem);
}

int TEditor::AskUser(const std::string &Text, int Kind, int Buttons)
{
    const int answer = MessageBox(Text, Kind, Buttons);
    SetFocus();
    return answer;
}

int TEditor::ConfirmReplace()
{
    ActivateWindow();
    // The unique_ptr frees the box on every return from here.
    std::unique_ptr<TSibylMessageBox> box(makeComponent<TSibylMessageBox>(this));
    box->Text = CaptionToUTF8(LanguageTexts[175]);
    box->Buttons = {mbtYes, mbtNo, mbtCancel};
    box->MessageType = mtConfirmation;
    box->Prepare();
    // The box is placed after Prepare, so the size handed on is that of the prepared box.
    box->move(ReplaceQuestionTopLeft(box->size()));
    const int answer = box->ShowModal();
    // Any other answer, closing the box included, counts as Cancel.
    if (answer == mrYes || answer == mrNo)
        return answer;
    return mrCancel;
}

QPoint TEditor::ReplaceQuestionTopLeft(const QSize &Box) const
{
    const QPoint cell = mapToGlobal(QPoint(WindowColumnX(ScreenCol), RowTop(ScreenRow)));
    const QScreen *s = screen();
    // Without a screen, a 1024 by 768 area is assumed.
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return ReplaceQuestionPosition(cell, Box, LineHeight, area);
}
