// TWordstarEditor: the WordStar layer: settings and file-type profiles,
// command dispatch, document file commands, pagination, export and the
// start-up command line. What the layer keeps per document (the profile,
// the code-page marker, the tooltips and soft-space switches) is
// TWordstarDocument (wordstar_document.h), reached through WordstarDoc().
#pragma once

#include "document/both_editor.h"
#include "wordstar/export_generators.h"
#include "wordstar/file_type_profiles.h"
#include "wordstar/menu_table.h"
#include "wordstar/pagination.h"
#include "wordstar/paragraph_numbers.h"
#include "wordstar/settings_file.h"
#include "wordstar/startup_command_line.h"
#include "wordstar/tool_windows.h"
#include "wordstar/wordstar_document.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>

class QListWidget;
class QTreeWidget;

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The deepest heading level ('1'..'6') the contents collect; shared with
// the contents window.
extern char HeadingCopyLevel;

// The options of the TXT export and the code page of the TXT import, kept
// for the program run (the export and import windows show and set them).
extern TxtExportOptions ExportOptions;
extern bool ImportAnsi;

// The settings record of the program run and the copy last written to the
// file; both all zero before the first load.
extern tDta SettingsBook;
extern tDta SavedSettingsBook;

// One entry of the screen-font list as the profile's font choice sees it.
struct ScreenFontChoiceEntry {
    std::string text; // as the list shows it, e.g. "Courier 12"
    bool oem = false; // a font for the DOS code page
    int size = 0;     // points
};
struct ProfileFontChoice {
    int entry = 0;  // 1-based entry to apply; 0: the library's default font
    int store = 0;  // the index to remember in the profile; 0: nothing
};
// The entry a profile's font index asks for: the index when it names an
// entry; else the first entry that reads as the default font (remembered);
// else the first entry of the code page's kind in the default font's size
// (the list the program writes where Courier is missing starts with smaller
// sizes), else the first of that kind, else the first in the default size,
// else entry 1; an empty list gives the default font.
ProfileFontChoice ChooseProfileFont(const std::vector<ScreenFontChoiceEntry> &list, int index, bool ansi,
                                    const std::string &defaultText);

class TWordstarEditor : public TBothEditor {
    Q_OBJECT
public:
    explicit TWordstarEditor(QWidget *owner = nullptr);
    ~TWordstarEditor() override;

    void Init() override;

    // ---- Settings and file-type profiles -----------------------------------
    // Reading and writing "morvel.dta" act only on the editor that owns its
    // document. LoadSettings answers false when nothing could be read and a
    // first run was made instead.
    bool LoadSettings();
    // Writes the record when it changed; Cascade stores the window 24 pixels
    // lower and further right (so that the next start opens beside it).
    bool SaveSettings(bool Cascade);
    // The profile a file would get (sets the document's code-page marker).
    int FindProfileForFile(const QString &Name);
    void ApplyProfile(const QString &Name, bool ForceOwnTxt, bool ApplyFeeling);
    // The document's profile once more (a new view, changed settings): the
    // type it was opened with, a forced extension's too, holds until it is
    // saved under another name.
    void ReapplyProfile();
    bool KeepDocumentProfile = false; // while ReapplyProfile runs
    void ApplyProfileColors();
    // The profile's screen font in every view of the document.
    void SelectProfileFont();
    // The same in this view only, its lines broken anew only when its cells
    // change width (the document taking its profile again).
    void ShowProfileFont();
    void ApplyProfileFontSize();
    virtual void FontApplied(int Index);
    // The profile of the document (on its owning editor) and the profile itself.
    uint8_t ProfileIndex() const;
    void SetProfileIndex(uint8_t Index);
    TConstFileTypeProfile Profile() const { return SettingsBook.Profile(ProfileIndex()); }
    tPunktFormat CodePageMarker() const;
    void SetCodePageMarker(tPunktFormat Marker);
    // Answers of the profile. The document's own file keeps the profile it
    // was opened with (a forced extension's too) until it is saved under
    // another name; other names get their own.
    bool IsPlainFileType(const QString &Name) override;
    bool FileCodePageAnsi(const QString &Name) override;
    bool IsFormattedFile(const QString &Name);
    bool IsUnformattedFile(const QString &Name);
    bool ExpandTabsOnInsert() override;
    bool IsWorkgroupMode() override;
    int OemCodePage() const;
    bool DistinguishWsTabs() override;
    bool MixedSnowChars() override;
    bool NoWsSoftReturns() override;
    // Documents with a code-page marker line write print controls as '^' + letter.
    bool PrintControlsAsMarkers() override;
    std::string SpellSuffixes() const override;
    std::string DictionaryFileName() const override;
    std::string TranslationFileName() const override;
    int32_t WheelLines() const override;
    // The document is of a WordStar kind (unformatted or formatted).
    bool IsWordStarKind() const;
    // Plain text: no WordStar kind and no code-page marker line, so dot
    // commands mean nothing in it.
    bool IsPlainTextDocument() const;
    void SetCharset(bool Ansi) override;
    bool LoadFromFile(const QString &FileName) override;
    // The extension of the start-up line that chooses the start-up
    // document's profile; empty: none.
    std::string ForcedExtension;

