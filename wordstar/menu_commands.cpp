// What the menu items do: one command per item, the enabled states and check
// marks, the two menu options and the language, and the colour dialogs.
#include "wordstar/wordstar_editor.h"

#include "document/general_language_editor.h"
#include "frame/clipboard.h"
#include "frame/colors.h"
#include "frame/files.h"
#include "frame/help.h"
#include "frame/language_texts.h"
#include "frame/modal.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr int kHelpFontsContext = 17;
constexpr int kDoubleClickContext = 47;

} // namespace

void TWordstarEditor::MenuItemClick(QAction *Sender)
{
    TBothEditor::MenuItemClick(Sender);
    // The one command of the item is found before it runs: a command may
    // rebuild the menus, and nothing of the old ones is looked at after that.
    const TMenuItemData item = MenuItemData(Sender);
    if (item.command != mcNone)
        RunMenuCommand(item.command, item.index, item.menu);
}

void TWordstarEditor::RunMenuCommand(TMenuCommand Command, int Index, TMenuKind Menu)
{
    // A profile keeps its font choice separately for the two character sets; cp picks slot 1 when
    // Charset() is set, else slot 0.
    const int cp = Charset() ? 1 : 0;
    const TFileTypeProfile profile = SettingsBook.Profile(ProfileIndex());
    switch (Command) {
    case mcNewProfile:
        // A profile item opens a new document only when AskSaveAndPrepare agrees; the profile
        // number is passed on as a byte.
        if (Index >= 1 && Index <= kNewItemCount && AskSaveAndPrepare())
            Master()->NewDocument(uint8_t(Index));
        break;
    case mcNewEmptyFile: StartNewInstance(std::string()); break;
    case mcAdditionalWindow: OpenAdditionalWindow(); break;
    case mcOpen: OpenWithDialog(); break;
    case mcImportTxt: ImportTxt(); break;
    case mcSave: Save(); break;
    case mcSaveRunFormatter: SaveAndRunFormatter(); break;
    case mcSaveAs: SaveAs(); break;
    case mcExport: ExportDialog(); break;
    case mcJumpWsFmt: JumpBetweenWsAndFmt(); break;
    case mcLetGoWriteAccess:
        if (!IsWorkgroupMode())
            MessageBox(Lang("Funktion nur verf\xFC" "gbar, wenn Morvel f\xFCr Workgroups aktiviert ist (Morvel "
                            "Einstellungen, Seite \"Sichern\")",
                            "Function is only available if Morvel is set to Workgroup mode (Morvel settings, page "
                            "\"Save\")"),
                       mtError, mbOKOnly);
        ReleaseFile();
        break;
    case mcExit: CloseWindow(); break;

    case mcUndo: Undo(); break;
    case mcRedo: Redo(); break;
    case mcCut: ClipboardCut(); break;
    case mcCopy: ClipboardCopy(); break;
    case mcPaste: ClipboardPaste(); break;
    case mcDelete: DeleteBlockCommand(); break;
    case mcSelectAll: SelectAll(); break;
    case mcColumnBlock: BlockModeChanged(); break;
    case mcFind: FindCommand(); break;
    case mcReplaceText:
        // The flag has to be set before ReplaceCommand runs: both items lead to the same command,
        // and the flag alone decides whether running text or dot lines are replaced.
        ReplaceInDotLinesOnly = false;
        ReplaceCommand();
        break;
    case mcReplaceDot:
        ReplaceInDotLinesOnly = true;
        ReplaceCommand();
        break;
    case mcFindAgain: SearchAgainCommand(); break;
    case mcLocateEdit:
    case mcLocateWindow: ShowLocateDialog(); break;
    case mcGotoParagraph: ShowParagraphDialog(); break;
    case mcGotoPage:
    case mcPageDialog: ShowPageDialog(); break;

    case mcCtrlKeysWindow:
    case mcCtrlKeysHelp: ShowCtrlKeysOverview(0); break;
    case mcShowContents: ShowContents(false); break;
    case mcContentsChapter: ShowContents(true); break;
    case mcTranslationDialog: ShowTranslationDialog(); break;
    case mcIfConditions: ShowIfConditionsDialog(); break;
    case mcUndoScrollbar: ShowUndoDialog(); break;
    case mcFunctionKeys: ShowFunctionKeyDialog(); break;
    case mcSettingsWindow:
    case mcSettingsOptions: ShowSettingsDialog(); break;

    case mcReformatAll: RewrapAll(); break;
    case mcFormatParagraph: FormatToParagraphEnd(); break;
    case mcBubbleTranslation: ToggleTranslation(); break;
    case mcUnusedChars: InsertUnusedCharsList(); break;
    case mcCharMap: InsertCharacterMap(); break;
    case mcSoftHardToggle: ToggleHardLineEnd(); break;
    case mcQuestionableReturn: GotoQuestionableHardReturn(); break;
    case mcSoftToHard: SoftToHardReturns(); break;
    case mcHardToSoft: HardToSoftReturns(); break;
    case mcCountChars: CountCharsAndWords(); break;

    case mcWordWrap: ToggleDefaultWrap(); break;
    case mcMenuBar: ToggleMenuBar(); break;
    case mcWindowsPopup: ToggleWindowsPopup(); break;
    case mcDarkBackground: ToggleDarkBackground(); break;
    case mcForegroundColour: ChooseProfileColour(false); break;
    case mcBackgroundColour: ChooseProfileColour(true); break;
    case mcFontNext: StepScreenFont(true); break;
    case mcFontPrevious: StepScreenFont(false); break;
    case mcOtherFont: {
        // ChooseFont starts from the profile's current font number and may change it. Only a
        // result that fits in a byte, 0 to 255, is stored back.
        int32_t n = profile.FontIndex(cp);
        ChooseFont(n);
        if (n >= 0 && n <= 255)
            profile.SetFontIndex(cp, uint8_t(n));
        break;
    }
    case mcHelpFonts: ShowHelp(kHelpFontsContext, "P_EDITORFONTS"); break;
    case mcFont: {
        // A font item whose number is no longer in FontList does nothing.
        if (Index < 1 || Index > FontList.Count)
            break;
        int32_t n = profile.FontIndex(cp);
        SelectFont(n, Index);
        profile.SetFontIndex(cp, uint8_t(n));
        break;
    }
    case mcGerman:
    case mcEnglish:
        // Language 1 is German and 0 is English, the same values MenuCaption reads. Every view is
        // rebuilt, because all captions change.
        SetLanguage(Command == mcGerman ? 1 : 0);
        RebuildMenusOfViews();
        break;

    case mcBold:
    case mcUnderline:
    case mcItalic:
    case mcBoldItalic:
    case mcSuperscript:
    case mcSubscript:
    case mcRight:
    case mcCentered:
    case mcAlternateFont: InsertEmphasis(Command); break;
    case mcHidePrinterChars: TogglePrinterChars(); break;

    case mcSpellEnabled:
        // Spell checking is switched; the mark is then refreshed here and in the document's other
        // views.
        if (SpellCheckOn())
            SpellCheckStop();
        else
            SpellCheckStart();
        UpdateMenuChecks();
        break;
    case mcSpellNext: SearchAgain(); break;
    case mcAbsorbToCursor: LearnWords(true); break;
    case mcAbsorbFile: LearnWords(false); break;
    case mcImportDictionary: ImportDictionary(); break;
    case mcRemoveWord:
        // From the popup, the cursor first moves to where the popup was opened, so the word
        // removed is the one clicked on, not the one at the old cursor.
        if (Menu == mkPopup)
            GotoPopupPoint();
        ForgetWordAtCursor();
        break;

    case mcHelpContents: ShowDefaultHelp(); break;
    case mcHelpIndex: ShowDefaultHelp2(); break;
    case mcDotCommand: SendDotLineToFormatter(); break;
    case mcDoubleclickHelp: ShowHelp(kDoubleClickContext, "P_DOUBLECLICK"); break;
    case mcReadme: {
        // The readme is chosen by language and opened in a separate instance like any other file.
        const QString name = ResourcesDir() + (GetLanguage() == 1 ? "liesmich.txt" : "readme.txt");
        StartNewInstance(FileNameBytes(name).toStdString());
        break;
    }
    case mcAbout:
        MessageBox("Morvel " + std::string(kSettingsVersion), mtInformation, mbOKOnly);
        break;
    default: break;
    }
}

