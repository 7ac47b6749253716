// TEditor: the editor control.
//
// How the pieces fit together
// ---------------------------
// A document is shown by one or more views. Each view is a TEditor widget.
// The first view of a document owns the document (TDocumentState,
// document_state.h, with the editing options: the line list and its
// operations, file name, options, the block and the markers, the undo
// history, the work line and the list of views); every view reaches it
// through MasterEditor (Doc() for short) and keeps only its own cursor,
// window position and colours. The document's own operations
// (document_lines.cpp, document_numbers.cpp, document_undo.cpp,
// document_marks.cpp) need no view; the control's operations of the same
// names (SetBlock, Block(), SetMarker, ...) call them and tell the views.
// What the layers above keep per document hangs on the document too, one
// struct per layer (document_layers.h: Doc().Layer<TBothDocument>()).
//
// The text is a doubly linked list of TLine records (editor/line.h). Views and
// the block refer to lines by record pointer and keep the cursor's line number
// beside it, so nothing counts lines from the start on ordinary moves.
//
// At most one line is "open": its text lives in the document's WorkLine while
// it is edited (typing costs no allocation) and the record is marked Open.
// FlushWorkLine puts the text back; everything that reads or changes other
// lines flushes first.
//
// Line records leave the list in exactly one place, DetachLines: the
// document's takes them out and marks them, and the control's, before anything
// frees them or hands them to an undo record, asks every view to drop
// references to them (ForgetDetachedLines). So no view
// ever holds a pointer to a line that is gone, whichever view made the change.
//
// Every view watches its document (document_watcher.h): the document tells
// its views what happened (rows to repaint, lines gone, a reload, a setting
// all views show alike) through hooks that TEditor answers and the layers
// above override (watcher_hooks.cpp), never by asking a view for its class.
//
// The places kept in the text (every view's cursor, search match and jump-back
// place, the block ends, the markers) are moved by the document's primitives
// alone: text into or out of a line, a split, a join, lines linked in, taken
// out or moved, pieces of lines moved, a line's text replaced whole
// (text_edits.cpp, line_join.cpp, text_store.cpp, work_line.cpp; a stream of
// text put in, text_insert.cpp; a moved block, block_move.cpp; a deleted
// block, block_delete.cpp) tell TPositions (positions.h) what they did.
// Commands change text through them.
//
// Every change is recorded first (editor/undo.cpp): an undo record keeps the
// replaced lines, the cursor, the block and the Modified flag as they were.
// Undo swaps whole line records between the text and the records. The
// document holds the lists and moves the lines (document_undo.cpp); others
// read the lists and change them only through its operations (a record
// pushed, the newest one's range, the history cleared or set aside). undo.cpp
// adds the cursor, the block, the groups and the views.
//
// The class is spread over one file per concern: text_store.cpp (line list
// with the views told, numbered line operations), work_line.cpp, text_buffer.cpp, undo.cpp,
// blocks.cpp, block_delete.cpp, text_insert.cpp, cursor.cpp, case_rules.cpp,
// view_pointers.cpp, text_edits.cpp (the primitives), positions.cpp (what they
// move), invariants.cpp (the consistency check after every key),
// and the hooks that the display, view and file code fill (redraw.cpp,
// display_attributes.cpp, status_hooks.cpp, line_hooks.cpp, and
// watcher_hooks.cpp for what the document tells its views).
//
// Keys: a key press is one command code; command_codes.h names the codes as
// the keys they are (Ctrl('S'), CtrlK('S') for ^K S). The three maps
// (key_maps.cpp) and the prefix keys and commands of the layers above are all
// command tables (command_table.h): constant rows of named code, command name
// and action or prefix state, written alike (command_rows.h) and found by
// FindCommand.
//
// The class below reads in sections: document access; cursor and view; the
// text and the primitives that change it; commands by family; the hooks the
// layers above override; the file side; painting and the window; internals.
//
// The line records, their text storage (line.h, line_text.h, line_storage.cpp)
// and the case rules need no Qt: they belong to the core library
// (cmake/MorvelCore.cmake) with the readers, writers and other pure code.
#pragma once

#include "editor/display_types.h"
#include "editor/document_state.h"
#include "editor/key_maps.h"
#include "editor/line.h"
#include "editor/positions.h"
#include "editor/file_reader.h"
#include "editor/line_ends.h"
#include "editor/find_replace.h"
#include "editor/undo_record.h"
#include "frame/caret.h"
#include "frame/code_page_loss.h"
#include "frame/modal.h"
#include "frame/editor_control.h"

#include <QPointer>
#include <QString>
#include <QSize>
#include <QRect>
#include <QPoint>
#include <QColor>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QMimeData;
class TEditor;
class TFindDialog;
class TReplaceDialog;

// The view that was made a document's active view last; null once destroyed.
extern QPointer<TEditor> ActiveEditor;

// What the last search of a view was.
enum TFindAction : int { faNothing = 0, faFind = 1, faReplace = 2, faIncSearch = 3 };

// A line's text replaced whole: whether the places on it follow the new text
// (the change between the two, TPositions::LineReplaced), or the caller puts
// them (a primitive that moved them already, a line just made, a relayout
// that counts them in its stream).
enum class TLinePlaces { Follow, Put };

class TEditor : public tEditorControl, public TDocumentWatcher {
    Q_OBJECT
public:
    explicit TEditor(QWidget *owner = nullptr);
    ~TEditor() override;

    void Init() override;

    // ==== Document access ====================================================
    // The document this view shows and its state, read through the owning view.

    // ---- Document and views ------------------------------------------------
    TEditor *MasterEditor = this;
    TDocumentState &Doc() const { return *MasterEditor->OwnDocument; }
    bool OwnsDocument() const { return MasterEditor == this; }
    // Makes this editor a further view of Owner's document (its own document
    // is dropped). The display code adds window placement around it.
    void JoinDocumentOf(TEditor *Owner);
    // Takes this view out of its document's view list (not the owner).
    bool LeaveDocument();

    // Accessors of the document state.
    int32_t LineCount() const { return Doc().LineCount(); }
    PLine FirstLine() const { return Doc().FirstLine(); }
    PLine LastLine() const { return Doc().LastLine(); }
    const QString &FileName() const { return Doc().FileName; }
    bool Modified() const { return Doc().Modified; }
    TEditOpt GetEditOptions() const { return Doc().EditOptions; }
    void SetEditOptions(TEditOpt Options) { Doc().EditOptions = Options; }
    bool HasOption(TEditOpt Option) const { return (Doc().EditOptions & Option) != 0; }
    bool WordWrapOn() const { return Doc().WordWrapOn; }
    void SetWordWrapOn(bool On);
    int32_t RightMargin() const { return Doc().RightMargin; }
    void SetRightMargin(int32_t Margin);
    bool AnsiFile() const { return Doc().AnsiFile; }
    void SetAnsiFile(bool Ansi) { Doc().AnsiFile = Ansi; }
    uint8_t Charset() const { return Doc().Charset; }
    bool Untitled() const { return Doc().Untitled; }
    void SetUntitled(bool Value) { Doc().Untitled = Value; }
    TSelectMode BlockMode() const { return Doc().BlockMode(); }
    TICB GetBlock() const { return Doc().Block(); }
    void SetBlock(const TICB &Block) { Doc().SetBlock(Block); }
    const TICB &Block() const { return Doc().Block(); }
    bool BlockVisible() const { return Doc().BlockVisible(); }
    int32_t GetTabSize() const { return Doc().TabSize; }
    void SetTabSize(int32_t Size);
    const TUndoList &UndoList() const { return Doc().UndoRecords(); }
    const TUndoList &RedoList() const { return Doc().RedoRecords(); }
    bool WorkLineLoaded() const { return Doc().WorkLineLoaded(); }
    void SetWorkLineLoaded(bool Value) { Doc().SetWorkLineLoaded(Value); }
    std::string &WorkLine() const { return Doc().WorkLine(); }
    TEditor *ActiveView() const { return Doc().ActiveView; }
    // Makes View the one that edits; its cursor line number is found again.
    void SetActiveView(TEditor *View);
    std::vector<TEditor *> &ViewList() const { return Doc().Views; }
    // Tells the document's other views what happened (document_watcher.h);
    // none while this one is busy.
    template <class... P, class... A>
    void TellOtherViews(void (TDocumentWatcher::*Hook)(P...), const A &...Args) const
    {
        if (!Busy)
            Doc().TellViewsBut(this, Hook, Args...);
    }

