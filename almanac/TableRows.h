#pragma once

// The rows of the calendar's data tables, which generators write from the
// machine's own calendar library, time-zone database and astronomy
// (generator/).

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

// A minute of China's standard time, UTC+8 (or, where said, of a clock).
// Fields as narrow as their values, as the lunar years': the tables go into
// the page's module, which a phone downloads.
struct TStandardMinute {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
};

// The moment of 立春 of a year, in Beijing time (UTC+8), to the second.
struct TSpringMoment {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;
};

// The places whose clocks the tz database records, in the order of TBirthPlace.
enum class TClockZone : std::uint8_t { Mainland, HongKong, Macau, Taiwan };

// Why the clocks ran ahead: summer time; Hong Kong's half hour of winter
// time in the autumn of 1941; an occupation's or a war's clock, kept all year.
enum class TClockShift : std::uint8_t { Summer, Winter, War };

// A time when a place's clocks ran ahead of standard time.
struct TClockSpan {
    TClockZone zone;
    TStandardMinute begins;  // the first minute ahead
    TStandardMinute ends;    // the first minute no longer this far ahead
    std::int16_t ahead;      // minutes
    TClockShift shift;
};

// Where a place's own mean time ended: before `clockUntil` on its clock it
// kept the mean time of the place; from `standardFrom` it kept standard time.
struct TMeanTimeEnd {
    TClockZone zone;
    TStandardMinute clockUntil;
    TStandardMinute standardFrom;
};

}  // namespace orvanel
