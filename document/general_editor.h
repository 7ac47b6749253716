// TGeneralEditor: the WordStar prefix commands, the editor timer and the file
// services on top of the wrap layer.
//
// Files by concern: general_editor.cpp (set-up), and one file per concern
// added beside it (prefix keys, timer, file services, fonts and colours,
// delete buffer, ...), so a reader finds a behaviour by its file name.
#pragma once

#include "document/wrap_editor.h"

class TGeneralEditor : public TWrapEditor {
    Q_OBJECT
public:
    explicit TGeneralEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Prefix commands and key maps --------------------------------------

    // ---- Editor timer and file services ------------------------------------

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------

    // ---- Delete buffer, block sum, box drawing ----------------------------

protected:
    // ---- Prefix commands and key maps --------------------------------------

    // ---- Editor timer and file services ------------------------------------

    // ---- Screen fonts, colour table, cursor cross, highlighted words -------

    // ---- Delete buffer, block sum, box drawing ----------------------------
};
