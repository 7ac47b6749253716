// Set-up of the WordStar layer.
#include "wordstar/wordstar_editor.h"

#include "frame/files.h"

#include <QCoreApplication>

TWordstarEditor::TWordstarEditor(QWidget *owner)
    : TBothEditor(owner)
{
    WordstarDoc().Owner = this;
}

TWordstarEditor::~TWordstarEditor()
{
    if (WordstarDoc().Owner == this)
        WordstarDoc().Owner = nullptr;
}

void TWordstarEditor::Init()
{
    Initialising = true;
    TBothEditor::Init();
    Initialising = true;
    AppName = "Morvel";
    // All views read the Feeling options of the settings record.
    static_assert(sizeof(tFeeling) == kFeelingCount);
    FeelingOptions = reinterpret_cast<pFeeling>(SettingsBook.FeelingBytes());
    DelayedReformat = true;
    // The program opens the text of Word documents (read-only).
    ReadWordDocuments = true;
    SetKeystrokeMap(kmWordStar);
    // The .BAK copy on save stays as the editor has it until the Feeling
    // options ("Create BAK files when saving") are applied to the view.
    PrinterCharsShown = true;
    // ^B, ^S and ^Y show as bold, underlined and italic text.
    FontStylesOn = true;
    ForcedExtension.clear();
    FileDroppedEarly = CtrlAlone = false;
    CtrlAloneTicks = 0;
    FormatterCountdown = -1;
    ActivationCountdown = 0;
    HandOverPending = false;
    HandOverWait = 0;
    PendingLine = nullptr;
    // Tooltips follow the resting mouse, with no button down.
    setMouseTracking(true);
    StartupArguments = ProgramArguments();
    ScanStartupSwitches();
    Initialising = false;
}

void TWordstarEditor::ScanStartupSwitches()
{
    for (const QString &argument : StartupArguments) {
        const QString upper = argument.toUpper();
        AnsiSwitch = AnsiSwitch || upper == QLatin1String("/WIN");
        OemSwitch = OemSwitch || upper == QLatin1String("/IBM");
    }
}
