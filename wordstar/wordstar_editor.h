// TWordstarEditor: the WordStar layer: settings and file-type profiles,
// command dispatch, document file commands, pagination, export and the
// start-up command line.
#pragma once

#include "document/both_editor.h"

class TWordstarEditor : public TBothEditor {
    Q_OBJECT
public:
    explicit TWordstarEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Settings and file-type profiles -----------------------------------

    // ---- Window lifecycle, start-up command line, timer work ---------------

    // ---- Command dispatch, in-line input and macros ------------------------

    // ---- Document file commands --------------------------------------------

    // ---- Pagination, paragraphs, contents and right margin -----------------

    // ---- Export, import and batch conversion -------------------------------

protected:
    // ---- Settings and file-type profiles -----------------------------------

    // ---- Window lifecycle, start-up command line, timer work ---------------

    // ---- Command dispatch, in-line input and macros ------------------------

    // ---- Document file commands --------------------------------------------

    // ---- Pagination, paragraphs, contents and right margin -----------------

    // ---- Export, import and batch conversion -------------------------------
};
