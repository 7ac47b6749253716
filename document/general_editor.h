// TGeneralEditor: the WordStar prefix commands, the editor timer and the file
// services on top of the wrap layer.
//
// Files by concern: general_editor.cpp (set-up), and one file per concern
// added beside it (prefix keys, timer, file services, fonts and colours,
// delete buffer, ...), so a reader finds a behaviour by its file name.
//
// Timer and files: editor_timer.cpp (the 250 ms timer and its tick),
// file_services.cpp (load, save, save as, close, read-only background),
// file_reload.cpp (reading the file again, the workgroup poll),
// workgroup_lock.cpp (the lock by write bits), load_conversions.cpp (Word
// text on load, pasted line ends, the code-page marker) on the pure
// word_doc_import.cpp, compound_file.cpp, line_end_conversion.cpp and
// code_page_marker.cpp.
#pragma once

#include "document/workgroup_lock.h"
#include "document/wrap_editor.h"

#include <QColor>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class tGeneralTimer;

class TGeneralEditor : public TWrapEditor {
    Q_OBJECT
public:
    explicit TGeneralEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Prefix commands and key maps --------------------------------------
    // (Minimal until the prefix commands land: the message box of the layers
    // above the editor control, and the status hooks the timer calls.)
    // Brings the view forward and asks; answers 6 Yes, 7 No, 2 Cancel, 1 OK.
    int MessageBox(const std::string &Text, int Type, int Buttons);
    virtual void UpdateStatusLine(bool Force);
    virtual void UpdateCaption() {}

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
    // Line ends of the document's file; documents are always read and
    // written with CR LF.
    enum tFileReturnType : int32_t { fr_PC = 0, fr_Mac = 1, fr_Unix = 2 };

    bool ReadWordDocuments = false;  // loading looks for Word .DOC files
    bool LoadedFromWord = false;     // the last load extracted a Word document
    bool WordTextIsAnsi = true;      // Word text makes the memory code page ANSI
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
    uint8_t ReformatDelay = 1;             // ticks without a key before a delayed reformat
    bool MinimizedSeen = false;
    bool FocusSeen = false;
    std::array<int32_t, icCount> IdleTicks{};
    // The document's lock, held by the editor that owns the document.
    TWorkgroupLock WorkgroupLock;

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

    // The workgroup lock of the document's file: On takes the write bits, off
    // gives back those the lock took (only a lock this document holds).
    bool SetReadOnlyAttr(const QString &Name, bool On);
    static bool HasReadOnlyAttr(const QString &Name);

    // Word documents become their text (the load hook).
    void ConvertLoadedBuffer(std::string &Buffer, int32_t &Length) override;
    // Pasted text with CR-only or LF-only line ends becomes CR LF text.
    void ConvertPastedLineEnds(std::string &Buffer, int32_t &Length);
    // 1 for a ".IBM", 2 for a ".WIN" first line, else 0.
    static int FileCodePageMarker(const QString &Name);

    // Texts of this layer (English here; the language layer gives both).
    virtual std::string WriteProtectedText();
    virtual std::string DocReadOnlyText();
    virtual std::string LockFailedText(const std::string &FileName, const std::string &Reason);
    virtual std::string ReloadFailedText(const std::string &FileName);

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------

    // ---- Delete buffer, block sum, box drawing ----------------------------

protected:
    // ---- Prefix commands and key maps --------------------------------------

    // ---- Editor timer and file services ------------------------------------
    tFileReturnType FileReturnType = fr_PC; // master: line ends of the file
    bool WordDocument = false;              // master: the text came from a Word file
    bool ReloadFailureReported = false;     // the poll tells a failed reload once
    TGeneralEditor *GeneralMaster() const;
    void PollWorkgroupFile();
    void ReportLockFailure(const QString &Name, int Error);

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------

    // ---- Delete buffer, block sum, box drawing ----------------------------
};