    // ==== Cursor and view ====================================================
    // What each view keeps of its own: cursor, window, saved places.

    // ---- View state --------------------------------------------------------
    int32_t CursorLineNo = 1;
    int32_t CursorCol = 1;
    PLine CursorLine = nullptr;
    int32_t VisibleCols = 0;
    int32_t VisibleRows = 0;
    int32_t ScreenRow = 1;
    int32_t ScreenCol = 1;
    PLine TopLine = nullptr;
    int32_t UpdateCount = 0;
    int32_t StepCount = 1;
    bool MultiStep = false;
    bool ReformatGroup = false;
    int32_t UndoJoinDepth = 0;
    const TUndo *UndoJoinHead = nullptr; // compared with the list's records, never followed
    int32_t LastFirstColumn = 1; // first visible column, as FirstColumnChanged last saw it
    std::array<std::array<bool, 256>, 2> WordChars{};

    // Window size as the cursor code uses it: never below one row or column.
    int32_t Rows() const { return VisibleRows < 1 ? 1 : VisibleRows; }
    int32_t Cols() const { return VisibleCols < 1 ? 1 : VisibleCols; }

    // ---- Cursor primitives (cursor.cpp); each answers "the window scrolled"
    bool SetCursorPos(const TEditorPos &Pos);
    bool MoveDown();
    bool MoveUp();
    bool MoveRight();
    bool MoveLeft();
    bool MoveLineStart();
    bool MoveLineEnd();
    bool MovePageDown();
    bool MovePageUp();
    bool ScrollWindowUp();
    bool ScrollWindowDown();
    bool MoveWordRight();
    bool MoveWordLeft();
    bool IsWordChar(unsigned char Ch) const;
    bool FirstColumnChanged();
    TEditorPos CursorPos() const { return TEditorPos{CursorLineNo, CursorCol}; }
    // Line number of L, cheap when L is near the cursor.
    int32_t NumberOfLineNearCursor(PLine L) const;

    // ---- Pointer upkeep (view_pointers.cpp) --------------------------------
    // Every view runs this right after lines were detached (flag lfDetached):
    // any line pointer it holds into them moves to a live line.
    void ForgetDetachedLines() override;
    // Replaces P when it points at a detached record: the line with the number
    // Hint (limited to the text), or null when Hint is 0 or below.
    void RepairLinePointer(PLine &P, int32_t Hint) const;
    // The window follows the cursor line: TopLine stands ScreenRow - 1 lines
    // above it, or at line 1 when there are fewer lines above.
    void TopLineFromCursor();
    // After the lines around a view changed without detaching its records:
    // the numbers of its cursor and saved lines are found again.
    void RenumberViewLines();

    // ==== Text and the primitives that change it =============================
    // The line list, the open line, the changes that move the places kept in
    // the text, text buffers, undo and the block; commands change text here.

    // ---- Line list (text_store.cpp; the document's document_lines.cpp and
    // document_numbers.cpp do the work, these tell the views) -------------
    PLine LineByNumber(int32_t N) const { return Doc().LineByNumber(N); }
    int32_t NumberOfLine(PLine L) const { return Doc().NumberOfLine(L); }
    // The text of a line: a view that reads like a const std::string and
    // converts to one where a copy is wanted. Valid until the line changes.
    virtual TTextRef LineText(PLine L) const;
    int32_t LineLength(PLine L) const { return int32_t(LineText(L).size()); }
    std::string GetLineTextByNumber(int32_t N) const;
    PLine FindMarkerLine(int M) const { return Doc().FindMarkerLine(M); }
    virtual PLine InsertLineAfter(PLine L);
    // Frees L; refuses (null, Deleted false) on a null line or the only line.
    // Answers L's former predecessor.
    virtual PLine DeleteLineRecord(PLine L, bool *Deleted = nullptr);
    void LinkLines(PLine A, PLine B);
    // Gives L the text S in place of its own, through no layer's work-line
    // rules. With TLinePlaces::Put the caller puts the places on L: a line
    // that was open in the work line gets its text back (the edits there
    // moved them), or a relayout that counts them gives it new text.
    void SetLineText(PLine L, std::string_view S, TLinePlaces Places = TLinePlaces::Follow);
    PLine PrevVisibleLine(PLine L) const { return Doc().PrevVisibleLine(L); }
    PLine NextVisibleLine(PLine L) const { return Doc().NextVisibleLine(L); }

    // Takes A..B (A at or before B) out of the list and answers A: the chain
    // stays linked through Next, with A->Prev and B->Next null. Every view
    // forgets references into it before this returns.
    PLine DetachLines(PLine A, PLine B);
    // Links the chain First..Last in after line After (at the start when null).
    void AttachLines(PLine After, PLine First, PLine Last, int32_t Count);

    // Numbered, undoable line operations: the line number acted on, or -1.
    // Texts that become line text are taken by value: the caller's source may
    // be a line of this document (or the work line), which these calls free
    // or move before the new text is stored, so it is copied first.
    int32_t InsertLineAt(int32_t N, std::string S);
    int32_t AddLine(std::string S) { return InsertLineAt(LineCount() + 1, std::move(S)); }
    int32_t DeleteLineAt(int32_t N);
    int32_t ReplaceLineAt(int32_t N, std::string S);
    int32_t ReplaceLineText(int32_t N, std::string S) { return ReplaceLineAt(N, std::move(S)); }
    void ReplaceLineRec(PLine L, std::string S, TLinePlaces Places = TLinePlaces::Follow);
    // The same where the places must follow (text_edits.cpp). ReplaceLineAt:
    // S is line N's text with Count characters put in at Col. InsertCutLineAt:
    // the new line N holds what line N - 1 held from FromCol on, and the
    // places there go along to it.
    int32_t ReplaceLineAt(int32_t N, std::string S, int32_t Col, int32_t Count);
    int32_t InsertCutLineAt(int32_t N, std::string S, int32_t FromCol);
    // A command's new text for L that may pass 255 characters. The bare
    // control refuses a longer text (-1, nothing changed: the caller beeps
    // and says "Line would be too long."); the word-wrap editor breaks it into
    // lines. The caller has saved L in the newest undo record, whose range
    // grows by the lines added. Answers the number of lines added after L.
    virtual int32_t StoreLongLine(PLine L, std::string S);
    // Whether StoreLongLine takes texts longer than a line (it breaks them).
    virtual bool BreaksLongLines() const { return false; }
    // Whether the cursor may not stand right of a line's end: Tab there then
    // puts its blanks into the text, or the cursor could not reach the stop.
    virtual bool CursorKeptAtText() const { return false; }
    // The refusal of a text that would not fit into a line: signal and message.
    void RefuseLongLine();

