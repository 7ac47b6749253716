// Names for command codes, so that a key table row reads as the key it is:
// Ctrl('S'), Shift(VK_F3), Ctrl(Shift(VK_LEFT)), CtrlK('S') for ^K S. A code
// is the virtual key plus the modifier values of frame/key_numbers.h; after a
// prefix key the next code is or-ed with the prefix state.
#pragma once

#include "frame/key_numbers.h"

#include <cstdint>

// Prefix states; each carries the Ctrl bit so that the next code joins by
// "or" alike with or without Ctrl held (^K S and ^K ^S are one command).
enum : std::int32_t {
    pfCtrlK = (1 << 13) | kcCtrl,
    pfCtrlQ = (1 << 14) | kcCtrl,
    pfCtrlO = (1 << 15) | kcCtrl,
    pfCtrlU = (1 << 16) | kcCtrl,
    pfCtrlP = (1 << 17) | kcCtrl,
};

// A key with one modifier more; they nest: Ctrl(Shift(VK_LEFT)).
constexpr TCommandCode Ctrl(TCommandCode key) { return kcCtrl + key; }
constexpr TCommandCode Shift(TCommandCode key) { return kcShift + key; }
constexpr TCommandCode Alt(TCommandCode key) { return kcAlt + key; }
constexpr TCommandCode Command(TCommandCode key) { return kcCommand + key; }

// A key after a prefix key: CtrlK('B') is ^K B (and ^K ^B).
constexpr TCommandCode CtrlK(TCommandCode key) { return pfCtrlK | key; }
constexpr TCommandCode CtrlQ(TCommandCode key) { return pfCtrlQ | key; }
constexpr TCommandCode CtrlO(TCommandCode key) { return pfCtrlO | key; }
constexpr TCommandCode CtrlU(TCommandCode key) { return pfCtrlU | key; }
constexpr TCommandCode CtrlP(TCommandCode key) { return pfCtrlP | key; }

// A modifier key pressed alone; the Shift code is the bare Shift value.
constexpr TCommandCode kCtrlAlone = Ctrl(VK_CONTROL);
constexpr TCommandCode kShiftAlone = Shift(0);
constexpr TCommandCode kAltAlone = Alt(VK_MENU);

// A Shift, Ctrl or Alt key pressed alone, whatever other modifiers are held
// (Ctrl+Alt with the Alt key is 2578): it neither edits, nor moves, nor ends
// a prefix, and a macro does not record it.
constexpr bool IsBareModifier(TCommandCode code)
{
    const TCommandCode key = code & 511;
    return code > 0 && code < 2 * kcCommand &&
           (key == 0 || key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU);
}

// The values stored in macros and settings never change.
static_assert(CtrlK('S') == 8787 && CtrlK(Ctrl('S')) == 8787 && CtrlU('U') == 66133);
static_assert(pfCtrlP == 131584 && kCtrlAlone == 529 && kAltAlone == 2066);
static_assert(IsBareModifier(kCtrlAlone) && IsBareModifier(kShiftAlone) && IsBareModifier(kAltAlone) &&
              IsBareModifier(Ctrl(Alt(VK_MENU))) && !IsBareModifier(Ctrl(VK_BACK)) && !IsBareModifier(VK_BACK) &&
              !IsBareModifier(CtrlK(kCtrlAlone)) && !IsBareModifier(0));