    // ---- Window lifecycle, start-up command line, timer work ---------------
    void SetupShow() override;
    void OpenAdditionalWindow() override;
    // A further window on this document; answers its editor.
    TWordstarEditor *OpenAdditionalView();
    bool Save() override;
    bool CanCloseDocument() override;
    bool CanCloseWindow() override;
    void PageChanged() {}
    void ProcessStartupCommandLine();
    // The start-up line once: posted on the window's first paint when it
    // names a file, so that the window is up when its text is read (a large
    // file shows its first screen while the rest comes in), else on the
    // first timer tick.
    void ProcessStartupOnce();
    bool StartupNamesFile() const;
    bool StartupProcessed = false;
    bool StartupWaitsForPaint = false;
    // From the first show until the start-up file is read: a key or a click
    // in between reads it first, so that it acts on that file's text and not
    // on the empty document the file would then be read into.
    bool StartupFileAwaited = false;
    // While the first show reads the settings, its questions may wait in
    // their own event loop, where the timer keeps ticking: the start-up line
    // is taken only once the settings are complete, so that its document gets
    // its own type's profile and not the defaults set over it afterwards.
    bool ReadingSettings = false;
    bool StartupAfterSettings = false;
    void PaintRequest(const QRect &Rect) override;
    bool event(QEvent *e) override;
    void TimerTick() override;
    // The WordStar layer's share of a timer tick; Tick is the view's tick
    // counter (1 on the first tick).
    void WordstarTimerWork(int32_t Tick);
    // The arguments of the start-up line, program name excluded (the
    // program's own unless set before the first tick).
    QStringList StartupArguments;
    bool AnsiSwitch = false;      // "/WIN"
    bool OemSwitch = false;       // "/IBM"
    bool ForcedWsSwitch = false;  // the forced extension is "WS"
    bool FileDroppedEarly = false;
    bool CtrlAlone = false;
    int32_t CtrlAloneTicks = 0;
    bool CtrlKeyHeld = false; // CtrlAlone counts for the Ctrl key held down
    int32_t FormatterCountdown = -1; // ticks until the formatter message; -1 off
    int32_t ActivationCountdown = 0; // ticks until the window comes forward; 0 off
    bool PrinterCharsShown = true;
    // The fields this layer keeps per document.
    TWordstarDocument &WordstarDoc() const { return Doc().Layer<TWordstarDocument>(); }
    bool TooltipsOn() const { return WordstarDoc().TooltipsOn; }

