// The start-up command line as the main window's editor follows it, the close
// rules of documents and windows, and the layer's share of the timer tick.
#include "tests/wordstar/wordstar_fixture.h"

#include "tests/support/case_names.h"
#include "tests/support/hand_timers.h"
#include "tests/support/key_script.h"
#include "frame/files.h"
#include "frame/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

struct StartupCase {
    std::string name;
    QStringList arguments;
    bool startEmpty;
    std::vector<std::string> calls;
};

// A case prints as its name, never as the bytes of its fields.
void PrintTo(const StartupCase &c, std::ostream *out) { *out << c.name; }

class StartupTable : public WordstarTest, public ::testing::WithParamInterface<StartupCase> {};

} // namespace

TEST_P(StartupTable, FollowsTheArguments)
{
    const StartupCase &c = GetParam();
    MarkEnglish();
    auto *form = new tEditorForm;
    setApplicationMainForm(form);
    auto *e = MakeEditor(form);
    e->LoadSettings();
    SettingsBook.Profile(SettingsBook.OpenDialogProfile()).SetStartEmpty(c.startEmpty);
    e->StartupArguments = c.arguments;
    e->ProcessStartupCommandLine();
    EXPECT_EQ(e->calls, c.calls);
    EXPECT_TRUE(e->ForcedExtension.empty()); // for the start-up document only
    setApplicationMainForm(nullptr);
    delete form;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupTable,
    ::testing::Values(
        StartupCase{"ParagraphJump", {"/PAR:12", "a.ws"}, false, {"open:a.ws:2", "post:1:12", "menus"}},
        StartupCase{"ParagraphWinsOverPage", {"/PAR:3", "/PAGE:4", "a.ws"}, false, {"open:a.ws:2", "post:1:3", "menus"}},
        StartupCase{"PageJump", {"/page:4", "a.ws"}, false, {"open:a.ws:2", "post:6:4", "menus"}},
        StartupCase{"PageNotANumber", {"/PAGE:x", "a.ws"}, false, {"open:a.ws:2", "menus"}},
        StartupCase{"NumberOutOfRange", {"/PAR:99999999999", "a.ws"}, false, {"open:a.ws:2", "menus"}},
        StartupCase{"OnlyTheFirstName", {"a.ws", "b.ws"}, false, {"open:a.ws:2", "menus"}},
        StartupCase{"ForcedExtension", {"/.ws", "readme"}, false, {"open:readme:2", "menus"}},
        StartupCase{"SystemSwitchSkipped", {"-psn_0_123", "a.ws"}, false, {"open:a.ws:2", "menus"}},
        StartupCase{"WinIsNoFileName", {"/WIN", "a.txt"}, false, {"open:a.txt:1", "menus"}},
        StartupCase{"NameKeepsItsCase", {"A.Ws"}, false, {"open:A.Ws:2", "menus"}},
        StartupCase{"ParInsideANameIsAName", {"x/PAR:5"}, false, {"open:x/PAR:5:1", "menus"}},
        StartupCase{"QuotesRemoved", {"\"my file.ws\""}, false, {"open:my file.ws:2", "menus"}},
        StartupCase{"NoNameStartEmpty", {}, true, {"new", "menus"}},
        StartupCase{"NoNameOpenDialog", {}, false, {"dialog", "menus"}},
        StartupCase{"LoneBatchSwitchIsNoName", {"/HTML"}, false, {"dialog", "menus"}}),
    CaseName());

