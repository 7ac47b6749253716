/*
 * A modal dialog that chooses the code page of a TXT import from one two-item radio group.
 * PresetCodePage stores the preset and starts the modal showing, but the preset reaches the group
 * only on the first showing; later showings keep the user's last choice. TakeCodePage ends the
 * showing and reports the choice only when OK closed the dialog.
 */
#include "dialogs/import_options_dialog.h"

#include "frame/radio_group.h"

#include <QRadioButton>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TForm3::TForm3(QWidget *owner) : TToolForm(owner) {}

void TForm3::Init()
{
    TToolForm::Init();
    setObjectName("Form3");
    RadioGroup1 = Named(new TRadioGroup(this), "RadioGroup1");
    RadioGroup1->SetItems({QStringLiteral("ISO (Windows ANSI)"), QStringLiteral("IBM (DOS, OS/2)")});
    Button2 = Button("Button2");
    Button2->setDefault(true);
    Button1 = Button("Button1");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(RadioGroup1);
    column->addLayout(buttons);

    connect(Button2, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TForm3::ApplyLanguage()
{
    setWindowTitle(QStringLiteral("Import TXT"));
    RadioGroup1->setTitle(Lang("~Zeichensatztabelle", "~Codepage"));
    Button2->setText(QStringLiteral("OK"));
    Button1->setText(QStringLiteral("Cancel"));
}

void TForm3::SetupShowing()
{
    // The result is reset on every showing, so TakeCodePage sees mrOK only from this showing's OK.
    setResult(mrNone);
    if (!firstShowing_)
        return;
    firstShowing_ = false;
    // True selects item 0 (ISO), false selects item 1 (IBM).
    RadioGroup1->SetItemIndex(preset_ ? 0 : 1);
}

QWidget *TForm3::MainField()
{
    // With no item chosen (-1), focus goes to the first button.
    return RadioGroup1->Button(std::max(RadioGroup1->ItemIndex(), 0));
}

void TForm3::PresetCodePage(bool Ansi)
{
    preset_ = Ansi;
    StartModalShowing();
}

bool TForm3::TakeCodePage(bool &Ansi)
{
    EndShowing();
    if (result() != mrOK)
        return false;
    // Only index 0 gives true; index 1, or -1, gives false.
    Ansi = RadioGroup1->ItemIndex() == 0;
    return true;
}
