// TDocumentState: one document, apart from the views that show it.
//
// The first view of a document owns it; every view reaches it through
// TEditor::Doc() (editor.h). The document keeps its line list, its undo
// history, the block and the markers itself, with the operations that need
// no view:
//   document_lines.cpp    the list: records linked in and taken out, a
//                         line's text stored, walks over the list, the
//                         open work line, the revision counter
//   document_numbers.cpp  line numbers (the remembered numbered line and far
//                         lines) and the change floors
//   document_undo.cpp     the undo and redo lists under their limit (read
//                         by anyone, changed only through these operations),
//                         records folded, the newest record's tag and range,
//                         the history set aside, lines moved between the
//                         text and a record
//   document_marks.cpp    the markers: the line that carries each, its column
//                         (the block's ends, mode and visibility are inline)
// TEditor's operations of the same names call these and tell the views
// (the places kept in the text, repaints). The rest is state the editor
// reads and sets: file name and flags, editing options, the list of views,
// which watch the document (document_watcher.h), and what the layers above
// keep per document (document_layers.h).
#pragma once

#include "editor/document_layers.h"
#include "editor/document_watcher.h"
#include "editor/line.h"
#include "editor/undo_record.h"

#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TEditor;

// Editing options, one bit each.
using TEditOpt = uint32_t;
enum : TEditOpt {
    eoCreateBackups = 1u << 0,
    eoAppendBAK = 1u << 1,
    eoAutoIndent = 1u << 2,
    eoUnindent = 1u << 3,
    eoUndoGroups = 1u << 4,
    eoCursorClimb = 1u << 5,
    eoPersistentBlocks = 1u << 6,
    eoOverwriteBlock = 1u << 7,
    eoAutoSave = 1u << 8,
    eo2ClickLine = 1u << 9,
    eoSmartTabs = 1u << 10,
    eoHomeFirstWord = 1u << 11,
    eoInvertInsOvrCursor = 1u << 12,
    eoJumpWordSpace = 1u << 13,
};
inline constexpr TEditOpt DefaultEditOptions = 0x45D;

// A value never handed out before in this run.
uint64_t NextDocumentRevision();

// One document, held once by its owning editor. It starts as one empty
// line, open for typing.
class TDocumentState {
public:
    TDocumentState();
    TDocumentState(const TDocumentState &) = delete;
    TDocumentState &operator=(const TDocumentState &) = delete;
    ~TDocumentState();

    // ---- The line list (document_lines.cpp) ---------------------------------
    int32_t LineCount() const { return RecordCount; }
    PLine FirstLine() const { return FirstRecord; }
    PLine LastLine() const { return LastRecord; }
    // The text of L: the work line while L is open.
    TTextRef LineText(PLine L) const
    {
        if (!L)
            return TTextRef();
        return L->Open ? TTextRef(WorkText) : L->Text.view();
    }
    // Links the chain First..Last (Count records) in after After, at the
    // start when After is null.
    void AttachLines(PLine After, PLine First, PLine Last, int32_t Count);
    // A new empty record linked in after L (at the start when null).
    PLine InsertLineAfter(PLine L);
    // Takes A..B (A at or before B) out of the list and answers A: the chain
    // stays linked through Next, with A->Prev and B->Next null, every record
    // flagged lfDetached; the open line leaves with its text. The views are
    // not told: the caller makes them forget the records.
    PLine DetachLines(PLine A, PLine B);
    // Joins A to B directly (either may be null: B starts or A ends the
    // list); what lay between is no longer in the list. Line numbers are
    // found afresh afterwards.
    void LinkLines(PLine A, PLine B);
    // Stores S (cut to a line's length) as L's text; L must not be open.
    void StoreLineText(PLine L, std::string_view S);
    // The nearest line before or after L that is not hidden, null past the ends.
    PLine PrevVisibleLine(PLine L) const;
    PLine NextVisibleLine(PLine L) const;

