// TGeneralEditor: the WordStar prefix commands, the editor timer and the file
// services on top of the wrap layer.
//
// Files by concern: general_editor.cpp (set-up), and one file per concern
// added beside it (prefix keys, timer, file services, fonts and colours,
// delete buffer, ...), so a reader finds a behaviour by its file name.
//
// Keyboard side: prefix_keys.cpp (the WordStar map with the ^K, ^Q, ^O and
// ^P prefixes and the CUA and default map hooks), general_commands.cpp (the
// commands the map adds: ^KD, ^KM, ^QP, ^OW, ...), comment_prefix.cpp (^KM),
// right_margin.cpp (the window's margin), caret_notation.cpp and
// general_find.cpp (search texts), paste_check.cpp and general_paste.cpp
// (inserted text), word_at.cpp, general_mouse.cpp (mouse, wheel, mouse
// cursor), general_texts.cpp (the texts the language layer replaces),
// general_status_hooks.cpp and general_hooks.cpp (what later layers fill).
//
// Timer and files: editor_timer.cpp (the 250 ms timer and its tick),
// file_services.cpp (load, save, save as, close, read-only background),
// file_reload.cpp (reading the file again, the workgroup poll),
// workgroup_lock.cpp (the lock by write bits), load_conversions.cpp (Word
// text on load, pasted line ends, the code-page marker) on the pure
// word_doc_import.cpp, compound_file.cpp, line_end_conversion.cpp and
// code_page_marker.cpp; file_insert.cpp (a file put into the text).
//
// What the layer keeps per document (line ends, the Word origin, the
// workgroup lock, the margin rule, the highlighted words, the profile's
// reformat delay, ^T mode and line-type column) is TGeneralDocument
// (general_document.h), reached through GeneralDoc().
#pragma once

#include "document/delete_buffer.h"
#include "document/general_document.h"
#include "document/paste_check.h"
#include "document/screen_font_list.h"
#include "document/search_words.h"
#include "document/wrap_editor.h"
#include "editor/command_table.h"
#include "frame/colors.h"

#include <QStringList>

#include <functional>

#include <QColor>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;
class tGeneralTimer;

// The locate window is open (set on its showing, cleared on its close): the
// highlighted words are painted only meanwhile, though they stay set.
extern bool LocateModeOn;

class TGeneralEditor : public TWrapEditor {
    Q_OBJECT
public:
    explicit TGeneralEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Prefix commands and key maps --------------------------------------
    // The key maps: the WordStar map of this layer runs its own commands and
    // offers every other code to ExtraKeyCommand and then to the map below.
    bool KeyMapWordStar(TCommandCode &Key, int32_t &Prefix) override;
    bool KeyMapCUA(TCommandCode &Key, int32_t &Prefix) override;
    bool KeyMapDefault(TCommandCode &Key, int32_t &Prefix) override;
    // Code := Code or Prefix (the prefix stays only for the Ctrl and Shift
    // keys alone), then the Ctrl commands the CUA and default maps share.
    bool ExecuteWithPrefix(TCommandCode &Key, int32_t &Prefix);
    // ^A ^C ^G ^S ^V ^W ^X of the CUA and default maps; false for other codes.
    virtual bool ExecuteCtrlKey(TCommandCode Key, bool DefaultMap);
    // The commands of the layers above, asked before the map below.
    virtual bool ExtraKeyCommand(TCommandCode &Key);
    // This layer's WordStar commands, and the Ctrl commands the CUA and
    // default maps share, as constant tables.
    static TCommandTable<TGeneralEditor> WordStarCommandTable();
    static TCommandTable<TGeneralEditor> CtrlKeyTable();
    void KeyPressed(TCommandCode &Key, uint8_t RepeatCount) override;
    void CharTyped(char &Ch, uint8_t RepeatCount) override;
    void MenuItemClick(QAction *Sender) override;
    bool CanCloseWindow() override;

    // A question or message of the layers above the editor control: the view
    // comes to the front first. Answers 1 OK, 2 Cancel, 6 Yes, 7 No.
    int MessageBox(const std::string &Text, int Type, int Buttons);
    // The prefix text (or a short notice) for the status line.
    void SetPrefixText(const std::string &Text);

