/*
 * Builds the settings notebook's widgets, and defines the DialogSettingsBook record. Init runs
 * buildControls, buildLayout and buildKeyboard in that order and only then connects the handlers,
 * so building fires none of them. buildControls makes every control with its object name, range
 * and stored width, and links labels to their fields. buildLayout lays the controls out on page
 * widgets that it finds by index, so the order of NotebookPage calls fixes each page's number.
 * setTabOrderOfControls chains Tab through the controls, turnPage and its shortcuts move between
 * pages, and eventFilter keeps Enter in the type list from pressing OK.
 */
#include "dialogs/settings_dialog.h"

#include "dialogs/stored_width_validator.h"
#include "frame/radio_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// QSpinBox clamps every value into the range, so a value outside it shows as the nearer end. For
// example, SpinEdit2 (3..600, step 10) goes from 3 to 13 with one arrow press.
QSpinBox *NumberBox(QWidget *parent, const char *name, int minimum, int maximum, int step = 1)
{
    auto *box = Named(new QSpinBox(parent), name);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

// The kind and the capacity it is given are passed on to LimitToStoredWidth, so each field takes
// the width of the record field it is written to.
QLineEdit *StoredTextField(QWidget *parent, const char *name, TStoredWidthValidator::Kind kind, int width)
{
    auto *edit = Named(new QLineEdit(parent), name);
    LimitToStoredWidth(edit, kind, width);
    return edit;
}

// Single selection only moves the highlight. The check marks are set and read through the items'
// check states.
QListWidget *CheckListControl(QWidget *parent, const char *name)
{
    auto *list = Named(new QListWidget(parent), name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// A label before its field, the field taking the rest of the row.
QHBoxLayout *ControlRow(std::initializer_list<QWidget *> widgets, bool stretch = true)
{
    // With stretch set, a trailing stretch takes the spare width and the widgets stay at their
    // natural size on the left. Without it, the widgets share the whole row.
    auto *row = new QHBoxLayout;
    for (QWidget *w : widgets)
        row->addWidget(w);
    if (stretch)
        row->addStretch();
    return row;
}

// The tab gets no caption here. Pages are numbered in the order of these calls, and buildLayout's
// pageLayout(index) depends on that order.
QWidget *NotebookPage(QTabWidget *notebook, const char *name)
{
    auto *page = Named(new QWidget(notebook), name);
    notebook->addTab(page, QString());
    return page;
}

} // namespace

// Filled by SetupShowing with a copy of SettingsBook. Cancel and No copy it back.
tDta DialogSettingsBook;

TForm9::TForm9(QWidget *owner) : TToolForm(owner) {}

// The base Init must run first. The controls must exist before the layout places them and before
// connect refers to them.
void TForm9::Init()
{
    TToolForm::Init();
    setObjectName("Form9");
    buildControls();
    buildLayout();
    buildKeyboard();

    // activated comes only from a choice in the list. editTextChanged also comes from typing and
    // from text set by code, which ComboBox1OnChange screens out with its guards.
    connect(ComboBox1, &QComboBox::activated, this, &TForm9::ComboBox1OnItemSelect);
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm9::ComboBox1OnChange);
    connect(Button1, &QPushButton::clicked, this, &TForm9::Button1OnClick);
    connect(Button2, &QPushButton::clicked, this, &TForm9::Button2OnClick);
    connect(Button3, &QPushButton::clicked, this, &TForm9::Button3OnClick);
    connect(Button6, &QPushButton::clicked, this, &TForm9::Button6OnClick);
    // Each of the two buttons replaces the whole endings field with its own fixed list. Nothing is
    // appended.
    connect(Button4, &QPushButton::clicked, this, [this] { Edit3->setText(QStringLiteral("es e 's s en em n")); });
    connect(Button5, &QPushButton::clicked, this, [this] { Edit3->setText(QStringLiteral("es 's s ions ion ings ing")); });
    // Keeps the two class lists and their labels enabled only while highlighting is checked.
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm9::DisableItems);
}

