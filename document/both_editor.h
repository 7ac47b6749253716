// TBothEditor: the document kinds (WordStar, documents with a code-page
// marker line, plain text): dot-command layout and colouring, WordStar files,
// the clipboard formats, the status text and the backup copy.
//
// One file per concern: both_editor.cpp (set-up), both_dot_layout.cpp,
// both_wordstar_files.cpp (reading and the streamed WordStar save),
// both_clipboard.cpp, both_block_drag.cpp (text of other documents and
// dragged blocks), both_status_backup.cpp (status text, the timer's work),
// both_backup.cpp (the backup copy taken in steps between events and written
// by backup_writer.h on a thread of its own), both_extra_keys.cpp (this
// layer's key table), both_line_colors.cpp, both_partner_commands.cpp,
// both_spell_check.cpp, both_spell_words.cpp, both_translation.cpp.
// The document options of the layer are TBothDocument (both_document.h),
// reached through BothDoc().
#pragma once

#include "document/backup_copy.h"
#include "document/backup_writer.h"
#include "document/both_document.h"
#include "document/dictionary.h"
#include "document/line_colors.h"
#include "document/notm_editor.h"
#include "document/spell_table.h"
#include "document/tab_stops.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WsStreamWriter;
struct WsReadResult;

// Set by windows that have no editor at hand, read by the commands below.
extern std::string TranslationResult; // what code 112 hands on
extern std::string StatusMessage;     // what code 201 shows
extern std::string LocateString;      // the locate window's words (code page 1252)

class TBothEditor : public TNotMEditor {
    Q_OBJECT
public:
    explicit TBothEditor(QWidget *owner = nullptr);
    ~TBothEditor() override;

    void Init() override;

    // ---- Dot-command layout and colouring ----------------------------------
    // Slots the WordStar layer fills (their behaviour here in the comment).
    virtual void PageChanged() {}                           // nothing
    virtual bool IsPlainTextDocument() const { return true; } // dot commands not interpreted
    virtual void Paginate(int32_t) {}                       // no pagination
    // The page and line on the page the last Paginate left; false: none.
    virtual bool PaginatedPosition(int32_t &, int32_t &) const { return false; }
    virtual int32_t ParagraphNumberAt(int32_t) { return 0; } // use the wrap layer's count
    virtual bool PageDialogShown() { return false; }
    virtual void UpdateMenuChecks() {}
    virtual void AdjustLineColors(PLine, TColorArray &, TAttributeArray &) {}
    virtual void ToggleDefaultWrap();
    virtual void FormatToParagraphEnd();
    // Aligns line LineNo to the stops above it; false when it would pass 255
    // characters (beeps).
    virtual bool AlignToTabStops(int32_t LineNo);

    // Document options, shared by every view of the document.
    TBothDocument &BothDoc() const { return Doc().Layer<TBothDocument>(); }
    bool DotWrapMode() const;
    void SetDotWrapMode(bool Off);
    bool TranslationOn() const;
    void SetTranslationOn(bool On);
    bool SpellCheckOn() const;
    void SetSpellCheckOn(bool On);

    // View fields of the colouring and the tab stops.
    bool ColouringOn = true;
    uint32_t HighlightSetA = kDefaultHighlightSetA;
    uint32_t HighlightSetB = 0;
    bool RawMode = false;
    std::string PrinterControlChars = std::string{'\x02', '\x13', '\x14', '\x16', '\x19'};
    std::string SpecialChars = std::string(1, '\x10');
    std::vector<TTabStop> TabStops = DefaultTabStops();
    bool MarkerLineMode = false;
    bool PendingRedraw = false;
    PLine MarginLine = nullptr;
    // The last wrap switch above a line (0 none, 1 on, 2 off) and whether a
    // line above ends soft, kept along the text (see TPrefixWalk).
    TPrefixWalk<int8_t> MarginSwitchWalk;
    mutable TPrefixWalk<bool> SoftEndWalk;

