// TGeneralLanguageEditor: the words of the editor layers, in English and
// German, and the Feeling options.
//
// Files by concern: general_language_editor.cpp (set-up), language_texts.cpp
// (the texts and the helpers that choose by language), feeling_options.cpp
// (the sixteen options, their captions and how they reach a view).
#pragma once

#include "document/general_editor.h"

#include <array>
#include <cstdint>
#include <string>

class QListWidget;
class QWidget;

// The sixteen Feeling options: how cursor, blocks, mouse and typing behave.
inline constexpr int kFeelingCount = 16;
using tFeeling = std::array<bool, kFeelingCount>;
using pFeeling = tFeeling *;

class TGeneralLanguageEditor : public TGeneralEditor {
    Q_OBJECT
public:
    explicit TGeneralLanguageEditor(QWidget *owner = nullptr);

    void Init() override;

    // ---- Texts in both languages -------------------------------------------
    // The application name in captions and messages.
    std::string AppName = "Morvel";

    std::string ThousandSeparator() override;
    std::string DecimalSeparator() override;
    std::string AskColumnModeText() override;
    std::string ColumnModeOffText() override;
    std::string AskReloadText() override;
    std::string FileNotChangedText() override;
    std::string CtrlKeyName() override;
    std::string WriteProtectedText() override;
    std::string DocReadOnlyText() override;
    std::string PrintFailedText() override;
    std::string LockFailedText(const std::string &FileName, const std::string &Reason) override;
    std::string ReloadFailedText(const std::string &FileName) override;
    std::string ReplacedCharactersText(std::size_t Count) override;

    // ---- Feeling options ---------------------------------------------------
    // The options all views read: the settings record's array once the
    // WordStar layer points here, until then the view's own defaults.
    pFeeling FeelingOptions = &OwnFeeling;
    // Option Index; false for an index outside 0..15.
    bool FeelingOption(int Index) const;
    // Switches options 0, 2, 3, 4, 5, 6 and 8 on, leaving the others.
    void DefaultFeelingOptions();
    // Carries all sixteen options into this view (and option 11 into the
    // editor that owns the document).
    void ApplyFeelingOptions();

private:
    tFeeling OwnFeeling{};
};

// ---- Choosing by language (1 German, any other value English) ---------------
std::string LangText(const TGeneralLanguageEditor *Editor, const std::string &German, const std::string &English);
std::string Lang(const std::string &German, const std::string &English);
// Sets the control's hint to the text of the current language.
void LangMessage(QWidget *Control, const std::string &German, const std::string &English);
// The message box of the program; the button pressed.
std::uint16_t ShowMessageBox(const std::string &Text, int Type, int Buttons);

// ---- Small helpers -----------------------------------------------------------
void SetBit(std::uint32_t &Set, int N, bool On); // bit N mod 32
bool TestBit(std::uint32_t Set, int N);
// The characters after the last "/" (at most 199), or the whole path.
std::string FileNameOnly(const std::string &Path);
// a..z become A..Z; every other character stays.
std::string UpperCaseCopy(const std::string &S);

// ---- The Feeling options on the settings dialog's check list -----------------
// The caption of option Index in the current language (code page 1252).
std::string FeelingCaption(int Index);
// Fills the list with the sixteen captions in the current language.
void FillFeelingList(QListWidget *List);
void ReadCheckList(const QListWidget *List, tFeeling &Options);
void WriteCheckList(QListWidget *List, const tFeeling &Options);

// The undo-slider window exists; the undo slider is being dragged.
extern bool Form8Exists;
extern bool UndoSliderMoving;
