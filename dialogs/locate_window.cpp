/*
 * The locate window. Each edit of the field stores the text in LocateString and posts
 * pcLocateWords, and the arrow buttons post previous and next commands. The editor answers with
 * umReply, WParam 1, and its LParam sets the field's base colour to found or not found. Showing
 * sets LocateModeOn and posts a locate; closing clears it, posts a locate in that state, and then
 * posts pcLocateClosed.
 */
#include "dialogs/locate_window.h"

#include "document/both_editor.h"
#include "document/partner_commands.h"
#include "frame/codepages_qt.h"
#include "frame/colors.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// LParam of a reply reporting a match; any other value colours the field as not found.
constexpr int rcLocateFound = 1;
} // namespace

TForm11::TForm11(QWidget *owner) : TToolForm(owner) {}

void TForm11::Init()
{
    TToolForm::Init();
    setObjectName("Form11");
    LocateEdit1 = Named(new QLineEdit(this), "LocateEdit1");
    // 255 characters, the same limit that LocateEditOnChange applies to the stored string.
    LocateEdit1->setMaxLength(255);
    LocateEdit1->setMinimumWidth(240);
    LocateEdit1->setAutoFillBackground(true);
    SpeedButton1 = Named(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("<"));
    SpeedButton2 = Named(new QToolButton(this), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral(">"));
    Button1 = Button("Button1");
    Button2 = HelpButton("Button2", 16, "P_LOCATESTRING");

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *column = new QVBoxLayout(this);
    column->addWidget(LocateEdit1);
    column->addLayout(buttons);
    // The field starts in the found colour, before any reply arrives.
    setFieldColour(FoundColour());

    connect(LocateEdit1, &QLineEdit::textChanged, this, &TForm11::LocateEditOnChange);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PostCommand(pcLocatePrevious); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { PostCommand(pcLocateNext); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

QColor TForm11::FoundColour()
{
    return toQColor(0xFFFFFF);
}

QColor TForm11::NotFoundColour()
{
    // Red mixed with white, and that once more with white.
    constexpr TColor red = 0x0000FF, white = 0xFFFFFF;
    return toQColor(MixColors(MixColors(red, white), white));
}

QColor TForm11::FieldColour() const
{
    return LocateEdit1->palette().color(QPalette::Base);
}

void TForm11::setFieldColour(const QColor &colour)
{
    // The palette is copied, changed in its Base role, and set back as a whole.
    QPalette palette = LocateEdit1->palette();
    palette.setColor(QPalette::Base, colour);
    LocateEdit1->setPalette(palette);
}

void TForm11::ApplyLanguage()
{
    setWindowTitle(Lang("Suchwortmarkierung", "locate string"));
    Button1->setText(Lang("~Beenden", "~End"));
}

void TForm11::SetupShowing()
{
    LocateModeOn = true;
    // Posted, not sent: the editor's answer has to find this window set as
    // its partner, which happens after the showing.
    PostCommand(pcLocateWords);
}

QWidget *TForm11::MainField()
{
    return LocateEdit1;
}

void TForm11::LocateEditOnChange(const QString &text)
{
    // Cut to 255 bytes after conversion. Every change, including one that empties the field, posts
    // a new locate.
    LocateString = fromQString(text, false).substr(0, 255);
    PostCommand(pcLocateWords);
}

void TForm11::MessageReceived(TLMessage &Message)
{
    // Only replies with WParam 1 are handled; every other message is ignored.
    if (Message.Msg != umReply || Message.WParam != 1)
        return;
    setFieldColour(Message.LParam == rcLocateFound ? FoundColour() : NotFoundColour());
}

void TForm11::ClosingSteps()
{
    // The mode is cleared first so that the posted pcLocateWords runs with it off; pcLocateClosed
    // is posted after that locate.
    LocateModeOn = false;
    PostCommand(pcLocateWords);
    PostCommand(pcLocateClosed);
}
