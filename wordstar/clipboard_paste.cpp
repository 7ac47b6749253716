// Pasting when the clipboard holds a picture beside the text: the formatter
// may take the picture instead.
#include "wordstar/wordstar_editor.h"

#include "frame/clipboard.h"
#include "frame/message_box.h"
#include "frame/language_texts.h"

bool TWordstarEditor::ClipboardPaste()
{
    // A clipboard that cannot be reached now is reported by the paste itself.
    if (!CreateClipboardStream())
        return TBothEditor::ClipboardPaste();
    const bool hasText = ClipboardHasFormat(ClipboardTextFormat());
    const bool hasPicture = ClipboardHasFormat(ClipboardBitmapFormat());
    FreeClipboardStream();
    if (!hasText)
        return false;
    if (hasPicture && FormatterLinkUsable()) {
        const std::string question =
            Language == 1 ? "Die Zwischenablage enth\xE4lt sowohl grafische als auch textuelle Information. Wollen "
                            "Sie trotzdem den Text einf\xFCgen? (Wenn Sie NEIN dr\xFC"
                            "cken und Quillery aktiv ist, \xF6"
                            "ffnet Quillery einen Grafik-Dialog.)"
                          : "The clipboard contains both graphical and textual information. Do you want to load the "
                            "text anyway? (If you press NO and Quillery is active, Quillery opens a graphic dialog.)";
        if (MessageBox(question, mtConfirmation, mbYesNo) != mrYes)
            return false;
    }
    return TBothEditor::ClipboardPaste();
}