    // The stops of the nearest ".TB" line above Line (one at 4 without one).
    void ReadTabStops(PLine Line);
    bool IsHeadingParagraph(PLine Line);
    void SetLightColors();
    void SetDarkColors();
    void SetupShow() override;
    bool CanCloseWindow() override;
    void GetLineColors(PLine Line, TColorArray &Colors, int32_t LastCol, int32_t FirstCol,
                       TAttributeArray &Attrs) override;
    void MarginFromLine(const std::string &LineText, bool Keep) override;
    void UpdateRightMargin(PLine Line) override;
    // Never at once while the timer runs: the request is carried out by a
    // tick once no other came in the tick before (a window being resized asks
    // at every step of the drag).
    void RewrapAll() override;
    bool MarginBeyondWindow() override;
    void InsertStreamPieces(const TTextPieces &Next, bool Mark, TLineX &EndPos) override;
    void DeleteChar() override;
    void BackspaceKey() override;
    // ^QM: today's date onto the delete buffer and in at the cursor as ^U
    // puts it (DD.MM.YYYY German, MM-DD-YYYY English).
    void InsertDate();
    // Tab and ^OG: the ordinary Tab in plain text, else to the next stop of
    // the ".TB" line above, putting a field separator and aligning the line.
    void TabToStop();
    // Tab, ^OG, ^B, ^I, ^QL, ^QM, ^QO, ^OT (both_extra_keys.cpp), as a
    // constant table.
    bool ExtraKeyCommand(TCommandCode &Key) override;
    static TCommandTable<TBothEditor> ExtraKeyTable();
    // In a document with a code-page marker line the line's soft-space
    // character separates fields.
    unsigned char IndentChar(PLine Line) override;
    // With marker lines the indent character follows the dot commands above.
    bool IndentCharPerLine() override { return MarkerLineMode; }
    // With marker lines: the start's soft-space character and those of the
    // text's .SC lines.
    std::string IndentCharsOfText(std::string_view Text) override;
    bool SoftByteKeptOutOfText() override;

    // ---- WordStar files ----------------------------------------------------
    // Files the profile calls plain go the plain-text way; every other file
    // is read and written as a WordStar document (both_wordstar_files.cpp).
    virtual bool IsPlainFileType(const QString &FileName);
    // Profile answers that steer the WordStar reader and writer.
    virtual bool DistinguishWsTabs();
    virtual bool MixedSnowChars();
    virtual bool NoWsSoftReturns();
    // Set by the TXT import for one load: plain reading, the code-page marker
    // line taken off and .SC/.PC lines emptied.
    bool ImportMode = false;
    // What the last read of a WordStar file took: the readings of its bytes
    // and the most bytes the read held at once (the file's bytes and the
    // texts made of them).
    struct TWsReadCost {
        int Reads = 0;
        size_t PeakBytes = 0;
    };
    TWsReadCost LastWsReadCost;
    bool LoadFileBuffer(const QString &FileName, std::string &Buffer, int32_t &Length) override;
    // WordStar files and imports are read whole: their reading makes the text.
    bool LoadsInPieces(const QString &FileName) override;
    bool WriteBufferToFile(const QString &FileName, std::string &Buffer, int32_t &Length) override;
    // Text going between the code pages keeps its soft-space characters (an
    // imported file's bytes are all characters, though).
    unsigned char CodePageKeptChar() override;
    // A WordStar file is streamed through the WordStar writer, line by line
    // as the text comes, like a plain one.
    bool StreamTextToFile(const QString &FileName) override;
    // The WordStar file of the text that Feed gives the writer, through the
    // safe write (with the backup asked for); reports a failure itself, but
    // not when Feed could not have the text (it sets Refused then).
    // TextCrLf: the CR LF pairs of lines in that text.
    bool WriteWordStarFile(const QString &FileName, const std::function<bool(WsStreamWriter &, bool &Refused)> &Feed,
                           const TTextCrLf *TextCrLf = nullptr);
    bool LoadFromFile(const QString &FileName) override;
    bool SaveToFile(const QString &FileName) override;