    // Commands of the WordStar map.
    void SaveAndCloseAll();        // ^KD, ^KX
    void ToggleCommentPrefix();    // ^KM
    virtual void BlockModeChanged(); // ^KN
    void JumpBack();               // ^QP
    void GotoLastMovedBlock();     // ^QV
    void RewrapOrRedraw();         // ^OQ
    void ToggleHardLineEnd();      // ^OW
    void ToggleCursorBinding();    // ^OX
    // Backspace and Delete: the block goes when the rules allow it.
    void DeleteKey(bool Backspace);

    // Text put in at the cursor by the layers above: Raw puts the byte in as
    // it is (control codes too), otherwise it is typed.
    void PutChar(char Ch, bool Raw);
    // Types the document's soft space (the indent character of the line).
    void PutSoftSpace();
    // What this view deleted keeps its soft spaces.
    void SoftByteMoved(unsigned char From, unsigned char To) override;
    void KeptTextOfView(const std::function<void(std::string_view)> &Each) override;
    void InsertString(const std::string &Text);

    // The word at a position (code page 850), see word_at.h.
    virtual bool WordAt(PLine Line, int32_t Col, std::string &Word, bool WholeRest);
    virtual bool WordAtPosition(const TEditorPos &Pos, std::string &Word, bool WholeRest);

    // Paste, copy and insertion.
    void InsertText(std::string_view Text, bool MarkAsBlock) override;
    bool ClipboardPaste() override;
    void CopyBlock() override;
    // ^KW writes the whole text when no block is marked.
    bool TextToWrite(std::string &Buffer, int32_t &Length) override;
    bool PersistentBlocks() override;
    bool MarkInsertedBlock() override;
    bool MouseMarksBlock() override;
    void ShowFindDialog() override;
    void ShowReplaceDialog() override;
    void DecodeCaretNotation(std::string &Text) override;

    // The right margin: the window's margin or 250.
    void UpdateRightMargin(PLine Line) override;
    virtual void SetWrapAtWindow(bool On);
    bool WrapAtWindow() const;
    // After a switch that moves the right margin: the margin is taken again at
    // the cursor line, the scroll bars follow it and the text is rewrapped.
    void RewrapAtNewMargin();

    // Mouse, wheel and the mouse cursor.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, QPoint MousePos) override;
    virtual int32_t WheelLines() const;
    // The hourglass leaves the remembered cursor alone; the arrow (the
    // default) while the hourglass shows brings the remembered one back.
    void SetCursor(Qt::CursorShape Shape);

    // Hooks that later layers fill; here they do what is written beside them.
    virtual void ShowLocateDialog() {}          // the locate window
    virtual void RefreshLocateDialog() {}
    virtual QLineEdit *LocateDialogEdit() { return nullptr; }
    void ColorLocateEdit();
    virtual void UpdateStatusLine(bool Force);  // nothing here (general_status_hooks.cpp)
    virtual void UpdateCaption() {}
    virtual void UpdateMenuState() {}
    // Opens the popup menu at a screen point (nothing while there is none).
    virtual void ShowPopupMenu(const QPoint &ScreenPoint);
    // The view's popup menu, built by the layer that has menus.
    QPointer<QMenu> PopupMenu;

    // Texts that the language layer gives in English and German (code page
    // 1252); the defaults here are English.
    virtual std::string ThousandSeparator();
    virtual std::string DecimalSeparator();
    virtual std::string AskColumnModeText();
    virtual std::string ColumnModeOffText();
    virtual std::string AskReloadText();
    virtual std::string FileNotChangedText();
    virtual std::string CtrlKeyName();
    virtual std::string PrintFailedText();
    // (WriteProtectedText and DocReadOnlyText are with the file services.)

