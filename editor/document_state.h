// TDocumentState: what one document is, apart from the views that show it.
//
// The first view of a document owns it; every view reaches it through
// TEditor::Doc() (editor.h). It holds the line list and its count, the file
// name and flags, the editing options, the block, the undo and redo lists,
// the open work line, what line numbers are known, the change counters that
// tell a remembered line number from a stale one, the list of views, and
// what the layers above keep per document (document_layers.h).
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

// The state of one document, held once by its owning editor.
struct TDocumentState {
    TDocumentState() = default;
    TDocumentState(const TDocumentState &) = delete;
    TDocumentState &operator=(const TDocumentState &) = delete;
    ~TDocumentState();

    int32_t LineCount = 0;
    PLine FirstLine = nullptr;
    PLine LastLine = nullptr;
    QString FileName;
    bool Modified = false;
    bool ReadOnly = false;
    TEditOpt EditOptions = DefaultEditOptions;
    std::array<int32_t, 11> MarkerCols{}; // index 1..10 = marker 0..9
    bool WordWrapOn = false;
    int32_t RightMargin = 0;
    bool AnsiFile = true;
    bool WorkLineLoaded = true;
    TSelectMode BlockMode = smNonInclusiveBlock;
    bool BlockVisible = true;
    int32_t TabSize = 8;
    TUndoList UndoList;
    TUndoList RedoList;
    int32_t UndoLimit = 128;
    TEditor *ActiveView = nullptr;
    std::unique_ptr<std::vector<int32_t>> KeystrokeList; // recorded keystrokes, or none
    std::string WorkLine;
    PLine OpenLine = nullptr; // the record whose text is in WorkLine, if any
    // A line whose number is known (line_numbers.cpp): lookups by number walk
    // from here when it is nearer than either end of the list, so that edits
    // in the middle of a long text do not walk half of it. Attaching and
    // detaching lines keep the pair right or drop it; null when unknown.
    mutable PLine NumberedLine = nullptr;
    mutable int32_t NumberedLineNo = 0;
    // Lines far from the user whose numbers were walked for once (the block's
    // ends, noted in every undo record): found again without a walk. Kept
    // right like the numbered line; dropped when a change cannot be placed
    // above or below them.
    struct TFarLine {
        PLine Line = nullptr;
        int32_t No = 0;
    };
    mutable TFarLine FarLines[2];
    mutable int NextFarLine = 0;
    TICB Block;
    uint8_t Charset = 1; // 0 code page 850, otherwise code page 1252
    bool Untitled = true;
    // Changes whenever a line is stored, linked in or taken out, and never
    // takes a value twice in a run: what is remembered by line number is
    // valid only while it is unchanged (see NextDocumentRevision).
    uint64_t Revision = NextDocumentRevision();
    // Tells this document from every other of the run, also from one made
    // later at the same address.
    const uint64_t Serial = NextDocumentRevision();
    void Touch()
    {
        NoteBeforeChange();
        Revision = NextDocumentRevision();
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
    // Which lines the changes reached (line_numbers.h): walks from the top
    // keep what they found above the first changed line and go on from there.
    // Serials are unique in the run, so one document's serial means nothing
    // to another's.
    struct TChangeFloor {
        uint64_t Serial = 0;
        int32_t FromLine = 0; // the change reached this line and those below
    };
    uint64_t ChangeSerial = NextDocumentRevision() << 32;
    uint64_t ForgottenSerial = ChangeSerial; // older serials: nothing known
    std::deque<TChangeFloor> ChangeFloors;  // FromLine rises with the serial
    int WholeTextChanging = 0;               // see TWholeTextChange
    mutable int32_t NumberMisses = 0;        // changes whose line was not found since a walk
    mutable bool SerialTaken = false;        // a walk kept the latest serial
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
};
