// Key numbers and modifier values: the parts of a command code, without Qt,
// so that the key tables and what reads codes from macros need none.
#pragma once

// One integer per key or command: the virtual key plus the modifier values below;
// prefix states are or-ed in by the key maps.
using TCommandCode = int;

// Modifier values added to a virtual key.
constexpr TCommandCode kcCtrl = 512;
constexpr TCommandCode kcShift = 1024;
constexpr TCommandCode kcAlt = 2048;
constexpr TCommandCode kcCommand = 4096; // the Command key: Qt's Meta modifier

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
