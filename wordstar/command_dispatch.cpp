// The command table of the WordStar layer: its own ^K, ^Q, ^O and ^P
// commands, the function keys, Escape and Ctrl+J. Codes are named as the keys
// they are (editor/command_codes.h).
#include "wordstar/wordstar_editor.h"

#include "frame/help.h"
#include "frame/hints.h"

#include "editor/command_rows.h"

namespace {

// F1 alone stays out of the macro codes, so it reaches its help row in the table. Alt+F4 also
// stays out, so it is left to close the window. The range tests count on the codes of F1 to F12
// following one another under each modifier.
bool IsFunctionKeyMacroCode(TCommandCode Code)
{
    // Both ends of a range count: in(VK_F2, VK_F12) holds for F2 and for F12.
    const auto in = [Code](TCommandCode from, TCommandCode to) { return Code >= from && Code <= to; };
    // F2..F12 alone; F1..F12 with Ctrl, Shift or Alt, but Alt+F4 (closing the window).
    return in(VK_F2, VK_F12) || in(Ctrl(VK_F1), Ctrl(VK_F12)) || in(Shift(VK_F1), Shift(VK_F12)) ||
           (in(Alt(VK_F1), Alt(VK_F12)) && Code != Alt(VK_F4));
}

} // namespace

const char *TWordstarEditor::LaunchName(TLaunch What)
{
    // names[What] is right only while these entries keep the order of TLaunch's values, and only
    // for a What below 20, the number of entries.
    static const char *const names[] = {
        "macro window", "help index", "ctrl overview", "formatter", "save as", "open dialog", "paragraph dialog",
        "page dialog", "write ctrl overview", "contents window", "contents window 2", "printer controls",
        "condition chooser", "menu bar", "settings dialog", "windows popup menu", "questionable return",
        "undo slider", "translation dialog", "count words",
    };
    return names[What];
}

TCommandTable<TWordstarEditor> TWordstarEditor::ExtraKeyTable()
{
    using E = TWordstarEditor;
    // The table is built once, as a static. Each row gives a key code, a text that names the
    // action, and the action run on the editor.
    static constexpr TCommandRow<E> rows[] = {
        {VK_ESCAPE, "Launch(lnMacroWindow)",
         [](E &e) {
             // During an incremental search, Escape opens no macro window.
             if (e.LastFindAction != faIncSearch)
                 e.Launch(lnMacroWindow);
         }},
        {VK_F1, "Launch(lnHelpIndex)", [](E &e) { e.Launch(lnHelpIndex); }},
        {Ctrl('J'), "Launch(lnCtrlOverview)", [](E &e) { e.Launch(lnCtrlOverview); }},
        {CtrlK('A'), "Launch(lnSaveAs)", [](E &e) { e.Launch(lnSaveAs); }},
        {CtrlK('F'), "Launch(lnFormatter)", [](E &e) { e.Launch(lnFormatter); }},
        {CtrlK('O'), "Launch(lnOpenDialog)", [](E &e) { e.Launch(lnOpenDialog); }},
        {CtrlK('P'), RUN(PageBreakForBlock)},
        {CtrlK('R'), "BlockFileCommand(false)", [](E &e) { e.BlockFileCommand(false); }},
        {CtrlK('W'), "BlockFileCommand(true)", [](E &e) { e.BlockFileCommand(true); }},
        {CtrlQ('A'), "SearchCommand(true)",
         [](E &e) {
             // This resets the flag that a ^QN may have left set, so a ^QA replace covers all
             // lines again.
             e.ReplaceInDotLinesOnly = false;
             e.SearchCommand(true);
         }},
        {CtrlQ('F'), "SearchCommand(false)", [](E &e) { e.SearchCommand(false); }},
        {CtrlQ('H'), "Launch(lnParagraphDialog)", [](E &e) { e.Launch(lnParagraphDialog); }},
        {CtrlQ('I'), "Launch(lnPageDialog)", [](E &e) { e.Launch(lnPageDialog); }},
        {CtrlQ('N'), "ReplaceInDotLinesOnly+SearchCommand(true)",
         [](E &e) {
             // ^QN is the ^QA replace limited to dot lines; the flag must be set before
             // SearchCommand reads it.
             e.ReplaceInDotLinesOnly = true;
             e.SearchCommand(true);
         }},
        {CtrlO('A'), "Launch(lnWriteCtrlOverview)", [](E &e) { e.Launch(lnWriteCtrlOverview); }},
        {CtrlO('B'), RUN(ToggleSoftSpaceMark)},
        {CtrlO('C'), "Launch(lnContentsWindow)", [](E &e) { e.Launch(lnContentsWindow); }},
        {CtrlO('D'), "Launch(lnPrinterControls)", [](E &e) { e.Launch(lnPrinterControls); }},
        {CtrlO('E'), "StepScreenFont(true)", [](E &e) { e.StepScreenFont(true); }},
        {CtrlO('H'), RUN(ToggleTooltips)},
        {CtrlO('I'), "Launch(lnContentsWindow2)", [](E &e) { e.Launch(lnContentsWindow2); }},
        {CtrlO('J'), RUN(InsertCharacterMap)},
        {CtrlO('K'), "Launch(lnConditionChooser)", [](E &e) { e.Launch(lnConditionChooser); }},
        {CtrlO('L'), RUN(ToggleCodePage437)},
        {CtrlO('M'), "Launch(lnMenuBar)", [](E &e) { e.Launch(lnMenuBar); }},
        {CtrlO('N'), RUN(ToggleDarkBackground)},
        {CtrlO('O'), "Launch(lnSettingsDialog)", [](E &e) { e.Launch(lnSettingsDialog); }},
        {CtrlO('P'), "Launch(lnWindowsPopupMenu)", [](E &e) { e.Launch(lnWindowsPopupMenu); }},
        {CtrlO('R'), "StepScreenFont(false)", [](E &e) { e.StepScreenFont(false); }},
        {CtrlO('S'), "Launch(lnQuestionableReturn)", [](E &e) { e.Launch(lnQuestionableReturn); }},
        {CtrlO('U'), "Launch(lnUndoSlider)", [](E &e) { e.Launch(lnUndoSlider); }},
        {CtrlO('V'), "Launch(lnTranslationDialog)", [](E &e) { e.Launch(lnTranslationDialog); }},
        {CtrlO('Z'), "Launch(lnCountWords)", [](E &e) { e.Launch(lnCountWords); }},
    };
    // The build stops when EachCodeOnce(rows) is false, so the table is checked before the program
    // ever runs.
    static_assert(EachCodeOnce<E>(rows));
    return rows;
}