    // ---- The work line (document_lines.cpp) ---------------------------------
    // At most one line is open: its text lives in the work line while it is
    // typed into, and the record is marked Open.
    PLine OpenLine() const { return OpenRecord; }
    std::string &WorkLine() { return WorkText; }
    const std::string &WorkLine() const { return WorkText; }
    bool WorkLineLoaded() const { return WorkLoaded; }
    void SetWorkLineLoaded(bool Value) { WorkLoaded = Value; }
    // Opens L for typing (its text moves into the work line) unless it is
    // open already; another open line must have been closed first.
    void OpenWorkLine(PLine L);
    // Closes the open line and answers it, null when none was open. Its text
    // stays in the work line for the caller to store.
    PLine CloseOpenLine();

    // ---- Line numbers (document_numbers.cpp) --------------------------------
    // The list has no index: a number is found by walking from the nearest of
    // the ends, the remembered numbered line and the far lines.
    PLine LineByNumber(int32_t N) const;
    int32_t NumberOfLine(PLine L) const; // 0 for null or a detached record
    // L's number when the ends or a remembered line give it without a walk, else 0.
    int32_t KnownLineNumber(PLine L) const;
    // The list was relinked in a way that says nothing about numbers.
    void ForgetLineNumbers();
    // A line whose number is known: lookups by number walk from here when it
    // is nearer than either end of the list, so that edits in the middle of a
    // long text do not walk half of it. Attaching and detaching lines keep it
    // right or drop it; null when unknown.
    PLine NumberedLine() const { return Numbered.Line; }
    int32_t NumberedLineNo() const { return Numbered.No; }
    // Lines far from the user whose numbers were walked for once (the block's
    // ends, noted in every undo record): found again without a walk. Kept
    // right like the numbered line; dropped when a change cannot be placed
    // above or below them.
    struct TFarLine {
        PLine Line = nullptr;
        int32_t No = 0;
    };
    const std::array<TFarLine, 2> &FarLines() const { return Far; }

    // ---- Revision and change floors (document_numbers.cpp) ------------------
    // Changes whenever a line is stored, linked in or taken out, and never
    // takes a value twice in a run: what is remembered by line number is
    // valid only while it is unchanged (see NextDocumentRevision).
    uint64_t Revision() const { return RevisionNo; }
    // Tells this document from every other of the run, also from one made
    // later at the same address.
    const uint64_t Serial = NextDocumentRevision();
    void Touch()
    {
        NoteBeforeChange();
        RevisionNo = NextDocumentRevision();
    }
    // Called once, just before the next change of the text (a line stored,
    // linked in or taken out, a line opened for typing), then unset: a copy
    // of the text taken in steps finishes first with the text as it was.
    std::function<void()> BeforeChange;
    void NoteBeforeChange()
    {
        if (BeforeChange)
            std::exchange(BeforeChange, nullptr)();
    }
    // Which lines the changes reached: walks from the top keep what they
    // found above the first changed line and go on from there. Serials are
    // unique in the run, so one document's serial means nothing to another's.
    // A change reached line FromLine and the lines below (inserting after
    // line n reaches n + 1; 1 says nothing is known).
    void NoteChangeFrom(int32_t FromLine);
    // A change to L (its text, its end or its removal); a number that cannot
    // be found in a few steps counts as line 1. Below says the change begins
    // that many lines below L (1: lines come in after L).
    void NoteLineChanged(PLine L, int32_t Below = 0);
    // The serial of the latest change, for ChangedAbove later: taking it
    // makes the next change note a floor of its own.
    uint64_t TakeChangeSerial() const
    {
        SerialTaken = true;
        return ChangeSerial;
    }
    // Whether a change after Serial reached one of the lines 1..Count.
    bool ChangedAbove(uint64_t Serial, int32_t Count) const;
    // Serials before this one say nothing (their floors were forgotten).
    uint64_t ForgottenSerial() const { return OldestSerial; }
    uint64_t LatestChangeSerial() const { return ChangeSerial; }
    // A walk from the top ends a run of changes: the next change looks for
    // its line again, and the walk keeps the latest serial.
    void NoteWalkFromTop() const
    {
        NumberMisses = 0;
        SerialTaken = true;
    }

