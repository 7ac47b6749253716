// The program's own modal dialogs: the dialog base and the message box built
// in code with up to eleven button kinds (the replace confirmation uses it).
#pragma once

#include "frame/bit_button.h"
#include "frame/sibyl_form.h"

#include <QString>
#include <array>
#include <set>
#include <string>

class QLabel;

class TSibylDialog : public tSibylForm {
    Q_OBJECT
public:
    explicit TSibylDialog(QWidget *owner = nullptr);

    // Runs the dialog through the modal seam; true on OK or Yes.
    virtual bool Execute();
    // Runs the dialog through the modal seam and returns its modal result.
    int ShowModal();

    void Init() override;

protected:
    // Escape presses the Cancel button (if any); closing the window answers Cancel.
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;
};

// Message box button kinds 0..11 and their captions (code page 1252, "~" marks
// the accelerator). Kinds 0 to 7 and 10 are refreshed from the shared texts
// whenever a box is shown.
enum TMessageButton : int {
    mbtYes, mbtNo, mbtOk, mbtCancel, mbtAbort, mbtRetry, mbtIgnore, mbtAll,
    mbtNoToAll, mbtYesToAll, mbtHelp, mbtClose
};
extern std::array<std::string, 12> MessageButtonCaptions;
extern const std::array<TBitBtnKind, 12> MessageButtonKinds;

class TSibylMessageBox : public TSibylDialog {
    Q_OBJECT
public:
    explicit TSibylMessageBox(QWidget *owner = nullptr);

    QString Text;            // platform text (callers use CaptionToUTF8)
    int HelpContext = 0;
    std::set<int> Buttons;   // kinds 0 to 10
    int MessageType = 2;     // 0 warning, 1 error, 2 information, 3 confirmation, 4 program path

    void Init() override;
    void SetupShow() override;

    // Built by the first show (for a look at them before or without showing).
    QLabel *TextLabel = nullptr;
    std::vector<TBitBtn *> ButtonControls;

    // Lays the box out now; the first show does it otherwise.
    void Prepare();

private:
    bool prepared_ = false;
};
