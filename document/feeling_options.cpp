// The sixteen Feeling options: captions, defaults, and how they reach a view.
#include "document/general_language_editor.h"

#include "frame/codepages.h"

#include <QListWidget>

namespace {

// One caption pair per option. The German bytes are code page 1252 and become UTF-8 only when put
// into the list.
struct FeelingText {
    const char *English;
    const char *German;
};

// In the order of the settings dialog's list; German in code page 1252.
constexpr FeelingText kFeelingTexts[kFeelingCount] = {
    {"Underline Cursor instead of vertical line Cursor for \"ins\"",
     "Unterstreichungscursor statt Blockcursor f\xFCr \"Einfg\""},
    {"interchange cusor shape for Insert/Overwrite", "Cursorform f\xFCr \xDC" "berschr/Einfg vertauschen"},
    {"mark block after paste", "Block markieren nach Einf\xFCgen"},
    {"Cursor to block begin after paste", "Cursor an Blockanfang nach Einf\xFCgen"},
    {"Allow Cursor outside text area", "Cursor au\xDF" "erhalb des Textbereichs zulassen"},
    {"Persistent Blocks with mouse", "Dauerhafte Textmarkierung mit Maus"},
    {"typing text does not overwrite block", "Texteingabe \xFC" "berschreibt keinen markierten Block"},
    {"Begin text selection only if mouse does not move", "Beginn Textmarkierung nur bei Mausstillstand"},
    {"Ctrl-KC  block marker remains at source", "Strng-KC  Blockmarkierung verbleibt bei Quelle"},
    {"Only Ctrl-Del deletes transient block, not Del alone",
     "Nur Strng-Entf l\xF6scht fl\xFC" "chtigen Block, nicht Entf allein"},
    {"Create BAK files when saving", "Lege BAK-Dateien beim Sichern an"},
    {"auto jump to first occurence of locate string", "Bei Suchwortmarkierung sofort an erstes Auftreten springen"},
    {"Take word under cursor for default value in search/replace dialog",
     "Bei Such- bzw. Austauschdialog Wort bei Cursor als Std. \xFC" "bernehmen"},
    {"Cursor word right/left orientate to spaces instead of characters",
     "Cursor Wort rechts/links an Leerzeichen statt Buchstaben orientieren"},
    {"Start editor in overwrite mode", "Editor in \xDC" "berschreibe-Modus starten"},
    {"Show ASCII control codes as letters", "ASCII Steuerzeichen als Buchstaben darstellen"},
};

// The order in which the options are carried into a view.
constexpr int kApplyOrder[kFeelingCount] = {0, 1, 13, 2, 3, 4, 7, 12, 14, 5, 6, 8, 9, 15, 10, 11};

} // namespace

// An index outside the table gives an empty string. Lang gets the German text first and the
// English second.
std::string FeelingCaption(int Index)
{
    if (Index < 0 || Index >= kFeelingCount)
        return {};
    return Lang(kFeelingTexts[Index].German, kFeelingTexts[Index].English);
}

// Clears the list and adds one unchecked, checkable row per option in table order, so row i is
// option i; ReadCheckList and WriteCheckList rely on that.
void FillFeelingList(QListWidget *List)
{
    if (!List)
        return;
    List->clear();
    for (int i = 0; i < kFeelingCount; ++i) {
        auto *item = new QListWidgetItem(QString::fromStdString(CP1252ToUTF8Short(FeelingCaption(i))), List);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// A null list or a missing row reads as false, so every option gets a value.
void ReadCheckList(const QListWidget *List, tFeeling &Options)
{
    for (int i = 0; i < kFeelingCount; ++i) {
        const QListWidgetItem *item = List ? List->item(i) : nullptr;
        Options[size_t(i)] = item && item->checkState() == Qt::Checked;
    }
}

// A null list does nothing and missing rows are skipped; no row is added.
void WriteCheckList(QListWidget *List, const tFeeling &Options)
{
    for (int i = 0; List && i < kFeelingCount; ++i)
        if (QListWidgetItem *item = List->item(i))
            item->setCheckState(Options[size_t(i)] ? Qt::Checked : Qt::Unchecked);
}

// With no option set attached or an index out of range, the answer is false.
bool TGeneralLanguageEditor::FeelingOption(int Index) const
{
    if (!FeelingOptions || Index < 0 || Index >= kFeelingCount)
        return false;
    return (*FeelingOptions)[size_t(Index)];
}

// Sets options 0, 2, 3, 4, 5, 6 and 8 to true and leaves the others as they were. For example,
// option 1 keeps whatever value it had and is not cleared.
void TGeneralLanguageEditor::DefaultFeelingOptions()
{
    if (!FeelingOptions)
        return;
    for (int i : {0, 2, 3, 4, 5, 6, 8})
        (*FeelingOptions)[size_t(i)] = true;
}

// Walks kApplyOrder rather than the index order. Option 13 is applied right after 1, and 14 comes
// before 5. Each case writes only its own setting.
void TGeneralLanguageEditor::ApplyFeelingOptions()
{
    // Reads the edit options afresh on each call, so bits set by earlier steps in the loop
    // survive; it sets or clears just the one bit.
    auto setOption = [this](TEditOpt bit, bool on) {
        TEditOpt options = GetEditOptions();
        options = on ? (options | bit) : (options & ~bit);
        SetEditOptions(options);
    };
    for (int index : kApplyOrder) {
        const bool on = FeelingOption(index);
        switch (index) {
        // On gives the underline caret and off the vertical one.
        case 0: UpdateCaretShape(on ? csUnderline : csVertical); break;
        case 1: setOption(eoInvertInsOvrCursor, on); break;
        case 2: MarkAfterPaste = on; break;
        case 3: CursorToBlockBegin = on; break;
        case 4: CursorOutsideText = on; break;
        case 5: setOption(eoPersistentBlocks, on); break;
        // Inverted: option 6 on, "typing does not overwrite block", clears eoOverwriteBlock.
        case 6: setOption(eoOverwriteBlock, !on); break;
        case 7: SelectWhenMouseRests = on; break;
        case 8: CopySourceStaysMarked = on; break;
        case 9: OnlyCtrlDelDeletesBlock = on; break;
        case 10: setOption(eoCreateBackups, on); break;
        case 11: GeneralDoc().LocateJumpsToFirst = on; break;
        case 12: FindWordUnderCursor = on; break;
        case 13: setOption(eoJumpWordSpace, on); break;
        // Option 14 on means starting in overwrite mode, so insert mode is switched off.
        case 14: SetInsertMode(!on); break;
        case 15: ControlCodesAsLetters = on; break;
        default: break;
        }
    }
}
