// TNotMEditor: the dot-command state of every line and the shading of text
// that a condition switches off.
#pragma once

#include "document/general_language_editor.h"

class TNotMEditor : public TGeneralLanguageEditor {
    Q_OBJECT
public:
    explicit TNotMEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Dot-command state and condition shading ---------------------------
};