    // View state of the keyboard side.
    std::string PrefixText;       // CtrlKeyName + "-K..." and so on, or a notice
    bool PrefixShown = false;     // cleared by the next key or character
    int32_t HelpPrefix = 0;       // the prefix state just entered, for the delayed help
    int32_t KeyIdleTicks = 0;     // timer ticks since the last key of the WordStar map
    std::string CommentPrefix = "..";
    TEditorPos JumpBackPos{1, 1};
    bool WsBlockMarking = false;  // the block was marked with ^KB, ^KK, ...
    bool CopyingBlock = false;
    // Feeling options carried into the view by the language layer.
    bool MarkAfterPaste = true;
    bool CursorToBlockBegin = false;
    bool CursorOutsideText = false;
    bool SelectWhenMouseRests = false;
    bool CopySourceStaysMarked = false;
    bool OnlyCtrlDelDeletesBlock = false;
    bool FindWordUnderCursor = false;
    bool ControlCodesAsLetters = false;
    Qt::CursorShape RestoreCursor = Qt::IBeamCursor;
    QPoint PopupPoint;
    int32_t MouseRestTicks = 0;   // timer ticks since the last mouse move
    bool MouseButtonIsDown = false;
    bool MouseLeftIsDown = false;
    bool MouseRightIsDown = false;
    bool MouseWentDown = false;   // a button went down since the last mouse move

    // ---- Editor timer and file services ------------------------------------
    // Idle counters: timer ticks since the last ...
    enum TIdleCounter : int {
        icTyped,      // typed character
        icKey,        // key
        icPrefixKey,  // prefix key
        icKeyOrMouse, // key or mouse press
        icLoadSave,   // load or save
        icMouseMove,  // mouse move
        icCount
    };
    // Line ends of the document's file (general_document.h).
    using tFileReturnType = ::tFileReturnType;

    bool ReadWordDocuments = false;  // loading looks for Word .DOC files
    bool LoadedFromWord = false;     // the last load extracted a Word document
    // Characters of that document with no form in code page 1252 (each a "?").
    std::size_t WordCharactersReplaced = 0;
    bool WordTextIsAnsi = true;      // Word text makes the memory code page ANSI
    // While a file is put into the text (^KR, a drop): it may be a Word
    // document, whose text then comes in code page 1252, and the characters
    // the text's code page has no form for are counted to be told once.
    bool InsertingFile = false;
    bool InsertedWordText = false;
    std::size_t InsertedCharactersLost = 0;
    bool ReleasedByThisView = false; // the view gave its lock free (ReleaseFile)
    bool LastAttrSeen = false;       // read-only attribute found by the last poll
    bool ReadOnlyByFile = false;     // read-only because of the file (attribute, Word, released)
    // Read-only because another editor of the group holds the file, or
    // because this view released it: only such a view polls and reloads.
    bool WaitingForFile = false;
    QColor NormalBackground = QColor(0xFF, 0xFF, 0xFF);
    QColor ReadOnlyBackground = QColor(0xD3, 0xD3, 0xD3);
    int32_t TickCount = 0;
    tGeneralTimer *GeneralTimer = nullptr; // created at the first show
    std::optional<int64_t> FileDate;       // modification time last seen (ns)
    bool RewrapRequested = false;
    int32_t RewrapRequests = 0;            // requests since the last tick
    // The timer is carrying out a requested rewrap: a layer that defers
    // RewrapAll rewraps now.
    bool RewrapDue = false;
    bool MinimizedSeen = false;
    bool FocusSeen = false;
    std::array<int32_t, icCount> IdleTicks{};
    // The fields this layer keeps per document.
    TGeneralDocument &GeneralDoc() const { return Doc().Layer<TGeneralDocument>(); }

    void SetupShow() override;

    // One tick of the 250 ms timer: the workgroup poll, the status line, the
    // idle counters, deferred rewrap and reformat, window state and focus.
    virtual void TimerTick();
    // Asks for a full rewrap at the next quiet tick.
    void RequestRewrap();
    // Sets the given idle counter to 0 (the key and mouse hooks call it).
    void ResetIdleCounter(TIdleCounter Counter) { IdleTicks[size_t(Counter)] = 0; }