    // ---- Settled lines (document_lines.cpp) ----------------------------------
    // Lines First..Last (Lines of them) in which a paragraph's reformat found
    // nothing to do, each with its text and end and the next line as they
    // were, at Margin with the indent character Indent; EndsParagraph: Last
    // ends the paragraph. Its lines carry lfSettled. A change to a marked line
    // or to the line after it (text, end, lines in or out) takes the line off
    // the run when it is the first, and otherwise drops the run (First null):
    // the run is true while First is set.
    struct TSettledRun {
        PLine First = nullptr;
        PLine Last = nullptr;
        int32_t Lines = 0;
        bool EndsParagraph = false;
        int32_t Margin = 0;
        unsigned char Indent = 0;
    };
    TSettledRun SettledRun;
    // A change reached the reformat's step at L (L's text or end, or the line
    // after it): L is no longer settled.
    void UnsettleLine(PLine L)
    {
        if (L && (L->Flags & lfSettled)) [[unlikely]]
            TakeOffSettledRun(L);
    }

    // ---- Undo and redo history (document_undo.cpp) --------------------------
    // Records of replaced lines, the oldest first. The limit bounds each list
    // (below 0: no bound; 0: nothing is kept). The lists are read here and
    // changed only through the operations below.
    const TUndoList &UndoRecords() const { return Undos; }
    const TUndoList &RedoRecords() const { return Redos; }
    int32_t UndoCount() const { return int32_t(Undos.size()); }
    int32_t UndoLimit() const { return Limit; }
    // Sets the limit; the oldest records past it go from both lists.
    void SetUndoLimit(int32_t N);
    // Adds Record as the newest of Side's list and answers the oldest record
    // when that one no longer fits the limit (or null): the caller lets it go
    // once it has forgotten it.
    std::unique_ptr<TUndo> PushRecord(TUndoSide Side, std::unique_ptr<TUndo> Record)
    {
        return PushRecord(ListOf(Side), std::move(Record));
    }
    // Folds the newest undo record into the one before it when that one is
    // Older and the newest's lines begin inside, or right after, the lines
    // Older's change left; answers whether it did.
    bool FoldNewestUndo(const TUndo *Older);
    // Takes the newest record out of Side's list, which must not be empty.
    std::unique_ptr<TUndo> TakeNewest(TUndoSide Side) { return TakeNewest(ListOf(Side)); }
    // The newest undo record, when there is one, is tagged Group, or its
    // change is found to end before line N (0: it runs through the last line).
    void SetNewestUndoGroup(TUndoGroup Group);
    void SetNewestUndoLineAfter(int32_t N);
    // The newest undo record's change turned out to leave Added lines more:
    // its range grows by them, unless it holds no lines or runs to the end.
    void WidenNewestUndo(int32_t Added);
    void ClearRedo()
    {
        // Every key clears it, and clearing an empty list is not free.
        if (!Redos.empty())
            Redos.clear();
    }
    void ClearUndoHistory()
    {
        Undos.clear();
        Redos.clear();
    }
    // Every record of both lists, for a change that reads alike in all the
    // lines they saved (the byte that marks soft spaces).
    template <class F>
    void ForEachUndoRecord(F &&Each)
    {
        for (std::unique_ptr<TUndo> &record : Undos)
            Each(*record);
        for (std::unique_ptr<TUndo> &record : Redos)
            Each(*record);
    }
    // For a change that keeps the history but not its own records (a rewrap
    // that moves line breaks only): the undo list is taken out, leaving it
    // empty, and later put back in place of whatever was recorded meanwhile.
    // The redo list is emptied then, since its steps start from the text as
    // it was.
    TUndoList SetUndoHistoryAside() { return std::exchange(Undos, TUndoList()); }
    void PutUndoHistoryBack(TUndoList History)
    {
        Undos.swap(History);
        Redos.clear();
    }
    // Both lists taken out and put back unchanged around a step that lays
    // the lines out again while one of them is being taken back.
    struct THistory {
        TUndoList Undos;
        TUndoList Redos;
    };
    THistory SetWholeHistoryAside() { return THistory{std::exchange(Undos, TUndoList()), std::exchange(Redos, TUndoList())}; }
    void PutWholeHistoryBack(THistory History)
    {
        Undos.swap(History.Undos);
        Redos.swap(History.Redos);
    }
    // The text now equals the saved file: every step undone or redone from
    // here leaves it modified.
    void MarkSavePoint();
    // Lines between the text and a record. None tells the views: the
    // editor's callers do (DetachLines there).
    // Copies A..B (A at or before B) into R as its saved lines; answers how many.
    int32_t CopyLinesInto(TUndo &R, PLine A, PLine B) const;
    // Takes A..B (A at or before B) out of the list into R as its saved
    // lines; answers how many.
    int32_t MoveLinesInto(TUndo &R, PLine A, PLine B);
    // Puts R's saved lines back in place of what its change left between its
    // lines before and after, and moves the lines that leave into Into. The
    // markers on them pass to the lines that take their place.
    struct TLinesSwapped {
        PLine Before = nullptr; // the lines around (null: the range starts or ends the text)
        PLine After = nullptr;
        PLine First = nullptr; // the lines put in, null when none
        PLine Last = nullptr;
        bool Removed = false; // lines left the list
    };
    TLinesSwapped SwapLinesWith(TUndo &R, TUndo &Into);

