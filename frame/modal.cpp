// The Qt driver of the modal seam: real dialogs, the desktop's browser and
// child processes started from an argument vector.
#include "frame/modal.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace {

class QtModalDriver final : public ModalDriver {
public:
    int messageBox(const MessageRequest &request) override
    {
        QMessageBox box;
        box.setWindowTitle(request.title);
        box.setText(request.text);
        switch (request.type) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::Information); break;
        }
        struct Choice { QMessageBox::ButtonRole role; int result; };
        QList<Choice> choices;
        if (request.buttons == mbYesNo || request.buttons == mbYesNoCancel) {
            choices = {{QMessageBox::YesRole, mrYes}, {QMessageBox::NoRole, mrNo}};
            if (request.buttons == mbYesNoCancel)
                choices.append({QMessageBox::RejectRole, mrCancel});
        } else {
            choices = {{QMessageBox::AcceptRole, mrOK}};
        }
        static const char *const defaults[] = {"&Yes", "&No", "Cancel"};
        QList<QPushButton *> buttons;
        for (int i = 0; i < choices.size(); ++i) {
            QString caption = i < request.buttonCaptions.size() ? request.buttonCaptions[i]
                              : choices[i].result == mrOK ? QStringLiteral("OK")
                                                          : QString::fromLatin1(defaults[i]);
            buttons.append(box.addButton(caption, choices[i].role));
        }
        box.exec();
        for (int i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return choices[i].result;
        return request.buttons == mbYesNo ? mrNo : request.buttons == mbOKOnly ? mrOK : mrCancel;
    }

    FileDialogAnswer fileDialog(const FileDialogRequest &request) override
    {
        QFileDialog dialog(nullptr, request.title, request.directory);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(request.filters);
        if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
            dialog.selectNameFilter(request.filters[request.filterIndex]);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        FileDialogAnswer answer;
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            answer.fileName = dialog.selectedFiles().first();
            answer.filterIndex = std::max<int>(0, request.filters.indexOf(dialog.selectedNameFilter()));
        }
        return answer;
    }

    std::optional<QFont> fontDialog(const QFont &initial, const QString &title) override
    {
        bool ok = false;
        QFont font = QFontDialog::getFont(&ok, initial, nullptr, title, QFontDialog::MonospacedFonts);
        if (!ok)
            return std::nullopt;
        return font;
    }

    std::optional<QColor> colorDialog(const QColor &initial, const QString &title) override
    {
        QColor colour = QColorDialog::getColor(initial, nullptr, title);
        if (!colour.isValid())
            return std::nullopt;
        return colour;
    }

    bool openUrl(const QString &url) override
    {
        return QDesktopServices::openUrl(QUrl(url));
    }

    ProcessAnswer startProcess(const ProcessRequest &request) override
    {
        ProcessAnswer answer;
        if (!request.wait) {
            answer.started = QProcess::startDetached(request.program, request.arguments,
                                                      request.workingDirectory);
            return answer;
        }
        QProcess process;
        process.setProgram(request.program);
        process.setArguments(request.arguments);
        if (!request.workingDirectory.isEmpty())
            process.setWorkingDirectory(request.workingDirectory);
        process.start();
        answer.started = process.waitForStarted(-1);
        if (answer.started) {
            process.waitForFinished(-1);
            answer.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        }
        return answer;
    }
};

QtModalDriver qtDriver;
ModalDriver *current = &qtDriver;

} // namespace

ModalDriver &modalDriver()
{
    return *current;
}

ModalDriver *setModalDriver(ModalDriver *driver)
{
    ModalDriver *previous = current;
    current = driver ? driver : &qtDriver;
    return previous == &qtDriver ? nullptr : previous;
}