    // ---- Command dispatch, in-line input and macros ------------------------
    // The commands of this layer (command_dispatch.cpp); every other code
    // goes to the layer below.
    bool ExtraKeyCommand(TCommandCode &Key) override;
    // The commands of this layer with one key each, as a constant table.
    static TCommandTable<TWordstarEditor> ExtraKeyTable();
    // In-line input and search collection during macro playback come first;
    // then the inherited input, framed by the redraw checks for layout dot
    // lines and print controls (inline_input.cpp).
    void KeyPressed(TCommandCode &Key, uint8_t RepeatCount) override;
    void ModifierKeyReleased(uint16_t Key) override;
    void CharTyped(char &Ch, uint8_t RepeatCount) override;
    // A macro that ends leaves nothing pending: its keys never swallow the
    // user's (macro_recording.cpp).
    void PlayMacro() override;
    void RecordCode(int32_t Value);
    void RecordString(const std::string &Text);
    // Function-key macros (macro_playback.cpp).
    void RunFunctionKeyMacro(TCommandCode Code);
    // False when the file could not be read (nothing is played then).
    bool PlayMacroFile(const QString &FileName);
    // The folders a macro file is looked for in: the user's own first.
    std::vector<std::string> MacroFolders() const;
    void BeforeCursorLineRedraw() override;
    // A dot line of the page layout (.LH .SH .HH .EH .PA .CP .MT .MB .PL).
    static bool IsLayoutDotCommand(std::string_view Line);
    bool IsLayoutDotCommand(PLine Line) const;
    // The print controls in a line (the work line while it is edited).
    uint8_t CountPrinterChars(PLine Line);
    // Print controls: ^PA..^PZ (print_controls.cpp).
    void InsertPrinterControl(int Letter);
    void PageBreakForBlock(); // ^KP
    void ToggleDarkBackground(); // ^ON
    // ^OB: how the soft-space character is painted; the stored bytes stay.
    void ToggleSoftSpaceMark();
    void ShowControlChars(std::string &Text) override;
    void InsertCharacterMap(); // ^OJ
    void ToggleCodePage437();  // ^OL
    void ToggleTooltips();     // ^OH
    void StepScreenFont(bool Forward); // ^OE, ^OR
    // In-line file name of ^KR and ^KW while a macro plays.
    bool InlineReadPending = false;
    bool InlineWritePending = false;
    // The status was asked for while a macro played (macro_recording.cpp).
    bool StatusAfterMacro = false;
    std::string InlineBuffer;
    // Search settings collected from a playing macro.
    bool FindCollectionPending = false;
    bool ReplaceCollectionPending = false;
    int32_t CollectionCount = 0;
    std::array<uint8_t, 540> CollectedSearch{};
    // ^QN: replace only in dot-command lines (^QA clears it).
    bool ReplaceInDotLinesOnly = false;
    // The length of the recorded keystrokes before the command now running.
    int32_t CommandRecordStart = 0;
    // The windows and commands of other layers that the table starts.
    enum TLaunch : int {
        lnMacroWindow, lnHelpIndex, lnCtrlOverview, lnFormatter, lnSaveAs, lnOpenDialog, lnParagraphDialog,
        lnPageDialog, lnWriteCtrlOverview, lnContentsWindow, lnContentsWindow2, lnPrinterControls,
        lnConditionChooser, lnMenuBar, lnSettingsDialog, lnWindowsPopupMenu, lnQuestionableReturn, lnUndoSlider,
        lnTranslationDialog, lnCountWords,
    };
    static const char *LaunchName(TLaunch What);
    // The cursor line before and after one key or character, and what of
    // the window is redrawn for the change.
    struct TInputFrame {
        bool layout = false;
        uint8_t printerChars = 0;
    };
    enum TInputRedraw : int { irNone, irParagraph, irAll };
    static TInputRedraw RedrawAfterInput(bool Unwrapped, bool SyntaxHighlighting, const TInputFrame &Before,
                                         const TInputFrame &After);