void TWordstarEditor::GotoPopupPoint()
{
    const TEditorPos cell = PixelToTextPos(mapFromGlobal(PopupPoint));
    GotoPosition(TEditorPos{CursorLineNo + cell.Line - ScreenRow, CursorCol + cell.Col - ScreenCol});
}

void TWordstarEditor::UpdateMenuState()
{
    const bool modified = Modified();
    const bool block = BlockMarked();
    const bool text = ClipboardHasFormat(ClipboardTextFormat());
    // Both menus are updated. An item that was not built, because its row is hidden or the bar is
    // off, comes back null and is skipped.
    for (const TMenuKind menu : {mkBar, mkPopup}) {
        const auto enable = [&](TMenuCommand command, bool on) {
            if (QAction *item = MenuItem(command, menu))
                item->setEnabled(on);
        };
        enable(mcSave, modified);
        enable(mcCut, block);
        enable(mcCopy, block);
        enable(mcDelete, block);
        enable(mcPaste, text);
    }
}

void TWordstarEditor::UpdateMenuChecks()
{
    // Marks are set here and then in every other view of the document. Those views run only
    // CheckMenuItems, so the notice does not come back around.
    CheckMenuItems();
    Doc().TellViewsBut(this, &TDocumentWatcher::SettingChanged, TDocumentSetting::MenuChecks);
}

