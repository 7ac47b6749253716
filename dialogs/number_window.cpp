/*
 * A small window that shows a page or a paragraph number, chosen by kind_. The number is kept in
 * position_, always clamped to 1 through maximum_. The editor sets it through SetPosition and
 * SetMaximum, which change the field without emitting textEdited. Typing, the arrow buttons and
 * the Up and Down keys change the number and then post a goto command. postNumberChanged posts it
 * to the editors in THE->ViewList() when THE is set, and otherwise as an ordinary command.
 */
#include "dialogs/number_window.h"

#include "editor/editor.h"
#include "frame/helpers.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// kind_ decides the object name, the title and the command that is posted.
TForm4::TForm4(TKind Kind, QWidget *owner) : TToolForm(owner), kind_(Kind) {}

void TForm4::Init()
{
    TToolForm::Init();
    setObjectName(kind_ == nkPage ? "PageForm" : "ParagraphForm");
    auto *arrows = Named(new QWidget(this), "UpDown1");
    auto *arrowRow = new QHBoxLayout(arrows);
    arrowRow->setContentsMargins(0, 0, 0, 0);
    Previous = Named(new QToolButton(arrows), "UpDown1Previous");
    Previous->setArrowType(Qt::LeftArrow);
    Next = Named(new QToolButton(arrows), "UpDown1Next");
    Next->setArrowType(Qt::RightArrow);
    arrowRow->addWidget(Previous);
    arrowRow->addWidget(Next);
    // The field starts at "1"; the event filter installed on it handles Up and Down.
    Edit1 = Named(new QLineEdit(QStringLiteral("1"), this), "Edit1");
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->installEventFilter(this);
    Label1 = Named(new QLabel(this), "Label1");

    auto *column = new QVBoxLayout(this);
    column->addWidget(arrows, 0, Qt::AlignHCenter);
    column->addWidget(Edit1);
    column->addWidget(Label1);
    // A maximum of 10 holds until the editor sets one; SetMaximum also clamps the shown number.
    SetMaximum(10);

    // Only what the user does posts: the editor's own updates set the text
    // through SetPosition, which emits no textEdited.
    connect(Edit1, &QLineEdit::textEdited, this, &TForm4::Edit1OnChange);
    connect(Previous, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(Next, &QToolButton::clicked, this, [this] { Step(+1); });
}

void TForm4::ApplyLanguage()
{
    setWindowTitle(kind_ == nkPage ? Lang("Seite", "Page") : Lang("Absatz", "Paragr."));
}

void TForm4::SetupShowing()
{
    if (!firstShowing_)
        return;
    firstShowing_ = false;
    // The two windows should not cover each other.
    if (kind_ == nkParagraph) {
        adjustSize();
        // The paragraph window moves up by its own frame height plus 10 pixels, but not above the
        // primary screen's available top; for example, y 500 with a frame height of 120 becomes
        // 370.
        QPoint place = pos() - QPoint(0, frameGeometry().height() + 10);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            place.setY(std::max(place.y(), screen->availableGeometry().top()));
        move(place);
    }
}

QWidget *TForm4::MainField()
{
    return Edit1;
}

void TForm4::SetMaximum(int32_t Maximum)
{
    // A maximum below 1 becomes 1, so the clamp range 1 through maximum_ is never empty.
    maximum_ = std::max(Maximum, 1);
    SetPosition(position_);
}

void TForm4::SetLabel(const QString &Text)
{
    Label1->setText(Text);
}

void TForm4::FocusNumber()
{
    Edit1->setFocus();
    Edit1->selectAll();
}

void TForm4::SetPosition(int32_t Position)
{
    // For example, with a maximum of 10, SetPosition(15) shows 10; the text is replaced only when
    // it differs.
    position_ = std::clamp(Position, 1, maximum_);
    const QString text = QString::number(position_);
    if (Edit1->text() != text)
        Edit1->setText(text);
}

void TForm4::Edit1OnChange(const QString &text)
{
    // Anything else (letters, an empty field) still posts: the editor goes
    // to the position it finds unchanged.
    bool number = false;
    // Trimmed first, so " 7 " gives 7; 0 becomes 1, and 99 with a maximum of 10 becomes 10 in
    // position_, while the field keeps the typed text.
    const int value = text.trimmed().toInt(&number);
    if (number)
        position_ = std::clamp(value, 1, maximum_);
    postNumberChanged();
}

void TForm4::Step(int delta)
{
    // Going through SetPosition holds a step past either end at 1 or at maximum_, and the command
    // is still posted.
    SetPosition(position_ + delta);
    postNumberChanged();
}

bool TForm4::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Edit1 && e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        // Only unmodified Up (+1) and Down (-1) count; the event is consumed, so the line edit
        // does not see it.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Step(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return TToolForm::eventFilter(watched, e);
}

void TForm4::postNumberChanged()
{
    // The command follows kind_ and carries 0 as its parameter.
    const int code = kind_ == nkPage ? ecGotoPage : ecGotoParagraph;
    if (THE)
        PostToEditors(THE->ViewList(), umEditorCommand, code, 0);
    else
        PostCommand(code);
}
