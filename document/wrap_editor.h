// TWrapEditor: paragraphs on top of the plain line list.
//
// Every line ends hard (its paragraph ends there) or soft (the paragraph goes
// on in the next line); a soft end may be a forced break, where a line was cut
// with no blank to cut at. A soft-ended line that is no forced break keeps the
// blank that separates it from the next line's first word at its end, so that
// joining the lines again gives back the text exactly (GetBlockText).
// Continuation lines may start with indent characters, as many as the
// paragraph's first line is indented by.
//
// The layers above decide the margin (UpdateRightMargin), the indent
// character (IndentChar) and when reformatting happens; this class wraps text
// as it comes in (InsertStreamPieces), reformats a paragraph (FormatParagraph)
// and rewraps everything (RewrapAll). Where a line wraps is decided in one
// place, TStreamWrapper (stream_wrapper.h), for the insertion and the rewrap.
//
// Files by concern: wrap_editor.cpp (set-up, work line, undo, keys),
// wrap_line_ends.cpp, wrap_paragraphs.cpp, wrap_indent.cpp, wrap_insert.cpp,
// wrap_text_out.cpp, wrap_format.cpp, wrap_rewrap.cpp, wrap_rewrap_in_place.cpp,
// wrap_rewrap_places.cpp, wrap_rewrap_history.cpp, wrap_relayout.h (the lines as a stream for TRelayoutPlaces),
// wrap_margins.cpp, wrap_keys.cpp, wrap_editing.cpp (the editing commands
// that know about line ends), wrap_backspace.cpp, wrap_block_edits.cpp.
// What the layer keeps per document is TWrapDocument (wrap_document.h).
#pragma once

#include "document/soft_byte.h"
#include "document/wrap_document.h"
#include "editor/editor.h"
#include "editor/prefix_walk.h"
#include "editor/relayout.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TInPlaceLines;

class TWrapEditor : public TEditor {
    Q_OBJECT
public:
    explicit TWrapEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Per-view wrap state -----------------------------------------------
    bool ChangedDuringKey = false;   // the current key changed text
    bool CursorBoundToText = true;   // the cursor may not stand right of a line's end
    int32_t WindowMargin = 250;      // columns that fit in the window (40..250)
    int32_t WrapMargin = 250;        // the right margin text is wrapped at
    unsigned char IndentCharacter = 0; // marks wrap indentation; 0 = none
    bool ReformatPending = false;    // a delayed reformat of the cursor paragraph is due
    bool DelayedReformat = false;    // profile wrap mode 0
    bool ReformatPastWindowOnly = false; // profile wrap mode 2
    bool NoReformat = false;         // profile wrap mode 3; held during undo and redo
    bool UnwrappedMode = false;      // the document keeps its lines as they are
    // Where the block began before the last block move (line number, column;
    // line 0 = none). Read it through LastMovedBlockPosition.
    TEditorPos LastMovedBlockPos;

    // Profile wrap mode 0..3 onto the three flags above.
    void SetWrapMode(int Mode);

    // ---- Hooks for the layers above ----------------------------------------
    virtual bool ExpandTabsOnInsert();
    // The indent character of Line; with a null Line: is there one at all.
    virtual unsigned char IndentChar(PLine Line);
    // Reformats the paragraph of line LineNo from that line on; answers
    // whether lines were inserted or deleted.
    virtual bool FormatParagraph(int32_t LineNo);
    // Answers True when a CR LF after Ch in inserted text ends its line hard.
    virtual bool IsSoftLineEnd(unsigned char Ch);
    virtual void RewrapAll();
    // A change of the settings that wrapping follows (a profile): the next
    // RewrapAll wraps even a text that was just loaded.
    void ForgetLoadedWrap() { LoadedWrap.Revision = 0; }
    virtual void BeforeReinsertText(std::string &Buffer, int32_t &Length);
    virtual void CalcWindowMargin();
    virtual void MarginFromLine(const std::string &LineText, bool First);
    virtual void UpdateRightMargin(PLine Line);
    virtual void UpdateScrollLayout();
    virtual bool MarginBeyondWindow();

