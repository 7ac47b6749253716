// The tool windows as the editor sees them: one small interface per window
// for what the editor reads or sets on it, and the program-wide registry that
// finds each window. The windows themselves live in the dialogs library, which
// links this layer (never the reverse): a window class derives from its Qt
// base and from its interface here, and the program body installs a factory
// for each entry at start. Without a factory a launcher does nothing more than
// the editor's own share of its command.
//
// The windows never call an editor: they post (or, where said, send) window
// messages to a document window (frame/window_messages.h). Senders other than
// the contents, page and paragraph windows address the main window,
// applicationMainForm(); that is right only because one process holds one
// document (opening replaces it in place, a new document starts a new
// process). Should a process ever hold several documents, these targets have
// to become the launching editor's window.
#pragma once

#include "editor/keystroke_list.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QListWidget;
class QTreeWidget;
class TEditor;
struct TxtExportOptions;
// The bubble-translation word table of the spelling layer.
struct TDictionaryTable;

// ---- Messages and their codes ----------------------------------------------

constexpr int umCtrlCommand = 1026;   // wParam key code of the letter, lParam prefix state
constexpr int umEditorCommand = 1028; // wParam an ec code, lParam its value
constexpr int umReply = 1031;         // wParam an rc code, lParam its value

// Codes of umEditorCommand that the WordStar layer takes; the others (109 and
// up, see document/partner_commands.h) go to the layer below.
enum : int32_t {
    ecActivate = 0,
    ecRefreshContents = 1,
    ecGotoLine = 2,        // lParam the line number
    ecContentsClosed = 3,
    ecGotoPage = 4,        // the number is read from the page window
    ecMacro = 5,           // lParam 1 record, 2 play, 3 stop (sent)
    ecMacroSaved = 6,      // sent after MacroTitle, MacroKeyNumber, MacroModifier are set
    ecStartupArgs = 7,
    ecCopyHeadings = 8,    // after HeadingCopyLevel is set
    ecFmtNotice = 9,
    ecSaveSettings = 10,
    ecGotoParagraph = 14,  // the number is read from the paragraph window
};
enum : int32_t { ecMacroRecord = 1, ecMacroPlay = 2, ecMacroStop = 3 };

// Codes of umReply.
enum : int32_t {
    rcGotoParagraph = 1,   // lParam the paragraph
    rcSave = 2,
    rcHandOverDone = 3,
    rcUnusedChars = 4,
    rcEnter = 5,
    rcGotoPage = 6,        // lParam the page
    rcFormatterAnswer = 10,
    rcTypeChar = 100,      // low byte of lParam typed
    rcParagraphStart = 101,// lParam 1: delete to line end, else a line break
    rcDotTextChar = 102,   // low byte of lParam collected for rcSetDotLine
    rcSetDotLine = 103,
    rcPrefixTextChar = 104,
    rcShowPrefixText = 105,
    rcEnterKey = 106,
    rcActivate = 199,
};

// ---- Values shared with the windows (program-wide) -------------------------

// The keystrokes between the macro recorder and the editor: the recorder
// reads them after it sent the stop, and fills them before it posts a play.
extern TKeystrokeList MacroList;
// What the macro recorder sets before it sends ecMacroSaved.
extern std::string MacroTitle;  // code page 1252
extern uint8_t MacroKeyNumber;  // 1..12
extern uint8_t MacroModifier;   // 1 F, 2 Shift-F, 3 Ctrl-F, 4 Alt-F
// (HeadingCopyLevel: wordstar_editor.h; LocateModeOn:
// document/general_editor.h; TranslationResult, LocateString,
// StatusMessage: document/both_editor.h; UndoSliderMoving:
// document/general_language_editor.h; ConditionVars, ConditionNamesMet:
// document/if_conditions.h.)

// ---- One interface per window ------------------------------------------------

// The contents window: a tree of the chapter headings (node data: the line).
class TContentsWindow {
public:
    virtual ~TContentsWindow() = default;
    virtual QTreeWidget *ContentsTree() = 0;
};

// The page window and the paragraph window: a number field with an up-down
// control and a label. Setting range, label or position posts nothing.
class TNumberWindow {
public:
    virtual ~TNumberWindow() = default;
    // The document whose views the number moves (its owning editor); the
    // window posts to every view of it.
    virtual void BindDocument(TEditor *Master) = 0;
    virtual TEditor *BoundDocument() const = 0;
    virtual void SetMaximum(int32_t Maximum) = 0;
    virtual void SetLabel(const QString &Text) = 0; // "max " + the highest number
    virtual void SetPosition(int32_t Value) = 0;
    virtual int32_t Position() const = 0;
    virtual void FocusNumber() = 0; // the focus into the number field
};

// The TXT export options (modal; the launcher runs it through the modal
// driver, so the window must be a QDialog).
class TTxtExportWindow {
public:
    virtual ~TTxtExportWindow() = default;
    // The options as the export command preset them before this showing (the
    // window loads them into its controls on its first showing only).
    virtual void PresetOptions(const TxtExportOptions &Options) = 0;
    // After the modal run: false unless OK closed it; then Options holds the choice.
    virtual bool TakeOptions(TxtExportOptions &Options) = 0;
};

