// The modal driver of a run that nobody watches (the batch conversion of the
// command line): nothing is shown and nothing waits. A message box becomes one
// line on stderr and is answered as if closed; dialogs are cancelled; no help
// page opens and no child process starts.
#pragma once

#include "frame/modal.h"

class UnattendedModalDriver final : public ModalDriver {
public:
    int messageBox(const MessageRequest &request) override;
    FileDialogAnswer fileDialog(const FileDialogRequest &request) override;
    std::optional<QFont> fontDialog(const QFont &initial, const QString &title) override;
    std::optional<QColor> colorDialog(const QColor &initial, const QString &title) override;
    bool openUrl(const QString &url) override;
    ProcessAnswer startProcess(const ProcessRequest &request) override;
    int showDialog(QDialog &dialog) override;
};

// The text of a message box as one line of plain text.
QString OneLine(const QString &text);