    // ---- Menus ---------------------------------------------------------------
    // Every view has a menu bar (while the setting is on) and a popup menu,
    // built from one table (menu_table.h) in the user's language; an item
    // carries its command in its data, and a click runs that one command
    // (menu_builder.cpp, menu_commands.cpp, emphasis.cpp).
    enum TMenuKind : int { mkBar = 0, mkPopup = 1 };
    void RebuildMenus() override;
    void MenuItemClick(QAction *Sender) override;
    // Save, Cut, Copy, Delete and Paste enabled as the document and the
    // clipboard allow, in both menus.
    void UpdateMenuState() override;
    // The check marks of every view of the document.
    void UpdateMenuChecks() override;
    void CheckMenuItems(); // this view's
    // The document tells every view (editor/document_watcher.h): each checks
    // its menu items, builds its menus again, or takes its profile again.
    void SettingChanged(TDocumentSetting What) override;
    void TakeProfileAgain(TDocumentSetting What);
    void SetBlockMode(TSelectMode Mode) override;
    void AddFontMenuItem(int32_t N, int Menu) override;
    void ToggleMenuBar();      // ^OM
    void ToggleWindowsPopup(); // ^OP
    // Puts the print-control code of an emphasis item at the cursor, or
    // around the block (closed and reopened at each paragraph end inside it).
    void InsertEmphasis(TMenuCommand Item);
    // The item of a command in one menu (null where that menu lacks it);
    // Index picks the profile (mcNewProfile) or the font (mcFont).
    QAction *MenuItem(TMenuCommand Command, TMenuKind Menu, int Index = 0) const;
    QMenuBar *MenuBar() const { return Bar; }
    // The command, menu and index an item carries.
    struct TMenuItemData {
        TMenuCommand command = mcNone;
        TMenuKind menu = mkBar;
        int index = 0;
    };
    static TMenuItemData MenuItemData(const QAction *Item);
    // The settings and document answers the menus were last built for.
    struct TMenuShape {
        uint8_t profile = 0;
        bool plain = false;
        bool unwrapped = false;
        bool formatter = false;
        bool operator==(const TMenuShape &) const = default;
    };
    TMenuShape CurrentMenuShape() const;

    // ---- Document file commands --------------------------------------------
    // Every document comes in through OpenDocument (on the owning editor):
    // the file type's profile is applied before the text is read, so that
    // reader, code page, wrap mode and window follow the file's type.
    // Prepares the editor for a document of that name without loading text.
    void LoadIntoEditor(const QString &Name, bool ForceOwnTxt);
    // Load: read the file; else a new, empty, untitled document of that name
    // (".WIN" as its first line for a Tarn&Vale type).
    void OpenDocument(const QString &Name, bool Load, bool ForceOwnTxt);
    // A new document of profile ProfileNo (0: the open dialog's profile),
    // named "NEWTEXT"n in the last folder (else the working folder).
    void NewDocument(uint8_t ProfileNo);
    // True and the chosen name when the user picked a file.
    bool ExecuteOpenDialog(QString &Name, const QString &Title);
    void OpenWithDialog(); // ^KO
    void OpenAtStartup();
    // The close query, then the document emptied; false when the user cancelled.
    bool AskSaveAndPrepare();
    void PrepareOpen();
    // ^KA: saved under a new name and reopened there, so that the new name's
    // profile applies; a failed save leaves the document as it was.
    using TBothEditor::SaveAs;
    bool SaveAs();
    void ReadFileIntoText() override; // ^KR
    // Inside the text the file goes in at the drop point; outside it (or
    // while the program is still starting) it is opened.
    void FileDropped(const QString &FileName) override;
    void FileDroppedAt(const QString &FileName, QPoint At);
    bool ClipboardPaste() override;

