// TForm5: the list of function-key macros. Four lists of twelve keys (none,
// Shift, Ctrl, Alt), each entry the key's name and its macro's title, or
// "  -" without a file. Choosing an entry (a click, Enter or Space) opens a
// recorder for that key; one recorder is open at a time. The names follow
// the language: a change of language fills the lists anew.
#pragma once

#include "dialogs/macro_recorder.h"
#include "dialogs/tool_form.h"
#include "wordstar/function_key_macros.h"

#include <QPointer>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;

class TForm5 : public TToolForm, public TFunctionKeyWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget *owner = nullptr);

    void Init() override;

    // The entry of a key after its recorder's OK: the title when the key has
    // a file, else "  -".
    void SetMacroLabel(uint8_t Modifier, uint8_t KeyNumber, const std::string &Title) override;

    // The entry's text: prefix, number, "=" and the title (code page 1252).
    static QString Bezeichnung(int Modifier, int KeyNumber, const std::string &Title);
    // Every entry anew from the files of the folders.
    void ListboxenAktualisieren();

    // Where the macro files are (the first is written to).
    std::vector<std::string> Folders;

    std::array<QListWidget *, 4> ListBoxes{};
    QListWidget *ListBox1 = nullptr;
    QListWidget *ListBox2 = nullptr;
    QListWidget *ListBox3 = nullptr;
    QListWidget *ListBox4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Button1 = nullptr; // help

    // The open recorder, if any.
    TForm6 *Recorder() const { return recorder_.data(); }

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    QWidget *MainField() override;
    void changeEvent(QEvent *e) override;

private:
    // Opens a recorder for the current entry of the list of a modifier; a
    // click names the entry it hit, which must then be that entry.
    void Doubleclick(int Modifier, QListWidgetItem *Clicked = nullptr);

    QPointer<TForm6> recorder_;
    int filledLanguage_ = -1;
};
