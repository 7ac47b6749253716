// The numbered commands that tool windows send to the editor.
#include "document/both_editor.h"

#include "document/partner_commands.h"
#include "editor/code_page_buffers.h"
#include "frame/helpers.h"
#include "frame/window_messages.h"

// Values handed over by the tool windows: pcTranslation reads TranslationResult, pcProgressText
// shows StatusMessage, and the locate commands read LocateString.
std::string TranslationResult;
std::string StatusMessage;
std::string LocateString;

std::string TBothEditor::LocateWordsAsText() const
{
    // The locate window hands its words in code page 1252; the document may
    // hold code page 850.
    std::string words = LocateString;
    if (!AnsiFile())
        AnsiToOemStr(words);
    return words;
}

void TBothEditor::HandlePartnerCommand(int32_t Code, int64_t Value)
{
    switch (Code) {
    case pcUndoRedo: {
        // Value is a signed step count offset by 10000. For example, 9997 undoes three steps,
        // 10002 redoes two, and 10000 does nothing.
        const int64_t n = Value - 10000;
        for (int64_t i = 0; i < -n; ++i)
            Undo();
        for (int64_t i = 0; i < n; ++i)
            Redo();
        break;
    }
    case pcSliderStart:
        // Start and end come in pairs, so the updates of a slider drag are held together until
        // EndUpdate.
        UndoSliderMoving = true;
        BeginUpdate();
        break;
    case pcSliderEnd:
        UndoSliderMoving = false;
        EndUpdate();
        break;
    case pcTranslation: {
        // The translation comes in the dictionary's code page (850).
        const std::string text = Charset() != 0 ? ConvertForDictionary(TranslationResult) : TranslationResult;
        // The translation goes onto the deleted-text store, from which ^U inserts it, as the
        // caption says; the two flags are cleared before the push.
        NextEntryIsLine = false;
        NextEntryHardEnd = false;
        MakeRoomForText(text);
        PushDeleted(text);
        SetCaption(QString::fromLatin1("^U = ") + ToDisplayText(text));
        ActivateWindow();
        break;
    }
    case pcLocateClosed:
        SetCursorCross(false);
        ActivateWindow();
        break;
    case pcLocateWords: {
        const std::string words = LocateWordsAsText();
        // Read before SetSearchWords, so a match highlighted before the new words counts as well
        // as one highlighted after.
        const bool highlighted = GeneralDoc().WordsHighlighted;
        SetSearchWords(words);
        RedrawAllRows();
        if (PostToPartner || PartnerWindow()) {
            // The reply is 1 when found (or when the locate text is empty) and 2 when not. The
            // document is searched only when neither highlight state already shows a match.
            const bool found = LocateString.empty() || highlighted || GeneralDoc().WordsHighlighted
                               || LocateWordsInDocument(words);
            if (PostToPartner)
                PostToPartner(pcLocateReply, 1, found ? 1 : 2);
            else
                PostMsg(handleOfWindow(PartnerWindow()), pcLocateReply, 1, found ? 1 : 2);
        }
        break;
    }
    case pcLocatePrevious:
    case pcLocateNext:
        SetCursorCross(false);
        // pcLocateNext searches forward, pcLocatePrevious backward.
        FindMarkedWord(LocateWordsAsText(), Code == pcLocateNext);
        break;
    case pcConditionsChanged:
        // New conditions make every cached dot state stale.
        ResetDotStateCache();
        break;
    case pcProgressText:
        SetCaption(ToDisplayText(StatusMessage));
        break;
    default:
        break;
    }
}
