// TForm1: the contents window. A tree of the document's chapter headings
// (filled by the editor); a double-click or Enter sends the cursor to the
// heading, the buttons refresh, expand, collapse and copy headings.
#pragma once

#include "dialogs/tool_form.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

class TForm1 : public TToolForm, public TContentsWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *owner = nullptr);

    void Init() override;

    QTreeWidget *ContentsTree() override { return Outline1; }

    QTreeWidget *Outline1 = nullptr;
    QPushButton *Button1 = nullptr; // refresh
    QPushButton *Button2 = nullptr; // expand all
    QPushButton *Button3 = nullptr; // collapse all
    QPushButton *Button4 = nullptr; // the selected heading to the clipboard
    QPushButton *Button5 = nullptr; // all headings to the clipboard
    QLineEdit *Edit2 = nullptr;     // the deepest level Button5 copies
    QPushButton *Button6 = nullptr; // help

    // The deepest heading level a text asks for: its first character when
    // that is '1'..'6', else '6'.
    static char CopyLevelOf(const QString &text);

protected:
    void ApplyLanguage() override;
    QWidget *MainField() override;
    void ClosingSteps() override;
    // The window of the current editor, or the main window when there is none.
    HWND TargetWindow() const override;

private:
    void Outline1OnDblClick();
    void Button2OnClick();
    void Button4OnClick();
    void Button5OnClick();
};