// A file named on the start-up line is read as soon as the window is on the
// screen (its first paint), with its menu bar already there; the first tick
// does not read it again. A line that names no file waits for the tick, as
// before.
TEST_F(WordstarTest, StartupFileOpensOnceTheWindowIsUpWithoutWaitingForATick)
{
    MarkEnglish();
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a file named" : "no file named");
        auto *form = new tEditorForm;
        setApplicationMainForm(form);
        auto *e = MakeEditor(form);
        e->StartupArguments = named ? QStringList{"/PAR:3", "a.ws"} : QStringList{};
        form->show();
        StopRealTimers(form);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(e->calls, named ? std::vector<std::string>{"menus"} : std::vector<std::string>{});
        (void)QTest::qWaitForWindowExposed(form);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(e->TickCount, 0);
        const std::vector<std::string> opened{"menus", "open:a.ws:2", "post:1:3", "menus"};
        EXPECT_EQ(e->calls, named ? opened : std::vector<std::string>{});
        e->TimerTick();
        e->TimerTick();
        const std::vector<std::string> onTick{"dialog", "menus"};
        EXPECT_EQ(e->calls, named ? opened : onTick);
        setApplicationMainForm(nullptr);
        delete form;
    }
}

// Watches the paint that a start-up load makes in its middle.
class FirstScreenEditor : public TestWordstarEditor {
public:
    using TestWordstarEditor::TestWordstarEditor;
    int shows = 0;
    int32_t linesAtShow = 0;
    std::vector<std::string> painted; // the lines of the rows painted then

    void ShowLoadedStart() override
    {
        ++shows;
        linesAtShow = LineCount();
        during = true;
        TestWordstarEditor::ShowLoadedStart();
        during = false;
    }
    void PaintLine(int32_t Row) override
    {
        if (during) {
            const PLine line = LineAtRow(Row);
            painted.push_back(line ? std::string(LineText(line)) : std::string("(no line)"));
        }
        TestWordstarEditor::PaintLine(Row);
    }

private:
    bool during = false;
};

// A window that comes up on a start-up file of numbered lines.
class StartupWindowTest : public WordstarTest {
protected:
    tEditorForm *form = nullptr;

    void TearDown() override
    {
        CloseWindow();
        WordstarTest::TearDown();
    }
    // Writes the file, at least Bytes long, and answers its lines.
    std::vector<std::string> WriteStartupFile(size_t Bytes)
    {
        std::vector<std::string> lines;
        std::string text;
        for (int n = 1; text.size() < Bytes; ++n) {
            lines.push_back("line " + std::to_string(n) + " of the start-up file, " + std::string(size_t(n % 16), '.'));
            text += lines.back() + "\r\n";
        }
        WriteFile(StartupPath(), text);
        return lines;
    }
    std::string StartupPath() const { return dir.filePath("start.txt").toStdString(); }
    // The main window with the file last on its start-up line, shown and
    // exposed (its first paint has posted the start-up line), real timers
    // stopped.
    template <class Editor>
    Editor *ShowWindow(QStringList Switches = {})
    {
        MarkEnglish();
        form = new tEditorForm;
        setApplicationMainForm(form);
        auto *e = MakeEditor<Editor>(form);
        e->spyStartup = false;
        e->StartupArguments = Switches;
        e->StartupArguments.append(QString::fromStdString(StartupPath()));
        form->resize(800, 480);
        form->show();
        StopRealTimers(form);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return e;
    }
    void CloseWindow()
    {
        if (!form)
            return;
        setApplicationMainForm(nullptr);
        delete form;
        form = nullptr;
    }
};

// A start-up file longer than one piece of a load shows its first screen
// while the rest is read: the rows painted then are the file's first lines,
// and the document at the end is the file, unchanged and with nothing to
// undo, as if nothing had been painted. A file of one piece is simply read.
TEST_F(StartupWindowTest, ALargeStartupFileShowsItsFirstScreenWhileTheRestIsRead)
{
    for (const size_t size : {size_t(1000), 3 * TEditor::LoadPieceBytes}) {
        SCOPED_TRACE(size);
        const std::vector<std::string> lines = WriteStartupFile(size);
        auto *e = ShowWindow<FirstScreenEditor>();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(e->StartupProcessed);

        ASSERT_EQ(e->LineCount(), int32_t(lines.size()) + 1);
        for (size_t n = 0; n < lines.size(); ++n)
            ASSERT_EQ(e->GetLineTextByNumber(int32_t(n) + 1), lines[n]) << "line " << n + 1;
        EXPECT_FALSE(e->Modified());
        EXPECT_EQ(e->UndoCount(), 0);
        EXPECT_EQ(e->CursorPos().Line, 1);
        if (size <= TEditor::LoadPieceBytes) {
            EXPECT_EQ(e->shows, 0);
        } else {
            EXPECT_EQ(e->shows, 1);
            EXPECT_GT(e->linesAtShow, e->Rows());
            EXPECT_LT(e->linesAtShow, e->LineCount());
            // The window's rows, as a paint of the whole window takes them.
            ASSERT_GT(e->painted.size(), size_t(10));
            ASSERT_LE(int32_t(e->painted.size()), e->Rows());
            for (size_t row = 0; row < e->painted.size(); ++row)
                EXPECT_EQ(e->painted[row], lines[row]) << "row " << row + 1;
        }
        EXPECT_FALSE(e->ShowStartWhileLoading);
        CloseWindow();
    }
}