    // ---- Pagination, paragraphs, contents and right margin -----------------
    // The state the last pagination walk left (the status text and the page
    // window read Page and LineOnPage), and the line a page search found
    // (0: none).
    tUmbruch PageState;
    int32_t PageStartLine = 0;
    // Walks the pages: with TargetPage 0 it stops before StopLine (null: the
    // end) and leaves that line's state in PageState; with TargetPage above 0
    // it looks for the first line of that page.
    void Paginate(PLine StopLine, int32_t TargetPage);
    // The status text's slots: the state before line StopLine, the number of
    // the paragraph of line LineNo (0: the wrap layer counts).
    void Paginate(int32_t StopLine) override;
    bool PaginatedPosition(int32_t &Page, int32_t &LineOnPage) const override;
    int32_t ParagraphNumberAt(int32_t LineNo) override;
    void GotoPage(int32_t N);
    // 0 in a plain text document.
    int32_t ParagraphNumberAt(const TEditorPos &Pos);
    int32_t ParagraphNumberOfLine(PLine Line);
    // Line 0 when there is no paragraph N.
    TEditorPos FindParagraphLine(int32_t N);
    void GotoParagraph(int32_t N);
    // The headings into the contents tree (ToTree) or as text lines onto the
    // clipboard; SelectCurrent selects the chapter that holds the cursor.
    void FillContents(bool SelectCurrent, bool ToTree);
    bool ContentsFilled = false;
    // The value of the nearest dot line above the cursor line named A2 A3 or
    // B2 B3 (note the order of the second pair) that reads as a whole number.
    int32_t FindDotCommandValue(char A2, char A3, int32_t Default, char B3, char B2);
    void CalcWindowMargin() override;
    int32_t FindRightMarginCommand(PLine Line);
    bool IsSoftLineEnd(unsigned char Ch) override;
    void RewrapAll() override;

    // ---- Export, import and batch conversion -------------------------------
    // The export command: a save dialog whose filter chooses TXT, HTML or
    // RTF; the block is exported, or the whole text without one.
    void ExportDialog();
    // Each writes a text buffer (CR LF lines, closing NUL counted in Length)
    // and answers false when the file could not be written whole.
    bool ExportTxt(const QString &FileName, const std::string &Buffer, int32_t Length);
    bool ExportHtml(const QString &FileName, const std::string &Buffer, int32_t Length);
    bool ExportRtf(const QString &FileName, const std::string &Buffer, int32_t Length);
    // The import command: a TXT file inserted at the cursor in the code page
    // its marker line or the user names.
    void ImportTxt();
    // The document's code page and marks, as the export generators take them.
    ExportSource ExportSourceOfDocument();
    // The editor converts a file for the batch command line: it reads its
    // input without taking the workgroup lock, which nothing would give back.
    bool BatchRun = false;

    // ---- Text tools --------------------------------------------------------
    // Page breaks of the formatted kind coloured (unwrapped mode), condition
    // shading otherwise.
    void AdjustLineColors(PLine Line, TColorArray &Colors, TAttributeArray &Attrs) override;
    void DotLineColors(PLine Line, TColorArray &Colors);
    // The line ends of the block's lines (or of all lines) after a question;
    // changed ends make the document modified and undo impossible.
    void SoftToHardReturns();
    void HardToSoftReturns();
    void GotoQuestionableHardReturn(); // ^OS
    void CountCharsAndWords();         // ^OZ
    // The text of the count's message box (code page 1252).
    static std::string CountMessage(bool Block, bool Conditions, int64_t Chars, int64_t Words, int Language);
    // ^OD: print controls hidden in this view's rows. The text keeps them;
    // the cursor steps over them.
    void TogglePrinterChars();
    bool PaintsControlCodes() const override { return PrinterCharsShown; }
    void CursorLeft() override;
    void CursorRight() override;
    // Backspace and Del take the character painted beside the cursor.
    void BackspaceKey() override;
    void DeleteChar() override;
    // A click on a row painted without the codes: the cursor goes behind the
    // character painted left of that window column.
    void PlaceCursorBehindPaintedColumn(int32_t Painted);
    // ^B steps over a table row of box characters.
    void FormatToParagraphEnd() override;
    // The characters 32..255 that no line but a comment uses, ascending.
    std::string UnusedSpecialChars();
    void InsertUnusedCharsList();
    // While a replace runs, only dot lines or only running text take part.
    bool LineInSearch(PLine Line) override;
    bool Replace(const std::string &FindText, const std::string &ReplaceText, TFindDirection Direction,
                 TFindOrigin Origin, TFindScope Scope, TFindOptions Options, bool Confirm,
                 bool ReplaceAll) override;
    void PrepareReplaceDialog(TReplaceDialog &Dialog) override;
    bool MarginBeyondWindow() override;
    void ScrollBarMoved(TScrollBar *Sender, TScrollCode Code, int &Pos) override;
    bool ScopeFilterOn = false;
    // A conversion changed line ends: modified, and no undo over them.
    void LineEndsConverted(bool Changed);