    int32_t SmartTabColumn(PLine L, int32_t C);
    bool IsWholeWord(PLine L, int32_t &Pos, std::string_view S) const;

    // ---- Work line (work_line.cpp) -----------------------------------------
    virtual void LoadWorkLine();
    virtual void StoreWorkLine();
    // Closes the open line; StoreWorkLine of this class trims trailing blanks.
    void CloseWorkLine(bool TrimTrailingBlanks);
    void FlushWorkLine();
    // Every key asks, and the line is nearly always open already.
    void EnsureWorkLineLoaded()
    {
        const TDocumentState &d = Doc();
        if (!d.WorkLineLoaded() || d.OpenLine() != CursorLine)
            LoadWorkLine();
    }
    bool InsertInWorkLine(int32_t Col, std::string S);
    bool OverwriteInWorkLine(int32_t Col, std::string S);
    bool DeleteInWorkLine(int32_t Col, int32_t Count);
    // Gives L the text S through the work line, so that the layers' work-line
    // rules (trailing blanks, line ends) apply. S is cut to 255 characters.
    // The places on L follow the new text unless the caller puts them.
    void StoreLineThroughWorkLine(PLine L, std::string_view S, TLinePlaces Places = TLinePlaces::Follow);

    // ---- Primitives (text_edits.cpp, line_join.cpp; text_store.cpp for
    // lines linked in and taken out): the changes of the text that move the
    // places the document keeps (positions.h). Commands change text through
    // these and the numbered line operations, never moving a place by hand.
    // Puts S into the cursor line at Col; places right of Col move by what
    // went in. False when not all of S fitted (what fits goes in).
    bool InsertTextAt(int32_t Col, std::string_view S);
    // Deletes Count characters of the cursor line from Col on.
    void DeleteTextAt(int32_t Col, int32_t Count);
    // Gives the cursor line the text S, into which Count characters went at
    // Col; a text past 255 characters goes through StoreLongLine.
    void StoreInsertedText(std::string S, int32_t Col, int32_t Count);
    // Replaces Count characters of L from Col on by S (a line grown past 255
    // characters goes through StoreLongLine); answers the lines added.
    int32_t ReplaceInLine(PLine L, int32_t Col, int32_t Count, std::string_view S);
    // A split of the cursor line L in two steps: Begin cuts it at Col and
    // answers the cut-off tail; Complete puts the tail on a new line after L
    // behind IndentCol - 1 blanks, and answers that line.
    std::string BeginLineSplit(int32_t Col);
    PLine CompleteLineSplit(PLine L, int32_t Col, const std::string &Tail, int32_t IndentCol);
    // A join of Lower onto the cursor line Upper: Begin saves both lines and
    // carries Lower's places along by Shift (never left of MinCol); Complete
    // pads the cursor line to JoinCol - 1, appends Rest and removes Lower.
    void BeginLineJoin(PLine Upper, PLine Lower, int32_t LowerNo, int32_t Shift, int32_t MinCol);
    void CompleteLineJoin(PLine Lower, int32_t JoinCol, const std::string &Rest, bool RedrawAll);
    // Links First..Last in after After, their records and places whole.
    void MoveLines(PLine First, PLine Last, PLine After);
    // Pieces of lines go elsewhere (positions.h, TMovedText): their places
    // go along, before the lines get their new texts.
    void TextMoved(const std::vector<TMovedText> &Pieces) { Positions().TextMoved(Pieces); }

private:
    // The places the document keeps (positions.h), moved by the primitives.
    TPositions Positions() { return TPositions(*this); }
    // L's text was Old and has been replaced whole: its places follow what
    // changed between the two (TPositions::LineReplaced).
    void PlacesFollowNewText(PLine L, std::string_view Old);

public:
    // ---- Text buffers (text_buffer.cpp) ------------------------------------
    // A text buffer holds lines joined by CR LF and ends with one NUL byte,
    // which the std::string holds too: Length == Buffer.size().
    virtual std::string GetLineSegment(PLine L, int32_t Col, int32_t Count);
    bool BlockToBuffer(TICB &Range, std::string &Buffer, TSelectMode Mode, int32_t &Length);
    virtual bool GetBlockText(std::string &Buffer, int32_t &Length);
    virtual bool GetAllText(std::string &Buffer, int32_t &Length);

    // ---- Undo and redo (undo.cpp; the document's document_undo.cpp keeps the
    // lists and moves the lines, these add the cursor, block and views) ----
    // Group rule for layered commands: ugGroup means "undo together with the
    // record before". Set MultiStep only after a command's first record.
    void PushCursorUndo(TUndoSide Side = usUndo);
    int32_t SaveLinesForUndo(PLine A, PLine B);
    // Takes A..B out of the text (when B lies at or after A) into a new undo
    // record. The neighbours are joined; LineAfter is left to the caller.
    int32_t SaveRemovedLinesForUndo(PLine A, PLine B);
    void PushUndoRecord(std::unique_ptr<TUndo> Record, TUndoSide Side = usUndo);
    // A record of the cursor, the block and the Modified flag as they are,
    // for a step that lays the lines out anew (its Layout is the caller's).
    std::unique_ptr<TUndo> NewLayoutUndoRecord() const;
    // The newest undo record's change ends before line N (0: at the end).
    void SetUndoRecordLineAfter(int32_t N) { Doc().SetNewestUndoLineAfter(N); }
    void SetUndoTag(TUndoGroup Tag);
    TUndoGroup UndoTag() const;
    void SetMultiStep(bool Value) { MultiStep = Value; }
    // While joining (nested calls count), each line record pushed onto the
    // undo list is folded into the one pushed before it in the same run
    // when its lines begin inside, or right after, the lines that record's
    // change left: a walk down a paragraph that changes it line by line
    // leaves one record, not one per line.
    void BeginJoiningUndoRecords();
    void EndJoiningUndoRecords();
    void SetUndoLimit(int32_t N);
    int32_t UndoLimit() const { return Doc().UndoLimit(); }
    int32_t UndoCount() const { return Doc().UndoCount(); }
    void ClearRedoList();
    virtual void Undo();
    virtual void Redo();
    // The text now equals the saved file: undoing or redoing away from this
    // state sets Modified, coming back to it clears it. Saving calls this.
    void MarkSavePoint();

