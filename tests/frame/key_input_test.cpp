/*
 * Drives ProbeControl with real Qt key, mouse and input-method events and compares the lines it
 * logs. It logs "key N" for a key code, "char N" for a typed character and "released N" for a
 * modifier that was let go. A table of single presses checks how each key and modifier mix becomes
 * a code or a character. The sequence tests check ordering across presses and releases, the effect
 * of a held mouse button, Tab keeping focus, and text committed by an input method.
 */
#include "probe_control.h"
#include "tests/support/case_names.h"

#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct KeyCase {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QStringList expected;
    // Only the held-Ctrl case sets this; every other case leaves it false.
    bool autoRepeat = false; // a repeat of a held key
};
void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class KeyInput : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyInput, RealKeyEventGivesCodeAndCharacter)
{
    const KeyCase &c = GetParam();
    // The probe is shown and focused, then its log is cleared, so only what this one press
    // produces is compared.
    ProbeControl *probe = makeComponent<ProbeControl>();
    probe->show();
    probe->setFocus();
    probe->log.clear();
    // The event goes straight to the probe with exactly the modifiers given, including the
    // X11-style cases that lack the key's own modifier.
    QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text, c.autoRepeat);
    QApplication::sendEvent(probe, &press);
    EXPECT_EQ(probe->log, c.expected) << c.name;
    delete probe;
}

// Both characters lie outside Latin-1. The first exists in code page 1252 and becomes char 128;
// the second has no code there, so its case logs nothing.
const QString euro = QString(QChar(0x20AC));
const QString arrow = QString(QChar(0x2192));

// Modifier bits are added to the base code: Shift adds 1024, Ctrl 512, Alt 2048 and Meta 4096. For
// example, shift A is 1024+65=1089, ctrl shift K is 1024+512+75=1611 and ctrl alt Q is
// 2048+512+81=2641. Plain letters and digits log only a char, space logs both a key and a char,
// and keys with no code log nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyInput,
    ::testing::Values(
        KeyCase{"plain letter", Qt::Key_A, Qt::NoModifier, "a", {"char 97"}},
        KeyCase{"shift letter", Qt::Key_A, Qt::ShiftModifier, "A", {"key 1089", "char 65"}},
        KeyCase{"enter", Qt::Key_Return, Qt::NoModifier, "\r", {"key 13"}},
        KeyCase{"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", {"key 13"}},
        KeyCase{"space", Qt::Key_Space, Qt::NoModifier, " ", {"key 32", "char 32"}},
        KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, "", {"key 112"}},
        KeyCase{"ctrl K", Qt::Key_K, Qt::ControlModifier, "\x0b", {"key 587"}},
        KeyCase{"ctrl shift K", Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, "\x0b", {"key 1611"}},
        KeyCase{"ctrl alt Q", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "q", {"key 2641"}},
        KeyCase{"meta S", Qt::Key_S, Qt::MetaModifier, "s", {"key 4179"}},
        // A modifier key alone: the bare Shift value, Ctrl with the Ctrl key's
        // own number, Alt with the Alt key's, and what else is held.
        KeyCase{"shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", {"key 1024"}},
        KeyCase{"ctrl alone", Qt::Key_Control, Qt::ControlModifier, "", {"key 529"}},
        KeyCase{"alt alone", Qt::Key_Alt, Qt::AltModifier, "", {"key 2066"}},
        // X11 reports the state before the press: the key's own modifier is missing.
        KeyCase{"shift alone as X11 reports it", Qt::Key_Shift, Qt::NoModifier, "", {"key 1024"}},
        KeyCase{"ctrl alone as X11 reports it", Qt::Key_Control, Qt::NoModifier, "", {"key 529"}},
        KeyCase{"alt alone as X11 reports it", Qt::Key_Alt, Qt::NoModifier, "", {"key 2066"}},
        KeyCase{"alt alone with ctrl", Qt::Key_Alt, Qt::AltModifier | Qt::ControlModifier, "", {"key 2578"}},
        KeyCase{"ctrl alone with shift", Qt::Key_Control, Qt::ShiftModifier, "", {"key 1553"}},
        KeyCase{"shift alone with ctrl", Qt::Key_Shift, Qt::ControlModifier, "", {"key 1536"}},
        KeyCase{"ctrl held repeats nothing", Qt::Key_Control, Qt::ControlModifier, "", {}, true},
        KeyCase{"meta alone", Qt::Key_Meta, Qt::MetaModifier, "", {}},
        KeyCase{"altgr alone", Qt::Key_AltGr, Qt::GroupSwitchModifier, "", {}},
        KeyCase{"caps lock", Qt::Key_CapsLock, Qt::NoModifier, "", {}},
        KeyCase{"tab", Qt::Key_Tab, Qt::NoModifier, "\t", {"key 9"}},
        KeyCase{"shift tab", Qt::Key_Backtab, Qt::ShiftModifier, "", {"key 1033"}},
        KeyCase{"delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", {"key 46"}},
        KeyCase{"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", {"key 8"}},
        KeyCase{"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", {"key 27"}},
        KeyCase{"shift 1 on US", Qt::Key_Exclam, Qt::ShiftModifier, "!", {"char 33"}},
        KeyCase{"plain digit", Qt::Key_1, Qt::NoModifier, "1", {"char 49"}},
        KeyCase{"keypad digit", Qt::Key_1, Qt::KeypadModifier, "1", {"key 97", "char 49"}},
        KeyCase{"page down", Qt::Key_PageDown, Qt::NoModifier, "", {"key 34"}},
        KeyCase{"euro sign", Qt::Key_unknown, Qt::NoModifier, euro, {"char 128"}},
        KeyCase{"outside 1252", Qt::Key_unknown, Qt::NoModifier, arrow, {}},
        KeyCase{"alt letter text is no character", Qt::Key_X, Qt::AltModifier, "x", {"key 2136"}},
        KeyCase{"umlaut", Qt::Key_Adiaeresis, Qt::NoModifier, QString(QChar(0xE4)), {"char 228"}}),
    CaseName());

