// The TXT export and import dialogs: what OK stores, what Cancel and the
// close box leave, and the controls that keep what the user left.
#include "dialogs/export_options_dialog.h"
#include "dialogs/import_options_dialog.h"
#include "frame/radio_group.h"
#include "tests/support/scripted_modal.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Values the scripted answer puts into the export dialog: codePage and snow are item indexes of
// the two radio groups, and the flags are check box states. Brace lists fill them in declaration
// order, so ownTxt is the second value.
struct Controls {
    int codePage = 0;
    bool ownTxt = false;
    bool dots = false;
    bool comments = false;
    int snow = 0;
};

// Builds one scripted answer for the modal seam. It casts the shown dialog to the export form,
// sets all five controls, clicks the button with the given object name and returns the dialog's
// result as the modal code; the controls are captured by value, so the answer can run after this
// call returns.
std::function<int(QDialog &)> fillAndPress(Controls c, const char *button)
{
    return [c, button](QDialog &dialog) {
        auto &form = static_cast<TForm2 &>(dialog);
        form.RadioGroup1->SetItemIndex(c.codePage);
        form.CheckBox1->setChecked(c.dots);
        form.CheckBox2->setChecked(c.comments);
        form.RadioGroup2->SetItemIndex(c.snow);
        form.CheckBox3->setChecked(c.ownTxt);
        form.findChild<QPushButton *>(button)->click();
        return dialog.result();
    };
}

// As the export command runs it: preset, through the modal seam, taken.
bool ask(TForm2 &form, TxtExportOptions &options)
{
    // TakeOptions' result says whether the dialog was accepted; on any other close the options
    // must still equal what PresetOptions was given.
    form.PresetOptions(options);
    modalDriver().showDialog(form);
    return form.TakeOptions(options);
}

bool ask(TForm3 &form, bool &ansi)
{
    form.PresetCodePage(ansi);
    modalDriver().showDialog(form);
    return form.TakeCodePage(ansi);
}

// Compares the seven stored fields one by one, so a test can tell that a dismissal left the preset
// as it was.
bool same(const TxtExportOptions &a, const TxtExportOptions &b)
{
    return a.ExportAnsi == b.ExportAnsi && a.ExportDotCommands == b.ExportDotCommands
           && a.ExportComments == b.ExportComments && a.SnowToSpace == b.SnowToSpace && a.SnowToTab == b.SnowToTab
           && a.SnowToTilde == b.SnowToTilde && a.ExportOwnTxt == b.ExportOwnTxt;
}

} // namespace

TEST(ExportOptions, OkStoresWhatTheControlsShow)
{
    struct Case {
        const char *name;
        Controls controls;
        TxtExportOptions stored;
    };
    // The first case leaves dots and comments unchecked yet stores them set, because the own-TXT
    // box overrides them; the third shows that code page item 1 stores ExportAnsi as false.
    const std::vector<Case> cases = {
        {"Tarn&Vale overrides the others", {1, true, false, false, 2}, {false, true, true, false, true, false, true}},
        {"snow to tab", {0, false, true, false, 2}, {true, true, false, false, false, true, false}},
        {"snow to space, DOS code page", {1, false, false, true, 1}, {false, false, true, true, false, false, false}},
    };
    for (const Case &c : cases) {
        ScriptedModalDriver modal;
        std::unique_ptr<TForm2> form(makeComponent<TForm2>());
        TxtExportOptions options;
        // Button2 is the button that makes ask return true.
        modal.dialogAnswers.push_back(fillAndPress(c.controls, "Button2"));
        EXPECT_TRUE(ask(*form, options)) << c.name;
        EXPECT_TRUE(same(options, c.stored)) << c.name;
    }
}