void TWordstarEditor::CheckMenuItems()
{
    // The switches are the document's or the program's: every view's
    // menus show the same.
    const bool dark = Profile().DarkBackground() != 0;
    for (const TMenuKind menu : {mkBar, mkPopup}) {
        const auto check = [&](TMenuCommand command, bool on) {
            if (QAction *item = MenuItem(command, menu))
                item->setChecked(on);
        };
        check(mcMenuBar, SettingsBook.ShowMenuBar());
        check(mcWindowsPopup, SettingsBook.WindowsPopupMenu());
        check(mcDarkBackground, dark);
        check(mcColumnBlock, BlockMode() == smColumnBlock);
        check(mcBubbleTranslation, TranslationOn());
        check(mcWordWrap, !DotWrapMode());
        check(mcSpellEnabled, SpellCheckOn());
    }
}

void TWordstarEditor::SettingChanged(TDocumentSetting What)
{
    TBothEditor::SettingChanged(What);
    // Menus are rebuilt only in a view that has built them. Profile notices go to TakeProfileAgain
    // with their kind.
    if (What == TDocumentSetting::MenuChecks)
        CheckMenuItems();
    else if (What == TDocumentSetting::Menus && MenusBuilt)
        RebuildMenus();
    else if (What == TDocumentSetting::Profiles || What == TDocumentSetting::ProfilesAndMenus)
        TakeProfileAgain(What);
}

void TWordstarEditor::FontApplied(int Index)
{
    // Only the font item numbered Index is checked in both menus, and all others are unchecked. An
    // Index outside 1..kMaxFontItems leaves every font item unchecked.
    for (int n = 1; n <= kMaxFontItems; ++n)
        for (const TMenuKind menu : {mkBar, mkPopup})
            if (QAction *item = MenuItem(mcFont, menu, n))
                item->setChecked(n == Index);
}

void TWordstarEditor::SetBlockMode(TSelectMode Mode)
{
    TBothEditor::SetBlockMode(Mode);
    // The column block mark follows every change of block mode, not only one made from the menu.
    UpdateMenuChecks();
}

void TWordstarEditor::RebuildMenus()
{
    // The status line is refreshed first, then the menus are built anew from the current shape.
    UpdateStatusLine(true);
    BuildMenus();
}

void TWordstarEditor::RebuildMenusOfViews()
{
    // The language and the menu options hold for the whole program: no
    // other window of the document keeps menus of the old ones.
    if (MenusBuilt)
        RebuildMenus();
    // Other views of the document rebuild on the Menus notice, each only if it has built menus.
    Doc().TellViewsBut(this, &TDocumentWatcher::SettingChanged, TDocumentSetting::Menus);
}

void TWordstarEditor::ToggleMenuBar()
{
    // These options hold for the whole program: switching one rebuilds this view's menus and tells
    // the others.
    SettingsBook.SetShowMenuBar(!SettingsBook.ShowMenuBar());
    RebuildMenusOfViews();
}

void TWordstarEditor::ToggleWindowsPopup()
{
    SettingsBook.SetWindowsPopupMenu(!SettingsBook.WindowsPopupMenu());
    RebuildMenusOfViews();
}

void TWordstarEditor::ChooseProfileColour(bool Background)
{
    // Palette slot 0 is the text colour and slot 1 the background.
    const int palette = Background ? 1 : 0;
    const std::optional<QColor> chosen = modalDriver().colorDialog(GetPaletteColor(palette), QString());
    if (chosen && chosen->isValid()) {
        // A read-only document shows its own grey; its background stays.
        if (!Background || !IsReadOnly()) {
            const TFileTypeProfile p = SettingsBook.Profile(ProfileIndex());
            const bool dark = p.DarkBackground() != 0;
            const TColor colour = fromQColor(*chosen);
            // The profile keeps four colours: foreground light 0 and dark 1, background light 2
            // and dark 3. The slot written follows the profile's dark setting. Example: a
            // background chosen on a dark profile goes to 3.
            p.SetColour(Background ? (dark ? 3 : 2) : (dark ? 1 : 0), colour);
            SetPaletteColor(palette, toQColor(colour));
            if (Background)
                NormalBackground = toQColor(colour);
            RedrawAllRows();
        }
    }
    // The window is activated again whether or not a colour was chosen or applied.
    ActivateWindow();
}
