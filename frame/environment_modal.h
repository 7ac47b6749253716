// Scripted answers for a whole program run, so that end-to-end runs of the
// executable (first start, batch errors) never wait for a person.
//
// MORVEL_MODAL_SCRIPT holds answers separated by ";", used in the order the
// program asks:
//   6, 7, 2, 1 ...   the modal result of the next message box or own dialog
//                    (a number the box's buttons cannot give closes the box)
//   file:PATH        the name chosen in the next file dialog
//   filter:N         before a file: or cancel answer: the file dialog's N-th
//                    filter (counted from 1) is the one chosen
//   cancel           the next file dialog is cancelled
//   show             the next own dialog is shown for real and answered in it
// When the answers run out, a box is closed (Cancel, No or OK by its set), an
// own dialog is cancelled and a file dialog too. Font and colour dialogs are
// always cancelled, help pages are not opened, child processes run for real.
// Every request is written to stderr as one line starting with "modal:".
#pragma once

#include "frame/modal.h"

#include <QStringList>

class EnvironmentModalDriver final : public ModalDriver {
public:
    // The real driver runs child processes and the dialogs shown for real.
    EnvironmentModalDriver(const QString &script, ModalDriver &processes);

    int messageBox(const MessageRequest &request) override;
    FileDialogAnswer fileDialog(const FileDialogRequest &request) override;
    std::optional<QFont> fontDialog(const QFont &initial, const QString &title) override;
    std::optional<QColor> colorDialog(const QColor &initial, const QString &title) override;
    bool openUrl(const QString &url) override;
    ProcessAnswer startProcess(const ProcessRequest &request) override;
    int showDialog(QDialog &dialog) override;

private:
    QString nextAnswer();
    QStringList answers_;
    ModalDriver &processes_;
};

// The driver for this run when MORVEL_MODAL_SCRIPT is set (even empty), else
// nullptr. Made once; child processes and the dialogs a "show" asks for go to
// the given driver.
ModalDriver *environmentModalDriver(ModalDriver &processes);
