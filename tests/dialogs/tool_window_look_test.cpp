// The tool windows as a user sees them: rendered offscreen in both
// languages, every caption fits its control. With MORVEL_SCREENSHOT_DIR set
// the renderings are saved as PNG.
#include "dialogs/condition_window.h"
#include "dialogs/contents_window.h"
#include "dialogs/ctrl_overview_window.h"
#include "dialogs/export_options_dialog.h"
#include "dialogs/function_key_window.h"
#include "dialogs/macro_recorder.h"
#include "dialogs/import_options_dialog.h"
#include "dialogs/locate_window.h"
#include "dialogs/number_window.h"
#include "dialogs/translation_window.h"
#include "dialogs/undo_slider.h"
#include "frame/language_texts.h"
#include "tests/support/recording_sink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QTest>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// expectLooksRight shows the form so that layout gives its controls their real sizes. It then
// checks that every non-empty caption fits. After that it renders the form, saves the image when
// asked to, and hides the form again.
void expectLooksRight(QWidget &form, const QString &name)
{
    form.show();
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        if (button->text().isEmpty())
            continue;
        // Check boxes and radio buttons draw their indicator inside the same contents rect as the
        // text. They are therefore allowed 20 extra pixels; other buttons get no margin.
        const bool box = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
        // The '&' mnemonic marker is not drawn, so it is removed before measuring. For example
        // "&Cancel" is measured as "Cancel". The copy is needed because QString::remove changes
        // its string in place.
        const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
        EXPECT_GE(button->contentsRect().width(), needed + (box ? 20 : 0))
            << name.toStdString() << ": " << button->text().toStdString();
    }
    for (QLabel *label : form.findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            // Unlike the button and group texts, label texts are measured as they are, with any
            // '&' left in.
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                << name.toStdString() << ": " << label->text().toStdString();
        }
    }
    for (QGroupBox *group : form.findChildren<QGroupBox *>())
        EXPECT_GE(group->width(), group->fontMetrics().horizontalAdvance(QString(group->title()).remove('&')))
            << name.toStdString() << ": " << group->title().toStdString();
    EXPECT_FALSE(form.windowTitle().isEmpty()) << name.toStdString();
    // grab() renders the widget into a pixmap even offscreen. The image is only written out when
    // the variable is set, named for example "undo-g.png".
    const QPixmap image = form.grab();
    EXPECT_FALSE(image.isNull());
    const QString dir = qEnvironmentVariable("MORVEL_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        image.save(dir + "/" + name + ".png");
    // Hiding the form at the end means no helper call leaves a form visible behind it.
    form.hide();
}

// Tab from the field that has the focus on showing reaches every control
// (of a group of radio buttons, one: the arrows move within the group).
void expectTabReachesEverything(QWidget &form, const char *name)
{
    // Activation has to finish before the walk, because the first press goes to whatever holds the
    // focus on showing. If the window never becomes active, the ASSERT ends only this helper, not
    // the calling test.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << name;
    QSet<QWidget *> reached;
    // The Tab key is pressed 40 times from the focused widget, and every widget that receives the
    // focus is collected. A form with more than 40 tab stops would show its later controls as
    // unreached.
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << name;
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget *control : form.findChildren<QWidget *>()) {
        // Only controls whose focus policy includes tabbing count, and only if they are visible
        // and enabled. Controls with NoFocus or ClickFocus policy, hidden controls and disabled
        // controls are skipped.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || !control->isEnabled())
            continue;
        if (auto *radio = qobject_cast<QRadioButton *>(control)) {
            // findChildren searches recursively, so the siblings are every radio button anywhere
            // under the same parent widget. The radio button passes if any one of them was
            // reached.
            const auto siblings = radio->parentWidget()->findChildren<QRadioButton *>();
            EXPECT_TRUE(std::any_of(siblings.begin(), siblings.end(), [&](QRadioButton *r) { return reached.contains(r); }))
                << name << ": " << radio->text().toStdString();
            continue;
        }
        EXPECT_TRUE(reached.contains(control)) << name << ": " << control->objectName().toStdString();
    }
    form.hide();
}

} // namespace

