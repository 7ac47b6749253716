// The start-up command line, handled by the main window's editor on its
// first timer tick.
#include "wordstar/wordstar_editor.h"

#include "frame/file_dialogs.h"
#include "frame/files.h"
#include "frame/language_texts.h"
#include "frame/modal.h"
#include "frame/sibyl_form.h"
#include "frame/window_messages.h"

#include <QFile>

namespace {
// The codes of the start-up jump (message umReply).
constexpr int kJumpToParagraph = rcGotoParagraph;
constexpr int kJumpToPage = rcGotoPage;
} // namespace

void TWordstarEditor::ProcessStartupCommandLine()
{
    BeginUpdate();
    ForcedWsSwitch = false;
    StartupRequest request;
    const bool mainEditor = GetMainEditor();
    if (mainEditor) {
        std::vector<std::string> arguments;
        for (const QString &argument : StartupArguments)
            arguments.push_back(FileNameBytes(argument).toStdString());
        request = ParseStartupArguments(arguments);
        ForcedExtension = request.forcedExtension;
        ForcedWsSwitch = request.forcedWs;
    }
    const QString fileName = FileNameFromBytes(QByteArray::fromStdString(request.fileName));
    if (!fileName.isEmpty() && OwnsDocument())
        StartupOpenDocument(fileName);
    // The forced extension chooses the start-up document's profile only.
    ForcedExtension.clear();
    SelectProfileFont();
    if (mainEditor && !FileDroppedEarly) {
        if (!fileName.isEmpty()) {
            if (request.paragraph > 0)
                StartupPost(kJumpToParagraph, request.paragraph);
            else if (request.page > 0)
                StartupPost(kJumpToPage, request.page);
        } else if (SettingsBook.Profile(SettingsBook.OpenDialogProfile()).StartEmpty()) {
            StartupNewDocument();
        } else {
            StartupOpenDialog();
        }
    }
    EndUpdate();
    BuildMenus();
    Initialising = false;
}

void TWordstarEditor::ProcessStartupOnce()
{
    if (StartupProcessed)
        return;
    if (ReadingSettings) {
        StartupAfterSettings = true;
        return;
    }
    StartupProcessed = true;
    StartupFileAwaited = false;
    ProcessStartupCommandLine();
}

bool TWordstarEditor::StartupNamesFile() const
{
    std::vector<std::string> arguments;
    for (const QString &argument : StartupArguments)
        arguments.push_back(FileNameBytes(argument).toStdString());
    return !ParseStartupArguments(arguments).fileName.empty();
}

void TWordstarEditor::StartupOpenDocument(const QString &Name)
{
    // A name that no file has yet starts a new document under it. A large
    // file shows its first screen while the rest is read.
    ShowStartWhileLoading = true;
    OpenDocument(Name, true, false);
    ShowStartWhileLoading = false;
}

void TWordstarEditor::StartupNewDocument()
{
    NewDocument(0);
}

void TWordstarEditor::StartupOpenDialog()
{
    OpenAtStartup();
}

void TWordstarEditor::StartupPost(int Code, int Value)
{
    if (Form)
        PostMsg(Form->Handle(), umReply, Code, Value);
}
