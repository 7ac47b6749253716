// The launchers of the tool windows: each makes its window when the registry
// has none, shows it in normal state in front and hands it what it needs of
// this editor; the page, paragraph and locate windows are also kept up to
// date from here.
#include "wordstar/wordstar_editor.h"

#include "document/if_conditions.h"
#include "editor/wait_cursor.h"
#include "frame/codepages_qt.h"
#include "frame/language_texts.h"
#include "frame/modal.h"
#include "frame/sibyl_form.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

namespace {

void BringToolWindowForward(QWidget *Window)
{
    if (!Window)
        return;
    Window->setWindowState(Window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    Window->show();
    Window->raise();
    Window->activateWindow();
}

// The modal windows run through the modal driver, so a test never blocks.
void RunModal(QWidget *Window)
{
    if (auto *dialog = qobject_cast<QDialog *>(Window))
        modalDriver().showDialog(*dialog);
}

// The chooser lists at most this many names.
constexpr int kChooserNames = 30;

// The windows every document shares belong to the main window (this
// editor while there is none).
QWidget *SharedOwner(QWidget *Fallback)
{
    QWidget *main = applicationMainForm();
    return main ? main : Fallback;
}

// The windows' range starts at 1, so a document without pages or
// paragraphs shows 1 as its highest number.
QString MaxLabel(int32_t N)
{
    return QStringLiteral("max ") + QString::number(std::max(N, 1));
}

// The page or paragraph window, bound to the editor's document and up to
// date, in front with the focus in its number.
void ShowNumberWindow(TWordstarEditor &Editor, ToolWindowEntry<TNumberWindow> &Entry, QWidget *Owner)
{
    TNumberWindow *window = Entry.Ensure(Owner);
    if (!window)
        return;
    window->BindDocument(Editor.MasterEditor);
    Editor.UpdateDialogIndicators();
    BringToolWindowForward(Entry.Widget());
    window->FocusNumber();
}

} // namespace

void TWordstarEditor::ShowContents(bool SelectCurrent)
{
    auto &entry = ToolWindows().Contents;
    // Made from any view, it belongs to the main window and outlives the view.
    if (!entry.Ensure(SharedOwner(this)))
        return;
    BringToolWindowForward(entry.Widget());
    if (!ContentsFilled || SelectCurrent) {
        const QString name = QFileInfo(FileName()).fileName();
        entry.Widget()->setWindowTitle(QString::fromStdString(Lang("Inhalt von ", "Contents of ")) + name);
        FillContents(SelectCurrent, true);
    }
}

QTreeWidget *TWordstarEditor::ContentsTree()
{
    TContentsWindow *window = ToolWindows().Contents.Get();
    return window ? window->ContentsTree() : nullptr;
}

void TWordstarEditor::ShowPageDialog()
{
    if (!UnwrappedMode) {
        MessageBox(Lang("Seiten-Dialog nur bei formatierter Datei verf\xFCgbar",
                        "page dialog only available for formatted files"),
                   mtInformation, mbOKOnly);
        return;
    }
    ShowNumberWindow(*this, ToolWindows().Page, this);
}

void TWordstarEditor::ShowParagraphDialog()
{
    ShowNumberWindow(*this, ToolWindows().Paragraph, Master());
}

void TWordstarEditor::ShowLocateDialog()
{
    auto &entry = ToolWindows().Locate;
    TLocateWindow *window = entry.Ensure(SharedOwner(this));
    if (!window)
        return;
    BringToolWindowForward(entry.Widget());
    if (QLineEdit *edit = window->LocateEdit())
        edit->setFocus();
    // Its answers to the locate commands go to the locate window.
    SetPartnerWindow(entry.Widget());
}

void TWordstarEditor::ShowIfConditionsDialog()
{
    auto &entry = ToolWindows().Conditions;
    TConditionWindow *window = entry.Ensure(SharedOwner(this));
    if (!window)
        return;
    QListWidget *list = window->ConditionList();
    if (list)
        list->clear();
    BringToolWindowForward(entry.Widget());
    if (list)
        FillConditionChooser(list);
}

void TWordstarEditor::ShowTranslationDialog()
{
    auto &entry = ToolWindows().Translation;
    TTranslationWindow *window = entry.Ensure(SharedOwner(this));
    if (!window)
        return;
    window->SetTranslationSource(Profile().DialogTranslationFile(), BubbleTranslationTable(),
                                 BubbleTranslationLoaded());
    {
        WaitCursor wait;
        if (!window->WordFileLoaded())
            window->LoadWordFile();
    }
    BringToolWindowForward(entry.Widget());
}

void TWordstarEditor::ShowSettingsDialog()
{
    auto &entry = ToolWindows().Settings;
    TSettingsWindow *window = entry.Ensure(Master());
    if (!window)
        return;
    const tDta before = SettingsBook;
    window->SetProfileIndex(ProfileIndex());
    RunModal(entry.Widget());
    ActivateWindow();
    // The dialog may have changed any profile: every view takes its own again
    // and, when anything changed, builds its menus anew (menu options,
    // descriptions, extensions and the formatter's path show in the menus).
    const TDocumentSetting what = SettingsBookEqual(before, SettingsBook) ? TDocumentSetting::Profiles
                                                                          : TDocumentSetting::ProfilesAndMenus;
    TakeProfileAgain(what);
    Doc().TellViewsBut(this, &TDocumentWatcher::SettingChanged, what);
}

void TWordstarEditor::TakeProfileAgain(TDocumentSetting What)
{
    ReapplyProfile();
    // Taking its code page again gave the canvas that code page's plain
    // font: the window shows its screen font again, in cells made for it, as
    // when the document was opened.
    ShowProfileFont();
    UpdateScrollLayout();
    RedrawAllRows();
    if (What == TDocumentSetting::ProfilesAndMenus)
        RebuildMenus();
}

void TWordstarEditor::ShowUndoDialog()
{
    auto &entry = ToolWindows().UndoSlider;
    TUndoSliderWindow *window = entry.Ensure(SharedOwner(this));
    if (!window)
        return;
    window->SetUndoCount(UndoCount());
    RunModal(entry.Widget());
    ActivateWindow();
}

void TWordstarEditor::ShowFunctionKeyDialog()
{
    auto &entry = ToolWindows().FunctionKeys;
    if (entry.Ensure(SharedOwner(this)))
        BringToolWindowForward(entry.Widget());
}

void TWordstarEditor::ShowCtrlKeysOverview(int32_t PrefixState)
{
    auto &entry = ToolWindows().CtrlOverview;
    TCtrlOverviewWindow *window = entry.Ensure(SharedOwner(this));
    if (!window)
        return;
    BringToolWindowForward(entry.Widget());
    window->OpenPrefix(PrefixState);
}

bool TWordstarEditor::AskTxtExportOptions(TxtExportOptions &Options)
{
    auto &entry = ToolWindows().TxtExport;
    TTxtExportWindow *window = entry.Ensure(this);
    if (!window)
        return true; // without the window the options stand as preset
    window->PresetOptions(Options);
    RunModal(entry.Widget());
    return window->TakeOptions(Options);
}

bool TWordstarEditor::AskImportCodePage(bool &Ansi)
{
    auto &entry = ToolWindows().TxtImport;
    TTxtImportWindow *window = entry.Ensure(this);
    if (!window)
        return true;
    window->PresetCodePage(Ansi);
    RunModal(entry.Widget());
    return window->TakeCodePage(Ansi);
}

std::shared_ptr<const TDictionaryTable> TWordstarEditor::BubbleTranslationTable() const
{
    return TranslationTable;
}

bool TWordstarEditor::BubbleTranslationLoaded() const
{
    return TranslationLoaded;
}

void TWordstarEditor::UpdateDialogIndicators()
{
    if (TNumberWindow *page = ToolWindows().Page.Get(); page && UnwrappedMode) {
        Paginate(LastLine(), 0);
        const int32_t last = PageState.Page;
        page->SetMaximum(last);
        page->SetLabel(MaxLabel(last));
        Paginate(CursorLine, 0);
        page->SetPosition(PageState.Page);
    }
    if (TNumberWindow *paragraph = ToolWindows().Paragraph.Get()) {
        const int32_t last = ParagraphNumberOfLine(LastLine());
        paragraph->SetMaximum(last);
        paragraph->SetLabel(MaxLabel(last));
        paragraph->SetPosition(ParagraphNumberOfLine(CursorLine));
    }
}

void TWordstarEditor::UpdateStatusLine(bool Force)
{
    // A playing macro's keys show nothing until it ends (no events are
    // handled meanwhile); the status is built once then.
    if (MacroPlaying) {
        StatusAfterMacro = true;
        return;
    }
    if (UpdateStatusLineText(Force) && PageDialogShown())
        UpdateDialogIndicators();
}

bool TWordstarEditor::PageDialogShown()
{
    // Closing only hides these windows; a hidden one needs no refresh.
    const auto shown = [](QWidget *w) { return w && w->isVisible(); };
    return (ToolWindows().Page.Exists() && shown(ToolWindows().Page.Widget())) ||
           (ToolWindows().Paragraph.Exists() && shown(ToolWindows().Paragraph.Widget()));
}

void TWordstarEditor::RefreshLocateDialog()
{
    auto &entry = ToolWindows().Locate;
    TLocateWindow *window = entry.Get();
    if (!window)
        return;
    entry.Widget()->activateWindow();
    if (QLineEdit *edit = window->LocateEdit())
        edit->setFocus();
}

QLineEdit *TWordstarEditor::LocateDialogEdit()
{
    TLocateWindow *window = ToolWindows().Locate.Get();
    return LocateModeOn && window ? window->LocateEdit() : nullptr;
}

bool TWordstarEditor::LocateWindowOpen() const
{
    return LocateModeOn && ToolWindows().Locate.Exists();
}

void TWordstarEditor::FillConditionChooser(QListWidget *List)
{
    // The engine records every name it meets while the list exists.
    if (!ConditionNamesMet)
        ConditionNamesMet = std::make_unique<tWoerterListeIf>();
    tIfRec state;
    InitIfState(state);
    const int32_t count = LineCount();
    for (int32_t n = 1; n <= count; ++n) {
        const std::string line = GetLineTextByNumber(n);
        if (line.size() < 3 || line[0] != '.')
            continue;
        if (ProcessIfLine(line, state) && IfError)
            MessageBox(Lang(IfErrorTextDe, IfErrorTextEn), mtError, mbOKOnly);
    }
    CheckIfBalance(state);

    const QSignalBlocker quiet(List);
    const bool oem = Charset() == 0;
    for (int i = 0; i < kChooserNames; ++i) {
        const std::string &name = (*ConditionNamesMet)[std::size_t(i)];
        if (name.empty())
            continue;
        auto *item = new QListWidgetItem(toQString(name, oem), List);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        // A name already set stays checked, so the next change keeps it set.
        item->setCheckState(FindCondition(name, ConditionVars) ? Qt::Checked : Qt::Unchecked);
    }
    if ((*ConditionNamesMet)[0].empty())
        LangMessage(List,
                    "Wenn im Text If-Bedingungen mit .IF .ELSE .END gesetzt sind, k\xF6nnen Sie hier Bedingungen "
                    "ausw\xE4hlen, um den Text farblich hinterlegt zu bekommen",
                    "If the text contains if conditions (.IF .ELSE .END), you can toggle the conditions to get the "
                    "text highlighted");
    else
        List->setToolTip(QString());
}