TEST(ExportOptions, TarnValeDisablesTheControlsItOverrides)
{
    std::unique_ptr<TForm2> form(makeComponent<TForm2>());
    form->CheckBox3->setChecked(true);
    EXPECT_FALSE(form->CheckBox1->isEnabled());
    EXPECT_FALSE(form->CheckBox2->isEnabled());
    EXPECT_FALSE(form->RadioGroup2->isEnabled());
    form->CheckBox3->setChecked(false);
    EXPECT_TRUE(form->RadioGroup2->isEnabled());
}

TEST(ExportOptions, CancelAndTheCloseBoxStoreNothingAndASecondShowingKeepsTheControls)
{
    ScriptedModalDriver modal;
    std::unique_ptr<TForm2> form(makeComponent<TForm2>());
    TxtExportOptions options;
    // This accepted showing leaves code page item 1 and snow item 1 in the controls, which every
    // later showing must still display.
    modal.dialogAnswers.push_back(fillAndPress({1, false, false, true, 1}, "Button2"));
    ASSERT_TRUE(ask(*form, options));

    // The export command presets the options before every showing.
    const TxtExportOptions preset;
    for (const char *way : {"Cancel", "close box", "Esc"}) {
        // Reset before each way, so any value TakeOptions wrote would show as a difference from
        // the preset.
        options = preset;
        modal.dialogAnswers.push_back([way](QDialog &dialog) {
            auto &f = static_cast<TForm2 &>(dialog);
            EXPECT_EQ(f.RadioGroup1->ItemIndex(), 1) << way << ": the controls as the user left them";
            EXPECT_EQ(f.RadioGroup2->ItemIndex(), 1) << way;
            f.CheckBox1->setChecked(true);
            // Button1 is the Cancel button, Escape is sent to a radio button inside the dialog,
            // and reject() stands for the close box.
            if (std::string(way) == "Cancel")
                f.Button1->click();
            else if (std::string(way) == "Esc")
                QTest::keyClick(f.RadioGroup1->Button(1), Qt::Key_Escape);
            else
                static_cast<QDialog &>(f).reject();
            return dialog.result();
        });
        EXPECT_FALSE(ask(*form, options)) << way;
        EXPECT_TRUE(same(options, preset)) << way;
    }
    // This answer only clicks OK, so the stored values come from the controls the first showing
    // left: code page item 1 gives ExportAnsi false and snow item 1 gives SnowToSpace.
    modal.dialogAnswers.push_back([](QDialog &dialog) {
        static_cast<TForm2 &>(dialog).Button2->click();
        return dialog.result();
    });
    ASSERT_TRUE(ask(*form, options));
    EXPECT_FALSE(options.ExportAnsi) << "OK stores what the controls show, not the preset";
    EXPECT_TRUE(options.SnowToSpace);
}

TEST(ImportOptions, OkGivesTheCodePageCancelNothing)
{
    ScriptedModalDriver modal;
    std::unique_ptr<TForm3> form(makeComponent<TForm3>());
    bool ansi = false;
    modal.dialogAnswers.push_back([](QDialog &dialog) {
        auto &f = static_cast<TForm3 &>(dialog);
        // With ansi false the first showing selects item 1; choosing item 0 and OK then gives ansi
        // true, so item 0 is the ANSI page.
        EXPECT_EQ(f.RadioGroup1->ItemIndex(), 1) << "first showing: from the option";
        f.RadioGroup1->SetItemIndex(0);
        f.Button2->click();
        return dialog.result();
    });
    EXPECT_TRUE(ask(*form, ansi));
    EXPECT_TRUE(ansi);
    modal.dialogAnswers.push_back([](QDialog &dialog) {
        auto &f = static_cast<TForm3 &>(dialog);
        f.RadioGroup1->SetItemIndex(1);
        f.Button1->click();
        return dialog.result();
    });
    // Cancel after choosing item 1 must leave ansi as the previous OK stored it.
    EXPECT_FALSE(ask(*form, ansi));
    EXPECT_TRUE(ansi);
    // The driver records each showing's title: two showings, both of the import dialog.
    EXPECT_EQ(modal.dialogs, (std::vector<QString>{"Import TXT", "Import TXT"}));
}
