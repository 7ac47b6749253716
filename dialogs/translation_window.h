// TForm10: the translation window. A word typed here is looked up in the
// window's own dictionary; its alternatives are listed with their
// back-translations from the bubble dictionary of the editor. The entry taken
// goes onto the editor's delete buffer, from where ^U inserts it.
#pragma once

#include "dialogs/tool_form.h"
#include "document/dictionary.h"

#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TForm10 : public TToolForm, public TTranslationWindow {
    Q_OBJECT
public:
    explicit TForm10(QWidget *owner = nullptr);

    void Init() override;

    void SetTranslationSource(const std::string &DialogFileName, std::shared_ptr<const TDictionaryTable> BubbleTable,
                              bool BubbleLoaded) override;
    bool WordFileLoaded() const override { return loaded_; }
    void LoadWordFile() override;

    QLineEdit *Edit1 = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr; // OK
    QPushButton *Button2 = nullptr; // help

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    void ClosingSteps() override;
    QWidget *MainField() override;

private:
    void Edit1OnChange(const QString &text);
    // Takes the selected entry; false when none is selected.
    bool Uebernehmen();
    void takeAndClose();
    std::string fileName_;
    TDictionaryTable table_;
    std::shared_ptr<const TDictionaryTable> bubble_;
    bool bubbleLoaded_ = false;
    bool loaded_ = false;
    bool taken_ = false;
};