namespace {

// What the user does while the window comes up, after its first paint and
// before the start-up file is read.
struct EarlyInputCase {
    std::string name;
    QStringList switches; // before the file's name on the start-up line
    std::function<void(TEditor *)> act;
    int32_t typedInto;    // the line that starts with the typed text (0: none)
    int32_t cursorLine;   // 0: any line but the first
    bool modified;
};

// Takes the jump of the start-up line too.
class JumpingEditor : public FirstScreenEditor {
public:
    using FirstScreenEditor::FirstScreenEditor;
    void StartupPost(int Code, int Value) override
    {
        FirstScreenEditor::StartupPost(Code, Value);
        TWordstarEditor::StartupPost(Code, Value);
    }
};

void PrintTo(const EarlyInputCase &c, std::ostream *out) { *out << c.name; }

class EarlyInputTable : public StartupWindowTest, public ::testing::WithParamInterface<EarlyInputCase> {};

} // namespace

// Keys and clicks that come between the window's first paint and the reading
// of its start-up file act on that file's text, as typed after it: the file
// is not read into what they did to the empty document.
TEST_P(EarlyInputTable, ActsOnTheStartupFile)
{
    const EarlyInputCase &c = GetParam();
    const std::vector<std::string> lines = WriteStartupFile(2 * TEditor::LoadPieceBytes);
    auto *e = ShowWindow<JumpingEditor>(c.switches);
    ASSERT_FALSE(e->StartupProcessed); // posted by the first paint, not yet read
    c.act(e);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(e->StartupProcessed);

    ASSERT_EQ(e->LineCount(), int32_t(lines.size()) + 1);
    for (size_t n = 0; n < lines.size(); ++n) {
        const int32_t no = int32_t(n) + 1;
        ASSERT_EQ(e->GetLineTextByNumber(no), (no == c.typedInto ? "ab" : "") + lines[n]) << "line " << no;
    }
    if (c.cursorLine > 0)
        EXPECT_EQ(e->CursorPos().Line, c.cursorLine);
    else
        EXPECT_GT(e->CursorPos().Line, 1);
    EXPECT_EQ(e->Modified(), c.modified);
    if (c.modified) {
        EXPECT_GT(e->UndoCount(), 0); // what was typed can be taken back
    }
    EXPECT_EQ(e->shows, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EarlyInputTable,
    ::testing::Values(
        EarlyInputCase{"TypedKeys", {}, [](TEditor *e) { QTest::keyClicks(e, "ab"); }, 1, 1, true},
        // The jump comes first, as it would have before any key.
        EarlyInputCase{"TypedKeysAfterTheJump", {"/PAR:5"}, [](TEditor *e) { QTest::keyClicks(e, "ab"); }, 5, 5, true},
        EarlyInputCase{"ClickInTheText", {},
                       [](TEditor *e) {
                           QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier,
                                             QPoint(e->WindowColumnX(12) + 2, e->RowTop(3) + 2));
                       },
                       0, 0, false}),
    CaseName());

