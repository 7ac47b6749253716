/*
 * Lays out the contents window: a read-only, header-less tree above a row of five buttons, a
 * two-digit level field and a help button. Going to a heading, refreshing and copying all headings
 * are posted as editor commands, and the line for ecGotoLine comes from the node's user data.
 * Expanding, collapsing and copying one heading are done here. Button5 stores the requested level
 * in HeadingCopyLevel before posting ecCopyHeadings, and closing posts ecContentsClosed.
 */
#include "dialogs/contents_window.h"

#include "editor/editor.h"
#include "frame/clipboard.h"
#include "frame/outline.h"
#include "wordstar/wordstar_editor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TForm1::TForm1(QWidget *owner) : TToolForm(owner) {}

void TForm1::Init()
{
    TToolForm::Init();
    setObjectName("Form1");
    resize(456, 442);
    Outline1 = Named(new QTreeWidget(this), "Outline1");
    Outline1->setHeaderHidden(true);
    Outline1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Button1 = Button("Button1");
    Button2 = Button("Button2");
    Button3 = Button("Button3");
    Button4 = Button("Button4");
    Button5 = Button("Button5");
    // Starts at 6, the deepest level CopyLevelOf accepts.
    Edit2 = Named(new QLineEdit(QStringLiteral("6"), this), "Edit2");
    Edit2->setMaxLength(2);
    // The field is three digits wide plus 12 pixels of padding, although at most two characters
    // can be typed.
    Edit2->setFixedWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    Button6 = HelpButton("Button6", 36, "P_CONTENT");

    auto *buttons = new QHBoxLayout;
    for (QWidget *control : {static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2),
                             static_cast<QWidget *>(Button3), static_cast<QWidget *>(Button4),
                             static_cast<QWidget *>(Button5), static_cast<QWidget *>(Edit2),
                             static_cast<QWidget *>(Button6)})
        buttons->addWidget(control);
    auto *column = new QVBoxLayout(this);
    column->addWidget(Outline1, 1);
    column->addLayout(buttons);

    // The tree makes its first node current when it gets the focus; shown
    // selected, it is what Enter then acts on.
    connect(Outline1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (current && Outline1->selectedItems().isEmpty())
            current->setSelected(true);
    });
    connect(Outline1, &QTreeWidget::itemDoubleClicked, this, [this] { Outline1OnDblClick(); });
    EnterActs(Outline1, [this] { Outline1OnDblClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { PostCommand(ecRefreshContents); });
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2OnClick);
    connect(Button3, &QPushButton::clicked, Outline1, &QTreeWidget::collapseAll);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4OnClick);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5OnClick);
}

void TForm1::ApplyLanguage()
{
    Button1->setText(Lang("~aktualis.", "~refresh"));
    Button2->setText(Lang("alles a~uf", "~expand"));
    Button3->setText(Lang("alles ~zu", "~collapse"));
    Button4->setText(Lang(">Z~wi", ">c~lip"));
    Button5->setText(Lang(">Z a~lle", ">cl ~all"));
}

QWidget *TForm1::MainField()
{
    return Outline1;
}

HWND TForm1::TargetWindow() const
{
    // Both the editor and its form must be set; otherwise the base class picks the target.
    if (ActiveEditor && ActiveEditor->Form)
        return ActiveEditor->Form->Handle();
    return TToolForm::TargetWindow();
}

char TForm1::CopyLevelOf(const QString &text)
{
    // An empty text gives a null QChar, which fails the range test, so e.g. "3x" gives '3' while
    // "9" or "" give '6'.
    const QChar first = text.isEmpty() ? QChar() : text.front();
    return first >= QLatin1Char('1') && first <= QLatin1Char('6') ? char(first.unicode()) : '6';
}

void TForm1::Outline1OnDblClick()
{
    // Without a selected node nothing is posted; the node's user data goes out as the LPARAM.
    if (QTreeWidgetItem *node = OutlineSelectedNode(Outline1))
        PostCommand(ecGotoLine, LPARAM(node->data(0, Qt::UserRole).toLongLong()));
}

void TForm1::Button2OnClick()
{
    // The selection is taken before expanding so it can be made current again and scrolled into
    // view.
    QTreeWidgetItem *selected = OutlineSelectedNode(Outline1);
    Outline1->expandAll();
    if (selected) {
        Outline1->setCurrentItem(selected);
        Outline1->scrollToItem(selected);
    }
}

void TForm1::Button4OnClick()
{
    QTreeWidgetItem *node = OutlineSelectedNode(Outline1);
    // Nothing is copied when no node is selected or the clipboard cannot be opened.
    if (!node || !clipboardBackend().open())
        return;
    // The node's text is already the platform's: it goes on as it stands.
    auto *data = new QMimeData;
    data->setText(node->text(0));
    clipboardBackend().replace(data);
}

void TForm1::Button5OnClick()
{
    // The level is stored before the post, so it is already in place when ecCopyHeadings is
    // handled.
    HeadingCopyLevel = CopyLevelOf(Edit2->text());
    PostCommand(ecCopyHeadings);
}

void TForm1::ClosingSteps()
{
    PostCommand(ecContentsClosed);
}
