#include "frame/key_codes.h"

#include "frame/codepages.h"

#include <QByteArray>
#include <QHash>

namespace {

// Qt keys that have a virtual key of their own. Symbol keys that only exist
// shifted (Key_Exclam, Key_Colon, ...) are deliberately absent: their Qt values
// are ASCII codes, which would collide with the page and arrow keys.
const QHash<int, uint16_t> &keyTable()
{
    static const QHash<int, uint16_t> table = [] {
        QHash<int, uint16_t> t;
        t.insert(Qt::Key_Backspace, VK_BACK);
        t.insert(Qt::Key_Tab, VK_TAB);
        t.insert(Qt::Key_Backtab, VK_TAB);
        t.insert(Qt::Key_Clear, VK_CLEAR);
        t.insert(Qt::Key_Return, VK_RETURN);
        t.insert(Qt::Key_Enter, VK_RETURN);
        t.insert(Qt::Key_Pause, VK_PAUSE);
        t.insert(Qt::Key_Escape, VK_ESCAPE);
        t.insert(Qt::Key_Space, VK_SPACE);
        t.insert(Qt::Key_PageUp, VK_PRIOR);
        t.insert(Qt::Key_PageDown, VK_NEXT);
        t.insert(Qt::Key_End, VK_END);
        t.insert(Qt::Key_Home, VK_HOME);
        t.insert(Qt::Key_Left, VK_LEFT);
        t.insert(Qt::Key_Up, VK_UP);
        t.insert(Qt::Key_Right, VK_RIGHT);
        t.insert(Qt::Key_Down, VK_DOWN);
        t.insert(Qt::Key_Print, VK_SNAPSHOT);
        t.insert(Qt::Key_Insert, VK_INSERT);
        t.insert(Qt::Key_Delete, VK_DELETE);
        t.insert(Qt::Key_Help, VK_HELP);
        for (int d = 0; d <= 9; ++d)
            t.insert(Qt::Key_0 + d, uint16_t(VK_0 + d));
        for (int l = 0; l < 26; ++l)
            t.insert(Qt::Key_A + l, uint16_t(VK_A + l));
        for (int f = 0; f < 24; ++f)
            t.insert(Qt::Key_F1 + f, uint16_t(VK_F1 + f));
        t.insert(Qt::Key_Semicolon, VK_OEM_1);
        t.insert(Qt::Key_Equal, VK_OEM_PLUS);
        t.insert(Qt::Key_Comma, VK_OEM_COMMA);
        t.insert(Qt::Key_Minus, VK_OEM_MINUS);
        t.insert(Qt::Key_Period, VK_OEM_PERIOD);
        t.insert(Qt::Key_Slash, VK_OEM_2);
        t.insert(Qt::Key_QuoteLeft, VK_OEM_3);
        t.insert(Qt::Key_BracketLeft, VK_OEM_4);
        t.insert(Qt::Key_Backslash, VK_OEM_5);
        t.insert(Qt::Key_BracketRight, VK_OEM_6);
        t.insert(Qt::Key_Apostrophe, VK_OEM_7);
        // Shift, Ctrl and Alt alone have their numbers; Meta, AltGr and the
        // lock keys have none (and so make no code).
        t.insert(Qt::Key_Shift, VK_SHIFT);
        t.insert(Qt::Key_Control, VK_CONTROL);
        t.insert(Qt::Key_Alt, VK_MENU);
        return t;
    }();
    return table;
}

// Keys of the numeric keypad, told apart by Qt's keypad modifier.
uint16_t keypadKey(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return uint16_t(VK_NUMPAD0 + (qtKey - Qt::Key_0));
    switch (qtKey) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    default: return 0;
    }
}

} // namespace

uint16_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::KeypadModifier) {
        if (uint16_t k = keypadKey(qtKey))
            return k;
    }
    auto it = keyTable().constFind(qtKey);
    return it == keyTable().constEnd() ? 0 : *it;
}

TShiftState shiftStateFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::MetaModifier) s |= ssMeta;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

bool isModifierKey(uint16_t key)
{
    return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU;
}

bool KeyToCode(uint16_t key, TShiftState shift, TCommandCode &code)
{
    if (key == 0)
        return false;
    // A modifier key holds its own modifier, whether or not the platform
    // counts it in the state of its own press (X11 does not). The Shift key
    // adds no key number: alone it is the bare Shift value.
    if (key == VK_SHIFT) {
        shift |= ssShift;
        key = 0;
    } else if (key == VK_CONTROL) {
        shift |= ssCtrl;
    } else if (key == VK_MENU) {
        shift |= ssAlt;
    } else if (shift == 0 && key >= VK_0 && key <= VK_Z) {
        return false;
    }
    TCommandCode c = 0;
    if (shift & ssShift) c += kcShift;
    if (shift & ssCtrl) c += kcCtrl;
    if (shift & ssAlt) c += kcAlt;
    if (shift & ssMeta) c += kcCommand;
    code = c + key;
    return true;
}

bool typesCharacters(Qt::KeyboardModifiers modifiers)
{
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

QList<QByteArray> committedCharacters(const QString &text)
{
    QList<QByteArray> characters;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        characters.append(text.mid(i, n).toUtf8());
        i += n;
    }
    return characters;
}

bool UTF8KeyToChar(const QByteArray &utf8, char &ch)
{
    const std::string converted = UTF8ToCP1252Short(std::string_view(utf8.constData(), size_t(utf8.size())));
    if (converted.size() != 1)
        return false;
    // DEL is what Linux gives the Delete key as text; it is a command, not a character.
    const auto c = static_cast<unsigned char>(converted[0]);
    if (c < 32 || c == 127)
        return false;
    ch = converted[0];
    return true;
}