    // ---- RTF and own clipboard formats -------------------------------------
    // A copy offers the document's bytes in the program's own format, RTF
    // (not for formatted documents) and plain text; a paste prefers the own
    // formats (both_clipboard.cpp).
    bool BufferToClipboard(const std::string &Buffer, int32_t Length) override;
    bool ClipboardToBuffer(std::string &Buffer, int32_t &Length) override;
    // Text of another document, of the clipboard's own formats or of a
    // dragged block comes in as pasted text does (both_block_drag.cpp);
    // characters that code page 850 lacks are told of.
    void TakeTextOf(std::string &Text, unsigned char Mark, bool Ansi) override;
    // A dragged block carries the own format of the document's code page
    // and the plain text of a copy; one from another run is read from it.
    bool CarriesDraggedBlock(const QMimeData &Data) override;
    void TakeDraggedBlock(const QMimeData &Data) override;
    // A WordStar name gets the WordStar file the writer makes.
    std::string FileFormOfBuffer(const QString &FileName, std::string &Buffer, int32_t &Length) override;
    // The RTF and the plain text of a text buffer (closing NUL counted in
    // Length) as this document writes them.
    std::string BlockToRtf(const std::string &Buffer, int32_t Length);
    std::string BlockToPlainText(const std::string &Buffer, int32_t Length);
    // Print controls are written '^' + letter (documents with a code-page
    // marker line).
    virtual bool PrintControlsAsMarkers();

protected:
    void AddBlockDragFormats(QMimeData &Data, std::string_view Text) override;
    // Text of an own format, with its soft spaces marked by Carried (0:
    // none), in this document's code page and marks.
    std::string TextOfOwnFormat(std::string_view Text, bool AnsiSource, unsigned char Carried);

public:

    // ---- Spell checking and translation hints ------------------------------
    // (both_spell_check.cpp, both_spell_words.cpp, both_translation.cpp)
    // The profile's word file, its endings and its translation dictionary
    // (the WordStar layer answers them; empty here).
    virtual std::string DictionaryFileName() const { return std::string(); }
    virtual std::string SpellSuffixes() const { return std::string(); }
    virtual std::string TranslationFileName() const { return std::string(); }
    // The word list of the whole program: read once, shared by every view,
    // with one changed flag, so no view reads it over another's new words.
    static TSpellTable &SpellWordTable();
    // The word file's full name (the data folder for a bare name).
    std::string WordFilePath() const;
    unsigned char CharToDos(unsigned char Ch) const;
    // A word character of the document's code page above "9".
    bool IsSpellWordChar(unsigned char Ch) const;
    // ^QL on: reads the word list the first time (asking to start a new one
    // when there is none); false when checking stays off.
    bool SpellCheckStart();
    // ^QL off: a changed list is written back; a failed write is reported
    // and the list stays changed, so the next stop or close tries again.
    // False when the write failed.
    bool SpellCheckStop();
    // ^QO (UpToCursor) and the menu: every word of the text lines, from the
    // first line to the cursor line or the last, is learned.
    void LearnWords(bool UpToCursor);
    // Unknown words of a text line: with Mark their columns between First
    // and Last get the background 59; without, FoundWordColumn takes the
    // first one that starts after column First.
    void CheckLineWords(std::string_view Text, TColorArray &Colors, int32_t First, int32_t Last, bool Mark);
    // ^L with spell checking on: to the next unknown word below the cursor.
    void SearchAgain() override;
    // The word around the cursor leaves the word list.
    void ForgetWordAtCursor();
    // Learns every word of a chosen ".DCT" file (one word a line, code page 850).
    void ImportDictionary();
    // ^OT: the hint shows the translation of the word under the mouse.
    virtual void ToggleTranslation();
    // Reads this view's dictionary once; on failure translation goes off.
    void LoadTranslation();
    // Translation on or off without reading the dictionary now (the first
    // mouse move reads it), as a file-type profile asks.
    void SetTranslationState(bool On);
    void MouseMove(TShiftState Shift, int X, int Y) override;
    int32_t FoundWordColumn = 0;
    bool TranslationLoaded = false;
    // Shared with the translation window, which outlives the view.
    std::shared_ptr<TDictionaryTable> TranslationTable;
    int32_t HintLine = 0, HintColumn = 0;

    // ---- Status text, backup copy and dialog commands ----------------------
    int32_t StatusParagraph = 0, StatusParagraphNumber = 0;
    int32_t StatusParagraphLine = 0; // the line StatusParagraph was counted for
    bool StatusModified = false;
    int32_t StatusLine = 0, StatusCol = 0, StatusPage = 0;
    int32_t StatusPageLine = 0; // line on StatusPage; 0: no page part shown
    bool BackupActive = true;
    int32_t BackupAfter = 180; // seconds between backups
    int32_t BackupIdle = 5;    // seconds without a key first
    std::string BackupFileName = "temp_bk.txt";
    TBackupCountdown Backup;   // ticks since the last backup check or save
    // Where the reply of code 121 (1031, 1, 1 found or 2 not) goes; unset,
    // it is posted to the partner window when there is one.
    std::function<void(int32_t, int32_t, int32_t)> PostToPartner;
    // The locate window's words in the document's code page.
    std::string LocateWordsAsText() const;

