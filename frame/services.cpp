/*
 * Thin helpers over Qt and the standard library: null timers are ignored, array lookups clip their
 * range, numbers become text independent of the locale, and tab captions change only where a text
 * is given.
 */
#include "frame/services.h"

#include "frame/sibyl_timer.h"

#include <QCursor>
#include <QTabWidget>

#include <algorithm>
#include <charconv>
#include <system_error>

QPoint GetMousePos()
{
    return QCursor::pos();
}

void TimerOn(TTimer *timer)
{
    if (timer)
        timer->SetEnabled(true);
}

void TimerOff(TTimer *timer)
{
    if (timer)
        timer->SetEnabled(false);
}

std::string CopyShort(std::string_view text)
{
    return std::string(text);
}

bool ValueInArray(std::int32_t value, std::span<const std::int32_t> array, int highIndex)
{
    if (highIndex < 0 || array.empty())
        return false;
    // One past the last index searched, clipped to the array: size 3 with highIndex 10 searches
    // all three, and highIndex 0 searches only the first.
    const std::size_t end = std::min(std::size_t(highIndex) + 1, array.size());
    return std::find(array.begin(), array.begin() + std::ptrdiff_t(end), value) != array.begin() + std::ptrdiff_t(end);
}

void FloatToShortStr(int width, int decimals, std::string &text, double value)
{
    // to_chars ignores the locale: a decimal point, never a comma.
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, 60));
    // A failed conversion leaves no digits, so the text is only the padding.
    const std::size_t length = result.ec == std::errc() ? std::size_t(result.ptr - digits) : 0;
    const std::size_t field = std::size_t(std::clamp(width, 0, 255));
    // Pads on the left: width 8, 2 decimals and 3.14159 give "3.14", four characters, after four
    // spaces; a width below the length adds nothing.
    text.assign(field > length ? field - length : 0, ' ');
    text.append(digits, length);
}

void IntToShortStr(std::int64_t value, std::string &text)
{
    text = std::to_string(value);
}

char FirstCharOrZero(std::string_view text)
{
    return text.empty() ? '\0' : text.front();
}

void SetItemCaptionHint(QTabWidget *pages, int index, const QString &caption, const QString &hint)
{
    if (!pages || index < 0 || index >= pages->count())
        return;
    if (!caption.isEmpty())
        pages->setTabText(index, caption);
    if (!hint.isEmpty())
        pages->setTabToolTip(index, hint);
}
