// Key numbers, shift states and command codes: how a key press becomes the one
// integer the key maps, the command dispatch and the macros work with.
#pragma once

#include "frame/key_numbers.h"

#include <Qt>
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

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

// Builds the command code of a key in a shift state; false when the key makes none
// (a plain digit or letter, or a key without a virtual key). Shift, Ctrl and Alt
// pressed alone give their own codes: 1024, 529 and 2066, plus what else is held.
bool KeyToCode(uint16_t key, TShiftState shift, TCommandCode &code);

// Is the virtual key Shift, Ctrl or Alt?
bool isModifierKey(uint16_t key);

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