    bool UpdateStatusLineText(bool Force);
    // Lines 1..LineNo all end their paragraphs (none ends soft).
    bool NoSoftEndUpTo(int32_t LineNo) const;
    void UpdateStatusLine(bool Force) override { UpdateStatusLineText(Force); }
    void UpdateCaption() override;
    virtual void HandlePartnerCommand(int32_t Code, int64_t Value);
    // Writes the backup copy now; false (after one message) when it failed.
    bool WriteBackup();
    // Starts the backup copy without holding the window: the text is copied
    // BackupStepLines lines at a time between events, then written on a
    // thread of its own; the copy holds the text as it was here. A change of
    // the text meanwhile drops the copy (the last backup file stays) and the
    // next one is taken at the next pause of the keys.
    void StartBackup();
    // A copy was started and its result is not yet reported.
    bool BackupInProgress() const { return BackupCopy.Taking || BackupWriter.Pending(); }
    // Takes the rest of the text, waits for the write and reports a failure;
    // false (after one message) when it failed.
    bool FinishBackup();
    int32_t BackupStepLines = 32768;
    void CharTyped(char &Ch, uint8_t RepeatCount) override;
    void TimerTick() override;
    bool Save() override;
    // The caption last set (UTF-8).
    std::string CurrentCaption() const;

protected:
    // MORVEL_BACKUP_AFTER (seconds), when set, shortens the backup delay and
    // drops the idle wait, for trying the copy out by hand.
    void ApplyBackupDelayFromEnvironment();

    // ---- Dot-command layout and colouring ----------------------------------
    TLineColorSettings ColorSettings(PLine Line);
    // The text column of a stop on the cursor line.
    int32_t TabTextColumn(const TTabStop &Stop);

    // ---- Spell checking and translation hints ------------------------------
    tWoerterListe SpellEndings{}; // this view's endings, code page 850
    TSpellRules SpellRules();
    // Writes the word list now; false (after the message) when that failed.
    bool WriteWordFile();
    void RedrawAllViews();
    // The views follow the mouse while translation is on; off, their hints go.
    void TrackMouseForHints();
    bool TrackingForHints = false;   // tracking switched on for the hints
    bool TrackedBeforeHints = false; // and whether it was on before
    // The document tells every view (editor/document_watcher.h): each
    // follows the mouse for hints, and takes the profile's dot layout.
    void SettingChanged(TDocumentSetting What) override;

    // ---- WordStar files ----------------------------------------------------
    // Shows the notices a WordStar read asks for.
    void ShowWordStarNotices(int64_t Hyphens, int32_t Problems);

    // ---- RTF and own clipboard formats -------------------------------------

    // ---- Status text, backup copy and dialog commands ----------------------
    bool WritingBackup = false; // a backup (and its error box) is under way
    // The text of a backup copy being taken, step by step.
    struct TBackupCopy {
        bool Taking = false;
        bool StepQueued = false;
        std::vector<std::string> Text; // one piece per step
        std::size_t Bytes = 0;
        std::string Path;
        int32_t NextLine = 1;            // the first line not yet copied
        uint64_t Revision = 0;           // the text's revision after the last step
        const TDocumentState *Doc = nullptr;
    };
    TBackupCopy BackupCopy;
    TBackupWriter BackupWriter;
    // One step of the copy; the last one hands the text to the writer.
    void BackupStep();
    void QueueBackupStep();
    void ArmBackupWarning(TDocumentState &d);
    // The warning of a change of Changed: a copy of it under way is dropped.
    void DropBackupCopy(const TDocumentState *Changed);
    void ResetBackupCopy();
    // Takes the rest of the copy at once (on request, never for a change).
    void TakeBackupRest();
    void BackupTextTaken();
    // Reports the finished write once; false when it failed.
    bool BackupWritten();
    void StopBackupCopy();
};
