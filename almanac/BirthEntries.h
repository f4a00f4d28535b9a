#pragma once

// Where a lunar birth lands in the four lists of the window.

#include "Almanac.h"

#include <cstddef>
#include <optional>

namespace orvanel {

// Rows of YearTable, MonthTable, DayTable and HourTable, and the lunar year
// itself, which the year list shows where it is not one of the list's.
struct TBirthRows {
    std::size_t year = 0;
    std::size_t month = 0;
    std::size_t day = 0;
    std::size_t hour = 0;
    int lunarYear = 0;

    friend bool operator==(const TBirthRows&, const TBirthRows&) = default;
};

// The rows for a lunar date and period. A leap month counts as the month it
// repeats, a year beyond the list's as the list's year at the same place in
// the cycle. Nothing for a year the calendar does not cover.
[[nodiscard]] std::optional<TBirthRows> BirthRows(const TLunarDate& date, int period);

}  // namespace orvanel