    // ---- Blocks (blocks.cpp, block_delete.cpp, text_insert.cpp) -----------
    bool BlockMarked() const;
    virtual bool PersistentBlocks();
    virtual bool MarkInsertedBlock();
    bool OverwriteBlock() const { return HasOption(eoOverwriteBlock); }
    virtual void ClearBlockFlags();
    virtual void SetBlockFlags();
    // Sets the block flags of From..To right for the current block ends,
    // taking the lines before From and after To as right already: after a
    // change that touched only those lines, this costs their number, not the
    // block's size. From must reach To walking forward.
    void RepairBlockFlags(PLine From, PLine To);
    void UnmarkBlock();
    virtual void SetBlockMode(TSelectMode Mode);
    virtual void SetBlockVisible(bool Visible);
    TICBPosition PositionInBlock(PLine L, int32_t Col) const;
    bool TextPosInBlock(const TEditorPos &Pos, bool WithNeighbours) const;
    TLineX GetCursorBlockPos() const;
    void SetBlockBeginAt(PLine L, int32_t Col);
    void SetBlockEndAt(PLine L, int32_t Col);
    bool ExtendBlockToCursor();
    // The block-extending moves: re-anchor, move, carry the end that sat at
    // the cursor along, order the ends and set the flags. Answers Move's answer.
    bool ExtendBlockWithMove(const std::function<bool()> &Move);
    bool OrderBlockEnds();
    virtual bool NormalizeColumnBlock();
    virtual void ClampBlockColumns();
    bool ColumnBlockRows(int32_t &FirstRow, int32_t &LastRow) const;
    bool DeleteMarkedBlock();
    // Selects all and deletes it as a stream, whatever block mode the user
    // works in (a column would leave the lines); the mode stays.
    void DeleteWholeText();
    bool DeleteRange(TICB &Range);
    // Inserts Text (lines split at CR LF, CR or LF) as a column at the cursor.
    // A closing NUL of a text buffer is not inserted; other NULs are text.
    virtual void InsertColumnText(std::string_view Text);
    // Inserts Text (lines split at CR LF, CR or LF) at the cursor as a stream;
    // EndPos is where the inserted text ends. No undo record of its own.
    void InsertStreamText(std::string_view Text, bool Mark, TLineX &EndPos);
    // The same for a text that comes in pieces (a file read a piece at a
    // time): each call of Next gives the next piece, valid until the next
    // call, and an empty one at the end. A CR LF does not straddle two pieces.
    using TTextPieces = std::function<std::string_view()>;
    virtual void InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos);

    // ---- Consistency: invariants (invariants.cpp), the places kept in the
    // text (positions.cpp), undo groups (undo_group.cpp)
    // What is wrong with the document and its views (line list and count, the
    // open line, every view's pointers, block ends, markers, search matches);
    // empty when nothing is.
    std::string InvariantProblems() const;
    // Stops the program with the problems when the check is on and finds any.
    void CheckInvariants(const char *Where = nullptr) const;
    // On in checked builds (MORVEL_CHECK_INVARIANTS: debug and sanitizer
    // builds); the key dispatch runs the check before and after every key.
    static bool InvariantChecksOn;
    // Open undo groups (TUndoGroupScope, editor/undo_group.h): their depth,
    // and whether the outermost one has its first record yet.
    int32_t UndoGroupDepth = 0;
    bool UndoGroupHasRecord = false;

    // ==== Commands, by family ================================================
    // Keys and typed input, line editing and the clipboard, cursor moves and
    // markers, block commands, search and replace, macros.

    // ---- Key maps and typed input
    // Key codes reach the selected key map; typed characters (code page 1252)
    // are inserted or overwritten at the cursor. Both feed macro recording.
    void KeyPressed(TCommandCode &Key, uint8_t RepeatCount) override;
    void CharTyped(char &Ch, uint8_t RepeatCount) override;
    virtual bool KeyMapWordStar(TCommandCode &Key, int32_t &Prefix);
    virtual bool KeyMapCUA(TCommandCode &Key, int32_t &Prefix);
    virtual bool KeyMapDefault(TCommandCode &Key, int32_t &Prefix);
    void SetKeystrokeMap(TKeystrokeMap Value);
    TKeystrokeMap KeystrokeMap = kmWordStar;
    int32_t PendingPrefix = 0;    // ^K, ^Q, ^O or ^U state, 0 = none
    bool ShiftCtrlAsCtrl = false; // Ctrl+Shift+letter acts as Ctrl+letter
    bool InsertMode = true;

protected:
    // Runs the command a key map found; a seam for watching the dispatch.
    virtual void RunKeyBinding(const KeyBinding &Binding);
    void keyPressEvent(QKeyEvent *e) override;
    void KeyDown(uint16_t key, TShiftState shift) override;
    void UTF8KeyPress(const QByteArray &utf8) override;
    // One typed character (UTF-8) into the document's code page.
    void TypeUnicodeCharacter(const QByteArray &utf8);
    // Set while the typed character is already the document's own byte.
    bool TypedInDocumentCodePage = false;
    // Puts one character (in the document's code page) in at the cursor as
    // typing does; control codes stay what they are.
    void TypeCharacter(char Ch);

private:
    bool RunKeyMap(TKeystrokeMap Map, TCommandCode &Key, int32_t &Prefix);
    bool WindowMinimized() const;
    void RecordKeystroke(int32_t Value, int RepeatCount);
    bool WrapTypedLine(char Ch, int32_t Margin);
    bool InKeyEvent = false;      // inside Qt's key event
    bool KeyTextConsumed = false; // its key code ran a command: drop its text

public:
    // ---- Line editing and clipboard
    // Commands on the cursor line and its neighbours. Each runs in the
    // editing frame: read-only check, edit count, undo record before the
    // change, redo list emptied after it, undo tag set last.
    virtual void InsertLineBreak();
    virtual void DeleteLine();
    virtual void DeleteToLineEnd();
    virtual void DeleteWord();
    virtual void DeleteWordLeft();
    virtual void TabKey();
    virtual void BackTab();
    virtual void DeleteChar();
    virtual void BackspaceKey();
    virtual bool DeleteCharLeft(); // false: the join was refused (line too long)
    virtual void EnterKey();
    virtual PLine SmartTabLine();  // the line whose word starts are Tab's stops
    void ToggleInsertMode();
    // ^T deletes exactly this many characters when it is 1 or more.
    int32_t WordDeleteCount = 0;

    virtual bool GetBlockOrAllText(std::string &Buffer, int32_t &Length, bool BlockOnly);
    // Inserts text (lines joined by CR LF, no closing NUL) at the cursor.
    virtual void InsertText(std::string_view Text, bool MarkAsBlock);
    // Text is about to come into the document as text (typed, replaced,
    // pasted, read in): a layer that marks something in the lines with a
    // byte makes sure Text's bytes do not read as that mark.
    // The characters that the conversions of the file operation under way
    // (a load, an insertion, a save, a block written) did not bring over as
    // themselves, and the code page they went into; told once at its end.
    CodePageLoss ConversionLoss;
    bool ConversionLossToOem = true;
    void AddConversionLoss(const CodePageLoss &Loss, bool ToOem);
    void TellConversionLoss();
    // Set while the character typed is the document's soft space itself.
    bool TypingSoftSpace = false;
    virtual void MakeRoomForText(std::string_view Text);
    // The byte that MakeRoomForText keeps out of the text (0: none), and
    // what a layer does when a text loaded straight into the lines held it:
    // false when the lines must be made again.
    virtual unsigned char LineMarkByte();
    // Text of another document, in code page 1252 (Ansi) or 850, whose marks
    // are the byte Mark (0: none), is about to come in: it gets this
    // document's code page and marks.
    virtual void TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi);
    // Such text inserted at the cursor as a copied block is (the caller has
    // asked whether the document may change).
    void InsertTextOf(std::string Text, unsigned char Mark, bool Ansi);
    virtual bool MarkByteLoadedAsText();
    virtual bool InsertFile(const QString &FileName);
    virtual void ClipboardCut();
    virtual void ClipboardCopy();
    virtual bool ClipboardPaste();
    // The clipboard speaks UTF-8; buffers are in the document's code page.
    virtual bool BufferToClipboard(const std::string &Buffer, int32_t Length);
    virtual bool ClipboardToBuffer(std::string &Buffer, int32_t &Length);

    // ---- Navigation and markers
    // A run of cursor commands shares one cursor record: one Undo brings the
    // cursor back to where the run began.
    void CursorDown();
    void CursorUp();
    virtual void CursorRight();
    virtual void CursorLeft();
    void CursorLineStart();
    void CursorLineEnd();
    void CursorPageDown();
    void CursorPageUp();
    void ScrollUp();
    void ScrollDown();
    void CursorWordRight();
    void CursorWordLeft();
    void CursorTextStart();
    void CursorTextEnd();
    void CursorWindowTop();
    void CursorWindowBottom();
    // Shift with a move: the block end at the cursor goes with it.
    void BlockCursorLeft();
    void BlockCursorRight();
    void BlockCursorUp();
    void BlockCursorDown();
    void BlockCursorPageUp();
    void BlockCursorPageDown();
    void BlockCursorLineStart();
    void BlockCursorLineEnd();
    void BlockCursorWordLeft();
    void BlockCursorWordRight();
    void BlockCursorTextStart();
    void BlockCursorTextEnd();
    void BlockCursorWindowTop();
    void BlockCursorWindowBottom();
    // Puts the cursor anywhere (line and column are limited to the text).
    void GotoPosition(const TEditorPos &Pos);
    // The same, but a block that does not persist stays (dragging).
    void GotoPositionRedraw(const TEditorPos &Pos);
    // Markers 0..9.
    bool SetMarker(int N, const TEditorPos &Pos);
    bool MarkerPosition(int N, TEditorPos &Pos) const;
    bool GotoMarker(int N);
    bool ClearMarker(int N);
    bool ClearAllMarkers();