    // ---- Dot-command help, tooltips and formatter link ---------------------
    // The hint for the mouse over text position (Line, Col); empty: none
    // (plain file types, tooltips off, translation on).
    std::string TooltipAt(int32_t Line, int32_t Col);
    virtual bool FormatterLinkUsable() const;
    // The formatter's folder holds "qlydoc-e.pan"; else an error box.
    bool FormatterInstalled();
    void SaveAndRunFormatter(); // ^KF
    // Starts the formatter on the file and waits for it to end.
    void RunFormatter(const QString &FileName);
    // Starts the program again, without waiting; an empty argument gives none.
    void StartNewInstance(const std::string &Argument);
    bool SendDotLineToFormatter();
    bool SendIncludeLineToFormatter();
    void JumpBetweenWsAndFmt();
    void FormatterHandOver(bool Start);
    void CancelFormatterHandOver();
    void RequestFormatter();
    // There is no channel to a running formatter: nothing takes the data.
    static bool SendToFormatter(int32_t Code, int32_t Value, bool Last);
    // The program file a new instance runs (tests set it).
    QString ProgramFile;
    int32_t HandOverWait = 0;
    PLine PendingLine = nullptr;
    std::string PreparedLine;
    TEditorPos LastTooltipPos{0, 0};

    // ---- Tool-window launchers and the messages of the tool windows -------
    // The launchers make a window when the registry has none (through its
    // factory), bring it to normal state, show it and bring it to the front;
    // without a window they do what the editor alone can do.
    virtual void ShowContents(bool SelectCurrent);   // ^OC, ^OI
    virtual void ShowPageDialog();                    // ^QI
    virtual void ShowParagraphDialog();               // ^QH
    void ShowLocateDialog() override;                 // ^OF
    virtual void ShowIfConditionsDialog();            // ^OK
    virtual void ShowTranslationDialog();             // ^OV
    virtual void ShowSettingsDialog();                // ^OO (modal)
    virtual void ShowUndoDialog();                    // ^OU (modal)
    virtual void ShowFunctionKeyDialog();             // Esc
    // Ctrl+J (state 0) and the delayed help of a pending prefix key.
    virtual void ShowCtrlKeysOverview(int32_t PrefixState);
    // ^OA: the Ctrl command overview as a file in the settings folder.
    void SaveCtrlCommandsToFile();
    // The page and paragraph windows' maxima, labels and positions.
    void UpdateDialogIndicators();
    // A rebuilt status refreshes the page and paragraph windows while shown.
    void UpdateStatusLine(bool Force) override;
    bool PageDialogShown() override;
    void RefreshLocateDialog() override;
    QLineEdit *LocateDialogEdit() override;
    // 1026: a Ctrl command; 1028: a tool window's command; 1031: a reply.
    void UserMessage2(TLMessage &Msg) override;
    void UserMessage4(TLMessage &Msg) override;
    void UserMessage7(TLMessage &Msg) override;
    // What replies collect: the dot-line text of rcSetDotLine and a prefix text.
    std::string ReplyDotText;
    std::string ReplyPrefixText;
    // (The cross that follows a reply's jump counts down in CtrlAlone.)
    // A hand-over to the formatter waits for its answer.
    bool HandOverPending = false;

protected:
    // ---- Settings and file-type profiles -----------------------------------
    // Where the settings live and what the first run looks at; tests point
    // them elsewhere.
    virtual std::string SettingsFolder() const;
    virtual std::vector<std::string> ProgramFolders() const;
    virtual QSize ScreenSize() const;
    // The document's first line as a code-page marker.
    virtual tPunktFormat FileMarker(const QString &Name) const;
    // The screen-font list (empty until the list of the font layer is there).
    virtual std::vector<ScreenFontChoiceEntry> ScreenFonts() const;
    // The entry the profile shows for the document's code page (kept in the
    // profile; 0 without a list) and the font that shows it.
    int32_t ProfileFontEntry();
    QFont ProfileScreenFont(int32_t Entry);
    // Hand-overs of profile fields to layers that keep them (one per layer).
    virtual void ApplyProfileTimerFields(TConstFileTypeProfile P);
    virtual void ApplyProfileBackup(TConstFileTypeProfile P);
    virtual void ApplyProfileTranslation(TConstFileTypeProfile P);
    virtual void ApplyProfileDeleteWordMode(TConstFileTypeProfile P);
    virtual void ApplyProfileDotLayout(TConstFileTypeProfile P, bool MarkerLine, const std::string &PrinterChars,
                                       const std::string &SpecialChars);
    virtual void ApplyProfileLineTypeColumn(TConstFileTypeProfile P);
    // The light or dark colour scheme of the colouring layer.
    virtual void ApplyColourScheme(bool Dark);
    // TakeWindow: the profile takes the document window's geometry.
    bool SaveSettings(bool Cascade, bool TakeWindow);
    // The window takes the profile's geometry where it fits the screen.
    void ApplyProfileGeometry();
    // The view that owns the document, where files are opened and tool windows
    // bound (this one when it is no WordStar editor).
    TWordstarEditor *Master() const;
    // The first window of the document closed and this one owns it now.
    void OwnerChanged() override;
    // The profile a file name would get, leaving the document alone.
    int ProfileOfName(const QString &Name) const;
    ProfileChoice ChoiceOfName(const QString &Name) const;
    // The profile that reads and writes the file of that name.
    int ProfileOfFile(const QString &Name) const;
    bool IsDocumentFile(const QString &Name) const;
    // Whether a document of that profile (and code-page marker) keeps its
    // file in code page 1252.
    bool ProfileFileAnsi(TConstFileTypeProfile P, tPunktFormat Marker) const;
    // After the document was written under a name of another profile: it is
    // opened again there, so that reader, writer and code page follow the name.
    void ReopenUnderSavedName(const QString &Name);

