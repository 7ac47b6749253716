// The life of a WordStar editor's window: its first show (the settings are
// read), further views of a document, and the rules for closing a document
// and a window.
#include "wordstar/wordstar_editor.h"

#include "frame/files.h"
#include "frame/sibyl_form.h"
#include "frame/window_messages.h"

#include <QCoreApplication>
#include <QEvent>

void TWordstarEditor::SetupShow()
{
    TBothEditor::SetupShow();
    const bool wasInitialising = Initialising;
    Initialising = true;
    CtrlAlone = CtrlKeyHeld = false;
    CtrlAloneTicks = 0;
    ActivationCountdown = 0;
    FormatterCountdown = -1;
    ReadingSettings = true;
    LoadSettings();
    ReadingSettings = false;
    Initialising = wasInitialising;
    // A file named on the start-up line is read as soon as the window is on
    // screen, not a timer tick later.
    StartupWaitsForPaint = Form && GetMainEditor() && !StartupProcessed && StartupNamesFile();
    StartupFileAwaited = StartupWaitsForPaint;
    // The window gets its menu bar before its first paint, so the text it
    // shows while the file is read stands where it stays; the start-up line
    // builds the menus again for the document's type.
    if (StartupWaitsForPaint)
        BuildMenus();
    // A tick came while a question of the first run waited: the start-up line
    // it put off comes now, the window's paint may have passed already.
    if (StartupAfterSettings && !StartupProcessed && Form) {
        StartupAfterSettings = false;
        PostMsg(Form->Handle(), umEditorCommand, ecStartupArgs, 0);
    }
}

void TWordstarEditor::PaintRequest(const QRect &Rect)
{
    TBothEditor::PaintRequest(Rect);
    if (StartupWaitsForPaint && !StartupProcessed && Form) {
        StartupWaitsForPaint = false;
        PostMsg(Form->Handle(), umEditorCommand, ecStartupArgs, 0);
    }
}

bool TWordstarEditor::event(QEvent *e)
{
    if (StartupFileAwaited && !StartupProcessed) {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            ProcessStartupOnce();
            // The jump the start-up line posted comes before the input too.
            if (Form)
                QCoreApplication::sendPostedEvents(Form, WindowMessageEvent::eventType());
            break;
        default:
            break;
        }
    }
    return TBothEditor::event(e);
}

TWordstarEditor *TWordstarEditor::OpenAdditionalView()
{
    auto *form = new tEditorForm(applicationMainForm());
    auto *view = makeComponent<TWordstarEditor>(form);
    // A view before its first show, so that it does not read the settings
    // over the ones in memory.
    ShareDocumentOf(view);
    view->ReapplyProfile();
    view->SelectProfileFont();
    return view;
}

void TWordstarEditor::OpenAdditionalWindow()
{
    OpenAdditionalView();
}

bool TWordstarEditor::Save()
{
    ShowHiddenPrinterChars();
    const QString before = FileName();
    if (!TBothEditor::Save())
        return false;
    // An untitled document saved under a name of another type goes on as
    // that type, as after ^KA: the file was written as the name asks.
    const QString name = FileName();
    if (AbsoluteFileName(name) != AbsoluteFileName(before) && ProfileOfName(name) != ProfileIndex())
        ReopenUnderSavedName(name);
    return true;
}

bool TWordstarEditor::CanCloseDocument()
{
    ShowHiddenPrinterChars();
    if (Profile().SaveOnClose()) {
        if (Modified() && !Save())
            return false;
        // The lock of workgroup mode is given free on this path too.
        ReleaseWorkgroupLock();
        return true;
    }
    if (MacroRecording)
        return false;
    return TBothEditor::CanCloseDocument();
}

bool TWordstarEditor::CanCloseWindow()
{
    if (!OwnsDocument() && ViewList().size() > 1) {
        RemoveFromViews();
        return true;
    }
    if (!TBothEditor::CanCloseWindow())
        return false;
    SaveSettings(false);
    CancelFormatterHandOver();
    CloseToolWindows();
    return true;
}

void TWordstarEditor::ShowHiddenPrinterChars()
{
    // ^OD hides print controls only from the painting: the text never lost
    // them, so there is nothing to put back before it is saved.
}

void TWordstarEditor::ReleaseWorkgroupLock()
{
    // As the file services' close query does: the lock goes with the last view.
    if (IsWorkgroupMode() && !ReadOnlyByFile && ViewList().size() <= 1)
        SetReadOnlyAttr(FileName(), false);
}

void TWordstarEditor::CloseToolWindows()
{
    // A pending formatter hand-over is ended by the formatter link.
    if (QWidget *contents = ToolWindows().Contents.Widget())
        contents->close();
    if (QWidget *overview = ToolWindows().CtrlOverview.Widget())
        overview->close();
    ContentsFilled = false;
}
