/*
 * The recorder window for one function-key slot. Macroload reads the key's file from Folders into
 * Keys and the title field. Record posts a record command and lights the LED; Stop sends the stop,
 * dims the LED and copies MacroList into Keys; Play copies Keys into MacroList and posts play. OK
 * stops a running recording and settles the title. It then saves, hands over slot and title
 * through MacroTitle, MacroKeyNumber, MacroModifier and ecMacroSaved, and closes. Recording is the
 * state these steps share; ClosingSteps stops a recording that is still running and schedules the
 * window's deletion.
 */
#include "dialogs/macro_recorder.h"

#include "frame/codepages_qt.h"
#include "frame/helpers.h"
#include "frame/language_texts.h"
#include "frame/led_shape.h"
#include "frame/message_box.h"
#include "wordstar/macro_files.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Placeholder title, one per language, used when there are keystrokes but the field is empty.
const char *const kWithoutTitleDe = "ohne Titel";
const char *const kWithoutTitleEn = "without title";

} // namespace

// Slot and Folders are const, fixed for the recorder's lifetime.
TForm6::TForm6(FunctionKeySlot Slot, std::vector<std::string> Folders, QWidget *owner)
    : TToolForm(owner), Slot(Slot), Folders(std::move(Folders))
{
}

void TForm6::Init()
{
    TToolForm::Init();
    setObjectName("Form6");
    Label1 = Named(new QLabel(this), "Label1");
    Edit1 = Named(new QLineEdit(this), "Edit1");
    Edit1->setMaxLength(255);
    Label1->setBuddy(Edit1);
    Led1 = Named(new LedShape(this), "Led1");
    Led1->setFixedSize(18, 18);
    Led1->setBrushColor(0x0000FF);
    ShapeLedOff(*Led1, ledColor_);
    // The captions are the same in both languages.
    Button1 = Button("Button1");
    Button1->setText(QStringLiteral("&Record"));
    Button2 = Button("Button2");
    Button2->setText(QStringLiteral("&Play"));
    Button3 = Button("Button3");
    Button3->setText(QStringLiteral("S&top"));
    Button4 = Button("Button4");
    Button4->setText(QStringLiteral("Cancel"));
    Button5 = Button("Button5");
    Button5->setText(QStringLiteral("&Save"));
    Button6 = Button("Button6");
    Button6->setText(QStringLiteral("OK"));
    Button6->setDefault(true);
    Button7 = HelpButton("Button7", 40, "P_MACRO");

    auto *recordRow = new QHBoxLayout;
    recordRow->addWidget(Button1);
    recordRow->addWidget(Button2);
    recordRow->addWidget(Button3);
    recordRow->addWidget(Led1);
    auto *closeRow = new QHBoxLayout;
    closeRow->addWidget(Button5);
    closeRow->addWidget(Button6);
    closeRow->addWidget(Button4);
    closeRow->addWidget(Button7);
    auto *column = new QVBoxLayout(this);
    column->addWidget(Label1);
    column->addWidget(Edit1);
    column->addLayout(recordRow);
    column->addLayout(closeRow);
    setTabOrder(Edit1, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button5);
    setTabOrder(Button5, Button6);
    setTabOrder(Button6, Button4);
    setTabOrder(Button4, Button7);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1OnClick);
    connect(Button2, &QPushButton::clicked, this, &TForm6::Button2OnClick);
    connect(Button3, &QPushButton::clicked, this, &TForm6::Button3OnClick);
    // Cancel only closes: nothing is saved, and a running recording is stopped in ClosingSteps.
    connect(Button4, &QPushButton::clicked, this, &TForm6::close);
    connect(Button5, &QPushButton::clicked, this, &TForm6::Macrosave);
    connect(Button6, &QPushButton::clicked, this, &TForm6::Button6OnClick);
}

QString TForm6::KeyText() const
{
    // Built from Language on every call, so the caption follows a change of language.
    return QString::fromStdString(FunctionKeyPrefix(Slot.modifier, Language) + std::to_string(Slot.number));
}

void TForm6::ApplyLanguage()
{
    setWindowTitle(KeyText());
    Label1->setText(Lang("~Name der Funktion", "~Name of the function"));
}

QWidget *TForm6::MainField()
{
    return Edit1;
}

std::string TForm6::TitleText() const
{
    return fromQString(Edit1->text(), false);
}