TEST(ToolWindowKeyboard, TabReachesEveryControl)
{
    MainSink sink;
    std::unique_ptr<TForm1> contents(makeComponent<TForm1>());
    expectTabReachesEverything(*contents, "contents");
    // The contents window is walked once here in its nkPage kind; the look test renders both
    // nkPage and nkParagraph.
    std::unique_ptr<TForm4> page(makeComponent<TForm4>(TForm4::nkPage));
    expectTabReachesEverything(*page, "page");
    std::unique_ptr<TForm2> exportOptions(makeComponent<TForm2>());
    // Some forms get a preset call before their walk, such as export options, a code page, an undo
    // count, or an emptied Folders list. This gives each form a definite state when it is shown.
    exportOptions->PresetOptions(TxtExportOptions{});
    expectTabReachesEverything(*exportOptions, "export");
    std::unique_ptr<TForm3> importOptions(makeComponent<TForm3>());
    importOptions->PresetCodePage(true);
    expectTabReachesEverything(*importOptions, "import");
    std::unique_ptr<TForm8> undo(makeComponent<TForm8>());
    undo->SetUndoCount(3);
    expectTabReachesEverything(*undo, "undo");
    std::unique_ptr<TForm10> translation(makeComponent<TForm10>());
    expectTabReachesEverything(*translation, "translation");
    std::unique_ptr<TForm11> locate(makeComponent<TForm11>());
    expectTabReachesEverything(*locate, "locate");
    std::unique_ptr<TForm12> conditions(makeComponent<TForm12>());
    expectTabReachesEverything(*conditions, "conditions");
    std::unique_ptr<TForm7> overview(makeComponent<TForm7>());
    expectTabReachesEverything(*overview, "overview");
    std::unique_ptr<TForm5> macros(makeComponent<TForm5>());
    macros->Folders.clear();
    expectTabReachesEverything(*macros, "macros");
    // The recorder is made with slot {2, 3} and an empty list of strings, the same arguments the
    // look test uses.
    std::unique_ptr<TForm6> recorder(makeComponent<TForm6>(FunctionKeySlot{2, 3}, std::vector<std::string>{}));
    expectTabReachesEverything(*recorder, "recorder");
}

TEST(ToolWindowLook, EveryWindowInBothLanguages)
{
    MainSink sink;
    // Language 0 gives renderings with the suffix "-e" and language 1 gives "-g". Every form is
    // made after SetLanguage, so it is built in that round's language.
    for (int language : {0, 1}) {
        SetLanguage(language);
        const QString suffix = language ? "-g" : "-e";
        std::unique_ptr<TForm1> contents(makeComponent<TForm1>());
        // Sample content is put in before the check so that captions and lists show real text.
        // Examples are a contents title, one outline item, a page maximum of 120, an undo count of
        // 1000, and two condition names.
        contents->setWindowTitle(language ? "Inhalt von BRIEF.WS" : "Contents of BRIEF.WS");
        new QTreeWidgetItem(contents->Outline1, QStringList{"1 Einleitung"});
        expectLooksRight(*contents, "contents" + suffix);
        std::unique_ptr<TForm4> page(makeComponent<TForm4>(TForm4::nkPage));
        page->SetMaximum(120);
        expectLooksRight(*page, "page" + suffix);
        std::unique_ptr<TForm4> paragraph(makeComponent<TForm4>(TForm4::nkParagraph));
        expectLooksRight(*paragraph, "paragraph" + suffix);
        std::unique_ptr<TForm2> exportOptions(makeComponent<TForm2>());
        expectLooksRight(*exportOptions, "export" + suffix);
        std::unique_ptr<TForm3> importOptions(makeComponent<TForm3>());
        expectLooksRight(*importOptions, "import" + suffix);
        std::unique_ptr<TForm8> undo(makeComponent<TForm8>());
        undo->SetUndoCount(1000);
        expectLooksRight(*undo, "undo" + suffix);
        std::unique_ptr<TForm11> locate(makeComponent<TForm11>());
        expectLooksRight(*locate, "locate" + suffix);
        std::unique_ptr<TForm10> translation(makeComponent<TForm10>());
        expectLooksRight(*translation, "translation" + suffix);
        std::unique_ptr<TForm12> conditions(makeComponent<TForm12>());
        for (const char *name : {"ENGLISCH", "(KURZ)"})
            new QListWidgetItem(name, conditions->ConditionList());
        expectLooksRight(*conditions, "conditions" + suffix);
        std::unique_ptr<TForm7> overview(makeComponent<TForm7>());
        expectLooksRight(*overview, "overview" + suffix);
        std::unique_ptr<TForm5> macros(makeComponent<TForm5>());
        macros->Folders.clear();
        expectLooksRight(*macros, "macros" + suffix);
        std::unique_ptr<TForm6> recorder(makeComponent<TForm6>(FunctionKeySlot{2, 3}, std::vector<std::string>{}));
        recorder->Edit1->setText("letter head");
        expectLooksRight(*recorder, "recorder" + suffix);
    }
    // The language is set back to 0 after both rounds. The helper only uses EXPECT, so a failing
    // caption cannot skip this reset.
    SetLanguage(0);
}
