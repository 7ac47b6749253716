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

class TForm12 : public TToolForm {
    Q_OBJECT
public:
    explicit TForm12(QWidget *owner = nullptr);

    void Init() override;

    // The editor's side; neither posts anything. The list takes the first
    // 30 names (8-bit, as the engine met them), each checked when it is set
    // already.
    void ClearList();
    void FillList(const tWoerterListeIf &Met);
    void SetHint(const QString &Hint);

    QListWidget *CheckListBox1 = nullptr;

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    void ClosingSteps() override;
    QWidget *MainField() override;

private:
    void CheckListBox1OnStateChanged();
};
