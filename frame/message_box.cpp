/*
 * Builds a message box request from the program's type and button set, then hands it to whichever
 * modal driver is in force.
 */
#include "frame/message_box.h"

#include "frame/language_texts.h"
#include "frame/codepages_qt.h"

MessageRequest MessageBoxRequest(const std::string &text, int type, int buttons)
{
    MessageRequest request;
    request.text = toQString(text, false);
    request.buttons = buttons;
    // In German every box becomes a confirmation, and any set other than the two Yes/No ones falls
    // back to a single OK.
    if (Language == 1) {
        request.title = QStringLiteral("Bestätigung");
        request.type = mtConfirmation;
        switch (buttons) {
        case mbYesNoCancel: request.buttonCaptions = {"Ja", "Nein", "Abbrechen"}; break;
        case mbYesNo: request.buttonCaptions = {"Ja", "Nein"}; break;
        default: request.buttons = mbOKOnly; request.buttonCaptions = {"OK"}; break;
        }
        return request;
    }
    static const char *const titles[] = {"Warning", "Error", "Information", "Confirmation"};
    // An out-of-range type shows as information; for example, type 7 gives the title Information.
    request.type = type >= mtWarning && type <= mtConfirmation ? type : mtInformation;
    request.title = QString::fromLatin1(titles[request.type]);
    if (buttons != mbYesNo && buttons != mbYesNoCancel)
        request.buttons = mbOKOnly;
    return request;
}

int MessageBox(const std::string &text, int type, int buttons)
{
    return modalDriver().messageBox(MessageBoxRequest(text, type, buttons));
}
