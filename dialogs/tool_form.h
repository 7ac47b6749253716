// The base of the tool windows: built in code, each control named as the
// program's texts name it (Button1, Edit2, ...), captions in the current
// language whenever the window is set up, and the messages to the editor.
//
// A window is set up when it shows after a close (the first showing
// included); every close, however it comes (a button, Esc, the close box, a
// hide by the program), runs the closing steps once and gives the focus back
// to the document window. The windows never call an editor: they post or
// send user messages to a document window.
#pragma once

#include "dialogs/key_action_filter.h"
#include "frame/modal.h"
#include "frame/sibyl_dialog.h"
#include "frame/window_messages.h"
#include "wordstar/tool_windows.h"

#include <QString>
#include <functional>
#include <string>

class QAbstractItemView;
class QPushButton;

class TToolForm : public TSibylDialog {
    Q_OBJECT
public:
    explicit TToolForm(QWidget *owner = nullptr);

    void Init() override;

    // Runs the set-up now when it is due; showing does it otherwise.
    void PrepareShowing();

    // The German or English text by the current language (code page 1252,
    // "~" marks the accelerator), as Qt shows it.
    static QString Lang(const std::string &german, const std::string &english);

protected:
    // The captions of the current language.
    virtual void ApplyLanguage() {}
    // The window's own set-up steps, after the captions.
    virtual void SetupShowing() {}
    // The window's own steps when it closes.
    virtual void ClosingSteps() {}
    // The field that has the focus when the window shows.
    virtual QWidget *MainField() { return nullptr; }
    // The document window the commands go to: the main window unless the
    // window says otherwise.
    virtual HWND TargetWindow() const;
    // A message to this window itself (the locate window's answers).
    virtual void MessageReceived(TLMessage &) {}

    // A modal window goes through the modal seam, which may answer without
    // showing it: the launcher's hand-over starts a showing (closing a
    // previous one that was never shown), and taking the answer ends it.
    void StartModalShowing();
    void EndShowing();

    // The command code with its value to the target window.
    void PostCommand(int code, LPARAM value = 0) const;
    LRESULT SendCommand(int code, LPARAM value = 0) const;

    // A push button that does not turn default by taking the focus, so that
    // Enter stays with the window's own action or its chosen default button.
    QPushButton *Button(const char *name);
    // The "?" button: opens the help page of the context.
    QPushButton *HelpButton(const char *name, int context, const char *topic);
    // Enter or Return in the view does what a double-click does, to the
    // entry the focus rests on, selected or not; the key goes no further (no
    // default button is pressed as well).
    void EnterActs(QAbstractItemView *view, std::function<void()> action);
    // The same for the keys Match accepts.
    void KeyActs(QAbstractItemView *view, KeyActionFilter::Match match, std::function<void()> action);

    bool event(QEvent *e) override;
    // A modal run the seam answers without showing the window ends here too.
    void done(int result) override;
    void setVisible(bool visible) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool setupPending_ = true;
};

// Names a control after the program's own name for it and answers it.
template <class W> W *Named(W *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