    // Workgroup mode: the file is locked while a view edits it (false here;
    // the WordStar layer answers its profile's switch).
    virtual bool IsWorkgroupMode();
    // Saves under a new name, giving the old file's lock free.
    virtual bool SaveAs(const QString &Name);
    // A new document, or one just saved under a new name.
    virtual void ResetFileState();
    // Hook after a load or a reset (empty here).
    virtual void DocumentReset();
    // Reads the file again; on failure the text and the read-only state stay
    // as they were and the user is told.
    virtual bool ReloadFile();
    virtual void SetLineEndFormat(tFileReturnType Format);
    tFileReturnType LineEndFormat() const;
    bool IsWordDocument() const;
    void SetIsWordDocument(bool Value);
    // Saves when modified, then gives the lock free and waits like a view
    // that found the file locked (workgroup mode, writable document only).
    void ReleaseFile();

    bool LoadFromFile(const QString &FileName) override;
    bool Save() override;
    bool SaveToFile(const QString &FileName) override;
    bool CanCloseDocument() override;
    void SetReadOnly(bool Value) override;
    // The document tells every view (editor/document_watcher.h): each shows
    // the read-only background, and takes a font list entry.
    void SettingChanged(TDocumentSetting What) override;
    void FontEntryChosen(int32_t Entry) override;

    // The workgroup lock of the document's file: On takes the write bits, off
    // gives back those the lock took (only a lock this document holds).
    bool SetReadOnlyAttr(const QString &Name, bool On);
    static bool HasReadOnlyAttr(const QString &Name);

    // Word documents become their text (the load hook).
    void ConvertLoadedBuffer(std::string &Buffer, int32_t &Length) override;
    // A Word document put into the text comes in the text's code page; the
    // document keeps its own, its file's, its Word state and its letters.
    bool InsertFile(const QString &FileName) override;
    bool FileCodePageAnsi(const QString &FileName) override;
    // A file that may be a Word document is read whole, to find its text.
    bool LoadsInPieces(const QString &FileName) override;
    // Pasted text with CR-only or LF-only line ends becomes CR LF text.
    void ConvertPastedLineEnds(std::string &Buffer, int32_t &Length);
    // 1 for a ".IBM", 2 for a ".WIN" first line, else 0.
    static int FileCodePageMarker(const QString &Name);

    // Texts of this layer (English here; the language layer gives both).
    virtual std::string WriteProtectedText();
    virtual std::string DocReadOnlyText();
    virtual std::string LockFailedText(const std::string &FileName, const std::string &Reason);
    virtual std::string ReloadFailedText(const std::string &FileName);
    // Count characters of a Word document just opened have no form in code
    // page 1252 and show as "?".
    virtual std::string ReplacedCharactersText(std::size_t Count);
    // Characters a conversion to code page 850 wrote as blanks.
    virtual std::string NoOemFormText(std::size_t Count);

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------
    // The cursor cross: the cells around the cursor, shown after the user
    // rests or after a jump, hidden by every key.
    virtual void SetCursorCross(bool On);
    void MarkCursorCross(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol);
    // Sets the words (document text, ";" between words) and answers whether
    // any line holds one; may jump to the next one (LocateJumpsToFirst of
    // the document).
    virtual bool LocateWordsInDocument(const std::string &Text);
    void SetSearchWords(const std::string &Text);
    bool LineHasSearchWord(PLine Line, tSearchLine &Marks);
    void ColorSearchWords(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol);
    // Jumps to the next or previous occurrence; a beep when there is none.
    void FindMarkedWord(const std::string &Text, bool Forward);
    int32_t ViewNumber() const;

