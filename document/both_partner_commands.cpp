// The numbered commands that tool windows send to the editor.
#include "document/both_editor.h"

#include "document/partner_commands.h"

void TBothEditor::HandlePartnerCommand(int32_t Code, int64_t Value)
{
    switch (Code) {
    case pcUndoRedo: {
        const int64_t n = Value - 10000;
        for (int64_t i = 0; i < -n; ++i)
            Undo();
        for (int64_t i = 0; i < n; ++i)
            Redo();
        break;
    }
    case pcSliderStart:
        UndoSliderActive = true;
        BeginUpdate();
        break;
    case pcSliderEnd:
        UndoSliderActive = false;
        EndUpdate();
        break;
    case pcTranslation:
        SetCaption(QString::fromStdString("^U = " + TranslationResult));
        ActivateWindow();
        break;
    case pcLocateClosed:
        ActivateWindow();
        break;
    case pcLocateWords:
        RedrawAllRows();
        if (PostToPartner) {
            std::string text;
            int32_t length = 0;
            const bool found = LocateString.empty()
                               || (GetAllText(text, length) && text.find(LocateString) != std::string::npos);
            PostToPartner(pcLocateReply, 1, found ? 1 : 2);
        }
        break;
    case pcProgressText:
        SetCaption(QString::fromStdString(StatusMessage));
        break;
    default:
        break;
    }
}
