// TGeneralLanguageEditor: the words of the editor layers, in English and
// German, and the Feeling options.
#pragma once

#include "document/general_editor.h"

class TGeneralLanguageEditor : public TGeneralEditor {
    Q_OBJECT
public:
    explicit TGeneralLanguageEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Texts in both languages -------------------------------------------

    // ---- Feeling options ---------------------------------------------------
};
