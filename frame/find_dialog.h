// The find and replace dialogs of the editor: built in code, every text from
// the shared language table, filled and read back through their properties.
#pragma once

#include "frame/sibyl_dialog.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TRadioGroup;

// The modal base of these dialogs (the same rules as TSibylDialog).
class TDialog : public TSibylDialog {
    Q_OBJECT
public:
    explicit TDialog(QWidget *owner = nullptr);
    void Init() override;
};

// Options bits.
enum : int { frMatchCase = 1, frWholeWord = 2 };

class TFindDialog : public TDialog {
    Q_OBJECT
public:
    explicit TFindDialog(QWidget *owner = nullptr);

    QLabel *FindLabel = nullptr;
    QComboBox *FindCombo = nullptr;
    QGroupBox *OptionsGroup = nullptr;
    QCheckBox *CaseCheck = nullptr;
    QCheckBox *WordsCheck = nullptr;
    TRadioGroup *ScopeGroup = nullptr;
    TRadioGroup *OriginGroup = nullptr;
    TRadioGroup *DirectionGroup = nullptr;
    TBitBtn *OkButton = nullptr;
    TBitBtn *CancelButton = nullptr;
    TBitBtn *HelpButton = nullptr;

    int Options() const;
    void SetOptions(int options);
    // 0 entire scope, 1 from the cursor (and alike for the other two):
    // 0 when the first item is selected, otherwise 1; writing 1 selects the
    // second item, any other value the first.
    int Origin() const;
    void SetOrigin(int value);
    int Scope() const;
    void SetScope(int value);
    int Direction() const;
    void SetDirection(int value);

    // The whole text of the search box; the editor cuts it to its line length
    // after converting it to its code page.
    QString FindText() const;
    void SetFindText(const QString &text);

    // The drop-down list becomes a copy of the history; the text stays.
    void SetFindEditState(const QStringList &history);

    // The editor's help context for these dialogs.
    void SetHelpContext(int context);

    void Init() override;
    void SetupShow() override;
};

class TReplaceDialog : public TFindDialog {
    Q_OBJECT
public:
    explicit TReplaceDialog(QWidget *owner = nullptr);

    QLabel *ReplaceLabel = nullptr;
    QComboBox *ReplaceCombo = nullptr;
    QCheckBox *ConfirmCheck = nullptr;
    TBitBtn *AllButton = nullptr;

    bool Confirm() const;
    void SetConfirm(bool confirm);
    QString ReplaceText() const;
    void SetReplaceText(const QString &text);
    void SetReplaceEditState(const QStringList &history);

    void Init() override;
};
