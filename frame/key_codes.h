// Key numbers, shift states and command codes: how a key press becomes the one
// integer the key maps, the command dispatch and the macros work with.
#pragma once

#include <Qt>
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

// One integer per key or command: the virtual key plus the modifier values below;
// prefix states are or-ed in by the key maps.
using TCommandCode = int;

// Modifier values added to a virtual key.
constexpr TCommandCode kcCtrl = 512;
constexpr TCommandCode kcShift = 1024;
constexpr TCommandCode kcAlt = 2048;
constexpr TCommandCode kcCommand = 4096; // the Command key: Qt's Meta modifier

// The shift state: modifiers, held mouse buttons and the double-click mark, as bits.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1u << 0;
constexpr TShiftState ssAlt = 1u << 1;
constexpr TShiftState ssCtrl = 1u << 2;
constexpr TShiftState ssMeta = 1u << 3;
constexpr TShiftState ssLeft = 1u << 4;
constexpr TShiftState ssRight = 1u << 5;
constexpr TShiftState ssMiddle = 1u << 6;
constexpr TShiftState ssDouble = 1u << 7;

// Where the Command key modifies a mouse action or a drag (copy instead of move,
// drop the full path), Linux desktops use Ctrl; this is that one choice.
constexpr TShiftState ssMouseCommand = ssCtrl;
constexpr Qt::KeyboardModifier kMouseCommandModifier = Qt::ControlModifier;

enum TMouseButton : int { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Virtual key numbers.
enum : int {
    VK_BACK = 8, VK_TAB = 9, VK_CLEAR = 12, VK_RETURN = 13,
    VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18, VK_PAUSE = 19, VK_CAPITAL = 20,
    VK_ESCAPE = 27, VK_SPACE = 32,
    VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
    VK_PRINT = 42, VK_SNAPSHOT = 44, VK_INSERT = 45, VK_DELETE = 46, VK_HELP = 47,
    VK_0 = 48, VK_9 = 57, VK_A = 65, VK_Z = 90, VK_LWIN = 91, VK_RWIN = 92,
    VK_NUMPAD0 = 96, VK_NUMPAD9 = 105,
    VK_MULTIPLY = 106, VK_ADD = 107, VK_SEPARATOR = 108, VK_SUBTRACT = 109,
    VK_DECIMAL = 110, VK_DIVIDE = 111,
    VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
    VK_F24 = 135,
    VK_NUMLOCK = 144, VK_SCROLL = 145,
    VK_OEM_1 = 186,      // ;
    VK_OEM_PLUS = 187,   // =
    VK_OEM_COMMA = 188,  // ,
    VK_OEM_MINUS = 189,  // -
    VK_OEM_PERIOD = 190, // .
    VK_OEM_2 = 191,      // /
    VK_OEM_3 = 192,      // `
    VK_OEM_4 = 219,      // [
    VK_OEM_5 = 220,      // backslash
    VK_OEM_6 = 221,      // ]
    VK_OEM_7 = 222,      // '
};

// Builds the command code of a key in a shift state; false when the key makes none
// (a plain digit or letter, or Shift, Ctrl or Alt pressed alone).
bool KeyToCode(uint16_t key, TShiftState shift, TCommandCode &code);

// Turns the UTF-8 text of one typed character into a code page 1252 character;
// false when it is not exactly one character of code 32 or more (DEL excluded).
bool UTF8KeyToChar(const QByteArray &utf8, char &ch);

// Text typed while Ctrl, Alt or the Command key is held is a command, not a character.
bool typesCharacters(Qt::KeyboardModifiers modifiers);

// Text an input method commits (dead keys, compositions) split into single
// characters, each as UTF-8, so each one is typed on its own.
QList<QByteArray> committedCharacters(const QString &text);

// The virtual key of a Qt key, from an explicit table (never a symbol's ASCII
// value); 0 when the key has none. Keypad digits and operators give the numpad keys.
uint16_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The shift state of keyboard modifiers and held mouse buttons; lock keys and the
// keypad mark never count.
TShiftState shiftStateFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
