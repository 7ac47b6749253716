// The command table of the WordStar layer: its own ^K, ^Q, ^O and ^P
// commands, the function keys, Escape and Ctrl+J. Codes are command codes
// (virtual key plus 512 Ctrl, 1024 Shift, 2048 Alt; a prefix state or-ed in).
#include "wordstar/wordstar_editor.h"

#include "frame/help.h"
#include "frame/key_codes.h"
#include "frame/hints.h"

namespace {

constexpr TCommandCode kEnter = VK_RETURN;
constexpr TCommandCode kShiftEnter = kcShift + VK_RETURN;
constexpr TCommandCode kEscape = VK_ESCAPE;
constexpr TCommandCode kF1 = VK_F1;
constexpr TCommandCode kCtrlJ = kcCtrl + 'J';
static_assert(kShiftEnter == 1037 && kCtrlJ == 586, "codes stored in macros");

constexpr TCommandCode K(char c) { return pfCtrlK | c; }
constexpr TCommandCode Q(char c) { return pfCtrlQ | c; }
constexpr TCommandCode O(char c) { return pfCtrlO | c; }

bool IsFunctionKeyMacroCode(TCommandCode Code)
{
    const auto in = [Code](TCommandCode from, TCommandCode to) { return Code >= from && Code <= to; };
    // F2..F12 alone; F1..F12 with Ctrl, Shift or Alt, but Alt+F4 (closing the window).
    return in(kF1 + 1, kF1 + 11) || in(kcCtrl + kF1, kcCtrl + kF1 + 11) || in(kcShift + kF1, kcShift + kF1 + 11) ||
           (in(kcAlt + kF1, kcAlt + kF1 + 11) && Code != kcAlt + kF1 + 3);
}

} // namespace

const char *TWordstarEditor::LaunchName(TLaunch What)
{
    static const char *const names[] = {
        "macro window", "help index", "ctrl overview", "formatter", "save as", "open dialog", "paragraph dialog",
        "page dialog", "write ctrl overview", "contents window", "contents window 2", "printer controls",
        "condition chooser", "menu bar", "settings dialog", "windows popup menu", "questionable return",
        "undo slider", "translation dialog", "count words",
    };
    return names[What];
}

bool TWordstarEditor::ExtraKeyCommand(TCommandCode &Key)
{
    const TCommandCode code = Key;
    if (code >= pfCtrlP + 'A' && code <= pfCtrlP + 'Z') {
        InsertPrinterControl(int(code - pfCtrlP - 'A' + 1));
        return true;
    }
    if (IsFunctionKeyMacroCode(code)) {
        RunFunctionKeyMacro(code);
        return true;
    }
    switch (code) {
    case kEnter:
    case kShiftEnter:
        // Without an in-line input the Enter key goes on to the maps below.
        return EndInlineInput();
    case kEscape:
        if (LastFindAction != faIncSearch)
            Launch(lnMacroWindow);
        return true;
    case kF1: Launch(lnHelpIndex); return true;
    case kCtrlJ: Launch(lnCtrlOverview); return true;
    case K('A'): Launch(lnSaveAs); return true;
    case K('F'): Launch(lnFormatter); return true;
    case K('O'): Launch(lnOpenDialog); return true;
    case K('P'): PageBreakForBlock(); return true;
    case K('R'): BlockFileCommand(false); return true;
    case K('W'): BlockFileCommand(true); return true;
    case Q('A'):
        ReplaceInDotLinesOnly = false;
        SearchCommand(true);
        return true;
    case Q('F'): SearchCommand(false); return true;
    case Q('H'): Launch(lnParagraphDialog); return true;
    case Q('I'): Launch(lnPageDialog); return true;
    case Q('N'):
        ReplaceInDotLinesOnly = true;
        SearchCommand(true);
        return true;
    case O('A'): Launch(lnWriteCtrlOverview); return true;
    case O('B'): ToggleSoftSpaceMark(); return true;
    case O('C'): Launch(lnContentsWindow); return true;
    case O('D'): Launch(lnPrinterControls); return true;
    case O('E'): StepScreenFont(true); return true;
    case O('H'): ToggleTooltips(); return true;
    case O('I'): Launch(lnContentsWindow2); return true;
    case O('J'): InsertCharacterMap(); return true;
    case O('K'): Launch(lnConditionChooser); return true;
    case O('L'): ToggleCodePage437(); return true;
    case O('M'): Launch(lnMenuBar); return true;
    case O('N'): ToggleDarkBackground(); return true;
    case O('O'): Launch(lnSettingsDialog); return true;
    case O('P'): Launch(lnWindowsPopupMenu); return true;
    case O('R'): StepScreenFont(false); return true;
    case O('S'): Launch(lnQuestionableReturn); return true;
    case O('U'): Launch(lnUndoSlider); return true;
    case O('V'): Launch(lnTranslationDialog); return true;
    case O('Z'): Launch(lnCountWords); return true;
    default:
        return TBothEditor::ExtraKeyCommand(Key);
    }
}

void TWordstarEditor::Launch(TLaunch What)
{
    switch (What) {
    case lnHelpIndex:
        ShowDefaultHelp();
        break;
    case lnSaveAs:
        SaveAs();
        break;
    case lnOpenDialog:
        OpenWithDialog();
        break;
    case lnMenuBar:
        ToggleMenuBar();
        break;
    case lnWindowsPopupMenu:
        ToggleWindowsPopup();
        break;
    case lnFormatter:
        SaveAndRunFormatter();
        break;
    case lnPrinterControls:
        TogglePrinterChars();
        break;
    case lnQuestionableReturn:
        GotoQuestionableHardReturn();
        break;
    case lnCountWords:
        CountCharsAndWords();
        break;
    case lnMacroWindow: ShowFunctionKeyDialog(); break;
    case lnCtrlOverview: ShowCtrlKeysOverview(0); break;
    case lnWriteCtrlOverview: SaveCtrlCommandsToFile(); break;
    case lnParagraphDialog: ShowParagraphDialog(); break;
    case lnPageDialog: ShowPageDialog(); break;
    case lnContentsWindow: ShowContents(false); break;
    case lnContentsWindow2: ShowContents(true); break;
    case lnConditionChooser: ShowIfConditionsDialog(); break;
    case lnSettingsDialog: ShowSettingsDialog(); break;
    case lnUndoSlider: ShowUndoDialog(); break;
    case lnTranslationDialog: ShowTranslationDialog(); break;
    default:
        // The windows, dialogs and commands of the other layers are started
        // here once those layers are built.
        break;
    }
}

void TWordstarEditor::ToggleDarkBackground()
{
    if (IsReadOnly())
        return;
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    p.SetDarkBackground(p.DarkBackground() ? 0 : 1);
    ApplyProfileColors();
    UpdateMenuChecks();
    RedrawAllRows();
}

void TWordstarEditor::ToggleCodePage437()
{
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    p.SetCodePage437(!p.CodePage437());
    SelectProfileFont();
    RedrawAllRows();
}

void TWordstarEditor::ToggleTooltips()
{
    const bool on = !Master()->TooltipsOn;
    Master()->TooltipsOn = on;
    TooltipsOn = on;
    SetApplicationShowHint(on);
}

void TWordstarEditor::StepScreenFont(bool Forward)
{
    const int cp = Charset() ? 1 : 0;
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    int32_t n = p.FontIndex(cp);
    if (Forward)
        NextFontOfKind(n);
    else
        PrevFontOfKind(n);
    if (n >= 0 && n <= 255)
        p.SetFontIndex(cp, uint8_t(n));
}
