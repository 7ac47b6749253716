// Errors and questions of the editor: a modal box through the program's one
// modal seam, after which the view takes the focus back.
#include "editor/editor.h"

#include "editor/view_geometry.h"
#include "frame/codepages.h"
#include "frame/modal.h"

#include <QScreen>

void TEditor::ErrorMessage(const std::string &Text)
{
    MessageRequest request;
    request.title = QStringLiteral("Morvel");
    request.text = toQString(Text, false);
    request.type = mtError;
    request.buttons = mbOKOnly;
    modalDriver().messageBox(request);
    SetFocus();
}

int TEditor::AskUser(const std::string &Text, int Kind, int Buttons)
{
    MessageRequest request;
    request.title = QStringLiteral("Morvel");
    request.text = toQString(Text, false);
    request.type = Kind;
    request.buttons = Buttons;
    const int answer = modalDriver().messageBox(request);
    SetFocus();
    return answer;
}

int TEditor::ConfirmReplace()
{
    ActivateWindow();
    MessageRequest request;
    request.title = QStringLiteral("Morvel");
    request.text = QStringLiteral("Replace this string?");
    request.type = mtConfirmation;
    request.buttons = mbYesNoCancel;
    const int answer = modalDriver().messageBox(request);
    if (answer == mrYes || answer == mrNo)
        return answer;
    return mrCancel;
}

QPoint TEditor::ReplaceQuestionTopLeft(const QSize &Box) const
{
    const QPoint cell = mapToGlobal(QPoint(WindowColumnX(ScreenCol), RowTop(ScreenRow)));
    const QScreen *s = screen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    return ReplaceQuestionPosition(cell, Box, LineHeight, area);
}
