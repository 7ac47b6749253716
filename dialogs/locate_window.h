// TForm11: the locate window. The words typed here (separated by ';') are
// highlighted in the document; the arrows jump between them, and the field
// turns light red while none is found. The window is the document's partner:
// the editor answers it with umReply.
#pragma once

#include "dialogs/tool_form.h"

#include <QColor>

#include <string>

class QLineEdit;
class QPushButton;
class QToolButton;

class TForm11 : public TToolForm, public TLocateWindow {
    Q_OBJECT
public:
    explicit TForm11(QWidget *owner = nullptr);

    void Init() override;

    QLineEdit *LocateEdit() override { return LocateEdit1; }

    // The field's colours: white while the words are found (or there are
    // none), light red while they are not.
    static QColor FoundColour();
    static QColor NotFoundColour();
    QColor FieldColour() const;

    QLineEdit *LocateEdit1 = nullptr;
    QPushButton *Button1 = nullptr;      // End
    QPushButton *Button2 = nullptr;      // help
    QToolButton *SpeedButton1 = nullptr; // previous
    QToolButton *SpeedButton2 = nullptr; // next

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    void ClosingSteps() override;
    QWidget *MainField() override;
    void MessageReceived(TLMessage &Message) override;

private:
    void LocateEditOnChange(const QString &text);
    void setFieldColour(const QColor &colour);
};