void TForm6::Macroload()
{
    // Cleared first, so a missing or unreadable file leaves an empty macro.
    Keys.clear();
    std::string title;
    const std::string path = FindMacroFile(Folders, Slot, Language);
    if (!path.empty()) {
        std::string refused;
        // A failed read reports an error only when it gives a reason text; either way the title
        // and Keys stay empty.
        if (std::optional<MacroFile> file = ReadMacroFile(path, &refused)) {
            title = file->title;
            Keys = std::move(file->keys);
        } else if (!refused.empty()) {
            MessageBox(refused, mtError, mbOKOnly);
        }
    }
    // Set also without a file, so that the list's "  -" never becomes a title.
    Edit1->setText(toQString(title, false));
    // Only a file with keystrokes but no title gets the placeholder; a file with no keystrokes
    // keeps an empty field.
    if (Edit1->text().isEmpty() && !Keys.empty())
        Edit1->setText(Lang(kWithoutTitleDe, kWithoutTitleEn));
}

bool TForm6::Macrosave()
{
    // With no keystrokes nothing is written, and this counts as success; an existing file is
    // neither rewritten nor removed.
    if (Keys.empty())
        return true;
    if (SaveMacroFile(Folders, Slot, Language, TitleText(), Keys))
        return true;
    // The message names the first folder, the one written to, or nothing when the list is empty;
    // decodeName turns its bytes into a QString by the local file-name encoding.
    const std::string folder = Folders.empty() ? std::string() : Folders.front();
    MessageBox(LangShort("Fehler beim Schreiben in ", "Error writing into ") +
                   fromQString(QFile::decodeName(QByteArray::fromStdString(folder)), false),
               mtError, mbOKOnly);
    return false;
}

void TForm6::MacroDelete()
{
    // With Keys empty, a later Macrosave writes nothing, so the deleted file is not written back.
    Keys.clear();
    DeleteMacroFile(Folders, Slot, Language);
}

void TForm6::Button1OnClick()
{
    // A second Record during a recording is ignored.
    if (Recording)
        return;
    Recording = true;
    ShapeLedRed(*Led1);
    // Posted, so the recording begins when the editor handles the command.
    PostCommand(ecMacro, ecMacroRecord);
}

void TForm6::Button2OnClick()
{
    // Play is refused while recording; MacroList is rebuilt from Keys key by key.
    if (Recording)
        return;
    MacroList.clear();
    for (const int32_t key : Keys)
        MacroList.add(key);
    PostCommand(ecMacro, ecMacroPlay);
}

void TForm6::Button3OnClick()
{
    if (!Recording)
        return;
    // Sent, not posted, so the editor has stopped before MacroList is copied into Keys.
    SendCommand(ecMacro, ecMacroStop);
    Recording = false;
    ShapeLedDim(*Led1, ledColor_);
    Keys = MacroList.items();
}

void TForm6::Button6OnClick()
{
    // OK takes a recording still running, as Stop would.
    Button3OnClick();
    // The text is taken after the stop above, so Keys already holds a recording that was still
    // running.
    std::string title = TitleText();
    // An empty title with keystrokes asks the user: Yes deletes the file and the keys, No puts the
    // placeholder in the field. An empty title without keystrokes gets the placeholder only for
    // the title handed over.
    if (title.empty() && !Keys.empty()) {
        const int answer = MessageBox(LangShort("Sie haben keinen Namen der Funktion eingegeben. Funktion l\xF6schen?",
                                                "You have not entered a name for the function. Delete function?"),
                                      mtInformation, mbYesNo);
        if (answer == mrYes) {
            MacroDelete();
        } else {
            title = LangShort(kWithoutTitleDe, kWithoutTitleEn);
            Edit1->setText(toQString(title, false));
        }
    } else if (title.empty()) {
        title = LangShort(kWithoutTitleDe, kWithoutTitleEn);
    }
    // A failed save leaves the recorder open with its keystrokes.
    if (!Macrosave())
        return;
    // Set only after a successful save; ecMacroSaved is sent while the window is still open.
    MacroTitle = title;
    MacroKeyNumber = uint8_t(Slot.number);
    MacroModifier = uint8_t(Slot.modifier);
    SendCommand(ecMacroSaved);
    close();
}

void TForm6::ClosingSteps()
{
    // The same stop steps as Stop, but Keys is not refreshed from MacroList, so a recording not
    // taken by Stop or OK is dropped with the window.
    if (Recording) {
        SendCommand(ecMacro, ecMacroStop);
        Recording = false;
        ShapeLedDim(*Led1, ledColor_);
    }
    // The window is freed later from the event loop, not during its own close.
    deleteLater();
}
