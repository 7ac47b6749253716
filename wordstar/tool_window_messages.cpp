// The editor's side of the tool windows' messages: a Ctrl command to run
// (1026), a tool window's command (1028) and the replies (1031), among them
// the start-up jump to a paragraph or page.
#include "wordstar/wordstar_editor.h"

#include "frame/language_texts.h"
#include "frame/modal.h"

#include <algorithm>

void TWordstarEditor::UserMessage2(TLMessage &Msg)
{
    ActivateWindow();
    TCommandCode key = TCommandCode(Msg.WParam);
    int32_t prefix = int32_t(Msg.LParam);
    KeyMapWordStar(key, prefix);
    PrefixShown = false;
    UpdateStatusLine(true);
}

void TWordstarEditor::UserMessage4(TLMessage &Msg)
{
    const int64_t code = Msg.WParam;
    const int64_t value = Msg.LParam;
    switch (code) {
    case ecActivate:
    case ecContentsClosed:
        ActivateWindow();
        break;
    case ecRefreshContents:
        FillContents(false, true);
        break;
    case ecGotoLine: {
        // A line past the end (the text shrank since the tree was filled)
        // goes to the last line.
        const int64_t line = std::clamp<int64_t>(value, 1, std::max<int32_t>(LineCount(), 1));
        GotoPosition(TEditorPos{int32_t(line), 1});
        ActivateWindow();
        break;
    }
    case ecGotoPage:
        // The window may have gone with its view before the message came.
        if (TNumberWindow *page = ToolWindows().Page.Get())
            GotoPage(page->Position());
        break;
    case ecGotoParagraph:
        if (TNumberWindow *paragraph = ToolWindows().Paragraph.Get())
            GotoParagraph(paragraph->Position());
        break;
    case ecMacro:
        // Record and stop say what they mean: a second recorder window never
        // stops the first one's recording by starting its own.
        if (value == ecMacroRecord && !MacroRecording) {
            ToggleMacroRecording();
        } else if (value == ecMacroPlay) {
            auto &keys = Doc().KeystrokeList;
            if (!keys)
                keys = std::make_unique<std::vector<int32_t>>();
            *keys = MacroList.items();
            PlayMacro();
        } else if (value == ecMacroStop) {
            if (MacroRecording)
                ToggleMacroRecording();
            MacroList.clear();
            if (Doc().KeystrokeList)
                for (int32_t key : *Doc().KeystrokeList)
                    MacroList.add(key);
        }
        if (value != ecMacroStop) {
            ActivateWindow();
            FocusWindow();
        }
        break;
    case ecMacroSaved:
        if (TFunctionKeyWindow *window = ToolWindows().FunctionKeys.Get())
            window->SetMacroLabel(MacroModifier, MacroKeyNumber, MacroTitle);
        break;
    case ecStartupArgs:
        ProcessStartupOnce();
        break;
    case ecCopyHeadings:
        FillContents(false, false);
        break;
    case ecFmtNotice:
        MessageBox(Lang("FMT-Dateien haben einen festen Zeilenumbruch, der soeben geladene Text ist jedoch "
                        "unformatiert. Somit ist der rechte Rand nicht korrekt. Deratige \xC4nderungen sollten in der "
                        "unformatierten WS-Datei vorgenommen werden.",
                        "FMT files have got fixed line breaks, but the text which was read is unformatted, and now "
                        "the right margin is not correct anymore. Better make such changes in the unformatted WS "
                        "file!"),
                   mtInformation, mbOKOnly);
        break;
    case ecSaveSettings:
        SaveSettings(false);
        break;
    default:
        if (code >= INT32_MIN && code <= INT32_MAX)
            HandlePartnerCommand(int32_t(code), value);
        break;
    }
}

void TWordstarEditor::UserMessage7(TLMessage &Msg)
{
    const int64_t value = Msg.LParam;
    const auto appendChar = [value](std::string &Text) {
        if (Text.size() < 255)
            Text.push_back(char(value & 0xFF));
    };
    switch (Msg.WParam) {
    case rcGotoParagraph:
        SetCursorCross(false);
        GotoParagraph(int32_t(std::clamp<int64_t>(value, 0, INT32_MAX)));
        // The cross comes back a second later; the window comes forward
        // again on the second tick, after the window manager had its say.
        CtrlAlone = true;
        CtrlKeyHeld = false;
        CtrlAloneTicks = 0;
        ActivateWindow();
        FocusWindow();
        ActivationCountdown = 2;
        break;
    case rcSave:
        Save();
        break;
    case rcHandOverDone:
        HandOverPending = false;
        break;
    case rcUnusedChars:
        // The formatter hand-over takes nothing in this program.
        break;
    case rcEnter:
    case rcEnterKey:
        EnterKey();
        break;
    case rcGotoPage:
        if (FormatterLinkUsable() && UnwrappedMode)
            GotoPage(int32_t(std::clamp<int64_t>(value, 0, INT32_MAX)));
        ActivateWindow();
        break;
    case rcFormatterAnswer:
        FormatterCountdown = -1;
        break;
    case rcTypeChar: {
        char ch = char(value & 0xFF);
        CharTyped(ch, 1);
        break;
    }
    case rcParagraphStart:
        if (CursorLine) {
            GotoPosition(TEditorPos{NumberOfLine(ParagraphStart(CursorLine)), 1});
            if (value == 1)
                DeleteToLineEnd();
            else
                InsertLineBreak();
        }
        break;
    case rcDotTextChar:
        appendChar(ReplyDotText);
        break;
    case rcSetDotLine:
        SetDotLineFromReply();
        break;
    case rcPrefixTextChar:
        appendChar(ReplyPrefixText);
        break;
    case rcShowPrefixText:
        SetPrefixText(ReplyPrefixText);
        ReplyPrefixText.clear();
        UpdateStatusLine(true);
        break;
    case rcActivate:
        ActivateWindow();
        break;
    default:
        break;
    }
}

void TWordstarEditor::SetDotLineFromReply()
{
    const std::string text = ReplyDotText;
    ReplyDotText.clear();
    // Nothing collected: an empty text would match line 1 and delete it.
    if (text.empty())
        return;
    const std::size_t length = text.size();
    const int32_t count = LineCount();
    for (int32_t i = 1; i <= count; ++i) {
        const std::string line = GetLineTextByNumber(i);
        if (UpCaseText(std::string_view(line).substr(0, length)) == text) {
            GotoPosition(TEditorPos{i, int32_t(length) + 1});
            DeleteToLineEnd();
            return;
        }
        // The dot lines at the top and the first line after them.
        if (line.empty() || line[0] != '.')
            break;
    }
    GotoPosition(TEditorPos{1, 1});
    InsertLineBreak();
    for (char ch : text)
        CharTyped(ch, 1);
}