namespace {

// Message boxes as a user meets them: the real box comes up and waits in its
// own event loop; while it waits, the editor's timer ticks (by hand, the real
// one stopped) and then a key answers it: Escape (No) a question, Return
// (OK) a notice. Everything else the scripted driver answers.
class KeyAnsweredBoxes : public ModalDriver {
public:
    std::function<void()> whileWaiting;
    std::vector<QString> shown;

    explicit KeyAnsweredBoxes(ModalDriver &scripted)
        : scripted_(scripted)
    {
        previous_ = setModalDriver(nullptr);
        real_ = &modalDriver();
        setModalDriver(this);
    }
    ~KeyAnsweredBoxes() override { setModalDriver(previous_); }

    int messageBox(const MessageRequest &r) override
    {
        shown.push_back(r.text);
        const int key = r.buttons == mbOKOnly ? Qt::Key_Return : Qt::Key_Escape;
        QMetaObject::invokeMethod(
            qApp,
            [this, key] {
                if (whileWaiting)
                    whileWaiting();
                QWidget *box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            },
            Qt::QueuedConnection);
        return real_->messageBox(r);
    }
    FileDialogAnswer fileDialog(const FileDialogRequest &r) override { return scripted_.fileDialog(r); }
    std::optional<QFont> fontDialog(const QFont &f, const QString &t) override { return scripted_.fontDialog(f, t); }
    std::optional<QColor> colorDialog(const QColor &c, const QString &t) override
    {
        return scripted_.colorDialog(c, t);
    }
    bool openUrl(const QString &url) override { return scripted_.openUrl(url); }
    ProcessAnswer startProcess(const ProcessRequest &r) override { return scripted_.startProcess(r); }
    int showDialog(QDialog &d) override { return scripted_.showDialog(d); }

private:
    ModalDriver &scripted_;
    ModalDriver *real_ = nullptr;
    ModalDriver *previous_ = nullptr;
};

} // namespace

// A first start without a marker file and without settings asks for the
// language and then shows the notice of the new settings file, each in a box
// that waits for a key while the timer ticks. The start-up document is read
// only once the settings are complete, with its own type's profile: a
// WordStar file stays one through an edit and ^KS.
TEST_F(StartupWindowTest, AFirstStartAnsweredByKeysOpensItsFileWithItsOwnProfile)
{
    // A umlaut escaped as WordStar writes it, a print control and a comment.
    const std::string file = "Gr\x1B\x81\x1Cn \x02" "bold\x02\r\n.. a comment\r\n";
    const QString name = dir.filePath("first.ws");
    WriteFile(name.toStdString(), file);
    KeyAnsweredBoxes boxes(modal);
    form = new tEditorForm;
    setApplicationMainForm(form);
    auto *e = MakeEditor(form);
    e->spyStartup = false;
    e->StartupArguments = {name};
    int ticksWhileWaiting = 0;
    boxes.whileWaiting = [&] {
        StopRealTimers(form);
        e->TimerTick();
        ++ticksWhileWaiting;
    };
    form->show();
    StopRealTimers(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].contains("German language"));
    EXPECT_TRUE(boxes.shown[1].contains("A new file Morvel.dta"));
    EXPECT_EQ(ticksWhileWaiting, 2);
    ASSERT_TRUE(e->StartupProcessed);

    EXPECT_EQ(Language, 0);
    EXPECT_TRUE(SettingsBook.ShowMenuBar());
    EXPECT_EQ(e->ProfileIndex(), 2);
    // The first run's window of the profile (on a 1600x900 screen).
    EXPECT_EQ(form->size(), QSize(600, 450));
    ASSERT_EQ(e->LineCount(), 3);
    EXPECT_EQ(e->GetLineTextByNumber(1), "Gr\x81n \x02" "bold\x02");
    PlayKeys(*e, "'x' BS ^KS");
    EXPECT_EQ(ReadFile(name.toStdString()), file);
}