    // Screen fonts. Every view reads the list file when it is set up; font
    // numbers index this view's list.
    using TWrapEditor::ApplyFont;
    using TWrapEditor::ApplyFontToViews;
    virtual void RebuildMenus() {}
    virtual int AnsiCodePage() { return 1004; }
    virtual int OemCodePage() { return 850; }
    virtual void SelectFont(int32_t &N, int32_t Index);
    virtual void ApplyFontToViews(int32_t Index);
    virtual void ApplyFont(int32_t Index);
    virtual void ChooseFont(int32_t &N);
    virtual void FontApplied(int32_t) {}
    virtual void AddFontMenuItem(int32_t, int) {}
    void WriteFontList();
    void ReadFontList();
    bool ParseFontLine(std::string_view Line);
    bool FindFontEntry(std::string_view Text, int32_t &N) const;
    QFont UseFontEntry(int32_t N);
    // Steps to the next or previous record that serves the document's code
    // page: one naming its kind, or one naming no kind at all (the lines the
    // program writes itself), which serves both.
    void NextFontOfKind(int32_t &N);
    void PrevFontOfKind(int32_t &N);
    bool IsFontOfDocumentKind(int32_t N) const;
    static std::string EdiFontsFileName();
    // The installed font families (Qt's list; tests put their own here).
    static std::function<QStringList()> InstalledFontFamilies;
    static std::function<QString()> SystemFixedFontFamily;
    // Whether the font the system gives for a request has a fixed pitch; a
    // screen font that has not is replaced by the system's fixed font.
    static std::function<bool(const QFont &)> FontHasFixedPitch;

    // Colours: indices 7..255 live in Colors (TColor, blue in the high byte).
    virtual void SetDefaultColors();
    QColor GetPaletteColor(int Index) const override;
    void SetPaletteColor(int Index, const QColor &Color) override;
    void ShowControlChars(std::string &Text) override;
    virtual void MarkLineEnds(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol);
    void GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                       TAttributeArray &Attrs) override;

    bool CursorCrossOn = false;
    tEditorFontList FontList;
    std::array<TColor, 256> Colors{};

    // ---- Delete buffer, block sum, box drawing ----------------------------
    // Deletions of words, lines, line ends and sentences are kept in the
    // delete buffer (delete_buffer.h) and ^U puts them back (undelete.cpp,
    // delete_sentence.cpp); the sum of a column block rides the same buffer
    // (block_sum.cpp); box lines are drawn with Ctrl+Alt and Alt+Shift arrows
    // (box_drawing.cpp).
    virtual void ContinueDeleteSeries(TCommandCode Code);
    virtual void Undelete();                 // ^U
    void DeleteLine() override;              // ^Y
    void DeleteToLineEnd() override;         // ^QY
    void DeleteWord() override;              // ^T
    virtual void DeleteToSentenceEnd();      // ^QT
    // Direction as the arrow key: 37 left, 38 up, 39 right, 40 down.
    virtual void BoxDraw(int Direction, bool DoubleLine);
    virtual void SumBlock();
    virtual void ClearDeleteBuffer();
    void InitNumberChars();
    // A new entry with the attributes NextEntryIsLine and NextEntryHardEnd.
    void PushDeleted(const std::string &Text);
    // The text ^U would insert next; its attributes go to NextEntryIsLine and
    // NextEntryHardEnd. Reading moves the ^U rotation on.
    std::string PeekDeleted();
    void PopDeleted();

    TDeleteBuffer DeleteBuffer;
    bool NextEntryIsLine = false;
    bool NextEntryHardEnd = false;
    TEndMovedUp NextEntryEndAbove; // of the entry read last
    std::array<bool, 256> NumberChars{}; // characters allowed in a summed number
    std::string SumText;                 // the last block sum
    bool SumValid = false;               // SumText belongs to the block marked now

protected:
    // ---- Prefix commands and key maps --------------------------------------
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void wheelEvent(QWheelEvent *e) override;
    // Runs one command of this layer's WordStar table; false when the code
    // has none. A seam for watching the dispatch.
    virtual bool RunWordStarCommand(TCommandCode Code, int32_t &Prefix);
    // Where the pasted text went: cursor and block as the options ask.
    void PlaceCursorAfterPaste();
    bool MouseMovingAtPress = false; // this press may not mark a block

    // ---- Editor timer and file services ------------------------------------
    bool ReloadFailureReported = false;     // the poll tells a failed reload once
    bool AskingReload = false;              // the reload question is open; polls wait
    void PollWorkgroupFile();
    // True when the file may be read again: nothing was changed here, or
    // the user wants the other editor's version (AskReloadText).
    bool ReloadOverOwnChanges();
    void ReportLockFailure(const QString &Name, int Error);

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------
    // The set-up of fonts, colours, marks and words (from Init).
    void InitDisplayServices();

    // ---- Delete buffer, block sum, box drawing ----------------------------
};