protected:
    // Shared steps of the line-editing and cursor commands (edit_frame.cpp,
    // navigation.cpp, block_extend.cpp).
    bool BeginEditCommand();
    void InsertPastedBuffer(const std::string &Buffer, int32_t Length);
    // Whether Text, put in at the cursor in the block mode at hand, surely
    // finds room; a column also writes anew the lines it lands on.
    bool RoomForInsertedText(std::string_view Text) const;
    // What ^KW writes: the block's text buffer; false (nothing is written)
    // without a block.
    virtual bool TextToWrite(std::string &Buffer, int32_t &Length);
    void FinishEditCommand(TUndoGroup Tag);
    bool ContinuesUndoRun(TUndoGroup Tag) const;
    // The line that joins Upper at JoinCol; none on the last line, or (with
    // the message) when the joined line would pass 255 characters.
    PLine NextLineToJoin(PLine Upper, int32_t JoinCol);
    int32_t TrimmedLineLength(PLine L) const;
    void RedrawFromCursorRow(bool All);
    void BreakLine(bool Enter);
    void BeginCursorCommand();
    void EndCursorCommand(bool Scrolled, bool RedrawAll = false, bool Unmark = true);
    bool MoveOneLine(bool Down);
    bool CursorAfterLineEnd() const;
    bool MoveHome();
    void ExtendBlockWithMove(bool Backward, const std::function<bool()> &Move, bool RedrawAll = false);

