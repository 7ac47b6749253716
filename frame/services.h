// Small services the whole program shares: the mouse position, switching
// timers, number-to-text and the captions of tab pages.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QTabWidget;
class TTimer;

// In screen coordinates (best effort under Wayland).
QPoint GetMousePos();

void TimerOn(TTimer *timer);
void TimerOff(TTimer *timer);

std::string CopyShort(std::string_view text);

// True when one of the elements 0..highIndex equals the value; an index past
// the array's end is taken as its last element.
bool ValueInArray(std::int32_t value, std::span<const std::int32_t> array, int highIndex);

// The value in fixed-point notation with that many decimals, right-aligned
// in a field of at least that width.
void FloatToShortStr(int width, int decimals, std::string &text, double value);
void IntToShortStr(std::int64_t value, std::string &text);

// The first character, or the character 0 for an empty text.
char FirstCharOrZero(std::string_view text);

// Sets the caption and the hint of the page at the index; an empty text
// leaves that one as it was.
void SetItemCaptionHint(QTabWidget *pages, int index, const QString &caption, const QString &hint);