// While the left button is held, a plain letter logs its key code 65 before the char 97, unlike
// the "plain letter" table case.
TEST(KeyInputSequence, LetterWithMouseButtonHeldAlsoGivesItsKeyCode)
{
    ProbeControl *probe = makeComponent<ProbeControl>();
    probe->resize(200, 100);
    probe->show();
    probe->setFocus();
    QTest::mousePress(probe, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    probe->log.clear();
    // The log is cleared after the mouse press, so only the letter's entries are compared.
    QTest::keyClick(probe, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(probe->log, QStringList({"key 65", "char 97"}));
    QTest::mouseRelease(probe, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    delete probe;
}

TEST(KeyInputSequence, PrefixThenShiftLetterDeliversCodeBeforeCharacter)
{
    ProbeControl *probe = makeComponent<ProbeControl>();
    probe->show();
    probe->setFocus();
    probe->log.clear();
    QTest::keyClick(probe, Qt::Key_K, Qt::ControlModifier);
    // QTest::keyClick with a modifier also presses and releases the modifier key itself. Hence 529
    // (512+17) comes before 587, and 1024 comes before 1090 (1024+66).
    QTest::keyClick(probe, 'B', Qt::ShiftModifier);
    // Each modifier key comes first on its own, and its release after.
    EXPECT_EQ(probe->log, QStringList({"key 529", "key 587", "released 17", "key 1024", "key 1090", "char 66",
                                       "released 16"}));
    // KeyCodeSent stays set after a key code was delivered in this sequence.
    EXPECT_TRUE(probe->KeyCodeSent);
    delete probe;
}

TEST(KeyInputSequence, ModifierKeysLetGoAreReportedOnceAndOtherKeysNot)
{
    ProbeControl *probe = makeComponent<ProbeControl>();
    probe->show();
    probe->setFocus();
    probe->log.clear();
    // Sends a bare KeyRelease with no text, as the platform would for a key that is let go.
    const auto release = [probe](Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(probe, &event);
    };
    release(Qt::Key_Control, Qt::ControlModifier);
    release(Qt::Key_Control, Qt::ControlModifier, true); // the release half of a repeat
    release(Qt::Key_Alt, Qt::AltModifier);
    release(Qt::Key_Shift, Qt::ShiftModifier);
    release(Qt::Key_A, Qt::NoModifier);
    release(Qt::Key_Meta, Qt::MetaModifier);
    // Only the first Ctrl, Alt and Shift releases are logged, as 17, 18 and 16. The repeat's
    // release, the letter and Meta log nothing.
    EXPECT_EQ(probe->log, QStringList({"released 17", "released 18", "released 16"}));
    delete probe;
}

TEST(KeyInputSequence, TabStaysWithTheControl)
{
    // The second focusable widget gives Tab somewhere to move to, so keeping focus on the probe
    // shows that the control takes Tab and Backtab itself.
    QWidget window;
    ProbeControl *probe = makeComponent<ProbeControl>(&window);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    probe->setGeometry(0, 0, 100, 50);
    other->setGeometry(0, 60, 100, 20);
    window.show();
    probe->setFocus();
    QTest::keyClick(probe, Qt::Key_Tab);
    QTest::keyClick(probe, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(window.focusWidget(), probe);
    EXPECT_TRUE(probe->log.contains("key 9"));
    EXPECT_TRUE(probe->log.contains("key 1033"));
}

TEST(KeyInputSequence, InputMethodTextArrivesAsTypedCharacters)
{
    ProbeControl *probe = makeComponent<ProbeControl>();
    probe->show();
    probe->log.clear();
    QInputMethodEvent event;
    // The committed string holds two characters and gives two char entries in order; the second
    // arrives as code-page byte 128.
    event.setCommitString(QString::fromUtf8("\xc3\xa9\xe2\x82\xac"));
    QApplication::sendEvent(probe, &event);
    EXPECT_EQ(probe->log, QStringList({"char 233", "char 128"}));
    delete probe;
}

} // namespace
