/*
 * Formats the dates that FormatDateText receives digit by digit from their numbers, and supplies
 * TodayClock, which by default reads the local date from the system clock.
 */
#include "document/date_text.h"

#include <ctime>

namespace {

// Keeps only the last two decimal digits of v: 2024 gives "24".
std::string twoDigits(int v) { return std::string(1, char('0' + v / 10 % 10)) + char('0' + v % 10); }

std::string fourDigits(int v)
{
    std::string s;
    for (int d = 1000; d > 0; d /= 10)
        s += char('0' + v / d % 10);
    return s;
}

TDate systemToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return TDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace

std::function<TDate()> TodayClock = systemToday;

std::string FormatDateText(const TDate &Date, bool German)
{
    if (German)
        return twoDigits(Date.Day) + "." + twoDigits(Date.Month) + "." + fourDigits(Date.Year);
    return twoDigits(Date.Month) + "-" + twoDigits(Date.Day) + "-" + fourDigits(Date.Year);
}
