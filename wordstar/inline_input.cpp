// What the WordStar layer adds to keys and typed characters: the in-line
// file name of ^KR and ^KW and the search settings that a playing macro
// brings along, the popup menu on Alt+F and Alt+D without a menu bar, the
// Ctrl-alone signal, and the redraw after edits that move page breaks or
// change print controls.
#include "wordstar/wordstar_editor.h"

#include "frame/codepages_qt.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "editor/command_codes.h"
#include "editor/keystroke_list.h"
#include "wordstar/recorded_search.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

// A message with its "%s" replaced by a name, closed by a full stop.
std::string NameInText(std::string Text, const std::string &Name)
{
    const std::size_t at = Text.find("%s");
    if (at != std::string::npos)
        Text.replace(at, 2, Name);
    return Text + ".";
}

} // namespace

void TWordstarEditor::KeyPressed(TCommandCode &Key, uint8_t RepeatCount)
{
    CtrlAlone = false;
    CtrlKeyHeld = false;
    if (IsBareModifier(Key)) {
        // Held alone for a second, the Ctrl key shows the cursor cross. No
        // modifier alone is a value that a playing macro collects.
        if (Key == kCtrlAlone) {
            CtrlAlone = CtrlKeyHeld = true;
            CtrlAloneTicks = 0;
        }
        TBothEditor::KeyPressed(Key, RepeatCount);
        return;
    }
    if ((Key == Alt('F') || Key == Alt('D')) && !SettingsBook.ShowMenuBar()) {
        const QPoint mouse = mapFromGlobal(QCursor::pos());
        PopupPoint = rect().contains(mouse) ? QCursor::pos() : mapToGlobal(QPoint(0, 0));
        UpdateMenuState();
        ShowPopupMenu(PopupPoint);
        Key = 0;
        return;
    }
    if (FindCollectionPending || ReplaceCollectionPending) {
        CollectSearchValue(Key);
        Key = 0;
        return;
    }
    // Where the keys of this command begin in a recording (a prefix key
    // and its letter are one command).
    if (PendingPrefix == 0)
        CommandRecordStart = Doc().KeystrokeList ? int32_t(Doc().KeystrokeList->size()) : 0;
    const TInputFrame before = InputFrameBefore();
    TBothEditor::KeyPressed(Key, RepeatCount);
    InputFrameAfter(before);
}

void TWordstarEditor::ModifierKeyReleased(uint16_t Key)
{
    TBothEditor::ModifierKeyReleased(Key);
    // Let go before its second was up, the Ctrl key was not held.
    if (Key == VK_CONTROL && CtrlKeyHeld)
        CtrlAlone = CtrlKeyHeld = false;
}

void TWordstarEditor::CharTyped(char &Ch, uint8_t RepeatCount)
{
    if (FindCollectionPending || ReplaceCollectionPending) {
        CollectSearchValue(static_cast<unsigned char>(Ch));
        Ch = 0;
        return;
    }
    if (InlineReadPending || InlineWritePending) {
        InlineBuffer += Ch;
        Ch = 0;
        return;
    }
    const TInputFrame before = InputFrameBefore();
    TBothEditor::CharTyped(Ch, RepeatCount);
    InputFrameAfter(before);
}

TWordstarEditor::TInputFrame TWordstarEditor::InputFrameBefore()
{
    TInputFrame frame;
    if (!CursorLine)
        return frame;
    frame.layout = IsLayoutDotCommand(CursorLine);
    // The print controls are counted (a walk of the line) only where they
    // decide the redraw: their colours in wrapped text. A key that switches
    // the colours on can only cost one more redraw of the paragraph.
    if (!UnwrappedMode && Profile().SyntaxHighlighting())
        frame.printerChars = CountPrinterChars(CursorLine);
    return frame;
}

TWordstarEditor::TInputRedraw TWordstarEditor::RedrawAfterInput(bool Unwrapped, bool SyntaxHighlighting,
                                                                const TInputFrame &Before, const TInputFrame &After)
{
    // Page breaks follow layout dot lines: in fixed lines a change there may
    // move every break below it.
    if (Unwrapped)
        return Before.layout || After.layout ? irAll : irNone;
    // A print-control toggle opened or closed colours the rest of the paragraph.
    if (SyntaxHighlighting && Before.printerChars != After.printerChars)
        return irParagraph;
    return irNone;
}

