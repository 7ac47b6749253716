// TGeneralEditor: the WordStar prefix commands, the editor timer and the file
// services on top of the wrap layer.
//
// Files by concern: general_editor.cpp (set-up), and one file per concern
// added beside it (prefix keys, timer, file services, fonts and colours,
// delete buffer, ...), so a reader finds a behaviour by its file name.
//
// Keyboard side: prefix_keys.cpp (the WordStar map with the ^K, ^Q, ^O and
// ^P prefixes and the CUA and default map hooks), general_commands.cpp (the
// commands the map adds: ^KD, ^KM, ^QP, ^OW, ...), caret_notation.cpp,
// paste_check.cpp (and the paste overrides), word_at.cpp, general_mouse.cpp
// (mouse, wheel, mouse cursor), general_texts.cpp (the texts the language
// layer replaces), general_hooks.cpp (what later layers fill).
#pragma once

#include "document/paste_check.h"
#include "document/wrap_editor.h"

#include <QPoint>

#include <string>

class QLineEdit;

// The ^P prefix state of this layer (the editor control has ^K, ^Q, ^O, ^U).
inline constexpr int32_t pfCtrlP = 131584;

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

    // Mouse, wheel and the mouse cursor.
    bool DoMouseWheel(TShiftState Shift, int WheelDelta, QPoint MousePos) override;
    virtual int32_t WheelLines();
    // The hourglass leaves the remembered cursor alone; the arrow (the
    // default) while the hourglass shows brings the remembered one back.
    void SetCursor(Qt::CursorShape Shape);

    // Hooks that later layers fill; here they do what is written beside them.
    virtual void ShowLocateDialog() {}          // the locate window
    virtual void RefreshLocateDialog() {}
    virtual QLineEdit *LocateDialogEdit() { return nullptr; }
    void ColorLocateEdit();
    virtual void UpdateStatusLine(bool Force);  // nothing here
    virtual void UpdateCaption() {}
    virtual void UpdateMenuState() {}
    // The popup menu at a screen point (nothing here).
    virtual void ShowPopupMenu(const QPoint &ScreenPoint);
    // The timer's idle counters start again (a key, a character, a press).
    virtual void ResetIdleCounters();

    // Texts that the language layer gives in English and German (code page
    // 1252); the defaults here are English.
    virtual std::string ThousandSeparator();
    virtual std::string DecimalSeparator();
    virtual std::string AskColumnModeText();
    virtual std::string ColumnModeOffText();
    virtual std::string AskReloadText();
    virtual std::string FileNotChangedText();
    virtual std::string CtrlKeyName();
    virtual std::string WriteProtectedText();
    virtual std::string DocReadOnlyText();
    virtual std::string PrintFailedText();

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
    // Document field, read on the master editor: paragraphs wrap at the
    // window's margin rather than at column 250.
    bool WrapAtWindowEdge = false;

    // ---- Editor timer and file services ------------------------------------

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------
    // Hooks of the cursor cross and the highlighted words (nothing here).
    virtual void SetCursorCross(bool On);
    virtual bool LocateWordsInDocument(const std::string &Text);

    // ---- Delete buffer, block sum, box drawing ----------------------------
    // Hooks of the delete buffer, the block sum and box drawing; here ^U and
    // the box keys do nothing and ^Y deletes the line as the layers below do.
    virtual void ContinueDeleteSeries(TCommandCode Code);
    virtual void Undelete();
    void DeleteLine() override;
    virtual void DeleteToSentenceEnd();
    virtual void BoxDraw(int Direction, bool DoubleLine);
    virtual void SumBlock();
    virtual void ClearDeleteBuffer();
    void InitNumberChars();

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
    int WheelLineRemainder = 0; // wheel steps (times lines) not yet scrolled
    bool MouseMovingAtPress = false; // this press may not mark a block

    // ---- Editor timer and file services ------------------------------------

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------

    // ---- Delete buffer, block sum, box drawing ----------------------------
};
