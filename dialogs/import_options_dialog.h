// TForm3: the code page of a TXT file to import (modal).
#pragma once

#include "dialogs/tool_form.h"

class QPushButton;
class TRadioGroup;

class TForm3 : public TToolForm, public TTxtImportWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget *owner = nullptr);

    void Init() override;

    // The code page goes into the control on the first showing only.
    void PresetCodePage(bool Ansi) override;
    // True when OK closed it; Ansi is set then (to the choice of 1252).
    bool TakeCodePage(bool &Ansi) override;

    TRadioGroup *RadioGroup1 = nullptr; // 0 ANSI, 1 DOS
    QPushButton *Button2 = nullptr;     // OK
    QPushButton *Button1 = nullptr;     // Cancel

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    QWidget *MainField() override;

private:
    bool preset_ = true;
    bool firstShowing_ = true;
};