    // ---- Dot-command help, tooltips and formatter link ---------------------
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // The text position under a window point (line may lie past the end).
    TEditorPos MouseTextPos(int X, int Y) const;

    // ---- Window lifecycle, start-up command line, timer work ---------------
    // The steps of the start-up line that belong to the document file
    // commands; tests watch them.
    virtual void StartupOpenDocument(const QString &Name);
    virtual void StartupNewDocument();
    virtual void StartupOpenDialog();
    virtual void StartupPost(int Code, int Value);
    // Pieces of other layers the timer and the close rules use.
    virtual bool WindowHasFocus() const;
    virtual bool LocateWindowOpen() const;
    virtual int32_t CursorRestTicks() const;
    virtual void SwitchCursorCrossOn();
    virtual int32_t PendingPrefixHelpTicks() const;
    virtual void OpenPendingPrefixHelp();
    virtual bool UndoSliderMoving() const;
    virtual void ShowHiddenPrinterChars();
    virtual void ReleaseWorkgroupLock();
    virtual void CloseToolWindows();
    virtual void BuildMenus();
    virtual void BringWindowForward();
    // Reads "/WIN" and "/IBM" from the start-up arguments.
    void ScanStartupSwitches();

    // ---- Menus ---------------------------------------------------------------
    // Runs the command of a clicked item; a seam for watching the menus.
    virtual void RunMenuCommand(TMenuCommand Command, int Index, TMenuKind Menu);
    // The colour dialog of the Foreground and Background items.
    void ChooseProfileColour(bool Background);
    // Moves the cursor to the text under the point the popup opened at.
    void GotoPopupPoint();
    // Builds both menus again when they were built before and the
    // document's answers changed since (a profile or its kind); true then.
    bool RebuildMenusIfShapeChanged();
    // The menus of every view of the document that has its menus already.
    void RebuildMenusOfViews();
    // The builder's steps: whether a row is built for the document, its
    // caption, one item under Parent (its reference kept by command and
    // index), and the rows of one top-level menu from row First on.
    bool MenuRowShown(const TMenuEntry &Entry) const;
    std::string MenuRowText(const TMenuEntry &Entry) const;
    void AddMenuItem(QMenu *Parent, TMenuCommand Command, int Index, TMenuKind Menu, const std::string &Caption);
    void AddMenuRows(std::size_t First, QMenu *Menu, TMenuKind Kind);
    QPointer<QMenuBar> Bar;
    std::array<std::array<QPointer<QAction>, 2>, mcCount> MenuItems;
    std::array<std::array<QPointer<QAction>, 2>, kMaxFontItems + 1> FontItems;
    std::array<std::array<QPointer<QAction>, 2>, kNewItemCount + 1> NewItems;
    std::array<QPointer<QMenu>, 2> FontMenus;
    bool MenusBuilt = false;
    TMenuShape BuiltShape;

