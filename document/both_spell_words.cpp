// Changing the word list: learning the words of the text, forgetting the
// word at the cursor and importing a ".DCT" word file.
#include "document/both_editor.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "editor/wait_cursor.h"
#include "frame/caption_text.h"
#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/modal.h"

namespace {

constexpr int32_t kCaptionEveryLines = 500;

} // namespace

void TBothEditor::LearnWords(bool UpToCursor)
{
    // Learning up to the cursor works only while checking is on. Learning the whole text first
    // starts checking, which may load the word file or ask to create one.
    if (UpToCursor && !SpellCheckOn())
        return;
    if (!SpellCheckStart())
        return;
    FlushWorkLine();
    TSpellTable &table = SpellWordTable();
    const TSpellRules rules = SpellRules();
    {
        WaitCursor hourglass;
        const int32_t lastLine = UpToCursor ? CursorLineNo : LineCount();
        int32_t lineNo = 1;
        for (PLine line = FirstLine(); line && lineNo <= lastLine; line = line->Next, ++lineNo) {
            if (lineNo % kCaptionEveryLines == 0)
                SetCaption(QString::fromLatin1(Lang("Zeile ", "Line ")) + QString::number(lineNo));
            const std::string_view text = LineText(line);
            // Empty lines and dot lines are never learned, as they are never checked.
            if (text.empty() || text[0] == '.')
                continue;
            for (const std::string &word : LineWordsToLearn(text, rules))
                table.Add(word);
        }
    }
    UpdateStatusLine(true);
    RedrawAllViews();
}

void TBothEditor::ForgetWordAtCursor()
{
    FlushWorkLine();
    const std::string_view text = LineText(CursorLine);
    const int32_t length = int32_t(text.size());
    // A column counts as word only inside the line and on a spell word character, so digits and
    // bytes up to '9' end a word.
    const auto wordAt = [&](int32_t col) {
        return col >= 1 && col <= length && IsSpellWordChar(static_cast<unsigned char>(text[std::size_t(col - 1)]));
    };
    // start stops on the column before the word and end on its last column. In "ab cdefg" with the
    // cursor at 5, start is 3 and end is 8. With the cursor on the blank at 3, the word to its
    // right is taken the same way.
    int32_t start = CursorCol, end = CursorCol;
    while (wordAt(start))
        --start;
    while (wordAt(end + 1))
        ++end;
    if (start + 1 > end || !SpellCheckOn())
        return;
    std::string word;
    // The word is turned into the table's code page and reduced by StripWordPrefix with the ending
    // list before removal.
    for (int32_t c = start + 1; c <= end; ++c)
        word += char(CharToDos(static_cast<unsigned char>(text[std::size_t(c - 1)])));
    SpellWordTable().Remove(StripWordPrefix(word, SpellEndings));
    RedrawAllViews();
}

void TBothEditor::ImportDictionary()
{
    FileDialogRequest request;
    request.title = CaptionToUTF8(Lang("Morvel DCT-Datei importieren", "import Morvel DCT-file"));
    // Linux masks count case, so the dialog offers both spellings.
    request.filters << toQString(Lang("W\xF6rterbuch-Datei", "dictionary file"), false) + " (*.DCT *.dct)";
    request.defaultSuffix = "DCT";
    const FileDialogAnswer answer = modalDriver().fileDialog(request);
    if (answer.fileName.isEmpty())
        return;
    // Checking starts only after a file was chosen, so a cancelled dialog leaves it as it was.
    if (!SpellCheckStart())
        return;
    // Only a regular file is read: a folder would throw, a FIFO would wait.
    std::string bytes;
    const std::string path = FileNameBytes(answer.fileName).toStdString();
    // The same size limit as for the word file applies.
    const FileReadResult read = readFileUpTo(path, bytes, kWordFileLimit);
    if (read.status == FileReadStatus::Missing) {
        ErrorMessage(Lang("W\xF6rterbuchdatei nicht gefunden!", "dictionary file not found"));
    } else if (read.status != FileReadStatus::Ok) {
        ErrorMessage(FileRefusedMessage(path, read, kWordFileLimit));
    } else {
        int32_t added = 0;
        {
            WaitCursor hourglass;
            added = SpellWordTable().AddWordFileBytes(bytes);
            // Marked changed so the grown list is written at the next stop or window close.
            SpellWordTable().Changed = true;
        }
        AskUser(std::to_string(added) + Lang(" neue W\xF6rter gefunden.", " new words found."), mtInformation,
                mbOKOnly);
    }
    // After the dialog and message box, this view is raised and gets the focus back.
    RedrawAllViews();
    activateWindow();
    raise();
    SetFocus();
}
