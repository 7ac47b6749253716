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

class QDialog;

// Modal-result numbers as the rest of the program compares them.
enum ModalResult : int {
    mrNone = 0, mrOK = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11
};

// Message types and the three button sets the program uses (as bit values).
enum MsgDlgType : int { mtWarning = 0, mtError = 1, mtInformation = 2, mtConfirmation = 3 };
enum MsgDlgButtons : int { mbOKOnly = 4, mbYesNo = 3, mbYesNoCancel = 11 };

struct MessageRequest {
    QString title;       // window title as shown
    QString text;        // message text (UTF-8 side)
    int type = mtInformation;
    int buttons = mbOKOnly;
    // Captions as shown, in order (Yes, No, Cancel or the one OK). Empty means
    // the platform's standard buttons for the set.
    QStringList buttonCaptions;
};

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString directory;
    QString fileName;
    QStringList filters; // "Text files (*.txt)" style entries
    int filterIndex = 0;
    QString defaultSuffix;        // appended to a typed name without one
    bool confirmOverwrite = false; // the editor asks about overwriting itself
    // The suffix of each filter, in order. When given, the filter chosen
    // makes its suffix the default one and the extension of the name shown.
    QStringList filterSuffixes;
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
    // Runs one of the program's own dialogs modally and returns its modal result.
    virtual int showDialog(QDialog &dialog);
};

// The driver in force. Never null: the Qt driver until another is installed.
ModalDriver &modalDriver();
// Installs a driver (not owned) and returns the previous one; nullptr restores
// the default driver.
ModalDriver *setModalDriver(ModalDriver *driver);

// The answer of a message box closed without a button: Cancel where the set has
// one, No for Yes/No (as Escape), OK for the single OK button.
int closedAnswer(int buttons);

// The environment variable that replaces the Qt driver for a whole program run:
// its value is a list of answers separated by ";" (see environment_modal.h).
inline constexpr const char *kModalScriptVariable = "MORVEL_MODAL_SCRIPT";