public:
    // ---- Block commands
    QString FileMask = QStringLiteral("*"); // the mask the file dialogs offer
    QString BlockFileName;                  // the file last chosen for ^KR or ^KW
    void MarkBlockBegin(const TEditorPos &Pos);
    void MarkBlockEnd(const TEditorPos &Pos);
    bool BlockBeginPos(TEditorPos &Pos) const;
    bool BlockEndPos(TEditorPos &Pos) const;
    void MarkCurrentLine(const TEditorPos &Pos);
    void MarkCurrentWord(const TEditorPos &Pos);
    void SelectAll();
    void UnmarkBlockAndRedraw();
    void HideBlock();
    void ShowBlock();
    void ToggleBlockMode();
    virtual void ReadFileIntoText();
    virtual void WriteBlockToFile();
    virtual void UnindentBlock();
    virtual void IndentBlock();
    virtual void CopyBlock();
    virtual void CopyBlockToEditor(TEditor *Target);
    virtual void MoveBlock();
    virtual void DeleteBlock();
    void DeleteBlockCommand() { DeleteBlock(); }
    virtual void BlockToUpperCase();
    virtual void BlockToLowerCase();
    virtual void WordToUpperCase();
    virtual void WordToLowerCase();
    virtual void ToggleCharCase();
    std::string GetLineTextOf(PLine Line) const;
    void RedrawAllRows();

    // ---- Search, replace, incremental search, macros
    TFindReplace FindState;
    TFindReplace ReplaceState;
    TFindAction LastFindAction = faNothing;
    // The highlighted match (end column = begin column + text length); no
    // match while its begin line is null.
    TICB SearchMatch;
    std::string IncSearchText;         // in the document's code page
    std::vector<TEditorPos> IncSearchPositions; // newest first
    QString SavedCaption;
    bool MacroRecording = false;
    bool MacroPlaying = false;
    // What the last Replace did: occurrences replaced, and left alone because
    // the line would have grown past 255 characters.
    int32_t ReplaceCount = 0;
    int32_t ReplaceSkipped = 0;

    // The search engine; Pos is the match's line number and column.
    bool SearchText(std::string_view Text, bool Backward, TFindOrigin Origin, bool InBlock, TFindOptions Options,
                    TEditorPos &Pos);
    virtual bool Find(bool Decode, const std::string &Text, TFindDirection Direction, TFindOrigin Origin,
                      TFindScope Scope, TFindOptions Options);
    virtual bool Replace(const std::string &FindText, const std::string &ReplaceText, TFindDirection Direction,
                         TFindOrigin Origin, TFindScope Scope, TFindOptions Options, bool Confirm,
                         bool ReplaceAll);
    virtual void ShowFindDialog();
    // Hook before the replace dialog is shown (the layers above add to it).
    virtual void PrepareReplaceDialog(TReplaceDialog &Dialog);
    virtual void ShowReplaceDialog();
    void FindCommand() { ShowFindDialog(); }
    void ReplaceCommand() { ShowReplaceDialog(); }
    void SearchAgainCommand() { SearchAgain(); }
    virtual void SearchAgain();
    virtual void IncrementalSearchStep();
    // Backspace during an incremental search: false when no step is left to
    // go back to (the search then ends like on any other key).
    bool IncrementalSearchBackspace();
    // A key during an incremental search: true when the search took it, false
    // when the key goes on to its usual work (the search then has ended).
    bool IncrementalSearchKey(TCommandCode &Key);
    void EndIncrementalSearch();
    virtual void SetSearchCaption(const QString &Caption);
    // Decodes a search or replacement text's own notation (filled above);
    // Text is already in the document's code page.
    virtual void DecodeCaretNotation(std::string &Text);
    std::string UpCaseText(std::string_view S) const;
    char UpCaseChar(char Ch) const;
    virtual void ToggleMacroRecording();
    virtual void PlayMacro();

    // ==== Hooks the layers above override ====================================
    // What the document tells its views; line ends, paragraphs and
    // visibility; status and read-only state.

    // What the document tells every view (document_watcher.h; here what any
    // view does, in watcher_hooks.cpp).
    void RowsChanged(int32_t FromRow, int32_t ToRow) override;
    void LineChanged(PLine Line) override;
    void ExtentChanged() override;
    void TextReloaded() override;
    void SettingChanged(TDocumentSetting What) override;
    void FontChosen(const QFont &Font) override;
    void FontEntryChosen(int32_t Entry) override;
    void OtherWindowResized(const QWidget &Window) override;
    void OwnerChanged() override;

    // Hooks on lines, filled by the word-wrap and document layers.
    virtual void InheritLineEnd(PLine Line);
    virtual void SetHardLineEnd(PLine Line, bool Hard);
    virtual bool IsParagraphEnd(PLine Line);
    virtual void SetForcedBreak(PLine Line, bool Forced);
    virtual bool IsForcedBreak(PLine Line);
    virtual int32_t CutJoinPrefix(PLine Line, std::string &S);
    virtual int32_t CutWrapIndent(std::string &S, PLine Line);
    virtual bool LineInSearch(PLine Line);
    virtual bool IsLineVisible(PLine Line);
    // Lays the lines out again as Layout says (a step that only laid them
    // out is taken back or done again) and answers in Was how they broke
    // before. False, with nothing changed, when the text does not read as
    // the one Layout was made of; the editor control lays out nothing.
    virtual bool LayOutLinesAs(const TLineLayout &Layout, std::unique_ptr<TLineLayout> &Was);

    // ---- Status hooks (status_hooks.cpp; the file code fills them) ---------
    virtual bool IsReadOnly();
    virtual void SetReadOnly(bool Value);
    virtual void SetModified(bool Value);
    virtual void StatusChanged();
    virtual void AutoSaveTick();
    // Refused input: a short signal.
    void BeepTone(int Frequency, int Duration);

    // ==== File side ==========================================================
    // Loading, saving, streaming the text out, auto-save.

    // ---- File loading and saving (file_load.cpp, file_save.cpp, file_state.cpp)
    // Buffers are text buffers as above: a closing NUL, Length == size().
    virtual bool WriteBufferToFile(const QString &FileName, std::string &Buffer, int32_t &Length);
    // The bytes WriteBufferToFile would write under FileName, without
    // writing them (or telling of characters the code page lacks); takes
    // the buffer over.
    virtual std::string FileFormOfBuffer(const QString &FileName, std::string &Buffer, int32_t &Length);
    virtual void ConvertLoadedBuffer(std::string &Buffer, int32_t &Length);
    // Saving hands the text to it in pieces of a few MB, each ending after a
    // line end (Length counts a closing NUL only in the last piece).
    virtual void ConvertSaveBuffer(std::string &Buffer, int32_t &Length);
    // The whole file as a buffer in the memory code page, every line ended by
    // CR LF; LastFileRead tells a missing file from an unreadable one.
    virtual bool LoadFileBuffer(const QString &FileName, std::string &Buffer, int32_t &Length);
    // The code page of the file of that name (true: 1252): the document's
    // own file's here; a layer that knows file types answers for other names.
    virtual bool FileCodePageAnsi(const QString &FileName);
    // A byte that a code-page conversion of the text leaves alone (0: none).
    virtual unsigned char CodePageKeptChar();
    virtual void SetCharset(bool Value);
    // Progress texts ("Loading..." and the name; empty at the end).
    virtual void ShowStatusText(const QString &Text);
    virtual int ConfirmOverwrite(const QString &FileName);
    // Shows the document's name with the program's in the window title.
    virtual void FileNameChanged(const QString &OldName, const QString &NewName);
    // The program's name in window titles, alone while a window has no document name.
    static QString ProgramTitle();
    virtual void SetFileName(const QString &Name);
    virtual void PrepareOpenDialog(FileDialogRequest &Dialog);
    virtual void PrepareSaveDialog(FileDialogRequest &Dialog);
    virtual bool LoadFromFile(const QString &FileName);
    virtual bool SaveToFile(const QString &FileName);
    // Asks for a name first when untitled; False when nothing was saved.
    virtual bool Save();
    virtual bool SaveIfModified(const QString &FileName);
    int AskOverwrite(const QString &FileName);
    void SetAutoSaveInterval(int32_t N);
    // Writes Bytes under FileName so that a failure never leaves a partial
    // file (a temporary file renamed into place; links are followed); makes
    // the backup that SaveToFile asked for. Reports a failure itself.
    bool WriteBytesToFile(const QString &FileName, std::string_view Bytes);
    // While set, GetBlockText hands its text out in pieces: each time the
    // buffer holds TextOutPieceBytes or more at a line end, the piece goes to
    // the sink (false: stop writing) and the buffer starts again empty. Saving
    // streams a document so, through one buffer of a few MB.
    std::function<bool(std::string &)> TextOutSink;
    static constexpr size_t TextOutPieceBytes = size_t(4) << 20;
    void FlushTextOut(std::string &Buffer);
    // CR LF pairs that are characters of a line (editor/line_ends.h). While
    // TextOutCrLf is set, GetBlockText notes those of the text it gives out
    // there, counted from the text's start (the pieces the sink took count).
    TTextCrLf *TextOutCrLf = nullptr;
    size_t TextOutBefore = 0;   // bytes the sink took
    bool TextOutEndsCr = false; // the last of them is a CR
    // Makes Pairs, emptied, the list the text out notes in while it lives.
    class NotedTextCrLf {
    public:
        NotedTextCrLf(TEditor &Editor, TTextCrLf &Pairs)
            : Editor(Editor)
        {
            Pairs.clear();
            Editor.TextOutCrLf = &Pairs;
            Editor.TextOutBefore = 0;
            Editor.TextOutEndsCr = false;
        }
        ~NotedTextCrLf() { Editor.TextOutCrLf = nullptr; }
        NotedTextCrLf(const NotedTextCrLf &) = delete;
        NotedTextCrLf &operator=(const NotedTextCrLf &) = delete;

    private:
        TEditor &Editor;
    };
    // Those of the buffer WriteBufferToFile is handed next: whoever makes
    // the buffer notes them, WriteBufferToFile takes them.
    TTextCrLf BufferTextCrLf;
    // Those of the buffer the last LoadFileBuffer gave (a reader that knows
    // of none leaves it empty).
    TTextCrLf LoadedTextCrLf;
    // Those of the text the next InsertStreamPieces takes (null: none); the
    // insertion takes the list once.
    const TTextCrLf *InsertTextCrLf = nullptr;
    // Writes the whole text under FileName through WriteBytesToFile's safe
    // path, streaming it; reports a failure itself. A class that writes a
    // file format of its own streams it here for the names it writes so.
    virtual bool StreamTextToFile(const QString &FileName);
    // The whole text, piece by piece as GetAllText makes it, to Take, which
    // may change a piece before it writes it. Length counts the closing NUL
    // in the Last piece only, as for ConvertSaveBuffer; an empty text gives
    // no piece. False when Take answered false, or when the text could not
    // be had (Refused is then set).
    using TextPieceTaker = std::function<bool(std::string &Piece, int32_t &Length, bool Last)>;
    bool TextInPieces(const TextPieceTaker &Take, bool &Refused);
    // Whether SaveToFile may stream the text to FileName in pieces. A class
    // whose WriteBufferToFile needs the whole text at once (a file format
    // written as a whole) answers false for the names it writes so.
    virtual bool SaveStreams(const QString &FileName);
    // Code page and ConvertSaveBuffer for a piece of text going to a file in
    // that code page.
    void ConvertPieceForSave(std::string &Piece, int32_t &Length, bool FileAnsi);
    // While LoadFromFile inserts a file's text: its buffer. The insertion reads
    // it once, front to back, and hands back the memory of what it has read
    // (ReleaseReadInput), so that a large file is not held twice, as bytes and
    // as lines. An override of InsertStreamPieces must not read text again
    // after the inherited insertion has passed it.
    std::string *InputBeingLoaded = nullptr;
    const char *InputReleasedUpTo = nullptr;
    // The text of InputBeingLoaded before Upto will not be read again.
    void ReleaseReadInput(const char *Upto);
    // Makes Input the editor's InputBeingLoaded while it lives.
    class ReadOnceInput {
    public:
        ReadOnceInput(TEditor &Reader, std::string &Input);
        ~ReadOnceInput();
        ReadOnceInput(const ReadOnceInput &) = delete;
        ReadOnceInput &operator=(const ReadOnceInput &) = delete;

    private:
        TEditor &Editor;
    };
    // A batch conversion wants a file's text, not its lines. While this points
    // to a string, LoadFromFile leaves the document empty and puts the text
    // there instead (without the closing NUL) when the lines would give it
    // back unchanged (LoadKeepsTextWhole); TextOnlyLoaded says whether it did.
    std::string *TextOnlyTarget = nullptr;
    bool TextOnlyLoaded = false;
    // True when inserting Text into this document, empty as it is, and taking
    // the whole text out again (GetAllText) gives Text byte for byte.
    virtual bool LoadKeepsTextWhole(std::string_view Text);
    // Whether LoadFromFile may read the file a piece at a time into this
    // document, as lines (no buffer of the file's size): only when the text
    // comes from its bytes as they stand, but for line ends and code page,
    // and the document is empty. A class that makes the text out of the whole
    // file (a file format, a Word document) answers false for such files.
    virtual bool LoadsInPieces(const QString &FileName);
    // That reading (file_load_pieces.cpp): as LoadFileBuffer and the
    // insertion together would, leaving the document empty on a failure.
    // The pieces are small enough to stay in the processor's cache while
    // they are converted and wrapped, large enough that reading costs few calls.
    bool LoadTextInPieces(const QString &FileName);
    static constexpr size_t LoadPieceBytes = size_t(256) << 10;
    // Set for the start-up file: when it is longer than a piece, the rows the
    // first piece fills are painted at once (ShowLoadedStart) and the rest is
    // read after, so a large file shows its beginning without waiting for its end.
    bool ShowStartWhileLoading = false;
    // Paints the window's rows now, in the middle of a load. Nothing else
    // runs meanwhile (no event, no key), and the scroll bars and everything
    // else follow when the load ends.
    virtual void ShowLoadedStart();
    // Else the whole file as LoadFileBuffer gives it, inserted at the cursor.
    bool LoadTextWhole(const QString &FileName);
    int32_t AutoSaveInterval = -1;
    int32_t AutoSaveCountdown = -1;
    FileReadResult LastFileRead;
    // The text last read held a TAB (expanded as it was read, where a
    // rewrap of the lines may break the blanks elsewhere).
    bool LastFileReadTabs = false;
    QString PendingBackupName; // the backup the save in progress makes

    // ==== Painting and the window ============================================
    // Update counter, colours, repainting, caret, messages; focus, mouse,
    // scroll bars, drag and drop.

    // Update counter: nothing is painted while it is above 0.
    void BeginUpdate();
    void EndUpdate();

    // ---- Display, colours, status hooks, messages
    // Palette: 0 text, 1 background (the control colour), 2 and 3 block text
    // and background, 4 and 5 search match, 6 margin line.
    virtual QColor GetPaletteColor(int Index) const;
    virtual void SetPaletteColor(int Index, const QColor &Color);
    void SetPenColor(const QColor &Color) override;
    QColor GetPenColor() const override;
    QColor ControlColor = Qt::white;

    // Colours and styles of the columns of a painted line.
    virtual void GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol,
                               int32_t FirstCol, TAttributeArray &Attrs);
    virtual void GetDisplayAttributes(PLine Line, TColorArray &Colors, TAttributeArray &Attrs);
    virtual void ShowControlChars(std::string &Text);
    // False while the view hides the print controls (codes 1 to 31) of its
    // rows: they stay in the text and keep their columns, but are neither
    // painted nor given a cell on the screen.
    virtual bool PaintsControlCodes() const { return true; }
    // The window column the caret is drawn in (left of the hidden codes).
    int32_t PaintedCursorColumn() const;
    // The text column painted in the window's last cell: further right than
    // LastVisibleCol() by the codes the row hides.
    int32_t LastPaintedColumn(PLine Line) const;

    // Repainting after changes.
    virtual bool NeedsRedrawBelow(PLine Line);
    virtual void LinesReplaced(PLine First, PLine Last);
    virtual void RedrawLineInView(PLine Line);
    virtual void RedrawLineEverywhere(int32_t Row);
    virtual void RedrawRow(int32_t Row, int32_t FirstCol, int32_t LastCol);
    virtual void PaintLine(int32_t Row);
    virtual void RedrawCursorLine();
    virtual void BeforeCursorLineRedraw();
    virtual void UpdateCaret();
    void InvalidateRows(int32_t FromRow, int32_t ToRow);
    void InvalidateCells(int32_t FromRow, int32_t ToRow, int32_t FirstCol, int32_t LastCol);
    void PaintAll(int32_t FromRow, int32_t ToRow);
    void PaintRequest(const QRect &Rect) override;
    void Invalidate();
    void UserMessage0(TLMessage &Msg) override;

    // Text and geometry.
    void TextOutUTF8(int X, int Y, std::string_view Text);
    QString DisplayTextToUTF8(std::string_view Text) const;
    QString ToDisplayText(std::string_view Text) const;
    std::string FromDisplayText(const QString &Text) const;
    QRect TextRangeRect(int32_t FromRow, int32_t ToRow, int32_t FirstCol, int32_t LastCol) const;
    int32_t FirstVisibleCol() const;
    int32_t LastVisibleCol() const;
    int32_t TopLineNo() const;
    PLine LineAtRow(int32_t Row) const;
    int32_t RowOfLine(PLine Line) const; // 0 when not visible
    int32_t WindowColumnX(int32_t WindowCol) const;
    int32_t RowTop(int32_t Row) const;

    // Messages and questions; the view takes the focus back afterwards.
    virtual void ErrorMessage(const std::string &Text);
    // Says once for a whole operation how many characters of a conversion
    // into code page 850 (ToOem) or 1252 did not arrive as themselves;
    // nothing when all did.
    virtual void TellCodePageLoss(const CodePageLoss &Loss, bool ToOem);
    virtual int AskUser(const std::string &Text, int Kind, int Buttons);
    virtual int ConfirmReplace();
    QPoint ReplaceQuestionTopLeft(const QSize &Box) const;

    // Caret, drawn by the view.
    void DrawCaret();
    void EraseCaret();
    QRect CaretCellRect() const;

    double CharCellWidth = 0;  // pixels per character cell
    int32_t LineHeight = 0;
    int32_t BorderWidth = 0;
    bool FontStylesOn = false;
    bool OemScreenFont = false;
    bool RedrawPending = false;
    int32_t MarginLineX = -1;
    bool CaretShown = false;
    int32_t CaretRow = 0;
    int32_t CaretScreenCol = 0;
    int32_t CaretLineNo = 0;
    int32_t CaretWidth = 1;
    int32_t CaretHeight = 3;

