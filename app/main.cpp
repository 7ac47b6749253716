// Program body: start the modules, create the first document window with its
// editor, hand the command line to the batch conversion and otherwise run the
// event loop until the main window closes.
#include "dialogs/tool_window_factories.h"
#include "wordstar/wordstar_editor.h"
#include "wordstar/batch_convert.h"
#include "frame/display_start.h"
#include "frame/editor_control.h"
#include "frame/files.h"
#include "frame/path_warnings.h"
#include "frame/program_start.h"
#include "frame/sibyl_form.h"
#include "frame/unattended_modal.h"

#include <cstdio>
#include <exception>

namespace {

// Why the program cannot start on the display the environment names; what
// to do about it depends on what the run was for.
QString CannotOpenDisplay(int argc, char **argv)
{
    const QString why = displayNotOpened();
    if (isClipRequest(argc, argv))
        return why + ": no other program could read the clipboard";
    return why + ": start the program on a running display, or under a virtual one, for example: "
                 "xvfb-run morvel FILE";
}

int run(int argc, char **argv)
{
    initialiseModules();
    // Qt's start-up says once what is wrong with the folders the environment
    // names; the program's own lookups must not say it again.
    SayPathWarningsOnce();
    PrepareClipHandOver(argc, argv);
    chooseHeadlessPlatform(argc, argv);
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i)
        platformArgument = platformArgument || QByteArray(argv[i]) == "-platform";
    if (batchInputMissing(argc, argv) && !displayAvailable() && !platformArgument) {
        std::fprintf(stderr, "morvel: %s needs the name of an input file, for example: morvel %s FILE\n", argv[1],
                     argv[1]);
        return 1;
    }
    if (!displayAvailable() && !platformArgument) {
        std::fputs("morvel: no display found; start it under a virtual one, for example: "
                   "xvfb-run morvel FILE\n", stderr);
        return 1;
    }
    // Said before Qt has taken the arguments it knows out of argv.
    const QString cannotOpen = CannotOpenDisplay(argc, argv);
    DisplayStartGuard guard([&cannotOpen] { SayBeforeStart(cannotOpen); });
    tApplication app(argc, argv);
    guard.release();
    // File names keep the bytes the caller gave, also those that are not UTF-8.
    SetProgramArguments(argc, argv);
    // The program ends when the main window closes, not when the last one does.
    QApplication::setQuitOnLastWindowClosed(false);

    // The editor's launchers make the tool windows of the dialogs library.
    InstallToolWindowFactories();

    auto *editorForm = new tEditorForm;
    setApplicationMainForm(editorForm);
    TWordstarEditor *editor = makeComponent<TWordstarEditor>(editorForm);
    // Paragraphs wrap at the window's edge. (Once file-type profiles and
    // margin dot commands decide the margin per document, they take over.)
    editor->SetWrapAtWindow(true);

    // A batch run shows nothing and waits for nobody, display or not: its
    // messages go to stderr (unless a script answers them).
    const QStringList arguments = QStringList{QCoreApplication::applicationFilePath()} + ProgramArguments();
    static UnattendedModalDriver unattended;
    if (isBatchRequest(arguments) && !qEnvironmentVariableIsSet(kModalScriptVariable))
        setModalDriver(&unattended);
    const BatchOutcome outcome = BatchConvert(editor, arguments);
    if (outcome != BatchOutcome::NotBatch) {
        delete editorForm;
        return exitCodeFor(outcome);
    }

    editorForm->setWindowTitle(TEditor::ProgramTitle());
    // The editor reads its settings when the window is first shown and
    // follows the start-up command line (a file, /PAR:, /PAGE:, /.ext, /WIN,
    // /IBM) on its first timer tick.
    QObject::connect(editorForm, &tEditorForm::closed, &app, &QCoreApplication::quit);
    editorForm->show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    // Before the event loop runs, an unexpected failure ends the program.
    try {
        return run(argc, argv);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "morvel: %s\n", failure.what());
        return 2;
    }
}