void TForm9::buildControls()
{
    using V = TStoredWidthValidator;
    // The order of making is the order of Tab: the top row, then each page
    // from top to bottom.
    ComboBox1 = Named(new QComboBox(this), "ComboBox1");
    ComboBox1->setEditable(true);
    // Enter must not add an item, and typing must not complete from the
    // other lists: the text typed is the new list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCompleter(nullptr);
    // The validator limits the typed list to the stored capacity of an extension list.
    ComboBox1->setValidator(new V(V::CodePage1252, int(settings_layout::kExtensionCapacity), ComboBox1));
    // Sizes the box to show that many characters, so a full list fits without scrolling.
    ComboBox1->setMinimumContentsLength(int(settings_layout::kExtensionCapacity));
    // Both the box and its line edit are filtered, because eventFilter has to see Enter in either
    // one.
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);
    Button1 = Button("Button1");
    Button2 = Button("Button2");
    // As the default button, OK takes Enter from the other fields. This is why the type list
    // blocks Enter itself.
    Button2->setDefault(true);
    Button3 = Button("Button3");
    Button6 = Button("Button6");
    Button6->setText(QStringLiteral("?"));
    TabbedNotebook1 = Named(new QTabWidget(this), "TabbedNotebook1");

    // Page 0. The indices here match kPageHelp and pageLayout.
    QWidget *p = NotebookPage(TabbedNotebook1, "Page0");
    Label11 = Named(new QLabel(p), "Label11");
    Edit4 = StoredTextField(p, "Edit4", V::CodePage1252, int(TFileTypeProfile::DescriptionCapacity));
    RadioGroup1 = Named(new TRadioGroup(p), "RadioGroup1");
    CheckBox1 = Named(new QCheckBox(p), "CheckBox1");
    CheckBox6 = Named(new QCheckBox(p), "CheckBox6");
    CheckBox12 = Named(new QCheckBox(p), "CheckBox12");
    CheckBox15 = Named(new QCheckBox(p), "CheckBox15");

    p = NotebookPage(TabbedNotebook1, "Page1");
    RadioGroup2 = Named(new TRadioGroup(p), "RadioGroup2");
    SpinEdit1 = NumberBox(p, "SpinEdit1", 0, 20);
    Label1 = Named(new QLabel(p), "Label1");
    CheckBox3 = Named(new QCheckBox(p), "CheckBox3");
    RadioGroup5 = Named(new TRadioGroup(p), "RadioGroup5");

    p = NotebookPage(TabbedNotebook1, "Page2");
    RadioGroup4 = Named(new TRadioGroup(p), "RadioGroup4");
    CheckBox2 = Named(new QCheckBox(p), "CheckBox2");
    CheckBox9 = Named(new QCheckBox(p), "CheckBox9");
    CheckBox10 = Named(new QCheckBox(p), "CheckBox10");
    CheckBox7 = Named(new QCheckBox(p), "CheckBox7");
    GroupBox1 = Named(new QGroupBox(p), "GroupBox1");
    CheckBox5 = Named(new QCheckBox(GroupBox1), "CheckBox5");
    Label2 = Named(new QLabel(GroupBox1), "Label2");
    // Steps of 10 for the backup count. For example, 3 goes to 13, then 23.
    SpinEdit2 = NumberBox(GroupBox1, "SpinEdit2", 3, 600, 10);
    Label3 = Named(new QLabel(GroupBox1), "Label3");
    SpinEdit3 = NumberBox(GroupBox1, "SpinEdit3", 1, 30);
    Label4 = Named(new QLabel(GroupBox1), "Label4");
    Label5 = Named(new QLabel(GroupBox1), "Label5");
    Edit1 = StoredTextField(GroupBox1, "Edit1", V::FileName, int(TFileTypeProfile::BackupFileNameCapacity));
    Label25 = Named(new QLabel(p), "Label25");

    p = NotebookPage(TabbedNotebook1, "Page3");
    CheckListBox3 = CheckListControl(p, "CheckListBox3");

    p = NotebookPage(TabbedNotebook1, "Page4");
    Label6 = Named(new QLabel(p), "Label6");
    Edit2 = StoredTextField(p, "Edit2", V::FileName, int(TFileTypeProfile::SpellFileNameCapacity));
    Label7 = Named(new QLabel(p), "Label7");
    Edit3 = StoredTextField(p, "Edit3", V::CodePage1252, int(TFileTypeProfile::SpellSuffixesCapacity));
    Button4 = Named(new QPushButton(p), "Button4");
    Button5 = Named(new QPushButton(p), "Button5");
    // A push button that is auto-default becomes the default while it has focus. Turning that off
    // keeps Enter on OK even after one of these was clicked.
    for (QPushButton *b : {Button4, Button5})
        b->setAutoDefault(false);
    Label16 = Named(new QLabel(p), "Label16");
    Edit8 = StoredTextField(p, "Edit8", V::FileName, int(TFileTypeProfile::BubbleTranslationFileCapacity));
    CheckBox11 = Named(new QCheckBox(p), "CheckBox11");
    Label17 = Named(new QLabel(p), "Label17");
    Edit9 = StoredTextField(p, "Edit9", V::FileName, int(TFileTypeProfile::DialogTranslationFileCapacity));

    p = NotebookPage(TabbedNotebook1, "Page5");
    CheckBox14 = Named(new QCheckBox(p), "CheckBox14");
    Label8 = Named(new QLabel(p), "Label8");
    SpinEdit4 = NumberBox(p, "SpinEdit4", 0, 10000, 50);
    RadioGroup3 = Named(new TRadioGroup(p), "RadioGroup3");
    Label13 = Named(new QLabel(p), "Label13");
    SpinEdit5 = NumberBox(p, "SpinEdit5", 0, 20);
    Label24 = Named(new QLabel(p), "Label24");
    SpinEdit11 = NumberBox(p, "SpinEdit11", 1, 10);
    GroupBox2 = Named(new QGroupBox(p), "GroupBox2");
    CheckBox13 = Named(new QCheckBox(GroupBox2), "CheckBox13");
    Label18 = Named(new QLabel(GroupBox2), "Label18");
    SpinEdit6 = NumberBox(GroupBox2, "SpinEdit6", 20, 300, 5);

    p = NotebookPage(TabbedNotebook1, "Page6");
    CheckBox4 = Named(new QCheckBox(p), "CheckBox4");
    Label9 = Named(new QLabel(p), "Label9");
    CheckListBox1 = CheckListControl(p, "CheckListBox1");
    Label10 = Named(new QLabel(p), "Label10");
    CheckListBox2 = CheckListControl(p, "CheckListBox2");
    Label12 = Named(new QLabel(p), "Label12");
    // A field for one character.
    Edit5 = StoredTextField(p, "Edit5", V::CodePage1252, 1);
    // Capped at the width of three wide letters plus a margin, so the one-character field does not
    // stretch across its row.
    Edit5->setMaximumWidth(Edit5->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    CheckBox8 = Named(new QCheckBox(p), "CheckBox8");
    Label14 = Named(new QLabel(p), "Label14");
    Edit6 = StoredTextField(p, "Edit6", V::CodePage1252, int(TFileTypeProfile::PrinterControlLettersCapacity));
    Label15 = Named(new QLabel(p), "Label15");
    Edit7 = StoredTextField(p, "Edit7", V::CodePage1252, int(TFileTypeProfile::SpecialLettersCapacity));

    p = NotebookPage(TabbedNotebook1, "Page7");
    GroupBox3 = Named(new QGroupBox(p), "GroupBox3");
    Label19 = Named(new QLabel(GroupBox3), "Label19");
    SpinEdit7 = NumberBox(GroupBox3, "SpinEdit7", 0, 100);
    Label20 = Named(new QLabel(GroupBox3), "Label20");
    SpinEdit8 = NumberBox(GroupBox3, "SpinEdit8", 0, 20);
    Label21 = Named(new QLabel(GroupBox3), "Label21");
    SpinEdit9 = NumberBox(GroupBox3, "SpinEdit9", 0, 20);
    Label23 = Named(new QLabel(GroupBox3), "Label23");
    SpinEdit10 = NumberBox(GroupBox3, "SpinEdit10", 5, 20);
    Label22 = Named(new QLabel(p), "Label22");
    // A path field with a fixed capacity. It is read and written through showFileName and
    // fileNameOf.
    Edit10 = StoredTextField(p, "Edit10", V::FileName, 200);

    // Each label's mnemonic moves focus to its field. Label4 and Label25 have no field and stay
    // plain text.
    const std::pair<QLabel *, QWidget *> buddies[] = {
        {Label11, Edit4},  {Label1, SpinEdit1},  {Label2, SpinEdit2},  {Label3, SpinEdit3},
        {Label5, Edit1},   {Label6, Edit2},      {Label7, Edit3},      {Label16, Edit8},
        {Label17, Edit9},  {Label8, SpinEdit4},  {Label13, SpinEdit5}, {Label24, SpinEdit11},
        {Label18, SpinEdit6}, {Label9, CheckListBox1}, {Label10, CheckListBox2}, {Label12, Edit5},
        {Label14, Edit6},  {Label15, Edit7},     {Label19, SpinEdit7}, {Label20, SpinEdit8},
        {Label21, SpinEdit9}, {Label23, SpinEdit10}, {Label22, Edit10},
    };
    // Labels without a mnemonic in their caption gain nothing from the buddy, but it does no harm.
    for (const auto &[label, field] : buddies)
        label->setBuddy(field);
}