private:
    int32_t TextInset() const;
    QFont StyledFont(TFontStyles Styles) const;
    void DrawRunLines(TFontStyles Styles, int32_t X0, int32_t X1, int32_t Baseline, int32_t Top, const QColor &Colour);
    void InitPalette();
    void DropSearchMatch();
    void CreateCaret();
    void ShowCaretAgain();
    std::array<QColor, 7> Palette{};
    std::unique_ptr<TCaret> Caret;

public:
    // ---- Views, lifecycle, mouse, scrolling, drag and drop
    void SetupShow() override;
    bool CanCloseWindow() override;
    virtual bool CanCloseDocument();
    virtual void OpenAdditionalWindow() {}

    // Views of one document; only the active view holds the open work line.
    void ShareDocumentOf(TEditor *NewView);
    bool RemoveFromViews();
    void CloseAllViews();
    int32_t OtherViewCount() const; // -1 while busy
    void SaveViewState();
    void RestoreViewState(TEditor *Source);
    // The same without taking the focus: the view becomes the active one in
    // the background.
    void TakeViewState(TEditor *Source);
    void ValidateViewPointers();
    void CopyViewLines(const TEditor *Source);
    void ActivateView();
    void MouseDownChanged(bool Down) override;
    void FocusWindow() override;

    // Focus, caret shape and metrics.
    void SetFocus() override;
    void FocusLost() override;
    void UpdateCaretShape(TCursorShape Shape);
    virtual void SetInsertMode(bool Value);
    virtual void ApplyFont(const QFont &Font);
    virtual void ApplyFontToViews(const QFont &Font);
    virtual void Resize();
    void RecalcMetrics();
    TEditorPos PixelToTextPos(const QPoint &Point) const; // window row (Line) and column
    QPoint TextPosToPixel(int32_t Row, int32_t Col) const; // lower edge of the cell
    static QFont DefaultScreenFont();

    // Mouse.
    virtual bool MouseMarksBlock();
    void MouseDblClick(TMouseButton Button, TShiftState Shift, int X, int Y) override;

    // Scroll bars.
    virtual void UpdateScrollBars();
    void UpdateAllScrollBars();
    void SetScrollBarPositions();
    void ScrollBarMoved(TScrollBar *Sender, TScrollCode Code, int &Pos) override;

    // Drag and drop of the block, and files dropped from outside.
    bool DoStartDrag();
    // What a drag started by DoStartDrag carries: the block in the formats
    // of AddBlockDragFormats and the clipping file's name. The caller owns it.
    QMimeData *BlockDragData();
    // A block dragged from a window of another run of the program: whether
    // Data carries one this editor reads, and taking it at the drop point
    // as a block dragged inside the program comes.
    virtual bool CarriesDraggedBlock(const QMimeData &Data);
    void DragDropBlock(const QMimeData &Data, int X, int Y);
    // The block of Data inserted at the cursor (CarriesDraggedBlock said yes).
    virtual void TakeDraggedBlock(const QMimeData &Data);
    bool DragOver(QObject *Source, int X, int Y);
    void DragDrop(QObject *Source, int X, int Y);
    void DoEndDrag(QObject *Target, int X, int Y);

    // Saved cursor and window of a view that is not the active one.
    PLine SavedCursorLine = nullptr;
    int32_t SavedCursorLineNo = 0;
    int32_t SavedCol = 0;
    int32_t SavedScreenRow = 0;
    PLine SavedTopLine = nullptr;
    int32_t SavedTopLineNo = 0;

    bool Busy = false;
    bool Initialising = false;
    int32_t FocusState = 0; // 0 no focus, 1 focused, 2 the left button tracks the cursor
    bool CaretSuspended = false;
    bool RightButtonDown = false;
    TShiftState RightButtonShift = 0;
    bool DraggedOver = false;
    TShiftState LastMouseShift = 0;
    QSize LastClientSize{-1, -1};
    int32_t MarginLeft = 3;
    int32_t MarginTop = 3;
    int32_t MarginRight = 3;
    int32_t MarginBottom = 3;
    TCursorShape CursorShape = csUnderline;
    std::string ClippingFile;
    QString DroppedFileName;
    QRect DropMark;

