// TForm3: the code page of a TXT file to import (modal).
#pragma once

#include "dialogs/tool_form.h"

class QPushButton;
class TRadioGroup;

class TForm3 : public TToolForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner = nullptr);

    void Init() override;

    // Shows the dialog; true when it was closed with OK, Ansi set then (to
    // the choice of code page 1252).
    bool AskCodePage(bool &Ansi);

    bool Accepted = false;

    TRadioGroup *RadioGroup1 = nullptr; // 0 ANSI, 1 DOS
    QPushButton *Button2 = nullptr;     // OK
    QPushButton *Button1 = nullptr;     // Cancel

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    QWidget *MainField() override;

private:
    bool *ansi_ = nullptr;
    bool firstShowing_ = true;
};