void TForm9::buildLayout()
{
    auto *top = new QHBoxLayout;
    // A stretch factor of 1 gives the type list all the width the buttons do not need.
    top->addWidget(ComboBox1, 1);
    top->addWidget(Button1);
    top->addWidget(Button2);
    top->addWidget(Button3);
    top->addWidget(Button6);
    // Made with this as its parent, so it is the window's top-level layout.
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(TabbedNotebook1, 1);

    // The layout is installed on the page at that index. Index 0 is the first page NotebookPage
    // made.
    auto pageLayout = [this](int index) {
        auto *layout = new QVBoxLayout(TabbedNotebook1->widget(index));
        return layout;
    };

    QVBoxLayout *l = pageLayout(0);
    l->addWidget(Label11);
    l->addWidget(Edit4);
    l->addWidget(RadioGroup1);
    for (QWidget *w : {CheckBox1, CheckBox6, CheckBox12, CheckBox15})
        l->addWidget(w);
    l->addStretch();

    l = pageLayout(1);
    l->addWidget(RadioGroup2);
    l->addLayout(ControlRow({SpinEdit1, Label1}));
    l->addWidget(CheckBox3);
    l->addWidget(RadioGroup5);
    l->addStretch();

    l = pageLayout(2);
    // The casts give the initializer list one element type. Without them, the mixed pointer types
    // could not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(RadioGroup4), static_cast<QWidget *>(CheckBox2),
                       static_cast<QWidget *>(CheckBox9), static_cast<QWidget *>(CheckBox10),
                       static_cast<QWidget *>(CheckBox7), static_cast<QWidget *>(GroupBox1)})
        l->addWidget(w);
    // The backup group gets its own layout, nested inside page 2's column.
    auto *backup = new QVBoxLayout(GroupBox1);
    backup->addWidget(CheckBox5);
    backup->addLayout(ControlRow({Label2, SpinEdit2, Label3, SpinEdit3, Label4}));
    // No stretch here, so the backup name field fills the row after its label.
    backup->addLayout(ControlRow({Label5, Edit1}, false));
    l->addWidget(Label25);
    l->addStretch();

    l = pageLayout(3);
    l->addWidget(CheckListBox3);

    l = pageLayout(4);
    l->addWidget(Label6);
    l->addWidget(Edit2);
    l->addWidget(Label7);
    l->addWidget(Edit3);
    l->addLayout(ControlRow({Button4, Button5}));
    l->addWidget(Label16);
    l->addWidget(Edit8);
    l->addWidget(CheckBox11);
    l->addWidget(Label17);
    l->addWidget(Edit9);
    l->addStretch();

    l = pageLayout(5);
    l->addWidget(CheckBox14);
    l->addLayout(ControlRow({Label8, SpinEdit4}));
    l->addWidget(RadioGroup3);
    l->addLayout(ControlRow({Label13, SpinEdit5}));
    l->addLayout(ControlRow({Label24, SpinEdit11}));
    l->addWidget(GroupBox2);
    auto *idle = new QVBoxLayout(GroupBox2);
    idle->addWidget(CheckBox13);
    idle->addLayout(ControlRow({Label18, SpinEdit6}));
    l->addStretch();

    l = pageLayout(6);
    l->addWidget(CheckBox4);
    // Two columns, each with a label above its class list.
    auto *classes = new QGridLayout;
    classes->addWidget(Label9, 0, 0);
    classes->addWidget(CheckListBox1, 1, 0);
    classes->addWidget(Label10, 0, 1);
    classes->addWidget(CheckListBox2, 1, 1);
    l->addLayout(classes);
    l->addLayout(ControlRow({Label12, Edit5}));
    l->addWidget(CheckBox8);
    // A form layout lines up the two labels and their fields in columns.
    auto *letters = new QFormLayout;
    letters->addRow(Label14, Edit6);
    letters->addRow(Label15, Edit7);
    l->addLayout(letters);
    l->addStretch();

    l = pageLayout(7);
    l->addWidget(GroupBox3);
    auto *dots = new QFormLayout(GroupBox3);
    dots->addRow(Label19, SpinEdit7);
    dots->addRow(Label20, SpinEdit8);
    dots->addRow(Label21, SpinEdit9);
    dots->addRow(Label23, SpinEdit10);
    l->addWidget(Label22);
    l->addWidget(Edit10);
    l->addStretch();

}