protected:
    // The keyboard's shift state now (a file drop reads it).
    virtual TShiftState CurrentKeyboardShift() const;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void resizeEvent(QResizeEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    // Scrolls LinesPerNotch lines a wheel notch inside one update, up for a
    // positive Delta; lines owed by small steps are kept until they make one.
    void ScrollByWheel(int Delta, int LinesPerNotch);
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    // The dragged block's text (no closing NUL) in the formats a receiver
    // reads; here as plain text.
    virtual void AddBlockDragFormats(QMimeData &Data, std::string_view Text);

private:
    void InitView();
    void TrackMouse(int X, int Y);
    void AutoScrollStep();
    void StartBlockDrag();
    void RemoveClippingFile();
    TEditorPos DropTextPos(int X, int Y, bool LimitToLine) const;
    QTimer AutoScrollTimer;
    bool FocusedByClick = false;
    bool Dragging = false;
    bool DragCopies = false;
    QPoint DragStartPoint;
    QPoint LastDropPoint;
    std::string DragText;
    int WheelRemainder = 0;

private:
    // ==== Internals ==========================================================
    // Block, search, undo and document steps the commands above share.

    // Block and search internals (block_*.cpp, case_cmds.cpp, search*.cpp, replace.cpp).
    struct TSearchStart {
        PLine Line;
        int32_t LineNo;
        int32_t Col;
    };
    void ShiftBlock(bool Right);
    void MoveColumnBlock();
    void MoveStreamBlock();
    std::string MovedPiece(const std::string &Text, int32_t FromCol, PLine Source);
    void ConvertBlockCase(bool Upper);
    void ConvertWordCase(bool Upper);
    FileDialogRequest BlockFileDialogRequest(bool Save) const;
    // ^KL and ^KT start from no block: the line to mark, none (after a
    // redraw) when there is no such line.
    PLine UnmarkForLine(int32_t LineNo);
    // False when the block is hidden (it is shown again) or empty.
    bool BlockReadyToCopy();
    // The block's text without the buffer's closing NUL.
    bool BlockTextWithoutNul(std::string &Text);
    void PrepareFindDialog(TFindDialog &Dialog, const TFindReplace &State);
    static void ReadFindDialog(const TFindDialog &Dialog, TFindReplace &State);
    bool SearchLines(std::string_view Text, bool Backward, TFindOrigin Origin, bool InBlock, TFindOptions Options,
                     const TSearchStart *Start, PLine &FoundLine, TEditorPos &Pos);
    bool TextToDocument(const std::string &Utf8, std::string &Out, bool Decode);
    void ShowMatch(PLine Line, const TEditorPos &Pos, int32_t Length, bool CursorAtEnd);
    void MoveCursorTo(const TSearchStart &Where);
    std::string SearchTextUnmappableMessage(const std::string &Utf8) const;
    std::string FileNotFoundMessage(const QString &FileName) const;
    std::unique_ptr<TDocumentState> OwnDocument;
    void InitDocument();
    void FillWordChars();
    // Takes back the newest record of From's list and leaves the way back on
    // the other list.
    bool UndoStep(TUndoSide From);
    void RestoreBlockFromRecord(const TUndo &R);
    void BlockFlagsAfterSwap(const TICB &Before, PLine NewFirst, PLine NewLast);
    void FillRecordState(TUndo &R) const;
    std::unique_ptr<TUndo> NewUndoRecord() const;
    int32_t TakeRemovedLines(TUndo &Record, PLine A, PLine B);
};
