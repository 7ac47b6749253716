// Translation hints: with ^OT on, the word under the mouse shows its
// translation from the dictionary file as the window's hint. Also what every
// view of the document takes when told: the hint switch, the dot layout.
#include "document/both_editor.h"

#include "document/partner_commands.h"
#include "editor/wait_cursor.h"
#include "frame/caption_text.h"
#include "frame/codepages.h"
#include "frame/helpers.h"

#include <QToolTip>

void TBothEditor::TrackMouseForHints()
{
    Doc().TellViews(&TDocumentWatcher::SettingChanged, TDocumentSetting::Translation);
}

void TBothEditor::SettingChanged(TDocumentSetting What)
{
    TNotMEditor::SettingChanged(What);
    if (What == TDocumentSetting::Translation) {
        // Hints need the moves of a mouse with no button held; off again, a
        // view tracks the mouse as it did before (other hints may want it).
        if (TranslationOn() && !TrackingForHints) {
            TrackingForHints = true;
            TrackedBeforeHints = hasMouseTracking();
            setMouseTracking(true);
        } else if (!TranslationOn()) {
            if (TrackingForHints)
                setMouseTracking(TrackedBeforeHints);
            TrackingForHints = false;
            setToolTip(QString());
        }
    } else if (What == TDocumentSetting::DotLayout) {
        const TBothDocument::TViewDotLayout &layout = BothDoc().ViewDotLayout;
        MarkerLineMode = layout.MarkerLineMode;
        ColouringOn = layout.ColouringOn;
        HighlightSetA = layout.HighlightSetA;
        HighlightSetB = layout.HighlightSetB;
        PrinterControlChars = layout.PrinterControlChars;
        SpecialChars = layout.SpecialChars;
        StartState = layout.StartState;
        ResetDotStateCache();
    }
}

void TBothEditor::SetTranslationState(bool On)
{
    SetTranslationOn(On);
    TrackMouseForHints();
}

void TBothEditor::ToggleTranslation()
{
    SetTranslationState(!TranslationOn());
    UpdateMenuChecks();
    if (TranslationOn())
        LoadTranslation();
}

void TBothEditor::LoadTranslation()
{
    if (TranslationLoaded)
        return;
    WaitCursor hourglass;
    if (!TranslationTable)
        TranslationTable = std::make_shared<TDictionaryTable>();
    const std::string name = TranslationFileName();
    const auto progress = [this](int32_t lines) {
        StatusMessage = std::to_string(lines) + " " + Lang("W\xF6rter eingelesen", "words read");
        HandlePartnerCommand(pcProgressText, 0);
    };
    std::string refused;
    if (LoadDictionary(*TranslationTable, name, progress, &refused)) {
        TranslationLoaded = true;
        return;
    }
    const std::string path = ExpandToDataDir(name);
    if (!refused.empty())
        ErrorMessage(refused);
    else
        ErrorMessage(Lang("\xDC" "bersetzungs-Datei " + path + " nicht gefunden", "Translation file " + path + " not found"));
    // Off, so that the next switch-on tries again.
    SetTranslationState(false);
    UpdateMenuChecks();
}

void TBothEditor::MouseMove(TShiftState Shift, int X, int Y)
{
    // The move that comes with a press is no move of the user's.
    if (MouseWentDown) {
        MouseWentDown = false;
        return;
    }
    if (MouseButtonIsDown && WsBlockMarking)
        return;
    TNotMEditor::MouseMove(Shift, X, Y);
    if (!TranslationOn())
        return;
    LoadTranslation();
    if (!TranslationLoaded)
        return;
    UpdateStatusLine(true);
    const TEditorPos cell = PixelToTextPos(QPoint(X, Y));
    const TEditorPos at{TopLineNo() + cell.Line - 1, CursorCol - ScreenCol + cell.Col};
    if (at.Line == HintLine && at.Col == HintColumn)
        return;
    HintLine = at.Line;
    HintColumn = at.Col;
    std::string word;
    if (!WordAtPosition(at, word, false))
        return;
    // The dictionary is in code page 850 like the word; the hint takes 1252.
    std::string hint = LookupTranslation(*TranslationTable, word);
    DosToAnsiStr(hint);
    SetHintText(this, hint);
    QToolTip::showText(mapToGlobal(QPoint(X, Y)), toolTip(), this);
}
