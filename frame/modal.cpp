// The Qt driver of the modal seam: real dialogs, the desktop's browser and
// child processes started from an argument vector.
#include "frame/modal.h"
#include "frame/child_process.h"
#include "frame/environment_modal.h"
#include "frame/file_dialog_place.h"
#include "frame/file_dialog_suffixes.h"
#include "frame/files.h"

#include <QColorDialog>
#include <QDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace {

class QtModalDriver final : public ModalDriver {
public:
    // Builds the buttons from the request, runs the box, then maps the clicked button back to its
    // modal result.
    int messageBox(const MessageRequest &request) override
    {
        QMessageBox box;
        box.setWindowTitle(request.title);
        // File names and search texts end up in messages: never read them as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(request.text);
        switch (request.type) {
        case mtWarning: box.setIcon(QMessageBox::Warning); break;
        case mtError: box.setIcon(QMessageBox::Critical); break;
        case mtConfirmation: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::Information); break;
        }
        // Each choice pairs the platform's standard button, the role Qt gives a custom caption,
        // and the result returned when that button is clicked.
        struct Choice { QMessageBox::StandardButton standard; QMessageBox::ButtonRole role; int result; };
        QList<Choice> choices;
        if (request.buttons == mbYesNo || request.buttons == mbYesNoCancel) {
            choices = {{QMessageBox::Yes, QMessageBox::YesRole, mrYes},
                       {QMessageBox::No, QMessageBox::NoRole, mrNo}};
            if (request.buttons == mbYesNoCancel)
                choices.append({QMessageBox::Cancel, QMessageBox::RejectRole, mrCancel});
        } else {
            choices = {{QMessageBox::Ok, QMessageBox::AcceptRole, mrOK}};
        }
        QList<QAbstractButton *> buttons;
        // A caption at position i replaces standard button i; when there are fewer captions than
        // buttons, the rest stay standard.
        for (int i = 0; i < choices.size(); ++i) {
            if (i < request.buttonCaptions.size())
                buttons.append(box.addButton(request.buttonCaptions[i], choices[i].role));
            else
                buttons.append(box.addButton(choices[i].standard));
        }
        // The first button (Yes or OK) is the default and the last one answers Escape: No for
        // Yes/No, Cancel for Yes/No/Cancel, and OK when it is the only button.
        box.setDefaultButton(qobject_cast<QPushButton *>(buttons.first()));
        box.setEscapeButton(buttons.last());
        box.exec();
        for (int i = 0; i < buttons.size(); ++i)
            if (box.clickedButton() == buttons[i])
                return choices[i].result;
        // No button was clicked, so the set's closed answer stands in.
        return closedAnswer(request.buttons);
    }

    FileDialogAnswer fileDialog(const FileDialogRequest &request) override
    {
        // The place gives the start folder and is asked for the name shown and the name chosen.
        const FileDialogPlace place(request.directory);
        QFileDialog dialog(nullptr, request.title, place.Start());
        // Qt's own dialog: the same filters and case rules on every desktop.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (!request.confirmOverwrite)
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(request.filters);
        // An index outside the filter list is ignored.
        if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
            dialog.selectNameFilter(request.filters[request.filterIndex]);
        if (!request.fileName.isEmpty())
            dialog.selectFile(place.Shown(request.fileName));
        if (!request.filterSuffixes.isEmpty())
            FollowFilterSuffixes(dialog, request.filters, request.filterSuffixes);
        FileDialogAnswer answer;
        // When the dialog is cancelled or nothing is selected, the answer keeps its empty name and
        // filter index 0.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            answer.fileName = place.Chosen(dialog.selectedFiles().first());
            // A filter not found in the list (indexOf gives -1) is reported as index 0.
            answer.filterIndex = std::max<int>(0, request.filters.indexOf(dialog.selectedNameFilter()));
        }
        return answer;
    }

    std::optional<QFont> fontDialog(const QFont &initial, const QString &title) override
    {
        bool ok = false;
        // Only monospaced fonts are offered; a cancelled dialog gives no font.
        QFont font = QFontDialog::getFont(&ok, initial, nullptr, title, QFontDialog::MonospacedFonts);
        if (!ok)
            return std::nullopt;
        return font;
    }

    std::optional<QColor> colorDialog(const QColor &initial, const QString &title) override
    {
        QColor colour = QColorDialog::getColor(initial, nullptr, title);
        // QColorDialog returns an invalid colour when the dialog is cancelled.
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
        // Names travel as the system's bytes (FileNameBytes), also those
        // that are no UTF-8.
        QList<QByteArray> arguments;
        // Each argument stays a separate byte string, in its order.
        for (const QString &argument : request.arguments)
            arguments.append(FileNameBytes(argument));
        const ChildOutcome child = RunChild(FileNameBytes(request.program), arguments,
                                            FileNameBytes(request.workingDirectory), request.wait);
        // Only the start flag and the exit code of the child are passed back.
        return ProcessAnswer{child.started, child.exitCode};
    }
};

ModalDriver &qtDriver()
{
    // Built on first use and kept for the whole run.
    static QtModalDriver driver;
    return driver;
}

// A run given scripted answers in the environment never shows a modal window.
ModalDriver &defaultDriver()
{
    // The choice is made once, at the first call, so later changes to the environment are not
    // seen; when no environment driver is returned, the Qt driver is used.
    static ModalDriver *driver = environmentModalDriver(qtDriver());
    return driver ? *driver : qtDriver();
}

// The installed driver, not owned; null means the default driver is used.
ModalDriver *current = nullptr;

} // namespace

// Example: mbYesNoCancel (11) falls to the default branch and gives mrCancel (2).
int closedAnswer(int buttons)
{
    switch (buttons) {
    case mbYesNo: return mrNo;
    case mbOKOnly: return mrOK;
    default: return mrCancel;
    }
}

int ModalDriver::showDialog(QDialog &dialog)
{
    // The base runs the dialog for real; a scripted driver can override this to answer without
    // showing it.
    return dialog.exec();
}

ModalDriver &modalDriver()
{
    // An installed driver takes precedence over the default one.
    return current ? *current : defaultDriver();
}

ModalDriver *setModalDriver(ModalDriver *driver)
{
    // Returning the previous driver lets a caller restore it afterwards; if that driver was null,
    // restoring it brings back the default.
    ModalDriver *previous = current;
    current = driver;
    return previous;
}
