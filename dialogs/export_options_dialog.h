// TForm2: the options of the TXT export (modal). The controls take the
// options on the first showing only; afterwards they keep what the user left
// in them, and OK stores what they show.
#pragma once

#include "dialogs/tool_form.h"
#include "wordstar/export_generators.h"

class QCheckBox;
class QPushButton;
class TRadioGroup;

class TForm2 : public TToolForm, public TTxtExportWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget *owner = nullptr);

    void Init() override;

    // The options go into the controls on the first showing only.
    void PresetOptions(const TxtExportOptions &Options) override;
    // True when OK closed it: the options are stored then, and only then.
    bool TakeOptions(TxtExportOptions &Options) override;

    TRadioGroup *RadioGroup1 = nullptr; // code page: 0 ANSI, 1 DOS
    QCheckBox *CheckBox3 = nullptr;     // Tarn&Vale TXT
    QCheckBox *CheckBox1 = nullptr;     // dot commands and toggles
    QCheckBox *CheckBox2 = nullptr;     // comment lines
    TRadioGroup *RadioGroup2 = nullptr; // snow: 0 kept, 1 space, 2 one tab
    QPushButton *Button2 = nullptr;     // OK
    QPushButton *Button1 = nullptr;     // Cancel
    QPushButton *Button3 = nullptr;     // help

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    QWidget *MainField() override;

private:
    void CheckBox3OnClick();
    TxtExportOptions preset_;
    bool firstShowing_ = true;
};