    // ---- Line ends ---------------------------------------------------------
    void InheritLineEnd(PLine Line) override;
    void SetHardLineEnd(PLine Line, bool Hard) override;
    bool IsParagraphEnd(PLine Line) override;
    void SetForcedBreak(PLine Line, bool Forced) override;
    bool IsForcedBreak(PLine Line) override;
    void SetHardLineEndAt(int32_t LineNo, bool Hard);
    bool IsParagraphEndAt(int32_t LineNo);

    // ---- Paragraphs --------------------------------------------------------
    PLine ParagraphStart(PLine Line);
    PLine ParagraphEnd(PLine Line);
    int32_t ParagraphOfLine(int32_t LineNo);
    int32_t ParagraphStartLine(int32_t ParNo);
    int32_t OffsetInParagraph(const TEditorPos &Pos);
    TEditorPos PositionFromOffset(int32_t StartLine, int32_t Offset);
    TEditorPos PosFromParagraphOffset(int32_t ParNo, int32_t Offset);
    void RedrawParagraph();

    // ---- Indent ------------------------------------------------------------
    int32_t CutJoinPrefix(PLine Line, std::string &S) override;
    int32_t CutWrapIndent(std::string &S, PLine Line) override;

    // ---- The soft-space byte (wrap_soft_byte.cpp) ----------------------------
    // The indent character marks soft spaces; no character of the text may
    // be that byte. Text that holds it moves the mark to another byte first,
    // in the lines, the undo and redo records and every view.
    void MakeRoomForText(std::string_view Text) override;
    void MakeRoomForBytes(const TByteSet &Incoming);
    // Whether the mark is kept out of the text: a document whose format
    // makes a typed character its soft space keeps that character.
    virtual bool SoftByteKeptOutOfText();
    // The bytes of the document's text, the soft spaces not counted: its
    // lines and every text it keeps (ForEachTextKept). TextHoldsByte looks
    // for one byte, up to its first place.
    TByteSet TextBytesOfDocument();
    bool TextHoldsByte(unsigned char Byte);
    // Each text the document keeps besides its lines, whose characters come
    // back into them: the lines saved for undo and redo, and what each view
    // keeps of its own (KeptTextOfView).
    void ForEachTextKept(const std::function<void(std::string_view)> &Each);
    virtual void KeptTextOfView(const std::function<void(std::string_view)> &Each);
    // Soft spaces are marked with To from now on: MoveSoftByte changes the
    // marks already made, SetSoftByte only names the byte. To 0: the text
    // leaves no byte free, and soft spaces are blanks from now on.
    void MoveSoftByte(unsigned char To);
    void SetSoftByte(unsigned char To);
    unsigned char LineMarkByte() override;
    void TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi) override;
    bool MarkByteLoadedAsText() override;
    void ConvertSaveBuffer(std::string &Buffer, int32_t &Length) override;
    // A view keeps copies of the document's text of its own (what it
    // deleted): KeptTextOfView reads them, SoftByteMoved moves their marks.
    virtual void SoftByteMoved(unsigned char From, unsigned char To);
    // The text left no byte to mark soft spaces with: they are blanks.
    bool SoftSpacesAsBlanks();
    // Inserted text has its TABs made blanks (a document without soft spaces).
    bool TabsExpandOnInsert();

    // ---- Text in and out ---------------------------------------------------
    void InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos) override;
    bool LoadKeepsTextWhole(std::string_view Text) override;
    bool GetBlockText(std::string &Buffer, int32_t &Length) override;
    void StoreWorkLine() override;
    // A text too long for one line is broken at a word (forced where there is
    // no blank) into continuation lines, as typing breaks it.
    int32_t StoreLongLine(PLine L, std::string S) override;
    bool BreaksLongLines() const override { return true; }
    bool CursorKeptAtText() const override { return CursorBoundToText; }
    // Replacing: a paragraph whose line was broken at the 255 limit is filled
    // again when the command ends, as typing fills it.
    bool Replace(const std::string &FindText, const std::string &ReplaceText, TFindDirection Direction,
                 TFindOrigin Origin, TFindScope Scope, TFindOptions Options, bool Confirm,
                 bool ReplaceAll) override;

    // ---- Wrapping after edits ----------------------------------------------
    void CheckWrap(bool Typing);
    void CharTyped(char &Ch, uint8_t RepeatCount) override;
    void KeyPressed(TCommandCode &KeyCode, uint8_t RepeatCount) override;
    // A new window width rewraps the document and is given to the windows of
    // the document's other views (all its views wrap alike).
    void Resize() override;
    // Pasted, dropped and inserted text: the paragraph is reformatted after.
    void InsertText(std::string_view Text, bool MarkAsBlock) override;

    // ---- Rewrapping the whole document --------------------------------------
    // RewrapAll reflows the document's lines where they are, paragraph by
    // paragraph (wrap_rewrap_in_place.cpp), with the result of taking all
    // text out and inserting it again (RebuildAll), which it falls back to
    // where the lines do not allow it.
    // Whether the indent character differs from line to line.
    virtual bool IndentCharPerLine();
    // Every indent character that a line of Text would have once inserted
    // into the empty document (none when there is no indent character).
    virtual std::string IndentCharsOfText(std::string_view Text);
    // The reflow in place; false (nothing changed) when it cannot be done so.
    // Held places (the undo records' cursors and blocks) are carried to the
    // characters they stood on, as the views' places are.
    bool RewrapInPlace(std::span<const TRelayoutPlaces::THeldPlace> Held = {});
    // All text out and back in through the stream insertion.
    void RebuildAll(std::span<const TRelayoutPlaces::THeldPlace> Held = {});
    // How the lines break now, for the undo step of a rewrap: for each line
    // its wrap indent, the text after it and its end, in the stream that
    // GetBlockText gives out (null when a line is longer than a line may be).
    // A few bytes a line: the step keeps this, not the lines.
    std::unique_ptr<TLineLayout> DescribeLayout();
    // The same walk, handing each line's entry and its piece of the stream
    // to Each and keeping only the stream's length and hash in Stream.
    bool ReadLayout(TLineLayout &Stream, const std::function<void(uint32_t, std::string_view)> &Each);
    // How the lines break now, as an undo step keeps it: against the wrap
    // the lines last came out of, only the runs of lines that break
    // otherwise (wrap_layout_runs.cpp); the whole description where that
    // wrap is not known or the runs would not be smaller.
    std::unique_ptr<TLineLayout> DescribeLayoutForUndo();
    // The whole description of a layout kept as runs, the text as it is now
    // wrapped at the layout's wrap; false when the wrap does not come out as
    // it did (the layout does not fit the text).
    bool ExpandLayoutRuns(const TLineLayout &Runs, TLineLayout &Whole);
    // The wrap the lines last came out of as a whole, or none.
    std::optional<TLineLayout::TWrapAt> &LinesWrappedAt() { return Doc().Layer<TWrapDocument>().LinesWrappedAt; }
    bool LayOutLinesAs(const TLineLayout &Layout, std::unique_ptr<TLineLayout> &Was) override;

    // ---- Overrides that keep the paragraph state right ---------------------
    void SetModified(bool Value) override;
    void Undo() override;
    void Redo() override;
    // Loading starts afresh: no block move to go back to.
    bool LoadFromFile(const QString &FileName) override;
    PLine InsertLineAfter(PLine L) override;
    PLine DeleteLineRecord(PLine L, bool *Deleted = nullptr) override;
    void ForgetDetachedLines() override;
    // What the document tells its views (editor/document_watcher.h): a
    // reload forgets the block move, the profile's wrap reaches every view,
    // a resized window hands its width over and the owner rewraps.
    void TextReloaded() override;
    void SettingChanged(TDocumentSetting What) override;
    void OtherWindowResized(const QWidget &Window) override;

    // ---- Editing commands that know about line ends -------------------------
    void EnterKey() override;
    void InsertLineBreak() override;
    void DeleteLine() override;
    void DeleteChar() override;
    void DeleteWord() override;
    void DeleteWordLeft() override;
    void BackspaceKey() override;
    void DeleteBlock() override;
    void MoveBlock() override;
    void CursorRight() override;
    void CursorLeft() override;
    // Delete on a soft-ended line where nothing but the line end is left:
    // the cursor goes on to the next line's text, an empty line goes away.
    // Answers whether it acted.
    bool DeleteAtSoftLineEnd();
    // The block begin before the last move, limited to the text as it is
    // now; false when there was no move since loading or rewrapping.
    bool LastMovedBlockPosition(TEditorPos &Pos) const;
    // Drops the remembered block move in every view of the document.
    void ForgetLastMovedBlock();

