// TBothEditor: the document kinds (WordStar, documents with a code-page
// marker line, plain text): dot-command layout and colouring, WordStar files,
// the clipboard formats, the status text and the backup copy.
#pragma once

#include "document/notm_editor.h"

class TBothEditor : public TNotMEditor {
    Q_OBJECT
public:
    explicit TBothEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Dot-command layout and colouring ----------------------------------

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
    bool LoadFileBuffer(const QString &FileName, std::string &Buffer, int32_t &Length) override;
    bool WriteBufferToFile(const QString &FileName, std::string &Buffer, int32_t &Length) override;
    // Only plain files are streamed; a WordStar file is written as a whole.
    bool SaveStreams(const QString &FileName) override;
    bool LoadFromFile(const QString &FileName) override;
    bool SaveToFile(const QString &FileName) override;

    // ---- RTF and own clipboard formats -------------------------------------
    // A copy offers the document's bytes in the program's own format, RTF
    // (not for formatted documents) and plain text; a paste prefers the own
    // formats (both_clipboard.cpp).
    bool BufferToClipboard(const std::string &Buffer, int32_t Length) override;
    bool ClipboardToBuffer(std::string &Buffer, int32_t &Length) override;
    // The RTF and the plain text of a text buffer (closing NUL counted in
    // Length) as this document writes them.
    std::string BlockToRtf(const std::string &Buffer, int32_t Length);
    std::string BlockToPlainText(const std::string &Buffer, int32_t Length);
    // Print controls are written '^' + letter (documents with a code-page
    // marker line).
    virtual bool PrintControlsAsMarkers();

    // ---- Status text, backup copy and dialog commands ----------------------

protected:
    // ---- Dot-command layout and colouring ----------------------------------

    // ---- WordStar files ----------------------------------------------------
    // Shows the notices a WordStar read asks for.
    void ShowWordStarNotices(int64_t Hyphens, int32_t Problems);

    // ---- RTF and own clipboard formats -------------------------------------

    // ---- Status text, backup copy and dialog commands ----------------------
};
