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
    TranslationActive_ = WrapOffByDefault_ = SpellActive_ = false;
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



TBothEditor *TBothEditor::BothMaster() const
{
    auto *master = dynamic_cast<TBothEditor *>(MasterEditor);
    return master ? master : const_cast<TBothEditor *>(this);
}

bool TBothEditor::DotWrapMode() const { return BothMaster()->WrapOffByDefault_; }
void TBothEditor::SetDotWrapMode(bool Off) { BothMaster()->WrapOffByDefault_ = Off; }
bool TBothEditor::TranslationOn() const { return BothMaster()->TranslationActive_; }
void TBothEditor::SetTranslationOn(bool On) { BothMaster()->TranslationActive_ = On; }
bool TBothEditor::SpellCheckOn() const { return BothMaster()->SpellActive_; }
void TBothEditor::SetSpellCheckOn(bool On) { BothMaster()->SpellActive_ = On; }