    // ---- Command dispatch, in-line input and macros ------------------------
    // Starts a window or command of another layer; a seam for watching the
    // dispatch. Those layers fill in what is not here yet.
    virtual void Launch(TLaunch What);
    // ^KR, ^KW, ^QF, ^QA and ^QN as recording, playback or the dialog ask.
    void BlockFileCommand(bool Write);
    void SearchCommand(bool Replace);
    // Enter ends a pending in-line input: true when one was pending.
    bool EndInlineInput();
    // One value of a playing macro for the pending search collection.
    void CollectSearchValue(int32_t Value);
    void DropPendingMacroInput();
    TInputFrame InputFrameBefore();
    void InputFrameAfter(const TInputFrame &Before);

    // ---- Document file commands --------------------------------------------
    // Where a drop came, in the editor's coordinates.
    virtual QPoint DropPoint() const;

    // ---- Pagination, paragraphs, contents and right margin -----------------
    // The tree of the contents window (null while there is none).
    virtual QTreeWidget *ContentsTree();
    // The walk's state at the top line, valid only for the text and line
    // ends it was taken at.
    PageWalkCache PageCache;
    uint64_t PageCacheLineEnds = 0;
    // The paragraph count and the page walk of the status text, kept along
    // the text (see TPrefixWalk); the page walk for the defaults it began with.
    TPrefixWalk<ParagraphCount> ParagraphCountWalk;
    TPrefixWalk<PageWalkState> StatusPageWalk;
    // The walk's state before line LineNo (1 .. LineCount).
    PageWalkState PageWalkAbove(int32_t LineNo);
    PageDefaults StatusPageDefaults;
    PageDefaults DefaultsOfPages() const;

    // ---- Export, import and batch conversion -------------------------------
    // The export and import options windows: each answers false when it was
    // cancelled. Until they are there the options stand as they are.
    virtual bool AskTxtExportOptions(TxtExportOptions &Options);
    virtual bool AskImportCodePage(bool &Ansi);

    // ---- Tool-window launchers and the messages of the tool windows -------
    // The view's bubble-translation table and whether it was loaded (kept by
    // the spelling layer; none until it is there).
    virtual std::shared_ptr<const TDictionaryTable> BubbleTranslationTable() const;
    virtual bool BubbleTranslationLoaded() const;
    // The chooser's list filled from a fresh condition pass over the text.
    void FillConditionChooser(QListWidget *List);
    // rcSetDotLine: the collected dot-line text replaces the value of the
    // matching dot line at the top, or becomes a new first line.
    void SetDotLineFromReply();
};