    // ---- The block and the markers (document_marks.cpp) ---------------------
    // The block's two ends (an end without a line is not set), stream or
    // column, shown or hidden. The lines from one end to the other carry
    // lfInBlock, which the editor keeps right (blocks.cpp).
    const TICB &Block() const { return BlockEnds; }
    void SetBlock(const TICB &B) { BlockEnds = B; }
    void SetBlockBegin(const TLineX &At) { BlockEnds.Begin = At; }
    void SetBlockEnd(const TLineX &At) { BlockEnds.End = At; }
    // Both ends unset; their columns stay as they were.
    void UnsetBlockEnds() { BlockEnds.Begin.Line = BlockEnds.End.Line = nullptr; }
    // The ends for the code that edits them in place: the registry
    // (positions.cpp), which carries them while the text under them changes,
    // and DeleteRange and BlockToBuffer, whose range is the block itself.
    // Everything else goes through the operations above.
    TICB &BlockInPlace() { return BlockEnds; }
    TSelectMode BlockMode() const { return Mode; }
    void SetBlockMode(TSelectMode M) { Mode = M; }
    bool BlockVisible() const { return Visible; }
    void SetBlockVisible(bool V) { Visible = V; }

    // Markers 1..10, as a line's lfMarkerMask bits carry them (marker number
    // + 1). A marker is on one line at most and a line carries one marker at
    // most: it travels with its line and is lost with it. The document keeps
    // each marker's column.
    // The line that carries marker M, or null (a walk over the list).
    PLine FindMarkerLine(int M) const;
    int32_t MarkerCol(int M) const { return MarkerCols[std::size_t(M)]; }
    void SetMarkerCol(int M, int32_t Col) { MarkerCols[std::size_t(M)] = Col; }
    // Marker M goes to L at Col, off the line that carried it before; a
    // marker L carried is lost.
    void SetMarker(int M, PLine L, int32_t Col);
    // The same for a marker on no line now (taken off with TakeMarker):
    // nothing is walked.
    void PutMarker(int M, PLine L, int32_t Col);
    // Takes the marker off L and answers it (0: L carried none).
    int TakeMarker(PLine L);
    void ClearAllMarkers();
    // False while no marker was ever put in the text: then no line carries
    // one, and nobody needs to walk lines to find them.
    bool MarkersEverPut() const { return MarkerPut; }

