// TForm12: the condition chooser. A check list of the condition names the
// document's .IF commands use (filled by the editor); the checked names are
// the set condition variables, and every change lets the editor shade the
// text anew. Closing it drops the list of met names, which turns the
// shading by conditions back on.
#pragma once

#include "dialogs/tool_form.h"
#include "document/if_conditions.h"

#include <string>

class QListWidget;

class TForm12 : public TToolForm, public TConditionWindow {
    Q_OBJECT
public:
    explicit TForm12(QWidget *owner = nullptr);

    void Init() override;

    // Filled by the editor with the list's signals blocked. An item's name
    // is its text, or the 8-bit bytes in its user data when it has them.
    QListWidget *ConditionList() override { return CheckListBox1; }

    QListWidget *CheckListBox1 = nullptr;

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    void ClosingSteps() override;
    QWidget *MainField() override;

private:
    void CheckListBox1OnStateChanged();
};
