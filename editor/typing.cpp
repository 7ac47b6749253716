// Keyboard input of TEditor: key codes go through the selected key map, typed
// characters are inserted or overwritten in the work line. Both are recorded
// while a keystroke macro is being recorded.
#include "editor/editor.h"

#include "editor/command_codes.h"
#include "editor/keystroke_list.h"
#include "editor/undo_group.h"
#include "frame/ascii_case.h"
#include "frame/codepages.h"

#include <QKeyEvent>

void TEditor::SetKeystrokeMap(TKeystrokeMap Value)
{
    KeystrokeMap = Value;
    SetBlockVisible(true);
    InvalidateRows(0, 0);
}

bool TEditor::WindowMinimized() const
{
    return GetWindowState() == wsMinimized || window()->isMinimized();
}

void TEditor::RecordKeystroke(int32_t Value, int RepeatCount)
{
    if (!MacroRecording)
        return;
    auto &list = Doc().KeystrokeList;
    if (!list)
        list = std::make_unique<std::vector<int32_t>>();
    for (int i = 0; i < RepeatCount; ++i)
        list->push_back(Value);
}

void TEditor::DropSearchMatch()
{
    if (!SearchMatch.Begin.Line)
        return;
    SearchMatch = TICB{};
    InvalidateRows(0, 0);
}

void TEditor::KeyPressed(TCommandCode &Key, uint8_t RepeatCount)
{
    // Between two keys the document is whole: whatever the last key (and the
    // layers' work after it) left is checked before this one builds on it.
    CheckInvariants("the previous key");
    if (WindowMinimized()) {
        if (Key == 13)
            window()->showNormal();
        Key = 0;
        return;
    }
    // A modifier key on its own is a key only for the layers that wait for
    // it to be held; here it changes nothing, not even a pending prefix.
    if (IsBareModifier(Key))
        return;
    DropSearchMatch();
    RecordKeystroke(Key + TKeystrokeList::KeyOffset, RepeatCount);
    StepCount = RepeatCount;
    if (IncrementalSearchKey(Key))
        return;
    if (ShiftCtrlAsCtrl && Key >= Ctrl(Shift('A')) && Key <= Ctrl(Shift('Z')))
        Key -= kcShift;
    bool handled = false;
    switch (KeystrokeMap) {
    case kmWordStar:
        handled = KeyMapWordStar(Key, PendingPrefix);
        break;
    case kmCUA:
        handled = KeyMapCUA(Key, PendingPrefix);
        break;
    case kmDefault:
        handled = KeyMapDefault(Key, PendingPrefix);
        break;
    default:
        BeepTone(100, 100);
        break;
    }
    if (handled)
        Key = 0;
    else
        tEditorControl::KeyPressed(Key, RepeatCount);
    // Cursor commands and typing scroll the window sideways without going
    // through the scroll bars; the slider catches up once per key.
    SetScrollBarPositions();
}

bool TEditor::RunKeyMap(TKeystrokeMap Map, TCommandCode &Key, int32_t &Prefix)
{
    const KeyMapStep step = LookUpKey(Map, Key, Prefix);
    Key = step.combined;
    Prefix = step.prefixAfter;
    if (!step.binding)
        return false;
    if (step.binding->prefix == 0)
        RunKeyBinding(*step.binding);
    return true;
}

bool TEditor::KeyMapWordStar(TCommandCode &Key, int32_t &Prefix)
{
    return RunKeyMap(kmWordStar, Key, Prefix);
}

bool TEditor::KeyMapCUA(TCommandCode &Key, int32_t &Prefix)
{
    return RunKeyMap(kmCUA, Key, Prefix);
}

bool TEditor::KeyMapDefault(TCommandCode &Key, int32_t &Prefix)
{
    return RunKeyMap(kmDefault, Key, Prefix);
}

void TEditor::RunKeyBinding(const KeyBinding &Binding)
{
    Binding.run(*this);
}

void TEditor::CharTyped(char &Ch, uint8_t RepeatCount)
{
    CheckInvariants("the previous key");
    // Macros keep the character as it arrived; a replay converts it once, here.
    const char received = Ch;
    if (static_cast<unsigned char>(Ch) < 32)
        Ch = ' ';
    if (Charset() == 0 && !TypedInDocumentCodePage)
        Ch = char(AnsiToDosTable[static_cast<unsigned char>(Ch)]);
    if (WindowMinimized()) {
        Ch = 0;
        return;
    }
    StepCount = 1;
    DropSearchMatch();
    if (PendingPrefix != 0) {
        TCommandCode code = Ctrl(static_cast<unsigned char>(UpCaseAscii(received)));
        KeyPressed(code, RepeatCount);
        Ch = 0;
        return;
    }
    RecordKeystroke(static_cast<unsigned char>(received), RepeatCount);
    if (LastFindAction == faIncSearch) {
        if (IncSearchText.size() < 255)
            IncSearchText += Ch;
        IncrementalSearchStep();
        Ch = 0;
        return;
    }
    if (!IsReadOnly())
        TypeCharacter(Ch);
    Ch = 0;
    SetScrollBarPositions();
}