protected:
    // The soft-end and forced-break bits of a line, read and set together.
    uint32_t LineEndFlagsOf(PLine Line) const;
    void SetLineEndFlags(PLine Line, uint32_t Ends);

    // The paragraph cache: the line asked last and its paragraph number,
    // valid while the document's line revision is the one it was made at.
    int32_t ParagraphCacheLine = 0;
    int32_t ParagraphCacheNo = 0;
    uint64_t ParagraphCacheRevision = 0;
    // Paragraph ends above a line, kept along the text (see TPrefixWalk).
    TPrefixWalk<int32_t> ParagraphEndsWalk;
    // The document's count of line changes (TWrapDocument). Asked several
    // times for every line a load stores, so the view keeps where it is for
    // the document it was found on (documents are told apart by Serial).
    uint64_t &DocumentLineRevision()
    {
        if (WrapDocumentSerial != Doc().Serial) [[unlikely]]
            FindWrapDocument();
        return WrapDocument->LineRevision;
    }
    void FindWrapDocument();
    TWrapDocument *WrapDocument = nullptr;
    uint64_t WrapDocumentSerial = 0;
    void InvalidateParagraphCache();
    // The window width another view gave this view's window (-1: none pending).
    int HandedOverWidth = -1;
    // A document just read from a file is wrapped already: the margins it was
    // wrapped at, and the document's revision then (0: none). The first
    // RewrapAll at the same margins (a font that fits as many columns) keeps
    // it, instead of wrapping every line again.
    struct TLoadedWrap {
        uint64_t Revision = 0;
        int32_t WindowMargin = 0;
        int32_t WrapMargin = 0;
    };
    TLoadedWrap LoadedWrap;
    TLoadedWrap CurrentWrapMargins();

    // Line positions inside a paragraph, by record: the workers behind the
    // numbered queries above.
    int32_t LeadingIndentCount(PLine Line);
    bool IsContinuationLine(PLine Line);
    int32_t OffsetInParagraphOf(PLine Line, int32_t Col);
    TLineX PositionFromOffsetOf(PLine Start, int32_t Offset);
    // Line N, cheaply when it is the cursor line or next to it.
    PLine LineNear(int32_t N);

