// The one seam for everything modal: message boxes, file, font and colour
// dialogs, the help browser and child processes. The default driver shows the
// real Qt windows; tests install a scripted driver that answers at once and
// records what would have been shown, so nothing headless ever blocks.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>



// Modal-result numbers as the rest of the program compares them.
enum ModalResult : int { mrNone = 0, mrOK = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Message types and the three button sets the program uses (as bit values).
enum MsgDlgType : int { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3 };
enum MsgDlgButtons : int { mbOKOnly = 4, mbYesNo = 3, mbYesNoCancel = 11 };

struct MessageRequest {
    QString title;       // window title as shown
    QString text;        // message text (UTF-8 side)
    int type = mtInformation;
    int buttons = mbOKOnly;
    QStringList buttonCaptions; // captions as shown, in order
};

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString directory;
    QString fileName;
    QStringList filters; // "Text files (*.txt)" style entries
    int filterIndex = 0;
};

struct FileDialogAnswer {
    QString fileName;    // empty when cancelled
    int filterIndex = 0;
};

struct ProcessRequest {
    QString program;
    QStringList arguments; // handed over verbatim, never through a shell
    QString workingDirectory;
    bool wait = false;     // wait until the child ends
};

struct ProcessAnswer {
    bool started = false;
    int exitCode = -1;
};

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    virtual int messageBox(const MessageRequest &request) = 0;
    virtual FileDialogAnswer fileDialog(const FileDialogRequest &request) = 0;
    virtual std::optional<QFont> fontDialog(const QFont &initial, const QString &title) = 0;
    virtual std::optional<QColor> colorDialog(const QColor &initial, const QString &title) = 0;
    virtual bool openUrl(const QString &url) = 0;           // help pages in the browser
    virtual ProcessAnswer startProcess(const ProcessRequest &request) = 0;
};

// The driver in force. Never null: the Qt driver until another is installed.
ModalDriver &modalDriver();
// Installs a driver (not owned) and returns the previous one; nullptr restores the Qt driver.
ModalDriver *setModalDriver(ModalDriver *driver);