void TEditor::TypeCharacter(char Ch)
{
    if (!TypingSoftSpace)
        MakeRoomForText(std::string_view(&Ch, 1));
    AutoSaveTick();
    bool redrawAll = false;
    if (OverwriteBlock() && BlockMarked())
        redrawAll = DeleteMarkedBlock();
    EnsureWorkLineLoaded();

    // Wrap test: will the line pass the margin?
    bool wraps = false;
    int32_t margin = 0;
    if (WordWrapOn()) {
        margin = RightMargin() > 0 ? RightMargin() : CursorCol - ScreenCol + VisibleCols - 1;
        // Trailing blanks do not count; they are only read here, since
        // nothing is recorded for undo yet.
        int32_t expected = TrimmedLineLength(CursorLine);
        if (CursorCol > expected && Ch != ' ')
            expected = CursorCol;
        else if (InsertMode && expected < MaxLineLength)
            ++expected;
        wraps = expected > margin;
    }

    const TUndoGroup tag = InsertMode ? ugInsertChar : ugOverwriteChar;
    // A run of typing shares one record while it stays on the line that
    // record holds; a wrap or a layer may have moved the cursor on.
    if (!ContinuesUndoRun(tag) || wraps) {
        SaveLinesForUndo(CursorLine, CursorLine);
        SetUndoTag(tag);
    }
    const std::string text(1, Ch); // one character: no allocation
    if (InsertMode) {
        if (!InsertTextAt(CursorCol, text))
            BeepTone(1000, 10);
    } else if (!OverwriteInWorkLine(CursorCol, text)) {
        BeepTone(1000, 10);
    }

    if (CursorCol < MaxLineLength) {
        ++CursorCol;
        if (ScreenCol < VisibleCols)
            ++ScreenCol;
        else
            redrawAll = true; // the window scrolls sideways
    }

    if (wraps && WrapTypedLine(Ch, margin))
        redrawAll = true;

    ClearRedoList();
    if (redrawAll)
        InvalidateRows(0, 0);
    else
        RedrawCursorLine();
}

bool TEditor::WrapTypedLine(char Ch, int32_t Margin)
{
    std::string work = WorkLine();
    while (!work.empty() && work.back() == ' ')
        work.pop_back();
    WorkLine() = work;
    if (int32_t(work.size()) <= Margin)
        return false;

    // Break at the last blank at or before the margin; else the first blank
    // after it; a line without blanks breaks at the margin itself.
    int32_t breakCol = 0;
    for (int32_t i = std::min<int32_t>(Margin, int32_t(work.size())); i >= 1; --i)
        if (work[std::size_t(i - 1)] == ' ') {
            breakCol = i;
            break;
        }
    if (breakCol == 0) {
        const auto blank = work.find(' ');
        breakCol = blank == std::string::npos ? Margin : int32_t(blank) + 1;
    }
    std::string tail = work.substr(std::size_t(breakCol));
    int32_t tailCol = CursorCol - breakCol;
    while (!tail.empty() && tail.front() == ' ') {
        tail.erase(tail.begin());
        if (tailCol > 1)
            --tailCol;
    }
    WorkLine() = work.substr(0, std::size_t(breakCol));
    StoreWorkLine();

    // The wrap belongs to the typed character: undone with it in one step.
    TUndoGroupScope group(*this, true);
    PLine next = CursorLine->Next;
    if (next && !LineText(next).empty() &&
        int32_t(tail.size() + LineText(next).size()) < Margin)
        ReplaceLineAt(CursorLineNo + 1, tail + " " + LineText(next));
    else
        InsertLineAt(CursorLineNo + 1, tail);
    if (tailCol >= 2 && Ch != ' ') {
        const int32_t savedStep = StepCount;
        StepCount = 1;
        MoveDown();
        StepCount = savedStep;
        CursorCol = tailCol;
        ScreenCol = tailCol > VisibleCols ? 1 : tailCol;
        PushCursorUndo();
    }
    return true;
}

// ---- Qt's side: one key, one action ----------------------------------------

void TEditor::keyPressEvent(QKeyEvent *e)
{
    InKeyEvent = true;
    KeyTextConsumed = false;
    tEditorControl::keyPressEvent(e);
    InKeyEvent = false;
    KeyTextConsumed = false;
}

void TEditor::KeyDown(uint16_t key, TShiftState shift)
{
    LastShift = shift;
    TCommandCode code = 0;
    if (KeyToCode(key, shift, code)) {
        KeyPressed(code, 1);
        CheckInvariants("a key");
        KeyCodeSent = true;
        // A key that ran a command must not also type its character.
        KeyTextConsumed = code == 0;
    }
}

void TEditor::UTF8KeyPress(const QByteArray &utf8)
{
    if (InKeyEvent && KeyTextConsumed)
        return;
    TypeUnicodeCharacter(utf8);
    CheckInvariants("a typed character");
}

void TEditor::TypeUnicodeCharacter(const QByteArray &utf8)
{
    const QList<uint> characters = QString::fromUtf8(utf8).toUcs4();
    if (characters.size() != 1)
        return;
    const char32_t u = characters.front();
    // DEL is what Linux gives the Delete key as text; it is a command.
    if (u < 32 || u == 127)
        return;
    const bool oem = Charset() == 0;
    // The C1 controls stand for no character a keyboard gives.
    const bool control = u >= 0x80 && u < 0xA0;
    const int ansi = control ? -1 : unicodeToCp1252(u);
    const int own = control ? -1 : oem ? unicodeToCp850(u) : ansi;
    char ch = ' ';
    if (own < 0) {
        // No form in the document's code page: a blank, and the user is told.
        CharTyped(ch, 1);
        TellCodePageLoss(CodePageLoss{1, false}, oem);
        return;
    }
    if (ansi >= 0 && (!oem || AnsiToDosTable[size_t(ansi)] == own)) {
        // As every typed character went: through code page 1252.
        ch = char(ansi);
        CharTyped(ch, 1);
        return;
    }
    // A character of code page 850 that no 1252 character becomes there
    // (box drawing, the cent sign): the document's own byte.
    TypedInDocumentCodePage = true;
    ch = char(own);
    CharTyped(ch, 1);
    TypedInDocumentCodePage = false;
}
