// Today's date as ^QM types it.
#pragma once

#include <functional>
#include <string>

struct TDate {
    int Year = 1970, Month = 1, Day = 1;
};

// German DD.MM.YYYY, English MM-DD-YYYY; never through the locale.
std::string FormatDateText(const TDate &Date, bool German);

// The clock ^QM reads (tests replace it).
extern std::function<TDate()> TodayClock;
