// TForm6: the recorder of one function key's macro. It records keystrokes in
// the main window's document, plays them, and saves, loads or deletes the
// key's file. The key's name (caption and file) follows the language at
// every use. Closing it in any way ends a recording it started; it frees
// itself when closed.
#pragma once

#include "dialogs/tool_form.h"
#include "frame/colors.h"
#include "wordstar/function_key_macros.h"

#include <string>
#include <vector>

class LedShape;
class QLabel;
class QLineEdit;

class TForm6 : public TToolForm {
    Q_OBJECT
public:
    // Folders: where the key's file is looked for, the first also where it
    // is written.
    TForm6(FunctionKeySlot Slot, std::vector<std::string> Folders, QWidget *owner = nullptr);

    void Init() override;

    // The key as its file and caption name it: prefix and number.
    QString KeyText() const;

    // The key's file into the recorder; the title field takes its title
    // (empty without a file).
    void Macroload();
    // Writes the keystrokes (when there are any); false after a failure,
    // which the user was told of.
    bool Macrosave();
    // Forgets the keystrokes and removes the key's file.
    void MacroDelete();

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPushButton *Button1 = nullptr; // Record
    QPushButton *Button2 = nullptr; // Play
    QPushButton *Button3 = nullptr; // Stop
    QPushButton *Button4 = nullptr; // Cancel
    QPushButton *Button5 = nullptr; // Save
    QPushButton *Button6 = nullptr; // OK
    QPushButton *Button7 = nullptr; // help
    LedShape *Led1 = nullptr;

    const FunctionKeySlot Slot;
    const std::vector<std::string> Folders;
    bool Recording = false;
    std::vector<int32_t> Keys;

protected:
    void ApplyLanguage() override;
    QWidget *MainField() override;
    void ClosingSteps() override;

private:
    void Button1OnClick();
    void Button2OnClick();
    void Button3OnClick();
    void Button6OnClick();
    // The title field in code page 1252.
    std::string TitleText() const;

    TColor ledColor_ = 0;
};
