// Spell checking on and off: the program's one word list, read from the word
// file the first time and written back when checking stops or a window
// closes; the marks of unknown words and ^L to the next one.
#include "document/both_editor.h"

#include "editor/editor_texts.h"
#include "editor/file_reader.h"
#include "editor/safe_file_writer.h"
#include "editor/wait_cursor.h"
#include "frame/caption_text.h"
#include "frame/codepages.h"
#include "frame/helpers.h"
#include "frame/language_texts.h"
#include "frame/message_box.h"

#include <algorithm>

namespace {

constexpr uint8_t kUnknownWordColor = 59;

} // namespace

TSpellTable &TBothEditor::SpellWordTable()
{
    static TSpellTable table;
    return table;
}

std::string TBothEditor::WordFilePath() const
{
    const std::string name = DictionaryFileName();
    return ExpandToDataDir(name.empty() ? std::string("dictnary.txt") : name);
}

unsigned char TBothEditor::CharToDos(unsigned char Ch) const
{
    return Charset() != 0 ? AnsiToDosTable[Ch] : Ch;
}

bool TBothEditor::IsSpellWordChar(unsigned char Ch) const
{
    return Ch > '9' && IsWordChar(Ch);
}

TSpellRules TBothEditor::SpellRules()
{
    TSpellRules rules;
    rules.IsWordChar = [this](unsigned char c) { return IsSpellWordChar(c); };
    rules.ToDos = [this](unsigned char c) { return CharToDos(c); };
    rules.Suffixes = &SpellEndings;
    rules.Table = &SpellWordTable();
    return rules;
}

void TBothEditor::RedrawAllViews()
{
    for (TEditor *view : ViewList())
        view->RedrawAllRows();
}

bool TBothEditor::WriteWordFile()
{
    TSpellTable &table = SpellWordTable();
    ignoreFileSizeSignal();
    const std::string path = table.LoadedFile.empty() ? WordFilePath() : table.LoadedFile;
    if (writeFileSafely(path, table.WordFileBytes()).ok) {
        table.Changed = false;
        return true;
    }
    ErrorMessage(FormatShort1Bytes(LanguageTexts[209], path));
    return false;
}

bool TBothEditor::SpellCheckStart()
{
    if (SpellCheckOn())
        return true;
    // The endings are converted like the words they are cut from.
    std::string endings = SpellSuffixes();
    if (Charset() != 0)
        AnsiToDosStr(endings);
    SpellEndings = SpellSuffixList(endings);
    TSpellTable &table = SpellWordTable();
    const std::string path = WordFilePath();
    if (!table.Loaded || table.LoadedFile != path) {
        // Another word file: the words learned for the one in the table go
        // to it first.
        if (table.Loaded && table.Changed && !WriteWordFile())
            return false;
        std::string bytes;
        const FileReadResult result = readFileUpTo(path, bytes, kWordFileLimit);
        const FileReadStatus read = result.status;
        // Something there that cannot be read (rights, a folder, a FIFO, a
        // list too large) is no missing list: a new one would replace it at
        // the next stop.
        if (read == FileReadStatus::Unreadable) {
            ErrorMessage(FileRefusedMessage(path, result, kWordFileLimit));
            return false;
        }
        if (read == FileReadStatus::Missing) {
            const std::string question =
                Lang("Wortpr\xFC" "fungsdatei '" + path + "' nicht gefunden. Soll eine neue Wortprfungsdatei angelegt werden?",
                     "Spell checking file not found. Create a new one?");
            if (AskUser(question, mtConfirmation, mbYesNo) != mrYes)
                return false;
            table.Clear();
        } else {
            WaitCursor hourglass;
            table.ReadWordFileBytes(bytes);
        }
        table.Changed = false;
        table.Loaded = true;
        table.LoadedFile = path;
    }
    SetSpellCheckOn(true);
    RedrawAllViews();
    return true;
}

bool TBothEditor::SpellCheckStop()
{
    const bool written = !SpellWordTable().Changed || WriteWordFile();
    SetSpellCheckOn(false);
    RedrawAllViews();
    return written;
}

bool TBothEditor::CanCloseWindow()
{
    if (!TNotMEditor::CanCloseWindow())
        return false;
    // A backup copy under way is finished (and a failure told) before the
    // window goes.
    FinishBackup();
    // The other views of the document keep checking; the list is written all
    // the same, also when a stop before could not write it.
    if (SpellCheckOn() && ViewList().size() <= 1)
        SpellCheckStop();
    else if (SpellWordTable().Changed)
        WriteWordFile();
    return true;
}

void TBothEditor::CheckLineWords(std::string_view Text, TColorArray &Colors, int32_t First, int32_t Last, bool Mark)
{
    CheckLineWordsIn(Text, SpellRules(), [&](int32_t start, int32_t length) {
        if (Mark) {
            for (int32_t c = std::max({start, First, 1}); c <= std::min({start + length - 1, Last, 255}); ++c)
                Colors[std::size_t(c)].Background = kUnknownWordColor;
            return false;
        }
        if (First >= 1 && start <= First)
            return false;
        FoundWordColumn = start;
        return true;
    });
}

void TBothEditor::SearchAgain()
{
    if (!SpellCheckOn()) {
        TNotMEditor::SearchAgain();
        return;
    }
    FlushWorkLine();
    FoundWordColumn = 0;
    TColorArray unused{};
    int32_t first = CursorCol;
    int32_t lineNo = CursorLineNo;
    for (PLine line = CursorLine; line; line = line->Next, ++lineNo, first = 0) {
        const std::string_view text = LineText(line);
        if (text.empty() || text[0] == '.')
            continue;
        CheckLineWords(text, unused, first, 255, false);
        if (FoundWordColumn > 0) {
            GotoPosition(TEditorPos{lineNo, FoundWordColumn});
            return;
        }
    }
}
