// TForm7: the Ctrl command overview. A tree of the WordStar Ctrl commands,
// the submenus of ^K, ^Q, ^O and ^P with their commands, then the one-letter
// commands. A double-click (or Enter) on a command runs it; while a submenu
// is open (the delayed help of a prefix key) a typed key runs that
// submenu's command, after Ctrl+J a typed letter its one-letter command.
#pragma once

#include "dialogs/tool_form.h"

#include <array>

class QKeyEvent;
class QTreeWidget;

class TForm7 : public TToolForm, public TCtrlOverviewWindow {
    Q_OBJECT
public:
    explicit TForm7(QWidget *owner = nullptr);

    void Init() override;

    void OpenPrefix(int32_t PrefixState) override { OeffneMenu(PrefixState); }

    // Collapses the tree, opens and selects the submenu of a prefix state
    // and remembers it for the keys typed next (0: none).
    void OeffneMenu(int32_t PrefixState);
    // The tree anew in the current language.
    void FuelleOutline();
    // Runs the selected command; a heading or no selection runs nothing.
    void ExecuteNode();

    QTreeWidget *Outline1 = nullptr;

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    QWidget *MainField() override;

private:
    friend class OverviewKeys;
    // A key typed in the tree; true when the window took it.
    bool Form7OnKeyPress(QKeyEvent *e);
    void RunCommand(int32_t Key, int32_t Prefix);

    // The running index of each submenu heading (^K, ^Q, ^O, ^P).
    std::array<int, 4> headingIndex_{};
    int32_t openPrefix_ = 0;
};