void TWordstarEditor::InputFrameAfter(const TInputFrame &Before)
{
    if (!CursorLine)
        return;
    switch (RedrawAfterInput(UnwrappedMode, Profile().SyntaxHighlighting(), Before, InputFrameBefore())) {
    case irAll:
        RedrawAllRows();
        break;
    case irParagraph: {
        const PLine last = ParagraphEnd(CursorLine);
        for (PLine l = ParagraphStart(CursorLine); l; l = l == last ? nullptr : l->Next)
            RedrawLineInView(l);
        break;
    }
    case irNone:
        break;
    }
}

void TWordstarEditor::BeforeCursorLineRedraw()
{
}

void TWordstarEditor::BlockFileCommand(bool Write)
{
    if (MacroPlaying) {
        InlineReadPending = !Write;
        InlineWritePending = Write;
        InlineBuffer.clear();
        return;
    }
    if (!MacroRecording) {
        if (Write)
            WriteBlockToFile();
        else
            ReadFileIntoText();
        return;
    }
    // The macro carries the chosen name as typed characters and Enter; a
    // cancelled dialog records Enter alone, which plays as nothing.
    const QString before = BlockFileName;
    BlockFileName.clear();
    if (Write)
        WriteBlockToFile();
    else
        ReadFileIntoText();
    const QString chosen = BlockFileName;
    if (chosen.isEmpty())
        BlockFileName = before;
    RecordString(FileNameBytes(chosen).toStdString());
    RecordCode(TKeystrokeList::keyValue(13));
}

bool TWordstarEditor::EndInlineInput()
{
    if (!InlineReadPending && !InlineWritePending)
        return false;
    const bool write = InlineWritePending;
    InlineReadPending = InlineWritePending = false;
    const std::string bytes = std::move(InlineBuffer);
    InlineBuffer.clear();
    if (bytes.empty())
        return true;
    const QString name = FileNameFromBytes(QByteArray::fromStdString(bytes));
    if (!write) {
        BlockFileName = name;
        // Asked of the system with the name's own bytes, which need not be UTF-8.
        std::error_code error;
        if (std::filesystem::is_regular_file(FileNameBytes(name).toStdString(), error))
            InsertFile(name);
        else
            ErrorMessage(NameInText(LanguageTexts[172], fromQString(QFileInfo(name).fileName(), false)));
        return true;
    }
    // As the interactive command: an existing file is written over only
    // when the user says so.
    if (AskOverwrite(name) != mrYes)
        return true;
    BlockFileName = name;
    std::string buffer;
    int32_t length = 0;
    bool got = false;
    {
        const NotedTextCrLf noted(*this, BufferTextCrLf);
        got = TextToWrite(buffer, length);
    }
    if (got)
        WriteBufferToFile(name, buffer, length);
    return true;
}

void TWordstarEditor::SearchCommand(bool Replace)
{
    if (MacroPlaying) {
        FindCollectionPending = !Replace;
        ReplaceCollectionPending = Replace;
        CollectionCount = 0;
        CollectedSearch.fill(0);
        return;
    }
    const TFindAction lastAction = LastFindAction;
    if (MacroRecording)
        LastFindAction = faNothing; // a confirmed dialog searches and sets it
    if (Replace)
        ShowReplaceDialog();
    else
        ShowFindDialog();
    if (MacroRecording) {
        if (LastFindAction == faNothing) {
            // Cancelled: the macro keeps no search the user did not make
            // (and no command that would wait for its settings).
            LastFindAction = lastAction;
            auto &list = Doc().KeystrokeList;
            if (list && CommandRecordStart >= 0 && std::size_t(CommandRecordStart) <= list->size())
                list->resize(std::size_t(CommandRecordStart));
            return;
        }
        const TRecordedSearch record = RecordSearchSettings(Replace ? ReplaceState : FindState);
        for (const uint8_t value : record)
            RecordCode(value);
        return;
    }
    BringWindowForward();
}

void TWordstarEditor::CollectSearchValue(int32_t Value)
{
    if (CollectionCount < 0 || CollectionCount >= int32_t(CollectedSearch.size()))
        CollectionCount = 0;
    CollectedSearch[std::size_t(CollectionCount++)] = uint8_t(Value & 0xFF);
    if (CollectionCount < int32_t(CollectedSearch.size()))
        return;
    const bool replace = ReplaceCollectionPending;
    FindCollectionPending = ReplaceCollectionPending = false;
    CollectionCount = 0;
    RestoreSearchSettings(CollectedSearch, replace ? ReplaceState : FindState);
    LastFindAction = replace ? faReplace : faFind;
    SearchAgain();
}

void TWordstarEditor::DropPendingMacroInput()
{
    InlineReadPending = InlineWritePending = false;
    InlineBuffer.clear();
    FindCollectionPending = ReplaceCollectionPending = false;
    CollectionCount = 0;
}
