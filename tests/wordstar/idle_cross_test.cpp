// The idle cursor cross: the timer work shows it in the painted colours of
// the cursor's cells once the cursor has rested, and the next key, typed
// character or mouse press takes it away.
#include "tests/support/hand_timers.h"
#include "tests/wordstar/dispatch_fixture.h"

#include "frame/colors.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

namespace {

constexpr int kCrossBackground = 13;

struct CrossTakerCase {
    const char *name;
    void (*take)(DispatchEditor &);
};

void PrintTo(const CrossTakerCase &c, std::ostream *out) { *out << c.name; }

class IdleCross : public DispatchTest, public ::testing::WithParamInterface<CrossTakerCase> {
protected:
    // The backgrounds of columns 1..8 of a line as the painter gets them.
    std::vector<int> Backgrounds(int32_t LineNo)
    {
        TColorArray colours{};
        TAttributeArray attrs{};
        e->GetLineColors(e->LineByNumber(LineNo), colours, 60, 1, attrs);
        std::vector<int> out;
        for (int col = 1; col <= 8; ++col)
            out.push_back(colours[std::size_t(col)].Background);
        return out;
    }
    static std::vector<int> CrossAt(std::vector<int> Plain, std::vector<int> Cols)
    {
        for (int col : Cols)
            Plain[std::size_t(col - 1)] = kCrossBackground;
        return Plain;
    }
};

TEST_P(IdleCross, ShowsAfterTheRestAndGoesWithTheNextInput)
{
    Open("rest.txt", "first line\r\nsecond line\r\nthird line\r\n");
    const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
    p.SetIdleCross(true);
    p.SetIdleCrossSeconds(1);
    e->GotoPosition(TEditorPos{2, 4});
    const std::vector<int> plain1 = Backgrounds(1), plain2 = Backgrounds(2), plain3 = Backgrounds(3);

    e->restTicks = 4;
    e->WordstarTimerWork(2);
    EXPECT_EQ(Backgrounds(2), plain2); // not yet: more than 4 ticks of rest
    e->restTicks = 5;
    e->WordstarTimerWork(3);
    EXPECT_EQ(Backgrounds(1), CrossAt(plain1, {4}));
    EXPECT_EQ(Backgrounds(2), CrossAt(plain2, {2, 3, 4, 5, 6}));
    EXPECT_EQ(Backgrounds(3), CrossAt(plain3, {4}));

    GetParam().take(*e);
    e->restTicks = 0;
    e->WordstarTimerWork(4);
    EXPECT_EQ(Backgrounds(1), plain1);
    EXPECT_EQ(Backgrounds(2), plain2);
    EXPECT_EQ(Backgrounds(3), plain3);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, IdleCross,
    ::testing::Values(CrossTakerCase{"Key", [](DispatchEditor &d) { d.Key(TCommandCode(8)); /* ^H, cursor left */ }},
                      CrossTakerCase{"TypedCharacter", [](DispatchEditor &d) { d.Type("x"); }},
                      CrossTakerCase{"MousePress",
                                     [](DispatchEditor &d) {
                                         QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                                         QCoreApplication::sendEvent(&d, &press);
                                     }}),
    [](const auto &info) { return std::string(info.param.name); });

// The Ctrl key held alone for a second (four ticks, driven by hand) shows
// the cross; what happens in between decides whether it comes.
struct CtrlStep {
    enum Kind { Tick, CtrlDown, CtrlRepeat, CtrlUp, OtherKey, MousePress } kind;
};

struct CtrlAloneCase {
    const char *name;
    bool idleCross;              // the profile's idle cross
    std::vector<CtrlStep> steps; // after the Ctrl key went down
    bool cross;                  // the cross shows afterwards
};

void PrintTo(const CtrlAloneCase &c, std::ostream *out) { *out << c.name; }

class CtrlAloneCross : public DispatchTest, public ::testing::WithParamInterface<CtrlAloneCase> {
protected:
    void Show()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(14);
        e->TEditor::ApplyFont(font);
        e->resize(300, 120);
        e->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(e.get()));
        // The ticks are the test's own: the real timer adds none.
        StopRealTimers(e.get());
    }
    void Send(QEvent::Type Type, Qt::Key Key, Qt::KeyboardModifiers Modifiers, bool AutoRepeat = false)
    {
        QKeyEvent event(Type, Key, Modifiers, QString(), AutoRepeat);
        QCoreApplication::sendEvent(e.get(), &event);
    }
    void Run(CtrlStep Step)
    {
        switch (Step.kind) {
        case CtrlStep::Tick:
            e->WordstarTimerWork(++tick);
            break;
        // X11 gives the press without the Ctrl modifier, the release with it.
        case CtrlStep::CtrlDown: Send(QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier); break;
        case CtrlStep::CtrlRepeat: Send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, true); break;
        case CtrlStep::CtrlUp: Send(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier); break;
        case CtrlStep::OtherKey: Send(QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier); break;
        case CtrlStep::MousePress: {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::ControlModifier);
            QCoreApplication::sendEvent(e.get(), &press);
            break;
        }
        }
    }
    // Pixels of the cross's colour in the picture of the window.
    int CrossPixels()
    {
        QApplication::processEvents();
        const QImage shot = e->grab().toImage();
        const QColor cross = e->GetPaletteColor(13);
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += shot.pixelColor(x, y) == cross;
        return count;
    }
    int32_t tick = 1; // the first tick, with the start-up work, has passed
};