bool TWordstarEditor::ExtraKeyCommand(TCommandCode &Key)
{
    const TCommandCode code = Key;
    // ^P with A to Z inserts printer control 1 to 26. For example, ^PB gives CtrlP('B') -
    // CtrlP('A') + 1 = 2.
    if (code >= CtrlP('A') && code <= CtrlP('Z')) {
        InsertPrinterControl(int(code - CtrlP('A') + 1));
        return true;
    }
    // This test runs before the table, so a macro key never reaches RunCommand.
    if (IsFunctionKeyMacroCode(code)) {
        RunFunctionKeyMacro(code);
        return true;
    }
    // Without an in-line input the Enter key goes on to the maps below.
    if (code == VK_RETURN || code == Shift(VK_RETURN))
        return EndInlineInput();
    // This layer's rows are tried first; a code they do not hold goes on to TBothEditor.
    return RunCommand(ExtraKeyTable(), code, *this) || TBothEditor::ExtraKeyCommand(Key);
}

void TWordstarEditor::Launch(TLaunch What)
{
    // Every value named in LaunchName has its case here, so a TLaunch value outside those twenty
    // is ignored.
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
    // A read-only editor keeps its background.
    if (IsReadOnly())
        return;
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    // The flag is stored as 0 or 1. The colours, menu checks and rows follow below in that order,
    // so that what is shown matches the profile.
    p.SetDarkBackground(p.DarkBackground() ? 0 : 1);
    ApplyProfileColors();
    UpdateMenuChecks();
    RedrawAllRows();
}

void TWordstarEditor::ToggleCodePage437()
{
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    p.SetCodePage437(!p.CodePage437());
    // The font is chosen again from the changed profile before the rows are redrawn.
    SelectProfileFont();
    RedrawAllRows();
}

void TWordstarEditor::ToggleTooltips()
{
    // The new state goes both to the document's setting and to the application, so the two stay
    // equal.
    const bool on = !TooltipsOn();
    WordstarDoc().TooltipsOn = on;
    SetApplicationShowHint(on);
}

void TWordstarEditor::StepScreenFont(bool Forward)
{
    // The profile keeps one font index for each kind of charset: 1 when Charset() is nonzero, else
    // 0.
    const int cp = Charset() ? 1 : 0;
    const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
    int32_t n = p.FontIndex(cp);
    if (Forward)
        NextFontOfKind(n);
    else
        PrevFontOfKind(n);
    // A step that leaves n outside 0 to 255 (for example -1) keeps the stored index, since only a
    // value that fits a uint8_t is written. Nothing is redrawn here.
    if (n >= 0 && n <= 255)
        p.SetFontIndex(cp, uint8_t(n));
}

#undef RUN
#undef PREFIX