// Must run after the radio buttons exist and again whenever they are rebuilt. Otherwise new
// buttons fall out of the chain.
void TForm9::setTabOrderOfControls()
{
    // Tab follows the top row, then the page shown from top to bottom. The
    // radio buttons are made anew with their captions, so the order is set
    // again after every change of captions.
    QList<QWidget *> order{ComboBox1, Button1, Button2, Button3, Button6, TabbedNotebook1->tabBar()};
    const QList<QWidget *> controls{
        Edit4, RadioGroup1, CheckBox1, CheckBox6, CheckBox12, CheckBox15,
        RadioGroup2, SpinEdit1, CheckBox3, RadioGroup5,
        RadioGroup4, CheckBox2, CheckBox9, CheckBox10, CheckBox7, CheckBox5, SpinEdit2, SpinEdit3, Edit1,
        CheckListBox3,
        Edit2, Edit3, Button4, Button5, Edit8, CheckBox11, Edit9,
        CheckBox14, SpinEdit4, RadioGroup3, SpinEdit5, SpinEdit11, CheckBox13, SpinEdit6,
        CheckBox4, CheckListBox1, CheckListBox2, Edit5, CheckBox8, Edit6, Edit7,
        SpinEdit7, SpinEdit8, SpinEdit9, SpinEdit10, Edit10,
    };
    for (QWidget *control : controls) {
        // A radio group stands for its buttons, in item order, so Tab visits each button.
        if (auto *group = qobject_cast<TRadioGroup *>(control)) {
            for (int i = 0; i < group->Count(); ++i)
                order << group->Button(i);
        } else {
            order << control;
        }
    }
    // Links each neighbour pair. For example, [ComboBox1, Button1, Button2] gives
    // ComboBox1→Button1 and Button1→Button2.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm9::buildKeyboard()
{
    // Ctrl+Tab and Ctrl+PageDown go forward, the other two go back. Shift+Tab arrives as
    // Key_Backtab, so the backward Tab is written that way.
    const std::pair<QKeySequence, int> turns[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto &[keys, delta] : turns) {
        auto *shortcut = new QShortcut(keys, this);
        // Window context makes the shortcut work wherever the focus is inside the notebook's
        // window.
        shortcut->setContext(Qt::WindowShortcut);
        // The step is captured by value, so each shortcut keeps its own +1 or -1.
        connect(shortcut, &QShortcut::activated, this, [this, delta = delta] { turnPage(delta); });
    }
}

void TForm9::turnPage(int delta)
{
    const int count = TabbedNotebook1->count();
    // Adding count keeps the left side non-negative, because % of a negative number is negative in
    // C++. With 8 pages, going back from page 0 gives (0-1+8)%8 = 7, and going forward from page 7
    // gives (7+1+8)%8 = 0.
    const int page = (TabbedNotebook1->currentIndex() + delta + count) % count;
    TabbedNotebook1->setCurrentIndex(page);
    // The focus goes to the page's first field, so its keys work at once.
    QWidget *pageWidget = TabbedNotebook1->widget(page);
    // The walk follows the focus chain from the page itself and stops when it comes back to the
    // page or the chain ends.
    for (QWidget *w = pageWidget->nextInFocusChain(); w && w != pageWidget; w = w->nextInFocusChain()) {
        // Only enabled, visible, tabbable widgets inside this page can take the focus.
        if (!pageWidget->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(pageWidget)
            || !w->isEnabled())
            continue;
        // When no button in the parent is checked, the first button found keeps the focus.
        if (auto *radio = qobject_cast<QRadioButton *>(w); radio && !radio->isChecked()) {
            // The arrows move within a radio group from the item chosen.
            const auto siblings = radio->parentWidget()->findChildren<QRadioButton *>();
            for (QRadioButton *sibling : siblings)
                if (sibling->isChecked())
                    w = sibling;
        }
        w->setFocus(Qt::TabFocusReason);
        return;
    }
    // Reached when the page has no field that can take focus.
    TabbedNotebook1->setFocus(Qt::TabFocusReason);
}

QWidget *TForm9::MainField()
{
    // The type list is given as the window's main field.
    return ComboBox1;
}

bool TForm9::eventFilter(QObject *watched, QEvent *e)
{
    // Enter in the type list's field would otherwise press OK while the
    // user is still typing the list.
    // (The key reaches the list or its field, whichever holds the focus.)
    if ((watched == ComboBox1 || watched == ComboBox1->lineEdit()) && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Returning true swallows the key, so neither the field nor the default button sees it.
        // Every other key and event goes on to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return TToolForm::eventFilter(watched, e);
}
