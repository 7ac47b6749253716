// Stand-ins for the tool windows: each records what the editor set on it, so
// the launchers and message handlers can be tried without the real windows.
#pragma once

#include "editor/editor.h"
#include "frame/helpers.h"
#include "wordstar/export_generators.h"
#include "wordstar/tool_windows.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include <string>
#include <vector>

class PlaceholderContents : public QWidget, public TContentsWindow {
public:
    // Qt::Window makes each placeholder a top-level window of its own while the owner still
    // parents it, so Qt deletes it together with the owner.
    explicit PlaceholderContents(QWidget *owner) : QWidget(owner, Qt::Window), tree(this) {}
    QTreeWidget *ContentsTree() override { return &tree; }
    // The tree is a child of this window, and ContentsTree hands out its address, so a test reads
    // whatever items the editor put into it.
    QTreeWidget tree;
};

// The page or the paragraph window: a number change posts its code to every
// view of the bound document, as the real one does.
class PlaceholderNumber : public QWidget, public TNumberWindow {
public:
    // code is the command code that UserChanges posts to the views.
    PlaceholderNumber(QWidget *owner, int code) : QWidget(owner, Qt::Window), code(code) {}
    void BindDocument(TEditor *Master) override { bound = Master; }
    TEditor *BoundDocument() const override { return bound.data(); }
    void SetMaximum(int32_t Maximum) override { maximum = Maximum; }
    void SetLabel(const QString &Text) override { label = Text; }
    void SetPosition(int32_t Value) override { position = Value; }
    int32_t Position() const override { return position; }
    void FocusNumber() override { ++focused; }
    // UserChanges stands in for the user entering a number. It stores the value and then posts
    // umEditorCommand with code and 0 to each view in the bound editor's ViewList. With no editor
    // bound, only position changes.
    void UserChanges(int32_t Value)
    {
        position = Value;
        if (bound)
            PostToEditors(bound->ViewList(), umEditorCommand, code, 0);
    }
    int code;
    // As a QPointer, bound reads null once the bound editor is destroyed, so BoundDocument returns
    // nullptr instead of a dangling pointer.
    QPointer<TEditor> bound;
    int32_t maximum = 0, position = 0;
    QString label;
    // focused counts FocusNumber calls and starts at 0.
    int focused = 0;
};

class PlaceholderConditions : public QWidget, public TConditionWindow {
public:
    explicit PlaceholderConditions(QWidget *owner) : QWidget(owner, Qt::Window), list(this) {}
    QListWidget *ConditionList() override { return &list; }
    QListWidget list;
};

class PlaceholderLocate : public QWidget, public TLocateWindow {
public:
    explicit PlaceholderLocate(QWidget *owner) : QWidget(owner, Qt::Window), edit(this) {}
    QLineEdit *LocateEdit() override { return &edit; }
    QLineEdit edit;
};

class PlaceholderOverview : public QWidget, public TCtrlOverviewWindow {
public:
    explicit PlaceholderOverview(QWidget *owner) : QWidget(owner, Qt::Window) {}
    // Each call is appended in order, with repeats kept, so a test can check the exact sequence of
    // prefix states.
    void OpenPrefix(int32_t PrefixState) override { prefixes.push_back(PrefixState); }
    std::vector<int32_t> prefixes;
};

class PlaceholderFunctionKeys : public QWidget, public TFunctionKeyWindow {
public:
    explicit PlaceholderFunctionKeys(QWidget *owner) : QWidget(owner, Qt::Window) {}
    void SetMacroLabel(uint8_t Modifier, uint8_t KeyNumber, const std::string &Title) override
    {
        // std::to_string writes each byte as a decimal number. For example, modifier 2, key 5 and
        // title "Save" give "2/5/Save".
        labels.push_back(std::to_string(Modifier) + "/" + std::to_string(KeyNumber) + "/" + Title);
    }
    std::vector<std::string> labels;
};

class PlaceholderTranslation : public QWidget, public TTranslationWindow {
public:
    explicit PlaceholderTranslation(QWidget *owner) : QWidget(owner, Qt::Window) {}
    // Only the dialog file name is recorded; the table and the flag are ignored.
    void SetTranslationSource(const std::string &DialogFileName, std::shared_ptr<const TDictionaryTable>,
                              bool) override
    {
        fileName = DialogFileName;
    }
    bool WordFileLoaded() const override { return loaded; }
    // loads counts every call, while loaded stays true from the first call on.
    void LoadWordFile() override
    {
        ++loads;
        loaded = true;
    }
    std::string fileName;
    bool loaded = false;
    int loads = 0;
};

class PlaceholderUndo : public QDialog, public TUndoSliderWindow {
public:
    explicit PlaceholderUndo(QWidget *owner) : QDialog(owner) { setWindowTitle("Undo"); }
    void SetUndoCount(int32_t Count) override { count = Count; }
    // count keeps -1 until SetUndoCount is called.
    int32_t count = -1;
};

class PlaceholderSettings : public QDialog, public TSettingsWindow {
public:
    explicit PlaceholderSettings(QWidget *owner) : QDialog(owner) { setWindowTitle("Settings"); }
    void SetProfileIndex(int Index) override { profile = Index; }
    // profile keeps -1 until SetProfileIndex is called.
    int profile = -1;
};

class PlaceholderExport : public QDialog, public TTxtExportWindow {
public:
    explicit PlaceholderExport(QWidget *owner) : QDialog(owner) { setWindowTitle("Export TXT"); }
    void PresetOptions(const TxtExportOptions &Options) override { preset = Options; }
    // Options is filled from chosen only when the dialog's result is Accepted. Otherwise Options
    // is left as it was and false is returned.
    bool TakeOptions(TxtExportOptions &Options) override
    {
        if (result() != QDialog::Accepted)
            return false;
        Options = chosen;
        return true;
    }
    // preset holds what the editor offered, and chosen is what a test sets for TakeOptions to hand
    // back.
    TxtExportOptions preset, chosen;
};