TEST_P(CtrlAloneCross, ShowsAfterFourTicksHeldAlone)
{
    const CtrlAloneCase &c = GetParam();
    Open("rest.txt", "first line\r\nsecond line\r\nthird line\r\n");
    Show();
    if (HasFatalFailure())
        return;
    // After the first show, which reads the settings.
    const TFileTypeProfile p = SettingsBook.Profile(e->ProfileIndex());
    p.SetIdleCross(c.idleCross);
    p.SetIdleCrossSeconds(60); // the rest alone brings no cross here
    e->GotoPosition(TEditorPos{2, 4});
    const std::vector<std::string> lines = e->Lines();
    ASSERT_EQ(CrossPixels(), 0);
    Run({CtrlStep::CtrlDown});
    int ticks = 0;
    for (const CtrlStep &step : c.steps) {
        Run(step);
        if (step.kind == CtrlStep::Tick && ++ticks < 4) {
            EXPECT_EQ(CrossPixels(), 0) << "not before the fourth tick, tick " << ticks;
        }
    }
    if (c.cross) {
        EXPECT_GT(CrossPixels(), 0);
    } else {
        EXPECT_EQ(CrossPixels(), 0);
    }
    // Nothing of the document changed on the way.
    EXPECT_EQ(e->Lines(), lines);
    EXPECT_FALSE(e->Modified());
}

constexpr CtrlStep kTick{CtrlStep::Tick};

INSTANTIATE_TEST_SUITE_P(
    Holds, CtrlAloneCross,
    ::testing::Values(
        CtrlAloneCase{"HeldForFourTicks", true, {kTick, kTick, kTick, kTick}, true},
        CtrlAloneCase{"HeldWhileItsKeyRepeats",
                      true,
                      {kTick, {CtrlStep::CtrlRepeat}, kTick, {CtrlStep::CtrlRepeat}, kTick, kTick},
                      true},
        CtrlAloneCase{"LetGoAfterTheCrossCame", true, {kTick, kTick, kTick, kTick, {CtrlStep::CtrlUp}, kTick}, true},
        CtrlAloneCase{"ThreeTicksAreNotEnough", true, {kTick, kTick, kTick}, false},
        CtrlAloneCase{"LetGoBeforeTheFourthTick", true, {kTick, kTick, {CtrlStep::CtrlUp}, kTick, kTick}, false},
        CtrlAloneCase{"AnotherKeyBeforeTheFourthTick", true, {kTick, kTick, {CtrlStep::OtherKey}, kTick, kTick},
                      false},
        CtrlAloneCase{"AClickBeforeTheFourthTick",
                      true,
                      {kTick, {CtrlStep::MousePress}, kTick, kTick, kTick},
                      false},
        CtrlAloneCase{"IdleCrossOff", false, {kTick, kTick, kTick, kTick}, false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
