#pragma once

// The rows of the calendar's two data tables, which a generator writes from
// the machine's own calendar library and time-zone database (generator/).

#include <array>
#include <cstdint>

namespace orvanel {

// One lunar year. Its number is the Gregorian year of its first day.
struct TLunarYearRow {
    std::int16_t year;   // Gregorian date of its first day
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t leapMonth;  // the month repeated as a leap month, 0 for none
    // The months in order, a leap month right after the month it repeats;
    // 0 where a year has no thirteenth.
    std::array<std::uint8_t, 13> lengths;
};

// A minute of China's standard time, UTC+8.
struct TStandardMinute {
    int year;
    int month;
    int day;
    int hour;
    int minute;
};

// A time when China's clocks ran an hour ahead of standard time.
struct TSummerTime {
    TStandardMinute begins;  // the first minute ahead
    TStandardMinute ends;    // the first minute on standard time again
};

}  // namespace orvanel
