// A file put into the open text (^KR, a drop): a Word document among them
// comes in the text's code page and leaves the document's state alone.
#include "document/general_editor.h"

#include "frame/modal.h"

#include <utility>

bool TGeneralEditor::InsertFile(const QString &FileName)
{
    InsertedWordText = false;
    InsertedCharactersLost = 0;
    bool result = false;
    {
        struct Inserting {
            bool &Flag;
            explicit Inserting(bool &f) : Flag(f) { Flag = true; }
            ~Inserting() { Flag = false; }
        } inserting(InsertingFile);
        result = TWrapEditor::InsertFile(FileName);
    }
    const bool wordText = std::exchange(InsertedWordText, false);
    const std::size_t lost = std::exchange(InsertedCharactersLost, 0);
    // Told once, as opening a Word document tells it: into code page 1252
    // as "?"; into 850 the insert itself tells the blanks with what the
    // table lost.
    if (result && wordText && lost > 0)
        MessageBox(ReplacedCharactersText(lost), mtWarning, mbOKOnly);
    return result;
}

bool TGeneralEditor::FileCodePageAnsi(const QString &FileName)
{
    // The text of a Word document is in code page 1252, whatever the code
    // page of the document it is put into.
    return InsertedWordText || TWrapEditor::FileCodePageAnsi(FileName);
}