TEST_F(WordstarTest, StartupSwitchesAreReadFromTheArguments)
{
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->StartupArguments = {"/win", "a.txt"};
    e->ScanStartupSwitches();
    EXPECT_TRUE(e->AnsiSwitch);
    EXPECT_FALSE(e->OemSwitch);
    e->StartupArguments = {"/IBM"};
    e->ScanStartupSwitches();
    EXPECT_TRUE(e->OemSwitch);
}

TEST_F(WordstarTest, ForcedWsSwitchAndOnlyTheMainWindowReadsTheLine)
{
    MarkEnglish();
    auto *form = new tEditorForm;
    setApplicationMainForm(form);
    auto *e = MakeEditor(form);
    e->LoadSettings();
    e->StartupArguments = {"/.ws", "readme"};
    e->ProcessStartupCommandLine();
    EXPECT_TRUE(e->ForcedWsSwitch);

    auto *otherForm = new tEditorForm;
    auto *other = MakeEditor(otherForm);
    other->StartupArguments = {"a.ws"};
    other->ProcessStartupCommandLine();
    EXPECT_EQ(other->calls, std::vector<std::string>{"menus"});
    setApplicationMainForm(nullptr);
    delete otherForm;
    delete form;
}

TEST_F(WordstarTest, StartupDocumentOpensWithItsProfileAndCascade)
{
    MarkEnglish();
    auto *form = new tEditorForm;
    setApplicationMainForm(form);
    auto *e = MakeEditor(form);
    e->spyStartup = false;
    e->LoadSettings();
    const QString name = dir.filePath("doc.ws");
    WriteFile(name.toStdString(), "Hello\r\n");
    e->StartupArguments = {name};
    e->ProcessStartupCommandLine();
    EXPECT_EQ(e->ProfileIndex(), 2);
    EXPECT_EQ(e->GetLineTextByNumber(1), "Hello");
    EXPECT_EQ(form->pos(), QPoint(500, 225));
    const auto file = SettingsFromBytes(ReadFile(SettingsFile()));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->Profile(2).WindowTop(), 225 + 24);
    setApplicationMainForm(nullptr);
    delete form;
}

// A name that is no UTF-8 (Latin-1 "gr\xFC\xDFe.txt") opens that very file
// and saving writes it, not a file named with replacement characters.
TEST_F(WordstarTest, StartupNameThatIsNoUtf8OpensAndSavesThatFile)
{
    MarkEnglish();
    auto *form = new tEditorForm;
    setApplicationMainForm(form);
    auto *e = MakeEditor(form);
    e->spyStartup = false;
    e->LoadSettings();
    const std::string work = dir.filePath("work").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work)));
    const std::string name = work + "/gr\xFC\xDF" "e.txt";
    WriteFile(name, "x\r\n");
    e->StartupArguments = {FileNameFromBytes(QByteArray::fromStdString(name))};
    e->ProcessStartupCommandLine();
    EXPECT_EQ(FileNameBytes(e->FileName()).toStdString(), name);
    EXPECT_EQ(e->GetLineTextByNumber(1), "x");
    e->ReplaceLineAt(1, "Ax");
    EXPECT_TRUE(e->SaveToFile(e->FileName()));
    std::ifstream in(name, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Ax\r\n");
    // Qt lists and removes only names it can decode: the folder is read and
    // emptied with the system's bytes.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(work))
        names.push_back(entry.path().string());
    EXPECT_EQ(names, std::vector<std::string>{name});
    EXPECT_EQ(SettingsBook.LastDirectory(), work + "/");
    for (const std::string &made : names)
        std::filesystem::remove(made);
    setApplicationMainForm(nullptr);
    delete form;
}

TEST_F(WordstarTest, SaveOnCloseSavesWithoutAQuestion)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    const QString name = dir.filePath("a.txt");
    WriteFile(name.toStdString(), "old\r\n");
    e->ApplyProfile(name, false, true);
    e->LoadFromFile(name);
    SettingsBook.Profile(1).SetSaveOnClose(true);
    e->ReplaceLineAt(1, "new");
    modal.messages.clear();
    EXPECT_TRUE(e->CanCloseDocument());
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(ReadFile(name.toStdString()), "new\r\n");
}

