/*
 * Builds the TXT export options dialog and moves options in and out of it. PresetOptions stores a
 * preset and starts the modal showing, and the first showing copies the preset into the controls.
 * TakeOptions ends the showing and writes the controls back only when OK closed it. Checking
 * Tarn&Vale TXT disables the other options, because TakeOptions then ignores them.
 */
#include "dialogs/export_options_dialog.h"

#include "frame/radio_group.h"

#include <QRadioButton>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TForm2::TForm2(QWidget *owner) : TToolForm(owner) {}

void TForm2::Init()
{
    TToolForm::Init();
    setObjectName("Form2");
    RadioGroup1 = Named(new TRadioGroup(this), "RadioGroup1");
    // Index 0 is ANSI and 1 is IBM; SetupShowing and TakeOptions depend on this order.
    RadioGroup1->SetItems({QStringLiteral("ISO (Windows ANSI)"), QStringLiteral("IBM (DOS, OS/2)")});
    CheckBox3 = Named(new QCheckBox(this), "CheckBox3");
    CheckBox1 = Named(new QCheckBox(this), "CheckBox1");
    CheckBox2 = Named(new QCheckBox(this), "CheckBox2");
    RadioGroup2 = Named(new TRadioGroup(this), "RadioGroup2");
    Button2 = Button("Button2");
    Button2->setDefault(true);
    Button1 = Button("Button1");
    Button3 = HelpButton("Button3", 46, "P_FILEEXPORT");

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button3);
    auto *column = new QVBoxLayout(this);
    column->addWidget(RadioGroup1);
    column->addWidget(CheckBox3);
    column->addWidget(CheckBox1);
    column->addWidget(CheckBox2);
    column->addWidget(RadioGroup2);
    column->addLayout(buttons);

    connect(CheckBox3, &QCheckBox::toggled, this, &TForm2::CheckBox3OnClick);
    connect(Button2, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(Button1, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TForm2::ApplyLanguage()
{
    setWindowTitle(QStringLiteral("Export TXT"));
    RadioGroup1->setTitle(Lang("~Zeichensatztabelle", "~Codepage"));
    CheckBox3->setText(QStringLiteral("&Tarn&&Vale TXT"));
    CheckBox1->setText(Lang("~Punktbef. und Toggles exportieren", "export ~dot commands and toggles"));
    CheckBox2->setText(Lang("~Kommentarzeilen exportieren", "do export co~mment lines"));
    RadioGroup2->setTitle(Lang("~Schneezeichen werden zu", "~Snow chars are changed to"));
    // The chosen index is saved and restored around SetItems, so a language change keeps the snow
    // choice.
    const int snow = RadioGroup2->ItemIndex();
    RadioGroup2->SetItems({Lang("Schneezeichen", "snow chars"), Lang("Leerzeichen", "space chars"),
                           Lang("ein Tab-Zeichen", "a single tab char")});
    RadioGroup2->SetItemIndex(snow);
    Button2->setText(QStringLiteral("OK"));
    Button1->setText(QStringLiteral("Cancel"));
}

void TForm2::SetupShowing()
{
    // The result is reset on each showing, so a leftover OK cannot make TakeOptions accept.
    setResult(mrNone);
    // Only the first showing loads the preset; later showings keep the controls as last left.
    if (!firstShowing_)
        return;
    firstShowing_ = false;
    RadioGroup1->SetItemIndex(preset_.ExportAnsi ? 0 : 1);
    CheckBox1->setChecked(preset_.ExportDotCommands);
    CheckBox2->setChecked(preset_.ExportComments);
    // Space wins when both flags are set: space gives 1, tab alone 2, neither 0.
    RadioGroup2->SetItemIndex(preset_.SnowToSpace ? 1 : preset_.SnowToTab ? 2 : 0);
    // Called directly because loading the preset does not touch CheckBox3, so no toggled signal
    // sets the enabled states.
    CheckBox3OnClick();
}

QWidget *TForm2::MainField()
{
    // With no radio selected (index -1), focus goes to the first button.
    return RadioGroup1->Button(std::max(RadioGroup1->ItemIndex(), 0));
}

void TForm2::PresetOptions(const TxtExportOptions &Options)
{
    preset_ = Options;
    StartModalShowing();
}

void TForm2::CheckBox3OnClick()
{
    const bool free = !CheckBox3->isChecked();
    CheckBox1->setEnabled(free);
    CheckBox2->setEnabled(free);
    RadioGroup2->setEnabled(free);
}

bool TForm2::TakeOptions(TxtExportOptions &Options)
{
    EndShowing();
    // On anything but OK the options are left untouched and false is returned.
    if (result() != mrOK)
        return false;
    TxtExportOptions &o = Options;
    // All three snow flags are cleared first, so at most one is set on return.
    o.SnowToSpace = o.SnowToTab = o.SnowToTilde = false;
    o.ExportAnsi = RadioGroup1->ItemIndex() == 0;
    o.ExportOwnTxt = CheckBox3->isChecked();
    // Tarn&Vale TXT keeps everything and marks snow with '~', whatever the
    // other controls show.
    if (o.ExportOwnTxt) {
        o.ExportDotCommands = o.ExportComments = o.SnowToTilde = true;
    } else {
        o.ExportDotCommands = CheckBox1->isChecked();
        o.ExportComments = CheckBox2->isChecked();
        o.SnowToSpace = RadioGroup2->ItemIndex() == 1;
        o.SnowToTab = RadioGroup2->ItemIndex() == 2;
    }
    return true;
}
