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

    // ---- RTF and own clipboard formats -------------------------------------

    // ---- Status text, backup copy and dialog commands ----------------------

protected:
    // ---- Dot-command layout and colouring ----------------------------------

    // ---- WordStar files ----------------------------------------------------

    // ---- RTF and own clipboard formats -------------------------------------

    // ---- Status text, backup copy and dialog commands ----------------------
};
