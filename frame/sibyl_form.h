// The program's own dialog base form and the document window.
#pragma once

#include "frame/component.h"
#include "frame/editor_control.h"
#include "frame/key_codes.h"
#include "frame/window_messages.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <memory>

class QMenuBar;
class QVBoxLayout;

// Base of the program's own dialogs (message box, find and replace, ...).
// Create through makeComponent<T>(...) so that Init runs after construction.
class tSibylForm : public QDialog {
    Q_OBJECT
public:
    explicit tSibylForm(QWidget *owner = nullptr);
    ~tSibylForm() override;

    // Runs the creation steps and the Init chain once.
    void Construct();

    TShiftState LastShift = 0;
    bool FirstShown = false;
    std::unique_ptr<TLastMsg> LastMsg;

    bool HasFocus() const;

    virtual void SetupShow();
    virtual void Init();
    virtual void PaintRequest(const QRect &rect);
    virtual void BeforeClose();
    virtual void CharTyped(char &Ch, uint8_t RepeatCount);
    virtual void KeyPressed(TCommandCode &KeyCode, uint8_t RepeatCount);

protected:
    void showEvent(QShowEvent *e) override;
    void done(int result) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void typeCharacter(const QByteArray &utf8);
    bool constructed_ = false;
};

// Size and place of a document window on a screen.
struct DocumentWindowGeometry {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool operator==(const DocumentWindowGeometry &) const = default;
};
DocumentWindowGeometry documentWindowGeometry(int screenWidth, int screenHeight);

// The document window: hosts exactly one editor control, forwards the user
// messages to it, hands it a dropped file and asks it before closing. Once a
// close is accepted the window frees itself (create it with new).
class tEditorForm : public QWidget {
    Q_OBJECT
public:
    // The owner frees the window with itself; it does not become its Qt parent.
    explicit tEditorForm(QObject *owner = nullptr);
    ~tEditorForm() override;

    void Construct() {}

    tEditorControl *Editor = nullptr; // set by the editor's Init

    HWND Handle();

    // Docks the editor into the client area.
    void HostEditor(tEditorControl *editor);
    QMenuBar *Menu() const { return menu_; }
    void SetMenu(QMenuBar *menu);

    // The dropped-files step: the first name reaches the editor, unless it is
    // longer than a file name of the program may be (then the user is told).
    // The position is where it was dropped, in the editor's coordinates.
    void DropFiles(const QStringList &fileNames, QPoint position = QPoint());
    // Where the last file was dropped, in the editor's coordinates (valid while
    // FileDropped runs; the pointer position is unreliable on some desktops).
    QPoint DropPosition;

signals:
    // The window closed (the close was accepted).
    void closed();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    QVBoxLayout *layout_ = nullptr;
    QMenuBar *menu_ = nullptr;
    bool closed_ = false;
};

// The application's main window (the first document window); closing it ends the program.
QWidget *applicationMainForm();
void setApplicationMainForm(QWidget *form);