    // ---- What the editor reads and sets -------------------------------------
    QString FileName;
    bool Modified = false;
    bool ReadOnly = false;
    TEditOpt EditOptions = DefaultEditOptions;
    bool WordWrapOn = false;
    int32_t RightMargin = 0;
    bool AnsiFile = true;
    int32_t TabSize = 8;
    TEditor *ActiveView = nullptr;
    std::unique_ptr<std::vector<int32_t>> KeystrokeList; // recorded keystrokes, or none
    uint8_t Charset = 1; // 0 code page 850, otherwise code page 1252
    bool Untitled = true;
    std::vector<TEditor *> Views; // the owning editor first; each watches the document
    // Tells every view what happened (document_watcher.h), the owner first;
    // TellViewsBut leaves one out.
    template <class... P, class... A>
    void TellViews(void (TDocumentWatcher::*Hook)(P...), const A &...Args) const
    {
        TellViewsBut(nullptr, Hook, Args...);
    }
    template <class... P, class... A>
    void TellViewsBut(const TEditor *Except, void (TDocumentWatcher::*Hook)(P...), const A &...Args) const
    {
        for (std::size_t i = 0; i < Views.size(); ++i)
            if (Views[i] != Except)
                (Views[i]->*Hook)(Args...);
    }
    // The fields a layer above keeps per document, made on first use.
    template <class T>
    T &Layer()
    {
        return Layers.Get<T>();
    }
    TDocumentLayers Layers;

private:
    friend class TWholeTextChange;
    // Keeping the numbered line and the far lines right right after the list
    // was relinked; neither walks more than a short way. Count lines were
    // linked in between Before and After (either may be null), or the chain
    // First.. was taken out from between them.
    void NoteLinesAttached(PLine Before, PLine After, int32_t Count);
    void NoteLinesDetached(PLine Before, PLine After, PLine First, int32_t Count);
    void ShiftFarLines(PLine Before, PLine After, int32_t BeforeNo, int32_t Delta);
    void RememberFar(PLine L, int32_t N) const;
    void TakeOffSettledRun(PLine L);
    TUndoList &ListOf(TUndoSide Side) { return Side == usUndo ? Undos : Redos; }
    std::unique_ptr<TUndo> PushRecord(TUndoList &List, std::unique_ptr<TUndo> Record);
    std::unique_ptr<TUndo> TakeNewest(TUndoList &List);

    int32_t RecordCount = 0;
    PLine FirstRecord = nullptr;
    PLine LastRecord = nullptr;
    PLine OpenRecord = nullptr; // the record whose text is in WorkText, if any
    std::string WorkText;
    bool WorkLoaded = true;
    mutable TFarLine Numbered;
    mutable std::array<TFarLine, 2> Far;
    mutable int NextFar = 0;
    uint64_t RevisionNo = NextDocumentRevision();
    struct TChangeFloor {
        uint64_t Serial = 0;
        int32_t FromLine = 0; // the change reached this line and those below
    };
    uint64_t ChangeSerial = NextDocumentRevision() << 32;
    uint64_t OldestSerial = ChangeSerial; // older serials: nothing known
    std::deque<TChangeFloor> ChangeFloors; // FromLine rises with the serial
    int WholeTextChanging = 0;              // see TWholeTextChange
    mutable int32_t NumberMisses = 0;       // changes whose line was not found since a walk
    mutable bool SerialTaken = false;       // a walk kept the latest serial
    TUndoList Undos;
    TUndoList Redos;
    int32_t Limit = 128;
    TICB BlockEnds;
    TSelectMode Mode = smNonInclusiveBlock;
    bool Visible = true;
    std::array<int32_t, 11> MarkerCols{}; // index 1..10 = marker 0..9
    bool MarkerPut = false;
};

// While one lives, the changes are not noted one by one: the whole text
// counts as changed once it starts and again once it ends.
class TWholeTextChange {
public:
    explicit TWholeTextChange(TDocumentState &d);
    ~TWholeTextChange();
    TWholeTextChange(const TWholeTextChange &) = delete;
    TWholeTextChange &operator=(const TWholeTextChange &) = delete;

private:
    TDocumentState &doc;
};