TEST_F(WordstarTest, RecordingRefusesToClose)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    e->ApplyProfile("a.txt", false, true);
    e->MacroRecording = true;
    EXPECT_FALSE(e->CanCloseDocument());
    e->MacroRecording = false;
    EXPECT_TRUE(e->CanCloseDocument());
}

TEST_F(WordstarTest, FurtherViewClosesWithoutAQuestion)
{
    tEditorForm *form = nullptr;
    auto *owner = MakeMainWindowEditor(form);
    owner->ReplaceLineAt(1, "changed");
    TWordstarEditor *view = owner->OpenAdditionalView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(owner->ViewList().size(), 2u);
    EXPECT_EQ(view->ProfileIndex(), 1);
    modal.messages.clear();
    EXPECT_TRUE(view->CanCloseWindow());
    EXPECT_TRUE(modal.messages.empty());
    EXPECT_EQ(owner->ViewList().size(), 1u);
    EXPECT_EQ(owner->GetLineTextByNumber(1), "changed");
    delete view->Form;
    setApplicationMainForm(nullptr);
    delete form;
}

TEST_F(WordstarTest, TimerWorkDrivenByHand)
{
    MarkEnglish();
    std::unique_ptr<TestWordstarEditor> e(MakeEditor());
    e->LoadSettings();
    e->ApplyProfile("a.txt", false, true);
    const TFileTypeProfile p = SettingsBook.Profile(1);
    p.SetIdleCrossSeconds(2);
    p.SetIdleCross(true);

    // The first tick follows the start-up line (and builds the menus).
    e->WordstarTimerWork(1);
    EXPECT_EQ(e->calls, std::vector<std::string>{"menus"});

    // The idle cross after IdleCrossSeconds x 4 ticks of rest.
    e->restTicks = 8;
    e->WordstarTimerWork(2);
    EXPECT_FALSE(e->CursorCrossOn);
    e->restTicks = 9;
    e->WordstarTimerWork(3);
    EXPECT_TRUE(e->CursorCrossOn);
    // Without the focus the cross comes on anyway.
    e->CursorCrossOn = false;
    e->restTicks = 0;
    e->focus = false;
    e->WordstarTimerWork(4);
    EXPECT_TRUE(e->CursorCrossOn);
    e->focus = true;

    // Prefix help once its ticks pass PrefixHelpDelay (8).
    e->calls.clear();
    e->prefixTicks = 8;
    e->WordstarTimerWork(5);
    EXPECT_TRUE(e->calls.empty());
    e->prefixTicks = 9;
    e->WordstarTimerWork(6);
    EXPECT_EQ(e->calls, std::vector<std::string>{"prefix help"});

    // Ctrl alone: the cross on the 4th tick.
    e->CursorCrossOn = false;
    e->CtrlAlone = true;
    for (int tick = 7; tick < 10; ++tick)
        e->WordstarTimerWork(tick);
    EXPECT_FALSE(e->CursorCrossOn);
    e->WordstarTimerWork(10);
    EXPECT_TRUE(e->CursorCrossOn);
    EXPECT_FALSE(e->CtrlAlone);

    // The formatter message exactly once per arming; the countdown stops.
    modal.messages.clear();
    e->FormatterCountdown = 3;
    for (int tick = 11; tick < 20; ++tick)
        e->WordstarTimerWork(tick);
    ASSERT_EQ(modal.messages.size(), 1u);
    EXPECT_TRUE(modal.messages[0].text.contains("Quillery is running"));
    EXPECT_EQ(e->FormatterCountdown, -1);

    // Activation at countdown 1.
    e->calls.clear();
    e->ActivationCountdown = 3;
    e->WordstarTimerWork(20);
    EXPECT_TRUE(e->calls.empty());
    e->WordstarTimerWork(21);
    e->WordstarTimerWork(22);
    EXPECT_EQ(e->calls, std::vector<std::string>{"forward"});
    EXPECT_EQ(e->ActivationCountdown, 0);
}
