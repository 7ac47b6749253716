// TForm4: the page window and the paragraph window. A number field with two
// arrows sends every view of the bound document to that page or paragraph;
// the editor keeps the arrows' range and position up to date and reads the
// position when the message comes.
#pragma once

#include "dialogs/tool_form.h"

#include "editor/editor.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QToolButton;

class TForm4 : public TToolForm, public TNumberWindow {
    Q_OBJECT
public:
    enum TKind : int { nkPage, nkParagraph };
    explicit TForm4(TKind Kind, QWidget *owner = nullptr);

    void Init() override;

    TKind Kind() const { return kind_; }
    // The editor whose document the window moves: the number goes to the
    // window of every view of its document (unbound: to the main window).
    QPointer<TEditor> THE;

    // The editor's side: none of these posts anything. A maximum below 1
    // counts as 1; the position is kept within 1..maximum.
    void BindDocument(TEditor *Master) override { THE = Master; }
    TEditor *BoundDocument() const override { return THE.data(); }
    void SetMaximum(int32_t Maximum) override;
    void SetLabel(const QString &Text) override;
    void SetPosition(int32_t Position) override;
    int32_t Position() const override { return position_; }
    void FocusNumber() override;
    int32_t Maximum() const { return maximum_; }

    QLineEdit *Edit1 = nullptr;
    QToolButton *Previous = nullptr; // the arrows of UpDown1
    QToolButton *Next = nullptr;
    QLabel *Label1 = nullptr;

protected:
    void ApplyLanguage() override;
    void SetupShowing() override;
    QWidget *MainField() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void Edit1OnChange(const QString &text);
    void Step(int delta);
    void postNumberChanged();
    TKind kind_;
    int position_ = 1;
    int maximum_ = 10;
    bool firstShowing_ = true;
};