// The code page of a TXT import (modal, a QDialog).
class TTxtImportWindow {
public:
    virtual ~TTxtImportWindow() = default;
    virtual void PresetCodePage(bool Ansi) = 0;
    // After the modal run: false unless OK closed it; then Ansi holds the choice.
    virtual bool TakeCodePage(bool &Ansi) = 0;
};

// The function-key macro list window.
class TFunctionKeyWindow {
public:
    virtual ~TFunctionKeyWindow() = default;
    // Entry KeyNumber - 1 of the list of Modifier gets the label the window
    // builds from modifier, key number and title.
    virtual void SetMacroLabel(uint8_t Modifier, uint8_t KeyNumber, const std::string &Title) = 0;
};

// The Ctrl command overview.
class TCtrlOverviewWindow {
public:
    virtual ~TCtrlOverviewWindow() = default;
    // Opens the submenu of a prefix state (0: the one-letter commands).
    virtual void OpenPrefix(int32_t PrefixState) = 0;
};

// The undo slider (modal, a QDialog).
class TUndoSliderWindow {
public:
    virtual ~TUndoSliderWindow() = default;
    virtual void SetUndoCount(int32_t Count) = 0;
};

// The settings dialog (modal, a QDialog).
class TSettingsWindow {
public:
    virtual ~TSettingsWindow() = default;
    virtual void SetProfileIndex(int Index) = 0; // the current file-type profile
};

// The translation window. The bubble table is shared by ownership: the
// window outlives the views that built it.
class TTranslationWindow {
public:
    virtual ~TTranslationWindow() = default;
    virtual void SetTranslationSource(const std::string &DialogFileName,
                                      std::shared_ptr<const TDictionaryTable> BubbleTable, bool BubbleLoaded) = 0;
    virtual bool WordFileLoaded() const = 0;
    // Loads its own word file and counts it loaded, also when that failed
    // (a missing file is reported once per window).
    virtual void LoadWordFile() = 0;
};

// The locate window; it answers umReply itself (it becomes the document's
// partner window when shown).
class TLocateWindow {
public:
    virtual ~TLocateWindow() = default;
    virtual QLineEdit *LocateEdit() = 0;
};

// The condition chooser: a list of checkable condition names. The editor
// fills it with the list's signals blocked, so a fill posts nothing; each
// item holds the name's own bytes (document code page) as Qt::UserRole data.
class TConditionWindow {
public:
    virtual ~TConditionWindow() = default;
    virtual QListWidget *ConditionList() = 0;
};

// ---- The registry -----------------------------------------------------------

// One tool window: a guarded pointer that clears itself when its window is
// destroyed, and the factory that makes one.
template <class Window>
class ToolWindowEntry {
public:
    // Owner: the Qt parent of the new window (it goes with its owner).
    using Factory = std::function<QWidget *(QWidget *Owner)>;

    void Install(Factory Make) { factory_ = std::move(Make); }
    bool HasFactory() const { return bool(factory_); }
    // For a window made elsewhere (at program start, or a test's placeholder).
    void Set(QWidget *Widget) { widget_ = Widget; }
    // Forgets the window (not destroyed) and the factory.
    void Reset()
    {
        widget_.clear();
        factory_ = nullptr;
    }

    QWidget *Widget() const { return widget_.data(); }
    // The live window; null when there is none (or it is not of its kind).
    Window *Get() const { return dynamic_cast<Window *>(widget_.data()); }
    bool Exists() const { return Get() != nullptr; }
    // The live window, made by the factory when there is none; null without
    // a factory.
    Window *Ensure(QWidget *Owner)
    {
        if (!Exists() && factory_)
            widget_ = factory_(Owner);
        return Get();
    }

private:
    QPointer<QWidget> widget_;
    Factory factory_;
};

struct ToolWindowRegistry {
    ToolWindowEntry<TContentsWindow> Contents;
    ToolWindowEntry<TNumberWindow> Page;
    ToolWindowEntry<TNumberWindow> Paragraph;
    ToolWindowEntry<TTxtExportWindow> TxtExport;
    ToolWindowEntry<TTxtImportWindow> TxtImport;
    ToolWindowEntry<TFunctionKeyWindow> FunctionKeys;
    ToolWindowEntry<TCtrlOverviewWindow> CtrlOverview;
    ToolWindowEntry<TUndoSliderWindow> UndoSlider;
    ToolWindowEntry<TSettingsWindow> Settings;
    ToolWindowEntry<TTranslationWindow> Translation;
    ToolWindowEntry<TLocateWindow> Locate;
    ToolWindowEntry<TConditionWindow> Conditions;

    // Every entry forgotten with its factory (tests start from here).
    void Reset();
};

// The registry of the program run; empty until the program body installs.
ToolWindowRegistry &ToolWindows();
