// TForm9: the settings notebook (modal). It edits the settings record in
// place, one file-type profile at a time: the type list on top chooses the
// profile the eight pages show, a few fields on the pages are program-wide.
// OK (or Yes to the close question) keeps the changes and asks the editor to
// save the record; Cancel (or No) puts back the record as it was when the
// notebook opened. The editor applies the profile again when the dialog has
// returned.
//
// Files by concern: settings_dialog.cpp (controls, layout, keyboard),
// settings_dialog_texts.cpp (captions in both languages),
// settings_dialog_record.cpp (record to controls and back),
// settings_dialog_actions.cpp (the type list, the buttons, closing).
#pragma once

#include "dialogs/tool_form.h"
#include "wordstar/settings_file.h"

#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TRadioGroup;

// The record as it was when the notebook was last set up; Cancel and No put
// it back into the settings record.
extern tDta DialogSettingsBook;

class TForm9 : public TToolForm, public TSettingsWindow {
    Q_OBJECT
public:
    explicit TForm9(QWidget *owner = nullptr);

    void Init() override;

    // The launcher's hand-over before a showing: the profile of the document.
    void SetProfileIndex(int Index) override;
    // The profile the pages show (1..20).
    int ProfileIndex() const { return profileIndex_; }

    // The record into the controls, and the controls into the record.
    void EinstellungsbuchSetzen();
    void EinstellungsbuchLesen();
    // The class lists follow the highlighting switch.
    void DisableItems();

    // Top of the window.
    QComboBox *ComboBox1 = nullptr;     // the type list: item i is extension list i + 1
    QPushButton *Button1 = nullptr;     // new
    QPushButton *Button2 = nullptr;     // OK
    QPushButton *Button3 = nullptr;     // Cancel
    QPushButton *Button6 = nullptr;     // help of the page shown
    QTabWidget *TabbedNotebook1 = nullptr;

    // File.
    QLabel *Label11 = nullptr;
    QLineEdit *Edit4 = nullptr;         // description
    TRadioGroup *RadioGroup1 = nullptr; // file format
    QCheckBox *CheckBox1 = nullptr;     // default profile
    QCheckBox *CheckBox6 = nullptr;     // profile of the open dialog
    QCheckBox *CheckBox12 = nullptr;
    QCheckBox *CheckBox15 = nullptr;
    // Wrap.
    TRadioGroup *RadioGroup2 = nullptr; // wrap mode
    QSpinBox *SpinEdit1 = nullptr;
    QLabel *Label1 = nullptr;
    QCheckBox *CheckBox3 = nullptr;
    TRadioGroup *RadioGroup5 = nullptr; // horizontal scroll bar
    // Save.
    TRadioGroup *RadioGroup4 = nullptr; // start without a file: 1 empty editor
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox9 = nullptr;
    QCheckBox *CheckBox10 = nullptr;
    QCheckBox *CheckBox7 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *CheckBox5 = nullptr;
    QLabel *Label2 = nullptr;
    QSpinBox *SpinEdit2 = nullptr;
    QLabel *Label3 = nullptr;
    QSpinBox *SpinEdit3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Edit1 = nullptr;         // backup file name
    QLabel *Label25 = nullptr;
    // Feeling.
    QListWidget *CheckListBox3 = nullptr;
    // Dictionary.
    QLabel *Label6 = nullptr;
    QLineEdit *Edit2 = nullptr;         // spelling word file
    QLabel *Label7 = nullptr;
    QLineEdit *Edit3 = nullptr;         // endings cut off
    QPushButton *Button4 = nullptr;
    QPushButton *Button5 = nullptr;
    QLabel *Label16 = nullptr;
    QLineEdit *Edit8 = nullptr;         // bubble translation file
    QCheckBox *CheckBox11 = nullptr;
    QLabel *Label17 = nullptr;
    QLineEdit *Edit9 = nullptr;         // dialog translation file
    // Miscellaneous.
    QCheckBox *CheckBox14 = nullptr;
    QLabel *Label8 = nullptr;
    QSpinBox *SpinEdit4 = nullptr;
    TRadioGroup *RadioGroup3 = nullptr; // ^T mode
    QLabel *Label13 = nullptr;
    QSpinBox *SpinEdit5 = nullptr;
    QLabel *Label24 = nullptr;
    QSpinBox *SpinEdit11 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QCheckBox *CheckBox13 = nullptr;
    QLabel *Label18 = nullptr;
    QSpinBox *SpinEdit6 = nullptr;
    // Highlighting.
    QCheckBox *CheckBox4 = nullptr;
    QLabel *Label9 = nullptr;
    QListWidget *CheckListBox1 = nullptr; // 12 classes
    QLabel *Label10 = nullptr;
    QListWidget *CheckListBox2 = nullptr; // 4 classes
    QLabel *Label12 = nullptr;
    QLineEdit *Edit5 = nullptr;         // keyword character
    QCheckBox *CheckBox8 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLabel *Label15 = nullptr;
    QLineEdit *Edit7 = nullptr;
    // WordStar (program-wide).
    QGroupBox *GroupBox3 = nullptr;
    QLabel *Label19 = nullptr;
    QSpinBox *SpinEdit7 = nullptr;
    QLabel *Label20 = nullptr;
    QSpinBox *SpinEdit8 = nullptr;
    QLabel *Label21 = nullptr;
    QSpinBox *SpinEdit9 = nullptr;
    QLabel *Label23 = nullptr;
    QSpinBox *SpinEdit10 = nullptr;
    QLabel *Label22 = nullptr;
    QLineEdit *Edit10 = nullptr;        // formatter program

    // Handlers.
    void ComboBox1OnItemSelect(int Index);
    void ComboBox1OnChange(const QString &Text);
    void Button1OnClick();
    void Button2OnClick();
    void Button3OnClick();
    void Button6OnClick();
    // Esc and the close box: the close question.
    void reject() override;

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    void ClosingSteps() override;
    QWidget *MainField() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    void buildLayout();
    void buildKeyboard();
    void setTabOrderOfControls();
    void turnPage(int delta);
    void fillTypeList();
    void fillClassLists();
    void restoreRecord();

    // Numbers and file names are written back only when the user changed
    // what the fill showed: a stored number outside its box's range, or a
    // name whose bytes are no text of the system, stays as it was.
    void showNumber(QSpinBox *box, int32_t value);
    bool numberChanged(const QSpinBox *box) const;
    void showFileName(QLineEdit *edit, const std::string &name);
    bool fileNameChanged(const QLineEdit *edit) const;
    std::string fileNameOf(const QLineEdit *edit) const;

    int profileIndex_ = 1;
    bool readingGuard_ = false;
    bool fillingGuard_ = false;
    bool open_ = false;
    bool changingItem_ = false;
    std::map<const QWidget *, int32_t> shownNumbers_;
    std::map<const QWidget *, QString> shownNames_;
};