private:
    // Backspace where the two lines would not fit into one: the first word
    // of the cursor line goes up alone. Recorded: this key made an undo
    // record already.
    void RescueFirstWord(bool Recorded);
    // Text out of the block, with line ends as soft and hard ends call for.
    void AppendLineEnd(std::string &Out, PLine Line);
    // A soft end that is joined with a blank on the way out (GetBlockText).
    bool SoftEndAddsBlank(PLine Line);
    // FormatParagraph's "store": the blank a soft end needs, then replace the
    // line (undoable) only when its text changed.
    void StoreParagraphLine(PLine Line, std::string S);
    // The same with the line's new end (soft and forced bits): the line is
    // saved for undo before its end changes, also when its text stays, so
    // that undo and redo give back the ends with the text.
    void StoreParagraphLine(PLine Line, std::string S, uint32_t Ends);
    // One step of the reformat at L with L's own text, in a paragraph whose
    // continuation lines take no indent (Indent: the indent character, 0 for
    // none), when it changes nothing: it goes on to the next line (Next) or
    // ends the paragraph there (Last); Changes otherwise.
    enum class TQuietStep { Changes, Next, Last };
    TQuietStep QuietFormatStep(PLine L, size_t Margin, unsigned char Indent);
    // The quiet steps from L on, and the document's settled run where the
    // walk comes to its first line, passed over as the reformat would take
    // them (LineNo and Passes counted on); the lines passed become the run.
    // Changes: a step at L changes something; Last: the paragraph ends at
    // L; Stopped: the reformat reached its limit of steps.
    enum class TQuietWalk { Changes, Last, Stopped };
    TQuietWalk PassSettledLines(PLine &L, int32_t &LineNo, int &Passes, size_t Margin, unsigned char Indent);
    // Moves the cursor one line down keeping the window in step.
    void CursorToNextLine(int32_t Col);
    // While a command collects them: the lines StoreLongLine broke. Only
    // compared with the lines in the text, never followed, so a line that
    // went meanwhile is simply not found.
    std::vector<const TLine *> *LongLinesBroken = nullptr;
    // Fills again, from its first line, each paragraph that holds one of Lines.
    void FormatParagraphsOf(const std::vector<const TLine *> &Lines);
    // How lines read as one character stream when they are laid out again
    // and the places on them are carried across (wrap_relayout.h): a
    // paragraph filled again, the whole text rewrapped.
    class TParagraphStream;
    class TRewrapStream;
    // What a rewrap keeps: the places in the text (every view's cursor,
    // match and jump-back place, the block ends, the markers), counted in the
    // text stream that GetBlockText gives out, which rewrapping leaves as it
    // is; and the state it puts back afterwards.
    struct TRewrapPlaces {
        std::optional<TRelayoutPlaces> Places;
        TSelectMode BlockMode = smNonInclusiveBlock;
        bool BlockVisible = true;
        bool Modified = false;
        bool ReadOnly = false;
    };
    // Whether the stream has a CR LF after Line (its line is complete there).
    bool EndsStreamLine(PLine Line);
    TRewrapPlaces RememberRewrapPlaces(std::span<const TRelayoutPlaces::THeldPlace> Held);
    void RestoreRewrapPlaces(TRewrapPlaces &Places);
    // What both ways of rewrapping do first: the places are remembered, any
    // block goes as a stream, the lines of the last block move are forgotten,
    // the update starts and the text is writable until the rewrap puts
    // Places.ReadOnly back.
    TRewrapPlaces BeginRewrap(std::span<const TRelayoutPlaces::THeldPlace> Held = {});
    // The undo history while a rewrap runs (wrap_rewrap_history.cpp): set
    // aside, with the places of the cursor moves on top of it to be carried,
    // and the step below them that gives back the lines as they broke
    // before, when one is needed and not there yet.
    struct TRewrapHistory {
        TUndoList Records;
        size_t Moves = 0;
        std::vector<TRelayoutPlaces::THeldPlace> Held;
        // The step below the moves is there already and fits the text.
        bool StepThere = false;
        std::unique_ptr<TUndo> NewStep;
        std::unique_ptr<TLineLayout> Before;
    };
    TRewrapHistory SetHistoryAsideForRewrap();
    // Puts the history back once the lines are rewrapped, the step below the
    // moves when the new breaks need it; the history is gone when no step
    // could give back the lines the older records know.
    void PutHistoryBackAfterRewrap(TRewrapHistory &History);
    // The places of the cursor moves Records[From..]: each record's cursor
    // and block ends, by the lines they lie on now.
    std::vector<TRelayoutPlaces::THeldPlace> PlacesOfMoves(TUndoList &Records, size_t From);
    // Before the new lines are made: the old lines' undo, redo and block go,
    // and the cursor stands at the start.
    void DropOldLineState();
    // What both ways of laying the lines out in place do last (a rewrap, a
    // layout taken back): the views, the rows and the places are brought to
    // the new lines.
    void EndInPlaceLayout(TRewrapPlaces &Places);
    // Reads the lines front to back as the stream GetBlockText gives out and
    // hands Feed each line's piece of it. A line's follower is read before
    // Feed runs, and Lines.Unread is already past the line, because Feed may
    // write new lines into the line's record and change its end. The CR LF
    // pairs of lines in the stream go to TextCrLf (when given) as they are read.
    void FeedLinesInPlace(TInPlaceLines &Lines,
                          const std::function<void(const std::string &Piece, PLine Line, PLine After)> &Feed,
                          TTextCrLf *TextCrLf = nullptr);
};

// Every entry of Layout whose wrap indent is made of From gets To instead.
void ReplaceIndentCharInLayout(TLineLayout &Layout, unsigned char From, unsigned char To);
