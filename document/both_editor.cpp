// Set-up of the document-kinds layer and the document options its views share.
#include "document/both_editor.h"

TBothEditor::TBothEditor(QWidget *owner)
    : TNotMEditor(owner)
{
}

TBothEditor::~TBothEditor()
{
    // A copy still being taken is dropped (the last backup stays as it was);
    // one being written is waited for.
    StopBackupCopy();
    BackupWriter.Wait();
}

void TBothEditor::Init()
{
    TNotMEditor::Init();
    AppName = "Morvel";
    MarkerLineMode = RawMode = PendingRedraw = false;
    StatusModified = false;
    Backup = TBackupCountdown{};
    ColouringOn = true;
    HighlightSetA = kDefaultHighlightSetA;
    HighlightSetB = 0;
    PrinterControlChars = std::string{'\x02', '\x13', '\x14', '\x16', '\x19'};
    SpecialChars = std::string(1, '\x10');
    BackupActive = true;
    BackupAfter = 180;
    BackupIdle = 5;
    BackupFileName = "temp_bk.txt";
    ApplyBackupDelayFromEnvironment();
}

void TBothEditor::ApplyBackupDelayFromEnvironment()
{
    if (const int after = qEnvironmentVariableIntValue("MORVEL_BACKUP_AFTER"); after > 0) {
        BackupAfter = after;
        BackupIdle = 0;
    }
}

void TBothEditor::SetupShow()
{
    TNotMEditor::SetupShow();
    MarginLine = nullptr;
    // A new view of a document with translation on shows hints too.
    if (TranslationOn())
        TrackMouseForHints();
}

bool TBothEditor::DotWrapMode() const { return BothDoc().WrapOffByDefault; }
void TBothEditor::SetDotWrapMode(bool Off) { BothDoc().WrapOffByDefault = Off; }
bool TBothEditor::TranslationOn() const { return BothDoc().TranslationActive; }
void TBothEditor::SetTranslationOn(bool On) { BothDoc().TranslationActive = On; }
bool TBothEditor::SpellCheckOn() const { return BothDoc().SpellActive; }
void TBothEditor::SetSpellCheckOn(bool On) { BothDoc().SpellActive = On; }
